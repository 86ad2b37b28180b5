// Texts of the dimension fields of the box calculators: a field keeps at most 2 decimals in
// feet and metres and 1 in inches, centimetres and millimetres; a unit change converts the
// text it showed. No DOM here.
import { inchesPerUnit, mapUnitToSystem } from '../../framework/measure/units.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';

/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

/** @type {Record<LengthUnit, number>} */
const FIELD_DECIMALS = { feet: 2, meters: 2, inches: 1, centimeters: 1, millimeters: 1 };

/**
 * `value` with at most `decimals` decimals, trailing zeros dropped, never "-0"; empty for
 * a number that is not finite.
 * @param {number} value @param {number} decimals
 */
export function decimalsText(value, decimals) {
  if (!Number.isFinite(value)) return '';
  const scale = 10 ** decimals;
  // Halves go away from zero, also when binary noise puts them just below (146.05 mm).
  const rounded = Math.sign(value) * Math.round(Math.abs(value) * scale * (1 + 1e-12)) / scale;
  return String(rounded === 0 ? 0 : rounded);
}

/**
 * A length as its field in `unit` shows it.
 * @param {number} value in `unit` @param {string} unit
 */
export function fieldText(value, unit) {
  return decimalsText(value, FIELD_DECIMALS[/** @type {LengthUnit} */ (unit)] ?? 1);
}

/**
 * The text of a field after its unit changes: the same length in `toUnit`; an empty or
 * unreadable text stays as it is.
 * @param {string} text @param {string} fromUnit @param {string} toUnit
 */
export function convertFieldText(text, fromUnit, toUnit) {
  const value = lengthFieldValue(text, fromUnit);
  if (!Number.isFinite(value) || fromUnit === toUnit) return text;
  return fieldText((value * inchesPerUnit(fromUnit)) / inchesPerUnit(toUnit), toUnit);
}

/**
 * A field's default in the unit system: feet become metres, inches millimetres.
 * @param {number} value @param {LengthUnit} unit @param {UnitSystem} system
 * @returns {{ text: string, unit: LengthUnit }}
 */
export function defaultInSystem(value, unit, system) {
  const target = mapUnitToSystem(unit, system);
  return { text: convertFieldText(String(value), unit, target), unit: target };
}
