// Where the Buoyancy tab keeps the opening presets: local storage member by member, and the
// host's file through cmd_load_opening_presets / cmd_save_opening_presets. Host failures
// are logged and the local copy is used.
import { hasHost, invoke } from '../../framework/host/host.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { OPENING_PRESET_STORAGE_KEYS, mergePresetSets } from './wall_opening_presets.js';

/** @typedef {import('./wall_opening_presets.js').OpeningPresetSet} OpeningPresetSet */

/** Fired by whoever replaces the stored presets, so that screens holding them reload. */
export const OPENING_PRESETS_CHANGED_EVENT = 'dovrin-opening-presets-changed';

/** @returns {OpeningPresetSet} */
export function readLocalPresetSet() {
  return Object.fromEntries(Object.entries(OPENING_PRESET_STORAGE_KEYS).map(([member, key]) => {
    const stored = readStoredJsonOr(key, []);
    return [member, Array.isArray(stored) ? stored : []];
  }));
}

/** @param {OpeningPresetSet} set */
export async function storePresetSet(set) {
  try {
    for (const [member, key] of Object.entries(OPENING_PRESET_STORAGE_KEYS)) writeStoredJson(key, set[member] ?? []);
  } catch (error) {
    console.error('Failed to save buoyancy opening presets:', error);
  }
  if (!hasHost()) return;
  try {
    await invoke('cmd_save_opening_presets', { data: set });
  } catch (error) {
    console.error('Failed to save buoyancy opening presets:', error);
  }
}

/**
 * The host's set merged with the local one, written back to both.
 * @returns {Promise<OpeningPresetSet>}
 */
export async function loadPresetSet() {
  /** @type {OpeningPresetSet} */
  let fromHost = {};
  if (hasHost()) {
    try {
      const answer = await invoke('cmd_load_opening_presets');
      if (answer !== null && typeof answer === 'object') fromHost = answer;
    } catch (error) {
      console.error('Failed to load buoyancy opening presets:', error);
    }
  }
  const merged = mergePresetSets(fromHost, readLocalPresetSet());
  await storePresetSet(merged);
  return merged;
}
