// The coating and sealant catalog records: how a stored list is read and normalised, and
// the one-record lists a catalog falls back to when it is empty.
import { formatTrimmed } from '../../framework/measure/rounding.js';

/** @typedef {{ id: string, name: string, coverage: number }} Coating */
/** @typedef {'roll' | 'box'} SealantUnitType */
/** @typedef {'inside' | 'midpoint' | 'outside'} PerimeterBasis */
/** @typedef {'nearest' | 'up' | 'down'} RoundingMethod */
/**
 * @typedef {object} Sealant
 * @property {string} id
 * @property {string} name
 * @property {SealantUnitType} unitType
 * @property {number} rollLengthFeet
 * @property {number} boxLengthFeet
 * @property {number} lengthFeet the length of the current unit type
 * @property {number} lapInches the overlap added to each joint
 * @property {PerimeterBasis} perimeterBasis
 * @property {RoundingMethod} roundingMethod
 * @property {string} roundingIncrement "none", "whole" or a number text
 * @property {number} customRoundingIncrement
 */

export const DEFAULT_COVERAGE = 50;
export const FIXED_INCREMENTS = ['none', 'whole', '0.5', '0.25', '0.1'];
export const PERIMETER_BASES = /** @type {PerimeterBasis[]} */ (['inside', 'midpoint', 'outside']);
export const ROUNDING_METHODS = /** @type {RoundingMethod[]} */ (['nearest', 'up', 'down']);

/** @returns {Coating[]} */
export function defaultCoatings() {
  return [{ id: 'default-coating', name: 'Default Coating', coverage: DEFAULT_COVERAGE }];
}

/** @returns {Sealant[]} */
export function defaultSealants() {
  return [{
    id: 'default-sealant', name: 'Default Sealant', unitType: 'box', rollLengthFeet: 116, boxLengthFeet: 116, lengthFeet: 116,
    lapInches: 0, perimeterBasis: 'midpoint', roundingMethod: 'nearest', roundingIncrement: 'whole', customRoundingIncrement: 1,
  }];
}

/**
 * A catalog number text: whole within 0.001, else at most 4 decimals.
 * @param {number} value
 */
export function numberText(value) {
  if (!Number.isFinite(value)) return '';
  const whole = Math.round(value);
  return Math.abs(value - whole) < 0.001 ? String(whole === 0 ? 0 : whole) : formatTrimmed(value);
}

/**
 * "prefix-" + the time in base 36 + "-" + 6 random base-36 characters.
 * @param {string} prefix
 * @param {number} [now]
 * @param {() => number} [random]
 */
export function newCatalogId(prefix, now = Date.now(), random = Math.random) {
  let tail = '';
  while (tail.length < 6) tail += Math.floor(random() * 36).toString(36);
  return `${prefix}-${now.toString(36)}-${tail}`;
}

/**
 * A number from a stored number or number text; NaN for anything else.
 * @param {unknown} value
 */
export function storedNumber(value) {
  if (typeof value === 'number') return value;
  if (typeof value === 'string' && value.trim() !== '') return Number(value.trim());
  return Number.NaN;
}

/** @param {unknown} value */
const positive = (value) => { const n = storedNumber(value); return Number.isFinite(n) && n > 0 ? n : null; };
/** @param {unknown} value */
const nonNegative = (value) => { const n = storedNumber(value); return Number.isFinite(n) && n >= 0 ? n : null; };
/** @param {unknown} value */
const trimmedText = (value) => (typeof value === 'string' ? value.trim() : '');

/**
 * The first of `keys` that the record holds, with the key it came from.
 * @param {Record<string, unknown>} record
 * @param {string[]} keys
 * @returns {[key: string | null, value: unknown]}
 */
function firstPresent(record, keys) {
  for (const key of keys) if (record[key] !== undefined && record[key] !== null) return [key, record[key]];
  return [null, undefined];
}

/** @param {unknown} value @returns {value is Record<string, unknown>} */
export function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

/**
 * @param {Record<string, unknown>} raw
 * @param {string} prefix
 */
function recordId(raw, prefix) {
  return trimmedText(raw.id) || newCatalogId(prefix);
}

/**
 * @param {Record<string, unknown>} raw
 * @param {number} position 1-based place in the list
 * @returns {Coating}
 */
export function normaliseCoating(raw, position) {
  return {
    id: recordId(raw, 'coating'),
    name: trimmedText(raw.name) || trimmedText(raw.label) || `Coating ${position}`,
    coverage: positive(firstPresent(raw, ['coverage', 'coverage_sq_ft_per_gal'])[1]) ?? DEFAULT_COVERAGE,
  };
}

/**
 * "custom" and numbers become number texts; the five fixed increments stay; anything else is "whole".
 * @param {unknown} raw
 * @param {number} customIncrement
 */
export function normaliseIncrement(raw, customIncrement) {
  const text = typeof raw === 'number' ? String(raw) : trimmedText(raw).toLowerCase();
  if (text === 'custom') return numberText(customIncrement);
  if (text === 'none' || text === 'whole') return text;
  const value = positive(text);
  return value === null ? 'whole' : numberText(value);
}

/**
 * @param {Record<string, unknown>} raw
 * @param {number} position 1-based place in the list
 * @returns {Sealant}
 */
export function normaliseSealant(raw, position) {
  const unitType = trimmedText(firstPresent(raw, ['unitType', 'unit_type'])[1]).toLowerCase() === 'roll' ? 'roll' : 'box';
  const [baseKey, baseValue] = firstPresent(raw, ['lengthFeet', 'length_feet', 'length']);
  const baseLength = positive(baseValue) ?? 1;
  const lengthFrom = (/** @type {string[]} */ keys) =>
    positive(firstPresent(raw, baseKey ? [...keys, baseKey] : keys)[1]) ?? baseLength;
  const rollLengthFeet = lengthFrom(['rollLengthFeet', 'roll_length_feet']);
  const boxLengthFeet = lengthFrom(['boxLengthFeet', 'box_length_feet']);
  const basis = trimmedText(firstPresent(raw, ['perimeterBasis', 'perimeter_basis'])[1]).toLowerCase();
  const method = trimmedText(firstPresent(raw, ['roundingMethod', 'rounding_method'])[1]).toLowerCase();
  const givenCustom = positive(firstPresent(raw, ['customRoundingIncrement', 'custom_rounding_increment'])[1]);
  const roundingIncrement = normaliseIncrement(firstPresent(raw, ['roundingIncrement', 'rounding_increment'])[1], givenCustom ?? 1);
  return {
    id: recordId(raw, 'sealant'),
    name: trimmedText(raw.name) || trimmedText(raw.label) || `Sealant ${position}`,
    unitType,
    rollLengthFeet,
    boxLengthFeet,
    lengthFeet: unitType === 'roll' ? rollLengthFeet : boxLengthFeet,
    lapInches: nonNegative(firstPresent(raw, ['lapInches', 'lap_inches', 'lap', 'overlapInches', 'overlap_inches'])[1]) ?? 0,
    perimeterBasis: /** @type {PerimeterBasis[]} */ (PERIMETER_BASES).find((b) => b === basis) ?? 'midpoint',
    roundingMethod: /** @type {RoundingMethod[]} */ (ROUNDING_METHODS).find((m) => m === method) ?? 'nearest',
    roundingIncrement,
    customRoundingIncrement: givenCustom ?? positive(roundingIncrement) ?? 1,
  };
}

/**
 * Normalises every record of a stored list; a later record with an id already seen takes
 * the earlier one's place. Elements that are not records are skipped.
 * @template T
 * @param {unknown} list
 * @param {(raw: Record<string, unknown>, position: number) => T & { id: string }} normalise
 * @returns {T[]}
 */
function normaliseList(list, normalise) {
  if (!Array.isArray(list)) return [];
  /** @type {Map<string, T>} */
  const byId = new Map();
  list.forEach((raw, index) => {
    if (!isRecord(raw)) return;
    const record = normalise(raw, index + 1);
    byId.set(record.id, record);
  });
  return [...byId.values()];
}

/**
 * The stored coatings as records; empty when there is nothing usable.
 * @param {unknown} list
 */
export function normaliseCoatingList(list) {
  return normaliseList(list, normaliseCoating);
}

/** @param {unknown} list */
export function normaliseSealantList(list) {
  return normaliseList(list, normaliseSealant);
}

/**
 * The coating catalog of a stored value: its records, or the default list.
 * @param {unknown} stored
 */
export function coatingCatalog(stored) {
  const list = normaliseCoatingList(stored);
  return list.length ? list : defaultCoatings();
}

/** @param {unknown} stored */
export function sealantCatalog(stored) {
  const list = normaliseSealantList(stored);
  return list.length ? list : defaultSealants();
}
