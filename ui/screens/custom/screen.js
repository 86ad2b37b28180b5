// The custom structures workspace: one pane serving the Customs, Weir Walls and Tops tabs. Its
// form record loads at start-up and takes part in profiles whether or not the pane was built;
// the view shows it when one of the tabs is first shown.
import { registerScreen } from '../../framework/shell/screens.js';
import { TAB_CHANGED_EVENT } from '../../framework/shell/tabs_model.js';
import { selectTab } from '../../framework/shell/shell_tabs.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { BOX_SIZES_KEY } from '../../framework/settings/company_defaults.js';
import { CUSTOM_FORM_RECORD } from '../../components/calculator_workspace/form_records.js';
import { registerWorkspaceParticipant } from '../../components/calculator_workspace/workspace_participant.js';
import { STRUCTURE_SIZES_CHANGED_EVENT } from '../../components/structure_sizes/size_store.js';
import { seedTopHoleLocationPresets } from './top_opening_locations.js';
import { TOP_HOLE_LOCATIONS_CHANGED_EVENT } from './tops/locations.js';
import { installRestoreLocationDefaults } from './tops/location_defaults.js';
import { OPENING_PRESETS_CHANGED_EVENT, OPENING_PRESET_KEYS, completePresetSet } from './opening_presets.js';

const TABS = [
  { key: 'custom-structure', label: 'Customs', heading: 'Custom Structure Calculator', order: 1 },
  { key: 'weir-walls', label: 'Weir Walls', heading: 'Weir Walls Calculator', order: 2 },
  { key: 'tops', label: 'Tops', heading: 'Tops Calculator', order: 4 },
];
const SHOW_BREAKDOWN_JOINTS_KEY = 'dovrin.showBreakdownJoints.v1';
const TOP_HOLE_LOCATIONS_KEY = 'dovrin.topHoleLocationPresets.v1';

/** @param {unknown} value @returns {value is Record<string, unknown>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

const record = CUSTOM_FORM_RECORD;
/** @type {(view: ReturnType<typeof import('./view.js').buildCustomWorkspace>) => void} */
let markBuilt = () => {};
const builtView = /** @type {Promise<ReturnType<typeof import('./view.js').buildCustomWorkspace>>} */ (new Promise((resolve) => { markBuilt = resolve; }));

const viewModule = () => import('./view.js');

registerScreen({
  id: 'custom-structure',
  tabs: TABS,
  seeds: () => [
    [SHOW_BREAKDOWN_JOINTS_KEY, false],
    [TOP_HOLE_LOCATIONS_KEY, seedTopHoleLocationPresets()],
  ],
  restoreRecords({ seeds, announce }) {
    for (const key of [SHOW_BREAKDOWN_JOINTS_KEY, TOP_HOLE_LOCATIONS_KEY]) writeStoredJson(key, seeds.get(key));
    announce(TOP_HOLE_LOCATIONS_CHANGED_EVENT);
  },
  restoreLibraries({ packaged, announce, saveToHost }) {
    if (!isRecord(packaged.opening_presets)) return;
    const presets = completePresetSet(packaged.opening_presets);
    for (const [member, key] of Object.entries(OPENING_PRESET_KEYS)) writeStoredJson(key, presets[/** @type {keyof typeof presets} */ (member)]);
    announce(OPENING_PRESETS_CHANGED_EVENT, { presets });
    saveToHost('cmd_save_opening_presets', presets, 'Failed to save opening presets:');
  },
  build(pane) {
    installRestoreLocationDefaults();
    // The pane says which of its tabs is shown; empty while another pane is.
    pane.setAttribute('data-shared-custom-tab', TABS[0].key);
    window.addEventListener(TAB_CHANGED_EVENT, (event) => {
      const { tabId } = /** @type {CustomEvent<{ tabId: string }>} */ (event).detail;
      pane.setAttribute('data-shared-custom-tab', TABS.some((tab) => tab.key === tabId) ? tabId : '');
    });
  },
  loadSavedState: () => record.load(),
  viewModule,
  // The view shows the record the moment it is built, before anything on it can be used.
  buildWhenShown: async (pane) => {
    // The view's module loads while the stored record is read.
    const [{ buildCustomWorkspace }] = await Promise.all([viewModule(), record.loaded()]);
    const view = buildCustomWorkspace(pane, record);
    markBuilt(view);
    await view.firstResults;
  },
});

registerWorkspaceParticipant({
  member: 'custom_structure',
  order: 50,
  record,
  sizesMember: 'top_size_presets',
  captureSizes: () => readStoredJsonOr(BOX_SIZES_KEY, []),
  applySizes(sizes) {
    writeStoredJson(BOX_SIZES_KEY, sizes);
    window.dispatchEvent(new CustomEvent(STRUCTURE_SIZES_CHANGED_EVENT, { detail: { kind: 'boxes', source: 'profile' } }));
  },
  // A legacy profile's request is shown on the Customs tab.
  async applyLegacyRequest(controls) {
    selectTab(TABS[0].key);
    await (await builtView).applyLegacyRequest(controls);
  },
});
