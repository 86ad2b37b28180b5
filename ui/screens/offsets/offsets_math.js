// Where one opening, or two openings centred about the wall's centre line, sit in a wall.
// Every length is in inches; whichever dimension was edited last (the driver) fixes the
// layout and every other dimension is derived from it.

/** @typedef {'push' | 'center' | 'left' | 'right'} OffsetDriver */
/** @typedef {'gap' | 'center' | 'leftOffset' | 'rightOffset' | 'leftWallCenter' | 'rightWallCenter' | 'leftPush' | 'rightPush'} SeparationDriver */
/** @typedef {'Left' | 'Right'} PushDirection */

/**
 * @typedef {object} SingleInput
 * @property {number} wall
 * @property {number} diameter
 * @property {OffsetDriver} driver
 * @property {PushDirection} direction
 * @property {number} push distance from the wall centre line to the opening centre
 * @property {number} center left wall end to the opening centre
 * @property {number} leftEdge left wall end to the opening's left edge
 * @property {number} rightEdge opening's right edge to the right wall end
 */

/**
 * @typedef {object} SingleLayout
 * @property {number} wall
 * @property {number} diameter
 * @property {PushDirection} direction
 * @property {number} push
 * @property {number} center
 * @property {number} leftEdge
 * @property {number} rightEdge
 * @property {boolean} negative whether an edge lies outside the wall
 */

/**
 * @typedef {object} DualInput
 * @property {number} wall
 * @property {number} leftSize
 * @property {number} rightSize
 * @property {SeparationDriver} driver
 * @property {Record<SeparationDriver, number>} values the value of each driving field
 */

/**
 * @typedef {object} DualLayout
 * @property {number} wall
 * @property {number} leftSize
 * @property {number} rightSize
 * @property {number} gap clear gap between the openings
 * @property {number} center centre to centre
 * @property {number} leftOffset left wall end to the left opening's left edge
 * @property {number} rightOffset right opening's right edge to the right wall end
 * @property {number} leftWallCenter left wall end to the left centre
 * @property {number} rightWallCenter right centre to the right wall end
 * @property {number} leftPush wall centre line to the left centre
 * @property {number} rightPush wall centre line to the right centre
 * @property {boolean} negative whether an opening reaches past a wall end
 */

export const SINGLE_NEGATIVE_WARNING = 'Offset is negative. Increase wall width, reduce opening diameter, or adjust the offset.';
export const DUAL_NEGATIVE_WARNING = 'One or more offsets are negative. Increase wall width, reduce opening diameter, or adjust the offset.';

/** @param {number} value */
const atLeastZero = (value) => (Number.isFinite(value) ? Math.max(0, value) : 0);
/** @param {number} value */
const finite = (value) => (Number.isFinite(value) ? value : 0);

/**
 * @param {SingleInput} input
 * @returns {SingleLayout}
 */
export function computeSingleOffset(input) {
  const wall = atLeastZero(input.wall);
  const diameter = atLeastZero(input.diameter);
  const radius = diameter / 2;
  let center;
  switch (input.driver) {
    case 'center': center = atLeastZero(input.center); break;
    case 'left': center = finite(input.leftEdge) + radius; break;
    case 'right': center = wall - finite(input.rightEdge) - radius; break;
    default: center = wall / 2 + (input.direction === 'Right' ? 1 : -1) * atLeastZero(input.push);
  }
  const offset = center - wall / 2;
  const leftEdge = center - radius;
  const rightEdge = wall - center - radius;
  return {
    wall,
    diameter,
    direction: offset > 0 ? 'Right' : 'Left',
    push: Math.abs(offset),
    center,
    leftEdge,
    rightEdge,
    negative: leftEdge < 0 || rightEdge < 0,
  };
}

/**
 * The clear gap each driver gives, before it is kept at 0 or more.
 * @type {Record<SeparationDriver, (value: number, wall: number, left: number, right: number) => number>}
 */
const GAP_BY_DRIVER = {
  gap: (value) => value,
  center: (value, wall, left, right) => value - left / 2 - right / 2,
  leftOffset: (value, wall, left) => wall - 2 * value - 2 * left,
  rightOffset: (value, wall, left, right) => wall - 2 * value - 2 * right,
  leftWallCenter: (value, wall, left) => wall - 2 * value - left,
  rightWallCenter: (value, wall, left, right) => wall - 2 * value - right,
  leftPush: (value, wall, left) => 2 * value - left,
  rightPush: (value, wall, left, right) => 2 * value - right,
};

/**
 * @param {DualInput} input
 * @returns {DualLayout}
 */
export function computeDualOffsets(input) {
  const wall = atLeastZero(input.wall);
  const leftSize = atLeastZero(input.leftSize);
  const rightSize = atLeastZero(input.rightSize);
  const driver = Object.hasOwn(GAP_BY_DRIVER, input.driver) ? input.driver : 'gap';
  const gap = atLeastZero(GAP_BY_DRIVER[driver](finite(input.values[driver]), wall, leftSize, rightSize));
  const leftPush = leftSize / 2 + gap / 2;
  const rightPush = gap / 2 + rightSize / 2;
  const leftOffset = wall / 2 - gap / 2 - leftSize;
  const rightOffset = wall / 2 - gap / 2 - rightSize;
  return {
    wall,
    leftSize,
    rightSize,
    gap,
    center: gap + leftSize / 2 + rightSize / 2,
    leftOffset,
    rightOffset,
    leftWallCenter: wall / 2 - leftPush,
    rightWallCenter: wall / 2 - rightPush,
    leftPush,
    rightPush,
    negative: leftOffset < 0 || rightOffset < 0,
  };
}
