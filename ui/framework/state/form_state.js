// Form-state snapshots of the two large workspaces: capture and apply over the workspace's
// elements, the local and host copies, the 350 ms autosave, the write on leaving, the
// per-tab store of the shared custom workspace, and the restore at start-up.
import {
  FORM_STATE_VERSION, ROW_TABLE_MARKERS, ROW_ATTRIBUTES, isValidSnapshot, chooseRestoredSnapshot, repairLegacyRiserHeights,
} from './form_state_model.js';
import { readStoredJson, readStoredJsonOr, writeStoredJson } from './local_store.js';
import { createOrderedWriter } from '../host/ordered_writer.js';
import { hasHost, invoke } from '../host/host.js';
import { refreshMeasurementFields } from '../measure/measurement_field.js';
import { onPageLeave } from '../host/page_leave.js';

/** @typedef {import('./form_state_model.js').FormStateSnapshot} FormStateSnapshot */
/** @typedef {import('./form_state_model.js').FieldRecord} FieldRecord */
/** @typedef {import('./form_state_model.js').RowRecord} RowRecord */
/** @typedef {import('./form_state_model.js').RowTableKey} RowTableKey */

/**
 * What a workspace lends the form-state machinery.
 * @typedef {object} FormStateWorkspace
 * @property {HTMLElement} root the workspace element
 * @property {() => Record<string, unknown>} captureExtras the section flags, `joint_gap_selections` and `breakdown`
 * @property {(table: RowTableKey, count: number) => void} setRowCount adds or removes rows at the end of a table
 * @property {(snapshot: FormStateSnapshot) => void} applyExtras restores flags and expansion state, then redraws
 * @property {() => string | null} [activeSharedTab] the shared tab shown (custom workspace)
 */

/** @typedef {'custom' | 'manhole'} WorkspaceKind */

export const SHARED_TAB_SNAPSHOTS_KEY = 'dovrin.sharedCustomTabSnapshots.v2';
const AUTOSAVE_DELAY_MS = 350;

const PLACES = {
  custom: {
    localKey: 'dovrin.customStructureFormState.v1',
    loadCommand: 'cmd_load_custom_form_state',
    saveCommand: 'cmd_save_custom_form_state',
    idPrefix: '',
    preferHost: true,
  },
  manhole: {
    localKey: 'dovrin.manholeFormState.v1',
    loadCommand: 'cmd_load_manhole_form_state',
    saveCommand: 'cmd_save_manhole_form_state',
    idPrefix: 'manhole-clone-',
    preferHost: false,
  },
};

const ROW_SELECTOR = Object.values(ROW_TABLE_MARKERS).map((marker) => `[${marker}]`).join(', ');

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
 * @param {WorkspaceKind} kind
 * @returns {FormStateSnapshot}
 */
export function captureFormState(workspace, kind) {
  const prefix = PLACES[kind].idPrefix;
  /** @type {Record<string, FieldRecord>} */
  const fields = {};
  for (const control of workspace.root.querySelectorAll('input[id], select[id]')) {
    if (control.closest(ROW_SELECTOR)) continue;
    const record = fieldRecord(control);
    if (record) fields[prefix && control.id.startsWith(prefix) ? control.id.slice(prefix.length) : control.id] = record;
  }
  /** @type {Partial<Record<RowTableKey, RowRecord[]>>} */
  const rows = {};
  for (const [table, marker] of /** @type {[RowTableKey, string][]} */ (Object.entries(ROW_TABLE_MARKERS))) {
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
 * @param {WorkspaceKind} kind
 * @param {unknown} snapshot
 */
export function applyFormState(workspace, kind, snapshot) {
  if (!isValidSnapshot(snapshot)) return false;
  const prefix = PLACES[kind].idPrefix;
  const chosen = kind === 'manhole' ? repairLegacyRiserHeights(snapshot) : snapshot;
  const { root } = workspace;
  for (const [key, record] of Object.entries(chosen.fields)) {
    const control = document.getElementById(prefix + key);
    if (control && root.contains(control)) applyFieldRecord(control, record);
  }
  refreshMeasurementFields(root);
  for (const [table, marker] of /** @type {[RowTableKey, string][]} */ (Object.entries(ROW_TABLE_MARKERS))) {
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
 * The per-tab snapshots of the shared custom workspace.
 * @returns {Record<string, unknown>}
 */
export function readSharedTabSnapshots() {
  const stored = readStoredJsonOr(SHARED_TAB_SNAPSHOTS_KEY, {});
  return stored !== null && typeof stored === 'object' && !Array.isArray(stored) ? /** @type {Record<string, unknown>} */ (stored) : {};
}

/**
 * @param {string} tab
 * @param {FormStateSnapshot} snapshot
 */
function writeSharedTabSnapshot(tab, snapshot) {
  try {
    writeStoredJson(SHARED_TAB_SNAPSHOTS_KEY, { ...readSharedTabSnapshots(), [tab]: snapshot });
  } catch {
    // Local storage failures of form state are silent.
  }
}

/**
 * The form-state machinery of one workspace. The workspace calls `restoreAtStartup` once
 * it is built; autosave runs from then on.
 * @param {FormStateWorkspace} workspace
 * @param {WorkspaceKind} kind
 */
export function createFormStateController(workspace, kind) {
  const place = PLACES[kind];
  let loaded = false;
  let applying = false;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let timer;
  const hostWriter = createOrderedWriter(
    (/** @type {FormStateSnapshot} */ snapshot) => invoke(place.saveCommand, { data: snapshot }),
    (error) => console.error(`Failed to save ${kind} form state:`, error),
  );

  const capture = () => captureFormState(workspace, kind);

  /** @param {FormStateSnapshot} snapshot */
  function writeLocal(snapshot) {
    try {
      writeStoredJson(place.localKey, snapshot);
    } catch {
      // Local storage failures of form state are silent.
    }
    const tab = workspace.activeSharedTab?.();
    if (tab) writeSharedTabSnapshot(tab, snapshot);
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
    timer = setTimeout(() => void save(), AUTOSAVE_DELAY_MS);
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
      return applyFormState(workspace, kind, snapshot);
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
        console.error(`Failed to load ${kind} form state:`, error);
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
      if (loaded) writeSharedTabSnapshot(tab, capture());
    },
    isLoaded: () => loaded,
  };
}
