import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  DIMENSIONS, breakdownRows, computeBuoyancy, curvedWallOpeningVolume, isShowableResult, readBuoyancyValues,
} from '../../../../ui/screens/buoyancy/buoyancy_model.js';
import { buoyancyFormats, convertDimensionText, dimensionText, perCubicFootText, perCubicYardText } from '../../../../ui/screens/buoyancy/buoyancy_format.js';
import { buoyancyTextReport } from '../../../../ui/screens/buoyancy/buoyancy_report.js';
import { sizeToPass } from '../../../../ui/screens/buoyancy/fix_sizing.js';
import { buoyancyForm as form } from '../../support/buoyancy_form.js';

const IMPERIAL = buoyancyFormats({ unitSystem: 'imperial', weightUnit: 'lb', weightStep: 1 });
const METRIC = buoyancyFormats({ unitSystem: 'metric', weightUnit: 'kg', weightStep: 1 });


function run(changes, dimensions, formats = IMPERIAL) {
  const typed = form(changes, dimensions);
  const values = readBuoyancyValues(typed);
  const result = computeBuoyancy(values);
  const rows = breakdownRows(values, result, { lengthText: formats.length, volumeUnit: formats.volumeUnit });
  const shown = Object.fromEntries(rows.map((row) => [row.label, formats.value(row.value, row.kind)]));
  return { values, result, rows, shown, toPass: sizeToPass(typed) };
}

const feet = (text) => ({ text, unit: 'feet' });

test('worked examples: the default structure in water and in ground, and the edges of the check', () => {
  const cases = [
    // name, form changes, dimension changes, expected breakdown texts, summary [uplift, downward, margin], passed
    ['defaults in water', {}, {}, {
      'Outside Diameter': '9.50 ft', 'Base Diameter': '11.50 ft', 'Wall Concrete Volume': '164.93 cf', 'Base Concrete Volume': '103.87 cf',
      'Water Displacement': '567.06 cf', 'Water Force': '35,384 LB', 'Concrete Weight': '39,823 LB', 'Required Weight': '38,923 LB',
    }, ['35,384 LB', '39,823 LB', '+2.3% / +900 LB'], true],
    ['the same in ground with soil 100 pcf', { environment: 'ground' }, {}, {
      'Submerged Volume': '670.93 cf', 'Uplift Force': '41,866 LB', 'Overburden Volume': '263.89 cf', 'Overburden Force': '26,389 LB',
      'Total Downward Force': '66,212 LB', 'Factor of Safety': '1.58',
    }, ['41,866 LB', '66,212 LB', '+43.8% / +20,160 LB'], true],
    ['water table below the base: no uplift', { environment: 'ground' }, { waterTableDepth: feet('9.5') }, {
      'Submerged Volume': '0.00 cf', 'Uplift Force': '0 LB', 'Factor of Safety': '0.00',
    }, ['0 LB', '66,212 LB', '+0.0% / +66,212 LB'], true],
    // 10 x 6 inside, 6 in walls, 12 in extension, 4 ft high: outside 11 x 7 (77 sf), base 13 x 9, walls 17 sf x 4 ft;
    // required 19,219.2 x 1.1 = 21,141.12 against 126.5 cf / 27 x 4000 = 18,740.74: short by 2,400.38 (11.35 %).
    ['rectangular, light and failing', { shape: 'rectangular' }, {
      length: feet('10'), width: feet('6'), wallThickness: { text: '6', unit: 'inches' }, waterHeight: feet('4'), baseThickness: { text: '6', unit: 'inches' },
    }, {
      'Outside Size': '11.00 ft x 7.00 ft', 'Base Size': '13.00 ft x 9.00 ft', 'Displaced Area': '77.00 sf', 'Inside Perimeter': '32.00 ft',
      'Wall Concrete Volume': '68.00 cf', 'Base Concrete Volume': '58.50 cf', 'Water Force': '19,219 LB', 'Concrete Weight': '18,741 LB',
    }, ['19,219 LB', '18,741 LB', '-11.4% / -2,400 LB'], false],
    ['nothing typed: zeros, passes with a factor of safety of 0', { environment: 'ground' },
      Object.fromEntries(DIMENSIONS.map((d) => [d.key, { text: '', unit: d.unit }])),
      { 'Outside Diameter': '0.00 ft', 'Wall Concrete Volume': '0.00 cf', 'Factor of Safety': '0.00' }, ['0 LB', '0 LB', '+0.0% / +0 LB'], true],
  ];
  for (const [name, changes, dimensions, expected, [uplift, downward, margin], passed] of cases) {
    const { result, shown } = run(changes, dimensions);
    for (const [label, text] of Object.entries(expected)) assert.equal(shown[label], text, `${name}: ${label}`);
    assert.deepEqual([IMPERIAL.weight(result.uplift), IMPERIAL.weight(result.downward), IMPERIAL.margin(result), result.passed],
      [uplift, downward, margin, passed], name);
  }
});

test('the breakdown rows and their order in water and in ground; opening rows only with a deduction', () => {
  const water = run({}, {}).rows.map((row) => row.label);
  assert.deepEqual(water, ['Outside Diameter', 'Base Diameter', 'Effective Submerged Height', 'Displaced Area', 'Water Displacement', 'Water Force',
    'Inside Circumference', 'Wall Concrete Volume', 'Base Concrete Volume', 'Total Concrete Volume', 'Concrete Weight', 'Required Weight']);
  const opening = { openingType: 'rectangular', width: '24', height: '24', unit: 'inches', quantity: '1' };
  const ground = run({ environment: 'ground', shape: 'rectangular', openings: [opening] }, {}, METRIC).rows;
  assert.deepEqual(ground.map((row) => row.label), ['Outside Size', 'Base Size', 'Structure Height', 'Water Table Depth Below Top',
    'Effective Submerged Height', 'Base Submerged Height', 'Wet Well Displaced Area', 'Extended Base Area', 'Submerged Volume', 'Uplift Force',
    'Inside Perimeter', 'Wall Concrete Volume', 'Wall Opening Deduction', 'Net Wall Concrete Volume', 'Base Concrete Volume',
    'Station Concrete Volume', 'Station Weight', 'Overburden Volume', 'Overburden Force', 'Total Downward Force', 'Required Downward Force',
    'Factor of Safety']);
  const byLabel = Object.fromEntries(ground.map((row) => [row.label, row]));
  assert.equal(byLabel['Wall Opening Deduction'].formula, 'Opening area x wall thickness x quantity');
  assert.equal(byLabel['Station Concrete Volume'].formula, 'Net wall concrete volume + base concrete volume');
  assert.equal(byLabel['Station Weight'].formula, 'Station concrete m³ x concrete unit weight per m³');
  // 2 ft x 2 ft through a 9 in wall = 3 cf, in metric m³.
  assert.equal(METRIC.value(byLabel['Wall Opening Deduction'].value, 'volume'), '0.08 m³');
  assert.equal(METRIC.value(byLabel['Outside Size'].value, 'text'), '2.90 m x 2.90 m');
});

test('openings: through a curved wall, limited to the inside diameter, never more than the wall', () => {
  // A rectangular opening of height h across the whole inside diameter takes the part of the
  // ring between x = -r and r: h × (r√(R²−r²) + R² asin(r/R) − πr²/2).
  const r = 4;
  const R = 4.75;
  const acrossDiameter = 2 * (r * Math.sqrt(R * R - r * r) + R * R * Math.asin(r / R) - (Math.PI * r * r) / 2) / 2;
  assert.ok(Math.abs(curvedWallOpeningVolume('rectangular', 20, 1, 8, 0.75) - acrossDiameter) < 1e-3 * acrossDiameter);
  assert.equal(curvedWallOpeningVolume('rectangular', 20, 1, 8, 0.75), curvedWallOpeningVolume('rectangular', 8, 1, 8, 0.75));
  // A narrow opening goes straight through: about width × height × wall.
  assert.ok(Math.abs(curvedWallOpeningVolume('rectangular', 0.1, 1, 8, 0.75) - 0.075) < 1e-4);
  // An elliptical one: about π w h / 4 × wall when narrow.
  assert.ok(Math.abs(curvedWallOpeningVolume('round', 0.1, 1, 8, 0.75) - (Math.PI * 0.1 / 4) * 0.75) < 1e-4);
  for (const [width, diameter, wall] of [[0, 8, 0.75], [2, 0, 0.75], [2, 8, 0]]) {
    assert.equal(curvedWallOpeningVolume('round', width, 2, diameter, wall), 0);
  }

  const huge = { openingType: 'rectangular', width: '100', height: '100', unit: 'feet', quantity: '3' };
  const { values, result, shown } = run({ openings: [huge, { openingType: 'round', width: '24', height: '0', unit: 'inches', quantity: '1' }] }, {});
  assert.equal(values.wallOpenings.length, 1, 'an opening with a zero size counts for nothing');
  assert.equal(values.wallOpenings[0].quantity, 3);
  assert.equal(result.geometry.netWallVolume, 0);
  assert.equal(shown['Wall Opening Deduction'], '164.93 cf');
  assert.equal(shown['Total Concrete Volume'], '103.87 cf');
  assert.equal(run({ openings: [{ ...huge, quantity: '0.5' }] }, {}).values.wallOpenings[0].quantity, 0.5);
});

test('field values: negatives and text count 0, unit weights fall back to their defaults, metric unit weights', () => {
  const values = readBuoyancyValues(form({ waterWeight: '', soilWeight: 'soil', concreteWeight: 'x', safetyFactor: '' },
    { diameter: feet('-8'), wallThickness: { text: 'abc', unit: 'inches' }, concreteFill: { text: '300', unit: 'millimeters' } }));
  assert.deepEqual([values.diameter, values.wallThickness, values.waterWeight, values.soilWeight, values.concreteWeightCy, values.safetyFactor],
    [0, 0, 62.4, 100, 4000, 10]);
  assert.ok(Math.abs(values.concreteFill - 0.984252) < 1e-6);
  assert.equal(readBuoyancyValues(form({ shape: 'rectangular' })).diameter, 0);
  const metric = readBuoyancyValues(form({ unitSystem: 'metric', waterWeight: '999.6', concreteWeight: '2373' }));
  assert.ok(Math.abs(metric.waterWeight - 62.4) < 0.01);
  assert.ok(Math.abs(metric.concreteWeightCy - 4000) < 1);
  // 62.4 pcf reads about 999.6 kg/m³ and goes back without drift beyond the display rounding.
  assert.equal(perCubicFootText(62.4, 'metric'), '999.6');
  assert.equal(perCubicFootText(999.6 / 16.01846337396, 'imperial'), '62.4');
  assert.deepEqual([perCubicYardText(4000, 'metric'), perCubicYardText(2373 * 2.20462262185 * 0.764554857984, 'imperial')], ['2373', '4000']);
  assert.deepEqual([METRIC.pcf(62.4), METRIC.lbcy(4000), IMPERIAL.lbcy(4000), METRIC.length(8), METRIC.area(1), IMPERIAL.percent(2.25)],
    ['999.6 kg/m³', '2,373 kg/m³', '4,000 lb/CY', '2.44 m', '0.09 m²', '2.3%']);
});

test('dimension texts: 3 decimals in ft and m, 1 in in, cm and mm, snapped near whole numbers', () => {
  const cases = [
    [8 * 0.3048, 'meters', '2.438'], [2.9995, 'feet', '3'], [228.6, 'millimeters', '228.6'], [11.995, 'inches', '12'],
    [1 / 3, 'feet', '0.333'], [-0.0001, 'feet', '0'], [Number.NaN, 'feet', '0'],
  ];
  for (const [value, unit, text] of cases) assert.equal(dimensionText(value, unit), text, `${value} ${unit}`);
  assert.deepEqual([convertDimensionText('8', 'feet', 'meters'), convertDimensionText('2.438', 'meters', 'feet'), convertDimensionText('9', 'inches', 'millimeters'),
    convertDimensionText('', 'feet', 'meters')], ['2.438', '8', '228.6', '']);
});

test('dimensions too large for a double: a clear flag, and no NaN or Infinity in any text', () => {
  const { values, result, rows, toPass } = run({ environment: 'ground' }, { diameter: feet('1e200'), waterHeight: feet('1e200') });
  assert.equal(isShowableResult(result), false);
  assert.equal(isShowableResult(run({}, {}).result), true);
  const text = buoyancyTextReport({ values, result, rows, formats: IMPERIAL, toPass, date: '1/2/2027' });
  assert.doesNotMatch(text, /NaN|Infinity|∞/);
});
