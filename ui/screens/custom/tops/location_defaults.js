// "Restore Top Opening Location Defaults" (Settings, Company Defaults): both lists of top
// opening locations back to the built-in ones. Works whether or not the Tops tab was opened.
import { confirmDialog } from '../../../framework/widgets/dialog.js';
import { writeStoredJson } from '../../../framework/state/local_store.js';
import { TOP_HOLE_LOCATION_PRESETS_KEY, TOP_HOLE_LOCATIONS_CHANGED_EVENT, defaultLocationPresetLists } from './locations.js';

export const RESTORE_LOCATIONS_BUTTON_ID = 'restore-top-opening-locations-btn';

async function askAndRestore() {
  const confirmed = await confirmDialog({
    title: 'Restore Opening Locations',
    message: 'Restore default round and rectangular top opening locations?',
    confirmLabel: 'Restore',
    cancelLabel: 'Cancel',
  });
  if (!confirmed) return;
  try {
    writeStoredJson(TOP_HOLE_LOCATION_PRESETS_KEY, defaultLocationPresetLists());
  } catch (error) {
    console.error('Failed to save top opening locations:', error);
    return;
  }
  window.dispatchEvent(new CustomEvent(TOP_HOLE_LOCATIONS_CHANGED_EVENT, { detail: { source: 'settings' } }));
}

/** Wires the Settings page's button. */
export function installRestoreLocationDefaults() {
  document.getElementById(RESTORE_LOCATIONS_BUTTON_ID)?.addEventListener('click', () => void askAndRestore());
}
