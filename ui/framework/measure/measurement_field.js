// The measurement field: a number input next to a length-unit select becomes a text box
// with the unit's symbol, a unit toggle, and minus/plus buttons stepping by the Input
// Jumps; changing the unit keeps the physical length. Also the switch of every length
// field between the imperial and metric unit systems.
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, isLengthUnit, lengthUnitSymbol, mapUnitToSystem } from './units.js';
import { formatTrimmed, readLeadingNumber, stepValue } from './rounding.js';
import { convertMeasurementText, measurementToInches } from './formatting.js';
import { carriesMarks, lengthFieldValue } from './length_entry.js';
import { showLengthEntryError } from './length_entry_error.js';
import { lengthJump } from '../settings/settings_model.js';
import { getSettings } from '../settings/settings_store.js';
import { element, button } from '../widgets/dom.js';
import { showSelectAsToggle } from '../widgets/select_toggle.js';
import { iconElement } from '../widgets/icons.js';

/** The inputs that show their length in each unit select. @type {WeakMap<HTMLSelectElement, Set<HTMLInputElement>>} */
const selectInputs = new WeakMap();
/** @type {WeakMap<HTMLInputElement, HTMLSelectElement>} */
const inputSelects = new WeakMap();

/** Redraws the unit toggle of a select. @type {WeakMap<HTMLSelectElement, () => void>} */
const unitToggles = new WeakMap();

const UNIT_SELECT_MARK = 'data-length-unit-select';

/** @type {CanvasRenderingContext2D | null} */
let measuringContext = null;

/** @param {HTMLSelectElement} select */
function isLengthUnitSelect(select) {
  const values = [...select.options].map((option) => option.value);
  if (!values.length || !values.every(isLengthUnit)) return false;
  return Object.values(SYSTEM_LENGTH_UNITS).some((units) => units.length === values.length && units.every((unit) => values.includes(unit)));
}

/** @param {HTMLInputElement} input */
export function unitSelectOf(input) {
  return inputSelects.get(input) ?? null;
}

/**
 * The field's length in inches.
 * @param {HTMLInputElement} input
 */
export function measurementInches(input) {
  return measurementToInches(input.value, unitSelectOf(input)?.value ?? 'inches');
}

/** @type {Set<HTMLInputElement>} */
const inputsToFit = new Set();

/**
 * Sizes a field to its text at the end of the current task: a redraw of many fields then
 * reads their fonts in one style pass instead of one pass per field.
 * @param {HTMLInputElement} input
 */
function fitWidth(input) {
  if (!inputsToFit.size) queueMicrotask(fitWaitingWidths);
  inputsToFit.add(input);
}

function fitWaitingWidths() {
  const inputs = [...inputsToFit];
  inputsToFit.clear();
  measuringContext ??= document.createElement('canvas').getContext('2d');
  const context = measuringContext;
  if (!context) return;
  const fonts = inputs.map((input) => getComputedStyle(input).font);
  inputs.forEach((input, index) => {
    context.font = fonts[index];
    const text = input.value || input.placeholder || '0';
    input.style.width = `${Math.ceil(context.measureText(text).width) + 1}px`;
  });
}

/**
 * The field's number in its own unit, as the computation reads it.
 * @param {HTMLInputElement} input
 */
function fieldValue(input) {
  return lengthFieldValue(input.value, unitSelectOf(input)?.value ?? 'inches', readLeadingNumber);
}

/** @param {HTMLInputElement} input */
function isZeroMeasurement(input) {
  const value = fieldValue(input);
  const pairId = input.getAttribute('data-measurement-pair');
  const pair = pairId ? document.getElementById(pairId) : null;
  if (pair instanceof HTMLInputElement) return value <= 0 || fieldValue(pair) <= 0;
  return value === 0;
}

/**
 * Redraws a field's symbol, toggle, width and zero mark from its text and unit.
 * @param {HTMLInputElement} input
 */
export function refreshMeasurementField(input) {
  const select = unitSelectOf(input);
  const box = input.closest('.measurement-box');
  if (!select || !box) return;
  const symbol = box.querySelector('.measurement-symbol');
  // A text with its own marks (5'6") needs no unit symbol after it.
  if (symbol) symbol.textContent = carriesMarks(input.value, select.value) ? '' : lengthUnitSymbol(select.value);
  box.classList.toggle('measurement-zero', isZeroMeasurement(input));
  showLengthEntryError(input, select.value);
  fitWidth(input);
  renderUnitToggle(select);
}

/**
 * @param {ParentNode} [root]
 */
export function refreshMeasurementFields(root = document) {
  for (const input of root.querySelectorAll('input.measurement-input')) refreshMeasurementField(/** @type {HTMLInputElement} */ (input));
}

/** @param {HTMLSelectElement} select */
function renderUnitToggle(select) {
  unitToggles.get(select)?.();
}

/**
 * Changes a unit select, converting the text of every field shown in it so that the
 * physical length stays, then announces the change.
 * @param {HTMLSelectElement} select
 * @param {string} unit
 */
export function setMeasurementUnit(select, unit) {
  const previous = select.value;
  if (unit === previous) return;
  const settings = getSettings();
  for (const input of selectInputs.get(select) ?? []) {
    if (input.value.trim() !== '') input.value = convertMeasurementText(input.value, previous, unit, settings);
  }
  select.value = unit;
  for (const input of selectInputs.get(select) ?? []) refreshMeasurementField(input);
  renderUnitToggle(select);
  select.dispatchEvent(new Event('change', { bubbles: true }));
}

/**
 * @param {HTMLInputElement} input
 * @param {-1 | 1} direction
 */
function stepField(input, direction) {
  if (input.disabled || input.readOnly) return;
  const unit = unitSelectOf(input)?.value ?? 'inches';
  const minimum = input.getAttribute('data-allow-negative') === 'true' ? -Infinity : 0;
  input.value = formatTrimmed(stepValue(fieldValue(input), lengthJump(getSettings(), unit), direction, minimum));
  refreshMeasurementField(input);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  input.dispatchEvent(new Event('change', { bubbles: true }));
}

/** @param {HTMLInputElement} input */
function refreshPair(input) {
  const pairId = input.getAttribute('data-measurement-pair');
  const pair = pairId ? document.getElementById(pairId) : null;
  if (pair instanceof HTMLInputElement) refreshMeasurementField(pair);
}

/**
 * Selection: a press on an unfocused field selects all of it; on the focused field (or
 * the box around it) the caret goes to the pointer.
 * @param {HTMLInputElement} input
 * @param {HTMLElement} box
 */
function wireSelection(input, box) {
  input.addEventListener('focus', () => input.select());
  box.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || input.disabled) return;
    if (document.activeElement !== input) {
      event.preventDefault();
      input.focus();
      input.select();
    } else if (event.target !== input) {
      event.preventDefault();
      const atEnd = event.clientX >= input.getBoundingClientRect().left + input.offsetWidth / 2;
      const caret = atEnd ? input.value.length : 0;
      input.setSelectionRange(caret, caret);
    }
  });
}

/**
 * Turns a number input and its length-unit select into a measurement field. Several
 * inputs may share one select; only the first shows the unit toggle.
 * @param {HTMLInputElement} input
 * @param {HTMLSelectElement} select
 * @param {{ steppers?: boolean }} [options] `steppers: false` leaves out the − / + buttons
 */
export function enhanceMeasurementField(input, select, { steppers = true } = {}) {
  if (inputSelects.has(input)) return;
  input.type = 'text';
  input.inputMode = 'decimal';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.classList.add('measurement-input');

  const box = element('span', { className: 'measurement-box' });
  const decrease = button({ className: 'measurement-step-btn', title: 'Decrease measurement', children: [iconElement('minus', 14)] });
  const increase = button({ className: 'measurement-step-btn', title: 'Increase measurement', children: [iconElement('plus', 14)] });
  decrease.tabIndex = -1;
  increase.tabIndex = -1;
  const field = element('span', { className: 'measurement-field', children: steppers ? [decrease, box, increase] : [box] });
  input.replaceWith(field);
  box.append(input, element('span', { className: 'measurement-symbol', attributes: { 'aria-hidden': 'true' } }));

  decrease.addEventListener('click', () => stepField(input, -1));
  increase.addEventListener('click', () => stepField(input, 1));
  input.addEventListener('input', () => {
    refreshMeasurementField(input);
    refreshPair(input);
  });
  wireSelection(input, box);

  inputSelects.set(input, select);
  let inputs = selectInputs.get(select);
  if (!inputs) {
    inputs = new Set();
    selectInputs.set(select, inputs);
    registerLengthUnitSelect(select);
    unitToggles.set(select, showSelectAsToggle(select, {
      className: 'unit-toggle',
      buttonClassName: 'unit-toggle-btn',
      label: (option) => (isLengthUnit(option.value) ? LENGTH_UNITS[option.value].label : option.text),
      onChoose: (unit) => setMeasurementUnit(select, unit),
    }));
  }
  inputs.add(input);
  refreshMeasurementField(input);
}

/**
 * Marks a length-unit select so that unit-system switches rebuild it; it stays in the
 * document for its value but leaves the tab order.
 * @param {HTMLSelectElement} select
 */
export function registerLengthUnitSelect(select) {
  select.setAttribute(UNIT_SELECT_MARK, '');
  select.hidden = true;
  select.tabIndex = -1;
}

/**
 * The number input that sits next to a unit select: the one whose id or `data-field` is
 * the select's without "-unit", else the number input just before it.
 * @param {HTMLSelectElement} select
 * @returns {HTMLInputElement | null}
 */
function inputForSelect(select) {
  const scope = select.parentElement;
  const byId = select.id.endsWith('-unit') ? document.getElementById(select.id.slice(0, -'-unit'.length)) : null;
  const field = select.getAttribute('data-field');
  const byField = field?.endsWith('-unit') && scope
    ? select.closest('[data-field-row], tr, .row, fieldset')?.querySelector(`input[data-field="${field.slice(0, -'-unit'.length)}"]`) : null;
  const previous = select.previousElementSibling;
  const candidate = byId ?? byField ?? previous;
  return candidate instanceof HTMLInputElement && candidate.type === 'number' ? candidate : null;
}

/**
 * Enhances every number input under `root` that sits next to a length-unit select.
 * @param {ParentNode} [root]
 */
export function enhanceMeasurementFields(root = document) {
  for (const select of root.querySelectorAll('select')) {
    if (select.hasAttribute(UNIT_SELECT_MARK) || !isLengthUnitSelect(select)) continue;
    const input = inputForSelect(select);
    if (input) enhanceMeasurementField(input, select);
  }
}

/**
 * Rebuilds every length-unit select for `system`; a unit the system lacks is mapped and
 * applied as a unit change, so values are converted, not reinterpreted.
 * @param {import('./units.js').UnitSystem} system
 * @param {ParentNode} [root]
 */
export function switchLengthUnitSystem(system, root = document) {
  switchingSystem = true;
  try {
    convertToSystem(system, root);
  } finally {
    switchingSystem = false;
  }
  refreshMeasurementFields(root);
}

let switchingSystem = false;

/** Whether the unit changes now announced come from a unit-system switch, not from the user. */
export function isSwitchingUnitSystem() {
  return switchingSystem;
}

/**
 * @param {import('./units.js').UnitSystem} system
 * @param {ParentNode} root
 */
function convertToSystem(system, root) {
  for (const select of /** @type {NodeListOf<HTMLSelectElement>} */ (root.querySelectorAll(`select[${UNIT_SELECT_MARK}]`))) {
    const previous = select.value;
    const target = mapUnitToSystem(previous, system);
    const previousOption = select.querySelector(`option[value="${previous}"]`);
    select.replaceChildren(...SYSTEM_LENGTH_UNITS[system].map((unit) => new Option(LENGTH_UNITS[unit].label, unit)));
    // Keep the old unit selectable until the conversion has read it.
    if (previousOption && previous !== target) select.append(previousOption);
    select.value = previous;
    setMeasurementUnit(select, target);
    previousOption?.remove();
    if (previous === target) select.value = target;
    renderUnitToggle(select);
  }
}
