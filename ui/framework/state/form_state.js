// Form-state snapshots taken from and put back into a built workspace's elements, and the
// binding of a built workspace to its form record (form_record.js), which keeps the snapshot
// whether or not the workspace is built. Which row tables a snapshot holds comes from the
// place the screen that owns the workspace gives.
import { ROW_ATTRIBUTES, FORM_STATE_VERSION, isValidSnapshot } from './form_state_model.js';
import { isLengthUnit } from '../measure/units.js';
import { refreshMeasurementFields, switchLengthUnitSystem } from '../measure/measurement_field.js';
import { getSettings } from '../settings/settings_store.js';

/** @typedef {import('./form_state_model.js').FormStateSnapshot} FormStateSnapshot */
/** @typedef {import('./form_state_model.js').FieldRecord} FieldRecord */
/** @typedef {import('./form_state_model.js').RowRecord} RowRecord */
/** @typedef {import('./form_record.js').FormStatePlace} FormStatePlace */

/**
 * What a workspace lends the form-state machinery.
 * @typedef {object} FormStateWorkspace
 * @property {HTMLElement} root the workspace element
 * @property {() => Record<string, unknown>} captureExtras the section flags, `joint_gap_selections` and `breakdown`
 * @property {(table: string, count: number) => void} setRowCount adds or removes rows at the end of a table
 * @property {(snapshot: FormStateSnapshot) => void} applyExtras restores flags and expansion state, then redraws
 * @property {() => string | null} [activeSharedTab] the tab shown, for a pane that serves several
 */

/** @param {FormStatePlace} place */
const rowSelector = (place) => Object.values(place.rowTables).map((marker) => `[${marker}]`).join(', ');

/**
 * @param {Element} control
 * @returns {FieldRecord | null}
 */
function fieldRecord(control) {
  if (control instanceof HTMLInputElement && (control.type === 'checkbox' || control.type === 'radio')) return { checked: control.checked };
  if (control instanceof HTMLInputElement || control instanceof HTMLSelectElement || control instanceof HTMLTextAreaElement) return { value: control.value };
  return null;
}

/**
 * @param {Element | null} control
 * @param {unknown} record
 */
function applyFieldRecord(control, record) {
  if (!control || record === null || typeof record !== 'object') return;
  const field = /** @type {{ value?: unknown, checked?: unknown }} */ (record);
  if (control instanceof HTMLInputElement && (control.type === 'checkbox' || control.type === 'radio')) {
    if (typeof field.checked === 'boolean') control.checked = field.checked;
  } else if ((control instanceof HTMLInputElement || control instanceof HTMLSelectElement || control instanceof HTMLTextAreaElement)
    && typeof field.value === 'string') {
    // A length unit of the other unit system (saved before a switch) stays until the switch
    // at the end of the apply converts its field.
    if (control instanceof HTMLSelectElement && isLengthUnit(field.value) && ![...control.options].some((option) => option.value === field.value)) {
      control.append(new Option(field.value, field.value));
    }
    control.value = field.value;
  }
}

/**
 * Takes a snapshot of everything on screen in the workspace.
 * @param {FormStateWorkspace} workspace
 * @param {FormStatePlace} place
 * @returns {FormStateSnapshot}
 */
export function captureFormState(workspace, place) {
  const prefix = place.idPrefix;
  const inRow = rowSelector(place);
  /** @type {Record<string, FieldRecord>} */
  const fields = {};
  for (const control of workspace.root.querySelectorAll('input[id], select[id]')) {
    if (inRow && control.closest(inRow)) continue;
    const record = fieldRecord(control);
    if (record) fields[prefix && control.id.startsWith(prefix) ? control.id.slice(prefix.length) : control.id] = record;
  }
  /** @type {Record<string, RowRecord[]>} */
  const rows = {};
  for (const [table, marker] of Object.entries(place.rowTables)) {
    rows[table] = [...workspace.root.querySelectorAll(`[${marker}]`)].map((row) => {
      /** @type {Record<string, FieldRecord>} */
      const rowFields = {};
      for (const control of row.querySelectorAll('[data-field]')) {
        const record = fieldRecord(control);
        if (record) rowFields[/** @type {string} */ (control.getAttribute('data-field'))] = record;
      }
      return {
        fields: rowFields,
        wall_opening_group_id: row.getAttribute(ROW_ATTRIBUTES.wall_opening_group_id) ?? '',
        wall_opening_auto_fill: row.getAttribute(ROW_ATTRIBUTES.wall_opening_auto_fill) ?? '',
        wall_opening_continuation: row.getAttribute(ROW_ATTRIBUTES.wall_opening_continuation) ?? '',
      };
    });
  }
  return { version: FORM_STATE_VERSION, saved_at: new Date().toISOString(), fields, rows, ...workspace.captureExtras() };
}

/**
 * Puts a snapshot back on screen; false, with nothing changed, for an invalid snapshot.
 * @param {FormStateWorkspace} workspace
 * @param {FormStatePlace} place
 * @param {unknown} snapshot
 */
export function applyFormState(workspace, place, snapshot) {
  if (!isValidSnapshot(snapshot)) return false;
  const prefix = place.idPrefix;
  const chosen = place.repair ? place.repair(snapshot) : snapshot;
  const { root } = workspace;
  for (const [key, record] of Object.entries(chosen.fields)) {
    const control = document.getElementById(prefix + key);
    if (control && root.contains(control)) applyFieldRecord(control, record);
  }
  refreshMeasurementFields(root);
  for (const [table, marker] of Object.entries(place.rowTables)) {
    const saved = Array.isArray(chosen.rows[table]) ? /** @type {RowRecord[]} */ (chosen.rows[table]) : [];
    workspace.setRowCount(table, Math.max(1, saved.length));
    const rows = root.querySelectorAll(`[${marker}]`);
    saved.forEach((record, index) => {
      const row = rows[index];
      if (!row || record === null || typeof record !== 'object') return;
      const rowFields = record.fields !== null && typeof record.fields === 'object' ? record.fields : {};
      for (const control of row.querySelectorAll('[data-field]')) {
        applyFieldRecord(control, rowFields[/** @type {string} */ (control.getAttribute('data-field'))]);
      }
      for (const [member, attribute] of Object.entries(ROW_ATTRIBUTES)) {
        const value = /** @type {Record<string, unknown>} */ (record)[member];
        if (typeof value === 'string' && value !== '') row.setAttribute(attribute, value);
        else row.removeAttribute(attribute);
      }
    });
  }
  // Lengths saved under the other unit system show converted into the one in use.
  switchLengthUnitSystem(getSettings().unitSystem, root);
  workspace.applyExtras(chosen);
  return true;
}

/**
 * Binds a built workspace to its form record: every input, change or button click marks the
 * record edited (autosave follows), except while a snapshot is being applied; the record
 * reads the workspace through `capture` and shows a replaced snapshot through `show`.
 * @param {FormStateWorkspace} workspace
 * @param {import('./form_record.js').FormRecord} record
 * @param {(snapshot: FormStateSnapshot) => void | Promise<void>} show
 */
export function bindFormRecord(workspace, record, show) {
  const { place } = record;
  let applying = false;
  const edited = () => {
    if (!applying) record.edited();
  };
  workspace.root.addEventListener('input', edited, true);
  workspace.root.addEventListener('change', edited, true);
  workspace.root.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('button')) edited();
  }, true);

  const capture = () => captureFormState(workspace, place);
  record.attach({ capture, show, activeSharedTab: workspace.activeSharedTab });

  return {
    capture,
    /**
     * Puts a snapshot on screen without counting it as an edit; the record follows.
     * @param {unknown} snapshot
     */
    apply(snapshot) {
      applying = true;
      try {
        const applied = applyFormState(workspace, place, snapshot);
        if (applied) record.viewChanged();
        return applied;
      } finally {
        applying = false;
      }
    },
  };
}
