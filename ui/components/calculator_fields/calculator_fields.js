// The dimension, unit weight and price fields of the box calculators. A dimension is the
// shared measurement field whose minus/plus write the field's decimals and whose unit
// changes convert the text it showed; the unit weight converts in place when its unit
// changes, without touching the company default.
import { element } from '../../framework/widgets/dom.js';
import { enhanceMeasurementField, refreshMeasurementField, unitSelectOf } from '../../framework/measure/measurement_field.js';
import { applyUnitWeightInputRules } from '../../framework/measure/unit_weight_field.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, SYSTEM_WEIGHT_UNITS, WEIGHT_UNITS, normaliseWeightUnit } from '../../framework/measure/units.js';
import { readLeadingNumber, stepValue } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { lengthJump } from '../../framework/settings/settings_model.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { showSelectAsToggle } from '../../framework/widgets/select_toggle.js';
import { convertFieldText, fieldText } from './field_texts.js';
import { convertUnitWeightText } from './concrete_pricing.js';

/** What each dimension showed last, so that a unit change converts from it. @type {WeakMap<HTMLInputElement, { text: string, unit: string }>} */
const shownValues = new WeakMap();
/** The last conversion of each dimension, so that switching back restores the text it replaced. @type {WeakMap<HTMLInputElement, { fromText: string, fromUnit: string, toText: string, toUnit: string }>} */
const lastConversions = new WeakMap();

/**
 * Remembers the text and unit a dimension shows now.
 * @param {HTMLInputElement} input
 */
export function noteShownValue(input) {
  shownValues.set(input, { text: input.value, unit: unitSelectOf(input)?.value ?? 'inches' });
}

/**
 * Sets a dimension's text and unit without events.
 * @param {HTMLInputElement} input @param {string} text @param {string} unit
 */
export function setDimension(input, text, unit) {
  const select = unitSelectOf(input);
  if (select) {
    if (![...select.options].some((option) => option.value === unit)) select.append(new Option(LENGTH_UNITS[/** @type {keyof typeof LENGTH_UNITS} */ (unit)]?.label ?? unit, unit));
    select.value = unit;
  }
  input.value = text;
  refreshMeasurementField(input);
  noteShownValue(input);
}

/**
 * Turns a number input and its length-unit select into a box-calculator dimension.
 * @param {HTMLInputElement} input
 * @param {HTMLSelectElement} select
 */
export function enhanceDimension(input, select) {
  if (!select.options.length) {
    select.append(...SYSTEM_LENGTH_UNITS[getSettings().unitSystem].map((unit) => new Option(LENGTH_UNITS[unit].label, unit)));
  }
  enhanceMeasurementField(input, select);
  const field = /** @type {HTMLElement} */ (input.closest('.measurement-field'));
  // The shared stepping writes 4 decimals; these fields keep their own.
  field.addEventListener('click', (event) => {
    const stepButton = event.target instanceof Element ? event.target.closest('.measurement-step-btn') : null;
    if (!stepButton) return;
    event.stopPropagation();
    if (input.disabled || input.readOnly) return;
    const unit = unitSelectOf(input)?.value ?? 'inches';
    const direction = stepButton === field.firstElementChild ? -1 : 1;
    input.value = fieldText(stepValue(lengthFieldValue(input.value, unit, readLeadingNumber), lengthJump(getSettings(), unit), direction, 0), unit);
    refreshMeasurementField(input);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, true);
  input.addEventListener('input', () => noteShownValue(input));
  // The shared field converted with the Settings rounding; convert what was shown instead.
  select.addEventListener('change', () => {
    const shown = shownValues.get(input);
    if (shown && shown.unit !== select.value) {
      const last = lastConversions.get(input);
      const back = last && last.toText === shown.text && last.toUnit === shown.unit && last.fromUnit === select.value;
      input.value = back ? last.fromText : convertFieldText(shown.text, shown.unit, select.value);
      lastConversions.set(input, { fromText: shown.text, fromUnit: shown.unit, toText: input.value, toUnit: select.value });
      refreshMeasurementField(input);
    }
    noteShownValue(input);
  });
  noteShownValue(input);
}

/**
 * A labelled dimension: the input, its unit select (id + "-unit") and the row holding them.
 * @param {string} id @param {string} label
 */
export function dimensionRow(id, label) {
  const input = element('input', { attributes: { id, type: 'number' } });
  const select = element('select', { attributes: { id: `${id}-unit`, 'aria-label': `${label} unit` } });
  const row = element('div', { className: 'calculator-field', children: [
    element('label', { className: 'calculator-label', text: label, attributes: { for: id } }),
    element('div', { className: 'calculator-inline-control', children: [input, select] }),
  ] });
  enhanceDimension(input, select);
  return { row, input, select };
}

/**
 * Marks every dimension under `root` whose value is 0 or less.
 * @param {ParentNode} root
 */
export function markZeroMeasurements(root) {
  for (const field of root.querySelectorAll('.measurement-field')) {
    const input = field.querySelector('input');
    if (input) field.classList.toggle('is-zero-measurement', lengthFieldValue(input.value, unitSelectOf(input)?.value ?? 'inches', readLeadingNumber) <= 0);
  }
}

/**
 * Fills a weight-unit select with the unit system's choices, keeping `value` when offered.
 * @param {HTMLSelectElement} select @param {import('../../framework/measure/units.js').UnitSystem} system @param {string} value
 */
export function setWeightChoices(select, system, value) {
  const units = SYSTEM_WEIGHT_UNITS[system];
  const unit = normaliseWeightUnit(value);
  select.replaceChildren(...units.map((choice) => new Option(WEIGHT_UNITS[choice].label, choice)));
  select.value = units.includes(unit) ? unit : units[0];
  weightToggles.get(select)?.();
}

/** @type {WeakMap<HTMLSelectElement, () => void>} */
const weightToggles = new WeakMap();

/**
 * Sets the unit weight text and its unit, with the unit's step and minimum.
 * @param {HTMLInputElement} input @param {HTMLSelectElement} select @param {string} text @param {string} unit
 */
export function setUnitWeight(input, select, text, unit) {
  const system = unit === 'kg' || unit === 't' ? 'metric' : 'imperial';
  setWeightChoices(select, system, unit);
  input.value = text;
  applyUnitWeightInputRules(input, normaliseWeightUnit(select.value));
}

/**
 * The unit weight field with its LB/TN (KG/t) toggle; choosing a unit converts the value
 * and fires "change" on the select.
 * @param {string} id @param {string} unitId
 */
export function unitWeightControl(id, unitId) {
  const input = element('input', { className: 'calculator-number-input', attributes: { id, type: 'number', inputmode: 'decimal' } });
  const select = element('select', { attributes: { id: unitId, 'aria-label': 'Weight unit' } });
  const control = element('div', { className: 'calculator-inline-control', children: [input, select] });
  const render = showSelectAsToggle(select, {
    className: 'unit-toggle',
    buttonClassName: 'unit-toggle-btn',
    onChoose: (value) => {
      const previous = select.value;
      if (value === previous) return;
      input.value = convertUnitWeightText(input.value, previous, value);
      select.value = value;
      applyUnitWeightInputRules(input, normaliseWeightUnit(value));
      render();
      select.dispatchEvent(new Event('change', { bubbles: true }));
    },
  });
  weightToggles.set(select, render);
  setWeightChoices(select, getSettings().unitSystem, 'lb');
  return { input, select, control };
}
