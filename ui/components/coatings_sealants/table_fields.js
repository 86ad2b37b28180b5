// Pieces the Settings page's catalog tables share: fields that select their text when
// entered, icon buttons, unit toggles and the tables' stylesheet.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';

/** Links the catalog tables' stylesheet. */
export function linkCatalogStylesheet() {
  linkStylesheet(new URL('./catalogs.css', import.meta.url).href);
}

/**
 * Focusing the field, or pressing it with the primary button while it is not focused,
 * selects its whole text.
 * @param {HTMLInputElement} input
 */
export function selectTextOnEntry(input) {
  let selectOnRelease = false;
  input.addEventListener('mousedown', (event) => { selectOnRelease = event.button === 0 && document.activeElement !== input; });
  input.addEventListener('focus', () => input.select());
  input.addEventListener('mouseup', (event) => {
    if (!selectOnRelease) return;
    selectOnRelease = false;
    event.preventDefault();
    input.select();
  });
}

/**
 * @param {string} type
 * @param {string} label the accessible name
 * @param {Record<string, string>} [attributes]
 */
export function tableInput(type, label, attributes = {}) {
  return element('input', { className: 'catalog-input', attributes: { type, 'aria-label': label, autocomplete: 'off', spellcheck: 'false', ...attributes } });
}

/**
 * @param {string} icon
 * @param {string} label title and accessible name
 * @param {string} [className]
 */
export function iconButton(icon, label, className = '') {
  return button({ className: `catalog-icon-btn ${className}`.trim(), title: label, children: [iconElement(icon, 14)] });
}

/**
 * A group of unit buttons; the active one is pressed.
 * @param {{ value: string, label: string }[]} choices
 * @param {string} active
 * @param {string} attribute carries each button's value
 * @param {(value: string) => void} onChoose
 * @param {string} [groupLabel]
 */
export function unitToggle(choices, active, attribute, onChoose, groupLabel) {
  const group = element('div', { className: 'unit-toggle', attributes: { role: 'group', ...(groupLabel ? { 'aria-label': groupLabel } : {}) } });
  for (const choice of choices) {
    const pressed = choice.value === active;
    const node = button({
      className: `unit-toggle-btn${pressed ? ' active' : ''}`,
      text: choice.label,
      attributes: { [attribute]: choice.value, 'aria-pressed': String(pressed) },
    });
    node.addEventListener('click', () => onChoose(choice.value));
    group.append(node);
  }
  return group;
}

/**
 * A table heading cell with an optional smaller line under it.
 * @param {string} text
 * @param {string | HTMLElement} [subline]
 */
export function headingCell(text, subline) {
  // The row buttons' column shows no heading, but a screen reader still names it.
  const cell = text ? element('th', { text }) : element('th', { children: [element('span', { className: 'visually-hidden', text: 'Actions' })] });
  if (subline !== undefined) {
    const line = typeof subline === 'string' ? element('span', { text: subline }) : subline;
    line.classList.add('catalog-subline');
    cell.append(line);
  }
  return cell;
}

/**
 * A select with plain options.
 * @param {string} label
 * @param {{ value: string, label: string }[]} options
 * @param {string} value
 */
export function plainSelect(label, options, value) {
  const select = element('select', { className: 'catalog-select', attributes: { 'aria-label': label } });
  select.append(...options.map((option) => new Option(option.label, option.value)));
  select.value = value;
  return select;
}
