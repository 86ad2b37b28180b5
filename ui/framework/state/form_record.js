// The form record of a calculator workspace: its snapshot, which is the workspace's state from
// start-up on whether or not its pane is built. Start-up loads it from the local and host
// copies; a built view shows it and marks it edited; profiles and other workspaces replace it;
// autosave writes it 350 ms after the last edit, and leaving the page writes it locally.
import { FORM_STATE_VERSION, isValidSnapshot, chooseRestoredSnapshot } from './form_state_model.js';
import { readStoredJson, readStoredJsonOr, writeStoredJson } from './local_store.js';
import { createOrderedWriter } from '../host/ordered_writer.js';
import { hasHost, invoke } from '../host/host.js';
import { onPageLeave } from '../host/page_leave.js';

/** @typedef {import('./form_state_model.js').FormStateSnapshot} FormStateSnapshot */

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

/**
 * What a built view lends its record.
 * @typedef {object} FormRecordView
 * @property {() => FormStateSnapshot} capture the snapshot of what the view shows
 * @property {(snapshot: FormStateSnapshot) => void | Promise<void>} show puts a replaced record on screen and recalculates
 * @property {() => string | null} [activeSharedTab] the tab shown, for a pane that serves several
 */

const AUTOSAVE_DELAY_MS = 350;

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
 * @param {FormStatePlace} place
 * @param {{ autosaveDelayMs?: number }} [timing] the autosave delay (tests shorten it)
 */
export function createFormRecord(place, { autosaveDelayMs = AUTOSAVE_DELAY_MS } = {}) {
  /** @type {FormStateSnapshot | null} */
  let snapshot = null;
  /** @type {FormRecordView | null} */
  let view = null;
  // The view was edited since the record last read it: the next read captures it once.
  let stale = false;
  let loaded = false;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let timer;
  /** @type {() => void} */
  let markLoaded = () => {};
  const whenLoaded = /** @type {Promise<void>} */ (new Promise((resolve) => { markLoaded = resolve; }));
  const hostWriter = createOrderedWriter(
    (/** @type {FormStateSnapshot} */ saved) => invoke(place.saveCommand, { data: saved }),
    (error) => console.error(`Failed to save ${place.name} form state:`, error),
  );

  /** The snapshot as it stands now; null only before a first start's load found none. */
  function current() {
    if (view && stale) {
      stale = false;
      snapshot = view.capture();
    }
    return snapshot;
  }

  /** @param {FormStateSnapshot} saved */
  function writeLocal(saved) {
    try {
      writeStoredJson(place.localKey, saved);
    } catch {
      // Local storage failures of form state are silent.
    }
    const tab = view?.activeSharedTab?.();
    if (tab && place.tabSnapshotsKey) writeSharedTabSnapshot(place.tabSnapshotsKey, tab, saved);
  }

  function save() {
    clearTimeout(timer);
    const saved = loaded ? current() : null;
    if (!saved) return Promise.resolve();
    writeLocal(saved);
    return hasHost() ? hostWriter.save(saved) : Promise.resolve();
  }

  onPageLeave(() => {
    const saved = loaded ? current() : null;
    if (saved) writeLocal(saved);
  });

  return {
    place,
    /** Start-up: the local and the host copy, the one chosen written back locally. */
    async load() {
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
      if (chosen) {
        snapshot = chosen;
        try {
          writeStoredJson(place.localKey, chosen);
        } catch {
          // Local storage failures of form state are silent.
        }
      }
      loaded = true;
      markLoaded();
    },
    /** Settles once start-up has loaded the record. */
    loaded: () => whenLoaded,
    current,
    /** The view shows the record from now on, and answers for it. @param {FormRecordView} shown */
    attach(shown) {
      view = shown;
    },
    /** An edit of the view: the record follows it, and autosave runs after the last one. */
    edited() {
      stale = true;
      if (!loaded) return;
      clearTimeout(timer);
      timer = setTimeout(() => void save(), autosaveDelayMs);
    },
    /** The view changed itself (a snapshot shown, a setting followed): the record follows it. */
    viewChanged() {
      stale = true;
    },
    /**
     * Replaces the record (a profile, another workspace's form) and saves it as the
     * workspace's current state; false, with nothing changed, for an invalid snapshot.
     * @param {unknown} next
     */
    async replace(next) {
      if (!isValidSnapshot(next)) return false;
      clearTimeout(timer);
      snapshot = { ...structuredClone(next), version: FORM_STATE_VERSION, saved_at: new Date().toISOString() };
      stale = false;
      if (view) {
        await view.show(snapshot);
        // What the view made of it is what is saved.
        stale = true;
      }
      await save();
      return true;
    },
    /** Writes the record now (local, per-tab and host). */
    saveNow: save,
    /** Stores the record under the shared tab being left. @param {string} tab */
    storeTabSnapshot(tab) {
      const saved = loaded ? current() : null;
      if (saved && place.tabSnapshotsKey) writeSharedTabSnapshot(place.tabSnapshotsKey, tab, saved);
    },
  };
}

/** @typedef {ReturnType<typeof createFormRecord>} FormRecord */
