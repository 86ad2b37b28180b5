// One opening row's placement from its location, typed offsets and the entry mode: what is
// drawn, what goes into the hole spec and what the row's two "from" fields show. No DOM here.
import {
  fromSpecOffsets, orientedSides, placeOpening, roundOffset, toSpecOffsets, velmarSecondary, vt3000Secondary,
} from './placement.js';

/** @typedef {import('./placement.js').TopGeometry} TopGeometry */
/** @typedef {import('./placement.js').OpeningSize} OpeningSize */
/** @typedef {import('./placement.js').Placement} Placement */
/** @typedef {import('./placement.js').SpecOffsets} SpecOffsets */
/** @typedef {import('./placement.js').ZeroSide} ZeroSide */
/** @typedef {{ offset: boolean, rotated: boolean, top_in: number, left_in: number }} LocationPreset */

/**
 * @typedef {object} RowPlacement
 * @property {Placement} placement
 * @property {SpecOffsets} spec
 * @property {[number, number]} fields the two "from" values in inches
 * @property {boolean} typed whether the fields hold what the user typed (not rewritten)
 * @property {{ top: number, left: number } | null} velmarPreview where the Velmar fields would put it, when that differs
 */

/**
 * @param {object} input
 * @param {TopGeometry} input.geometry
 * @param {OpeningSize} input.opening
 * @param {string} input.location
 * @param {LocationPreset | null} [input.userPreset] a user location preset with stored offsets
 * @param {[number, number]} input.typed the row's two "from" fields in inches
 * @param {ZeroSide} input.zero
 * @param {number} input.step hole offset rounding
 * @param {'vt3000' | 'velmar'} input.mode
 * @returns {RowPlacement}
 */
export function resolveRowPlacement({ geometry, opening, location, userPreset = null, typed, zero, step, mode }) {
  const velmar = mode === 'velmar';
  const stored = location === 'custom' || Boolean(userPreset?.offset);
  /** @type {RowPlacement} */
  let result;
  if (stored) {
    const rotation = location === 'custom' ? false : Boolean(userPreset?.rotated);
    const [first, second] = location === 'custom' ? typed : [Number(userPreset?.top_in) || 0, Number(userPreset?.left_in) || 0];
    const sides = orientedSides(opening, location, geometry, rotation);
    const sizing = toSpecOffsets(zero, { top: 0, left: 0, side1: sides.side1, side2: sides.side2, rotated: sides.rotated }, geometry);
    const primary = first;
    const secondary = velmar ? vt3000Secondary(second, sizing, geometry, opening.kind) : second;
    const rounded = location === 'custom'
      ? { primary, secondary } : { primary: roundOffset(primary, step), secondary: roundOffset(secondary, step) };
    const position = fromSpecOffsets(zero, rounded.primary, rounded.secondary, sides.side1, sides.side2, geometry);
    const placement = { ...position, ...sides };
    const spec = { ...sizing, ...rounded };
    result = {
      placement, spec, typed: location === 'custom',
      fields: location === 'custom' ? typed : [rounded.primary, velmar ? velmarSecondary(rounded.secondary, spec, geometry, opening.kind) : rounded.secondary],
      velmarPreview: null,
    };
  } else {
    const placed = placeOpening(geometry, opening, location, velmar ? false : null);
    const exact = toSpecOffsets(zero, placed, geometry);
    const primary = roundOffset(exact.primary, step);
    const secondary = roundOffset(exact.secondary, step);
    const position = fromSpecOffsets(zero, primary, secondary, placed.side1, placed.side2, geometry);
    const spec = { ...exact, primary, secondary };
    result = {
      placement: { ...placed, ...position }, spec, typed: false,
      fields: [primary, velmar ? velmarSecondary(secondary, spec, geometry, opening.kind) : secondary],
      velmarPreview: null,
    };
  }
  if (velmar) {
    const [top, left] = result.fields;
    const moved = Math.abs(top - result.placement.top) > 0.01 || Math.abs(left - result.placement.left) > 0.01;
    result.velmarPreview = moved ? { top, left } : null;
  }
  return result;
}

/** @typedef {{ location: string, fromTop: string, fromTopUnit: string, fromLeft: string, fromLeftUnit: string, stepOffsets: Record<string, string> }} SavedPlacement */

/**
 * The placement fields of a saved opening row, with the defaults where it has none.
 * @param {unknown} record the row's record of a form-state snapshot
 * @param {string} smallUnit the unit of the "from" fields when none is saved
 * @param {readonly string[]} walls
 * @returns {SavedPlacement}
 */
export function savedPlacement(record, smallUnit, walls) {
  const fields = record !== null && typeof record === 'object' ? /** @type {Record<string, unknown>} */ (record).fields : null;
  const text = (/** @type {string} */ name, /** @type {string} */ fallback) => {
    const field = fields !== null && typeof fields === 'object' ? /** @type {Record<string, { value?: unknown }>} */ (fields)[name] : undefined;
    return typeof field?.value === 'string' && field.value !== '' ? field.value : fallback;
  };
  return {
    location: text('top-hole-location', 'offset-top'),
    fromTop: text('top-hole-from-top', '0'),
    fromTopUnit: text('top-hole-from-top-unit', smallUnit),
    fromLeft: text('top-hole-from-left', '0'),
    fromLeftUnit: text('top-hole-from-left-unit', smallUnit),
    stepOffsets: Object.fromEntries(walls.map((wall) => [wall, text(`top-hole-step-offset-${wall}`, '0')])),
  };
}
