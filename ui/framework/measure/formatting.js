// Texts of lengths, volumes, weights, prices and liquid quantities as the calculators show them.
import { roundToStep, roundLengthToStep, formatTrimmed, readLeadingNumber } from './rounding.js';
import { inchesPerUnit, lengthUnitSymbol, normaliseWeightUnit, LB_PER_TN, LB_PER_KG, M3_PER_CY, LITRES_PER_GALLON } from './units.js';
import { lengthRoundingStep, displayWeight } from '../settings/settings_model.js';
import { enteredInches } from './length_entry.js';

/** @typedef {import('../settings/settings_model.js').GlobalSettings} GlobalSettings */

// From 1e21 on, number texts switch to exponent notation.
const LARGEST_SHOWN = 1e21;

/** What a screen says instead of figures that cannot be shown. */
export const TOO_LARGE_TO_COMPUTE = 'The dimensions are too large to compute. Check the inputs.';

/**
 * Whether a figure can be shown as plain digits: finite and below 1e21 in size. A screen
 * whose figures are not all showable says `TOO_LARGE_TO_COMPUTE` instead.
 * @param {number} value
 */
export function isShowableNumber(value) {
  return Number.isFinite(value) && Math.abs(value) < LARGEST_SHOWN;
}

/**
 * Whether a length can be shown as plain digits in any unit (millimetres give the largest
 * figure).
 * @param {number} feet
 */
export function isShowableLengthFeet(feet) {
  return isShowableNumber((feet * 12) / inchesPerUnit('millimeters'));
}

/**
 * Whether every number of a record, nested records and lists included, is showable.
 * @param {unknown} record
 * @returns {boolean}
 */
export function isShowableRecord(record) {
  if (typeof record === 'number') return isShowableNumber(record);
  if (!record || typeof record !== 'object') return true;
  return Object.values(record).every(isShowableRecord);
}

/** @param {number} value */
function finiteOrZero(value) {
  return Number.isFinite(value) ? value : 0;
}

/**
 * `value`, or 0 when it shows as zero with `decimals` decimals, so that no text reads "-0".
 * @param {number} value
 * @param {number} decimals
 */
function withoutNegativeZero(value, decimals) {
  return Number(value.toFixed(decimals)) === 0 ? 0 : value;
}

/**
 * Fixed-point text of a finite number; a value that rounds to zero shows without a sign.
 * @param {number} value
 * @param {number} decimals
 */
function fixedText(value, decimals) {
  return withoutNegativeZero(value, decimals).toFixed(decimals);
}

/**
 * A whole number with the system's thousands grouping; halves go away from zero.
 * @param {number} value
 */
export function formatGroupedWhole(value) {
  return roundToStep(finiteOrZero(value), 1).toLocaleString(undefined, { maximumFractionDigits: 0 });
}

/**
 * The value of a measurement text in inches: a feet-inch text exactly, else its leading number.
 * @param {string} text
 * @param {string} unit
 */
export function measurementToInches(text, unit) {
  return enteredInches(text, unit) ?? readLeadingNumber(text) * inchesPerUnit(unit);
}

/**
 * The text of a measurement field after its unit changes: the same physical length in
 * the new unit, rounded by the Output Rounding of that unit.
 * @param {string} text
 * @param {string} fromUnit
 * @param {string} toUnit
 * @param {GlobalSettings} settings
 */
export function convertMeasurementText(text, fromUnit, toUnit, settings) {
  return formatLengthValue(measurementToInches(text, fromUnit), toUnit, settings);
}

/**
 * A length in `unit`, rounded by the Output Rounding settings, as a measurement field holds it.
 * @param {number} inches
 * @param {string} unit
 * @param {GlobalSettings} settings
 */
export function formatLengthValue(inches, unit, settings) {
  const value = finiteOrZero(inches) / inchesPerUnit(unit);
  return formatTrimmed(roundLengthToStep(value, lengthRoundingStep(settings, unit)));
}

/**
 * A length in `unit`, rounded by the Output Rounding settings, with the unit's symbol.
 * @param {number} inches
 * @param {string} unit
 * @param {GlobalSettings} settings
 */
export function formatMeasurement(inches, unit, settings) {
  return formatLengthValue(inches, unit, settings) + lengthUnitSymbol(unit);
}

/**
 * @param {number} cubicYards
 * @param {GlobalSettings} settings
 */
export function formatVolume(cubicYards, settings) {
  const cy = finiteOrZero(cubicYards);
  if (settings.unitSystem === 'metric') return `${fixedText(cy * M3_PER_CY, settings.m3Decimals)} m³`;
  return `${fixedText(cy, settings.cyDecimals)} CY`;
}

/**
 * Decimals of TN and t weights: a whole step names its own count (capped at 4), any
 * other step shows 2.
 * @param {number} step
 */
function tonDecimals(step) {
  return Number.isInteger(step) ? Math.min(Math.max(step, 0), 4) : 2;
}

/**
 * @param {number} pounds
 * @param {number} step rounding step in the display unit
 * @param {string} unit a weight unit or one of its aliases ("us-ton", "tonne", "metric-ton")
 */
export function formatWeight(pounds, step, unit) {
  const lb = finiteOrZero(pounds);
  switch (normaliseWeightUnit(unit)) {
    case 'tn': return `${fixedText(roundToStep(lb / LB_PER_TN, step), tonDecimals(step))} TN`;
    case 'kg': return `${formatGroupedWhole(roundToStep(lb / LB_PER_KG, step))} KG`;
    case 't': return `${fixedText(roundToStep(lb / LB_PER_KG / 1000, step), tonDecimals(step))} t`;
    default: return `${formatGroupedWhole(roundToStep(lb, step))} LB`;
  }
}

/**
 * A concrete unit weight as its field shows it: LB and KG whole, TN and t with at most
 * 2 decimals.
 * @param {number} value
 * @param {string} unit a weight unit or one of its aliases
 */
export function formatUnitWeight(value, unit) {
  const weight = finiteOrZero(value);
  const kind = normaliseWeightUnit(unit);
  if (kind === 'lb' || kind === 'kg') return String(roundToStep(weight, 1));
  return String(Number(weight.toFixed(2)));
}

/**
 * A weight in the unit and rounding of the current unit system.
 * @param {number} pounds
 * @param {GlobalSettings} settings
 */
export function formatSettingsWeight(pounds, settings) {
  const { unit, step } = displayWeight(settings);
  return formatWeight(pounds, step, unit);
}

/**
 * @param {number} dollars
 * @param {'cents' | number} rounding "cents", or a dollar step rounded up to
 */
export function formatPrice(dollars, rounding) {
  const amount = finiteOrZero(dollars);
  if (rounding === 'cents') {
    return withoutNegativeZero(amount, 2)
      .toLocaleString(undefined, { style: 'currency', currency: 'USD', minimumFractionDigits: 2, maximumFractionDigits: 2 });
  }
  return roundToStep(amount, rounding, 'up')
    .toLocaleString(undefined, { style: 'currency', currency: 'USD', minimumFractionDigits: 0, maximumFractionDigits: 0 });
}

/** @param {number} gallons */
export function formatGallons(gallons) {
  return `${formatGroupedWhole(gallons)} gal`;
}

/** @param {number} gallons */
export function formatLitres(gallons) {
  return `${formatGroupedWhole(finiteOrZero(gallons) * LITRES_PER_GALLON)} L`;
}
