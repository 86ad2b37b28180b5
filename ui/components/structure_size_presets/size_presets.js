// Structure size presets as the Customs and Tops tabs use them: which entries each tab
// lists (with the manhole sizes on a round top), their order, names, new ids, matching the
// form against them ("Special" when the chosen one no longer matches), and the messages
// of adding, renaming and deleting. Lengths in inches. No DOM here.
import { builtInManholeSizes, readDimension } from '../structure_sizes/size_records.js';

/** @typedef {Record<string, unknown>} SizePreset */
/** @typedef {'custom' | 'tops'} SizeTab */

export const SPECIAL_SIZE = '__special';
export const UNNAMED_SIZE = 'Unnamed Structure Size';
const MANHOLE_ID_PREFIX = 'manhole:';

/** Dimensions compared on each tab, after the sides. */
const COMPARED = {
  custom: ['side_1_in', 'side_2_in', 'wall_thickness_in', 'base_wall_height_in', 'base_slab_thickness_in', 'base_extension_in',
    'top_slab_thickness_in', 'top_extension_in', 'mono_top_height_in'],
  tops: ['side_1_in', 'side_2_in', 'wall_thickness_in', 'top_slab_thickness_in', 'top_extension_in', 'mono_top_height_in'],
};
const JOINT_TEXTS = ['default_joint_design_id', 'top_joint_design_id', 'top_joint_mode', 'bottom_joint_design_id', 'bottom_joint_mode'];

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' });

/** @param {SizePreset} preset */
const shapeOf = (preset) => (String(preset.shape ?? preset.top_shape ?? '').trim().toLowerCase() === 'round' ? 'round' : 'rectangular');
/** @param {SizePreset} preset */
const sourceOf = (preset) => String(preset.source ?? '').trim();

/** The label shown for a preset. @param {SizePreset} preset */
export function sizePresetLabel(preset) {
  const label = String(preset.label ?? '').trim();
  return label || UNNAMED_SIZE;
}

/**
 * A manhole size as a round top preset.
 * @param {SizePreset} size
 * @returns {SizePreset}
 */
function manholeAsPreset(size) {
  const diameter = readDimension(size.diameter_in);
  return {
    ...size, id: `${MANHOLE_ID_PREFIX}${String(size.id ?? size.label ?? diameter)}`, source: 'manhole', shape: 'round',
    use_outside_dimensions: false, side_1_in: diameter, side_2_in: diameter,
  };
}

/** Whether an entry stands for a manhole size rather than a stored preset. @param {string} id */
export const isManholeEntry = (id) => id.startsWith(MANHOLE_ID_PREFIX);

/**
 * The presets a tab lists, sorted: round before rectangular, then side 1, side 2, label.
 * @param {unknown[]} stored the size presets
 * @param {{ tab: SizeTab, shape?: 'round' | 'rectangular', manholeSizes?: SizePreset[] }} where
 * @returns {SizePreset[]}
 */
export function listedSizePresets(stored, { tab, shape = 'rectangular', manholeSizes = [] }) {
  const presets = stored.filter((entry) => entry !== null && typeof entry === 'object').map((entry) => /** @type {SizePreset} */ (entry));
  /** @type {SizePreset[]} */
  let listed;
  if (tab === 'custom') {
    listed = presets.filter((preset) => shapeOf(preset) === 'rectangular' && sourceOf(preset) !== 'manhole');
  } else {
    listed = presets.filter((preset) => shapeOf(preset) === shape && (shape === 'round' || sourceOf(preset) !== 'manhole'));
    if (shape === 'round') listed.push(...(manholeSizes.length ? manholeSizes : builtInManholeSizes()).map(manholeAsPreset));
  }
  const rank = (/** @type {SizePreset} */ preset) => (shapeOf(preset) === 'round' ? 0 : 1);
  return listed.sort((a, b) => rank(a) - rank(b)
    || readDimension(a.side_1_in) - readDimension(b.side_1_in)
    || readDimension(a.side_2_in) - readDimension(b.side_2_in)
    || collator.compare(sizePresetLabel(a), sizePresetLabel(b)));
}

/** A number rounded to a multiple of step (0.01 at the finest), without trailing zeros. @param {number} value @param {number} step */
function roundedText(value, step) {
  const rounded = Number((Math.round(value / step) * step).toFixed(2));
  return String(rounded === 0 ? 0 : rounded);
}

/**
 * The name offered for a new preset.
 * @param {{ tab: SizeTab, shape: 'round' | 'rectangular', side1In: number, side2In: number }} form
 */
export function suggestedSizeName({ tab, shape, side1In, side2In }) {
  if (shape === 'round') return `${roundedText(side1In, 1)}" Round Top`;
  if (tab === 'custom') return `${roundedText(side1In / 12, 0.01)}' x ${roundedText(side2In / 12, 0.01)}' Box`;
  return `${roundedText(side1In, 1)}" x ${roundedText(side2In, 1)}" Rectangular Top`;
}

/**
 * "custom-" + the label folded to letters, digits and hyphens (40 at most, "top-size" when
 * empty) + "-" + the time in base 36.
 * @param {string} label @param {number} [now]
 */
export function newSizePresetId(label, now = Date.now()) {
  const slug = label.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 40) || 'top-size';
  return `custom-${slug}-${now.toString(36)}`;
}

/**
 * Whether the form holds the preset: numbers within 0.01, joint ids and modes as texts
 * where the preset has them.
 * @param {SizePreset} form @param {SizePreset} preset @param {SizeTab} tab
 */
export function formMatchesPreset(form, preset, tab) {
  for (const key of COMPARED[tab]) {
    if (Math.abs(readDimension(form[key]) - readDimension(preset[key])) > 0.01 + 1e-9) return false;
  }
  return JOINT_TEXTS.every((key) => preset[key] === undefined || preset[key] === null || preset[key] === ''
    || String(preset[key]) === String(form[key] ?? ''));
}

/**
 * The selection after a change: the chosen preset while it still matches, else the first
 * match, else "Special" when something was chosen (or nothing, when nothing was).
 * @param {SizePreset} form @param {SizePreset[]} listed @param {string} selected @param {SizeTab} tab
 */
export function sizeSelection(form, listed, selected, tab) {
  const chosen = listed.find((preset) => preset.id === selected);
  if (chosen && formMatchesPreset(form, chosen, tab)) return selected;
  const match = listed.find((preset) => formMatchesPreset(form, preset, tab));
  if (match) return String(match.id);
  return selected ? SPECIAL_SIZE : '';
}

/**
 * What is wrong with adding the form as a preset, or null.
 * @param {'round' | 'rectangular'} shape @param {number} side1In @param {number} side2In
 */
export function addRefusal(shape, side1In, side2In) {
  if (shape === 'round') return side1In > 0 ? null : 'Enter a structure diameter before saving this structure size.';
  return side1In > 0 && side2In > 0 ? null : 'Enter structure side 1 and side 2 before saving this structure size.';
}

/**
 * What is wrong with a typed name, or null.
 * @param {string} name @param {SizePreset[]} presets @param {'add' | 'rename'} action @param {string} [exceptId]
 */
export function nameRefusal(name, presets, action, exceptId) {
  const label = name.trim();
  if (!label) return 'Enter a name for this structure size.';
  const taken = presets.some((preset) => preset.id !== exceptId && sizePresetLabel(preset).toLowerCase() === label.toLowerCase());
  if (!taken) return null;
  return action === 'add' ? `"${label}" already exists. Choose a different name.`
    : `"${label}" already exists. Choose a different name or save over that size.`;
}

/**
 * The question before deleting, or the refusal for a company size.
 * @param {SizePreset} preset
 * @returns {{ allowed: boolean, message: string }}
 */
export function deleteQuestion(preset) {
  const source = sourceOf(preset);
  const madeHere = source === 'calculator' || source === 'tops' || (source === 'manhole' && !isManholeEntry(String(preset.id ?? '')));
  if (!madeHere) return { allowed: false, message: 'Default structure sizes can only be deleted from Settings.' };
  return { allowed: true, message: `Delete "${sizePresetLabel(preset)}" from the structure size list?` };
}

/**
 * A preset made from the form's values.
 * @param {SizePreset} form the dimensions, shape and joints in record keys
 * @param {{ id: string, label: string, source: 'tops' | 'calculator' }} naming
 * @returns {SizePreset}
 */
export function presetFromForm(form, { id, label, source }) {
  const shape = form.shape === 'round' ? 'round' : 'rectangular';
  const side1 = readDimension(form.side_1_in);
  /** @type {SizePreset} */
  const preset = {
    id, label, source, shape, use_outside_dimensions: form.use_outside_dimensions === true,
    side_1_in: side1, side_2_in: shape === 'round' ? side1 : readDimension(form.side_2_in),
  };
  for (const key of ['wall_thickness_in', 'base_wall_height_in', 'base_slab_thickness_in', 'base_extension_in',
    'top_slab_thickness_in', 'top_extension_in', 'mono_top_height_in']) preset[key] = readDimension(form[key]);
  preset.vt3000_zero_side = String(form.vt3000_zero_side ?? '9');
  for (const key of JOINT_TEXTS) preset[key] = String(form[key] ?? '');
  return preset;
}
