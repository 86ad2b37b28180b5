// Where the calculator screens plug in. Each screen folder describes itself once (its tabs,
// its pane, its first-run records, its start-up work) and registers the description when
// ui/screens/index.js imports it; the shell builds the panes and tabs from these records.
import { registerFirstRunOwner } from '../state/first_run.js';
import { TAB_CHANGED_EVENT } from './tabs_model.js';
import { element } from '../widgets/dom.js';
import { drawIcons } from '../widgets/icons.js';

/**
 * A tab button: `order` places it in the strip among every screen's tabs.
 * @typedef {{ key: string, label: string, heading: string, order: number }} ScreenTab
 */

/**
 * @typedef {object} ScreenDescriptor
 * @property {string} id the pane id, also the element-id prefix of the screen
 * @property {ScreenTab[]} tabs the tabs that show the pane; the first one's heading is the pane's at start
 * @property {boolean} [quickCalculator] whether the pane header carries the quick calculator (default true)
 * @property {(now: Date) => import('../state/first_run.js').SeedEntry[]} [seeds] first-run local-storage records
 * @property {(restore: import('../state/first_run.js').RestoreContext) => void} [restoreRecords] its part of "Restore First Run Defaults"
 * @property {(restore: import('../state/first_run.js').RestoreContext) => void} [restoreLibraries] the same, after every owner's records
 * @property {(pane: HTMLElement) => void} [build] fills the pane (start-up, before the tabs are wired)
 * @property {() => Promise<unknown>} [viewModule] loads the module of the pane's view, which `buildWhenShown` uses;
 *   start-up asks for it ahead when the pane is likely the first shown
 * @property {(pane: HTMLElement) => void | Promise<void>} [buildWhenShown] fills the pane the first time it is
 *   shown, stored state included, so that a tab nobody opens costs nothing at start-up
 * @property {() => void | Promise<void>} [start] after the tabs and window controls
 * @property {() => Promise<void>} [loadSavedState] restores saved state (start-up, once the panes are built; all
 *   screens in parallel and beside the first view's build, which waits for its own record)
 */

/** @type {ScreenDescriptor[]} */
const screens = [];
/** @type {Promise<void>[]} builds of panes shown so far, which start-up waits for */
const firstShowBuilds = [];

/** @param {ScreenDescriptor} screen */
export function registerScreen(screen) {
  screens.push(screen);
  registerFirstRunOwner(screen);
}

/** Every screen's tabs in strip order. */
export function screenTabs() {
  return screens
    .flatMap((screen) => screen.tabs.map((tab) => ({ ...tab, pane: screen.id })))
    .sort((a, b) => a.order - b.order);
}

/**
 * The pane frame every screen shares: heading (re-labelled by the tab shown) and the
 * header actions that the quick calculator joins.
 * @param {ScreenDescriptor} screen
 */
function paneFrame(screen) {
  const heading = element('h2', { className: 'panel-title', text: screen.tabs[0].heading, attributes: { id: `${screen.id}-heading` } });
  const actions = screen.quickCalculator === false ? [] : [element('div', { className: 'panel-header-actions' })];
  const header = element('header', { className: 'panel-header', children: [heading, ...actions] });
  const pane = element('section', { className: 'tab-pane', attributes: { id: screen.id }, children: [header] });
  pane.hidden = true;
  return pane;
}

/**
 * Builds the pane with `buildWhenShown` on the first switch to one of its tabs.
 * @param {ScreenDescriptor} screen
 * @param {HTMLElement} pane
 */
function buildOnFirstShow(screen, pane) {
  const build = /** @type {NonNullable<ScreenDescriptor['buildWhenShown']>} */ (screen.buildWhenShown);
  const onTabChanged = (/** @type {Event} */ event) => {
    if (/** @type {CustomEvent<{ panelId: string }>} */ (event).detail.panelId !== screen.id) return;
    window.removeEventListener(TAB_CHANGED_EVENT, onTabChanged);
    firstShowBuilds.push(Promise.resolve()
      .then(() => build(pane))
      .then(() => drawIcons(pane))
      .catch((error) => console.error(`Failed to build ${screen.id}:`, error)));
  };
  window.addEventListener(TAB_CHANGED_EVENT, onTabChanged);
}

/**
 * Adds every screen's pane before the Settings page and lets the screen fill it.
 * @param {HTMLElement} content the tab content area
 * @param {Element | null} before the element the panes go in front of
 */
export function buildScreens(content, before) {
  for (const screen of screens) {
    const pane = paneFrame(screen);
    content.insertBefore(pane, before);
    try {
      screen.build?.(pane);
    } catch (error) {
      console.error(`Failed to build ${screen.id}:`, error);
    }
    if (screen.buildWhenShown) buildOnFirstShow(screen, pane);
  }
}

/**
 * Starts loading the view module of the pane that shows `tabKey`, so that the pane's first
 * build need not wait for it; a failure is that build's to report.
 * @param {string} tabKey
 */
export function loadViewAhead(tabKey) {
  const screen = screens.find((candidate) => candidate.tabs.some((tab) => tab.key === tabKey));
  screen?.viewModule?.().catch(() => {});
}

export async function startScreens() {
  for (const screen of screens) {
    try {
      await screen.start?.();
    } catch (error) {
      console.error(`Failed to start ${screen.id}:`, error);
    }
  }
}

/** Settles when every pane shown so far has been built (a failed build is logged, not thrown). */
export async function shownPanesBuilt() {
  await Promise.all(firstShowBuilds);
}

export async function loadSavedStates() {
  const results = await Promise.allSettled(screens.map((screen) => screen.loadSavedState?.()));
  results.forEach((result, index) => {
    if (result.status === 'rejected') console.error(`Failed to load saved state of ${screens[index].id}:`, result.reason);
  });
}
