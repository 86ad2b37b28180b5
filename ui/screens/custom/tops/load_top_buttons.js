// The Tops tab's "Load From Custom" and "Load From Manhole" buttons.
import { element, button } from '../../../framework/widgets/dom.js';
import { iconElement } from '../../../framework/widgets/icons.js';
import { messageDialog } from '../../../framework/widgets/dialog.js';
import { readSharedTabSnapshots } from '../../../framework/state/form_state.js';
import { chooseRestoredSnapshot } from '../../../framework/state/form_state_model.js';
import { readStoredJsonOr } from '../../../framework/state/local_store.js';
import { hasHost, invoke } from '../../../framework/host/host.js';
import { CUSTOM_FORM_STATE, MANHOLE_FORM_STATE } from '../../../components/calculator_workspace/form_places.js';
import { NOTHING_TO_LOAD, loadedTop } from './load_top.js';

/** @typedef {import('../../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */

/**
 * The saved form of a source workspace: the Customs tab's own snapshot, or the manhole form
 * as its workspace would restore it (so also before the Manholes tab was opened).
 * @param {import('./load_top.js').TopSource} from
 */
async function savedForm(from) {
  if (from === 'custom') return readSharedTabSnapshots(/** @type {string} */ (CUSTOM_FORM_STATE.tabSnapshotsKey))['custom-structure'] ?? null;
  const local = readStoredJsonOr(MANHOLE_FORM_STATE.localKey, null);
  let host = null;
  if (hasHost()) {
    try {
      host = await invoke(MANHOLE_FORM_STATE.loadCommand);
    } catch (error) {
      console.error('Failed to load manhole form state:', error);
    }
  }
  return chooseRestoredSnapshot(local, host, { preferHost: MANHOLE_FORM_STATE.preferHost });
}

/**
 * @param {{ capture: () => FormStateSnapshot, apply: (snapshot: FormStateSnapshot) => void }} form the Tops form
 */
export function createLoadTopButtons({ capture, apply }) {
  /** @param {import('./load_top.js').TopSource} from @param {string} id @param {string} text */
  const loadButton = (from, id, text) => {
    const node = button({ className: 'btn size-load-btn', attributes: { id }, children: [iconElement('download', 14), element('span', { text })] });
    node.addEventListener('click', async () => {
      const next = loadedTop(capture(), await savedForm(from), from);
      if (next) apply(next);
      else void messageDialog(NOTHING_TO_LOAD[from].title, NOTHING_TO_LOAD[from].message);
    });
    return node;
  };
  return element('div', { className: 'size-load-buttons', attributes: { 'data-custom-part': 'load-top-from' }, children: [
    loadButton('custom', 'load-top-from-custom-btn', 'Load From Custom'),
    loadButton('manhole', 'load-top-from-manhole-btn', 'Load From Manhole'),
  ] });
}
