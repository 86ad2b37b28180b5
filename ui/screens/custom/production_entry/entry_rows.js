// The "Velmar Custom Input" table: the production-entry rows of a result as the cells the
// user types into the production system, the Weir Wall row built here when the result has
// none, and the copied text. No DOM here.
import { formatMeasurement, formatPrice } from '../../../framework/measure/formatting.js';

/** @typedef {import('../../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */
/**
 * @typedef {object} ProductionEntryRow
 * @property {string} basic_product
 * @property {number} quantity
 * @property {number} height_in
 * @property {number} side_1_inside_in
 * @property {number} side_1_extended_in
 * @property {number} side_2_inside_in
 * @property {number} side_2_extended_in
 * @property {boolean} top_joint
 * @property {boolean} bottom_joint
 * @property {number} joint_height_in
 * @property {number} wall_thickness_in
 * @property {number} slab_thickness_in
 * @property {number} price_per_yard
 */

export const ENTRY_COLUMNS = ['Basic Product', 'Height', 'Dia / Side 1 Inside', 'Side 1 Extended', 'Side 2 Inside', 'Side 2 Extended',
  'Top Joint', 'Bottom Joint', 'Joint Height', 'Wall Thickness', 'Slab Thickness', 'Price Per Yard'];

const LENGTH_KEYS = /** @type {const} */ (['height_in', 'side_1_inside_in', 'side_1_extended_in', 'side_2_inside_in', 'side_2_extended_in']);

/** @param {unknown} value */
const number = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * The cells of one row.
 * @param {ProductionEntryRow} row @param {GlobalSettings} settings
 * @returns {string[]}
 */
export function entryRowCells(row, settings) {
  const metric = settings.unitSystem === 'metric';
  const length = (/** @type {unknown} */ inches, decimals = 2) => (metric
    ? formatMeasurement(number(inches), 'millimeters', settings)
    : `${(Number(number(inches).toFixed(decimals)) || 0).toFixed(decimals)}"`);
  const weir = row.basic_product === 'Weir Wall';
  return [
    String(row.basic_product ?? ''),
    ...LENGTH_KEYS.map((key) => length(row[key])),
    row.top_joint ? '1' : '0',
    row.bottom_joint ? '1' : '0',
    length(row.joint_height_in),
    length(row.wall_thickness_in, weir ? 3 : 2),
    length(row.slab_thickness_in),
    formatPrice(number(row.price_per_yard), 'cents'),
  ];
}

/**
 * The equivalent box wall of a solid weir wall of length L and thickness t.
 * @param {number} lengthIn @param {number} thicknessIn
 */
export function weirWallThickness(lengthIn, thicknessIn) {
  const l = Math.max(0, lengthIn);
  const t = Math.max(0, thicknessIn);
  if (l === 0 || t === 0) return 0;
  return (Math.sqrt(4 * l * t + (l + t) ** 2) - (l + t)) / 4;
}

/**
 * The Weir Wall row the Weir Walls tab shows when the result brought none, or null while a
 * size is missing.
 * @param {{ widthIn: number, heightIn: number, thicknessIn: number, pricePerCy: number }} weir
 * @returns {ProductionEntryRow | null}
 */
export function weirWallRow({ widthIn, heightIn, thicknessIn, pricePerCy }) {
  if (!(widthIn > 0 && heightIn > 0 && thicknessIn > 0)) return null;
  return {
    basic_product: 'Weir Wall', quantity: 1, height_in: heightIn, side_1_inside_in: widthIn, side_1_extended_in: 0,
    side_2_inside_in: thicknessIn, side_2_extended_in: 0, top_joint: false, bottom_joint: false, joint_height_in: 0,
    wall_thickness_in: weirWallThickness(widthIn, thicknessIn), slab_thickness_in: 0, price_per_yard: pricePerCy,
  };
}

/**
 * The rows the table shows.
 * @param {unknown} velmarRows the result's rows
 * @param {{ weir: Parameters<typeof weirWallRow>[0] } | null} weirTab the Weir Walls sizes, on that tab
 * @returns {ProductionEntryRow[]}
 */
export function shownEntryRows(velmarRows, weirTab) {
  const rows = Array.isArray(velmarRows) ? velmarRows.filter((row) => row && typeof row === 'object') : [];
  if (rows.length || !weirTab) return rows;
  const built = weirWallRow(weirTab.weir);
  return built ? [built] : [];
}

/**
 * The copied table: the header and the rows, tab-separated.
 * @param {string[][]} cellRows
 */
export function entryTableText(cellRows) {
  return [ENTRY_COLUMNS, ...cellRows].map((cells) => cells.join('\t')).join('\n');
}
