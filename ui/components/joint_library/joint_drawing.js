// Line drawings of joint profiles: each half of a joint on a 36 × 8 grid (the wall's
// thickness across, inner face on the left), pointing up as the top of a lower piece or
// down as the bottom of an upper piece, and the two halves assembled. Pure geometry.
import { isJointProfile, profileLabel } from './joint_model.js';

/** @typedef {[number, number]} Point */
/**
 * @typedef {object} ProfileDrawing
 * @property {Point[]} outline structure line: inner face, the profile, outer face
 * @property {Point[][]} hidden dashed lines: the plain face where the shape adds or removes concrete
 * @property {Point[]} breakLine the open edge of the piece with its zig-zag
 */

export const GRID_WIDTH = 36;
export const GRID_HEIGHT = 8;
const FACE = 3;
const RAISED = 0.5;
const RECESSED = 5.5;
const OPEN_EDGE = 7;

/** @type {Point[]} */
const BREAK_LINE = [[0, OPEN_EDGE], [16.5, OPEN_EDGE], [17.4, 6.2], [18.6, 7.8], [19.5, OPEN_EDGE], [GRID_WIDTH, OPEN_EDGE]];

/**
 * The profile line between the inner face (x 0) and the outer face (x 36), pointing up,
 * and the stretch of the plain face it replaces.
 * @type {Record<import('./joint_model.js').JointProfile, { surface: Point[], plain?: [number, number] }>}
 */
const SURFACES = {
  none: { surface: [[0, FACE], [GRID_WIDTH, FACE]] },
  'butt-flat': { surface: [[0, FACE], [GRID_WIDTH, FACE]] },
  'tg-male': { surface: [[0, FACE], [13, FACE], [13, RAISED], [23, RAISED], [23, FACE], [GRID_WIDTH, FACE]], plain: [13, 23] },
  'tg-female': { surface: [[0, FACE], [13, FACE], [13, RECESSED], [23, RECESSED], [23, FACE], [GRID_WIDTH, FACE]], plain: [13, 23] },
  tongue: { surface: [[0, RAISED], [15, RAISED], [18, FACE], [GRID_WIDTH, FACE]], plain: [0, 18] },
  bell: { surface: [[0, FACE], [18, FACE], [21, RAISED], [GRID_WIDTH, RAISED]], plain: [18, GRID_WIDTH] },
  'v-notch-female': { surface: [[0, FACE], [9, FACE], [18, RECESSED], [27, FACE], [GRID_WIDTH, FACE]], plain: [9, 27] },
  'v-notch-male': { surface: [[0, FACE], [9, FACE], [18, RAISED], [27, FACE], [GRID_WIDTH, FACE]], plain: [9, 27] },
  'full-notch': { surface: [[0, RECESSED], [18, RECESSED], [18, FACE], [GRID_WIDTH, FACE]], plain: [0, 18] },
  'full-joint': { surface: [[0, RAISED], [18, RAISED], [18, FACE], [GRID_WIDTH, FACE]], plain: [0, 18] },
  'full-inner-slab': { surface: [[0, RAISED], [GRID_WIDTH, RAISED]], plain: [0, GRID_WIDTH] },
};

/** @param {string} profile */
const surfaceOf = (profile) => SURFACES[isJointProfile(profile) ? profile : 'none'];

/**
 * @param {Point[]} points
 * @param {boolean} down
 * @returns {Point[]}
 */
const oriented = (points, down) => (down ? points.map(([x, y]) => /** @type {Point} */ ([x, GRID_HEIGHT - y])) : points);

/**
 * One half on the grid (y grows downwards).
 * @param {string} profile
 * @param {'up' | 'down'} direction
 * @returns {ProfileDrawing}
 */
export function profileDrawing(profile, direction) {
  const { surface, plain } = surfaceOf(profile);
  const down = direction === 'down';
  const outline = [[0, OPEN_EDGE], ...surface, [GRID_WIDTH, OPEN_EDGE]];
  /** @type {Point[][]} */
  const hidden = plain ? [[[plain[0], FACE], [plain[1], FACE]]] : [];
  return {
    outline: oriented(/** @type {Point[]} */ (outline), down),
    hidden: hidden.map((line) => oriented(line, down)),
    breakLine: oriented(BREAK_LINE, down),
  };
}

/**
 * Height (y) of a polyline surface at x, off its vertical steps.
 * @param {Point[]} surface
 * @param {number} x
 */
function surfaceAt(surface, x) {
  for (let i = 1; i < surface.length; i += 1) {
    const [x0, y0] = surface[i - 1];
    const [x1, y1] = surface[i];
    if (x1 !== x0 && x >= Math.min(x0, x1) && x <= Math.max(x0, x1)) return y0 + ((y1 - y0) * (x - x0)) / (x1 - x0);
  }
  return FACE;
}

/**
 * How far (grid units) the upper half, pointing down and placed with its grid on the lower
 * half's grid, must be raised so that the two just touch.
 * @param {string} lowerProfile
 * @param {string} upperProfile
 */
export function assemblyLift(lowerProfile, upperProfile) {
  const lower = surfaceOf(lowerProfile).surface;
  const upper = oriented(surfaceOf(upperProfile).surface, true);
  let lift = -Infinity;
  // Sampled between the grid's quarter steps, so never on a vertical step of either profile.
  for (let step = 0; step < GRID_WIDTH * 4; step += 1) {
    const x = (step + 0.5) / 4;
    // Upper's lowest point (largest y) against lower's highest (smallest y).
    lift = Math.max(lift, surfaceAt(upper, x) - surfaceAt(lower, x));
  }
  return lift;
}

export const PAIR_WIDTH = 240;
export const PAIR_HEIGHT = 146;
const PAIR_SCALE_X = 6;
const PAIR_SCALE_Y = 10;
const PAIR_GAP = 0.35;

/**
 * @param {ProfileDrawing} drawing
 * @param {(point: Point) => Point} place
 * @returns {ProfileDrawing}
 */
const placed = (drawing, place) => ({
  outline: drawing.outline.map(place),
  hidden: drawing.hidden.map((line) => line.map(place)),
  breakLine: drawing.breakLine.map(place),
});

/**
 * The assembled joint in a 240 × 146 box: the upper half pointing down resting on the
 * lower half pointing up, a hair apart.
 * @param {string} lowerProfile
 * @param {string} upperProfile
 * @returns {{ upper: ProfileDrawing, lower: ProfileDrawing, label: string }}
 */
export function pairDrawing(lowerProfile, upperProfile) {
  const lift = assemblyLift(lowerProfile, upperProfile) + PAIR_GAP;
  // Both halves span from the upper's open edge (grid y 1 − lift) to the lower's (7).
  const top = GRID_HEIGHT - OPEN_EDGE - lift;
  const span = (OPEN_EDGE - top) * PAIR_SCALE_Y;
  const offsetY = (PAIR_HEIGHT - span) / 2 - top * PAIR_SCALE_Y;
  const offsetX = (PAIR_WIDTH - GRID_WIDTH * PAIR_SCALE_X) / 2;
  const at = (/** @type {number} */ shift) => (/** @type {Point} */ [x, y]) =>
    /** @type {Point} */ ([offsetX + x * PAIR_SCALE_X, offsetY + (y + shift) * PAIR_SCALE_Y]);
  return {
    upper: placed(profileDrawing(upperProfile, 'down'), at(-lift)),
    lower: placed(profileDrawing(lowerProfile, 'up'), at(0)),
    label: pairLabel(lowerProfile, upperProfile),
  };
}

/**
 * @param {string} lowerProfile
 * @param {string} upperProfile
 */
export function pairLabel(lowerProfile, upperProfile) {
  return `Joint assembly: top of lower ${profileLabel(lowerProfile)} pointing up, bottom of upper ${profileLabel(upperProfile)} pointing down`;
}

/**
 * The caption of one half's drawing.
 * @param {'lower' | 'upper'} half
 * @param {string} profile
 */
export function halfLabel(half, profile) {
  return half === 'upper'
    ? `Bottom joint of upper component: ${profileLabel(profile)}`
    : `Top joint of lower component: ${profileLabel(profile)}`;
}

/** @param {Point[]} points */
export const pointsText = (points) => points.map(([x, y]) => `${+x.toFixed(2)},${+y.toFixed(2)}`).join(' ');
