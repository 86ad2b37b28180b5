// The opening presets kept in local storage member by member and in the host's
// "opening_presets.json"; the Box Culvert tab loads, merges and stores them.
import { hasHost, invoke } from '../../framework/host/host.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { OPENING_PRESET_KEYS } from '../custom/opening_presets.js';
import { completeSet, mergePresetSets } from './wall_opening_presets.js';

/** @typedef {import('./wall_opening_presets.js').OpeningPresetSet} OpeningPresetSet */

/** The set as local storage holds it; unreadable members count as empty. */
export function readLocalPresetSet() {
  return completeSet(Object.fromEntries(Object.entries(OPENING_PRESET_KEYS).map(([member, key]) => [member, readStoredJsonOr(key, [])])));
}

/**
 * Writes local storage first, then the host's file (a failure there is logged).
 * @param {OpeningPresetSet} set
 */
export async function storePresetSet(set) {
  for (const [member, key] of Object.entries(OPENING_PRESET_KEYS)) {
    try {
      writeStoredJson(key, set[/** @type {keyof OpeningPresetSet} */ (member)]);
    } catch {
      // Local storage that cannot be written is ignored.
    }
  }
  if (!hasHost()) return;
  try {
    await invoke('cmd_save_opening_presets', { data: set });
  } catch (error) {
    console.error('Failed to save box culvert opening presets:', error);
  }
}

/**
 * Start-up: the host's file merged with local storage, written back to both.
 * @returns {Promise<OpeningPresetSet>}
 */
export async function loadPresetSet() {
  let file = {};
  if (hasHost()) {
    try {
      file = /** @type {object} */ (await invoke('cmd_load_opening_presets', {})) ?? {};
    } catch (error) {
      console.error('Failed to load box culvert opening presets:', error);
    }
  }
  const merged = mergePresetSets(file, readLocalPresetSet());
  await storePresetSet(merged);
  return merged;
}
