// The Manholes tab.
import { registerScreen } from '../../framework/shell/screens.js';
import { writeStoredJson } from '../../framework/state/local_store.js';
import { BUILT_IN_MANHOLE_SIZES } from './defaults.js';

export const MANHOLE_SIZES_KEY = 'dovrin.manholeSizePresets.v1';

registerScreen({
  id: 'manhole',
  tabs: [{ key: 'manhole', label: 'Manholes', heading: 'Manhole Calculator', order: 5 }],
  restoreRecords({ packaged, saveToHost }) {
    const sizes = Array.isArray(packaged.manhole_size_presets) ? packaged.manhole_size_presets : structuredClone(BUILT_IN_MANHOLE_SIZES);
    writeStoredJson(MANHOLE_SIZES_KEY, sizes);
    // The host's copy would otherwise win at the next start.
    saveToHost('cmd_save_manhole_size_presets', sizes, 'Failed to save manhole size presets:');
  },
  // The workspace, its stored form and size list included, loads the first time the tab is shown.
  buildWhenShown: async (pane) => {
    const { buildManholeWorkspace } = await import('./view.js');
    await buildManholeWorkspace(pane).loadSavedState();
    pane.setAttribute('data-form-state-loaded', 'true');
  },
});
