// A select shown as a row of buttons, one per option, the chosen one pressed. The select
// stays in the document, hidden and out of the tab order, and keeps the value.
import { element, button } from './dom.js';

/**
 * @typedef {object} SelectToggleOptions
 * @property {(value: string) => void} onChoose called when a button is pressed
 * @property {string} [className] class of the button row
 * @property {string} [buttonClassName] class of each button
 * @property {(option: HTMLOptionElement) => string} [label] button text (default: the option's text)
 * @property {boolean} [focusable] whether the buttons take part in Tab order (default true)
 */

/**
 * Hides `select` behind a button row placed before it; answers the function that
 * redraws the buttons from the select's options and value.
 * @param {HTMLSelectElement} select
 * @param {SelectToggleOptions} options
 */
export function showSelectAsToggle(select, { onChoose, className = 'segmented-toggle', buttonClassName = 'segmented-btn', label, focusable = true }) {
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
  return () => {
    const values = [...select.options].map((option) => option.value);
    const drawn = [...toggle.children].map((child) => child.getAttribute('data-value'));
    if (drawn.join('\n') !== values.join('\n')) {
      toggle.replaceChildren(...[...select.options].map((option) => button({
        className: buttonClassName,
        text: label ? label(option) : option.text,
        attributes: { 'data-value': option.value, 'aria-pressed': 'false', ...(focusable ? {} : { tabindex: '-1' }) },
      })));
    }
    for (const choice of toggle.children) {
      const active = choice.getAttribute('data-value') === select.value;
      choice.classList.toggle('active', active);
      choice.setAttribute('aria-pressed', String(active));
    }
  };
}
