// The pipe-type list of a takeoff line: one list open at a time, below its trigger or above
// it when the room below is short, with type-ahead over the category names.
import { element, button } from '../../framework/widgets/dom.js';

const MIN_ROOM_BELOW = 180;
const MIN_HEIGHT = 120;
const MAX_HEIGHT = 260;
const TYPE_AHEAD_RESET_MS = 900;

/**
 * Below the trigger unless fewer than 180 px remain there and more remain above; the height
 * is the room left, kept between 120 and 260.
 * @param {{ top: number, bottom: number }} trigger
 * @param {number} viewportHeight
 */
export function categoryListPlacement(trigger, viewportHeight) {
  const below = viewportHeight - trigger.bottom;
  const above = trigger.top;
  const openAbove = below < MIN_ROOM_BELOW && above > below;
  return { openAbove, height: Math.min(MAX_HEIGHT, Math.max(MIN_HEIGHT, (openAbove ? above : below) - 8)) };
}

/**
 * The option a type-ahead text lands on: the first that starts with it, else the first that
 * contains it (ignoring case); -1 when none does.
 * @param {string[]} labels
 * @param {string} typed
 */
export function typeAheadIndex(labels, typed) {
  const wanted = typed.toLowerCase();
  const starts = labels.findIndex((label) => label.toLowerCase().startsWith(wanted));
  return starts >= 0 ? starts : labels.findIndex((label) => label.toLowerCase().includes(wanted));
}

/**
 * @typedef {object} OpenList
 * @property {HTMLElement} list
 * @property {HTMLButtonElement} trigger
 * @property {HTMLButtonElement[]} choices
 * @property {ListSource} listOf
 */
/** @typedef {() => { options: string[], current: string, onPick: (value: string) => void }} ListSource */

/** @type {OpenList | null} */
let open = null;
let typed = '';
/** @type {ReturnType<typeof setTimeout> | undefined} */
let typedTimer;

export function closeCategoryList() {
  if (!open) return;
  open.list.remove();
  open.trigger.setAttribute('aria-expanded', 'false');
  open = null;
}

function place() {
  if (!open) return;
  if (!open.trigger.isConnected) {
    closeCategoryList();
    return;
  }
  const rect = open.trigger.getBoundingClientRect();
  const placement = categoryListPlacement(rect, window.innerHeight);
  const { style } = open.list;
  style.left = `${rect.left}px`;
  style.minWidth = `${rect.width}px`;
  style.maxHeight = `${placement.height}px`;
  style.top = placement.openAbove ? '' : `${rect.bottom + 2}px`;
  style.bottom = placement.openAbove ? `${window.innerHeight - rect.top + 2}px` : '';
}

document.addEventListener('mousedown', (event) => {
  if (!open || !(event.target instanceof Node)) return;
  if (!open.list.contains(event.target) && !open.trigger.contains(event.target)) closeCategoryList();
}, true);
window.addEventListener('scroll', place, true);
window.addEventListener('resize', place);

/**
 * Opens the list of `options` under `trigger`, the current value marked.
 * @param {HTMLButtonElement} trigger
 * @param {ListSource} listOf
 */
function openList(trigger, listOf) {
  closeCategoryList();
  const { options, current } = listOf();
  const choices = options.map((option) => {
    const choice = button({
      className: `pipe-takeoff-category-choice${option === current ? ' active' : ''}`,
      text: option,
      attributes: { role: 'option', 'aria-selected': String(option === current), tabindex: '-1' },
    });
    choice.addEventListener('click', () => pick(option));
    return choice;
  });
  const listElement = element('div', { className: 'pipe-takeoff-category-list', attributes: { role: 'listbox' }, children: choices });
  listElement.addEventListener('keydown', (event) => {
    if (open) categoryKey(event, open.trigger, open.listOf);
  });
  document.body.append(listElement);
  trigger.setAttribute('aria-expanded', 'true');
  open = { list: listElement, trigger, choices, listOf };
  place();
}

/** @param {string} value */
function pick(value) {
  if (!open) return;
  const { trigger, listOf } = open;
  closeCategoryList();
  trigger.focus();
  listOf().onPick(value);
}

/** @param {number} index */
function focusChoice(index) {
  if (!open || !open.choices.length) return;
  const choice = open.choices[Math.max(0, Math.min(open.choices.length - 1, index))];
  choice.focus();
  choice.scrollIntoView({ block: 'nearest' });
}

const focusedIndex = () => (open ? open.choices.findIndex((choice) => choice === document.activeElement) : -1);
const currentIndex = () => (open ? open.choices.findIndex((choice) => choice.classList.contains('active')) : -1);

/**
 * Click on a trigger: opens its list with the current option focused, or closes it.
 * @param {HTMLButtonElement} trigger
 * @param {ListSource} listOf
 */
export function toggleCategoryList(trigger, listOf) {
  if (open?.trigger === trigger) {
    closeCategoryList();
    return;
  }
  openList(trigger, listOf);
  focusChoice(Math.max(0, currentIndex()));
}

/**
 * Keys on a trigger or its open list: Escape closes; Tab closes and moves on from the trigger;
 * Enter or Space opens or picks; Down and Up open and move by one option; a printable
 * character types ahead (a space too, while a type-ahead text is running, so that "RCP E"
 * can be typed).
 * @param {KeyboardEvent} event
 * @param {HTMLButtonElement} trigger
 * @param {ListSource} listOf
 */
export function categoryKey(event, trigger, listOf) {
  const isOpen = open?.trigger === trigger;
  const ensureOpen = () => {
    if (open?.trigger !== trigger) openList(trigger, listOf);
  };
  const from = () => (focusedIndex() >= 0 ? focusedIndex() : currentIndex());
  if (event.key === 'Tab') {
    // The list hangs at the end of the page: leave it from the trigger, in the line's order.
    if (isOpen) {
      closeCategoryList();
      trigger.focus();
    }
    return;
  }
  if (event.key === 'Escape') {
    if (!isOpen) return;
    closeCategoryList();
    trigger.focus();
  } else if (event.key === 'Enter' || (event.key === ' ' && !(isOpen && typed))) {
    if (!isOpen) {
      ensureOpen();
      focusChoice(Math.max(0, currentIndex()));
    } else {
      const index = from();
      if (open && index >= 0) pick(/** @type {string} */ (open.choices[index].textContent));
    }
  } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    ensureOpen();
    const start = isOpen ? from() : currentIndex();
    focusChoice(start < 0 ? 0 : start + (event.key === 'ArrowDown' ? 1 : -1));
  } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
    ensureOpen();
    typed += event.key;
    clearTimeout(typedTimer);
    typedTimer = setTimeout(() => { typed = ''; }, TYPE_AHEAD_RESET_MS);
    const index = open ? typeAheadIndex(open.choices.map((choice) => choice.textContent ?? ''), typed) : -1;
    if (index >= 0) focusChoice(index);
  } else return;
  event.preventDefault();
  event.stopPropagation();
}
