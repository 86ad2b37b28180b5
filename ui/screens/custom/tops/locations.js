// The opening locations a row offers: the built-in lists, the user's location presets kept
// in local storage, filtering by top and opening shape, legacy ids, and the preset edits
// with their messages. No DOM here.
import { seedTopHoleLocationPresets } from '../top_opening_locations.js';

/**
 * @typedef {object} LocationPreset
 * @property {string} id
 * @property {string} label
 * @property {boolean} offset
 * @property {boolean} rotated
 * @property {boolean} protected
 * @property {number} top_in
 * @property {number} left_in
 */
/** @typedef {{ round: LocationPreset[], rect: LocationPreset[] }} LocationPresetLists */

export const TOP_HOLE_LOCATION_PRESETS_KEY = 'dovrin.topHoleLocationPresets.v1';
/** Window event after another owner rewrote the stored location lists. */
export const TOP_HOLE_LOCATIONS_CHANGED_EVENT = 'dovrin-top-hole-locations-changed';

const DIAGONAL_LOCATIONS = [
  ['diagonal-lower-left', 'Offset Lower Left'], ['diagonal-lower-right', 'Offset Lower Right'],
  ['diagonal-upper-left', 'Offset Upper Left'], ['diagonal-upper-right', 'Offset Upper Right'],
];

const LEGACY_RECT_IDS = /** @type {Record<string, string>} */ ({
  'backward-offset': 'reverse-offset-top',
  'backward-offset-right': 'reverse-offset-right',
  'backward-centered': 'reverse-centered',
});

/** @param {string} id @param {string} label @param {boolean} isProtected @returns {LocationPreset} */
const builtIn = (id, label, isProtected) => ({ id, label, offset: false, rotated: false, protected: isProtected, top_in: 0, left_in: 0 });

/**
 * A stored rectangular location id in today's naming.
 * @param {string} id
 */
export function currentRectLocationId(id) {
  if (LEGACY_RECT_IDS[id]) return LEGACY_RECT_IDS[id];
  return id.replace(/^(reverse-)?corner-(upper|lower)-/, (_, reverse = '', edge) => `${reverse}corner-${edge === 'upper' ? 'top' : 'bottom'}-`);
}

/**
 * A stored preset record made usable, or null.
 * @param {unknown} raw
 * @returns {LocationPreset | null}
 */
function normalisePreset(raw) {
  if (raw === null || typeof raw !== 'object') return null;
  const record = /** @type {Record<string, unknown>} */ (raw);
  const id = String(record.id ?? '').trim();
  if (!id) return null;
  const number = (/** @type {unknown} */ value) => (Number.isFinite(Number(value)) ? Number(value) : 0);
  return {
    id, label: String(record.label ?? id), offset: record.offset === true, rotated: record.rotated === true,
    protected: record.protected === true || id === 'custom', top_in: number(record.top_in), left_in: number(record.left_in),
  };
}

/**
 * The stored lists, or the built-in ones where none is stored; "Custom" always present.
 * @param {unknown} stored
 * @returns {LocationPresetLists}
 */
export function locationPresetLists(stored) {
  const seeds = seedTopHoleLocationPresets();
  const record = stored !== null && typeof stored === 'object' ? /** @type {Record<string, unknown>} */ (stored) : {};
  /** @param {'round' | 'rect'} kind */
  const listOf = (kind) => {
    const raw = Array.isArray(record[kind]) ? /** @type {unknown[]} */ (record[kind]) : seeds[kind];
    /** @type {Map<string, LocationPreset>} */
    const byId = new Map();
    for (const entry of raw) {
      const preset = normalisePreset(entry);
      if (!preset) continue;
      if (kind === 'rect') preset.id = currentRectLocationId(preset.id);
      byId.set(preset.id, preset);
    }
    if (!byId.has('custom')) byId.set('custom', builtIn('custom', 'Custom', true));
    return [...byId.values()];
  };
  return { round: listOf('round'), rect: listOf('rect') };
}

/** Built-in lists as a fresh start ("Restore Top Opening Location Defaults"). @returns {LocationPresetLists} */
export function defaultLocationPresetLists() {
  return locationPresetLists(seedTopHoleLocationPresets());
}

/** @param {string} id */
const isCorner = (id) => /^(reverse-)?corner-/.test(id);

/**
 * The locations one opening row offers, sorted by label.
 * @param {LocationPresetLists} lists
 * @param {{ kind: 'round' | 'rect', width: number, length: number }} opening
 * @param {'round' | 'rectangular'} topShape
 * @returns {LocationPreset[]}
 */
export function locationOptions(lists, opening, topShape) {
  const roundTop = topShape === 'round';
  const distinctSides = opening.kind === 'rect' && Math.abs(opening.width - opening.length) > 0.001;
  const entries = [...lists[opening.kind]];
  if (roundTop && opening.kind === 'round') entries.push(...DIAGONAL_LOCATIONS.map(([id, label]) => builtIn(id, label, true)));
  const shown = entries.filter((entry) => {
    if (roundTop && isCorner(entry.id)) return false;
    if (!roundTop && entry.id.startsWith('diagonal-')) return false;
    if (entry.id.startsWith('reverse-') && !distinctSides) return false;
    return true;
  });
  return shown.sort((a, b) => a.label.localeCompare(b.label, undefined, { sensitivity: 'base' }));
}

/**
 * The location a row keeps: its stored id (legacy ids mapped) when offered, else
 * "offset-top", else the first entry, else "custom".
 * @param {string} stored @param {LocationPreset[]} options @param {'round' | 'rect'} kind
 */
export function keptLocation(stored, options, kind) {
  const id = kind === 'rect' ? currentRectLocationId(String(stored ?? '')) : String(stored ?? '');
  const ids = options.map((option) => option.id);
  if (ids.includes(id)) return id;
  if (ids.includes('offset-top')) return 'offset-top';
  return ids[0] ?? 'custom';
}

/** @param {string} label @param {LocationPreset[]} list @param {string} [exceptId] */
export const labelTaken = (label, list, exceptId) =>
  list.some((entry) => entry.id !== exceptId && entry.label.trim().toLowerCase() === label.trim().toLowerCase());

/**
 * A new preset id: "user-" + the folded label, "-2", "-3" … on collision.
 * @param {string} label @param {LocationPreset[]} list
 */
export function newLocationPresetId(label, list) {
  const folded = label.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '') || 'location';
  const base = `user-${folded}`;
  const ids = new Set(list.map((entry) => entry.id));
  if (!ids.has(base)) return base;
  let n = 2;
  while (ids.has(`${base}-${n}`)) n += 1;
  return `${base}-${n}`;
}

/** The offset description in the messages. @param {'vt3000' | 'velmar'} mode @param {[string, string]} edges */
export function offsetDescription(mode, edges) {
  return mode === 'velmar' ? 'Velmar input From Top and From Left' : `from ${edges[0]} and from ${edges[1]}`;
}

/** @typedef {{ ok: true, list: LocationPreset[], selected: string } | { ok: false, title: string, message: string }} PresetEdit */

/**
 * Adds a preset holding the current offsets.
 * @param {LocationPreset[]} list @param {string} name @param {{ top_in: number, left_in: number, rotated: boolean }} offsets
 * @returns {PresetEdit}
 */
export function addLocationPreset(list, name, offsets) {
  const label = name.trim();
  if (!label) return { ok: false, title: 'Name Required', message: 'Enter a name for the opening location preset.' };
  if (labelTaken(label, list)) return { ok: false, title: 'Name Already Exists', message: 'That opening location preset name already exists.' };
  const preset = { id: newLocationPresetId(label, list), label, offset: true, rotated: offsets.rotated, protected: false, top_in: offsets.top_in, left_in: offsets.left_in };
  return { ok: true, list: [...list, preset], selected: preset.id };
}

/**
 * Overwrites the selected preset's offsets.
 * @param {LocationPreset[]} list @param {string} selected @param {{ top_in: number, left_in: number, rotated: boolean }} offsets @param {string} description
 * @returns {PresetEdit}
 */
export function saveLocationPreset(list, selected, offsets, description) {
  if (selected === 'custom' || !list.some((entry) => entry.id === selected)) {
    return { ok: false, title: 'Custom Cannot Be Saved', message: `Choose or add a named opening location before saving ${description}.` };
  }
  return {
    ok: true, selected,
    list: list.map((entry) => (entry.id === selected ? { ...entry, offset: true, rotated: offsets.rotated, top_in: offsets.top_in, left_in: offsets.left_in } : entry)),
  };
}

/**
 * @param {LocationPreset[]} list @param {string} selected @param {string} name
 * @returns {PresetEdit}
 */
export function renameLocationPreset(list, selected, name) {
  const label = name.trim();
  if (!label) return { ok: false, title: 'Name Required', message: 'Enter a name for the opening location preset.' };
  if (selected === 'custom') return { ok: false, title: 'Custom Cannot Be Renamed', message: 'Choose or add a named opening location before renaming it.' };
  if (labelTaken(label, list, selected)) return { ok: false, title: 'Name Already Exists', message: 'That opening location preset name already exists.' };
  return { ok: true, selected, list: list.map((entry) => (entry.id === selected ? { ...entry, label } : entry)) };
}

/**
 * The question before removing, or the refusal for a protected entry.
 * @param {LocationPreset} entry @param {string} description
 */
export function removalQuestion(entry, description) {
  if (entry.protected || entry.id === 'custom') {
    return { allowed: false, title: 'Custom Cannot Be Removed', message: `Custom is needed for manual ${description} locations.` };
  }
  return { allowed: true, title: 'Remove Opening Location', message: `Remove "${entry.label}" from opening locations?` };
}
