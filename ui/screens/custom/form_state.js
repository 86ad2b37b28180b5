// Where the custom workspace keeps its form-state snapshots: one for the workspace and
// one per tab of the shared pane.

/** @type {import('../../framework/state/form_state.js').FormStatePlace} */
export const CUSTOM_FORM_STATE = {
  name: 'custom',
  localKey: 'dovrin.customStructureFormState.v1',
  loadCommand: 'cmd_load_custom_form_state',
  saveCommand: 'cmd_save_custom_form_state',
  idPrefix: '',
  preferHost: true,
  rowTables: {
    risers: 'data-riser-row',
    round_openings: 'data-round-opening-row',
    rect_openings: 'data-rect-opening-row',
    wall_round_openings: 'data-wall-round-opening-row',
    wall_rect_openings: 'data-wall-rect-opening-row',
  },
  tabSnapshotsKey: 'dovrin.sharedCustomTabSnapshots.v2',
};
