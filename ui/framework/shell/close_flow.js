// Closing the application is driven by the page: on the host's close request (or the Close
// button) the registered guards may refuse, then the placement and the page's state are
// saved and the host is asked to exit.
import { hasHost, invoke, onHostEvent } from '../host/host.js';
import { savePlacementNow } from './window_controls.js';
import { runPageLeaveHandlers } from '../host/page_leave.js';

/** @typedef {() => Promise<boolean>} CloseGuard answers false to keep the window open */

/** @type {CloseGuard[]} */
const guards = [];
let closing = false;

/**
 * Adds a question asked before the application closes (the profile manager's unsaved
 * changes); a guard answering false cancels the close.
 * @param {CloseGuard} guard
 */
export function registerCloseGuard(guard) {
  guards.push(guard);
}

export async function requestClose() {
  if (closing) return;
  closing = true;
  try {
    for (const guard of guards) {
      if (!(await guard())) {
        closing = false;
        return;
      }
    }
    await savePlacementNow().catch((error) => console.error('Window placement save failed:', error));
    runPageLeaveHandlers();
    if (hasHost()) await invoke('cmd_exit_app');
    else closing = false;
  } catch (error) {
    console.error('App exit failed:', error);
    closing = false;
  }
}

export function installCloseFlow() {
  document.getElementById('close-btn')?.addEventListener('click', () => void requestClose());
  onHostEvent('close-requested', () => void requestClose());
}
