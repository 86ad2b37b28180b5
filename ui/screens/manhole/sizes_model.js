// Which manhole size the fields match, the size made from the fields, and the name checks
// of the size list.
import { JOINT_KEYS } from '../../components/structure_sizes/size_records.js';
import { measurementToInches } from '../../framework/measure/formatting.js';

/** @typedef {import('../../components/structure_sizes/size_records.js').SizeRecord} SizeRecord */

export const SPECIAL_MANHOLE_SIZE = '__special_manhole_size__';

/** Field values a size fills, in inches, and the joint texts it may carry. */
/**
 * @typedef {object} SizeFields
 * @property {number} diameter_in
 * @property {number} wall_thickness_in
 * @property {number} base_slab_thickness_in
 * @property {number} base_extension_in
 * @property {number} top_slab_thickness_in
 * @property {number} top_extension_in
 * @property {Record<string, string>} joints joint_height_basis and the joint keys
 */

const DIMENSION_KEYS = /** @type {const} */ (['diameter_in', 'wall_thickness_in', 'base_slab_thickness_in', 'base_extension_in', 'top_slab_thickness_in', 'top_extension_in']);
const TOLERANCE_IN = 0.01;

/**
 * @param {SizeRecord} size
 * @param {SizeFields} fields
 */
export function sizeMatches(size, fields) {
  if (DIMENSION_KEYS.some((key) => !(Math.abs(Number(size[key]) - fields[key]) < TOLERANCE_IN))) return false;
  return ['joint_height_basis', ...JOINT_KEYS].every((key) => typeof size[key] !== 'string' || size[key] === (fields.joints[key] ?? ''));
}

/**
 * The size the fields now match (the selected one first), or null.
 * @param {SizeRecord[]} sizes
 * @param {string} selectedId
 * @param {SizeFields} fields
 */
export function matchingSize(sizes, selectedId, fields) {
  const selected = sizes.find((size) => size.id === selectedId);
  if (selected && sizeMatches(selected, fields)) return selected;
  return sizes.find((size) => sizeMatches(size, fields)) ?? null;
}

/** The snapshot's field id and unit-select id of each dimension a size fills. */
const SNAPSHOT_DIMENSIONS = /** @type {const} */ ([
  ['diameter_in', 'inside-width', 'width-unit'], ['wall_thickness_in', 'wall-thickness', 'wall-thickness-unit'],
  ['base_slab_thickness_in', 'bottom-thickness', 'bottom-thickness-unit'], ['base_extension_in', 'base-extension', 'base-extension-unit'],
  ['top_slab_thickness_in', 'top-thickness', 'top-thickness-unit'], ['top_extension_in', 'top-extension', 'top-extension-unit'],
]);

/** The snapshot's field id of each joint key a size may carry. */
const SNAPSHOT_JOINTS = /** @type {const} */ ([
  ['joint_height_basis', 'joint-height-basis'], ['default_joint_design_id', 'default-joint-design'],
  ['top_joint_design_id', 'top-joint-design'], ['top_joint_mode', 'top-joint-mode'],
  ['bottom_joint_design_id', 'bottom-joint-design'], ['bottom_joint_mode', 'bottom-joint-mode'],
]);

/**
 * The size-bound values a form-state snapshot holds, read in the units it was saved in (a
 * snapshot saved under the other unit system compares exactly, before its fields are converted).
 * @param {{ fields: Record<string, unknown> }} snapshot
 * @returns {SizeFields}
 */
export function sizeFieldsOfSnapshot(snapshot) {
  const text = (/** @type {string} */ id) => {
    const value = /** @type {{ value?: unknown } | undefined} */ (snapshot.fields[id])?.value;
    return typeof value === 'string' ? value : '';
  };
  const dimensions = Object.fromEntries(SNAPSHOT_DIMENSIONS.map(([key, id, unit]) => [key, measurementToInches(text(id), text(unit) || 'inches')]));
  return {
    .../** @type {Omit<SizeFields, 'joints'>} */ (dimensions),
    joints: Object.fromEntries(SNAPSHOT_JOINTS.map(([key, id]) => [key, text(id)])),
  };
}

/**
 * A size record from the fields.
 * @param {SizeFields} fields
 * @param {{ id: string, label: string, source?: string }} naming
 * @returns {SizeRecord}
 */
export function sizeFromFields(fields, { id, label, source }) {
  return {
    id, label, ...(source ? { source } : {}),
    diameter_in: fields.diameter_in, wall_thickness_in: fields.wall_thickness_in, base_wall_height_in: 0,
    base_slab_thickness_in: fields.base_slab_thickness_in, base_extension_in: fields.base_extension_in,
    top_slab_thickness_in: fields.top_slab_thickness_in, top_extension_in: fields.top_extension_in, mono_top_height_in: 0,
    ...fields.joints,
  };
}

/**
 * The size already named `name` (trimmed, any letter case), other than `exceptId`.
 * @param {SizeRecord[]} sizes
 * @param {string} name
 * @param {string} [exceptId]
 */
export function sizeNamed(sizes, name, exceptId = '') {
  const wanted = name.trim().toLowerCase();
  return sizes.find((size) => size.id !== exceptId && String(size.label ?? '').trim().toLowerCase() === wanted) ?? null;
}

/** @param {SizeRecord} size */
export const sizeLabel = (size) => String(size.label ?? '').trim() || 'Unnamed Manhole Size';

/** Only sizes made in the workspace may be deleted there. @param {SizeRecord} size */
export const deletableHere = (size) => String(size.source ?? '').trim() === 'calculator';

/**
 * The drop-down's entries: "Special" first while that state is on, then every size, those
 * made in the workspace with their delete button.
 * @param {SizeRecord[]} sizes
 * @param {boolean} special
 * @returns {import('../../framework/widgets/option_dropdown.js').DropdownOption[]}
 */
export function sizeDropdownOptions(sizes, special) {
  return [
    ...(special ? [{ value: SPECIAL_MANHOLE_SIZE, label: 'Special' }] : []),
    ...sizes.map((size) => ({
      value: String(size.id),
      label: sizeLabel(size),
      ...(deletableHere(size) ? { deleteLabel: 'Delete manhole size', deleteAriaLabel: `Delete ${sizeLabel(size)}` } : {}),
    })),
  ];
}
