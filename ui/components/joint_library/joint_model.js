// Joint designs: the profiles a joint half can have, how a stored design is read (older
// spellings included) and the edits the library offers. Pure data, no DOM.

/**
 * @typedef {'none' | 'tg-male' | 'tg-female' | 'butt-flat' | 'tongue' | 'bell' | 'v-notch-female'
 *   | 'v-notch-male' | 'full-notch' | 'full-joint' | 'full-inner-slab'} JointProfile
 */
/** @typedef {'none' | 'add' | 'subtract'} JointOperation */
/** @typedef {'mid' | 'inner-quarter' | 'outer-quarter' | 'inner'} JointPosition */
/** @typedef {'lower' | 'upper'} JointHalfName */

/**
 * One entry of the joint library.
 * @typedef {object} JointDesign
 * @property {string} id
 * @property {string} name
 * @property {string} use_for
 * @property {JointProfile} lower_profile
 * @property {JointOperation} lower_operation
 * @property {JointPosition} lower_circumference_position
 * @property {number} lower_height_in
 * @property {number} lower_width_in
 * @property {JointProfile} upper_profile
 * @property {JointOperation} upper_operation
 * @property {JointPosition} upper_circumference_position
 * @property {number} upper_height_in
 * @property {number} upper_width_in
 * @property {JointProfile} profile copy of the lower half for older readers
 * @property {JointOperation} operation
 * @property {JointPosition} circumference_position
 * @property {number} height_in the larger of the two heights
 * @property {number} width_in the lower half's width
 */

/** @type {Record<JointProfile, { label: string, operation: JointOperation, position: JointPosition }>} */
export const JOINT_PROFILES = {
  none: { label: 'None', operation: 'none', position: 'mid' },
  'tg-male': { label: 'TG Male', operation: 'add', position: 'mid' },
  'tg-female': { label: 'TG Female', operation: 'subtract', position: 'mid' },
  'butt-flat': { label: 'Butt/Flat', operation: 'none', position: 'mid' },
  tongue: { label: 'Tongue', operation: 'add', position: 'inner-quarter' },
  bell: { label: 'Bell', operation: 'add', position: 'outer-quarter' },
  'v-notch-female': { label: 'V-Notch Female', operation: 'subtract', position: 'mid' },
  'v-notch-male': { label: 'V-Notch Male', operation: 'add', position: 'mid' },
  'full-notch': { label: 'Full Notch Female', operation: 'subtract', position: 'inner' },
  'full-joint': { label: 'Full Notch Male', operation: 'add', position: 'inner' },
  'full-inner-slab': { label: 'Full Inner Slab', operation: 'add', position: 'mid' },
};

export const JOINT_PROFILE_VALUES = /** @type {JointProfile[]} */ (Object.keys(JOINT_PROFILES));
const OPERATIONS = ['none', 'add', 'subtract'];
const POSITIONS = ['mid', 'inner-quarter', 'outer-quarter', 'inner'];

/** @param {unknown} value @returns {value is JointProfile} */
export const isJointProfile = (value) => typeof value === 'string' && Object.hasOwn(JOINT_PROFILES, value);

/** The label of a profile value; an unknown value reads as "None". @param {string} profile */
export function profileLabel(profile) {
  return isJointProfile(profile) ? JOINT_PROFILES[profile].label : JOINT_PROFILES.none.label;
}

/** Whether a half of this profile has no height (its height field is a disabled 0). @param {string} profile */
export const profileHasNoHeight = (profile) => profile === 'none' || profile === 'butt-flat';

/** Whether a half of this profile spans the whole inside (its width is "N/A"). @param {string} profile */
export const profileHasNoWidth = (profile) => profile === 'full-inner-slab';

/** @param {unknown} value */
const text = (value) => (typeof value === 'string' ? value.trim() : '');

/** @param {unknown} value a finite number > 0, else 0 */
function positiveOrZero(value) {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : Number.NaN;
  return Number.isFinite(number) && number > 0 ? number : 0;
}

/**
 * The first of `keys` that `record` holds (not undefined or null).
 * @param {Record<string, unknown>} record
 * @param {string[]} keys
 */
function firstPresent(record, keys) {
  for (const key of keys) if (record[key] !== undefined && record[key] !== null) return record[key];
  return undefined;
}

/**
 * One half read from its own keys, then the older `top_`/`bottom_` keys, then the shared ones.
 * @param {Record<string, unknown>} record
 * @param {JointHalfName} half
 * @param {JointProfile} missingProfile
 */
function readHalf(record, half, missingProfile) {
  const older = half === 'lower' ? 'top' : 'bottom';
  const read = (/** @type {string} */ suffix, /** @type {string[]} */ extra = []) =>
    firstPresent(record, [`${half}_${suffix}`, `${older}_${suffix}`, suffix, ...extra]);
  const rawProfile = read('profile');
  /** @type {JointProfile} */
  const profile = rawProfile === undefined ? missingProfile : isJointProfile(text(rawProfile)) ? /** @type {JointProfile} */ (text(rawProfile)) : 'none';
  const defaults = JOINT_PROFILES[profile];
  const rawOperation = text(read('operation'));
  /** @type {JointOperation} */
  let operation = OPERATIONS.includes(rawOperation) ? /** @type {JointOperation} */ (rawOperation) : defaults.operation;
  if (profileHasNoHeight(profile)) operation = 'none';
  if (profile === 'full-inner-slab') operation = 'add';
  const rawPosition = text(read('circumference_position'));
  const position = POSITIONS.includes(rawPosition) ? /** @type {JointPosition} */ (rawPosition) : defaults.position;
  const height = profileHasNoHeight(profile) ? 0 : positiveOrZero(read('height_in', ['heightIn']));
  return { profile, operation, position, height, width: positiveOrZero(read('width_in', ['widthIn'])) };
}

/** A random UUID (crypto where available). */
export function newJointId() {
  if (typeof globalThis.crypto?.randomUUID === 'function') return globalThis.crypto.randomUUID();
  return 'xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx'.replace(/[xy]/g, (c) => {
    const r = Math.floor(Math.random() * 16);
    return (c === 'x' ? r : (r % 4) + 8).toString(16);
  });
}

/**
 * A design in its one stored shape, from any record the library or an older version wrote.
 * @param {unknown} raw
 * @returns {JointDesign}
 */
export function normaliseJointDesign(raw) {
  const record = raw !== null && typeof raw === 'object' && !Array.isArray(raw) ? /** @type {Record<string, unknown>} */ (raw) : {};
  const lower = readHalf(record, 'lower', 'tongue');
  const upper = readHalf(record, 'upper', 'bell');
  return {
    id: text(record.id) || newJointId(),
    name: text(record.name),
    use_for: text(firstPresent(record, ['use_for', 'useFor'])),
    lower_profile: lower.profile,
    lower_operation: lower.operation,
    lower_circumference_position: lower.position,
    lower_height_in: lower.height,
    lower_width_in: lower.width,
    upper_profile: upper.profile,
    upper_operation: upper.operation,
    upper_circumference_position: upper.position,
    upper_height_in: upper.height,
    upper_width_in: upper.width,
    profile: lower.profile,
    operation: lower.operation,
    circumference_position: lower.position,
    height_in: Math.max(lower.height, upper.height),
    width_in: lower.width,
  };
}

/**
 * The library from a stored value: an array of designs, anything else an empty library.
 * @param {unknown} raw
 * @returns {JointDesign[]}
 */
export function normaliseJointDesigns(raw) {
  return Array.isArray(raw) ? raw.map(normaliseJointDesign) : [];
}

/** A design's display name: its name, or "Joint" without one. @param {{ name?: string } | null | undefined} design */
export function jointDisplayName(design) {
  return design?.name?.trim() || 'Joint';
}

/**
 * The designs in name order, case and accents disregarded.
 * @param {JointDesign[]} designs
 */
export function sortedByName(designs) {
  return [...designs].sort((a, b) => jointDisplayName(a).localeCompare(jointDisplayName(b), undefined, { sensitivity: 'base' }));
}

/** "Add Joint": a tongue below, a bell above, no sizes. @param {string} [id] */
export function newJointDesign(id = newJointId()) {
  return normaliseJointDesign({ id, name: '', use_for: '', lower_profile: 'tongue', upper_profile: 'bell' });
}

/**
 * The library with a copy of design `id` right after it, named with " Copy".
 * @param {JointDesign[]} designs
 * @param {string} id
 * @param {string} [copyId]
 */
export function withCopy(designs, id, copyId = newJointId()) {
  const index = designs.findIndex((design) => design.id === id);
  if (index < 0) return designs;
  const source = designs[index];
  const copy = normaliseJointDesign({ ...source, id: copyId, name: source.name ? `${source.name} Copy` : '' });
  return [...designs.slice(0, index + 1), copy, ...designs.slice(index + 1)];
}

/**
 * A design with one half changed to `profile`: that half takes the profile's operation and
 * position, and a full inner slab loses its width.
 * @param {JointDesign} design
 * @param {JointHalfName} half
 * @param {JointProfile} profile
 */
export function withHalfProfile(design, half, profile) {
  const defaults = JOINT_PROFILES[profile];
  return normaliseJointDesign({
    ...design,
    [`${half}_profile`]: profile,
    [`${half}_operation`]: defaults.operation,
    [`${half}_circumference_position`]: defaults.position,
    ...(profileHasNoWidth(profile) ? { [`${half}_width_in`]: 0 } : {}),
  });
}

/**
 * A design with one half's height or width set (inches; not a positive number gives 0).
 * @param {JointDesign} design
 * @param {JointHalfName} half
 * @param {'height' | 'width'} size
 * @param {number} inches
 */
export function withHalfSize(design, half, size, inches) {
  return normaliseJointDesign({ ...design, [`${half}_${size}_in`]: inches });
}

/** The text of the removal question. @param {JointDesign} design */
export function removeJointMessage(design) {
  const subject = design.name ? `"${design.name}"` : 'this joint';
  return `Remove ${subject}? You can add it again later if needed.`;
}
