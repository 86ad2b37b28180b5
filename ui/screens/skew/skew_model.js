// The Skew tab's arithmetic: the opening a pipe needs where it crosses a wall at an angle,
// the texts it is shown with, and the stored record. No DOM here.
import { SYSTEM_LENGTH_UNITS, inchesPerUnit, isLengthUnit } from '../../framework/measure/units.js';
import { leadingNumber, roundToStep } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { isShowableNumber } from '../../framework/measure/formatting.js';

/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

/** Mark after a shown length and the decimals of results and of field values. @type {Record<LengthUnit, { mark: string, resultDecimals: number, fieldDecimals: number }>} */
export const SKEW_UNITS = {
  inches: { mark: '"', resultDecimals: 2, fieldDecimals: 2 },
  feet: { mark: "'", resultDecimals: 2, fieldDecimals: 3 },
  millimeters: { mark: ' mm', resultDecimals: 0, fieldDecimals: 1 },
  centimeters: { mark: ' cm', resultDecimals: 1, fieldDecimals: 1 },
  meters: { mark: ' m', resultDecimals: 3, fieldDecimals: 3 },
};

/** The four wall directions, in the order that wins a tie. */
const WALL_DIRECTIONS = [0, 90, 180, 270];
const MIN_ROUNDING_IN = 0.01;
const MIN_COSINE = 0.001;

/** @typedef {'size' | 'rounding'} FieldKind */

/**
 * The unit a field of `kind` starts with in `system`.
 * @param {FieldKind} kind @param {UnitSystem} system
 * @returns {LengthUnit}
 */
export function defaultSkewUnit(kind, system) {
  if (system === 'metric') return kind === 'size' ? 'millimeters' : 'centimeters';
  return kind === 'size' ? 'inches' : 'feet';
}

/**
 * `unit` when `system` offers it, else the default of the field's kind.
 * @param {unknown} unit @param {FieldKind} kind @param {UnitSystem} system
 * @returns {LengthUnit}
 */
export function unitInSystem(unit, kind, system) {
  return isLengthUnit(unit) && SYSTEM_LENGTH_UNITS[system].includes(unit) ? unit : defaultSkewUnit(kind, system);
}

/**
 * A field's number, its leading decimal number: `value` is what the computation uses (a text
 * without one and negatives count 0), `problem` the ending of the warning when the text is
 * not a usable number. A length field's feet-inch text reads in its `unit`.
 * @param {string} text
 * @param {string} [unit]
 * @returns {{ value: number, problem: '' | ' must be a valid number' | ' cannot be negative' }}
 */
export function readFieldNumber(text, unit = '') {
  if (String(text ?? '').trim() === '') return { value: 0, problem: '' };
  const value = lengthFieldValue(text, unit);
  if (Number.isNaN(value)) return { value: 0, problem: ' must be a valid number' };
  if (value < 0) return { value: 0, problem: ' cannot be negative' };
  return { value, problem: '' };
}

/**
 * @typedef {object} SkewInput
 * @property {number} widthIn the pipe's outside width
 * @property {number} thicknessIn
 * @property {number} clearanceIn added on each side
 * @property {number} roundingIn the minimum wall size increment (0.01 in at least)
 * @property {number} angle the entry angle in degrees
 */

/**
 * @typedef {object} SkewResult
 * @property {number} entryAngle the angle in [0, 360)
 * @property {number} wallDirection 0, 90, 180 or 270
 * @property {number} skew degrees between the pipe and the wall's normal, 0 to 45
 * @property {number} calculatedIn the opening's length along the wall
 * @property {number} requiredIn with the clearance on both sides
 * @property {number} minimumIn the required opening rounded up to the increment
 */

/** @param {number} angle */
export function normaliseAngle(angle) {
  const value = Number.isFinite(angle) ? angle % 360 : 0;
  return value < 0 ? value + 360 : value + 0;
}

/**
 * @param {SkewInput} input
 * @returns {SkewResult}
 */
export function computeSkew({ widthIn, thicknessIn, clearanceIn, roundingIn, angle }) {
  const entryAngle = normaliseAngle(angle);
  let wallDirection = 0;
  let signed = Infinity;
  for (const wall of WALL_DIRECTIONS) {
    const candidate = ((entryAngle - wall + 540) % 360) - 180;
    if (Math.abs(candidate) < Math.abs(signed)) [wallDirection, signed] = [wall, candidate];
  }
  const skew = Math.abs(signed);
  const radians = (skew * Math.PI) / 180;
  const calculatedIn = widthIn / Math.max(MIN_COSINE, Math.cos(radians)) + Math.tan(radians) * thicknessIn;
  const requiredIn = calculatedIn + 2 * clearanceIn;
  const step = Math.max(MIN_ROUNDING_IN, roundingIn);
  return { entryAngle, wallDirection, skew, calculatedIn, requiredIn, minimumIn: roundToStep(requiredIn, step, 'up') };
}

/**
 * `value` with at most `decimals` decimals, trailing zeros dropped, never "-0".
 * @param {number} value @param {number} decimals
 */
export function trimmedNumber(value, decimals) {
  if (!Number.isFinite(value)) return '';
  const text = String(Number(value.toFixed(decimals)));
  return text === '-0' ? '0' : text;
}

/**
 * A result length in `unit` with the unit's decimals and mark: 66.16" or 5.51'.
 * @param {number} inches @param {LengthUnit} unit
 */
export function formatSkewLength(inches, unit) {
  if (!isShowableNumber(inches)) return '—';
  return trimmedNumber(inches / inchesPerUnit(unit), SKEW_UNITS[unit].resultDecimals) + SKEW_UNITS[unit].mark;
}

/** @param {number} degrees */
export function formatSkewAngle(degrees) {
  return `${trimmedNumber(degrees, 1)}°`;
}

/**
 * @typedef {object} SkewState
 * @property {string} holeSize
 * @property {LengthUnit} holeSizeUnit
 * @property {string} wallThickness
 * @property {LengthUnit} wallThicknessUnit
 * @property {string} angle
 * @property {string} clearance
 * @property {LengthUnit} clearanceUnit
 * @property {string} rounding
 * @property {LengthUnit} roundingUnit
 */

/** Stored value key, its unit key and its kind; the angle has no unit. */
export const LENGTH_FIELDS = /** @type {const} */ ([
  ['holeSize', 'holeSizeUnit', 'size'],
  ['clearance', 'clearanceUnit', 'size'],
  ['wallThickness', 'wallThicknessUnit', 'size'],
  ['rounding', 'roundingUnit', 'rounding'],
]);

/**
 * What "Clear All" shows in `system`.
 * @param {UnitSystem} system
 * @returns {SkewState}
 */
export function clearedSkewState(system) {
  if (system === 'metric') {
    return {
      holeSize: '1473.2', holeSizeUnit: 'millimeters', wallThickness: '152.4', wallThicknessUnit: 'millimeters', angle: '24',
      clearance: '0', clearanceUnit: 'millimeters', rounding: '5', roundingUnit: 'centimeters',
    };
  }
  return {
    holeSize: '58', holeSizeUnit: 'inches', wallThickness: '6', wallThicknessUnit: 'inches', angle: '24',
    clearance: '0', clearanceUnit: 'inches', rounding: '1', roundingUnit: 'feet',
  };
}

/**
 * A stored record made usable in `system`: values stay as texts (missing ones take the
 * cleared state's), units only when the system offers them.
 * @param {unknown} raw @param {UnitSystem} system
 * @returns {SkewState}
 */
export function normaliseSkewState(raw, system) {
  const source = raw && typeof raw === 'object' ? /** @type {Record<string, unknown>} */ (raw) : {};
  const state = clearedSkewState(system);
  const text = (/** @type {unknown} */ value) => (typeof value === 'number' && Number.isFinite(value) ? String(value) : typeof value === 'string' ? value : null);
  state.angle = text(source.angle) ?? state.angle;
  for (const [valueKey, unitKey, kind] of LENGTH_FIELDS) {
    state[valueKey] = text(source[valueKey]) ?? state[valueKey];
    state[unitKey] = unitInSystem(source[unitKey] ?? state[unitKey], kind, system);
  }
  return state;
}


/**
 * A field's text in another unit with that unit's field decimals; text that is not a
 * number stays as it is.
 * @param {string} text @param {LengthUnit} from @param {LengthUnit} to
 */
export function convertFieldText(text, from, to) {
  const { value, problem } = readFieldNumber(text, from);
  if (problem || text.trim() === '') return text;
  return trimmedNumber((value * inchesPerUnit(from)) / inchesPerUnit(to), SKEW_UNITS[to].fieldDecimals);
}

/**
 * The unit a field takes when its select changes from `from` to `to`: `to` within one unit
 * system; across systems (a unit-system switch) the default of the field's kind, since
 * the systems share no unit.
 * @param {LengthUnit} from @param {LengthUnit} to @param {FieldKind} kind
 * @returns {LengthUnit}
 */
export function unitAfterChange(from, to, kind) {
  const system = SYSTEM_LENGTH_UNITS.metric.includes(to) ? 'metric' : 'imperial';
  return SYSTEM_LENGTH_UNITS[system].includes(from) ? to : defaultSkewUnit(kind, system);
}
