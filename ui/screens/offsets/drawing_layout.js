// Where the parts of the two wall drawings go, in drawing units: the wall band, the
// openings, the dimension lines, and the point each field is laid over.

/** @typedef {import('./offsets_math.js').SingleLayout} SingleLayout */
/** @typedef {import('./offsets_math.js').DualLayout} DualLayout */

/**
 * @typedef {object} Dimension
 * @property {string} key the field that shows it
 * @property {number} x1
 * @property {number} x2
 * @property {number} y
 * @property {[number | null, number | null]} from where the extension line at each end starts (none when null)
 * @property {boolean} [primary]
 */

/** @typedef {{ cx: number, cy: number, r: number }} Opening */
/** @typedef {'wall' | 'panel' | 'opening'} Mask */
/** @typedef {{ x: number, y: number, mask: Mask }} FieldPlace */

/**
 * @typedef {object} Scene
 * @property {number} width
 * @property {number} height
 * @property {{ x: number, y: number, width: number, height: number }} wall
 * @property {Opening[]} openings
 * @property {{ x: number, y1: number, y2: number }} centerLine
 * @property {Dimension[]} dimensions
 * @property {Record<string, FieldPlace>} fields
 */

/** Shortest dimension drawn with its arrows inside; shorter ones get arrows from outside. */
export const SHORT_DIMENSION = 56;
export const OUTSIDE_ARROW = 34;
const FIELD_HALF_WIDTH = 18;
const FIELD_HALF_HEIGHT = 12;
const CLEARANCE = 6;
const PUSH_BOX = { halfWidth: 48, halfHeight: 23 };

const DUAL_VIEW = { width: 760, height: 360, wallTop: 70, left: 54, span: 652, padding: 48, visual: 244, centerLine: [31, 348], overallY: 43 };
const SINGLE_VIEW = { width: 760, height: 380, wallTop: 58, left: 62, span: 636, padding: 38, visual: 238, centerLine: [19, 368], overallY: 31 };

/**
 * The scale and placement that fit the extent [from, to] (inches) across the view and
 * the largest opening into the wall band; the wall centre sits mid-view as far as the
 * extent allows.
 * @param {typeof DUAL_VIEW} view
 * @param {number} wall
 * @param {number} from
 * @param {number} to
 * @param {number} largest
 */
function frame(view, wall, from, to, largest) {
  const band = Math.min(view.visual, view.height - view.wallTop - 34);
  const fits = [to - from > 0 ? view.span / (to - from) : Infinity, largest > 0 ? (band - view.padding) / largest : Infinity];
  const smallest = Math.min(...fits);
  const scale = Number.isFinite(smallest) && smallest > 0 ? smallest : 1;
  let origin = view.left + view.span / 2 - (scale * wall) / 2;
  const shortLeft = view.left - (origin + scale * from);
  const overRight = origin + scale * to - (view.left + view.span);
  if (shortLeft > 0) origin += shortLeft;
  else if (overRight > 0) origin -= overRight;
  return {
    scale,
    at: (/** @type {number} */ inches) => origin + scale * inches,
    band,
    centerY: view.wallTop + band / 2,
  };
}

/** @param {number} value @param {number} low @param {number} high */
const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

/** Half the chord of a circle of radius `r` at `dy` from its centre. @param {number} r @param {number} dy */
const halfChord = (r, dy) => (Math.abs(dy) < r ? Math.sqrt(r * r - dy * dy) : 0);

/**
 * The x of a field on a dimension that crosses an opening: its middle, unless the field
 * would overlap the opening widened by the clearance; then just beside the opening, on
 * the side toward the dimension's middle when that stays inside the dimension, else on
 * the other side, else clamped into the dimension.
 * @param {Dimension} dimension
 * @param {Opening} opening
 */
function besideOpening(dimension, opening) {
  const middle = (dimension.x1 + dimension.x2) / 2;
  const dy = dimension.y - opening.cy;
  const reach = halfChord(opening.r + CLEARANCE, dy);
  const overlaps = reach > 0 && middle + FIELD_HALF_WIDTH > opening.cx - reach && middle - FIELD_HALF_WIDTH < opening.cx + reach;
  if (!overlaps) return middle;
  const low = Math.min(dimension.x1, dimension.x2) + FIELD_HALF_WIDTH;
  const high = Math.max(dimension.x1, dimension.x2) - FIELD_HALF_WIDTH;
  const preferred = middle < opening.cx ? -1 : 1;
  const offset = halfChord(opening.r, dy) + CLEARANCE + FIELD_HALF_WIDTH;
  const sides = [preferred, -preferred].map((side) => opening.cx + side * offset);
  const inside = sides.find((x) => x >= low && x <= high);
  if (inside !== undefined) return inside;
  return low <= high ? clamp(sides[0], low, high) : middle;
}

/**
 * A diameter field: above its opening when that leaves the clearance below the wall top,
 * else inside the opening at `insideY`.
 * @param {Opening} opening
 * @param {number} wallTop
 * @param {number} insideY
 */
function diameterPlace(opening, wallTop, insideY) {
  const above = opening.cy - opening.r - CLEARANCE - FIELD_HALF_HEIGHT;
  return { x: opening.cx, y: above - FIELD_HALF_HEIGHT >= wallTop + CLEARANCE ? above : insideY };
}

/**
 * The background under a point: an opening, the wall, or the panel.
 * @param {Scene} scene
 * @param {{ x: number, y: number }} point
 * @returns {FieldPlace}
 */
function masked(scene, point) {
  const { wall } = scene;
  const inOpening = scene.openings.some((opening) => Math.hypot(point.x - opening.cx, point.y - opening.cy) < opening.r);
  const onWall = point.x >= wall.x && point.x <= wall.x + wall.width && point.y >= wall.y && point.y <= wall.y + wall.height;
  return { ...point, mask: inOpening ? 'opening' : onWall ? 'wall' : 'panel' };
}

/**
 * @param {typeof DUAL_VIEW} view
 * @param {number} x0
 * @param {number} x1
 * @param {number} band
 * @param {Opening[]} openings
 * @param {number} centerX
 * @returns {Scene}
 */
function sceneFrame(view, x0, x1, band, openings, centerX) {
  return {
    width: view.width,
    height: view.height,
    wall: { x: Math.min(x0, x1), y: view.wallTop, width: Math.abs(x1 - x0), height: band },
    openings,
    centerLine: { x: centerX, y1: view.centerLine[0], y2: view.centerLine[1] },
    dimensions: [],
    fields: {},
  };
}

/** @param {DualLayout} layout @returns {Scene} */
export function dualScene(layout) {
  const view = DUAL_VIEW;
  const { wall, leftSize, rightSize } = layout;
  const leftCenter = wall / 2 - layout.leftPush;
  const rightCenter = wall / 2 + layout.rightPush;
  const from = Math.min(0, leftCenter - leftSize / 2);
  const to = Math.max(wall, rightCenter + rightSize / 2);
  const { scale, at, band, centerY: cy } = frame(view, wall, from, to, Math.max(leftSize, rightSize));
  const left = { cx: at(leftCenter), cy, r: (scale * leftSize) / 2 };
  const right = { cx: at(rightCenter), cy, r: (scale * rightSize) / 2 };
  const scene = sceneFrame(view, at(0), at(wall), band, [left, right], at(wall / 2));
  const radius = Math.max(left.r, right.r);
  const wallCenterY = Math.max(98, cy - Math.min(0.62 * radius, 72));
  const centerY = cy - Math.min(0.42 * radius, 46);
  const pushY = cy + Math.min(0.54 * radius, 56);
  /** @type {Record<string, Dimension>} */
  const dims = {
    wall: { key: 'wall', x1: at(0), x2: at(wall), y: view.overallY, from: [view.wallTop, view.wallTop] },
    leftWallCenter: { key: 'leftWallCenter', x1: at(0), x2: left.cx, y: wallCenterY, from: [null, cy] },
    rightWallCenter: { key: 'rightWallCenter', x1: right.cx, x2: at(wall), y: wallCenterY, from: [cy, null] },
    leftOffset: { key: 'leftOffset', x1: at(0), x2: left.cx - left.r, y: cy, from: [null, null] },
    rightOffset: { key: 'rightOffset', x1: right.cx + right.r, x2: at(wall), y: cy, from: [null, null] },
    center: { key: 'center', x1: left.cx, x2: right.cx, y: centerY, from: [cy, cy], primary: true },
    gap: { key: 'gap', x1: left.cx + left.r, x2: right.cx - right.r, y: cy + 8, from: [cy, cy] },
    leftPush: { key: 'leftPush', x1: left.cx, x2: scene.centerLine.x, y: pushY, from: [cy, null] },
    rightPush: { key: 'rightPush', x1: scene.centerLine.x, x2: right.cx, y: pushY, from: [null, cy] },
  };
  scene.dimensions = Object.values(dims);
  const middle = (/** @type {Dimension} */ dim) => (dim.x1 + dim.x2) / 2;
  /** @param {Dimension} dim @param {-1 | 1} outward */
  const edgeX = (dim, outward) => {
    const length = dim.x2 - dim.x1;
    const outerEnd = outward < 0 ? dim.x1 : dim.x2;
    return length > 0 && length < 30 ? outerEnd + outward * 57 : middle(dim);
  };
  const insideY = cy + 0.3 * radius;
  /** @type {Record<string, { x: number, y: number }>} */
  const points = {
    wall: { x: middle(dims.wall), y: dims.wall.y },
    leftSize: diameterPlace(left, view.wallTop, insideY),
    rightSize: diameterPlace(right, view.wallTop, insideY),
    leftOffset: { x: edgeX(dims.leftOffset, -1), y: cy },
    rightOffset: { x: edgeX(dims.rightOffset, 1), y: cy },
    center: { x: middle(dims.center), y: dims.center.y },
    gap: { x: middle(dims.gap), y: dims.gap.y },
    leftWallCenter: { x: besideOpening(dims.leftWallCenter, left), y: wallCenterY },
    rightWallCenter: { x: besideOpening(dims.rightWallCenter, right), y: wallCenterY },
    leftPush: { x: besideOpening(dims.leftPush, left), y: pushY },
    rightPush: { x: besideOpening(dims.rightPush, right), y: pushY },
  };
  scene.fields = Object.fromEntries(Object.entries(points).map(([key, point]) => [key, masked(scene, point)]));
  return scene;
}

/**
 * @typedef {{ x: number, y: number, halfWidth: number, halfHeight: number }} Box
 */

/** @param {Box} a @param {Box} b */
const boxesOverlap = (a, b) => Math.abs(a.x - b.x) < a.halfWidth + b.halfWidth && Math.abs(a.y - b.y) < a.halfHeight + b.halfHeight;

/** @param {Box} box @param {Dimension} dim */
const crossesLine = (box, dim) => Math.abs(dim.y - box.y) < box.halfHeight
  && Math.max(dim.x1, dim.x2) > box.x - box.halfWidth && Math.min(dim.x1, dim.x2) < box.x + box.halfWidth;

/**
 * The Velmar offset box: the best of six points by a penalty for leaving the wall,
 * covering the centre line, the opening, other fields and dimension lines, and for
 * straying from its dimension; earlier candidates win ties.
 * @param {Scene} scene
 * @param {Opening} opening
 * @param {Record<string, Dimension>} dims
 * @param {{ x: number, y: number }[]} others
 */
function pushBoxPlace(scene, opening, dims, others) {
  const { wall, centerLine } = scene;
  const offsetDim = dims.push;
  const side = opening.cx > centerLine.x ? 1 : -1;
  const xs = [
    opening.cx + side * (opening.r + CLEARANCE + PUSH_BOX.halfWidth),
    (centerLine.x + opening.cx) / 2,
    centerLine.x - side * (CLEARANCE + PUSH_BOX.halfWidth),
  ];
  const middle = (offsetDim.x1 + offsetDim.x2) / 2;
  const candidates = xs.flatMap((x) => [offsetDim.y - 41, offsetDim.y + 41].map((y) => ({ x, y, ...PUSH_BOX })));
  const penalty = (/** @type {Box} */ box) => {
    let score = 0;
    const insideWall = box.x - box.halfWidth >= wall.x && box.x + box.halfWidth <= wall.x + wall.width
      && box.y - box.halfHeight >= wall.y && box.y + box.halfHeight <= wall.y + wall.height;
    if (!insideWall) score += 500;
    if (Math.abs(centerLine.x - box.x) < box.halfWidth) score += 260;
    const nearestX = clamp(opening.cx, box.x - box.halfWidth, box.x + box.halfWidth);
    const nearestY = clamp(opening.cy, box.y - box.halfHeight, box.y + box.halfHeight);
    if (Math.hypot(nearestX - opening.cx, nearestY - opening.cy) <= opening.r) score += 80;
    for (const other of others) if (boxesOverlap(box, { ...other, halfWidth: FIELD_HALF_WIDTH, halfHeight: FIELD_HALF_HEIGHT })) score += 170;
    for (const [key, cost] of /** @type {[string, number][]} */ ([['push', 220], ['leftEdge', 120], ['rightEdge', 120], ['center', 90]])) {
      if (crossesLine(box, dims[key])) score += cost;
    }
    return score + 0.04 * Math.abs(box.x - middle) + 0.01 * Math.abs(box.y - offsetDim.y);
  };
  let best = candidates[0];
  let bestScore = penalty(best);
  for (const candidate of candidates.slice(1)) {
    const score = penalty(candidate);
    if (score < bestScore) [best, bestScore] = [candidate, score];
  }
  return { x: best.x, y: best.y };
}

/** @param {SingleLayout} layout @returns {Scene} */
export function singleScene(layout) {
  const view = SINGLE_VIEW;
  const { wall, diameter, center } = layout;
  const from = Math.min(0, center - diameter / 2);
  const to = Math.max(wall, center + diameter / 2);
  const { scale, at, band, centerY: cy } = frame(view, wall, from, to, diameter);
  const opening = { cx: at(center), cy, r: (scale * diameter) / 2 };
  const scene = sceneFrame(view, at(0), at(wall), band, [opening], at(wall / 2));
  const wallBottom = view.wallTop + band;
  const centerDimY = Math.max(86, cy - Math.min(0.42 * opening.r, 54));
  const pushY = Math.min(wallBottom - 26, cy + Math.min(0.25 * opening.r, 34));
  /** @type {Record<string, Dimension>} */
  const dims = {
    wall: { key: 'wall', x1: at(0), x2: at(wall), y: view.overallY, from: [view.wallTop, view.wallTop] },
    center: { key: 'center', x1: at(0), x2: opening.cx, y: centerDimY, from: [null, cy] },
    leftEdge: { key: 'leftEdge', x1: at(0), x2: opening.cx - opening.r, y: cy, from: [null, null] },
    rightEdge: { key: 'rightEdge', x1: opening.cx + opening.r, x2: at(wall), y: cy, from: [null, null] },
    push: { key: 'push', x1: scene.centerLine.x, x2: opening.cx, y: pushY, from: [null, cy], primary: true },
  };
  scene.dimensions = Object.values(dims);
  const points = {
    wall: { x: (dims.wall.x1 + dims.wall.x2) / 2, y: dims.wall.y },
    diameter: diameterPlace(opening, view.wallTop, cy - 0.21 * opening.r),
    leftEdge: { x: besideOpening(dims.leftEdge, opening), y: cy },
    rightEdge: { x: besideOpening(dims.rightEdge, opening), y: cy },
    center: { x: besideOpening(dims.center, opening), y: centerDimY },
  };
  const push = pushBoxPlace(scene, opening, dims, Object.values(points));
  scene.fields = Object.fromEntries(Object.entries({ ...points, push }).map(([key, point]) => [key, masked(scene, point)]));
  return scene;
}
