// Lengths typed the way drawings write them (5'-6 1/2", 66 1/2", 5 ft 6 in), read while the
// Feet-Inch Entry setting is on. Every imperial length field reads its text through here;
// with the setting off, or for a plain decimal, the field keeps its own reading.
import { inchesPerUnit } from './units.js';
import { leadingNumber } from './rounding.js';

let feetInchEntry = false;

/**
 * Follows the Feet-Inch Entry setting; the settings store calls it on load and on every change.
 * @param {unknown} on
 */
export function setFeetInchEntry(on) {
  feetInchEntry = on === true;
}

export function isFeetInchEntry() {
  return feetInchEntry;
}

/** A whole number with a fraction (6 1/2, 6-1/2), a fraction, or a decimal. */
export const QUANTITY = String.raw`(?:\d+[ \t-]+\d+\/\d+|\d+\/\d+|\d+(?:\.\d*)?|\.\d+)`;
export const FOOT_MARK = String.raw`(?:'|(?:feet|foot|ft)(?![a-z]))`;
export const INCH_MARK = String.raw`(?:"|(?:inches|inch|in)(?![a-z]))`;

const WITH_FEET = new RegExp(String.raw`^([+-]?)\s*(${QUANTITY})\s*${FOOT_MARK}(?:\s*-?\s*(${QUANTITY})\s*(${INCH_MARK})?)?$`, 'i');
const WITHOUT_FEET = new RegExp(String.raw`^([+-]?)\s*(${QUANTITY})\s*(${INCH_MARK})?$`, 'i');
const PLAIN_DECIMAL = /^\s*[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:e[+-]?\d+)?\s*$/i;
const MIXED_FRACTION = /^(?:(\d+)[ \t-]+)?(\d+)\/(\d+)$/;
const IMPERIAL_UNITS = ['feet', 'inches'];

/**
 * The typographic marks (′ ″ and curly quotes) as the plain ones.
 * @param {string} text
 */
export function plainMarks(text) {
  return text.replace(/[\u2032\u2018\u2019]/g, "'").replace(/[\u2033\u201c\u201d]/g, '"');
}

/**
 * The number of a quantity text (6 1/2 is 6.5); NaN for a fraction over zero.
 * @param {string} text
 */
export function quantityValue(text) {
  const fraction = MIXED_FRACTION.exec(text);
  if (!fraction) return Number(text);
  const denominator = Number(fraction[3]);
  return denominator === 0 ? Number.NaN : Number(fraction[1] ?? 0) + Number(fraction[2]) / denominator;
}

/**
 * A feet-inch text in inches, or null when it is not a length. Marks decide the unit; a
 * quantity without one is in `unit`, and after a feet mark it is in inches.
 * @param {string} text
 * @param {string} unit
 */
export function feetInchInches(text, unit) {
  const typed = plainMarks(text).trim();
  const withFeet = WITH_FEET.exec(typed);
  const single = withFeet ? null : WITHOUT_FEET.exec(typed);
  let inches;
  if (withFeet) inches = quantityValue(withFeet[2]) * 12 + (withFeet[3] ? quantityValue(withFeet[3]) : 0);
  else if (single) inches = quantityValue(single[2]) * (single[3] ? 1 : inchesPerUnit(unit));
  else return null;
  if (Number.isNaN(inches)) return null;
  return (withFeet ?? single)?.[1] === '-' ? -inches : inches;
}

/**
 * How a length field's text reads: null when the field keeps its own reading (Feet-Inch
 * Entry off, a metric unit, an empty text or a plain decimal), else its inches or the error.
 * @param {unknown} text
 * @param {string} unit the field's unit
 * @returns {{ inches: number } | { error: string } | null}
 */
export function readLengthEntry(text, unit) {
  const typed = String(text ?? '');
  if (!feetInchEntry || !IMPERIAL_UNITS.includes(unit) || typed.trim() === '' || PLAIN_DECIMAL.test(typed)) return null;
  const inches = feetInchInches(typed, unit);
  return inches === null ? { error: `Not a length: ${typed.trim()}` } : { inches };
}

/**
 * Whether a field's text reads as a feet-inch entry that writes its own unit marks (5'6", 5 ft).
 * @param {unknown} text
 * @param {string} unit
 */
export function carriesMarks(text, unit) {
  return readLengthEntry(text, unit) !== null && /[^\d\s./+-]/.test(String(text));
}

/**
 * The inches of a feet-inch text, or null when the field reads the text its own way.
 * @param {unknown} text
 * @param {string} unit
 */
export function enteredInches(text, unit) {
  const entry = readLengthEntry(text, unit);
  return entry && 'inches' in entry ? entry.inches : null;
}

/**
 * A length field's number in its own unit: the exact value of a feet-inch text, else the
 * field's reading of the text (the leading decimal number unless given).
 * @param {unknown} text
 * @param {string} unit
 * @param {(text: unknown) => number} [readPlain]
 */
export function lengthFieldValue(text, unit, readPlain = leadingNumber) {
  const inches = enteredInches(text, unit);
  return inches === null ? readPlain(text) : inches / inchesPerUnit(unit);
}

const SIXTEENTHS_PER_INCH = 16;

/**
 * A length as feet, inches and a fraction to the nearest 1/16": 8' 10 1/2", 4', 6 1/2".
 * @param {number} inches
 */
export function formatFeetInches(inches) {
  const sixteenths = Math.round(Math.abs(inches) * SIXTEENTHS_PER_INCH);
  const sign = inches < 0 && sixteenths > 0 ? '-' : '';
  const feet = Math.floor(sixteenths / (12 * SIXTEENTHS_PER_INCH));
  const rest = sixteenths - feet * 12 * SIXTEENTHS_PER_INCH;
  let numerator = rest % SIXTEENTHS_PER_INCH;
  let denominator = SIXTEENTHS_PER_INCH;
  while (numerator > 0 && numerator % 2 === 0) {
    numerator /= 2;
    denominator /= 2;
  }
  const whole = Math.floor(rest / SIXTEENTHS_PER_INCH);
  const inchText = [whole ? String(whole) : '', numerator ? `${numerator}/${denominator}` : ''].filter(Boolean).join(' ');
  if (!feet) return `${sign}${inchText || '0'}"`;
  return inchText ? `${sign}${feet}' ${inchText}"` : `${sign}${feet}'`;
}
