// The title-bar window buttons on the host's window operations: dock left or right,
// expand over the work area and restore, minimize, pin on top; the placement saved while
// the user works; and the guard that keeps the window inside its work area.
import { hasHost, invoke, onHostEvent } from '../host/host.js';
import { readStoredJson, writeStoredJson } from '../state/local_store.js';
import { updateAppUiState, appUiStateAtStartup } from '../host/app_ui_state.js';
import { setIcon } from '../widgets/icons.js';
import { resetPageScroll } from './page_scroll_lock.js';
import {
  MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT, workAreaOf, readPlacement, isExpanded, dockRect, clampIntoWorkArea, buildPlacement,
} from './window_geometry.js';

/** @typedef {import('./window_geometry.js').WindowState} WindowState */
/** @typedef {import('./window_geometry.js').Monitor} Monitor */
/** @typedef {import('./window_geometry.js').Rect} Rect */
/** @typedef {import('./window_geometry.js').DockSide} DockSide */
/** @typedef {import('./window_geometry.js').SavedWindowState} SavedWindowState */

export const PLACEMENT_KEY = 'dovrin.windowPlacement.v1';
export const ENSURE_VISIBLE_EVENT = 'dovrin:ensure-window-visible';
const SAVE_DELAY_MS = 250;
const SETTLE_MS = 100;
const RESIZE_SETTLE_MS = 200;
const PIN_ON_COLOUR = '#3C66D8';
const PIN_OFF_COLOUR = '#cccccc';

const state = {
  /** @type {DockSide} */
  dockSide: 'right',
  alwaysOnTop: true,
  dockedPinState: true,
  expanded: false,
  restoring: false,
  /** What is moving the window now; resizes it causes are judged when it ends. */
  acting: /** @type {'button' | 'reread' | null} */ (null),
  /** A click arrived during a re-read and runs when it ends. */
  buttonWaiting: false,
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  resizeTimer: undefined,
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  saveTimer: undefined,
  /** @type {SavedWindowState | null} */
  saved: null,
};

/** @param {number} ms */
const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** @returns {Promise<WindowState>} */
const windowState = () => invoke('window_state');

/** @returns {Promise<{ monitor: Monitor | null, area: Rect }>} */
async function currentWorkArea() {
  /** @type {{ current: Monitor | null, all: Monitor[] }} */
  const monitors = await invoke('window_monitors');
  const monitor = monitors.current ?? monitors.all[0] ?? null;
  if (!monitor) throw new Error('No monitor is available.');
  return { monitor, area: workAreaOf(monitor) };
}

/** @param {Rect} rect */
const setGeometry = (rect) => invoke('window_set_geometry', { x: rect.x, y: rect.y, width: rect.width, height: rect.height });

/** @param {boolean} enabled */
async function setAlwaysOnTop(enabled) {
  await invoke('window_set_always_on_top', { enabled });
  state.alwaysOnTop = enabled;
  renderPinButton();
}

async function applySizeRules() {
  await invoke('window_set_resizable', { enabled: true });
  await invoke('window_set_min_size', { width: MIN_WINDOW_WIDTH, height: MIN_WINDOW_HEIGHT });
}

function renderPinButton() {
  const pin = document.getElementById('always-on-top-btn');
  if (!pin) return;
  const text = state.alwaysOnTop ? 'Unpin app from top' : 'Pin app on top';
  pin.title = text;
  pin.setAttribute('aria-label', text);
  pin.setAttribute('aria-pressed', String(state.alwaysOnTop));
  pin.style.color = state.alwaysOnTop ? PIN_ON_COLOUR : PIN_OFF_COLOUR;
  const icon = pin.querySelector('[data-lucide-icon]');
  if (icon) setIcon(icon, state.alwaysOnTop ? 'pin' : 'pin-off');
}

function renderMaximizeButton() {
  const maximize = document.getElementById('maximize-btn');
  document.body.classList.toggle('window-maximized', state.expanded);
  if (!maximize) return;
  maximize.title = state.expanded ? 'Restore' : 'Maximize';
  maximize.setAttribute('aria-label', state.expanded ? 'Restore window' : 'Maximize window');
  const icon = maximize.querySelector('[data-lucide-icon]');
  if (icon) setIcon(icon, state.expanded ? 'minimize-2' : 'maximize-2');
}

/**
 * Records whether the window fills its work area; entering that mode switches
 * always-on-top off, leaving it restores the docked pin state.
 * @param {boolean} expanded
 */
async function setExpanded(expanded) {
  const changed = expanded !== state.expanded;
  state.expanded = expanded;
  renderMaximizeButton();
  if (!changed) return;
  await setAlwaysOnTop(expanded ? false : state.dockedPinState);
}

/** @param {DockSide} side */
async function dock(side) {
  state.dockSide = side;
  await applySizeRules();
  await settle(SETTLE_MS);
  const { area } = await currentWorkArea();
  const rect = dockRect(area, side);
  await setGeometry(rect);
  await settle(SETTLE_MS);
  if (isExpanded(await windowState(), area)) {
    await settle(SETTLE_MS);
    await setGeometry(rect);
  }
  renderMaximizeButton();
}

async function expand() {
  await applySizeRules();
  if ((await windowState()).maximized) await settle(SETTLE_MS);
  const { area } = await currentWorkArea();
  await setGeometry(area);
  await setExpanded(true);
}

/** @param {DockSide} side */
async function dockAndRestorePin(side) {
  await dock(side);
  state.expanded = false;
  renderMaximizeButton();
  await setAlwaysOnTop(state.dockedPinState);
}

/** Re-reads the window after a resize: an OS maximization is turned into docking. */
async function reevaluate() {
  const current = await windowState();
  if (current.maximized) {
    await dockAndRestorePin(state.dockSide);
    return;
  }
  const { area } = await currentWorkArea();
  await setExpanded(isExpanded(current, area));
}

/** @returns {SavedWindowState | null} */
function readLocalPlacement() {
  try {
    return readPlacement(readStoredJson(PLACEMENT_KEY));
  } catch (error) {
    console.error('Window placement read failed:', error);
    return null;
  }
}

/** The newer of the local and the file copy of the placement record. */
async function readSavedPlacement() {
  const local = readLocalPlacement();
  let file = null;
  try {
    file = readPlacement((await appUiStateAtStartup()).window_state);
  } catch (error) {
    console.error('Window placement file load failed:', error);
  }
  if (local && file) return file.saved_at_ms > local.saved_at_ms ? file : local;
  return local ?? file;
}

/** Builds the placement record now and writes both copies. */
export async function savePlacementNow() {
  clearTimeout(state.saveTimer);
  if (!hasHost()) return;
  const [current, { monitor, area }] = await Promise.all([windowState(), currentWorkArea()]);
  const record = buildPlacement({
    window: current, monitor, area, expanded: isExpanded(current, area), saved: state.saved, now: new Date(),
  });
  state.saved = record;
  try {
    writeStoredJson(PLACEMENT_KEY, record);
  } catch (error) {
    console.error('Window placement save failed:', error);
  }
  await updateAppUiState({ window_state: record }).catch((error) => console.error('Window placement file save failed:', error));
}

function schedulePlacementSave() {
  if (state.restoring) return;
  clearTimeout(state.saveTimer);
  state.saveTimer = setTimeout(() => {
    savePlacementNow().catch((error) => console.error('Window placement save failed:', error));
  }, SAVE_DELAY_MS);
}

/** @type {Promise<void>} */
let currentAction = Promise.resolve();

/**
 * Runs one action on the window; a failure is logged and the action stops.
 * @param {() => Promise<void>} action
 * @param {'button' | 'reread'} kind
 */
function runWindowAction(action, kind) {
  state.acting = kind;
  // Marks the page while the window manager works.
  document.body.classList.add('window-acting');
  currentAction = action()
    .catch((error) => console.error('Window action failed:', error))
    .finally(() => {
      state.acting = null;
      document.body.classList.remove('window-acting');
    });
  return currentAction;
}

/**
 * A title-bar button's handler. Clicks during another button's action are ignored (a
 * double click must not undo itself); a click during a re-read after a resize waits for it.
 * @param {() => Promise<void>} action
 */
function windowAction(action) {
  return () => {
    if (!hasHost() || state.acting === 'button' || state.buttonWaiting) return;
    if (state.acting === 'reread') {
      state.buttonWaiting = true;
      currentAction.then(() => {
        state.buttonWaiting = false;
        runWindowAction(action, 'button');
      });
      return;
    }
    runWindowAction(action, 'button');
  };
}

/**
 * After the window has been resized (and settled), re-reads it: the window manager may
 * apply geometry late, so a size read in the middle of an action would be stale.
 */
function onResize() {
  clearTimeout(state.resizeTimer);
  state.resizeTimer = setTimeout(() => {
    if (state.acting || state.buttonWaiting) {
      onResize();
      return;
    }
    runWindowAction(async () => {
      await reevaluate();
      schedulePlacementSave();
    }, 'reread');
  }, RESIZE_SETTLE_MS);
}

/** Keeps the page at the top-left and the window inside its work area. */
function guardVisibility() {
  resetPageScroll();
  if (!hasHost()) return;
  const clampOnce = async () => {
    const current = await windowState();
    if (current.maximized) return;
    const { area } = await currentWorkArea();
    const rect = clampIntoWorkArea(current, area);
    if (rect.x !== current.x || rect.y !== current.y || rect.width !== current.width || rect.height !== current.height) {
      await setGeometry(rect);
    }
  };
  const run = () => clampOnce().catch((error) => console.error('Window visibility guard failed:', error));
  run();
  setTimeout(run, 120);
}

/** Moves reach the page only as the host's notification. */
function watchWindowPosition() {
  onHostEvent('window-moved', () => schedulePlacementSave());
}

/** Wires the title-bar window buttons and applies the start-up window state. */
export async function installWindowControls() {
  renderPinButton();
  renderMaximizeButton();
  const on = (/** @type {string} */ id, /** @type {() => void} */ handler) => document.getElementById(id)?.addEventListener('click', handler);
  on('dock-left-btn', windowAction(async () => { await dockAndRestorePin('left'); schedulePlacementSave(); }));
  on('dock-right-btn', windowAction(async () => { await dockAndRestorePin('right'); schedulePlacementSave(); }));
  on('maximize-btn', windowAction(async () => {
    if (state.expanded) await dockAndRestorePin(state.dockSide);
    else await expand();
    schedulePlacementSave();
  }));
  on('minimize-btn', windowAction(() => invoke('window_minimize')));
  on('always-on-top-btn', windowAction(async () => {
    const next = !state.alwaysOnTop;
    await setAlwaysOnTop(next);
    if (!state.expanded) state.dockedPinState = next;
  }));
  window.addEventListener(ENSURE_VISIBLE_EVENT, guardVisibility);
  if (!hasHost()) return;

  state.restoring = true;
  try {
    state.saved = await readSavedPlacement();
    state.dockSide = state.saved?.dock_side ?? 'right';
    await applySizeRules();
    await setAlwaysOnTop(true);
    await reevaluate();
  } catch (error) {
    console.error('Window start-up state failed:', error);
  } finally {
    state.restoring = false;
  }
  window.addEventListener('resize', onResize);
  watchWindowPosition();
}
