// The height and width fields of a joint half: what typing keeps, what the field shows
// and what it stores (inches), in inches or whole millimetres. Pure.

const MM_PER_INCH = 25.4;

/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

/**
 * What a field keeps of typed text: digits and the first decimal point (imperial), or
 * digits only (metric).
 * @param {string} text
 * @param {UnitSystem} system
 */
export function keptLengthText(text, system) {
  const digitsAndPoints = String(text).replace(system === 'metric' ? /[^0-9]/g : /[^0-9.]/g, '');
  const point = digitsAndPoints.indexOf('.');
  return point < 0 ? digitsAndPoints : digitsAndPoints.slice(0, point + 1) + digitsAndPoints.slice(point + 1).replace(/\./g, '');
}

/**
 * The inches a field's text stands for; a text that is not a positive number stores 0.
 * @param {string} text
 * @param {UnitSystem} system
 */
export function lengthTextToInches(text, system) {
  const kept = keptLengthText(text, system);
  const value = kept === '' || kept === '.' ? Number.NaN : Number(kept);
  if (!Number.isFinite(value) || value <= 0) return 0;
  return system === 'metric' ? value / MM_PER_INCH : value;
}

/**
 * What a field shows for a stored length: inches with up to 2 decimals and the inch mark,
 * or whole millimetres.
 * @param {number} inches
 * @param {UnitSystem} system
 */
export function lengthFieldText(inches, system) {
  const value = Number.isFinite(inches) && inches > 0 ? inches : 0;
  if (system === 'metric') return String(Math.round(value * MM_PER_INCH));
  return `${Number(value.toFixed(2))} "`;
}

/**
 * The field's caption and the unit its accessible name ends with.
 * @param {'Height' | 'Width'} caption
 * @param {UnitSystem} system
 */
export function lengthFieldCaption(caption, system) {
  return system === 'metric'
    ? { caption, unit: '(mm)', ariaUnit: 'in millimeters' }
    : { caption, unit: '', ariaUnit: 'in inches' };
}
