// What the Default Structure Sizes tables show and read back: their columns, dimension
// texts in the table's unit, and a row turned back into a size record.
import { numberText } from '../coatings_sealants/catalog_records.js';
import { readDimension } from './size_records.js';
import { enteredInches } from '../../framework/measure/length_entry.js';

/** @typedef {import('./size_records.js').SizeRecord} SizeRecord */
/** @typedef {'feet' | 'inches' | 'meters' | 'centimeters' | 'millimeters'} TableUnit */
/** @typedef {'boxes' | 'manholes'} SizeKind */
/** @typedef {{ key: string, heading: string, subline?: string, name: string }} DimensionColumn */

export const TABLE_UNITS = /** @type {TableUnit[]} */ (['feet', 'inches', 'meters', 'centimeters', 'millimeters']);
export const UNIT_BUTTONS = /** @type {Record<TableUnit, string>} */ ({ feet: 'ft', inches: 'in', meters: 'm', centimeters: 'cm', millimeters: 'mm' });

const SHARED_COLUMNS = /** @type {DimensionColumn[]} */ ([
  { key: 'wall_thickness_in', heading: 'Wall', name: 'Wall thickness' },
  { key: 'base_slab_thickness_in', heading: 'Base Slab', name: 'Base slab thickness' },
  { key: 'base_extension_in', heading: 'Base Ext', name: 'Base extension' },
  { key: 'top_slab_thickness_in', heading: 'Top Slab', subline: '(No Joint)', name: 'Top slab thickness' },
  { key: 'top_extension_in', heading: 'Top Ext', name: 'Top extension' },
]);

/** Each table's texts and dimension columns. */
export const SIZE_TABLES = {
  boxes: {
    title: 'Boxes', nameLabel: 'Box name', addLabel: 'Add Box', newLabel: 'New Box Size',
    columns: /** @type {DimensionColumn[]} */ ([
      { key: 'side_1_in', heading: 'Side 1', name: 'Side 1' },
      { key: 'side_2_in', heading: 'Side 2', name: 'Side 2' },
      ...SHARED_COLUMNS,
    ]),
  },
  manholes: {
    title: 'Manholes', nameLabel: 'Manhole name', addLabel: 'Add Manhole', newLabel: 'New Manhole Size',
    columns: /** @type {DimensionColumn[]} */ ([{ key: 'diameter_in', heading: 'Diameter', name: 'Diameter' }, ...SHARED_COLUMNS]),
  },
};

const SIZE_KEYS = ['diameter_in', 'side_1_in', 'side_2_in'];

/** @type {Record<TableUnit, number>} */
const INCHES_PER = { inches: 1, feet: 12, meters: 1000 / 25.4, centimeters: 10 / 25.4, millimeters: 1 / 25.4 };
/** @type {Partial<Record<TableUnit, string>>} */
const MARKS = { feet: "'", inches: '"' };

/** @param {unknown} unit @returns {TableUnit} */
export function tableUnit(unit) {
  return TABLE_UNITS.find((known) => known === unit) ?? 'inches';
}

/**
 * @param {unknown} stored
 * @returns {Record<SizeKind, TableUnit>}
 */
export function tableUnits(stored) {
  const record = stored !== null && typeof stored === 'object' ? /** @type {Record<string, unknown>} */ (stored) : {};
  return { boxes: tableUnit(record.boxes), manholes: tableUnit(record.manholes) };
}

/**
 * A length in the table's unit with its mark: 48 in → 4' in feet.
 * @param {number} inches
 * @param {TableUnit} unit
 */
export function dimensionText(inches, unit) {
  const value = unit === 'feet' ? inches / 12 : unit === 'inches' ? inches : inches * 25.4 / (unit === 'meters' ? 1000 : unit === 'centimeters' ? 10 : 1);
  return `${numberText(value)}${MARKS[unit] ?? ''}`;
}

/**
 * A typed dimension in inches; a feet-inch text (Feet-Inch Entry on) reads exactly.
 * @param {string} text
 * @param {TableUnit} unit
 */
export function dimensionInches(text, unit) {
  return enteredInches(text, unit) ?? readDimension(text) * INCHES_PER[unit];
}

/**
 * A row of the table as the user left it.
 * @typedef {object} SizeRow
 * @property {string} id
 * @property {string} name
 * @property {Record<string, string>} texts the dimension texts by record key
 * @property {Record<string, string>} drawnTexts the texts the row was drawn with
 * @property {string} joint the chosen default joint id ("" for none)
 * @property {string} drawnJoint the default joint the row was drawn with
 */

/**
 * The size record of a row: the stored record with the row's name, dimensions (a text left
 * as drawn keeps the stored inches exactly) and default joint laid over it.
 * @param {SizeRecord | undefined} stored
 * @param {SizeRow} row
 * @param {SizeKind} kind
 * @param {TableUnit} unit
 * @returns {SizeRecord}
 */
export function sizeFromRow(stored, row, kind, unit) {
  /** @type {SizeRecord} */
  const size = { ...(stored ?? {}), id: row.id, label: row.name.trim() };
  for (const { key } of SIZE_TABLES[kind].columns) {
    const text = row.texts[key] ?? '';
    const storedInches = typeof stored?.[key] === 'number' ? stored[key] : undefined;
    const typed = text === row.drawnTexts[key] && storedInches !== undefined ? storedInches : dimensionInches(text, unit);
    // A size without a diameter or a side is dropped from the list: an unreadable or zero
    // entry there keeps the stored length instead of deleting the size.
    size[key] = typed <= 0 && SIZE_KEYS.includes(key) && storedInches !== undefined && storedInches > 0 ? storedInches : typed;
  }
  if (row.joint) {
    size.default_joint_design_id = row.joint;
    if (row.joint !== row.drawnJoint) {
      size.top_joint_design_id = row.joint;
      size.bottom_joint_design_id = row.joint;
      if (!size.top_joint_mode) size.top_joint_mode = 'add';
      if (!size.bottom_joint_mode) size.bottom_joint_mode = 'add';
    }
  } else {
    delete size.default_joint_design_id;
    if (row.drawnJoint) {
      for (const key of ['top_joint_design_id', 'bottom_joint_design_id', 'top_joint_mode', 'bottom_joint_mode']) delete size[key];
    }
  }
  size.base_wall_height_in = 0;
  size.mono_top_height_in = 0;
  if (kind === 'boxes') Object.assign(size, { source: 'custom', shape: 'rectangular', use_outside_dimensions: false });
  return size;
}

/**
 * The default-joint options of a row: "Default Joint", every design, and "Missing Joint"
 * for a stored id no design has.
 * @param {{ id: string, name?: string }[]} designs
 * @param {string} current
 */
export function jointOptions(designs, current) {
  const options = [{ value: '', label: 'Default Joint' },
    ...designs.map((design) => ({ value: design.id, label: design.name?.trim() || 'Joint' }))];
  if (current && !designs.some((design) => design.id === current)) options.push({ value: current, label: 'Missing Joint' });
  return options;
}

/**
 * Where an arrow key moves from field `column` of row `row`: along the row for Left and
 * Right, to the same column above or below (the last column of a shorter row) for Up and
 * Down; null at the table's edge.
 * @param {string} key
 * @param {number} row
 * @param {number} column
 * @param {number[]} rowLengths fields per row
 * @returns {[row: number, column: number] | null}
 */
export function arrowTarget(key, row, column, rowLengths) {
  if (key === 'ArrowLeft') return column > 0 ? [row, column - 1] : null;
  if (key === 'ArrowRight') return column < rowLengths[row] - 1 ? [row, column + 1] : null;
  const next = key === 'ArrowUp' ? row - 1 : key === 'ArrowDown' ? row + 1 : -1;
  if (next < 0 || next >= rowLengths.length || rowLengths[next] === 0) return null;
  return [next, Math.min(column, rowLengths[next] - 1)];
}
