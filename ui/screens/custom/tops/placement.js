// Where a top opening sits on the slab: the top's geometry, the named locations, the
// rotation rule, placement on rectangular and round tops, the VT3000 offsets (and back),
// hole-offset rounding and the hole spec text. Lengths in inches, origin at the top-left
// corner of the top: "top" runs down along side 1, "left" across along side 2. No DOM here.

/**
 * @typedef {object} TopGeometry
 * @property {'round' | 'rectangular'} shape
 * @property {number} inset wall thickness + top extension
 * @property {number} insideSide1
 * @property {number} insideSide2
 * @property {number} side1 outside side 1
 * @property {number} side2 outside side 2
 */
/** @typedef {{ kind: 'round' | 'rect', width: number, length: number }} OpeningSize width/length, or the diameter twice */
/** @typedef {{ top: number, left: number, side1: number, side2: number, rotated: boolean }} Placement */
/** @typedef {{ primary: number, secondary: number, specSide1: number, specSide2: number }} SpecOffsets */
/** @typedef {'12' | '3' | '6' | '9'} ZeroSide */

const SQUARE_TOLERANCE = 0.001;

/** @param {number} value */
const finiteOrZero = (value) => (Number.isFinite(value) ? value : 0);

/**
 * @param {{ shape: string, wallThicknessIn: number, topExtensionIn: number, insideSide1In: number, insideSide2In: number }} input
 * @returns {TopGeometry}
 */
export function topGeometry({ shape, wallThicknessIn, topExtensionIn, insideSide1In, insideSide2In }) {
  const round = shape === 'round';
  const inset = Math.max(0, finiteOrZero(wallThicknessIn) + finiteOrZero(topExtensionIn));
  const insideSide1 = Math.max(0, finiteOrZero(insideSide1In));
  const insideSide2 = round ? insideSide1 : Math.max(0, finiteOrZero(insideSide2In));
  return {
    shape: round ? 'round' : 'rectangular', inset, insideSide1, insideSide2,
    side1: insideSide1 + 2 * inset, side2: insideSide2 + 2 * inset,
  };
}

/** @param {number} a @param {number} b */
export const isSquare = (a, b) => Math.abs(a - b) < SQUARE_TOLERANCE;

/**
 * Whether the location wants the opening's longer side along side 1; null for locations
 * without a rule ("custom" and user presets).
 * @param {string} location @param {TopGeometry} geometry
 * @returns {boolean | null}
 */
export function wantsLongSideAlongSide1(location, geometry) {
  const reverse = location.startsWith('reverse-');
  const plain = reverse ? location.slice('reverse-'.length) : location;
  /** @type {boolean | null} */
  let want = null;
  if (plain === 'centered' || plain.startsWith('corner-')) want = geometry.side1 > geometry.side2;
  else if (plain === 'offset-left' || plain === 'offset-right') want = true;
  else if (plain === 'offset-top' || plain === 'offset-bottom') want = false;
  else if (plain.startsWith('diagonal-')) return null;
  if (want === null) return null;
  return reverse ? !want : want;
}

/**
 * The opening's sides along side 1 and side 2 of the top after the rotation rule.
 * @param {OpeningSize} opening @param {string} location @param {TopGeometry} geometry
 * @param {boolean | null} [storedRotation] rotation of a user preset; false in the Velmar mode, where the sizes are turned instead
 */
export function orientedSides(opening, location, geometry, storedRotation = null) {
  const { width, length } = opening;
  if (opening.kind === 'round' || isSquare(width, length)) return { side1: width, side2: length, rotated: false };
  const want = storedRotation === null ? wantsLongSideAlongSide1(location, geometry) : null;
  const rotated = want === null ? Boolean(storedRotation) : (width > length) !== want;
  return rotated ? { side1: length, side2: width, rotated } : { side1: width, side2: length, rotated };
}

/** The side a location names, as top/bottom/left/right. @param {string} word */
function edgeWord(word) {
  if (word === 'upper') return 'top';
  if (word === 'lower') return 'bottom';
  return word;
}

/**
 * The placement on a rectangular top (also the start of the round-top rules).
 * @param {string} location @param {TopGeometry} geometry @param {number} m @param {number} h
 */
function rectangularPlacement(location, geometry, m, h) {
  const s = geometry.inset;
  const plain = location.replace(/^reverse-/, '');
  let top = (geometry.side1 - m) / 2;
  let left = (geometry.side2 - h) / 2;
  const parts = plain.split('-');
  if (parts[0] === 'offset') {
    const edge = edgeWord(parts[1]);
    if (edge === 'top') top = s;
    else if (edge === 'bottom') top = geometry.side1 - m - s;
    else if (edge === 'left') left = s;
    else if (edge === 'right') left = geometry.side2 - h - s;
  } else if (parts[0] === 'corner' || parts[0] === 'diagonal') {
    top = edgeWord(parts[1]) === 'top' ? s : geometry.side1 - m - s;
    left = parts[2] === 'left' ? s : geometry.side2 - h - s;
  }
  return { top, left };
}

/** The lower end when the range is empty or the value is not a number. @param {number} value @param {number} low @param {number} high */
function clampLow(value, low, high) {
  if (high < low || Number.isNaN(value)) return low;
  return Math.min(high, Math.max(low, value));
}

/**
 * @param {string} location @param {TopGeometry} geometry @param {OpeningSize} opening
 * @param {number} m @param {number} h @param {{ top: number, left: number }} start
 */
function roundTopPlacement(location, geometry, opening, m, h, start) {
  const u = Math.min(geometry.insideSide1, geometry.insideSide2) / 2;
  if (u === 0 || m === 0 || h === 0) return start;
  const cy = geometry.side1 / 2;
  const cx = geometry.side2 / 2;
  const plain = location.replace(/^reverse-/, '');
  const [kindWord, first, second] = plain.split('-');
  if (opening.kind === 'round' && kindWord === 'diagonal') {
    const k = Math.max(0, u - m / 2) / Math.SQRT2;
    return {
      top: (first === 'lower' ? cy + k : cy - k) - m / 2,
      left: (second === 'right' ? cx + k : cx - k) - m / 2,
    };
  }
  if (kindWord === 'offset' && opening.kind === 'round') {
    const c = Math.max(0, u - m / 2);
    if (first === 'top') return { top: cy - c - m / 2, left: cx - m / 2 };
    if (first === 'bottom') return { top: cy + c - m / 2, left: cx - m / 2 };
    if (first === 'left') return { top: cy - m / 2, left: cx - c - m / 2 };
    return { top: cy - m / 2, left: cx + c - m / 2 };
  }
  if (kindWord === 'offset') {
    const alongSide1 = Math.sqrt(Math.max(0, u * u - (h / 2) ** 2));
    const alongSide2 = Math.sqrt(Math.max(0, u * u - (m / 2) ** 2));
    if (first === 'top') return { top: cy - alongSide1, left: Math.round(cx - h / 2) };
    if (first === 'bottom') return { top: cy + alongSide1 - m, left: Math.round(cx - h / 2) };
    if (first === 'left') return { top: Math.round(cy - m / 2), left: cx - alongSide2 };
    return { top: Math.round(cy - m / 2), left: cx + alongSide2 - h };
  }
  let p = Number.isFinite(start.top) ? start.top : (geometry.side1 - m) / 2;
  let q = Number.isFinite(start.left) ? start.left : (geometry.side2 - h) / 2;
  for (let pass = 0; pass < 4; pass += 1) {
    const e = Math.max(Math.abs(p - cy), Math.abs(p + m - cy));
    const k = Math.sqrt(Math.max(0, u * u - e * e));
    q = clampLow(q, cx - k, cx + k - h);
    const e2 = Math.max(Math.abs(q - cx), Math.abs(q + h - cx));
    const k2 = Math.sqrt(Math.max(0, u * u - e2 * e2));
    p = clampLow(p, cy - k2, cy + k2 - m);
  }
  return { top: p, left: q };
}

/**
 * Places an opening at a named location (not "custom", not a user preset).
 * @param {TopGeometry} geometry @param {OpeningSize} opening @param {string} location
 * @param {boolean | null} [fixedRotation] as orientedSides
 * @returns {Placement}
 */
export function placeOpening(geometry, opening, location, fixedRotation = null) {
  const { side1: m, side2: h, rotated } = orientedSides(opening, location, geometry, fixedRotation);
  let position = rectangularPlacement(location, geometry, m, h);
  if (geometry.shape === 'round') position = roundTopPlacement(location, geometry, opening, m, h, position);
  return { ...position, side1: m, side2: h, rotated };
}

/** The edges each zero side measures the primary and secondary offsets from. */
export const ZERO_SIDE_EDGES = /** @type {Record<ZeroSide, [string, string]>} */ ({
  12: ['left', 'top'], 3: ['top', 'right'], 6: ['right', 'bottom'], 9: ['bottom', 'left'],
});

/** @param {unknown} value @returns {ZeroSide} */
export function zeroSide(value) {
  const text = String(value ?? '');
  return text === '12' || text === '3' || text === '6' ? text : '9';
}

/**
 * The VT3000 offsets and spec sides of a placement.
 * @param {ZeroSide} zero @param {Placement} placement @param {TopGeometry} geometry
 * @returns {SpecOffsets}
 */
export function toSpecOffsets(zero, placement, geometry) {
  const { top, left, side1: o1, side2: o2 } = placement;
  const fromRight = geometry.side2 - left - o2;
  const fromBottom = geometry.side1 - top - o1;
  if (zero === '12') return { primary: left, secondary: top, specSide1: o2, specSide2: o1 };
  if (zero === '3') return { primary: top, secondary: fromRight, specSide1: o1, specSide2: o2 };
  if (zero === '6') return { primary: fromRight, secondary: fromBottom, specSide1: o2, specSide2: o1 };
  return { primary: fromBottom, secondary: left, specSide1: o1, specSide2: o2 };
}

/**
 * Top and left of an opening with sides o1 (along side 1) and o2 from its VT3000 offsets.
 * @param {ZeroSide} zero @param {number} primary @param {number} secondary
 * @param {number} o1 @param {number} o2 @param {TopGeometry} geometry
 */
export function fromSpecOffsets(zero, primary, secondary, o1, o2, geometry) {
  if (zero === '12') return { top: secondary, left: primary };
  if (zero === '3') return { top: primary, left: geometry.side2 - secondary - o2 };
  if (zero === '6') return { top: geometry.side1 - secondary - o1, left: geometry.side2 - primary - o2 };
  return { top: geometry.side1 - primary - o1, left: secondary };
}

/**
 * The hole offset rounding step: the select's value or the custom one; 0.01 when not above 0.
 * @param {unknown} choice @param {unknown} [custom]
 */
export function holeRoundingStep(choice, custom) {
  const step = Number(choice === 'custom' ? custom : choice);
  return Number.isFinite(step) && step > 0 ? step : 0.01;
}

/** The nearest multiple of step, without binary noise. @param {number} value @param {number} step */
export function roundOffset(value, step) {
  return Number((Math.round(value / step) * step).toFixed(6));
}

/** A number rounded to 0.01 without trailing zeros. @param {number} value */
export function specNumber(value) {
  const rounded = Math.round((value + Math.sign(value) * Number.EPSILON) * 100) / 100;
  return String(rounded === 0 ? 0 : rounded);
}

/**
 * The hole spec text: "primary,secondary,diameter" or "primary,secondary,side1,side2" per
 * opening, joined by "|"; "-" without openings.
 * @param {{ kind: 'round' | 'rect', spec: SpecOffsets }[]} openings
 */
export function holeSpecText(openings) {
  if (openings.length === 0) return '-';
  return openings.map(({ kind, spec }) => {
    const sizes = kind === 'round' ? [spec.specSide1] : [spec.specSide1, spec.specSide2];
    return [spec.primary, spec.secondary, ...sizes].map(specNumber).join(',');
  }).join('|');
}

/**
 * The Velmar secondary shown for a VT3000 secondary, and back: measured from the opposite
 * edge, except for a round opening on a rectangular top.
 * @param {number} secondary @param {SpecOffsets} spec @param {TopGeometry} geometry @param {'round' | 'rect'} kind
 */
export function velmarSecondary(secondary, spec, geometry, kind) {
  if (kind === 'round' && geometry.shape === 'rectangular') return secondary;
  return geometry.side2 - secondary - spec.specSide2;
}
// The conversion is its own inverse: V = side2 − S − side ⇔ S = side2 − V − side.
export const vt3000Secondary = velmarSecondary;

/**
 * The orientation a Velmar-mode row remembers for its location ("vertical" = long side along
 * side 1), or null when the location has no rule.
 * @param {string} location @param {TopGeometry} geometry
 * @returns {'vertical' | 'horizontal' | null}
 */
export function velmarOrientation(location, geometry) {
  const want = wantsLongSideAlongSide1(location, geometry);
  if (want === null) return null;
  return want ? 'vertical' : 'horizontal';
}

/**
 * Whether a Velmar-mode row swaps its width and length fields when its wanted orientation
 * becomes `next` (previously `previous`).
 * @param {string | null} previous @param {'vertical' | 'horizontal' | null} next @param {number} width @param {number} length
 */
export function velmarSwapsSizes(previous, next, width, length) {
  if (next === null || previous === next || isSquare(width, length)) return false;
  return (width > length) !== (next === 'vertical');
}
