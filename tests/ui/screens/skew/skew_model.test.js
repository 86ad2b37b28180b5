import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  computeSkew, convertFieldText, formatSkewLength, formatSkewAngle, normaliseAngle, normaliseSkewState, readFieldNumber, unitAfterChange,
} from '../../../../ui/screens/skew/skew_model.js';
import { skewDrawing } from '../../../../ui/screens/skew/skew_drawing.js';
import { SEED_SKEW_STATE } from '../../../../ui/screens/skew/defaults.js';

const base = { widthIn: 58, thicknessIn: 6, clearanceIn: 0, roundingIn: 12, angle: 24 };

test('skew, calculated size and minimum wall size', () => {
  const cases = [
    // name, changes, skew, wall, calculated size, required opening, minimum wall size (inches)
    ['defaults', {}, 24, 0, '66.16"', '66.16"', 72],
    ['2 in each side', { clearanceIn: 2 }, 24, 0, '66.16"', '70.16"', 72],
    ['135 goes to the 90° wall', { angle: 135 }, 45, 90, '88.02"', '88.02"', 96],
    ['315 goes to the 0° wall', { angle: 315 }, 45, 0, '88.02"', '88.02"', 96],
    ['350 is 10 off the 0° wall', { angle: 350 }, 10, 0, '59.95"', '59.95"', 60],
    ['46 is 44 off the 90° wall', { angle: 46 }, 44, 90, '86.42"', '86.42"', 96],
    ['no skew: the pipe width itself', { angle: 0 }, 0, 0, '58"', '58"', 60],
    ['a rounding of 0 still rounds to 0.01 in', { roundingIn: 0 }, 24, 0, '66.16"', '66.16"', 66.17],
    ['an exact multiple stays despite binary noise', { widthIn: 1.1, thicknessIn: 0, angle: 0, roundingIn: 0.1 }, 0, 0, '1.1"', '1.1"', 1.1],
    ['nothing typed', { widthIn: 0, thicknessIn: 0 }, 24, 0, '0"', '0"', 0],
  ];
  for (const [name, changes, skew, wall, size, required, minimum] of cases) {
    const result = computeSkew({ ...base, ...changes });
    assert.deepEqual(
      [Math.round(result.skew * 1e9) / 1e9, result.wallDirection, formatSkewLength(result.calculatedIn, 'inches'), formatSkewLength(result.requiredIn, 'inches')],
      [skew, wall, size, required], name);
    assert.ok(Math.abs(result.minimumIn - minimum) < 1e-9, `${name}: ${result.minimumIn}`);
  }
  assert.equal(formatSkewLength(computeSkew(base).calculatedIn, 'feet'), "5.51'");
});

test('entry angles are normalised to [0, 360)', () => {
  assert.deepEqual([-10, 0, 360, 720.5, -0, Number.NaN].map(normaliseAngle), [350, 0, 0, 0.5, 0, 0]);
  assert.equal(computeSkew({ ...base, angle: -10 }).skew, 10);
});

test('lengths and angles are written with their unit decimals and marks', () => {
  const cases = [
    [58, 'inches', '58"'], [66.1634, 'feet', "5.51'"], [58, 'millimeters', '1473 mm'], [58, 'centimeters', '147.3 cm'],
    [58, 'meters', '1.473 m'], [-0.001, 'inches', '0"'], [Infinity, 'inches', '—'], [1e200, 'inches', '—'],
  ];
  for (const [inches, unit, text] of cases) assert.equal(formatSkewLength(inches, unit), text);
  assert.deepEqual([24, 44.96, 0].map(formatSkewAngle), ['24°', '45°', '0°']);
});

test('field texts: the leading number counts; none and negatives count 0 and say why', () => {
  const cases = [
    ['', 0, ''], [' 4.5 ', 4.5, ''], ['abc', 0, ' must be a valid number'], ['12abc', 12, ''], ["8'", 8, ''],
    ['19.3.2', 19.3, ''], ['-3', 0, ' cannot be negative'], ['1e400', Infinity, ''],
  ];
  for (const [text, value, problem] of cases) assert.deepEqual(readFieldNumber(text), { value, problem }, text);
});

test('stored state: texts kept, units only when the unit system offers them', () => {
  assert.deepEqual(normaliseSkewState(SEED_SKEW_STATE, 'imperial'), SEED_SKEW_STATE);
  assert.deepEqual(normaliseSkewState(SEED_SKEW_STATE, 'metric'), {
    ...SEED_SKEW_STATE, holeSizeUnit: 'millimeters', wallThicknessUnit: 'millimeters', clearanceUnit: 'millimeters', roundingUnit: 'centimeters',
  });
  assert.deepEqual(normaliseSkewState({ holeSize: 30, angle: null, roundingUnit: 'inches', clearanceUnit: 'parsecs' }, 'imperial'), {
    holeSize: '30', holeSizeUnit: 'inches', wallThickness: '6', wallThicknessUnit: 'inches', angle: '24',
    clearance: '0', clearanceUnit: 'inches', rounding: '1', roundingUnit: 'inches',
  });
  for (const raw of [undefined, null, 'text', [1]]) assert.equal(normaliseSkewState(raw, 'metric').holeSize, '1473.2');
});

test('the drawn opening spans the calculated size and the clearance at the pipe scale', () => {
  for (const [widthIn, thicknessIn, clearanceIn, skew] of [[58, 12, 0, 24], [58, 12, 2, 24], [40, 10, 1, 45], [58, 12, 0, 0]]) {
    const { calculatedIn } = computeSkew({ ...base, widthIn, thicknessIn, angle: skew });
    const plan = skewDrawing({ widthIn, thicknessIn, clearanceIn, calculatedIn, skew });
    const scale = 180 / Math.max(widthIn, thicknessIn);
    assert.ok(Math.abs((plan.opening.bottom - plan.opening.top) / scale - (calculatedIn + 2 * clearanceIn)) < 1e-9, `${widthIn} ${skew}`);
  }
});

test('the drawing has numbers only, even for a pipe or wall of no size', () => {
  for (const [widthIn, thicknessIn, clearanceIn, skew] of [[0, 0, 2, 24], [0, 6, 0, 0], [58, 0, 0, 8], [1e6, 1e6, 0, 45]]) {
    const { calculatedIn } = computeSkew({ ...base, widthIn, thicknessIn, angle: skew });
    const numbers = JSON.stringify(skewDrawing({ widthIn, thicknessIn, clearanceIn, calculatedIn, skew }), (key, value) => {
      if (typeof value === 'number') assert.ok(Number.isFinite(value), `${key} of ${widthIn} × ${thicknessIn}`);
      return value;
    });
    assert.ok(numbers.includes('opening'));
  }
  const small = skewDrawing({ widthIn: 58, thicknessIn: 6, clearanceIn: 0, calculatedIn: 60, skew: 8 });
  const large = skewDrawing({ widthIn: 58, thicknessIn: 6, clearanceIn: 0, calculatedIn: 66, skew: 24 });
  assert.deepEqual([small.arc.outside, large.arc.outside], [true, false]);
  assert.ok(small.arc.radius >= 100 && small.arc.radius <= 176 && large.arc.radius >= 100 && large.arc.radius <= 176);
});

test('a unit change converts with the new unit\'s field decimals; a system switch takes the default of the kind', () => {
  const conversions = [
    ['58', 'inches', 'feet', '4.833'], ['152.4', 'millimeters', 'centimeters', '15.2'], ['1', 'feet', 'meters', '0.305'],
    ['1473.2', 'millimeters', 'inches', '58'], ['abc', 'inches', 'feet', 'abc'], ['', 'inches', 'feet', ''],
  ];
  for (const [text, from, to, converted] of conversions) assert.equal(convertFieldText(text, from, to), converted, `${text} ${from}`);
  const changes = [
    ['inches', 'feet', 'size', 'feet'], ['meters', 'centimeters', 'rounding', 'centimeters'],
    ['feet', 'meters', 'size', 'millimeters'], ['inches', 'millimeters', 'rounding', 'centimeters'], ['centimeters', 'inches', 'rounding', 'feet'],
  ];
  for (const [from, to, kind, unit] of changes) assert.equal(unitAfterChange(from, to, kind), unit, `${from} → ${to}`);
});
