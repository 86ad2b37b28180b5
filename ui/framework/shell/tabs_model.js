// The calculator tabs, the panes they show, and the choice of the remembered tab.

/** @typedef {{ key: string, label: string, pane: string, heading: string }} TabDefinition */
/** @typedef {{ active_tab?: unknown, saved_at?: unknown }} RememberedTab */

/** Fired on every tab switch, with detail {tabId, panelId}. */
export const TAB_CHANGED_EVENT = 'shared-custom-tab-changed';

/** The Settings page, opened by the gear trigger rather than a tab button. @type {TabDefinition} */
export const SETTINGS_TAB = { key: 'settings', label: 'Settings', pane: 'settings', heading: 'Settings' };

const TAB_ALIASES = /** @type {Record<string, string>} */ ({ joints: 'settings' });

/**
 * The tab a key selects, after its alias; null when no such tab exists.
 * @param {readonly TabDefinition[]} tabs the tab buttons
 * @param {unknown} key
 * @returns {TabDefinition | null}
 */
export function findTab(tabs, key) {
  if (typeof key !== 'string') return null;
  const resolved = TAB_ALIASES[key] ?? key;
  if (resolved === SETTINGS_TAB.key) return SETTINGS_TAB;
  return tabs.find((tab) => tab.key === resolved) ?? null;
}

/** @param {unknown} savedAt */
function savedAtMs(savedAt) {
  const ms = typeof savedAt === 'string' ? Date.parse(savedAt) : Number.NaN;
  return Number.isFinite(ms) ? ms : 0;
}

/**
 * The tab to open at start-up from the local and the file record: only records naming an
 * existing tab count; of two, the later `saved_at` wins and a tie keeps the local one.
 * @param {readonly TabDefinition[]} tabs the tab buttons
 * @param {RememberedTab | null | undefined} local
 * @param {RememberedTab | null | undefined} file
 * @returns {string | null} the resolved tab key
 */
export function chooseRememberedTab(tabs, local, file) {
  const localTab = findTab(tabs, local?.active_tab);
  const fileTab = findTab(tabs, file?.active_tab);
  if (localTab && fileTab) {
    return savedAtMs(file?.saved_at) > savedAtMs(local?.saved_at) ? fileTab.key : localTab.key;
  }
  return (localTab ?? fileTab)?.key ?? null;
}

/**
 * State of the tab strip's scroll buttons.
 * @param {{ tabsWidth: number, shellWidth: number, scrollLeft: number, maxScroll: number }} strip
 */
export function tabStripState({ tabsWidth, shellWidth, scrollLeft, maxScroll }) {
  const overflowing = tabsWidth + 12 > shellWidth;
  const scrollable = overflowing && maxScroll > 2;
  return {
    overflowing,
    leftDisabled: !scrollable || scrollLeft <= 2,
    rightDisabled: !scrollable || scrollLeft >= maxScroll - 2,
  };
}

/**
 * How far one press of a scroll button moves the strip.
 * @param {number} visibleWidth
 */
export function tabScrollDistance(visibleWidth) {
  return Math.max(180, Math.round(visibleWidth * 0.7));
}
