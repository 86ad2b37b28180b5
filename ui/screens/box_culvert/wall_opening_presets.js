// The saved opening presets as the Box Culvert tab uses them: the wall-opening lists with
// their labels, and the merge of the host's file with local storage at start-up. The set
// is shared with the custom workspace, so every member is carried through. No DOM here.

/** @typedef {'round' | 'rect' | 'wall_round' | 'wall_rect'} PresetKind */
/** @typedef {Record<string, any>} PresetRecord */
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
/** @typedef {{ key: string, label: string, width_in: number, height_in: number }} WallPreset */

export const PRESET_KINDS = /** @type {PresetKind[]} */ (['round', 'rect', 'wall_round', 'wall_rect']);

const BUILT_IN_WALL_ROUND = [24, 30, 32].map((size) => ({ width_in: size, height_in: size }));

/** @param {number} value */
export function presetNumber(value) {
  return String(Number(value.toFixed(4)));
}

/** @param {unknown} value */
const size = (value) => {
  const number = Number(value);
  return Number.isFinite(number) && number > 0 ? number : 0;
};

/**
 * The sizes and key of a record of `kind`, or null when it is not a valid preset.
 * @param {PresetKind} kind @param {PresetRecord} record
 */
function presetSizes(kind, record) {
  if (!record || typeof record !== 'object') return null;
  if (kind === 'round') {
    const diameter = size(record.diameter_in);
    return diameter ? { key: presetNumber(diameter), sizes: [diameter] } : null;
  }
  const first = size(record.width_in);
  const second = size(kind === 'rect' ? record.length_in ?? record.height_in : record.height_in);
  return first && second ? { key: `${presetNumber(first)}x${presetNumber(second)}`, sizes: [first, second] } : null;
}

/**
 * The label a wall preset gets when it brings none.
 * @param {'wall_round' | 'wall_rect'} kind @param {number} width @param {number} height
 */
export function defaultWallLabel(kind, width, height) {
  if (kind === 'wall_rect') return `${presetNumber(width)}" x ${presetNumber(height)}" Rectangular`;
  return Math.abs(width - height) < 0.001 ? `${presetNumber(width)}" Round` : `${presetNumber(width)}" x ${presetNumber(height)}" Elliptical`;
}

/**
 * The presets of a kind, valid, not deleted, one per key (the later wins), in the order given.
 * @param {PresetKind} kind @param {PresetRecord[]} records @param {string[]} deleted
 */
function collapse(kind, records, deleted) {
  /** @type {Map<string, PresetRecord>} */
  const byKey = new Map();
  for (const record of records) {
    const sizes = presetSizes(kind, record);
    if (sizes && !deleted.includes(sizes.key)) byKey.set(sizes.key, record);
  }
  return [...byKey.values()];
}

/** @param {unknown} value */
const list = (value) => (Array.isArray(value) ? value : []);

/**
 * The set from a stored or loaded record, every member a list.
 * @param {unknown} stored
 * @returns {OpeningPresetSet}
 */
export function completeSet(stored) {
  const record = stored && typeof stored === 'object' ? /** @type {Record<string, unknown>} */ (stored) : {};
  /** @type {any} */
  const set = {};
  for (const kind of PRESET_KINDS) {
    set[kind] = list(record[kind]).filter((item) => item && typeof item === 'object');
    set[`deleted_${kind}`] = list(record[`deleted_${kind}`]).map(String);
  }
  return set;
}

/**
 * Start-up: the deleted keys of both, the file's presets followed by local storage's,
 * filtered and one per key.
 * @param {unknown} file @param {unknown} local
 * @returns {OpeningPresetSet}
 */
export function mergePresetSets(file, local) {
  const a = completeSet(file);
  const b = completeSet(local);
  /** @type {any} */
  const merged = {};
  for (const kind of PRESET_KINDS) {
    const deleted = [...new Set([...a[`deleted_${kind}`], ...b[`deleted_${kind}`]])];
    merged[kind] = collapse(kind, [...a[kind], ...b[kind]], deleted);
    merged[`deleted_${kind}`] = deleted;
  }
  return merged;
}

/**
 * The list a wall-opening row offers: built-ins (round only) and saved presets, labelled,
 * without deleted keys, sorted by the smaller then the larger side.
 * @param {OpeningPresetSet} set @param {'wall_round' | 'wall_rect'} kind
 * @returns {WallPreset[]}
 */
export function wallPresetList(set, kind) {
  const records = [...(kind === 'wall_round' ? BUILT_IN_WALL_ROUND : []), ...set[kind]];
  return collapse(kind, records, set[`deleted_${kind}`]).map((record) => {
    const width = size(record.width_in);
    const height = size(record.height_in);
    const own = typeof record.label === 'string' ? record.label.trim() : '';
    const rebuilt = !own || (kind === 'wall_round' && /ellipse/i.test(own));
    return { key: `${presetNumber(width)}x${presetNumber(height)}`, label: rebuilt ? defaultWallLabel(kind, width, height) : own, width_in: width, height_in: height };
  }).sort((p, q) => (Math.min(p.width_in, p.height_in) * 10000 + Math.max(p.width_in, p.height_in))
    - (Math.min(q.width_in, q.height_in) * 10000 + Math.max(q.width_in, q.height_in)));
}

/**
 * The set with a row's size saved as a preset of `kind`.
 * @param {OpeningPresetSet} set @param {'wall_round' | 'wall_rect'} kind @param {number} width_in @param {number} height_in
 * @returns {OpeningPresetSet}
 */
export function withSavedPreset(set, kind, width_in, height_in) {
  const key = `${presetNumber(width_in)}x${presetNumber(height_in)}`;
  const kept = set[kind].filter((record) => presetSizes(kind, record)?.key !== key);
  return {
    ...set,
    [kind]: [...kept, { label: defaultWallLabel(kind, width_in, height_in), width_in, height_in }],
    [`deleted_${kind}`]: set[`deleted_${kind}`].filter((deleted) => deleted !== key),
  };
}

/**
 * The set without the preset of `key`, which stays hidden.
 * @param {OpeningPresetSet} set @param {'wall_round' | 'wall_rect'} kind @param {string} key
 * @returns {OpeningPresetSet}
 */
export function withDeletedPreset(set, kind, key) {
  return {
    ...set,
    [kind]: set[kind].filter((record) => presetSizes(kind, record)?.key !== key),
    [`deleted_${kind}`]: [...new Set([...set[`deleted_${kind}`], key])],
  };
}
