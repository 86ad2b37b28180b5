// The opening presets every screen shares: one set in memory, loaded once at start-up (the
// host's file merged with local storage and written back to both) and written through on
// every change. Host failures are logged and local storage stays authoritative.
import { hasHost, invoke } from '../../framework/host/host.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import {
  OPENING_PRESET_KEYS, OPENING_PRESETS_CHANGED_EVENT, completePresetSet, mergePresetSets, withDeletedPreset, withSavedPreset,
} from './preset_records.js';

/** @typedef {import('./preset_records.js').OpeningPresetSet} OpeningPresetSet */
/** @typedef {import('./preset_records.js').PresetKind} PresetKind */

const SOURCE = 'opening-presets';

/** @returns {OpeningPresetSet} */
export function readLocalPresetSet() {
  return completePresetSet(Object.fromEntries(Object.entries(OPENING_PRESET_KEYS).map(([member, key]) => [member, readStoredJsonOr(key, [])])));
}

/**
 * Local storage first, then the host's file.
 * @param {OpeningPresetSet} set
 */
async function writeBoth(set) {
  try {
    for (const [member, key] of Object.entries(OPENING_PRESET_KEYS)) writeStoredJson(key, set[/** @type {keyof OpeningPresetSet} */ (member)]);
  } catch (error) {
    console.error('Failed to save opening presets:', error);
  }
  if (!hasHost()) return;
  try {
    await invoke('cmd_save_opening_presets', { data: set });
  } catch (error) {
    console.error('Failed to save opening presets:', error);
  }
}

/** @type {OpeningPresetSet | null} */
let current = null;
/** @type {Promise<OpeningPresetSet> | null} */
let loading = null;
/** @type {Set<(set: OpeningPresetSet) => void>} */
const listeners = new Set();

const notify = () => {
  const set = presetSet();
  for (const listener of listeners) listener(set);
};

/** The set in memory (local storage until the start-up merge is done). */
export function presetSet() {
  if (!current) current = readLocalPresetSet();
  return current;
}

/**
 * Runs `listener` after every change of the set; returns the unsubscribe function.
 * @param {(set: OpeningPresetSet) => void} listener
 */
export function onPresetsChanged(listener) {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/**
 * The start-up merge, done once however many screens ask.
 * @returns {Promise<OpeningPresetSet>}
 */
export function loadOpeningPresets() {
  loading ??= (async () => {
    /** @type {unknown} */
    let file = {};
    if (hasHost()) {
      try {
        file = await invoke('cmd_load_opening_presets', {});
      } catch (error) {
        console.error('Failed to load opening presets:', error);
      }
    }
    current = mergePresetSets(file, readLocalPresetSet());
    await writeBoth(current);
    notify();
    return current;
  })();
  return loading;
}

/** @param {OpeningPresetSet} set */
function replace(set) {
  current = set;
  notify();
  globalThis.dispatchEvent?.(new CustomEvent(OPENING_PRESETS_CHANGED_EVENT, { detail: { source: SOURCE, presets: set } }));
  return writeBoth(set);
}

/**
 * Saves a size as a preset of `kind` (round: the diameter as width).
 * @param {PresetKind} kind @param {number} widthIn @param {number} heightIn
 */
export function savePreset(kind, widthIn, heightIn) {
  return replace(withSavedPreset(presetSet(), kind, widthIn, heightIn));
}

/** @param {PresetKind} kind @param {string} key */
export function deletePreset(kind, key) {
  return replace(withDeletedPreset(presetSet(), kind, key));
}

/** Takes another set as a whole (a profile's), completed where it lacks members. @param {unknown} presets */
export function replacePresetSet(presets) {
  return replace(completePresetSet(presets));
}

// Another owner (Restore First Run Defaults) rewrote local storage: take its set.
globalThis.addEventListener?.(OPENING_PRESETS_CHANGED_EVENT, (event) => {
  const detail = /** @type {CustomEvent<{ source?: string }>} */ (event).detail;
  if (detail?.source === SOURCE) return;
  current = readLocalPresetSet();
  notify();
});
