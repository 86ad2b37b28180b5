// Where the Manholes tab keeps its form-state snapshot, and the mend of what older
// versions saved. The workspace is the custom one's markup under an id prefix, so the
// row tables are the same.
import { CUSTOM_FORM_STATE } from '../custom/form_state.js';

/** @typedef {import('../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */

/**
 * A copy in which riser heights that older versions saved as "42993" inches read
 * 4 feet again.
 * @param {FormStateSnapshot} snapshot
 * @returns {FormStateSnapshot}
 */
export function repairLegacyRiserHeights(snapshot) {
  const copy = structuredClone(snapshot);
  for (const row of copy.rows.risers ?? []) {
    const height = /** @type {{ value?: unknown } | undefined} */ (row?.fields?.['riser-height']);
    const unit = /** @type {{ value?: unknown } | undefined} */ (row?.fields?.['riser-height-unit']);
    if (typeof height?.value === 'string' && height.value.trim() === '42993' && unit?.value === 'inches') {
      row.fields['riser-height'] = { value: '4' };
      row.fields['riser-height-unit'] = { value: 'feet' };
    }
  }
  return copy;
}

/** @type {import('../../framework/state/form_state.js').FormStatePlace} */
export const MANHOLE_FORM_STATE = {
  name: 'manhole',
  localKey: 'dovrin.manholeFormState.v1',
  loadCommand: 'cmd_load_manhole_form_state',
  saveCommand: 'cmd_save_manhole_form_state',
  idPrefix: 'manhole-clone-',
  preferHost: false,
  rowTables: CUSTOM_FORM_STATE.rowTables,
  repair: repairLegacyRiserHeights,
};
