// A select shown as a row of buttons, one per option, the chosen one pressed. The select
// stays in the document, hidden and out of the tab order, and keeps the value. The row is one
// Tab stop (the chosen button); Left and Right choose the option beside it, so a form full of
// unit toggles costs one extra stop per field, not one per unit.
import { element, button } from './dom.js';

/**
 * @typedef {object} SelectToggleOptions
 * @property {(value: string) => void} onChoose called when a button is pressed
 * @property {string} [className] class of the button row
 * @property {string} [buttonClassName] class of each button
 * @property {(option: HTMLOptionElement) => string} [label] button text (default: the option's text)
 */

/**
 * Hides `select` behind a button row placed before it; answers the function that
 * redraws the buttons from the select's options and value.
 * @param {HTMLSelectElement} select
 * @param {SelectToggleOptions} options
 */
export function showSelectAsToggle(select, { onChoose, className = 'segmented-toggle', buttonClassName = 'segmented-btn', label }) {
  const toggle = element('span', { className, attributes: { role: 'group' } });
  const name = select.getAttribute('aria-label');
  if (name) toggle.setAttribute('aria-label', name);
  select.hidden = true;
  select.tabIndex = -1;
  select.before(toggle);
  toggle.addEventListener('click', (event) => {
    const choice = event.target instanceof Element ? event.target.closest('[data-value]') : null;
    if (choice) onChoose(/** @type {string} */ (choice.getAttribute('data-value')));
  });
  toggle.addEventListener('keydown', (event) => {
    const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
    const buttons = [...toggle.children];
    const from = buttons.findIndex((choice) => choice === document.activeElement);
    const next = step === undefined || from < 0 ? undefined : buttons[from + step];
    if (!next || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    const value = /** @type {string} */ (next.getAttribute('data-value'));
    onChoose(value);
    // The choice may have redrawn the row: focus follows the value, not the old button.
    /** @type {HTMLElement | undefined} */ ([...toggle.children].find((choice) => choice.getAttribute('data-value') === value))?.focus();
  });
  return () => {
    const values = [...select.options].map((option) => option.value);
    const drawn = [...toggle.children].map((child) => child.getAttribute('data-value'));
    if (drawn.join('\n') !== values.join('\n')) {
      toggle.replaceChildren(...[...select.options].map((option) => button({
        className: buttonClassName,
        text: label ? label(option) : option.text,
        attributes: { 'data-value': option.value, 'aria-pressed': 'false' },
      })));
    }
    const chosen = [...toggle.children].find((choice) => choice.getAttribute('data-value') === select.value) ?? toggle.firstElementChild;
    for (const choice of toggle.children) {
      const active = choice.getAttribute('data-value') === select.value;
      choice.classList.toggle('active', active);
      choice.setAttribute('aria-pressed', String(active));
      choice.setAttribute('tabindex', choice === chosen ? '0' : '-1');
    }
  };
}
