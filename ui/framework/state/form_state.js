// Form-state snapshots of a workspace: capture and apply over the workspace's elements, the
// local and host copies, the 350 ms autosave, the write on leaving, the per-tab store of a
// pane shared by several tabs, and the restore at start-up. Where the snapshot lives and
// which row tables it holds come from the screen that owns the workspace.
import { FORM_STATE_VERSION, ROW_ATTRIBUTES, isValidSnapshot, chooseRestoredSnapshot } from './form_state_model.js';
import { readStoredJson, readStoredJsonOr, writeStoredJson } from './local_store.js';
import { createOrderedWriter } from '../host/ordered_writer.js';
import { hasHost, invoke } from '../host/host.js';
import { refreshMeasurementFields } from '../measure/measurement_field.js';
import { onPageLeave } from '../host/page_leave.js';

/** @typedef {import('./form_state_model.js').FormStateSnapshot} FormStateSnapshot */
/** @typedef {import('./form_state_model.js').FieldRecord} FieldRecord */
/** @typedef {import('./form_state_model.js').RowRecord} RowRecord */

/**
 * What a workspace lends the form-state machinery.
 * @typedef {object} FormStateWorkspace
 * @property {HTMLElement} root the workspace element
 * @property {() => Record<string, unknown>} captureExtras the section flags, `joint_gap_selections` and `breakdown`
 * @property {(table: string, count: number) => void} setRowCount adds or removes rows at the end of a table
 * @property {(snapshot: FormStateSnapshot) => void} applyExtras restores flags and expansion state, then redraws
 * @property {() => string | null} [activeSharedTab] the tab shown, for a pane that serves several
 */

/**
 * Where a workspace's snapshot lives and what it holds.
 * @typedef {object} FormStatePlace
 * @property {string} name names the workspace in console messages ("custom", "manhole")
 * @property {string} localKey local-storage key of the snapshot
 * @property {string} loadCommand host command answering the saved snapshot
 * @property {string} saveCommand host command storing it
 * @property {string} idPrefix element-id prefix left out of the field keys
 * @property {boolean} preferHost a valid host snapshot wins at start-up whatever its time
 * @property {Record<string, string>} rowTables snapshot member of each row table and the attribute marking its rows
 * @property {string} [tabSnapshotsKey] local-storage key of the per-tab snapshots of a shared pane
 * @property {(snapshot: FormStateSnapshot) => FormStateSnapshot} [repair] mends what older versions saved, before applying
 */

const AUTOSAVE_DELAY_MS = 350;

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
  refreshMeasurementFields(root);
  workspace.applyExtras(chosen);
  return true;
}

/**
 * The per-tab snapshots of a shared pane, by tab key.
 * @param {string} key the place's `tabSnapshotsKey`
 * @returns {Record<string, unknown>}
 */
export function readSharedTabSnapshots(key) {
  const stored = readStoredJsonOr(key, {});
  return stored !== null && typeof stored === 'object' && !Array.isArray(stored) ? /** @type {Record<string, unknown>} */ (stored) : {};
}

/**
 * @param {string} key
 * @param {string} tab
 * @param {FormStateSnapshot} snapshot
 */
function writeSharedTabSnapshot(key, tab, snapshot) {
  try {
    writeStoredJson(key, { ...readSharedTabSnapshots(key), [tab]: snapshot });
  } catch {
    // Local storage failures of form state are silent.
  }
}

/**
 * The form-state machinery of one workspace. The workspace calls `restoreAtStartup` once
 * it is built; autosave runs from then on.
 * @param {FormStateWorkspace} workspace
 * @param {FormStatePlace} place
 * @param {{ autosaveDelayMs?: number }} [timing] the autosave delay (tests shorten it)
 */
export function createFormStateController(workspace, place, { autosaveDelayMs = AUTOSAVE_DELAY_MS } = {}) {
  let loaded = false;
  let applying = false;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let timer;
  const hostWriter = createOrderedWriter(
    (/** @type {FormStateSnapshot} */ snapshot) => invoke(place.saveCommand, { data: snapshot }),
    (error) => console.error(`Failed to save ${place.name} form state:`, error),
  );

  const capture = () => captureFormState(workspace, place);

  /** @param {FormStateSnapshot} snapshot */
  function writeLocal(snapshot) {
    try {
      writeStoredJson(place.localKey, snapshot);
    } catch {
      // Local storage failures of form state are silent.
    }
    const tab = workspace.activeSharedTab?.();
    if (tab && place.tabSnapshotsKey) writeSharedTabSnapshot(place.tabSnapshotsKey, tab, snapshot);
  }

  function save() {
    if (!loaded || applying) return Promise.resolve();
    const snapshot = capture();
    writeLocal(snapshot);
    return hasHost() ? hostWriter.save(snapshot) : Promise.resolve();
  }

  function scheduleSave() {
    if (applying) return;
    clearTimeout(timer);
    timer = setTimeout(() => void save(), autosaveDelayMs);
  }

  workspace.root.addEventListener('input', scheduleSave, true);
  workspace.root.addEventListener('change', scheduleSave, true);
  workspace.root.addEventListener('click', (event) => {
    if (applying || !(event.target instanceof Element) || !event.target.closest('button')) return;
    setTimeout(scheduleSave, 0);
  }, true);
  onPageLeave(() => {
    if (loaded) writeLocal(capture());
  });

  /**
   * Applies a snapshot without triggering autosave.
   * @param {unknown} snapshot
   */
  function apply(snapshot) {
    applying = true;
    try {
      return applyFormState(workspace, place, snapshot);
    } finally {
      applying = false;
      clearTimeout(timer);
    }
  }

  async function restoreAtStartup() {
    let local;
    try {
      local = readStoredJson(place.localKey);
    } catch {
      local = undefined;
    }
    let host;
    if (hasHost()) {
      try {
        host = await invoke(place.loadCommand);
      } catch (error) {
        console.error(`Failed to load ${place.name} form state:`, error);
      }
    }
    const chosen = chooseRestoredSnapshot(local, host, { preferHost: place.preferHost });
    if (chosen && apply(chosen)) {
      try {
        writeStoredJson(place.localKey, chosen);
      } catch {
        // Local storage failures of form state are silent.
      }
    }
    loaded = true;
    return chosen;
  }

  return {
    capture,
    apply,
    restoreAtStartup,
    /** Writes the snapshot now (local, per-tab and host); used by tests and profile loads. */
    saveNow: () => { clearTimeout(timer); return save(); },
    /**
     * Stores the current snapshot under the shared tab being left.
     * @param {string} tab
     */
    storeTabSnapshot(tab) {
      if (loaded && place.tabSnapshotsKey) writeSharedTabSnapshot(place.tabSnapshotsKey, tab, capture());
    },
    isLoaded: () => loaded,
  };
}
