// The company's default structure sizes: box size records (kept among the custom
// workspace's size presets) and manhole size records, how each list is normalised and
// sorted, and the built-in sizes an empty list falls back to.
import { newCatalogId, isRecord, numberText } from '../coatings_sealants/catalog_records.js';

/** @typedef {Record<string, unknown>} SizeRecord */

export const JOINT_KEYS = ['default_joint_design_id', 'top_joint_design_id', 'top_joint_mode', 'bottom_joint_design_id', 'bottom_joint_mode'];
const MANHOLE_OPTIONAL_KEYS = ['source', 'joint_height_basis', ...JOINT_KEYS];

/** Dimension keys after the diameter or the sides, in record order. */
export const SLAB_KEYS = ['wall_thickness_in', 'base_wall_height_in', 'base_slab_thickness_in', 'base_extension_in',
  'top_slab_thickness_in', 'top_extension_in', 'mono_top_height_in'];

/** @returns {SizeRecord[]} */
export function builtInBoxSizes() {
  return [normaliseBoxSize({
    id: 'default-5x8-box', label: '5 ft x 8 ft Box', side_1_in: 60, side_2_in: 96, wall_thickness_in: 6,
    base_slab_thickness_in: 6, base_extension_in: 6, top_slab_thickness_in: 6, top_extension_in: 0,
  })];
}

/** @returns {SizeRecord[]} */
export function builtInManholeSizes() {
  // [diameter, wall, base slab]; every size has a 4 in base extension and an 8 in top slab.
  return [[48, 5, 6], [60, 6, 6], [72, 6, 8]].map(([diameter_in, wall_thickness_in, base_slab_thickness_in]) => ({
    id: `default-${diameter_in}-inch`, label: `${diameter_in} inch Manhole`, diameter_in, wall_thickness_in,
    base_wall_height_in: 0, base_slab_thickness_in, base_extension_in: 4, top_slab_thickness_in: 8,
    top_extension_in: 0, mono_top_height_in: 0,
  }));
}

/**
 * A dimension as the Settings page reads it: every character but digits, "." and "-" is
 * dropped; what is not a finite number ≥ 0 counts 0.
 * @param {unknown} value
 */
export function readDimension(value) {
  if (value === undefined || value === null) return 0;
  const number = Number(String(value).replace(/[^0-9.-]/g, ''));
  return Number.isFinite(number) && number >= 0 ? number : 0;
}

/** @param {unknown} value */
const finiteAtLeastZero = (value) => (typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : 0);

/**
 * The first of `keys` the record holds.
 * @param {SizeRecord} record
 * @param {string[]} keys
 */
function firstOf(record, keys) {
  const key = keys.find((name) => record[name] !== undefined && record[name] !== null);
  return key === undefined ? undefined : record[key];
}

/**
 * @param {SizeRecord} raw
 * @param {string[]} keys
 * @param {SizeRecord} into
 */
function copyTexts(raw, keys, into) {
  for (const key of keys) if (raw[key] !== undefined && raw[key] !== null) into[key] = String(raw[key]);
  return into;
}

/** @param {SizeRecord} raw @param {string} fallback */
function labelOf(raw, fallback) {
  return typeof raw.label === 'string' ? raw.label.trim() : fallback;
}

/**
 * @param {SizeRecord} raw
 * @returns {SizeRecord}
 */
export function normaliseBoxSize(raw) {
  const side1 = readDimension(firstOf(raw, ['side_1_in', 'side1_in', 'length_in']));
  const side2 = readDimension(firstOf(raw, ['side_2_in', 'side2_in', 'width_in']));
  const id = typeof raw.id === 'string' && raw.id.trim() ? raw.id.trim() : newCatalogId('box-size');
  return copyTexts(raw, JOINT_KEYS, {
    id,
    label: labelOf(raw, `${numberText(side1 / 12)} ft x ${numberText(side2 / 12)} ft Box`),
    source: 'custom',
    shape: 'rectangular',
    use_outside_dimensions: false,
    side_1_in: side1,
    side_2_in: side2,
    wall_thickness_in: readDimension(raw.wall_thickness_in),
    base_wall_height_in: 0,
    base_slab_thickness_in: readDimension(firstOf(raw, ['base_slab_thickness_in', 'bottom_thickness_in'])),
    base_extension_in: readDimension(raw.base_extension_in),
    top_slab_thickness_in: readDimension(firstOf(raw, ['top_slab_thickness_in', 'top_thickness_in'])),
    top_extension_in: readDimension(raw.top_extension_in),
    mono_top_height_in: 0,
    vt3000_zero_side: String(firstOf(raw, ['vt3000_zero_side', 'tops_vt3000_zero_side']) ?? '9'),
  });
}

/**
 * "custom-" + the label as a slug + "-" + the time in base 36: the id of a size made in the workspace.
 * @param {string} label
 * @param {number} [now]
 */
function workspaceSizeId(label, now = Date.now()) {
  const slug = label.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 40) || 'manhole-size';
  return `custom-${slug}-${now.toString(36)}`;
}

/**
 * A manhole size record. The Settings page reads numbers from their text, keeps no base
 * wall or mono top height and counts a missing diameter 0; the workspace reads a missing
 * diameter of the list's first size as 48.
 * @param {SizeRecord} raw
 * @param {{ first: boolean, settingsPage: boolean }} how
 * @returns {SizeRecord}
 */
export function normaliseManholeSize(raw, { first, settingsPage }) {
  const read = settingsPage ? readDimension : finiteAtLeastZero;
  const diameterValue = firstOf(raw, ['diameter_in', 'inside_diameter_in', 'insideDiameterIn']);
  const diameter = diameterValue === undefined && first && !settingsPage ? 48 : read(diameterValue);
  const label = labelOf(raw, `${Math.round(diameter)} inch Manhole`);
  const id = typeof raw.id === 'string' && raw.id.trim() ? raw.id.trim()
    : settingsPage ? newCatalogId('manhole-size') : workspaceSizeId(label);
  /** @type {SizeRecord} */
  const record = { id, label, diameter_in: diameter };
  for (const key of SLAB_KEYS) {
    record[key] = settingsPage && (key === 'base_wall_height_in' || key === 'mono_top_height_in') ? 0 : read(raw[key]);
  }
  return copyTexts(raw, MANHOLE_OPTIONAL_KEYS, record);
}

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

/**
 * @param {unknown} list
 * @param {(raw: SizeRecord, index: number) => SizeRecord} normalise
 * @param {(record: SizeRecord) => boolean} keep
 * @param {string[]} sortKeys numeric keys compared before the label
 */
function normaliseSizeList(list, normalise, keep, sortKeys) {
  /** @type {Map<string, SizeRecord>} */
  const byId = new Map();
  (Array.isArray(list) ? list : []).filter(isRecord).forEach((raw, index) => {
    const record = normalise(raw, index);
    if (!keep(record)) return;
    byId.delete(String(record.id));
    byId.set(String(record.id), record);
  });
  return [...byId.values()].sort((a, b) => {
    for (const key of sortKeys) if (a[key] !== b[key]) return Number(a[key]) - Number(b[key]);
    return collator.compare(String(a.label), String(b.label));
  });
}

/**
 * Box sizes, sorted by side 1, side 2 and label; the built-in box when none is left
 * (unless `withBuiltIn` is false).
 * @param {unknown} list
 * @param {{ withBuiltIn?: boolean }} [options]
 */
export function normaliseBoxSizes(list, { withBuiltIn = true } = {}) {
  const sizes = normaliseSizeList(list, normaliseBoxSize,
    (record) => Number(record.side_1_in) > 0 && Number(record.side_2_in) > 0, ['side_1_in', 'side_2_in']);
  return sizes.length || !withBuiltIn ? sizes : builtInBoxSizes();
}

/**
 * Manhole sizes, sorted by diameter and label; the built-in list when none is left.
 * @param {unknown} list
 * @param {{ settingsPage?: boolean }} [options]
 */
export function normaliseManholeSizes(list, { settingsPage = false } = {}) {
  const sizes = normaliseSizeList(list, (raw, index) => normaliseManholeSize(raw, { first: index === 0, settingsPage }),
    (record) => Number(record.diameter_in) > 0, ['diameter_in']);
  return sizes.length ? sizes : builtInManholeSizes();
}

/** @param {SizeRecord} entry */
const isCalculatorMade = (entry) => String(entry.source ?? '').trim() === 'calculator';

/**
 * Whether a stored size preset of the custom workspace is one of the company's box sizes.
 * @param {SizeRecord} entry
 */
export function isCompanyBoxSize(entry) {
  const shape = String(entry.shape ?? entry.top_shape ?? '').trim().toLowerCase();
  const source = String(entry.source ?? '').trim();
  return !isCalculatorMade(entry) && shape !== 'round' && ['', 'custom', 'box'].includes(source);
}

/**
 * Splits a stored preset list into the company box sizes the page edits and the entries it keeps.
 * @param {unknown} stored
 */
export function splitBoxPresets(stored) {
  const entries = (Array.isArray(stored) ? stored : []).filter(isRecord);
  return { boxes: entries.filter(isCompanyBoxSize), kept: entries.filter((entry) => !isCompanyBoxSize(entry)) };
}

/**
 * Splits the manhole size list into the company sizes and those made in the workspace.
 * @param {unknown} stored
 */
export function splitManholeSizes(stored) {
  const entries = (Array.isArray(stored) ? stored : []).filter(isRecord);
  return { company: entries.filter((entry) => !isCalculatorMade(entry)), workspace: entries.filter(isCalculatorMade) };
}
