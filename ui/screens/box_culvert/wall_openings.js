// The rules of the wall-opening rows: a round row's height follows its width until typed
// otherwise, a sized row gets a quantity of 1, unit changes convert the sizes. No DOM here.
import { inchesPerUnit } from '../../framework/measure/units.js';
import { fieldText, convertFieldText } from '../../components/calculator_fields/field_texts.js';
import { leadingNumber } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';

/** @typedef {import('./box_culvert_model.js').OpeningRow} OpeningRow */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

const LINK_TOLERANCE = 0.0001;

/** @param {unknown} text */
const number = (text) => {
  const value = leadingNumber(text);
  return Number.isFinite(value) ? value : 0;
};

/** A size of the row in the row's unit. @param {OpeningRow} row @param {'width' | 'height'} field */
const size = (row, field) => {
  const value = lengthFieldValue(row[field], row.unit);
  return Number.isFinite(value) ? value : 0;
};

/**
 * An empty row in the unit system's small unit.
 * @param {UnitSystem} system
 * @returns {OpeningRow}
 */
export function emptyOpeningRow(system) {
  return {
    width: '0', height: '0', unit: system === 'metric' ? 'millimeters' : 'inches', part: 'base', allocation: '100', quantity: '0',
    roundHeightManual: false, quantityManual: false,
  };
}

/**
 * A stored row with every member present.
 * @param {unknown} stored @param {UnitSystem} system
 * @returns {OpeningRow}
 */
export function normaliseOpeningRow(stored, system) {
  const row = emptyOpeningRow(system);
  if (!stored || typeof stored !== 'object') return row;
  const record = /** @type {Record<string, unknown>} */ (stored);
  for (const key of /** @type {const} */ (['width', 'height', 'unit', 'part', 'allocation', 'quantity'])) {
    if (record[key] !== undefined && record[key] !== null) row[key] = String(record[key]);
  }
  if (!['top', 'base', 'side'].includes(row.part)) row.part = 'base';
  row.roundHeightManual = record.roundHeightManual === true;
  row.quantityManual = record.quantityManual === true;
  return row;
}

/**
 * The row after the user typed into one of its fields.
 * @param {OpeningRow} row @param {'width' | 'height' | 'quantity' | 'allocation' | 'part'} field @param {boolean} round
 * @returns {OpeningRow}
 */
export function afterTyping(row, field, round) {
  const next = { ...row };
  if (field === 'quantity') next.quantityManual = true;
  if (round && field === 'width' && !next.roundHeightManual) next.height = next.width;
  if (round && field === 'height') next.roundHeightManual = Math.abs(size(next, 'height') - size(next, 'width')) >= LINK_TOLERANCE;
  if ((field === 'width' || field === 'height') && !next.quantityManual && number(next.quantity) === 0
    && (size(next, 'width') > 0 || size(next, 'height') > 0)) next.quantity = '1';
  return next;
}

/**
 * The row in another unit: width and height converted.
 * @param {OpeningRow} row @param {string} unit @param {boolean} round
 * @returns {OpeningRow}
 */
export function withUnit(row, unit, round) {
  const next = { ...row, unit, width: convertFieldText(row.width, row.unit, unit), height: convertFieldText(row.height, row.unit, unit) };
  if (round && !row.roundHeightManual) next.height = next.width;
  return next;
}

/**
 * A preset picked into the row: sizes in inches (millimetres in metric), the link set from
 * whether they are equal, a quantity of 0 becomes 1.
 * @param {OpeningRow} row @param {{ width_in: number, height_in: number }} preset @param {UnitSystem} system
 * @returns {OpeningRow}
 */
export function withPreset(row, preset, system) {
  const unit = system === 'metric' ? 'millimeters' : 'inches';
  const scale = system === 'metric' ? 25.4 : 1;
  return {
    ...row, unit,
    width: fieldText(preset.width_in * scale, unit),
    height: fieldText(preset.height_in * scale, unit),
    roundHeightManual: Math.abs(preset.width_in - preset.height_in) >= LINK_TOLERANCE,
    quantity: number(row.quantity) === 0 ? '1' : row.quantity,
  };
}

/** @param {OpeningRow} row */
export function isInactiveRow(row) {
  return size(row, 'width') === 0 && size(row, 'height') === 0 && number(row.quantity) === 0;
}

/**
 * Width and height in inches while both are above 0 (the row can be saved as a preset), else null.
 * @param {OpeningRow} row
 */
export function savableSize(row) {
  const width = size(row, 'width');
  const height = size(row, 'height');
  if (!(width > 0 && height > 0)) return null;
  return { width_in: width * inchesPerUnit(row.unit), height_in: height * inchesPerUnit(row.unit) };
}
