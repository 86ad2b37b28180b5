// The wall-opening presets the Buoyancy tab offers on its opening rows: built-ins, labels,
// keys, the list shown, saving, deleting, and merging the host's set with the local one.
// The shared opening-preset module of the custom workspace does not exist yet; this is the
// part the tab needs, kept to the record format every screen stores. No DOM here.

/** @typedef {'wall_round' | 'wall_rect'} WallPresetKind */
/** @typedef {{ label: string, width_in: number, height_in: number }} WallPreset */
/** @typedef {Record<string, unknown[]>} OpeningPresetSet every member of the stored set */

/** Local-storage key of each member of the stored set (shared with the other screens). */
export const OPENING_PRESET_STORAGE_KEYS = {
  round: 'dovrin.roundOpeningPresets',
  rect: 'dovrin.rectOpeningPresets',
  wall_round: 'dovrin.wallRoundOpeningPresets',
  wall_rect: 'dovrin.wallRectOpeningPresets',
  deleted_round: 'dovrin.deletedRoundOpeningPresets',
  deleted_rect: 'dovrin.deletedRectOpeningPresets',
  deleted_wall_round: 'dovrin.deletedWallRoundOpeningPresets',
  deleted_wall_rect: 'dovrin.deletedWallRectOpeningPresets',
};
/** @typedef {keyof typeof OPENING_PRESET_STORAGE_KEYS} PresetMember */

const PRESET_KINDS = /** @type {const} */ (['round', 'rect', 'wall_round', 'wall_rect']);
/** @typedef {typeof PRESET_KINDS[number]} PresetKind */

const INCH = '"';
const BUILT_IN_WALL_ROUND = [24, 30, 32];

/** A size with at most 4 decimals and no trailing zeros. @param {number} inches */
export function inchNumber(inches) {
  return String(Number(inches.toFixed(4)));
}

/** @param {unknown} value */
const positive = (value) => (typeof value === 'number' || typeof value === 'string') && Number(value) > 0 && Number.isFinite(Number(value))
  ? Number(value) : 0;

/**
 * The sizes that identify a stored record of `kind`, or null when it is not a valid preset.
 * @param {PresetKind} kind @param {unknown} record
 * @returns {number[] | null}
 */
function presetSizes(kind, record) {
  if (record === null || typeof record !== 'object') return null;
  const fields = /** @type {Record<string, unknown>} */ (record);
  const sizes = kind === 'round' ? [positive(fields.diameter_in)]
    : kind === 'rect' ? [positive(fields.width_in), positive(fields.length_in ?? fields.height_in)]
      : [positive(fields.width_in), positive(fields.height_in)];
  return sizes.every((size) => size > 0) ? sizes : null;
}

/** @param {number[]} sizes */
const keyOfSizes = (sizes) => sizes.map(inchNumber).join('x');

/**
 * The label a wall preset gets when it has none (or, round, when it speaks of an ellipse).
 * @param {WallPresetKind} kind @param {number} widthIn @param {number} heightIn
 */
export function defaultWallPresetLabel(kind, widthIn, heightIn) {
  if (kind === 'wall_rect') return `${inchNumber(widthIn)}${INCH} x ${inchNumber(heightIn)}${INCH} Rectangular`;
  if (Math.abs(widthIn - heightIn) < 0.001) return `${inchNumber(widthIn)}${INCH} Round`;
  return `${inchNumber(widthIn)}${INCH} x ${inchNumber(heightIn)}${INCH} Elliptical`;
}

/** @param {WallPreset} preset */
export const wallPresetKey = (preset) => keyOfSizes([preset.width_in, preset.height_in]);

/**
 * A stored wall preset as listed, or null when its sizes are not above 0.
 * @param {WallPresetKind} kind @param {unknown} record
 * @returns {WallPreset | null}
 */
function normaliseWallPreset(kind, record) {
  const sizes = presetSizes(kind, record);
  if (!sizes) return null;
  const [width, height] = sizes;
  const given = String(/** @type {Record<string, unknown>} */ (record).label ?? '').trim();
  const label = !given || (kind === 'wall_round' && /ellipse/i.test(given)) ? defaultWallPresetLabel(kind, width, height) : given;
  return { label, width_in: width, height_in: height };
}

/** @param {OpeningPresetSet} set @param {PresetMember} member */
const memberOf = (set, member) => (Array.isArray(set[member]) ? set[member] : []);

/**
 * The presets a row of `kind` offers: built-ins, then the saved ones, without deleted keys,
 * one per key (the later wins), smallest first.
 * @param {OpeningPresetSet} set @param {WallPresetKind} kind
 * @returns {WallPreset[]}
 */
export function wallPresetList(set, kind) {
  const builtIns = kind === 'wall_round' ? BUILT_IN_WALL_ROUND.map((size) => ({ width_in: size, height_in: size })) : [];
  const deleted = new Set(memberOf(set, `deleted_${kind}`).map(String));
  /** @type {Map<string, WallPreset>} */
  const byKey = new Map();
  for (const record of [...builtIns, ...memberOf(set, kind)]) {
    const preset = normaliseWallPreset(kind, record);
    if (!preset || deleted.has(wallPresetKey(preset))) continue;
    byKey.delete(wallPresetKey(preset));
    byKey.set(wallPresetKey(preset), preset);
  }
  const order = (/** @type {WallPreset} */ p) => Math.min(p.width_in, p.height_in) * 1e4 + Math.max(p.width_in, p.height_in);
  return [...byKey.values()].sort((a, b) => order(a) - order(b));
}

/**
 * The set after saving a row's size: a preset with the same key is replaced and the key
 * is no longer deleted.
 * @param {OpeningPresetSet} set @param {WallPresetKind} kind @param {number} widthIn @param {number} heightIn
 * @returns {OpeningPresetSet}
 */
export function withSavedWallPreset(set, kind, widthIn, heightIn) {
  const preset = { label: defaultWallPresetLabel(kind, widthIn, heightIn), width_in: widthIn, height_in: heightIn };
  const key = wallPresetKey(preset);
  const sameKey = (/** @type {unknown} */ record) => {
    const sizes = presetSizes(kind, record);
    return sizes !== null && keyOfSizes(sizes) === key;
  };
  return {
    ...set,
    [kind]: [...memberOf(set, kind).filter((record) => !sameKey(record)), preset],
    [`deleted_${kind}`]: memberOf(set, `deleted_${kind}`).filter((deletedKey) => String(deletedKey) !== key),
  };
}

/**
 * The set after deleting the preset with `key`: gone from the saved ones and its key
 * hidden (which also hides a built-in).
 * @param {OpeningPresetSet} set @param {WallPresetKind} kind @param {string} key
 * @returns {OpeningPresetSet}
 */
export function withDeletedWallPreset(set, kind, key) {
  const deleted = memberOf(set, `deleted_${kind}`).map(String);
  return {
    ...set,
    [kind]: memberOf(set, kind).filter((record) => {
      const sizes = presetSizes(kind, record);
      return sizes === null || keyOfSizes(sizes) !== key;
    }),
    [`deleted_${kind}`]: deleted.includes(key) ? deleted : [...deleted, key],
  };
}

/**
 * The set kept after start-up: deleted keys of both, then the host's presets followed by
 * the local ones, without invalid or deleted ones, one per key (the later wins).
 * @param {OpeningPresetSet} host @param {OpeningPresetSet} local
 * @returns {OpeningPresetSet}
 */
export function mergePresetSets(host, local) {
  /** @type {OpeningPresetSet} */
  const merged = {};
  for (const kind of PRESET_KINDS) {
    const deletedMember = /** @type {PresetMember} */ (`deleted_${kind}`);
    const deleted = [...new Set([...memberOf(host, deletedMember), ...memberOf(local, deletedMember)].map(String))];
    /** @type {Map<string, unknown>} */
    const byKey = new Map();
    for (const record of [...memberOf(host, kind), ...memberOf(local, kind)]) {
      const sizes = presetSizes(kind, record);
      if (!sizes || deleted.includes(keyOfSizes(sizes))) continue;
      const kept = kind === 'wall_round' || kind === 'wall_rect' ? normaliseWallPreset(kind, record) : record;
      byKey.delete(keyOfSizes(sizes));
      byKey.set(keyOfSizes(sizes), kept);
    }
    merged[kind] = [...byKey.values()];
    merged[deletedMember] = deleted;
  }
  return merged;
}
