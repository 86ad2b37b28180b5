// Where the steps under a top opening go: which walls are offered, the step point on the
// inside face and its angle, and the pill text. Lengths in inches, top-left origin. No DOM here.

/** @typedef {import('./placement.js').TopGeometry} TopGeometry */
/** @typedef {import('./placement.js').Placement} Placement */
/** @typedef {'top' | 'right' | 'bottom' | 'left' | 'round'} StepWall */

const HALF_STEP = 6;
const DEGREES = 180 / Math.PI;

/**
 * The walls a step may go on for one opening.
 * @param {TopGeometry} geometry @param {Placement} placement @param {string} location @param {number} step hole offset rounding
 * @returns {StepWall[]}
 */
export function stepWalls(geometry, placement, location, step) {
  if (geometry.shape === 'round') return ['round'];
  const plain = location.replace(/^reverse-/, '');
  const [word, first, second] = plain.split('-');
  const edge = (/** @type {string} */ name) => /** @type {StepWall} */ (name === 'upper' ? 'top' : name === 'lower' ? 'bottom' : name);
  if (word === 'diagonal') return [edge(first), edge(second)];
  if (word === 'offset') return [edge(first)];
  const n = geometry.inset;
  const distances = /** @type {[StepWall, number][]} */ ([
    ['top', placement.top - n],
    ['right', geometry.side2 - n - (placement.left + placement.side2)],
    ['bottom', geometry.side1 - n - (placement.top + placement.side1)],
    ['left', placement.left - n],
  ]);
  const tolerance = Math.max(0.75, step);
  const smallest = Math.min(...distances.map(([, distance]) => distance));
  if (!(smallest <= tolerance)) return [];
  return distances.filter(([, distance]) => distance - smallest <= tolerance).map(([wall]) => wall);
}

/** @param {number} value @param {number} low @param {number} high */
const clamp = (value, low, high) => (high < low ? (low + high) / 2 : Math.min(high, Math.max(low, value)));

/** Whole degrees in 0 … 359. @param {number} degrees */
function wholeDegrees(degrees) {
  const whole = Math.round(((degrees % 360) + 360) % 360);
  return whole === 360 ? 0 : whole;
}

/**
 * The step point (x across side 2, y down side 1) and its angle.
 * @param {TopGeometry} geometry @param {Placement} placement @param {StepWall} wall @param {number} offset along the wall
 * @returns {{ x: number, y: number, angle: number }}
 */
export function stepPoint(geometry, placement, wall, offset) {
  const n = geometry.inset;
  const openingX = placement.left + placement.side2 / 2;
  const openingY = placement.top + placement.side1 / 2;
  const cx = geometry.side2 / 2;
  const cy = geometry.side1 / 2;
  if (wall === 'round') {
    const radius = Math.min(geometry.insideSide1, geometry.insideSide2) / 2;
    const direction = Math.atan2(openingY - cy, openingX - cx) + (radius > 0 ? offset / radius : 0);
    const x = cx + radius * Math.cos(direction);
    const y = cy + radius * Math.sin(direction);
    return { x, y, angle: wholeDegrees(Math.atan2(y - cy, x - cx) * DEGREES) };
  }
  const hw = Math.max(0.001, geometry.insideSide2 / 2);
  const hh = Math.max(0.001, geometry.insideSide1 / 2);
  const alongX = clamp(openingX + offset, n + HALF_STEP, geometry.side2 - n - HALF_STEP);
  const alongY = clamp(openingY + offset, n + HALF_STEP, geometry.side1 - n - HALF_STEP);
  const atan = (/** @type {number} */ ratio) => Math.atan(ratio) * DEGREES;
  if (wall === 'top') return { x: alongX, y: n, angle: wholeDegrees(90 - atan((alongX - cx) / hh)) };
  if (wall === 'bottom') return { x: alongX, y: geometry.side1 - n, angle: wholeDegrees(270 + atan((alongX - cx) / hh)) };
  if (wall === 'right') return { x: geometry.side2 - n, y: alongY, angle: wholeDegrees(180 + atan((alongY - cy) / hw)) };
  return { x: n, y: alongY, angle: wholeDegrees(360 - atan((alongY - cy) / hw)) };
}

/**
 * The pill text: "a°", the wall name and the offset when it is not 0.
 * @param {number} angle @param {StepWall} wall @param {number} offset @param {string} offsetText the offset rounded and with its unit
 */
export function stepPillText(angle, wall, offset, offsetText) {
  const name = wall === 'round' ? '' : ` ${wall[0].toUpperCase()}${wall.slice(1)}`;
  return `${angle}°${name}${offset !== 0 ? ` Offset ${offsetText}` : ''}`;
}

/** @param {number} count */
export const stepListLabel = (count) => (count > 1 ? 'Step Options' : 'Steps');
