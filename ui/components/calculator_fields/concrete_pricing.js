// The unit weight and price fields of the stand-alone calculators follow the global
// settings until the user changes them. No DOM here.
import { lbPerCyToUnitWeight, normaliseWeightUnit, unitWeightToLbPerCy, pricePerM3ToPerCy } from '../../framework/measure/units.js';
import { formatUnitWeight } from '../../framework/measure/formatting.js';

/** @typedef {import('../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {import('../../framework/measure/units.js').WeightUnit} WeightUnit */
/** @typedef {{ unitWeight: string, weightUnit: WeightUnit, price: string }} PricingFields */

/**
 * The global unit weight as a calculator field shows it: imperial lb/CY in the global
 * weight unit, metric the metric unit weight as it is kept.
 * @param {GlobalSettings} settings
 * @returns {{ unitWeight: string, weightUnit: WeightUnit }}
 */
export function globalUnitWeight(settings) {
  if (settings.unitSystem === 'metric') {
    const weightUnit = normaliseWeightUnit(settings.metricWeightUnit);
    return { unitWeight: formatUnitWeight(settings.metricUnitWeight, weightUnit), weightUnit };
  }
  const weightUnit = normaliseWeightUnit(settings.weightUnit);
  return { unitWeight: formatUnitWeight(lbPerCyToUnitWeight(settings.unitWeight, weightUnit), weightUnit), weightUnit };
}

/** @param {GlobalSettings} settings */
export function globalPriceText(settings) {
  return String(settings.unitSystem === 'metric' ? settings.pricePerM3 : settings.pricePerCy);
}

/**
 * A unit weight text in another weight unit, through pounds per CY (LB and KG whole,
 * TN and t with 2 decimals).
 * @param {string} text @param {string} fromUnit @param {string} toUnit
 */
export function convertUnitWeightText(text, fromUnit, toUnit) {
  const value = Number(text);
  if (String(text).trim() === '' || !Number.isFinite(value)) return text;
  return formatUnitWeight(lbPerCyToUnitWeight(unitWeightToLbPerCy(value, fromUnit), toUnit), toUnit);
}

/**
 * Pounds per CY of the global unit weight.
 * @param {GlobalSettings} settings
 */
function globalLbPerCy(settings) {
  return settings.unitSystem === 'metric' ? unitWeightToLbPerCy(settings.metricUnitWeight, settings.metricWeightUnit) : settings.unitWeight;
}

/**
 * Whether a unit weight field still stands for the global value: empty, not a positive
 * number, or showing the previous global weight in its own unit.
 * @param {string} text @param {WeightUnit} unit @param {GlobalSettings} previous
 */
function unitWeightFollowsGlobal(text, unit, previous) {
  const value = Number(text);
  if (String(text).trim() === '' || !(value > 0)) return true;
  return value === Number(formatUnitWeight(lbPerCyToUnitWeight(globalLbPerCy(previous), unit), unit));
}

/** @param {string} text @param {GlobalSettings} previous */
function priceFollowsGlobal(text, previous) {
  const value = Number(text);
  return String(text).trim() === '' || !(value > 0) || value === Number(globalPriceText(previous));
}

/**
 * The fields after the global settings change from `previous` to `next` (or after a
 * forced reset): a field that still follows the global value takes the new one; a unit
 * weight the user typed is converted when the weight unit changes (a change of the global
 * weight unit, or a unit the new unit system does not offer).
 * @param {PricingFields} fields
 * @param {GlobalSettings} previous
 * @param {GlobalSettings} next
 * @param {boolean} [force]
 * @returns {PricingFields}
 */
export function followGlobalPricing(fields, previous, next, force = false) {
  const after = globalUnitWeight(next);
  let { unitWeight, weightUnit } = fields;
  if (force || unitWeightFollowsGlobal(unitWeight, weightUnit, previous)) {
    ({ unitWeight, weightUnit } = after);
  } else if (after.weightUnit !== weightUnit
    && (globalUnitWeight(previous).weightUnit !== after.weightUnit || systemOf(weightUnit) !== next.unitSystem)) {
    unitWeight = convertUnitWeightText(unitWeight, weightUnit, after.weightUnit);
    weightUnit = after.weightUnit;
  }
  const price = force || priceFollowsGlobal(fields.price, previous) ? globalPriceText(next) : fields.price;
  return { unitWeight, weightUnit, price };
}

/** @param {WeightUnit} unit */
function systemOf(unit) {
  return unit === 'kg' || unit === 't' ? 'metric' : 'imperial';
}

/**
 * The price per CY of a price field in the unit system (metric fields hold a price per m³).
 * @param {number} price @param {import('../../framework/measure/units.js').UnitSystem} system
 */
export function pricePerCyOf(price, system) {
  return system === 'metric' ? pricePerM3ToPerCy(price) : price;
}
