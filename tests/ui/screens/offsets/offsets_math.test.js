import { test } from 'node:test';
import assert from 'node:assert/strict';
import { computeSingleOffset, computeDualOffsets } from '../../../../ui/screens/offsets/offsets_math.js';

/** @param {object} layout @param {string[]} keys */
const pick = (layout, keys) => Object.fromEntries(keys.map((key) => [key, layout[key]]));
const SINGLE_KEYS = ['direction', 'push', 'center', 'leftEdge', 'rightEdge', 'negative'];

test('single opening: every driver places the centre', () => {
  const base = { wall: 96, diameter: 42, direction: 'Left', push: 12, center: 36, leftEdge: 15, rightEdge: 39 };
  const cases = [
    ['defaults: Left 12 in', { driver: 'push' }, { direction: 'Left', push: 12, center: 36, leftEdge: 15, rightEdge: 39, negative: false }],
    ['Right 12 in', { driver: 'push', direction: 'Right' }, { direction: 'Right', push: 12, center: 60, leftEdge: 39, rightEdge: 15, negative: false }],
    ['a negative Velmar offset counts as 0', { driver: 'push', push: -5 }, { direction: 'Left', push: 0, center: 48, leftEdge: 27, rightEdge: 27, negative: false }],
    ['right edge 20', { driver: 'right', rightEdge: 20 }, { direction: 'Right', push: 7, center: 55, leftEdge: 34, rightEdge: 20, negative: false }],
    ['left edge 30', { driver: 'left', leftEdge: 30 }, { direction: 'Right', push: 3, center: 51, leftEdge: 30, rightEdge: 24, negative: false }],
    ['actual centre 40', { driver: 'center', center: 40 }, { direction: 'Left', push: 8, center: 40, leftEdge: 19, rightEdge: 35, negative: false }],
    ['a negative actual centre counts as 0', { driver: 'center', center: -3 }, { direction: 'Left', push: 48, center: 0, leftEdge: -21, rightEdge: 75, negative: true }],
    ['an opening wider than the wall', { driver: 'push', wall: 24 }, { direction: 'Left', push: 12, center: 0, leftEdge: -21, rightEdge: 3, negative: true }],
    ['a negative diameter counts as 0', { driver: 'push', diameter: -10 }, { direction: 'Left', push: 12, center: 36, leftEdge: 36, rightEdge: 60, negative: false }],
    ['NaN inputs read as 0', { driver: 'left', leftEdge: NaN, wall: NaN }, { direction: 'Right', push: 21, center: 21, leftEdge: 0, rightEdge: -42, negative: true }],
  ];
  for (const [name, change, expected] of cases) {
    assert.deepEqual(pick(computeSingleOffset({ ...base, ...change }), SINGLE_KEYS), expected, name);
  }
});

test('dual openings: every driver reproduces the layout it was derived from', () => {
  // 12 ft wall, openings 36 and 24, centre to centre 60.
  const layout = { gap: 30, center: 60, leftOffset: 21, rightOffset: 33, leftWallCenter: 39, rightWallCenter: 45, leftPush: 33, rightPush: 27 };
  for (const driver of Object.keys(layout)) {
    const values = Object.fromEntries(Object.keys(layout).map((key) => [key, key === driver ? layout[key] : 999]));
    const result = computeDualOffsets({ wall: 144, leftSize: 36, rightSize: 24, driver, values });
    assert.deepEqual(pick(result, [...Object.keys(layout), 'negative']), { ...layout, negative: false }, driver);
  }
});

test('dual openings: defaults, the gap kept at 0 or more, negative edges', () => {
  const values = { gap: 12, center: 0, leftOffset: 0, rightOffset: 0, leftWallCenter: 0, rightWallCenter: 0, leftPush: 0, rightPush: 0 };
  const cases = [
    ['defaults', { wall: 144, leftSize: 36, rightSize: 36, driver: 'gap' },
      { gap: 12, center: 48, leftPush: 24, rightPush: 24, leftOffset: 30, rightOffset: 30, leftWallCenter: 48, rightWallCenter: 48, negative: false }],
    ['centre to centre shorter than the radii', { wall: 144, leftSize: 36, rightSize: 36, driver: 'center', values: { ...values, center: 10 } },
      { gap: 0, center: 36, leftPush: 18, rightPush: 18, leftOffset: 36, rightOffset: 36, leftWallCenter: 54, rightWallCenter: 54, negative: false }],
    ['a wall narrower than the openings', { wall: 48, leftSize: 36, rightSize: 24, driver: 'gap' },
      { gap: 12, center: 42, leftPush: 24, rightPush: 18, leftOffset: -18, rightOffset: -6, leftWallCenter: 0, rightWallCenter: 6, negative: true }],
    ['edges wider than half the wall', { wall: 48, leftSize: 12, rightSize: 12, driver: 'leftOffset', values: { ...values, leftOffset: 30 } },
      { gap: 0, center: 12, leftPush: 6, rightPush: 6, leftOffset: 12, rightOffset: 12, leftWallCenter: 18, rightWallCenter: 18, negative: false }],
    ['an unknown driver and NaN read as the gap and 0', { wall: NaN, leftSize: -4, rightSize: 0, driver: 'nope', values: { ...values, gap: NaN } },
      { gap: 0, center: 0, leftPush: 0, rightPush: 0, leftOffset: 0, rightOffset: 0, leftWallCenter: 0, rightWallCenter: 0, negative: false }],
  ];
  for (const [name, input, expected] of cases) {
    const result = computeDualOffsets({ values, ...input });
    assert.deepEqual(pick(result, Object.keys(expected)), expected, name);
  }
});
