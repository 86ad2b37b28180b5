// Document-wide keyboard movement between input fields: arrow keys to the nearest field in
// that direction within the current container. Tab and Shift+Tab keep the browser's focus
// order, so they stop on every control (buttons, drop-downs, toggles) as well as the fields.
import { pickArrowTarget } from './keyboard_lanes.js';

const TEXT_LIKE_TYPES = new Set(['text', 'number', 'search', 'tel', 'url', 'email', 'password', 'date', 'time', 'month', 'week', 'datetime-local']);
const ARROWS = /** @type {Record<string, import('./keyboard_lanes.js').Direction>} */ ({
  ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down',
});
// A screen that handles Arrow Down in a field itself (adding a row below the last one,
// for instance) marks that field with this attribute.
const OWN_ARROW_DOWN = 'data-own-arrow-down';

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
  if (!direction || event.shiftKey) return;
  const current = document.activeElement;
  if (!isNavigableInput(current)) return;
  if (direction === 'down' && current.hasAttribute(OWN_ARROW_DOWN)) return;
  const others = [...navigationContainer(current).querySelectorAll('input')].filter((candidate) => candidate !== current && isNavigableInput(candidate));
  const index = pickArrowTarget(box(current.getBoundingClientRect()), others.map((o) => box(o.getBoundingClientRect())), direction);
  const target = others[index];
  if (!target) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  moveTo(target);
}

export function installKeyboardNavigation() {
  document.addEventListener('keydown', onKeyDown, true);
}
