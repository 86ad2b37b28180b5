// The Manholes tab. Its form record and size list load at start-up and take part in profiles
// whether or not the tab was opened; the view shows them when the tab is first shown.
import { registerScreen } from '../../framework/shell/screens.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { MANHOLE_FORM_RECORD } from '../../components/calculator_workspace/form_records.js';
import { registerWorkspaceParticipant } from '../../components/calculator_workspace/workspace_participant.js';
import { MANHOLE_SIZES_KEY, loadManholeSizes, replaceManholeSizes } from '../../components/structure_sizes/size_store.js';
import { builtInManholeSizes } from '../../components/structure_sizes/size_records.js';

const record = MANHOLE_FORM_RECORD;
/** @type {() => void} */
let markSizesLoaded = () => {};
const sizesLoaded = /** @type {Promise<void>} */ (new Promise((resolve) => { markSizesLoaded = resolve; }));

const viewModule = () => import('./view.js');

registerScreen({
  id: 'manhole',
  tabs: [{ key: 'manhole', label: 'Manholes', heading: 'Manhole Calculator', order: 5 }],
  restoreRecords({ packaged, saveToHost }) {
    const sizes = Array.isArray(packaged.manhole_size_presets) ? packaged.manhole_size_presets : builtInManholeSizes();
    writeStoredJson(MANHOLE_SIZES_KEY, sizes);
    // The host's copy would otherwise win at the next start.
    saveToHost('cmd_save_manhole_size_presets', sizes, 'Failed to save manhole size presets:');
  },
  loadSavedState: async () => {
    await Promise.all([record.load(), loadManholeSizes().finally(markSizesLoaded)]);
  },
  viewModule,
  // The view shows the records the moment it is built, before anything on it can be used.
  buildWhenShown: async (pane) => {
    // The view's module loads while the stored record and sizes are read.
    const [{ buildManholeWorkspace }] = await Promise.all([viewModule(), record.loaded(), sizesLoaded]);
    await buildManholeWorkspace(pane, record).firstResults;
    pane.setAttribute('data-form-state-loaded', 'true');
  },
});

registerWorkspaceParticipant({
  member: 'manhole',
  order: 60,
  record,
  sizesMember: 'manhole_size_presets',
  captureSizes: () => readStoredJsonOr(MANHOLE_SIZES_KEY, []),
  applySizes: (sizes) => replaceManholeSizes(sizes, 'profile'),
});
