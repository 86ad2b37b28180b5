import { test } from 'node:test';
import assert from 'node:assert/strict';
import { roundToStep, roundLengthToStep, formatTrimmed, stepValue, nudgeValue, readLeadingNumber } from '../../../../ui/framework/measure/rounding.js';
import {
  formatMeasurement, formatVolume, formatWeight, formatPrice, formatGallons, formatLitres,
  convertMeasurementText, measurementToInches, formatSettingsWeight, formatUnitWeight,
} from '../../../../ui/framework/measure/formatting.js';
import { mapUnitToSystem, unitWeightToLbPerCy, lbPerCyToUnitWeight, normaliseWeightUnit } from '../../../../ui/framework/measure/units.js';
import { normaliseSettings, firstRunSettings } from '../../../../ui/framework/settings/settings_model.js';

const defaults = normaliseSettings({});
const firstRun = firstRunSettings();

test('roundToStep rounds the magnitude and restores the sign', () => {
  const cases = [
    // [value, step, mode, expected]
    [2.5, 1, 'nearest', 3],
    [-2.5, 1, 'nearest', -3],
    [1.25, 0.5, 'nearest', 1.5],
    [-1.25, 0.5, 'nearest', -1.5],
    [0.15, 0.1, 'nearest', 0.2], // a half despite 0.15 / 0.1 = 1.4999999999999998
    [-0.15, 0.1, 'nearest', -0.2],
    [-2.1, 1, 'up', -3],
    [1234.01, 10, 'up', 1240],
    [1.1, 0.1, 'up', 1.1], // an exact multiple stays put despite 1.1 / 0.1 = 11.000000000000002
    [7, 'abc', 'nearest', 7], // not a number → step 1
    [0.00004, 0, 'nearest', 0], // tiny step → 0.0001
  ];
  for (const [value, step, mode, expected] of cases) {
    assert.ok(Math.abs(roundToStep(value, step, mode) - expected) < 1e-12, `${value} by ${step} ${mode}`);
  }
  for (const [value, mode] of [[0, 'up'], [-0.4, 'nearest'], [-0, 'up']]) assert.ok(Object.is(roundToStep(value, 1, mode), 0), `${value} ${mode}`);
});

test('length rounding sends halves toward positive infinity', () => {
  assert.equal(roundLengthToStep(2.5, 1), 3);
  assert.equal(roundLengthToStep(-2.5, 1), -2);
  assert.equal(roundLengthToStep(4.166666, 0.25), 4.25);
});

test('formatTrimmed keeps at most 4 decimals without trailing zeros', () => {
  const cases = [
    [2, '2'], [100, '100'], [1.5, '1.5'], [1.23456, '1.2346'], [-2.50001, '-2.5'], [0.30000000000000004, '0.3'],
    [-0, '0'], [-0.00001, '0'], [Number.NaN, ''], [Infinity, ''],
    // Exponent texts keep their zeros and read back as the same number.
    [1e30, '1e+30'], [1.5e25, '1.5e+25'], [123456789012.3456, '123456789012.3456'],
  ];
  for (const [value, expected] of cases) assert.equal(formatTrimmed(value), expected, String(value));
});

test('stepValue snaps off-grid values and moves on-grid values a whole step', () => {
  const cases = [
    // [value, step, direction, minimum, maximum, expected]
    [2.3, 1, 1, 0, Infinity, 3],
    [2.3, 1, -1, 0, Infinity, 2],
    [3, 1, 1, 0, Infinity, 4],
    [0, 1, -1, 0, Infinity, 0],
    [0, 1, -1, -Infinity, Infinity, -1],
    [0.1, 0.1, 1, 0, Infinity, 0.2], // written with 10 decimals: no 0.30000000000000004 noise
    [0.2, 0.1, 1, 0, Infinity, 0.3],
    [5, 0, 1, 0, Infinity, 6], // step 0 → 1
    [Number.NaN, 0.5, 1, 0, Infinity, 0.5],
    [7, 1, 0, 0, 5, 5], // no direction: clamp only
    [4.5, 1, 1, 0, 5, 5],
  ];
  for (const [value, step, direction, minimum, maximum, expected] of cases) {
    assert.equal(stepValue(value, step, direction, minimum, maximum), expected, `${value} ${step} ${direction}`);
  }
});

test('nudgeValue moves the value as it stands by one step, within its bounds', () => {
  const cases = [
    // [value, step, direction, minimum, expected]
    [4000, 100, 1, 1, 4100], // counted from the value, not from the minimum 1
    [4100, 100, -1, 1, 4000],
    [4050, 100, 1, 1, 4150],
    [50, 100, -1, 1, 1],
    [1, 100, -1, 1, 1],
    [2.1, 0.01, 1, 0.01, 2.11], // no 2.1100000000000003
    [800.5, Number.NaN, 1, 0, 801.5], // step "any" → 1
    [Number.NaN, 1, 1, 0.0001, 1], // an empty field counts 0
  ];
  for (const [value, step, direction, minimum, expected] of cases) {
    assert.equal(nudgeValue(value, step, direction, minimum), expected, `${value} ${step} ${direction}`);
  }
});

test('a measurement reads its leading number in the unit of its select', () => {
  assert.equal(readLeadingNumber("4'"), 4);
  assert.equal(readLeadingNumber('abc'), 0);
  assert.equal(readLeadingNumber(''), 0);
  assert.equal(measurementToInches('4', 'feet'), 48);
  assert.equal(measurementToInches('2.5', 'inches'), 2.5);
});

test('unit changes keep the physical length, rounded for the new unit', () => {
  assert.equal(convertMeasurementText('4', 'feet', 'inches', defaults), '48');
  assert.equal(convertMeasurementText('50', 'inches', 'feet', defaults), '4'); // 4.1666 to a 1 ft step
  assert.equal(convertMeasurementText('50', 'inches', 'feet', firstRun), '4.17'); // to a 0.01 ft step
  // 10 ft = 120 in = 3.048 m; metre rounding 0.01 → 3.05.
  assert.equal(convertMeasurementText('10', 'feet', 'meters', defaults), '3.05');
});

test('switching systems maps each unit to its counterpart', () => {
  const cases = [
    ['feet', 'metric', 'meters'], ['inches', 'metric', 'millimeters'], ['centimeters', 'metric', 'centimeters'],
    ['meters', 'imperial', 'feet'], ['millimeters', 'imperial', 'inches'], ['centimeters', 'imperial', 'inches'],
    ['feet', 'imperial', 'feet'],
  ];
  for (const [unit, system, expected] of cases) assert.equal(mapUnitToSystem(unit, system), expected);
});

test('formatMeasurement rounds by the unit setting and appends the symbol', () => {
  assert.equal(formatMeasurement(50, 'feet', defaults), "4'");
  assert.equal(formatMeasurement(50.1, 'inches', firstRun), '50"'); // 0.25 in step
  assert.equal(formatMeasurement(1000 * 0.0393700787, 'millimeters', defaults), '1000');
});

test('volume, weight and price texts', () => {
  assert.equal(formatVolume(1, defaults), '1.0000 CY');
  assert.equal(formatVolume(1, { ...defaults, unitSystem: 'metric' }), '0.7646 m³');
  assert.equal(formatVolume(2.5, { ...defaults, cyDecimals: 0 }), '3 CY');
  assert.equal(formatWeight(10000, 0.01, 'tn'), '5.00 TN');
  assert.equal(formatWeight(10000, 1, 'tn'), '5.0 TN');
  assert.equal(formatWeight(12345, 10, 'lb'), '12,350 LB');
  // 10000 lb ÷ 2.20462262185 = 4535.92 kg, nearest 10 → 4,540; ÷ 1000 = 4.54 t to 0.01.
  assert.equal(formatWeight(10000, 10, 'kg'), '4,540 KG');
  assert.equal(formatWeight(10000, 0.01, 't'), '4.54 t');
  assert.equal(formatSettingsWeight(10000, { ...defaults, weightUnit: 'tn', weightRounding: 0.1 }), '5.00 TN');
  assert.equal(formatPrice(1234.01, 10), '$1,240');
  assert.equal(formatPrice(1234.01, 'cents'), '$1,234.01');
  assert.equal(formatPrice(1234.01, 1), '$1,235');
  assert.equal(formatGallons(1234.4), '1,234 gal');
  assert.equal(formatLitres(100), '379 L'); // 100 × 3.785411784 = 378.54
});

test('unit weights convert through pounds per cubic yard', () => {
  // 4000 lb/CY shown per unit: TN 2; KG per m³ 4000 / (2.20462262185 × 0.764554857984) = 2373.11 → 2373.
  const cases = [[4000, 'lb', '4000'], [2, 'tn', '2'], [2.125, 'tn', '2.13'], [2373.11, 'kg', '2373'], [2.4, 't', '2.4']];
  for (const [value, unit, expected] of cases) assert.equal(formatUnitWeight(value, unit), expected);
  assert.ok(Math.abs(lbPerCyToUnitWeight(4000, 'kg') - 2373.11) < 0.01);
  assert.equal(unitWeightToLbPerCy(2, 'tn'), 4000);
  // 2400 kg/m³ × 2.20462262185 = 5291.0943 lb/m³, × 0.764554857984 = 4045.33 lb/CY
  assert.ok(Math.abs(unitWeightToLbPerCy(2400, 'kg') - 4045.3318) < 1e-3);
  assert.ok(Math.abs(unitWeightToLbPerCy(2.4, 't') - unitWeightToLbPerCy(2400, 'kg')) < 1e-9);
  assert.ok(Math.abs(lbPerCyToUnitWeight(unitWeightToLbPerCy(2400, 'kg'), 'kg') - 2400) < 1e-9);
  for (const [text, unit] of [['us-ton', 'tn'], ['tonne', 't'], ['metric-ton', 't'], ['KG', 'kg'], ['other', 'lb']]) {
    assert.equal(normaliseWeightUnit(text), unit);
  }
});

test('weights, gallons and unit weights round halves away from zero', () => {
  const cases = [
    // [text, expected]
    [formatWeight(1.25, 0.5, 'lb'), '2 LB'], // 1.5 shown whole
    [formatWeight(-1.25, 0.5, 'lb'), '-2 LB'],
    [formatWeight(-2.5, 1, 'lb'), '-3 LB'],
    [formatWeight(-1.5 * 2.20462262185, 0.5, 'kg'), '-2 KG'],
    [formatWeight(-300, 0.1, 'tn'), '-0.20 TN'], // −0.15 TN
    [formatGallons(-2.5), '-3 gal'],
    [formatGallons(2.5), '3 gal'],
    [formatUnitWeight(-2.5, 'lb'), '-3'],
  ];
  for (const [text, expected] of cases) assert.equal(text, expected);
});

test('weight units are read with their aliases', () => {
  // 10000 lb = 5 TN = 4.54 t.
  const cases = [['us-ton', '5.00 TN'], ['TN', '5.00 TN'], ['tonne', '4.54 t'], ['metric-ton', '4.54 t'], ['Metric-Ton', '4.54 t']];
  for (const [unit, expected] of cases) assert.equal(formatWeight(10000, 0.01, unit), expected, unit);
  assert.equal(formatUnitWeight(2.125, 'us-ton'), '2.13');
  assert.equal(unitWeightToLbPerCy(2, 'us-ton'), 4000);
  assert.equal(lbPerCyToUnitWeight(unitWeightToLbPerCy(2.4, 'tonne'), 'metric-ton'), 2.4);
});

test('no result shows a negative zero', () => {
  const metric = { ...defaults, unitSystem: 'metric' };
  const cases = [
    // [text, expected]
    [formatPrice(0, 1), '$0'],
    [formatPrice(-0, 10), '$0'],
    [formatPrice(-0.001, 'cents'), '$0.00'],
    [formatWeight(-0.4, 1, 'lb'), '0 LB'],
    [formatWeight(-0.4, 1, 'kg'), '0 KG'],
    [formatWeight(-4, 0.01, 'tn'), '0.00 TN'],
    [formatWeight(-8, 0.0001, 'tn'), '0.00 TN'], // −0.004 TN kept by the step, then shown with 2 decimals
    [formatWeight(-1, 0.0001, 't'), '0.00 t'],
    [formatGallons(-0.4), '0 gal'],
    [formatLitres(-0.1), '0 L'],
    [formatVolume(-0.00001, defaults), '0.0000 CY'],
    [formatVolume(-0.00001, metric), '0.0000 m³'],
    [formatVolume(-0.4, { ...defaults, cyDecimals: 0 }), '0 CY'],
    [formatMeasurement(-0.001, 'inches', defaults), '0"'],
    [formatUnitWeight(-0.001, 'tn'), '0'],
  ];
  for (const [text, expected] of cases) assert.equal(text, expected);
});
