import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  topGeometry, placeOpening, toSpecOffsets, fromSpecOffsets, holeRoundingStep, roundOffset, holeSpecText,
  velmarSecondary, velmarOrientation, velmarSwapsSizes,
} from '../../../../../ui/screens/custom/tops/placement.js';
import { resolveRowPlacement } from '../../../../../ui/screens/custom/tops/row_placement.js';

const square60 = topGeometry({ shape: 'rectangular', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 48 });
const round60 = topGeometry({ shape: 'round', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 0 });
const rect60x72 = topGeometry({ shape: 'rectangular', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 60 });
const hole = (width, length = width) => ({ kind: /** @type {'rect'} */ ('rect'), width, length });
const roundHole = (d) => ({ kind: /** @type {'round'} */ ('round'), width: d, length: d });

/** @param {number} actual @param {number} expected */
const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 1e-3, `${actual} ≈ ${expected}`);

test('geometry: outside sides add the wall and extension on both sides; a round top is square', () => {
  assert.deepEqual([square60.side1, square60.side2, square60.inset], [60, 60, 6]);
  assert.deepEqual([round60.insideSide2, round60.side2], [48, 60]);
  const extended = topGeometry({ shape: 'rectangular', wallThicknessIn: 6, topExtensionIn: 2, insideSide1In: 48, insideSide2In: 60 });
  assert.deepEqual([extended.side1, extended.side2], [64, 76]);
});

test('placement on tops of both shapes', () => {
  const cases = [
    ['offset-top 24x24 on a 60 square', square60, hole(24), 'offset-top', 6, 18],
    ['centered 24x24', square60, hole(24), 'centered', 18, 18],
    ['offset-bottom', square60, hole(24), 'offset-bottom', 30, 18],
    ['offset-right', square60, hole(24), 'offset-right', 18, 30],
    ['corner-bottom-left', square60, hole(24), 'corner-bottom-left', 30, 6],
    ['24x36 offset-left on 60x72 turns the 36 along side 1', rect60x72, hole(24, 36), 'offset-left', 12, 6],
    ['round 30 offset-top on a round top touches the circle', round60, roundHole(30), 'offset-top', 30 - 9 - 15, 15],
    ['round 30 offset-left on a round top', round60, roundHole(30), 'offset-left', 15, 6],
    ['round 24 lower-right diagonal', round60, roundHole(24), 'diagonal-lower-right', 30 + 12 / Math.SQRT2 - 12, 30 + 12 / Math.SQRT2 - 12],
    ['round 24 upper-left diagonal', round60, roundHole(24), 'diagonal-upper-left', 30 - 12 / Math.SQRT2 - 12, 30 - 12 / Math.SQRT2 - 12],
    ['12x24 rectangle offset-top on a round top', round60, hole(12, 24), 'offset-top', 30 - Math.sqrt(576 - 144), 18],
    ['small centered rectangle stays centred on a round top', round60, hole(10, 20), 'centered', 25, 20],
  ];
  for (const [name, geometry, opening, location, top, left] of cases) {
    const placed = placeOpening(geometry, opening, location);
    near(placed.top, top); near(placed.left, left);
    assert.ok(name);
  }
  const turned = placeOpening(rect60x72, hole(24, 36), 'offset-left');
  assert.deepEqual([turned.side1, turned.side2, turned.rotated], [36, 24, true]);
  const reverse = placeOpening(rect60x72, hole(24, 36), 'reverse-offset-left');
  assert.deepEqual([reverse.side1, reverse.side2, reverse.rotated], [24, 36, false]);
});

test('the four-pass clamp pulls a rectangle from a corner onto the inside circle', () => {
  // 12 x 12 from the top-left corner: left is pushed to 30, then top to 30 − √(24² − 12²).
  const placed = placeOpening(round60, hole(12), 'corner-top-left');
  near(placed.top, 30 - Math.sqrt(432)); near(placed.left, 30);
  const tooBig = placeOpening(round60, hole(50, 50), 'centered');
  assert.ok(Number.isFinite(tooBig.top) && Number.isFinite(tooBig.left));
});

test('VT3000 offsets for the four zero sides and back', () => {
  const placed = placeOpening(square60, hole(24), 'offset-top');
  const cases = [['9', 30, 18], ['12', 18, 6], ['3', 6, 18], ['6', 18, 30]];
  for (const [zero, primary, secondary] of cases) {
    const spec = toSpecOffsets(/** @type {any} */ (zero), placed, square60);
    assert.deepEqual([spec.primary, spec.secondary], [primary, secondary], `zero ${zero}`);
    assert.deepEqual(fromSpecOffsets(/** @type {any} */ (zero), primary, secondary, 24, 24, square60), { top: 6, left: 18 });
  }
  const centred = toSpecOffsets('12', placeOpening(square60, hole(24), 'centered'), square60);
  assert.deepEqual(centred, { primary: 18, secondary: 18, specSide1: 24, specSide2: 24 });
  const long = toSpecOffsets('12', placeOpening(rect60x72, hole(24, 36), 'offset-left'), rect60x72);
  assert.deepEqual([long.specSide1, long.specSide2], [24, 36]);
});

test('hole offset rounding', () => {
  assert.equal(holeRoundingStep('1'), 1);
  assert.equal(holeRoundingStep('0'), 0.01);
  assert.equal(holeRoundingStep('custom', '0.125'), 0.125);
  assert.equal(holeRoundingStep('custom', 'abc'), 0.01);
  assert.equal(holeRoundingStep('custom', '-2'), 0.01);
  assert.equal(roundOffset(17.6, 1), 18);
  assert.equal(roundOffset(17.6, 0.01), 17.6);
  assert.equal(roundOffset(17.3, 0.25), 17.25);
  assert.equal(roundOffset(0.30000000000000004, 0.1), 0.3);
});

test('hole spec text', () => {
  assert.equal(holeSpecText([]), '-');
  assert.equal(holeSpecText([{ kind: 'rect', spec: { primary: 30, secondary: 18, specSide1: 24, specSide2: 24 } }]), '30,18,24,24');
  assert.equal(holeSpecText([
    { kind: 'rect', spec: { primary: 17.604, secondary: 18.005, specSide1: 24.5, specSide2: 36 } },
    { kind: 'round', spec: { primary: 6, secondary: 15, specSide1: 30, specSide2: 30 } },
  ]), '17.6,18.01,24.5,36|6,15,30');
});

test('row placement: rounding, custom entry, user presets and the Velmar fields', () => {
  // 23 x 24 offset-bottom on a 60 square, zero side 9: exact primary 6, secondary 18.5.
  const base = { geometry: square60, zero: /** @type {'9'} */ ('9'), typed: /** @type {[number, number]} */ ([0, 0]), mode: /** @type {'vt3000'} */ ('vt3000') };
  const rounded = resolveRowPlacement({ ...base, opening: hole(24, 23), location: 'offset-top', step: 1 });
  // offset-top: top 6, not rotated (long side along side 2 wanted): m = 23? width 24 > length 23 → rotated to 23 x 24.
  assert.deepEqual([rounded.placement.side1, rounded.placement.side2], [23, 24]);
  assert.equal(rounded.spec.primary, 31); // 60 − 6 − 23
  assert.equal(rounded.spec.secondary, 18);
  assert.deepEqual(rounded.fields, [31, 18]);
  const centred = resolveRowPlacement({ ...base, opening: hole(23, 23), location: 'centered', step: 1 });
  // exact 18.5 rounds to 19 and the opening moves by 0.5.
  assert.deepEqual([centred.spec.primary, centred.spec.secondary], [19, 19]);
  assert.deepEqual([centred.placement.top, centred.placement.left], [18, 19]);
  const exact = resolveRowPlacement({ ...base, opening: hole(23, 23), location: 'centered', step: 0.01 });
  assert.deepEqual([exact.spec.primary, exact.placement.left], [18.5, 18.5]);
  const custom = resolveRowPlacement({ ...base, opening: hole(24), location: 'custom', typed: [10.37, 4.2], step: 1 });
  assert.deepEqual([custom.spec.primary, custom.spec.secondary, custom.typed], [10.37, 4.2, true]);
  assert.deepEqual([custom.placement.top, custom.placement.left], [60 - 10.37 - 24, 4.2]);
  const preset = resolveRowPlacement({ ...base, opening: hole(24, 36), location: 'user-a', userPreset: { offset: true, rotated: true, top_in: 10, left_in: 12 }, step: 1 });
  assert.deepEqual([preset.placement.side1, preset.placement.top, preset.placement.left], [36, 14, 12]);
  const velmar = resolveRowPlacement({ ...base, mode: 'velmar', opening: hole(24), location: 'offset-top', step: 1 });
  assert.deepEqual(velmar.fields, [30, 18]);
  assert.deepEqual(velmar.velmarPreview, { top: 30, left: 18 });
  const typedVelmar = resolveRowPlacement({ ...base, mode: 'velmar', opening: hole(24), location: 'custom', typed: [30, 18], step: 1 });
  assert.deepEqual([typedVelmar.placement.top, typedVelmar.placement.left], [6, 18]);
});

test('Velmar secondary and size turning', () => {
  const spec = { primary: 30, secondary: 10, specSide1: 24, specSide2: 24 };
  assert.equal(velmarSecondary(10, spec, square60, 'rect'), 26);
  assert.equal(velmarSecondary(10, spec, square60, 'round'), 10);
  assert.equal(velmarSecondary(10, spec, round60, 'round'), 26);
  assert.equal(velmarOrientation('offset-left', rect60x72), 'vertical');
  assert.equal(velmarOrientation('offset-top', rect60x72), 'horizontal');
  assert.equal(velmarOrientation('custom', rect60x72), null);
  assert.equal(velmarSwapsSizes(null, 'vertical', 24, 36), true);
  assert.equal(velmarSwapsSizes('vertical', 'vertical', 24, 36), false);
  assert.equal(velmarSwapsSizes('horizontal', 'vertical', 36, 24), false);
  assert.equal(velmarSwapsSizes(null, 'vertical', 24, 24), false);
});
