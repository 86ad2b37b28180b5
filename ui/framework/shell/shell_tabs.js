// The tab strip: selecting tabs (a pane may serve several, each with its own heading), the
// remembered tab, the overflow scroll buttons and the Settings gear.
import { SETTINGS_TAB, TAB_CHANGED_EVENT, findTab, chooseRememberedTab, tabStripState, tabScrollDistance } from './tabs_model.js';
import { screenTabs } from './screens.js';
import { readStoredJson, writeStoredJson } from '../state/local_store.js';
import { appUiStateAtStartup, updateAppUiState } from '../host/app_ui_state.js';
import { hasHost } from '../host/host.js';
import { button } from '../widgets/dom.js';
import { onPageLeave } from '../host/page_leave.js';

export const ACTIVE_TAB_KEY = 'dovrin.activeTab.v1';
/** @type {import('./tabs_model.js').TabDefinition[]} */
let tabs = [];
let activeTabKey = '';

/** The key of the tab being shown. */
export function activeTab() {
  return activeTabKey;
}

function tabStrip() {
  return /** @type {HTMLElement} */ (document.getElementById('tab-navigation'));
}

/** @param {string} key */
function rememberedRecord(key) {
  return { active_tab: key, saved_at: new Date().toISOString() };
}

/** @param {string} key */
function saveTabLocally(key) {
  try {
    writeStoredJson(ACTIVE_TAB_KEY, rememberedRecord(key));
  } catch (error) {
    console.error('Failed to save active tab:', error);
  }
}

/** @param {string} key */
function saveTabToFile(key) {
  if (!hasHost()) return;
  updateAppUiState(rememberedRecord(key)).catch((error) => console.error('Failed to save app UI state:', error));
}

/**
 * Shows a tab's pane and marks its buttons; with `persist`, remembers it.
 * @param {string} key a tab key or alias
 * @param {{ persist?: boolean }} [options]
 */
export function selectTab(key, { persist = true } = {}) {
  const tab = findTab(tabs, key);
  if (!tab) return;
  activeTabKey = tab.key;
  for (const trigger of document.querySelectorAll('[data-tab]')) {
    const active = trigger.getAttribute('data-tab') === tab.key;
    trigger.classList.toggle('active', active);
    if (trigger.hasAttribute('aria-pressed')) trigger.setAttribute('aria-pressed', String(active));
  }
  for (const pane of document.querySelectorAll('.tab-pane')) {
    const shown = pane.id === tab.pane;
    pane.classList.toggle('active', shown);
    /** @type {HTMLElement} */ (pane).hidden = !shown;
  }
  const heading = document.getElementById(`${tab.pane}-heading`);
  if (heading) heading.textContent = tab.heading;
  window.dispatchEvent(new CustomEvent(TAB_CHANGED_EVENT, { detail: { tabId: tab.key, panelId: tab.pane } }));
  scrollTabIntoView(tab.key);
  if (persist) {
    saveTabLocally(tab.key);
    saveTabToFile(tab.key);
  }
}

/**
 * Scrolls the strip (never the page) so that the tab's button is visible.
 * @param {string} key
 */
function scrollTabIntoView(key) {
  const strip = tabStrip();
  const tabButton = strip?.querySelector(`[data-tab="${key}"]`);
  if (!(tabButton instanceof HTMLElement)) return;
  const left = tabButton.offsetLeft - strip.offsetLeft;
  const right = left + tabButton.offsetWidth;
  if (left < strip.scrollLeft) strip.scrollTo({ left, behavior: 'smooth' });
  else if (right > strip.scrollLeft + strip.clientWidth) strip.scrollTo({ left: right - strip.clientWidth, behavior: 'smooth' });
}

/** The local copy of the remembered tab's record, or null. */
function localTabRecord() {
  try {
    return /** @type {any} */ (readStoredJson(ACTIVE_TAB_KEY)) ?? null;
  } catch (error) {
    console.error('Failed to read active tab:', error);
    return null;
  }
}

/**
 * The tab shown before the host's copy of the remembered tab is read: the local copy's, else
 * the first. The host's copy rarely differs, so this is the view start-up prepares.
 */
export function likelyFirstTab() {
  return chooseRememberedTab(screenTabs(), localTabRecord(), null) ?? screenTabs()[0]?.key ?? SETTINGS_TAB.key;
}

/** Restores the remembered tab: the later of the local and the file record. */
export async function restoreRememberedTab() {
  const local = localTabRecord();
  let file = null;
  if (hasHost()) {
    try {
      file = await appUiStateAtStartup();
    } catch (error) {
      console.error('Failed to load app UI state:', error);
    }
  }
  const chosen = chooseRememberedTab(tabs, local, file);
  if (chosen) {
    selectTab(chosen, { persist: false });
    saveTabLocally(chosen);
  }
  setTimeout(() => scrollTabIntoView(activeTabKey), 80);
}

function updateScrollButtons() {
  const strip = tabStrip();
  const shell = strip.parentElement;
  const left = /** @type {HTMLButtonElement} */ (document.getElementById('tab-scroll-left-btn'));
  const right = /** @type {HTMLButtonElement} */ (document.getElementById('tab-scroll-right-btn'));
  if (!shell || !left || !right) return;
  let tabsWidth = 0;
  for (const tabButton of strip.children) tabsWidth += /** @type {HTMLElement} */ (tabButton).offsetWidth;
  const maxScroll = strip.scrollWidth - strip.clientWidth;
  const state = tabStripState({ tabsWidth, shellWidth: shell.clientWidth, scrollLeft: strip.scrollLeft, maxScroll });
  left.hidden = !state.overflowing;
  right.hidden = !state.overflowing;
  left.disabled = state.leftDisabled;
  right.disabled = state.rightDisabled;
  if (!state.overflowing && strip.scrollLeft > 2) strip.scrollTo({ left: 0 });
}

/** @param {-1 | 1} direction */
function scrollTabs(direction) {
  const strip = tabStrip();
  strip.scrollBy({ left: direction * tabScrollDistance(strip.clientWidth), behavior: 'smooth' });
  setTimeout(updateScrollButtons, 180);
}

function spinGear() {
  if (window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
  const gear = document.querySelector('#settings-menu-btn .settings-gear');
  if (!gear) return;
  gear.classList.remove('settings-gear-spin');
  void (/** @type {HTMLElement} */ (gear).offsetWidth);
  gear.classList.add('settings-gear-spin');
  setTimeout(() => gear.classList.remove('settings-gear-spin'), 640);
}

/** Builds the screens' tab buttons and wires the strip, the scroll buttons and the gear; the likely first tab is shown. */
export function installTabs() {
  tabs = screenTabs();
  activeTabKey = likelyFirstTab();
  const strip = tabStrip();
  strip.replaceChildren(...tabs.map((tab) => button({
    className: 'tab-btn',
    text: tab.label,
    attributes: { 'data-tab': tab.key, 'aria-pressed': 'false' },
  })));
  strip.addEventListener('click', (event) => {
    const target = event.target instanceof Element ? event.target.closest('[data-tab]') : null;
    if (target) selectTab(/** @type {string} */ (target.getAttribute('data-tab')));
  });
  document.getElementById('settings-menu-btn')?.addEventListener('click', () => {
    spinGear();
    selectTab(SETTINGS_TAB.key);
  });
  document.getElementById('tab-scroll-left-btn')?.addEventListener('click', () => scrollTabs(-1));
  document.getElementById('tab-scroll-right-btn')?.addEventListener('click', () => scrollTabs(1));
  strip.addEventListener('scroll', updateScrollButtons, { passive: true });
  window.addEventListener('resize', updateScrollButtons);
  onPageLeave(() => saveTabLocally(activeTabKey));
  selectTab(activeTabKey, { persist: false });
  updateScrollButtons();
}
