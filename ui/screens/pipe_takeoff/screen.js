// The Pipe Qty tab: pipe runs taken off plans. Its view, and the catalog editor on the
// Settings page, load the first time they are shown; the catalog is reconciled with the
// host's copy during start-up.
import { registerScreen } from '../../framework/shell/screens.js';
import { writeStoredJson } from '../../framework/state/local_store.js';
import { PIPE_CATALOG_KEY, PIPE_TAKEOFF_STATE_KEY, seedPipeTakeoffState } from './defaults.js';
import { defaultPipeCatalog } from './pipe_catalog_defaults.js';
import { TAB_CHANGED_EVENT } from '../../framework/shell/tabs_model.js';
import { SECTION_TOGGLED_EVENT } from '../../framework/settings/settings_page.js';
import { registerProfileParticipant } from '../../components/profile_manager/profile_participants.js';
import { PIPE_CATALOG_MEMBER } from './profile_member.js';

/** @param {unknown} value @returns {value is Record<string, unknown>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** Builds the Settings page's catalog editor the first time the page or its section is shown. */
function buildCatalogEditorWhenShown() {
  const section = document.getElementById('settings-pipe-takeoff');
  const settingsPage = document.getElementById('settings');
  if (!section) return;
  let requested = false;
  const build = () => {
    if (requested) return;
    requested = true;
    window.removeEventListener(TAB_CHANGED_EVENT, onTabChanged);
    window.removeEventListener(SECTION_TOGGLED_EVENT, build);
    import('./catalog_editor.js')
      .then(({ buildCatalogEditor }) => buildCatalogEditor(section))
      .catch((error) => console.error('Failed to build the pipe catalog editor:', error));
  };
  const onTabChanged = (/** @type {Event} */ event) => {
    if (/** @type {CustomEvent<{ panelId: string }>} */ (event).detail.panelId === 'settings') build();
  };
  window.addEventListener(TAB_CHANGED_EVENT, onTabChanged);
  window.addEventListener(SECTION_TOGGLED_EVENT, build);
  if (settingsPage && !settingsPage.hidden) build();
}

const viewModule = () => import('./view.js');

registerScreen({
  id: 'pipe-takeoff',
  tabs: [{ key: 'pipe-takeoff', label: 'Pipe Qty', heading: 'Pipe Runs', order: 3 }],
  quickCalculator: false,
  seeds: (now) => [[PIPE_TAKEOFF_STATE_KEY, seedPipeTakeoffState(now)]],
  restoreRecords({ packaged, now, announce, saveToHost }) {
    const catalog = isRecord(packaged.pipe_takeoff_settings) ? packaged.pipe_takeoff_settings : defaultPipeCatalog(now);
    writeStoredJson(PIPE_CATALOG_KEY, catalog);
    announce('dovrin-pipe-takeoff-settings-changed', { settings: catalog });
    // The host's copy would otherwise win at the next start.
    saveToHost('cmd_save_pipe_takeoff_settings', catalog, 'Failed to save pipe takeoff settings:');
  },
  viewModule,
  buildWhenShown: async (pane) => {
    const { buildPipeTakeoffView } = await viewModule();
    buildPipeTakeoffView(pane);
  },
  start: buildCatalogEditorWhenShown,
  loadSavedState: async () => {
    const { startCatalogSync } = await import('./catalog_store.js');
    await startCatalogSync();
  },
});

registerProfileParticipant(PIPE_CATALOG_MEMBER);
