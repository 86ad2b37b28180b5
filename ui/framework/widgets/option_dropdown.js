// A drop-down list drawn over a hidden select: options may carry a delete button, and the
// list opens below its trigger or above it when there is more room there.
import { element, button } from './dom.js';
import { iconElement } from './icons.js';

/** @typedef {{ value: string, label: string, deleteLabel?: string, deleteAriaLabel?: string }} DropdownOption */

const MIN_ROOM_BELOW = 140;
const MIN_LIST_HEIGHT = 120;
const MAX_LIST_HEIGHT = 220;

/** @type {Set<() => void>} */
const openLists = new Set();

export function closeAllDropdowns() {
  for (const close of [...openLists]) close();
}

document.addEventListener('mousedown', (event) => {
  if (event.target instanceof Element && event.target.closest('.option-dropdown-list, .option-dropdown-trigger')) return;
  closeAllDropdowns();
}, true);
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape' && openLists.size) {
    closeAllDropdowns();
    event.preventDefault();
  }
}, true);

/**
 * Where the list goes: below the trigger unless fewer than 140 px are free there and
 * more are free above; its height is the free space − 4, kept in [120, 220].
 * @param {{ top: number, bottom: number }} trigger
 * @param {number} viewportHeight
 */
export function dropdownPlacement(trigger, viewportHeight) {
  const below = viewportHeight - trigger.bottom;
  const above = trigger.top;
  const openAbove = below < MIN_ROOM_BELOW && above > below;
  const room = openAbove ? above : below;
  return { openAbove, height: Math.min(MAX_LIST_HEIGHT, Math.max(MIN_LIST_HEIGHT, room - 4)) };
}

/**
 * The choice a navigation key moves to from `current` among `count` choices (clamped at
 * the ends), or null for any other key.
 * @param {string} key
 * @param {number} current the focused choice, -1 for none
 * @param {number} count
 */
export function nextChoiceIndex(key, current, count) {
  if (count === 0) return null;
  switch (key) {
    case 'ArrowDown': return current < 0 ? 0 : Math.min(count - 1, current + 1);
    case 'ArrowUp': return current < 0 ? count - 1 : Math.max(0, current - 1);
    case 'Home': return 0;
    case 'End': return count - 1;
    default: return null;
  }
}

let dropdownCount = 0;

/**
 * Names the trigger after the select's own name, else after its field's label, followed by
 * the option it shows (so the name holds the visible text): by reference when the label has
 * an id, so that a label that follows the unit system keeps naming it.
 * @param {HTMLButtonElement} trigger
 * @param {HTMLSelectElement} select
 * @param {HTMLElement} shown the trigger's label of the chosen option
 * @returns {(() => void) | null} renames the trigger after a choice, when the name is a text
 */
function nameTrigger(trigger, select, shown) {
  dropdownCount += 1;
  shown.id = `option-dropdown-shown-${dropdownCount}`;
  const label = select.closest('.settings-field')?.querySelector('.settings-label');
  const name = select.getAttribute('aria-label') ?? (label?.id ? null : label?.textContent);
  if (name) return () => trigger.setAttribute('aria-label', `${name}: ${shown.textContent}`);
  if (label?.id) trigger.setAttribute('aria-labelledby', `${label.id} ${shown.id}`);
  return null;
}

/**
 * Replaces a select's own list with the drop-down. The select keeps the value and fires
 * "change" when the user chooses.
 * @param {HTMLSelectElement} select
 * @param {{ onDelete?: (value: string) => void, onPreview?: (value: string | null) => void, placeholder?: string }} [handlers]
 *   `onPreview` gets the option under the pointer or focus, and null when the list is left or closed;
 *   `placeholder` is shown (class `select-placeholder`) while no option is chosen
 */
export function createOptionDropdown(select, { onDelete, onPreview, placeholder = '' } = {}) {
  const label = element('span', { className: 'option-dropdown-label' });
  const trigger = button({
    className: 'option-dropdown-trigger',
    children: [label, iconElement('chevron-down', 14)],
    attributes: { 'aria-haspopup': 'listbox', 'aria-expanded': 'false' },
  });
  const rename = nameTrigger(trigger, select, label);
  select.hidden = true;
  select.tabIndex = -1;
  select.after(trigger);

  /** @type {DropdownOption[]} */
  let options = [];
  /** @type {HTMLElement | null} */
  let list = null;

  function close() {
    if (list) onPreview?.(null);
    // Focus inside the list goes back to the trigger rather than to the page.
    const hadFocus = Boolean(list?.contains(document.activeElement));
    list?.remove();
    if (hadFocus) trigger.focus();
    list = null;
    trigger.setAttribute('aria-expanded', 'false');
    openLists.delete(close);
  }

  /** @param {string} value */
  function choose(value) {
    close();
    render(options, value);
    select.dispatchEvent(new Event('change', { bubbles: true }));
    trigger.focus();
  }

  function open() {
    closeAllDropdowns();
    const rect = trigger.getBoundingClientRect();
    const placement = dropdownPlacement(rect, window.innerHeight);
    list = element('div', { className: 'option-dropdown-list', attributes: { role: 'listbox' } });
    for (const option of options) {
      const choice = button({
        className: `option-dropdown-choice${option.value === select.value ? ' active' : ''}`,
        text: option.label,
        attributes: { role: 'option', 'aria-selected': String(option.value === select.value) },
      });
      choice.addEventListener('click', () => choose(option.value));
      if (onPreview) {
        choice.addEventListener('mouseenter', () => onPreview(option.value));
        choice.addEventListener('focus', () => onPreview(option.value));
      }
      const row = element('div', { className: 'option-dropdown-row', children: [choice] });
      if (option.deleteLabel && onDelete) {
        const remove = button({ className: 'option-dropdown-delete', title: option.deleteLabel, children: [iconElement('x', 12)] });
        if (option.deleteAriaLabel) remove.setAttribute('aria-label', option.deleteAriaLabel);
        remove.addEventListener('click', () => {
          close();
          onDelete(option.value);
        });
        row.append(remove);
      }
      list.append(row);
    }
    if (onPreview) list.addEventListener('mouseleave', () => onPreview(null));
    list.addEventListener('keydown', onListKey);
    list.style.left = `${rect.left}px`;
    list.style.width = `${rect.width}px`;
    list.style.maxHeight = `${placement.height}px`;
    if (placement.openAbove) list.style.bottom = `${window.innerHeight - rect.top}px`;
    else list.style.top = `${rect.bottom}px`;
    document.body.append(list);
    trigger.setAttribute('aria-expanded', 'true');
    openLists.add(close);
    /** @type {HTMLElement | null} */ (list.querySelector('.active') ?? list.querySelector('button'))?.focus();
  }

  /** Arrows, Home and End move between the choices; Delete removes the focused one when it may be removed. @param {KeyboardEvent} event */
  function onListKey(event) {
    const choices = /** @type {HTMLElement[]} */ ([...(list?.querySelectorAll('.option-dropdown-choice') ?? [])]);
    const current = choices.findIndex((choice) => choice.closest('.option-dropdown-row')?.contains(document.activeElement));
    if (event.key === 'Delete' && current >= 0) {
      const remove = /** @type {HTMLElement | null | undefined} */ (choices[current].closest('.option-dropdown-row')?.querySelector('.option-dropdown-delete'));
      if (remove) {
        event.preventDefault();
        remove.click();
      }
      return;
    }
    const next = nextChoiceIndex(event.key, current, choices.length);
    if (next === null) return;
    event.preventDefault();
    choices[next].focus();
  }

  trigger.addEventListener('click', () => (list ? close() : open()));
  trigger.addEventListener('keydown', (event) => {
    if (list || (event.key !== 'ArrowDown' && event.key !== 'ArrowUp')) return;
    event.preventDefault();
    open();
  });

  /**
   * Redraws the options with `value` chosen.
   * @param {DropdownOption[]} next
   * @param {string} value
   */
  function render(next, value) {
    options = next;
    select.replaceChildren(...options.map((option) => new Option(option.label, option.value)));
    select.value = value;
    const chosen = options.find((option) => option.value === value);
    label.textContent = chosen?.label ?? placeholder;
    trigger.classList.toggle('select-placeholder', !chosen && placeholder !== '');
    rename?.();
  }

  return { render, close, trigger };
}
