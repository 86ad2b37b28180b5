// The rows of a product breakdown (custom and manhole): component arithmetic on the
// engine's rounded volumes, the joint rows of a piece, which rows are worth showing and
// the texts of the value cells. Pure; the table view draws these rows.
import { formatPrice, formatVolume, formatWeight } from '../../framework/measure/formatting.js';
import { displayWeight } from '../../framework/settings/settings_model.js';
import { M3_PER_CY, WEIGHT_UNITS, normaliseWeightUnit } from '../../framework/measure/units.js';

/** @typedef {{ cf: number, cy: number, weight_lb: number }} VolumeComponent */
/** @typedef {{ part: string, side: string, label?: string, kind: string, component: VolumeComponent }} JointAdjustment */
/** @typedef {import('../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */

/**
 * A product (total) or one of its parts (detail).
 * @typedef {object} ValueRow
 * @property {'total' | 'detail'} kind
 * @property {string} label
 * @property {VolumeComponent} component
 * @property {VolumeComponent} priceComponent what the price column prices
 * @property {'negative' | 'positive' | ''} sign a deduction shows −|value|, an addition +|value|
 * @property {string} [marker] the product's letter
 * @property {string} [expandKey] "top", "base", "riser-" + N…: the product opens to its detail rows
 * @property {string} [detailTitle] the name in "Show … details"
 * @property {boolean} [expanded]
 * @property {Record<string, string>} [extra] texts of the optional extra columns, by column key
 */

/**
 * The joint between two stacked products, with its design drop-down.
 * @typedef {object} JointGapRow
 * @property {'joint-gap'} kind
 * @property {string} gapId
 * @property {string} upperLabel
 * @property {string} lowerLabel
 * @property {string | null} designId the design shown; null when the gap has no joint
 */

/** @typedef {ValueRow | JointGapRow} BreakdownRow */

/** @type {VolumeComponent} */
export const ZERO = Object.freeze({ cf: 0, cy: 0, weight_lb: 0 });

/** @param {unknown} value */
const num = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * A component from whatever the result holds (missing members read as 0).
 * @param {unknown} raw
 * @returns {VolumeComponent}
 */
export function component(raw) {
  const record = raw !== null && typeof raw === 'object' ? /** @type {Record<string, unknown>} */ (raw) : {};
  return { cf: num(record.cf), cy: num(record.cy), weight_lb: num(record.weight_lb) };
}

/**
 * Field-by-field sum of components, each taken with its sign.
 * @param {...[number, VolumeComponent]} terms
 * @returns {VolumeComponent}
 */
export function combine(...terms) {
  return terms.reduce((sum, [sign, part]) => ({
    cf: sum.cf + sign * part.cf,
    cy: sum.cy + sign * part.cy,
    weight_lb: sum.weight_lb + sign * part.weight_lb,
  }), { ...ZERO });
}

/**
 * @param {VolumeComponent} part
 * @param {number} factor
 * @returns {VolumeComponent}
 */
export const scaled = (part, factor) => ({ cf: part.cf * factor, cy: part.cy * factor, weight_lb: part.weight_lb * factor });

/**
 * Whether a component is worth a row: |cy| ≥ 0.00005 or a weight that rounds to a pound.
 * @param {VolumeComponent} part
 */
export function isVisibleComponent(part) {
  return Math.abs(part.cy) >= 0.00005 || Math.round(Math.abs(part.weight_lb)) > 0;
}

/**
 * The result's joint rows of one piece (and one end of it, when `side` is given).
 * @param {JointAdjustment[]} adjustments
 * @param {string} part
 * @param {string} [side]
 */
export function jointAdjustmentsOf(adjustments, part, side) {
  return adjustments.filter((row) => row.part === part && (side === undefined || row.side === side));
}

/**
 * The joint concrete a piece gains (kind "add") or loses (anything else).
 * @param {JointAdjustment[]} adjustments
 * @param {string} part
 */
export function jointNet(adjustments, part) {
  return combine(...jointAdjustmentsOf(adjustments, part).map((row) =>
    /** @type {[number, VolumeComponent]} */ ([row.kind === 'add' ? 1 : -1, component(row.component)])));
}

/**
 * Detail rows "Joint Addition" / "Joint Subtraction" of one end of a piece.
 * @param {JointAdjustment[]} adjustments
 * @param {string} part
 * @param {'top' | 'bottom'} side
 * @returns {ValueRow[]}
 */
export function jointDetailRows(adjustments, part, side) {
  return jointAdjustmentsOf(adjustments, part, side).map((row) => {
    const adds = row.kind === 'add';
    const value = component(row.component);
    return { kind: 'detail', label: `Joint ${adds ? 'Addition' : 'Subtraction'}`, component: value, priceComponent: value, sign: adds ? 'positive' : 'negative' };
  });
}

/**
 * Whether a piece's two joint rows cancel: exactly one at each end, of opposite kinds, equal
 * within 0.0001 cf and cy and 0.1 lb.
 * @param {JointAdjustment[]} adjustments
 * @param {string} part
 */
export function jointRowsCancel(adjustments, part) {
  const top = jointAdjustmentsOf(adjustments, part, 'top');
  const bottom = jointAdjustmentsOf(adjustments, part, 'bottom');
  if (top.length !== 1 || bottom.length !== 1 || (top[0].kind === 'add') === (bottom[0].kind === 'add')) return false;
  const a = component(top[0].component);
  const b = component(bottom[0].component);
  return Math.abs(a.cf - b.cf) < 0.0001 + 1e-12 && Math.abs(a.cy - b.cy) < 0.0001 + 1e-12 && Math.abs(a.weight_lb - b.weight_lb) < 0.1 + 1e-9;
}

/**
 * A product's rows: itself, and its visible detail rows when it is open. It opens only when
 * it has a visible detail row.
 * @param {ValueRow} product
 * @param {ValueRow[]} details
 * @returns {ValueRow[]}
 */
export function productWithDetails(product, details) {
  const shown = details.filter((row) => isVisibleComponent(row.component));
  const row = { ...product };
  if (!shown.length) {
    delete row.expandKey;
    row.expanded = false;
  }
  if (!isVisibleComponent(row.component)) return [];
  return row.expanded ? [row, ...shown] : [row];
}

/**
 * The value shown for a row: −|v| for a deduction, |v| for an addition, else v.
 * @param {number} value
 * @param {ValueRow['sign']} sign
 */
export function signedValue(value, sign) {
  if (sign === 'negative') return -Math.abs(value);
  if (sign === 'positive') return Math.abs(value);
  return value;
}

/**
 * The rounding step of a weight unit: the settings' step for the unit they show, else
 * whole LB/KG or hundredths of TN/t.
 * @param {string} unit
 * @param {GlobalSettings} settings
 */
function weightStep(unit, settings) {
  const shown = displayWeight(settings);
  if (normaliseWeightUnit(unit) === shown.unit) return shown.step;
  return normaliseWeightUnit(unit) === 'tn' || normaliseWeightUnit(unit) === 't' ? 0.01 : 1;
}

/** @param {string} text the number of a formatted quantity, without its unit */
const numberPart = (text) => text.replace(/\s+\S+$/, '');

/**
 * @typedef {object} CellTexts
 * @property {string} weight
 * @property {string} volume
 * @property {string} price
 */

/**
 * The weight, volume and price texts of a row.
 * @param {ValueRow} row
 * @param {{ price: number, weightUnit: string, settings: GlobalSettings }} pricing the price per CY (per m³ in metric)
 * @returns {CellTexts}
 */
export function cellTexts(row, { price, weightUnit, settings }) {
  const metric = settings.unitSystem === 'metric';
  const pricedVolume = row.priceComponent.cy * (metric ? M3_PER_CY : 1);
  return {
    weight: numberPart(formatWeight(signedValue(row.component.weight_lb, row.sign), weightStep(weightUnit, settings), weightUnit)),
    volume: numberPart(formatVolume(signedValue(row.component.cy, row.sign), settings)),
    price: formatPrice(signedValue(pricedVolume * num(price), row.sign), settings.priceRounding),
  };
}

/**
 * Column headings that follow the units: "Weight (LB)", "CY" or "m³".
 * @param {string} weightUnit
 * @param {GlobalSettings} settings
 */
export function unitHeadings(weightUnit, settings) {
  return {
    weight: `Weight (${WEIGHT_UNITS[normaliseWeightUnit(weightUnit)].label})`,
    volume: settings.unitSystem === 'metric' ? 'm³' : 'CY',
  };
}

/**
 * Letters of stacked pieces counted from the bottom: A … Z, AA, AB …
 * @param {number} index 0 for "A"
 */
export function pieceLetter(index) {
  let n = Math.max(0, Math.floor(index));
  let letters = '';
  do {
    letters = String.fromCharCode(65 + (n % 26)) + letters;
    n = Math.floor(n / 26) - 1;
  } while (n >= 0);
  return letters;
}
