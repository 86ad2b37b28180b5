// The company's joint library: read once from local storage and kept in memory, written
// back whole on every change and announced with "joint-designs-updated" so that every
// joint select rebuilds at once.
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import { JOINTS_KEY } from '../../framework/settings/company_defaults.js';
import { normaliseJointDesigns } from './joint_model.js';

/** @typedef {import('./joint_model.js').JointDesign} JointDesign */

export const JOINT_DESIGNS_UPDATED_EVENT = 'joint-designs-updated';
const OWN_SOURCE = 'joint-library';

/** @type {JointDesign[] | null} */
let library = null;
/** Whether local storage can be used; without it the library stays empty and unsaved. */
let storageUsable = true;

function readLibrary() {
  try {
    const stored = readStoredJson(JOINTS_KEY);
    storageUsable = true;
    return normaliseJointDesigns(stored);
  } catch (error) {
    storageUsable = false;
    console.error('Failed to load joint designs:', error);
    return [];
  }
}

/** A copy of the library, in its order. @returns {JointDesign[]} */
export function loadJointDesigns() {
  library ??= readLibrary();
  return structuredClone(library);
}

/** The design with `id`, a copy; null when the library has none. @param {string | null | undefined} id */
export function findJointDesign(id) {
  if (!id) return null;
  const design = (library ??= readLibrary()).find((entry) => entry.id === id);
  return design ? structuredClone(design) : null;
}

/**
 * Replaces the library (normalised), writes it and announces the change.
 * @param {unknown[]} designs
 * @param {string} [source] who changed it (the editor, a profile, the first-run restore)
 */
export function saveJointDesigns(designs, source = OWN_SOURCE) {
  library = normaliseJointDesigns(designs);
  if (storageUsable) {
    try {
      writeStoredJson(JOINTS_KEY, library);
    } catch (error) {
      console.error('Failed to save joint designs:', error);
    }
  }
  globalThis.dispatchEvent?.(new CustomEvent(JOINT_DESIGNS_UPDATED_EVENT, { detail: { source, designs: loadJointDesigns() } }));
  return loadJointDesigns();
}

/**
 * Calls `listener` with the library after every change, from this module or from whoever
 * rewrote local storage and announced it (the first-run restore).
 * @param {(designs: JointDesign[], source: string) => void} listener
 * @returns {() => void} stops listening
 */
export function onJointDesignsUpdated(listener) {
  const handler = (/** @type {Event} */ event) => {
    const source = /** @type {CustomEvent<{ source?: string } | null>} */ (event).detail?.source ?? '';
    listener(loadJointDesigns(), source);
  };
  globalThis.addEventListener?.(JOINT_DESIGNS_UPDATED_EVENT, handler);
  return () => globalThis.removeEventListener?.(JOINT_DESIGNS_UPDATED_EVENT, handler);
}

// Another owner that wrote the key itself (the first-run restore) announces without the
// designs: read them again before any listener asks.
globalThis.addEventListener?.(JOINT_DESIGNS_UPDATED_EVENT, (event) => {
  const detail = /** @type {CustomEvent<{ designs?: unknown } | null>} */ (event).detail;
  if (!Array.isArray(detail?.designs)) library = readLibrary();
}, { capture: true });
