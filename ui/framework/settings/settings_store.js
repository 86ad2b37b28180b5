// The installation's one global settings record: loaded from local storage, changed by
// merging, stored at once and announced with "dovrin-settings-changed".
import { normaliseSettings } from './settings_model.js';
import { readStoredJson, writeStoredJson } from '../state/local_store.js';
import { setFeetInchEntry } from '../measure/length_entry.js';

/** @typedef {import('./settings_model.js').GlobalSettings} GlobalSettings */

export const SETTINGS_KEY = 'dovrin.globalSettings';
export const SETTINGS_CHANGED_EVENT = 'dovrin-settings-changed';

/** @type {GlobalSettings | null} */
let current = null;

/** Reads the record from local storage over the defaults. */
export function loadSettings() {
  let stored;
  try {
    stored = readStoredJson(SETTINGS_KEY);
  } catch (error) {
    console.error('Failed to load global settings:', error);
  }
  current = normaliseSettings(stored);
  setFeetInchEntry(current.feetInchEntry);
  return getSettings();
}

/** A copy of the current settings. @returns {GlobalSettings} */
export function getSettings() {
  if (!current) return loadSettings();
  return structuredClone(current);
}

/**
 * Merges a partial record, normalises, stores and announces the change.
 * @param {Partial<GlobalSettings>} change
 */
export function updateSettings(change) {
  return commit(normaliseSettings({ ...getSettings(), ...change }));
}

/**
 * Replaces the whole record (a loaded profile, the first-run defaults).
 * @param {unknown} record
 * @param {string} [source] what replaced it, passed on with the change event
 */
export function replaceSettings(record, source) {
  return commit(normaliseSettings(record), source);
}

/**
 * @param {GlobalSettings} next
 * @param {string} [source]
 */
function commit(next, source) {
  const previous = getSettings();
  current = next;
  setFeetInchEntry(next.feetInchEntry);
  try {
    writeStoredJson(SETTINGS_KEY, next);
  } catch (error) {
    console.error('Failed to save global settings:', error);
  }
  if (JSON.stringify(previous) !== JSON.stringify(next)) {
    globalThis.dispatchEvent?.(new CustomEvent(SETTINGS_CHANGED_EVENT, { detail: { previous, next: getSettings(), source } }));
  }
  return getSettings();
}

/**
 * Calls `listener` with {previous, next, source} on every settings change.
 * @param {(detail: { previous: GlobalSettings, next: GlobalSettings, source?: string }) => void} listener
 */
export function onSettingsChanged(listener) {
  const handler = (/** @type {Event} */ event) => listener(/** @type {CustomEvent} */ (event).detail);
  globalThis.addEventListener?.(SETTINGS_CHANGED_EVENT, handler);
  return () => globalThis.removeEventListener?.(SETTINGS_CHANGED_EVENT, handler);
}
