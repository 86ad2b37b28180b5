// The Tops tab's "Load From Custom" and "Load From Manhole" buttons.
import { element, button } from '../../../framework/widgets/dom.js';
import { iconElement } from '../../../framework/widgets/icons.js';
import { messageDialog } from '../../../framework/widgets/dialog.js';
import { readSharedTabSnapshots } from '../../../framework/state/form_record.js';
import { CUSTOM_FORM_STATE } from '../../../components/calculator_workspace/form_places.js';
import { MANHOLE_FORM_RECORD } from '../../../components/calculator_workspace/form_records.js';
import { NOTHING_TO_LOAD, loadedTop } from './load_top.js';

/** @typedef {import('../../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */

/**
 * The form of a source workspace: the Customs tab's own snapshot, or the manhole form record
 * (so also before the Manholes tab was opened).
 * @param {import('./load_top.js').TopSource} from
 */
async function savedForm(from) {
  if (from === 'custom') return readSharedTabSnapshots(/** @type {string} */ (CUSTOM_FORM_STATE.tabSnapshotsKey))['custom-structure'] ?? null;
  await MANHOLE_FORM_RECORD.loaded();
  return MANHOLE_FORM_RECORD.current();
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
