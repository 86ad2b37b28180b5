// The coating and sealant catalogs as the KO Boxes tab reads them, the package length and
// the sealant quantity text. Kept here until a shared coatings-and-sealants module exists;
// the catalogs themselves are the company's (Settings page). No DOM here.

/** @typedef {{ id: string, name: string, coverage: number }} Coating */
/**
 * @typedef {object} Sealant
 * @property {string} id
 * @property {string} name
 * @property {'roll' | 'box'} unitType
 * @property {number} rollLengthFeet
 * @property {number} boxLengthFeet
 * @property {number} lengthFeet
 * @property {number} lapInches
 * @property {'nearest' | 'up' | 'down'} roundingMethod
 * @property {string} roundingIncrement "none", "whole", "custom" or a number text
 * @property {number} customRoundingIncrement
 */

export const ROUNDING_METHODS = ['nearest', 'up', 'down'];
export const ROUNDING_INCREMENTS = ['none', 'whole', '0.5', '0.25', '0.1'];

/** @param {unknown} value @returns {value is Record<string, any>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** @param {Record<string, any>} record @param {string[]} keys */
function firstPresent(record, keys) {
  const key = keys.find((name) => record[name] !== undefined && record[name] !== null);
  return key === undefined ? undefined : record[key];
}

/** @param {unknown} value @param {number} fallback */
function positiveOr(value, fallback) {
  const number = typeof value === 'string' && value.trim() === '' ? Number.NaN : Number(value);
  return Number.isFinite(number) && number > 0 ? number : fallback;
}

/** @param {unknown} value @param {string} fallback */
function textOr(value, fallback) {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback;
}

/**
 * A whole number when within 0.001 of one, else at most 4 decimals.
 * @param {number} value
 */
export function numberText(value) {
  const whole = Math.round(value);
  if (Math.abs(value - whole) < 0.001) return String(whole);
  return String(Number(value.toFixed(4)));
}

/**
 * The stored list without duplicates of an id: a later element replaces the earlier one
 * in the earlier one's place.
 * @template {{ id: string }} T
 * @param {T[]} items
 */
function collapseIds(items) {
  /** @type {Map<string, T>} */
  const byId = new Map();
  for (const item of items) byId.set(item.id, item);
  return [...byId.values()];
}

/**
 * @param {unknown} stored
 * @returns {Coating[]}
 */
export function readCoatings(stored) {
  const list = Array.isArray(stored) ? stored.filter(isRecord) : [];
  return collapseIds(list.map((record, index) => ({
    id: textOr(record.id, `coating-${index + 1}`),
    name: textOr(record.name, textOr(record.label, `Coating ${index + 1}`)),
    coverage: positiveOr(firstPresent(record, ['coverage', 'coverage_sq_ft_per_gal']), 50),
  })));
}

/**
 * A rounding increment as kept: "custom", a listed one, or the number text of a positive number.
 * @param {unknown} value
 * @returns {string | null}
 */
export function normaliseIncrement(value) {
  const text = typeof value === 'string' ? value.trim().toLowerCase() : typeof value === 'number' ? String(value) : '';
  if (text === 'custom' || ROUNDING_INCREMENTS.includes(text)) return text;
  const number = Number(text);
  return text !== '' && Number.isFinite(number) && number > 0 ? numberText(number) : null;
}

/**
 * @param {unknown} stored
 * @returns {Sealant[]}
 */
export function readSealants(stored) {
  const list = Array.isArray(stored) ? stored.filter(isRecord) : [];
  return collapseIds(list.map((record, index) => {
    const unitType = String(firstPresent(record, ['unitType', 'unit_type']) ?? '').trim().toLowerCase() === 'roll' ? 'roll' : 'box';
    const base = positiveOr(firstPresent(record, ['lengthFeet', 'length_feet', 'length']), 1);
    const rollLengthFeet = positiveOr(firstPresent(record, ['rollLengthFeet', 'roll_length_feet', 'lengthFeet', 'length_feet', 'length']), base);
    const boxLengthFeet = positiveOr(firstPresent(record, ['boxLengthFeet', 'box_length_feet', 'lengthFeet', 'length_feet', 'length']), base);
    const lap = Number(firstPresent(record, ['lapInches', 'lap_inches', 'lap', 'overlapInches', 'overlap_inches']));
    const method = String(firstPresent(record, ['roundingMethod', 'rounding_method']) ?? '');
    const givenCustom = positiveOr(firstPresent(record, ['customRoundingIncrement', 'custom_rounding_increment']), Number.NaN);
    let increment = normaliseIncrement(firstPresent(record, ['roundingIncrement', 'rounding_increment'])) ?? 'whole';
    if (increment === 'custom') increment = numberText(Number.isFinite(givenCustom) ? givenCustom : 1);
    const incrementValue = increment === 'whole' ? 1 : Number(increment);
    return {
      id: textOr(record.id, `sealant-${index + 1}`),
      name: textOr(record.name, textOr(record.label, `Sealant ${index + 1}`)),
      unitType,
      rollLengthFeet,
      boxLengthFeet,
      lengthFeet: unitType === 'roll' ? rollLengthFeet : boxLengthFeet,
      lapInches: Number.isFinite(lap) && lap >= 0 ? lap : 0,
      roundingMethod: /** @type {Sealant['roundingMethod']} */ (ROUNDING_METHODS.includes(method) ? method : 'nearest'),
      roundingIncrement: increment,
      customRoundingIncrement: Number.isFinite(givenCustom) ? givenCustom : Number.isFinite(incrementValue) && incrementValue > 0 ? incrementValue : 1,
    };
  }));
}

/**
 * Feet of sealant in one package of `unitType`.
 * @param {Sealant | null} sealant @param {string} unitType
 */
export function packageLengthFeet(sealant, unitType) {
  if (!sealant) return 0;
  const length = unitType === 'roll' ? sealant.rollLengthFeet : sealant.boxLengthFeet;
  return Math.max(0, Number.isFinite(length) ? length : sealant.lengthFeet);
}

/**
 * The step packages are rounded to; 0 for no rounding.
 * @param {Sealant} sealant
 */
export function sealantRoundingStep(sealant) {
  const increment = sealant.roundingIncrement;
  if (increment === 'none') return 0;
  if (increment === 'whole') return 1;
  if (increment === 'custom') return Math.max(0.0001, sealant.customRoundingIncrement || 1);
  const value = increment.trim() === '' ? 1 : Number(increment);
  return Math.max(0.0001, Number.isFinite(value) ? value : 1);
}

/**
 * How many packages a length of sealant takes, as text: "2 boxes", "0.13 boxes", "1 roll".
 * @param {number} lengthFeet @param {Sealant | null} sealant @param {string} unitType
 */
export function sealantQuantityText(lengthFeet, sealant, unitType) {
  const packageFeet = packageLengthFeet(sealant, unitType);
  if (!sealant || !(lengthFeet > 0) || !(packageFeet > 0)) return '-';
  const exact = lengthFeet / packageFeet;
  const step = sealantRoundingStep(sealant);
  let rounded = exact;
  if (step > 0) {
    const steps = exact / step;
    const whole = sealant.roundingMethod === 'up' ? Math.ceil(steps) : sealant.roundingMethod === 'down' ? Math.floor(steps) : Math.floor(steps + 0.5);
    rounded = Math.max(0, whole * step);
  }
  const shown = rounded === 0 ? exact : rounded;
  const word = unitType === 'roll' ? (shown === 1 ? 'roll' : 'rolls') : (shown === 1 ? 'box' : 'boxes');
  return `${shown.toLocaleString(undefined, { maximumFractionDigits: 2 })} ${word}`;
}
