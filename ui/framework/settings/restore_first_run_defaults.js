// "Restore First Run Defaults" (Settings, Company Defaults): puts the company settings,
// libraries and catalog lists back to what a fresh installation starts with, preferring the
// lists the host packages. Calculator entries, form states and profiles stay as they are.
import { invoke, hasHost } from '../host/host.js';
import { byId } from '../widgets/dom.js';
import { confirmDialog, messageDialog } from '../widgets/dialog.js';
import { restoreFirstRunRecords } from '../state/first_run.js';

export const RESTORE_BUTTON_ID = 'restore-first-run-defaults-btn';

/** @param {unknown} value @returns {value is Record<string, unknown>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** The host's packaged first-run lists, or an empty record when there is no host or it fails. */
async function loadPackagedDefaults() {
  try {
    const defaults = await invoke('cmd_load_first_run_defaults');
    return isRecord(defaults) ? defaults : {};
  } catch (error) {
    console.error('Failed to load packaged first-run defaults:', error);
    return {};
  }
}

/** @param {HTMLButtonElement} restoreButton */
async function askAndRestore(restoreButton) {
  const confirmed = await confirmDialog({
    title: 'Restore First Run Defaults',
    message: 'Restore the first-run defaults for Settings, libraries, and catalog lists? Current calculator entries will stay as-is.',
    confirmLabel: 'Restore',
    cancelLabel: 'Cancel',
  });
  if (!confirmed) return;
  restoreButton.disabled = true;
  try {
    await restoreFirstRunRecords({ packaged: await loadPackagedDefaults(), withHost: hasHost(), invoke });
    await messageDialog('Defaults Restored', 'The first-run Settings, libraries, and catalog defaults have been restored.');
  } catch (error) {
    console.error('Failed to restore first-run defaults:', error);
    await messageDialog('Restore Failed', 'Could not restore the first-run defaults.');
  } finally {
    restoreButton.disabled = false;
  }
}

/** Wires the Settings page's "Restore First Run Defaults" button. */
export function installRestoreFirstRunDefaults() {
  const restoreButton = byId(RESTORE_BUTTON_ID, HTMLButtonElement);
  restoreButton.addEventListener('click', () => void askAndRestore(restoreButton));
}
