// The Settings page frame: each section's heading gets a toggle that collapses the section,
// and the collapse state is remembered.
import { readStoredJsonOr, writeStoredJson } from '../state/local_store.js';
import { element, button } from '../widgets/dom.js';
import { setIcon, iconElement } from '../widgets/icons.js';
import { TAB_CHANGED_EVENT } from '../shell/tabs_model.js';

export const SECTION_COLLAPSE_KEY = 'dovrin.settingsSectionCollapse.v1';
/** Fired on window when a section opens or closes; detail {key, collapsed, section}. */
export const SECTION_TOGGLED_EVENT = 'dovrin-settings-section-toggled';
const STARTS_COLLAPSED = 'Joint Library';

/**
 * "Company Defaults" → "company-defaults".
 * @param {string} text
 */
export function headingKey(text) {
  return text.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '');
}

/**
 * A section's key in the collapse record: its id, its `data-settings-section-id`, or its heading.
 * @param {HTMLElement} section
 */
export function settingsSectionKey(section) {
  return section.id || section.dataset.settingsSectionId || headingKey(section.querySelector('h3')?.textContent ?? '');
}

/** @returns {Record<string, unknown>} */
function readCollapseRecord() {
  const record = readStoredJsonOr(SECTION_COLLAPSE_KEY, {});
  return record !== null && typeof record === 'object' && !Array.isArray(record) ? /** @type {Record<string, unknown>} */ (record) : {};
}

/**
 * @param {HTMLElement} section
 * @param {boolean} collapsed
 */
function renderSection(section, collapsed) {
  const heading = section.querySelector('.settings-section-heading-row h3')?.textContent?.trim() ?? '';
  const toggle = section.querySelector('.section-toggle-btn');
  const body = section.querySelector('.settings-section-collapsible-body');
  section.classList.toggle('settings-section-collapsed', collapsed);
  if (body instanceof HTMLElement) body.hidden = collapsed;
  if (!(toggle instanceof HTMLElement)) return;
  toggle.title = collapsed ? 'Show section' : 'Hide section';
  toggle.setAttribute('aria-label', `${collapsed ? 'Show' : 'Hide'} ${heading}`);
  toggle.setAttribute('aria-expanded', String(!collapsed));
  const icon = toggle.querySelector('[data-lucide-icon]');
  if (icon) setIcon(icon, collapsed ? 'plus' : 'minus');
}

/**
 * Wraps every section heading of the page in a heading row with its toggle and moves the
 * rest of the section into a collapsible body.
 * @param {ParentNode} [page]
 */
export function installSettingsSections(page = document) {
  const stored = readCollapseRecord();
  for (const section of /** @type {NodeListOf<HTMLElement>} */ (page.querySelectorAll('.settings-section'))) {
    const heading = section.querySelector(':scope > h3');
    if (!heading || section.querySelector(':scope > .settings-section-heading-row')) continue;
    const key = settingsSectionKey(section);
    const toggle = button({ className: 'section-toggle-btn', children: [iconElement('minus', 14)] });
    const body = element('div', { className: 'settings-section-collapsible-body' });
    body.append(...[...section.childNodes].filter((node) => node !== heading));
    const headingRow = element('div', { className: 'settings-section-heading-row' });
    heading.before(headingRow);
    headingRow.append(heading, toggle);
    section.append(body);

    const storedValue = stored[key];
    let collapsed = typeof storedValue === 'boolean' ? storedValue : heading.textContent?.trim() === STARTS_COLLAPSED;
    renderSection(section, collapsed);
    toggle.addEventListener('click', () => {
      collapsed = !collapsed;
      renderSection(section, collapsed);
      try {
        writeStoredJson(SECTION_COLLAPSE_KEY, { ...readCollapseRecord(), [key]: collapsed });
      } catch (error) {
        console.error('Failed to save settings section state:', error);
      }
      window.dispatchEvent(new CustomEvent(SECTION_TOGGLED_EVENT, { detail: { key, collapsed, section } }));
    });
  }
}

/**
 * Runs `build` the first time the Settings page is shown, so that editors nobody opens
 * cost nothing at start-up.
 * @param {() => void | Promise<void>} build
 */
export function whenSettingsPageFirstShown(build) {
  const onTabChanged = (/** @type {Event} */ event) => {
    if (/** @type {CustomEvent<{ panelId: string }>} */ (event).detail?.panelId !== 'settings') return;
    window.removeEventListener(TAB_CHANGED_EVENT, onTabChanged);
    Promise.resolve()
      .then(build)
      .catch((error) => console.error('Failed to build the Settings page:', error));
  };
  window.addEventListener(TAB_CHANGED_EVENT, onTabChanged);
}

/**
 * Where a section's content goes: its collapsible body once the frame is built, else the section.
 * @param {string} id
 * @returns {HTMLElement | null}
 */
export function settingsSectionBody(id) {
  const section = document.getElementById(id);
  const body = section?.querySelector(':scope > .settings-section-collapsible-body');
  return body instanceof HTMLElement ? body : section;
}
