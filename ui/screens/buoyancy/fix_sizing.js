// Sizing the fix of a failing structure: the smallest base extension, and separately the
// smallest concrete fill, with which the buoyancy check passes, every other input as typed.
// Each candidate is written as its field would hold it and run through the check itself,
// so an answer is exactly what "Use" types and what the tab then computes. No DOM here.
//
// The margin is affine in the base area (so monotone in the extension) and in the fill
// depth, but not always rising: in ground a wider base also adds submerged base, and with
// light concrete or a high safety factor that uplift outgrows the weight and soil it adds.
// So the search does not assume a direction: it scans the range for the first passing
// sample and bisects only between it and the failing sample before it.
import { LENGTH_UNITS, inchesPerUnit, isLengthUnit } from '../../framework/measure/units.js';
import { computeBuoyancy, fieldFeet, isShowableResult, readBuoyancyValues } from './buoyancy_model.js';
import { dimensionText } from './buoyancy_format.js';

/** @typedef {import('./buoyancy_model.js').BuoyancyForm} BuoyancyForm */
/** @typedef {import('./buoyancy_model.js').BuoyancyValues} BuoyancyValues */
/** @typedef {import('./buoyancy_model.js').BuoyancyResult} BuoyancyResult */
/** @typedef {'baseExtension' | 'concreteFill'} FixKey */

/** Answers are rounded up to a size that gets built: 1/2 in, or 10 mm in metric. */
export const TO_PASS_STEP_INCHES = { imperial: 0.5, metric: 10 * inchesPerUnit('millimeters') };
/** The widest base extension tried; beyond it the structure needs another design, not a wider base. */
export const MAX_BASE_EXTENSION = {
  imperial: { inches: 120, text: '10 ft' },
  metric: { inches: 3000 * inchesPerUnit('millimeters'), text: '3 m' },
};
const SCAN_SAMPLES = 16;

/**
 * What makes a failing structure pass by one input: the field text in its unit, or why no
 * value up to the bound does.
 * @typedef {{ found: true, text: string, unit: string } | { found: false, reason: string }} FixSize
 */

/**
 * @typedef {{ passes: true } | { passes: false, baseExtension: FixSize, concreteFill: FixSize }} ToPass
 */

/**
 * The text a field holds for `inches` in `unit`, rounded up at the tab's decimals (3 in ft
 * and m, 1 in in, cm and mm) so that rounding never makes it smaller.
 * @param {number} inches @param {string} unit
 */
function fieldTextAtLeast(inches, unit) {
  const scale = unit === 'feet' || unit === 'meters' ? 1000 : 10;
  const shown = Math.ceil((inches / inchesPerUnit(unit)) * scale - 1e-6) / scale;
  return String(Number(shown.toFixed(3)));
}

/**
 * The smallest n in 0..last for which `passesAt(n)`, or null.
 * @param {(n: number) => boolean} passesAt @param {number} last
 */
function smallestPassing(passesAt, last) {
  let failing = -1;
  for (let sample = 0; sample <= SCAN_SAMPLES; sample += 1) {
    const n = Math.round((sample * last) / SCAN_SAMPLES);
    if (n <= failing) continue;
    if (!passesAt(n)) {
      failing = n;
      continue;
    }
    let passing = n;
    while (passing - failing > 1) {
      const middle = Math.floor((failing + passing) / 2);
      if (passesAt(middle)) passing = middle;
      else failing = middle;
    }
    return passing;
  }
  return null;
}

/**
 * The smallest value of one field on the step grid, up to `maxInches`, with which `form`
 * passes; else why not, told from the checks at both ends of the range.
 * @param {BuoyancyForm} form @param {BuoyancyValues} values the form as typed
 * @param {FixKey} key @param {number} maxInches
 * @param {(atZero: BuoyancyResult, atBound: BuoyancyResult) => string} unreachable
 * @returns {FixSize}
 */
function sizeField(form, values, key, maxInches, unreachable) {
  const step = TO_PASS_STEP_INCHES[form.unitSystem];
  const { unit } = form.dimensions[key];
  const textAt = (/** @type {number} */ n) => fieldTextAtLeast(n * step, unit);
  // Neither field feeds another value of the record (the openings are the costly part), so
  // the candidate is read into the record as typed, as reading the whole form would.
  const resultAt = (/** @type {number} */ n) => computeBuoyancy({ ...values, [key]: fieldFeet(textAt(n), unit) });
  const last = Math.max(0, Math.floor(maxInches / step + 1e-9));
  const n = smallestPassing((candidate) => resultAt(candidate).passed, last);
  return n === null ? { found: false, reason: unreachable(resultAt(0), resultAt(last)) } : { found: true, text: textAt(n), unit };
}

/**
 * What makes `form` pass: nothing when it passes as typed, else the base extension and the
 * concrete fill that each would, alone.
 * @param {BuoyancyForm} form
 * @returns {ToPass}
 */
export function sizeToPass(form) {
  const values = readBuoyancyValues(form);
  const result = computeBuoyancy(values);
  if (result.passed) return { passes: true };
  if (!isShowableResult(result)) {
    /** @type {FixSize} */
    const tooLarge = { found: false, reason: 'the figures are too large to compute' };
    return { passes: false, baseExtension: tooLarge, concreteFill: tooLarge };
  }
  const bound = MAX_BASE_EXTENSION[form.unitSystem];
  const heightUnit = form.dimensions.waterHeight.unit;
  const height = `${dimensionText((values.waterHeight * 12) / inchesPerUnit(heightUnit), heightUnit)} ${unitLabel(heightUnit)}`;
  return {
    passes: false,
    baseExtension: sizeField(form, values, 'baseExtension', bound.inches, (atZero, atBound) => (atBound.margin < atZero.margin
      ? 'a wider base adds more uplift than weight' : `needs a base extension over ${bound.text}`)),
    concreteFill: sizeField(form, values, 'concreteFill', values.waterHeight * 12, () => `needs fill deeper than the structure height of ${height}`),
  };
}

/** @param {string} unit */
function unitLabel(unit) {
  return isLengthUnit(unit) ? LENGTH_UNITS[unit].label : unit;
}

/**
 * "18.5 in", or "Not reachable".
 * @param {FixSize} fix
 */
export function fixValueText(fix) {
  return fix.found ? `${fix.text} ${unitLabel(fix.unit)}` : 'Not reachable';
}

/**
 * "18.5 in", or "Not reachable (needs …)".
 * @param {FixSize} fix
 */
export function fixSizeText(fix) {
  return fix.found ? fixValueText(fix) : `${fixValueText(fix)} (${fix.reason})`;
}
