// Where the two calculator workspaces keep their form-state snapshots: the custom one (one
// snapshot for the workspace and one per tab of its shared pane) and the manhole one, whose
// markup is the custom one's under an id prefix, so the row tables are the same.

/** @typedef {import('../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */

const ROW_TABLES = {
  risers: 'data-riser-row',
  round_openings: 'data-round-opening-row',
  rect_openings: 'data-rect-opening-row',
  wall_round_openings: 'data-wall-round-opening-row',
  wall_rect_openings: 'data-wall-rect-opening-row',
};

/** @type {import('../../framework/state/form_state.js').FormStatePlace} */
export const CUSTOM_FORM_STATE = {
  name: 'custom',
  localKey: 'dovrin.customStructureFormState.v1',
  loadCommand: 'cmd_load_custom_form_state',
  saveCommand: 'cmd_save_custom_form_state',
  idPrefix: '',
  preferHost: true,
  rowTables: ROW_TABLES,
  tabSnapshotsKey: 'dovrin.sharedCustomTabSnapshots.v2',
};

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
  rowTables: ROW_TABLES,
  repair: repairLegacyRiserHeights,
};
