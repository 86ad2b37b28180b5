// Where the plan drawing of the Skew tab puts its lines and labels, in the SVG's
// 760 × 500 view. Plain numbers only; the view turns them into elements.

const CENTRE_X = 382;
const CENTRE_Y = 253;
const BAND_TOP = 50.5;
const BAND_HEIGHT = 405;
const PIPE_LENGTH = 390;
const SMALL_ARC_DEGREES = 12;
const SMALL_ARC_OVERHANG = 44;

/** @typedef {{ x: number, y: number }} Point */

/**
 * @typedef {object} SkewDrawing
 * @property {{ left: number, right: number, top: number, height: number }} band the wall in plan
 * @property {{ length: number, width: number, rotate: number }} pipe centred on `centre`, turned by `rotate` degrees
 * @property {Point} centre
 * @property {{ top: number, bottom: number }} opening the opening's extent along the wall with the clearance
 * @property {{ origin: Point, radius: number, label: Point, outside: boolean, sweep: number }} arc
 *   the angle mark at the pipe's lower edge on the right face; `outside` for two short arcs pointing in,
 *   `sweep` the angle of each of them in radians
 * @property {Point} widthLabel where the pipe width is written on the centre line
 */

/** @param {number} value @param {number} low @param {number} high */
const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

/**
 * @param {{ widthIn: number, thicknessIn: number, clearanceIn: number, calculatedIn: number, skew: number }} input
 * @returns {SkewDrawing}
 */
export function skewDrawing({ widthIn, thicknessIn, clearanceIn, calculatedIn, skew }) {
  const scale = Math.min(5.2, 180 / Math.max(1, thicknessIn, widthIn));
  const bandWidth = Math.max(20, thicknessIn * scale);
  const left = CENTRE_X - bandWidth / 2;
  const right = CENTRE_X + bandWidth / 2;
  const pipeWidth = Math.max(34, widthIn * scale);
  const radians = (skew * Math.PI) / 180;
  const along = { x: Math.cos(radians), y: -Math.sin(radians) };
  const across = { x: Math.sin(radians), y: Math.cos(radians) };
  const at = (/** @type {number} */ s, /** @type {number} */ t) => ({ x: CENTRE_X + along.x * s + across.x * t, y: CENTRE_Y + along.y * s + across.y * t });

  // A pipe of no width is drawn 34 px wide: its clearance then goes at the wall's scale.
  const pixelsPerInch = widthIn > 0 ? pipeWidth / widthIn : scale;
  const span = pipeExtentInBand(at, pipeWidth, left, right) ?? { top: CENTRE_Y - (calculatedIn * scale) / 2, bottom: CENTRE_Y + (calculatedIn * scale) / 2 };
  const clearance = clearanceIn * pixelsPerInch;
  const opening = { top: span.top - clearance, bottom: span.bottom + clearance };

  // The lower edge meets the right face at s = (right − x of the edge at s 0) / cos θ.
  const origin = at((right - CENTRE_X - across.x * (pipeWidth / 2)) / along.x, pipeWidth / 2);
  const rightmost = CENTRE_X + along.x * (PIPE_LENGTH / 2) + across.x * (pipeWidth / 2);
  const radius = clamp(Math.max(62, (rightmost - 34 - right) / Math.max(along.x, 0.15)), 100, 176);
  const outside = skew > 0 && skew < SMALL_ARC_DEGREES;
  const onArc = (/** @type {number} */ angle, /** @type {number} */ distance) => ({ x: origin.x + distance * Math.cos(angle), y: origin.y - distance * Math.sin(angle) });
  const middle = radians / 2;
  return {
    band: { left, right, top: BAND_TOP, height: BAND_HEIGHT },
    pipe: { length: PIPE_LENGTH, width: pipeWidth, rotate: -skew },
    centre: { x: CENTRE_X, y: CENTRE_Y },
    opening,
    arc: {
      origin, radius, outside,
      sweep: outside ? SMALL_ARC_OVERHANG / radius : radians,
      label: onArc(middle, outside ? radius + 24 : radius - 18),
    },
    widthLabel: at(94, 0),
  };
}

/**
 * The highest and lowest point of the turned pipe between the wall faces: its corners
 * inside the band and its edges' crossings with the faces; null when it misses the band.
 * @param {(s: number, t: number) => Point} at
 * @param {number} width @param {number} left @param {number} right
 */
function pipeExtentInBand(at, width, left, right) {
  const half = PIPE_LENGTH / 2;
  const corners = [at(-half, -width / 2), at(half, -width / 2), at(half, width / 2), at(-half, width / 2)];
  const ys = corners.filter((corner) => corner.x >= left && corner.x <= right).map((corner) => corner.y);
  corners.forEach((a, index) => {
    const b = corners[(index + 1) % corners.length];
    for (const face of [left, right]) {
      if (a.x === b.x || (face - a.x) * (face - b.x) > 0) continue;
      ys.push(a.y + ((b.y - a.y) * (face - a.x)) / (b.x - a.x));
    }
  });
  return ys.length ? { top: Math.min(...ys), bottom: Math.max(...ys) } : null;
}
