// The Pipe Qty tab: pipe runs taken off plans.
import { registerScreen } from '../../framework/shell/screens.js';
import { writeStoredJson } from '../../framework/state/local_store.js';
import { seedPipeTakeoffState } from './defaults.js';
import { defaultPipeCatalog } from './pipe_catalog_defaults.js';

export const PIPE_CATALOG_KEY = 'dovrin.pipeTakeoffSettings.v1';

/** @param {unknown} value @returns {value is Record<string, unknown>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

registerScreen({
  id: 'pipe-takeoff',
  tabs: [{ key: 'pipe-takeoff', label: 'Pipe Qty', heading: 'Pipe Runs', order: 3 }],
  quickCalculator: false,
  seeds: (now) => [['dovrin.pipeTakeoffState.v1', seedPipeTakeoffState(now)]],
  restoreRecords({ packaged, now, announce, saveToHost }) {
    const catalog = isRecord(packaged.pipe_takeoff_settings) ? packaged.pipe_takeoff_settings : defaultPipeCatalog(now);
    writeStoredJson(PIPE_CATALOG_KEY, catalog);
    announce('dovrin-pipe-takeoff-settings-changed', { settings: catalog });
    // The host's copy would otherwise win at the next start.
    saveToHost('cmd_save_pipe_takeoff_settings', catalog, 'Failed to save pipe takeoff settings:');
  },
});
