// Opening presets: named hole sizes of four kinds (round and rectangular top openings, round
// and rectangular wall openings), their built-ins, default labels, keys, the list a row
// offers, saving, deleting and the start-up merge of the host's set with the local one.
// Sizes in inches. No DOM here.

/** @typedef {'round' | 'rect' | 'wall_round' | 'wall_rect'} PresetKind */
/** @typedef {Record<string, unknown>} PresetRecord */
/**
 * @typedef {object} OpeningPresetSet
 * @property {PresetRecord[]} round
 * @property {PresetRecord[]} rect
 * @property {PresetRecord[]} wall_round
 * @property {PresetRecord[]} wall_rect
 * @property {string[]} deleted_round
 * @property {string[]} deleted_rect
 * @property {string[]} deleted_wall_round
 * @property {string[]} deleted_wall_rect
 */
/** @typedef {{ key: string, label: string, width_in: number, height_in: number }} ListedPreset height = length (rect), = width (round) */

export const PRESET_KINDS = /** @type {PresetKind[]} */ (['round', 'rect', 'wall_round', 'wall_rect']);

/** Local-storage key of each member of the set. */
export const OPENING_PRESET_KEYS = {
  round: 'dovrin.roundOpeningPresets',
  rect: 'dovrin.rectOpeningPresets',
  wall_round: 'dovrin.wallRoundOpeningPresets',
  wall_rect: 'dovrin.wallRectOpeningPresets',
  deleted_round: 'dovrin.deletedRoundOpeningPresets',
  deleted_rect: 'dovrin.deletedRectOpeningPresets',
  deleted_wall_round: 'dovrin.deletedWallRoundOpeningPresets',
  deleted_wall_rect: 'dovrin.deletedWallRectOpeningPresets',
};

/** Fired when the stored set changes; detail {source, presets}. */
export const OPENING_PRESETS_CHANGED_EVENT = 'dovrin-opening-presets-changed';

const INCH = '"';

/** @type {Record<PresetKind, PresetRecord[]>} */
const BUILT_INS = {
  round: [24, 30, 32].map((diameter_in) => ({ label: `${diameter_in}${INCH} round`, diameter_in })),
  rect: [[39, 46], [36, 36], [48, 48]].map(([width_in, length_in]) => ({ label: `${width_in}${INCH} x ${length_in}${INCH}`, width_in, length_in })),
  wall_round: [24, 30, 32].map((size) => ({ label: `${size}${INCH} Round`, width_in: size, height_in: size })),
  wall_rect: [],
};

/** A size with at most 4 decimals and no trailing zeros. @param {number} value */
export function presetNumber(value) {
  return String(Number(value.toFixed(4)));
}

/** @param {unknown} value */
const size = (value) => {
  if (typeof value !== 'number' && typeof value !== 'string') return 0;
  const number = Number(value);
  return Number.isFinite(number) && number > 0 ? number : 0;
};

/**
 * The two sizes of a record (round: the diameter twice), or null when it is not a valid preset.
 * @param {PresetKind} kind @param {unknown} record
 * @returns {[number, number] | null}
 */
function presetSizes(kind, record) {
  if (!record || typeof record !== 'object') return null;
  const fields = /** @type {PresetRecord} */ (record);
  if (kind === 'round') {
    const diameter = size(fields.diameter_in);
    return diameter ? [diameter, diameter] : null;
  }
  const first = size(fields.width_in);
  const second = size(kind === 'rect' ? fields.length_in ?? fields.height_in : fields.height_in);
  return first && second ? [first, second] : null;
}

/** The key of a preset: the diameter, or width "x" length/height. @param {PresetKind} kind @param {number} width @param {number} height */
export function presetKey(kind, width, height) {
  return kind === 'round' ? presetNumber(width) : `${presetNumber(width)}x${presetNumber(height)}`;
}

/**
 * The label of a preset that brings none.
 * @param {PresetKind} kind @param {number} width @param {number} height
 */
export function defaultPresetLabel(kind, width, height) {
  const [w, h] = [presetNumber(width), presetNumber(height)];
  if (kind === 'round') return `${w}${INCH} Round`;
  if (kind === 'rect') return `${w}${INCH} x ${h}${INCH}`;
  if (kind === 'wall_rect') return `${w}${INCH} x ${h}${INCH} Rectangular`;
  return Math.abs(width - height) < 0.001 ? `${w}${INCH} Round` : `${w}${INCH} x ${h}${INCH} Elliptical`;
}

/**
 * A stored record as kept: valid sizes, its label or the default one.
 * @param {PresetKind} kind @param {unknown} record
 * @returns {{ key: string, record: PresetRecord, listed: ListedPreset } | null}
 */
function normalisePreset(kind, record) {
  const sizes = presetSizes(kind, record);
  if (!sizes) return null;
  const [width, height] = sizes;
  const given = String(/** @type {PresetRecord} */ (record).label ?? '').trim();
  const label = !given || (kind === 'wall_round' && /ellipse/i.test(given)) ? defaultPresetLabel(kind, width, height) : given;
  const key = presetKey(kind, width, height);
  const kept = kind === 'round' ? { label, diameter_in: width }
    : kind === 'rect' ? { label, width_in: width, length_in: height } : { label, width_in: width, height_in: height };
  return { key, record: kept, listed: { key, label, width_in: width, height_in: height } };
}

/** @param {unknown} value @returns {unknown[]} */
const arrayOf = (value) => (Array.isArray(value) ? value : []);

/**
 * A whole set from a stored or partial one: every member an array, deleted keys as texts.
 * @param {unknown} stored
 * @returns {OpeningPresetSet}
 */
export function completePresetSet(stored) {
  const record = stored && typeof stored === 'object' ? /** @type {PresetRecord} */ (stored) : {};
  /** @type {Record<string, unknown[]>} */
  const set = {};
  for (const kind of PRESET_KINDS) set[kind] = arrayOf(record[kind]).filter((entry) => entry && typeof entry === 'object');
  for (const kind of PRESET_KINDS) set[`deleted_${kind}`] = arrayOf(record[`deleted_${kind}`]).map(String);
  return /** @type {OpeningPresetSet} */ (/** @type {unknown} */ (set));
}

/**
 * Records of a kind, valid and not deleted, one per key (the later wins).
 * @param {PresetKind} kind @param {unknown[]} records @param {Set<string>} deleted
 */
function collapse(kind, records, deleted) {
  /** @type {Map<string, NonNullable<ReturnType<typeof normalisePreset>>>} */
  const byKey = new Map();
  for (const record of records) {
    const preset = normalisePreset(kind, record);
    if (!preset || deleted.has(preset.key)) continue;
    byKey.delete(preset.key);
    byKey.set(preset.key, preset);
  }
  return [...byKey.values()];
}

/** @param {ListedPreset} preset */
const sortValue = (preset) => Math.min(preset.width_in, preset.height_in) * 1e4 + Math.max(preset.width_in, preset.height_in);

/**
 * What a row of `kind` offers: built-ins, then the saved presets, without deleted keys,
 * one per key, round by diameter, the others by smaller then larger side.
 * @param {unknown} set @param {PresetKind} kind
 * @returns {ListedPreset[]}
 */
export function presetList(set, kind) {
  const complete = completePresetSet(set);
  const deleted = new Set(complete[`deleted_${kind}`]);
  const listed = collapse(kind, [...BUILT_INS[kind], ...complete[kind]], deleted).map((preset) => preset.listed);
  return listed.sort((a, b) => (kind === 'round' ? a.width_in - b.width_in : sortValue(a) - sortValue(b)));
}

/**
 * The set after saving a row's size: a preset with the default label replaces one with the
 * same key, and the key is no longer deleted.
 * @param {unknown} set @param {PresetKind} kind @param {number} width_in @param {number} height_in length (rect); ignored for round
 * @returns {OpeningPresetSet}
 */
export function withSavedPreset(set, kind, width_in, height_in) {
  const complete = completePresetSet(set);
  const height = kind === 'round' ? width_in : height_in;
  const preset = normalisePreset(kind, kind === 'round' ? { diameter_in: width_in }
    : kind === 'rect' ? { width_in, length_in: height } : { width_in, height_in: height });
  if (!preset) return complete;
  return {
    ...complete,
    [kind]: [...complete[kind].filter((record) => normalisePreset(kind, record)?.key !== preset.key), preset.record],
    [`deleted_${kind}`]: complete[`deleted_${kind}`].filter((key) => key !== preset.key),
  };
}

/**
 * The set after deleting the preset with `key`: gone from the saved ones, and the key
 * hidden (which also hides a built-in or a file preset).
 * @param {unknown} set @param {PresetKind} kind @param {string} key
 * @returns {OpeningPresetSet}
 */
export function withDeletedPreset(set, kind, key) {
  const complete = completePresetSet(set);
  const deleted = complete[`deleted_${kind}`];
  return {
    ...complete,
    [kind]: complete[kind].filter((record) => normalisePreset(kind, record)?.key !== key),
    [`deleted_${kind}`]: deleted.includes(key) ? deleted : [...deleted, key],
  };
}

/**
 * The set kept after start-up: the deleted keys of both, the file's presets followed by the
 * local ones, valid, not deleted and one per key.
 * @param {unknown} file @param {unknown} local
 * @returns {OpeningPresetSet}
 */
export function mergePresetSets(file, local) {
  const [fromFile, fromLocal] = [completePresetSet(file), completePresetSet(local)];
  const merged = completePresetSet({});
  for (const kind of PRESET_KINDS) {
    const deleted = [...new Set([...fromFile[`deleted_${kind}`], ...fromLocal[`deleted_${kind}`]])];
    merged[kind] = collapse(kind, [...fromFile[kind], ...fromLocal[kind]], new Set(deleted)).map((preset) => preset.record);
    merged[`deleted_${kind}`] = deleted;
  }
  return merged;
}

const PHRASES = /** @type {Record<PresetKind, string>} */ ({
  round: 'choose a round top opening',
  rect: 'choose a rectangular top opening',
  wall_round: 'choose a round wall opening',
  wall_rect: 'choose a rectangular wall opening',
});

/** The drop-down's title: "Choose a round top opening". @param {PresetKind} kind */
export function presetPickerTitle(kind) {
  const phrase = PHRASES[kind];
  return phrase[0].toUpperCase() + phrase.slice(1);
}

/** The list's first entry: "Choose a Round Top Opening". @param {PresetKind} kind */
export function presetListHeading(kind) {
  return PHRASES[kind].split(' ').map((word) => (word === 'a' ? word : word[0].toUpperCase() + word.slice(1))).join(' ');
}

/** "round" or "rectangular", as the save button names the kind. @param {PresetKind} kind */
export const presetShapeWord = (kind) => (kind === 'round' || kind === 'wall_round' ? 'round' : 'rectangular');
