// Display rounding and the plus/minus stepping of measurement fields.

const MIN_STEP = 0.0001;
const GRID_TOLERANCE = 1e-9;

/**
 * A usable rounding step: not a number → 1, below 0.0001 → 0.0001.
 * @param {unknown} step
 */
function sanitiseStep(step) {
  const value = Number(step);
  if (step === null || step === undefined || Number.isNaN(value)) return 1;
  return value < MIN_STEP ? MIN_STEP : value;
}

/**
 * Rounds weights and prices to a multiple of `step`, symmetrically around zero:
 * "nearest" sends halves away from zero, "up" takes the next multiple away from zero.
 * @param {number} value
 * @param {unknown} step
 * @param {'nearest' | 'up'} [mode]
 */
export function roundToStep(value, step, mode = 'nearest') {
  const size = sanitiseStep(step);
  const sign = value < 0 ? -1 : 1;
  const steps = Math.abs(value) / size;
  // The tolerance keeps binary noise from moving a value across a boundary: an exact
  // multiple (1.1 / 0.1 = 11.000000000000002) stays put, a half (0.15 / 0.1 =
  // 1.4999999999999998) still goes up.
  const whole = mode === 'up' ? Math.ceil(steps - GRID_TOLERANCE) : Math.floor(steps + 0.5 + GRID_TOLERANCE);
  return whole === 0 ? 0 : whole * size * sign;
}

/**
 * Rounds a length to the nearest multiple of `step`, halves toward positive infinity.
 * @param {number} value
 * @param {unknown} step
 */
export function roundLengthToStep(value, step) {
  const size = sanitiseStep(step);
  return Math.round(value / size) * size;
}

/**
 * Number text rounded to 4 decimals without trailing zeros; empty for non-finite numbers.
 * @param {number} value
 */
export function formatTrimmed(value) {
  if (!Number.isFinite(value)) return '';
  const scaled = (value + Number.EPSILON) * 10000;
  // From 2^53 on the scaled number has no fraction left, and dividing it back could
  // land on a neighbouring value.
  const rounded = Math.abs(scaled) < 2 ** 53 ? Math.round(scaled) / 10000 : value;
  // The shortest text that reads back as the same number; "0" for −0.
  return String(rounded);
}

/**
 * The next value on the grid of `step` in `direction` (+1 or −1): an off-grid value snaps
 * to the next multiple, an on-grid value moves one whole step; clamped to [minimum, maximum].
 * @param {number} value
 * @param {number} step
 * @param {number} direction
 * @param {number} [minimum]
 * @param {number} [maximum]
 */
export function stepValue(value, step, direction, minimum = -Infinity, maximum = Infinity) {
  const size = Math.abs(step) || 1;
  const current = Number.isFinite(value) ? value : 0;
  if (!direction || !Number.isFinite(direction)) return clamp(current, minimum, maximum);
  const units = current / size;
  const nearest = Math.round(units);
  const onGrid = Math.abs(current - nearest * size) < GRID_TOLERANCE;
  let next;
  if (direction > 0) next = onGrid ? (nearest + 1) * size : Math.ceil(units - GRID_TOLERANCE) * size;
  else next = onGrid ? (nearest - 1) * size : Math.floor(units + GRID_TOLERANCE) * size;
  return clamp(withoutBinaryNoise(next), minimum, maximum);
}

/**
 * `value` moved one `step` in `direction` (+1 or −1) as it stands, without snapping to
 * a grid; clamped to [minimum, maximum]. A missing value counts 0, a missing step 1.
 * @param {number} value
 * @param {number} step
 * @param {number} direction
 * @param {number} [minimum]
 * @param {number} [maximum]
 */
export function nudgeValue(value, step, direction, minimum = -Infinity, maximum = Infinity) {
  const current = Number.isFinite(value) ? value : 0;
  return clamp(withoutBinaryNoise(current + Math.sign(direction) * (Math.abs(step) || 1)), minimum, maximum);
}

/** @param {number} value @param {number} minimum @param {number} maximum */
function clamp(value, minimum, maximum) {
  return Math.min(maximum, Math.max(minimum, value));
}

/**
 * Written with 10 decimals and read back, so 0.1 + 0.2 is 0.3.
 * @param {number} value
 */
function withoutBinaryNoise(value) {
  return Number(value.toFixed(10));
}

const LEADING_DECIMAL = /^\s*[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:e[+-]?\d+)?/i;

/**
 * The leading decimal number of a text (`8'` is 8, `19.3.2` is 19.3), or NaN when the text
 * does not start with one. A number too large for a double reads as Infinity.
 * @param {unknown} text
 */
export function leadingNumber(text) {
  const match = LEADING_DECIMAL.exec(String(text ?? ''));
  return match ? Number(match[0]) : Number.NaN;
}

/**
 * The leading decimal number of a text; text that does not start with a number reads 0.
 * @param {unknown} text
 */
export function readLeadingNumber(text) {
  const value = leadingNumber(text);
  return Number.isFinite(value) ? value : 0;
}
