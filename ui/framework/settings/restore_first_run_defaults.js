// "Restore First Run Defaults" (Settings, Company Defaults): puts the company settings,
// libraries and catalog lists back to what a fresh installation starts with, preferring the
// lists the host packages. Calculator entries, form states and profiles stay as they are.
import { invoke, hasHost } from '../host/host.js';
import { byId } from '../widgets/dom.js';
import { confirmDialog, messageDialog } from '../widgets/dialog.js';
import { writeStoredJson } from '../state/local_store.js';
import { replaceSettings, SETTINGS_KEY } from './settings_store.js';
import { firstRunSeeds, BUILT_IN_MANHOLE_SIZES } from '../state/first_run_defaults.js';
import { defaultPipeCatalog } from '../../screens/pipe_takeoff/pipe_catalog_defaults.js';

export const RESTORE_BUTTON_ID = 'restore-first-run-defaults-btn';
/** The `source` of every change event the restore sends. */
export const RESTORE_SOURCE = 'restore-first-run';
/** Fired when the opening presets are replaced, so that a screen holding them in memory reloads; detail {source, presets}. */
export const OPENING_PRESETS_CHANGED_EVENT = 'dovrin-opening-presets-changed';

const COATINGS_KEY = 'dovrin.companyCoatings.v1';
const SEALANTS_KEY = 'dovrin.companySealants.v1';
const JOINTS_KEY = 'dovrin.companyJoints.v1';
const MANHOLE_SIZES_KEY = 'dovrin.manholeSizePresets.v1';
const PIPE_CATALOG_KEY = 'dovrin.pipeTakeoffSettings.v1';

/** Seeded keys that go back to their seed value as they are. */
const RESEEDED_KEYS = [
  'dovrin.companyCoatingSettingsUnits.v1',
  'dovrin.companySealantSettingsUnits.v1',
  'dovrin.structureSizeTableUnits.v1',
  COATINGS_KEY,
  SEALANTS_KEY,
  'dovrin.topSizePresets.v1',
  'dovrin.defaultJointDesignId.v1',
  'dovrin.showBreakdownJoints.v1',
  'dovrin.topHoleLocationPresets.v1',
];

/** Local-storage key of each member of an opening preset set. */
const OPENING_PRESET_KEYS = {
  round: 'dovrin.roundOpeningPresets',
  rect: 'dovrin.rectOpeningPresets',
  wall_round: 'dovrin.wallRoundOpeningPresets',
  wall_rect: 'dovrin.wallRectOpeningPresets',
  deleted_round: 'dovrin.deletedRoundOpeningPresets',
  deleted_rect: 'dovrin.deletedRectOpeningPresets',
  deleted_wall_round: 'dovrin.deletedWallRoundOpeningPresets',
  deleted_wall_rect: 'dovrin.deletedWallRectOpeningPresets',
};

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

/**
 * @param {string} name
 * @param {Record<string, unknown>} detail
 */
function announce(name, detail) {
  window.dispatchEvent(new CustomEvent(name, { detail: { source: RESTORE_SOURCE, ...detail } }));
}

/**
 * Local storage stays the working copy when the host cannot save, so a failure is only logged.
 * @param {string} command
 * @param {unknown} data
 * @param {string} failurePrefix
 */
async function saveToHost(command, data, failurePrefix) {
  if (!hasHost()) return;
  try {
    await invoke(command, { data });
  } catch (error) {
    console.error(failurePrefix, error);
  }
}

/**
 * Replaces every restored record, announcing each change. The manhole sizes and the pipe
 * catalog are also saved to the host, whose copies would otherwise win at the next start.
 * @param {Record<string, unknown>} packaged the host's first-run defaults
 * @param {Date} [now]
 */
export async function restoreFirstRunDefaults(packaged, now = new Date()) {
  const seeds = new Map(firstRunSeeds(now).map(([key, value]) => [key, structuredClone(value)]));

  replaceSettings(seeds.get(SETTINGS_KEY), RESTORE_SOURCE);
  for (const key of RESEEDED_KEYS) writeStoredJson(key, seeds.get(key));
  const manholeSizes = Array.isArray(packaged.manhole_size_presets)
    ? packaged.manhole_size_presets
    : structuredClone(BUILT_IN_MANHOLE_SIZES);
  writeStoredJson(MANHOLE_SIZES_KEY, manholeSizes);
  const pipeCatalog = isRecord(packaged.pipe_takeoff_settings) ? packaged.pipe_takeoff_settings : defaultPipeCatalog(now);
  writeStoredJson(PIPE_CATALOG_KEY, pipeCatalog);

  announce('dovrin-coatings-changed', { coatings: seeds.get(COATINGS_KEY) });
  announce('dovrin-sealants-changed', { sealants: seeds.get(SEALANTS_KEY) });
  announce('dovrin-structure-sizes-changed', { kind: 'all' });
  announce('dovrin-pipe-takeoff-settings-changed', { settings: pipeCatalog });
  await saveToHost('cmd_save_manhole_size_presets', manholeSizes, 'Failed to save manhole size presets:');
  await saveToHost('cmd_save_pipe_takeoff_settings', pipeCatalog, 'Failed to save pipe takeoff settings:');

  writeStoredJson(JOINTS_KEY, seeds.get(JOINTS_KEY));
  announce('joint-designs-updated', {});

  if (isRecord(packaged.opening_presets)) {
    const { opening_presets: packagedPresets } = packaged;
    const presets = Object.fromEntries(Object.keys(OPENING_PRESET_KEYS)
      .map((member) => [member, Array.isArray(packagedPresets[member]) ? packagedPresets[member] : []]));
    for (const [member, key] of Object.entries(OPENING_PRESET_KEYS)) writeStoredJson(key, presets[member]);
    announce(OPENING_PRESETS_CHANGED_EVENT, { presets });
    await saveToHost('cmd_save_opening_presets', presets, 'Failed to save opening presets:');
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
    await restoreFirstRunDefaults(await loadPackagedDefaults());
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
