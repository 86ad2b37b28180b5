// Document-wide keyboard movement between input fields: Tab and Shift+Tab in document
// order within the current container, arrow keys to the nearest field in that direction.
import { pickArrowTarget } from './keyboard_lanes.js';

const TEXT_LIKE_TYPES = new Set(['text', 'number', 'search', 'tel', 'url', 'email', 'password', 'date', 'time', 'month', 'week', 'datetime-local']);
const ARROWS = /** @type {Record<string, import('./keyboard_lanes.js').Direction>} */ ({
  ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down',
});
// A screen that handles Arrow Down in a field itself (adding a row below the last one,
// for instance) marks that field with this attribute.
const OWN_ARROW_DOWN = 'data-own-arrow-down';
// Tab and Shift+Tab inside an element with this attribute follow the browser's focus order,
// so that they also stop on the buttons between its fields (a table's row controls, for instance).
const BROWSER_TAB_ORDER = 'data-browser-tab-order';

/**
 * @param {Element | null} element
 * @returns {element is HTMLInputElement}
 */
export function isNavigableInput(element) {
  if (!(element instanceof HTMLInputElement)) return false;
  const type = element.getAttribute('type');
  if (type !== null && !TEXT_LIKE_TYPES.has(type.toLowerCase())) return false;
  if (element.disabled || element.readOnly) return false;
  if (element.getAttribute('data-skip-input-navigation') === 'true') return false;
  return element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
}

/** @param {Element} element */
const inBrowserTabOrder = (element) => element.closest(`[${BROWSER_TAB_ORDER}]`) !== null;

/** @param {HTMLInputElement} input */
function navigationContainer(input) {
  return input.closest('.tab-pane.active') ?? input.closest('.settings-section, .modal-panel, [role="dialog"], dialog') ?? document;
}

/** @param {HTMLInputElement} target */
function moveTo(target) {
  target.focus({ preventScroll: true });
  target.select();
  target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

/** @param {DOMRect} rect */
function box(rect) {
  return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
}

/** @param {KeyboardEvent} event */
function onKeyDown(event) {
  if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
  const direction = ARROWS[event.key];
  if (event.key !== 'Tab' && (!direction || event.shiftKey)) return;
  const current = document.activeElement;
  if (!isNavigableInput(current)) return;
  const candidates = [...navigationContainer(current).querySelectorAll('input')].filter(isNavigableInput);

  let target;
  if (event.key === 'Tab') {
    if (inBrowserTabOrder(current)) return;
    const stops = candidates.filter((candidate) => !inBrowserTabOrder(candidate));
    target = stops[stops.indexOf(current) + (event.shiftKey ? -1 : 1)];
  } else {
    if (direction === 'down' && current.hasAttribute(OWN_ARROW_DOWN)) return;
    const others = candidates.filter((candidate) => candidate !== current);
    const index = pickArrowTarget(box(current.getBoundingClientRect()), others.map((o) => box(o.getBoundingClientRect())), direction);
    target = others[index];
  }
  if (!target) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  moveTo(target);
}

export function installKeyboardNavigation() {
  document.addEventListener('keydown', onKeyDown, true);
}
