// The host's application UI state file, which several parts of the UI update (the
// remembered tab, the window placement). Each update reads the file, changes its own keys
// and writes it back; updates run one after another so that two of them never interleave
// and undo each other's keys.
import { invoke } from './host.js';

/** @type {Promise<unknown>} */
let queue = Promise.resolve();

/** @returns {Promise<Record<string, unknown>>} */
export async function loadAppUiState() {
  const state = await invoke('cmd_load_app_ui_state');
  return state !== null && typeof state === 'object' && !Array.isArray(state) ? state : {};
}

/**
 * Overlays `change` on the file's top-level keys. Rejects with the host's message.
 * @param {Record<string, unknown>} change
 */
export function updateAppUiState(change) {
  const update = queue.then(async () => {
    const state = await loadAppUiState();
    await invoke('cmd_save_app_ui_state', { data: { ...state, ...change } });
  });
  queue = update.catch(() => {});
  return update;
}
