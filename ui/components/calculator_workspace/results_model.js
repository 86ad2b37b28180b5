// The texts of the structure workspaces' results panel from a calculation result.
import { formatGallons, formatLitres, formatPrice, formatVolume, formatWeight } from '../../framework/measure/formatting.js';
import { formatTrimmed } from '../../framework/measure/rounding.js';
import { M3_PER_CY, inchesPerUnit, lengthUnitSymbol, normaliseWeightUnit } from '../../framework/measure/units.js';
import { displayWeight } from '../../framework/settings/settings_model.js';

/** @typedef {import('../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {{ cf: number, cy: number, weight_lb: number }} VolumeComponent */

/**
 * The parts of `CustomStructureResult` the panel reads.
 * @typedef {object} CustomResult
 * @property {number} total_cy
 * @property {number} total_weight_lb
 * @property {number} base_volume_gallons_minus_one_ft
 * @property {Record<string, unknown> & { base_wall_openings: VolumeComponent, riser_wall_openings: VolumeComponent,
 *   top_wall_openings: VolumeComponent, round_top_openings: VolumeComponent, rectangular_top_openings: VolumeComponent }} breakdown
 * @property {string[]} warnings
 */

/** The result shown while nothing can be computed. @type {CustomResult} */
export const EMPTY_RESULT = Object.freeze({
  total_cy: 0,
  total_weight_lb: 0,
  base_volume_gallons_minus_one_ft: 0,
  breakdown: {
    base_wall_openings: { cf: 0, cy: 0, weight_lb: 0 },
    riser_wall_openings: { cf: 0, cy: 0, weight_lb: 0 },
    top_wall_openings: { cf: 0, cy: 0, weight_lb: 0 },
    round_top_openings: { cf: 0, cy: 0, weight_lb: 0 },
    rectangular_top_openings: { cf: 0, cy: 0, weight_lb: 0 },
  },
  warnings: [],
});

/** @param {unknown} component */
const cyOf = (component) => {
  const cy = /** @type {{ cy?: unknown } | null} */ (component)?.cy;
  return typeof cy === 'number' && Number.isFinite(cy) ? cy : 0;
};

/**
 * The weight rounding of the shown weight unit: the settings' when they name that unit.
 * @param {GlobalSettings} settings
 * @param {string} weightUnit
 */
function weightStep(settings, weightUnit) {
  const unit = normaliseWeightUnit(weightUnit);
  const shown = displayWeight(settings);
  if (shown.unit === unit) return shown.step;
  return unit === 'tn' || unit === 't' ? 0.01 : 1;
}

/**
 * The cubic yards priced: the total plus the openings the user chose not to deduct.
 * @param {CustomResult} result
 * @param {{ deductTopOpenings: boolean, deductWallOpenings: boolean }} toggles
 */
export function pricedCubicYards(result, { deductTopOpenings, deductWallOpenings }) {
  const { breakdown } = result;
  let cy = Number.isFinite(result.total_cy) ? result.total_cy : 0;
  if (!deductTopOpenings) cy += cyOf(breakdown.round_top_openings) + cyOf(breakdown.rectangular_top_openings);
  if (!deductWallOpenings) cy += cyOf(breakdown.base_wall_openings) + cyOf(breakdown.riser_wall_openings) + cyOf(breakdown.top_wall_openings);
  return cy;
}

/**
 * @typedef {object} ResultTexts
 * @property {string} weight
 * @property {string} wallOpenings
 * @property {string} volume
 * @property {string} price
 * @property {string} gallonsLabel
 * @property {string} gallons
 * @property {string[]} warnings
 */

/**
 * @param {CustomResult} result
 * @param {object} shown
 * @param {GlobalSettings} shown.settings
 * @param {string} shown.weightUnit the workspace's weight unit
 * @param {number} shown.price per CY, or per m³ in metric
 * @param {boolean} shown.deductTopOpenings
 * @param {boolean} shown.deductWallOpenings
 * @param {{ text: string, unit: string }} shown.capacityDeduction as entered
 * @returns {ResultTexts}
 */
export function resultTexts(result, { settings, weightUnit, price, deductTopOpenings, deductWallOpenings, capacityDeduction }) {
  const metric = settings.unitSystem === 'metric';
  const step = weightStep(settings, weightUnit);
  const wallOpeningsLb = /** @type {{ weight_lb?: number }} */ (result.breakdown.base_wall_openings)?.weight_lb ?? 0;
  const pricedCy = pricedCubicYards(result, { deductTopOpenings, deductWallOpenings });
  const dollars = (metric ? pricedCy * M3_PER_CY : pricedCy) * (Number.isFinite(price) ? price : 0);
  const deduction = Number.parseFloat(capacityDeduction.text);
  const deductionValue = Number.isFinite(deduction) ? deduction : 0;
  const deductionText = metric
    ? `${formatTrimmed((deductionValue * inchesPerUnit(capacityDeduction.unit)) / inchesPerUnit('millimeters'))} mm`
    : formatTrimmed(deductionValue) + lengthUnitSymbol(capacityDeduction.unit);
  const gallons = result.base_volume_gallons_minus_one_ft;
  return {
    weight: formatWeight(result.total_weight_lb, step, weightUnit),
    wallOpenings: formatWeight(wallOpeningsLb === 0 ? 0 : -wallOpeningsLb, step, weightUnit),
    volume: formatVolume(result.total_cy, settings),
    price: formatPrice(dollars, settings.priceRounding),
    gallonsLabel: `${metric ? 'Structure Liters' : 'Structure Gallons'} (-${deductionText})`,
    gallons: metric ? formatLitres(gallons) : formatGallons(gallons),
    warnings: Array.isArray(result.warnings) ? result.warnings.filter((warning) => typeof warning === 'string') : [],
  };
}
