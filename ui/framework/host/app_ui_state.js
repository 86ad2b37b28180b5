// The host's application UI state file, which several parts of the UI update (the
// remembered tab, the window placement). Each update reads the file, changes its own keys
// and writes it back; updates run one after another so that two of them never interleave
// and undo each other's keys.
import { invoke } from './host.js';

/** @type {Promise<unknown>} */
let queue = Promise.resolve();

/** @returns {Promise<Record<string, unknown>>} */
async function loadAppUiState() {
  const state = await invoke('cmd_load_app_ui_state');
  return state !== null && typeof state === 'object' && !Array.isArray(state) ? state : {};
}

/** @type {Promise<Record<string, unknown>> | null} */
let atStartup = null;

/**
 * The file as start-up found it, read once for all of start-up's readers (the remembered tab,
 * the window placement). Asking early keeps the round trip off the first view's path.
 * @returns {Promise<Record<string, unknown>>}
 */
export function appUiStateAtStartup() {
  atStartup ??= loadAppUiState();
  return atStartup;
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
