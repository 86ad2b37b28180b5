// The manhole result read by the custom workspace's results texts, the capacity caption,
// and the notice shown when more than one top opening is entered.
import { formatTrimmed, roundLengthToStep } from '../../framework/measure/rounding.js';
import { inchesPerUnit, lengthUnitSymbol } from '../../framework/measure/units.js';
import { lengthRoundingStep } from '../../framework/settings/settings_model.js';

/** @typedef {import('../../components/calculator_workspace/results_model.js').CustomResult} CustomResult */

/**
 * The keys of `calculate_manhole_cy`'s answer the results panel reads.
 * @typedef {object} ManholeResult
 * @property {number} total_cy
 * @property {number} total_weight_lb
 * @property {number} inside_volume_gallons
 * @property {CustomResult['breakdown']} breakdown
 * @property {string[]} warnings
 */

/**
 * The manhole answer in the shape the shared results texts read.
 * @param {ManholeResult} result
 * @returns {CustomResult}
 */
export function asPanelResult(result) {
  return {
    total_cy: result.total_cy,
    total_weight_lb: result.total_weight_lb,
    base_volume_gallons_minus_one_ft: result.inside_volume_gallons,
    breakdown: result.breakdown,
    warnings: result.warnings,
  };
}

/**
 * The capacity tile's caption with the deduction as entered: "Structure Gallons (-1')",
 * or in metric the deduction in millimetres without a mark: "Structure Liters (-300)".
 * @param {{ text: string, unit: string }} deduction
 * @param {import('../../framework/settings/settings_model.js').GlobalSettings} settings
 */
export function capacityCaption(deduction, settings) {
  const entered = Number.parseFloat(deduction.text);
  const value = Number.isFinite(entered) ? entered : 0;
  if (settings.unitSystem === 'metric') {
    const millimetres = (value * inchesPerUnit(deduction.unit)) / inchesPerUnit('millimeters');
    return `Structure Liters (-${formatTrimmed(roundLengthToStep(millimetres, lengthRoundingStep(settings, 'millimeters')))})`;
  }
  return `Structure Gallons (-${formatTrimmed(Math.abs(value))}${lengthUnitSymbol(deduction.unit)})`;
}

export const TOP_OPENING_NOTICES = /** @type {const} */ ({
  'round-opening-count-warning': '2 or More Round Top Openings Added. Verify All Are Required!',
  'mixed-opening-count-warning': '2 or More Top Openings Added. Verify All Are Required!',
  'rect-opening-count-warning': '2 or More Rectangular Top Openings Added. Verify All Are Required!',
});

/**
 * Which notice the top-opening rows call for (quantities do not count), or null.
 * @param {number} roundRows rows with a diameter > 0
 * @param {number} rectRows rows with a width and a length > 0
 * @returns {keyof typeof TOP_OPENING_NOTICES | null}
 */
export function topOpeningNotice(roundRows, rectRows) {
  if (roundRows > 1) return 'round-opening-count-warning';
  if (roundRows > 0 && rectRows > 0) return 'mixed-opening-count-warning';
  if (rectRows > 1) return 'rect-opening-count-warning';
  return null;
}
