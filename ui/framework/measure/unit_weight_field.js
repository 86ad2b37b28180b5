// The concrete unit-weight field of a calculator with its weight-unit toggle (LB/TN, or
// KG/t in metric). Switching the unit converts the shown weight and makes the choice the
// company default.
import { SYSTEM_WEIGHT_UNITS, WEIGHT_UNITS, normaliseWeightUnit, unitWeightToLbPerCy, lbPerCyToUnitWeight } from './units.js';
import { formatUnitWeight } from './formatting.js';
import { stepFromShownValue } from './number_steps.js';
import { getSettings, updateSettings } from '../settings/settings_store.js';
import { startingWeightRounding } from '../settings/settings_model.js';
import { showSelectAsToggle } from '../widgets/select_toggle.js';

/** @typedef {import('./units.js').WeightUnit} WeightUnit */

/** @type {WeakMap<HTMLSelectElement, () => void>} */
const toggles = new WeakMap();

/**
 * The field's unit weight in pounds per cubic yard.
 * @param {HTMLInputElement} input
 * @param {HTMLSelectElement} select
 */
export function unitWeightLbPerCy(input, select) {
  return unitWeightToLbPerCy(Number(input.value) || 0, normaliseWeightUnit(select.value));
}

/**
 * Input step and minimum for a weight unit: 100 and 1 for LB and KG, 0.01 for TN and t.
 * @param {HTMLInputElement} input
 * @param {WeightUnit} unit
 */
export function applyUnitWeightInputRules(input, unit) {
  const light = unit === 'lb' || unit === 'kg';
  input.step = light ? '100' : '0.01';
  input.min = light ? '1' : '0.01';
}

/**
 * Shows `lbPerCy` in the select's unit.
 * @param {HTMLInputElement} input
 * @param {HTMLSelectElement} select
 * @param {number} lbPerCy
 */
export function showUnitWeight(input, select, lbPerCy) {
  const unit = normaliseWeightUnit(select.value);
  input.value = formatUnitWeight(lbPerCyToUnitWeight(lbPerCy, unit), unit);
  applyUnitWeightInputRules(input, unit);
}

/**
 * Rebuilds the select for the settings' unit system with the settings' weight unit chosen.
 * @param {HTMLSelectElement} select
 * @param {import('../settings/settings_model.js').GlobalSettings} settings
 */
export function setWeightUnitSystem(select, settings) {
  const metric = settings.unitSystem === 'metric';
  select.replaceChildren(...SYSTEM_WEIGHT_UNITS[settings.unitSystem].map((unit) => new Option(WEIGHT_UNITS[unit].label, unit)));
  select.value = metric ? settings.metricWeightUnit : settings.weightUnit;
  toggles.get(select)?.();
}

/**
 * Redraws the weight-unit toggle after the select's value was set from outside (a restored form).
 * @param {HTMLSelectElement} select
 */
export function refreshUnitWeightToggle(select) {
  toggles.get(select)?.();
}

/**
 * Turns a unit-weight input and its weight-unit select into the calculator field.
 * @param {HTMLInputElement} input
 * @param {HTMLSelectElement} select
 */
export function enhanceUnitWeightField(input, select) {
  if (toggles.has(select)) return;
  const render = showSelectAsToggle(select, {
    className: 'unit-toggle',
    buttonClassName: 'unit-toggle-btn',
    onChoose: (value) => {
      const previous = normaliseWeightUnit(select.value);
      const next = normaliseWeightUnit(value);
      if (next === previous) return;
      const lbPerCy = unitWeightToLbPerCy(Number(input.value) || 0, previous);
      select.value = next;
      showUnitWeight(input, select, lbPerCy);
      render();
      // The same choice as on the Settings page, so the weights round the same way too.
      if (getSettings().unitSystem === 'metric') {
        updateSettings({ metricUnitWeight: Number(input.value), metricWeightUnit: /** @type {'kg' | 't'} */ (next), metricWeightRounding: startingWeightRounding(next) });
      } else {
        updateSettings({ unitWeight: lbPerCy, weightUnit: /** @type {'lb' | 'tn'} */ (next), weightRounding: startingWeightRounding(next) });
      }
      select.dispatchEvent(new Event('change', { bubbles: true }));
    },
  });
  toggles.set(select, render);
  setWeightUnitSystem(select, getSettings());
  applyUnitWeightInputRules(input, normaliseWeightUnit(select.value));
  stepFromShownValue(input);
}
