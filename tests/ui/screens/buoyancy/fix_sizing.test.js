import { test } from 'node:test';
import assert from 'node:assert/strict';
import { computeBuoyancy, readBuoyancyValues } from '../../../../ui/screens/buoyancy/buoyancy_model.js';
import { MAX_BASE_EXTENSION, TO_PASS_STEP_INCHES, fixSizeText, sizeToPass } from '../../../../ui/screens/buoyancy/fix_sizing.js';
import { inchesPerUnit } from '../../../../ui/framework/measure/units.js';
import { buoyancyForm as form } from '../../support/buoyancy_form.js';

const length = (text, unit) => ({ text, unit });
const METRIC = { unitSystem: 'metric', waterWeight: '999.6', soilWeight: '1602', concreteWeight: '2373' };
const OPENINGS = [
  { openingType: 'round', width: '24', height: '24', unit: 'inches', quantity: '2' },
  { openingType: 'rectangular', width: '36', height: '48', unit: 'inches', quantity: '1' },
];

/** The check of `typed` with one field's text replaced. */
const checkWith = (typed, key, text, unit) => computeBuoyancy(readBuoyancyValues({
  ...typed, dimensions: { ...typed.dimensions, [key]: { text, unit } },
}));

test('each answer passes when typed into its field, one step less fails, over both conditions, shapes and unit systems', () => {
  const cases = [
    // The default-like failing case, in water: base 6 in, no extension. Required 38,923 LB = 262.73 cf of
    // concrete; the wall gives 164.93 cf, so the base needs 97.80 cf: at 0.5 ft thick an area of 195.6 sf,
    // a base diameter of 15.78 ft, an extension of 37.7 in (38 on the grid); over the 9.5 ft base
    // (70.88 sf) a depth of 1.380 ft, less the 6 in base: 10.56 in of fill (11 on the grid).
    ['round, in water, base extension 0 and base 6 in', form({}, { baseExtension: length('0', 'inches'), baseThickness: length('6', 'inches') }),
      { baseExtension: '38 in', concreteFill: '11 in' }],
    ['round, in water, the same in feet fields', form({}, { baseExtension: length('0', 'feet'), baseThickness: length('6', 'inches'), concreteFill: length('0', 'feet') }),
      { baseExtension: '3.167 ft', concreteFill: '0.917 ft' }],
    ['round, in ground, light concrete, wall openings', form({ environment: 'ground', concreteWeight: '2000', openings: OPENINGS },
      { baseExtension: length('3', 'inches'), waterHeight: length('14', 'feet') }), {}],
    ['rectangular, in water, metric in mm, wall openings', form({ ...METRIC, shape: 'rectangular', openings: OPENINGS }, {
      length: length('3', 'meters'), width: length('2', 'meters'), wallThickness: length('200', 'millimeters'), baseThickness: length('150', 'millimeters'),
      baseExtension: length('0', 'millimeters'), waterHeight: length('3.5', 'meters'), concreteFill: length('0', 'millimeters'),
    }), {}],
    ['rectangular, in ground, metric in m and cm', form({ ...METRIC, shape: 'rectangular', environment: 'ground', concreteWeight: '1200', safetyFactor: '50' }, {
      length: length('2.5', 'meters'), width: length('2.5', 'meters'), wallThickness: length('200', 'millimeters'), baseThickness: length('20', 'centimeters'),
      baseExtension: length('0.1', 'meters'), waterHeight: length('4', 'meters'), concreteFill: length('0', 'centimeters'),
    }), {}],
    ['round, in ground, metric in mm, wall openings', form({ ...METRIC, environment: 'ground', concreteWeight: '1300', openings: OPENINGS }, {
      diameter: length('2.4', 'meters'), wallThickness: length('230', 'millimeters'), baseThickness: length('300', 'millimeters'),
      baseExtension: length('0', 'millimeters'), waterHeight: length('5', 'meters'), concreteFill: length('0', 'millimeters'),
    }), {}],
  ];
  for (const [name, typed, expected] of cases) {
    assert.equal(computeBuoyancy(readBuoyancyValues(typed)).passed, false, `${name} fails as typed`);
    const toPass = sizeToPass(typed);
    assert.equal(toPass.passes, false, name);
    const step = TO_PASS_STEP_INCHES[typed.unitSystem];
    for (const key of ['baseExtension', 'concreteFill']) {
      const fix = toPass[key];
      assert.ok(fix.found, `${name}: ${key} ${fixSizeText(fix)}`);
      if (expected[key]) assert.equal(fixSizeText(fix), expected[key], `${name}: ${key}`);
      assert.equal(fix.unit, typed.dimensions[key].unit, `${name}: ${key} in its field's unit`);
      assert.equal(checkWith(typed, key, fix.text, fix.unit).passed, true, `${name}: ${key} ${fix.text} passes`);
      const lessText = String(Number(fix.text) - step / inchesPerUnit(fix.unit));
      assert.equal(checkWith(typed, key, lessText, fix.unit).passed, false, `${name}: ${key} ${lessText} fails`);
    }
  }
});

test('the margin is monotone in both inputs, and in ground a wider base can lose margin', () => {
  const losing = form({ environment: 'ground', concreteWeight: '2000', safetyFactor: '100', soilWeight: '0' },
    { waterTableDepth: length('8', 'feet'), baseExtension: length('60', 'inches') });
  const cases = [
    ['rising, round in water', form({ openings: OPENINGS }, { baseThickness: length('6', 'inches') }), 1],
    ['rising, rectangular in ground', form({ shape: 'rectangular', environment: 'ground', openings: OPENINGS }), 1],
    ['falling, round in ground with light concrete and no soil', losing, -1],
  ];
  for (const [name, typed, direction] of cases) {
    const margins = Array.from({ length: 41 }, (_, index) => checkWith(typed, 'baseExtension', String(index * 3), 'inches').margin);
    assert.ok(margins.every((margin, index) => index === 0 || direction * (margin - margins[index - 1]) > 0), `${name}: extension`);
    const fills = Array.from({ length: 41 }, (_, index) => checkWith(typed, 'concreteFill', String(index * 2), 'inches').margin);
    assert.ok(fills.every((margin, index) => index === 0 || margin > fills[index - 1]), `${name}: fill`);
  }
  // There the smallest passing extension is below the one typed: none at all.
  const toPass = sizeToPass(losing);
  assert.equal(computeBuoyancy(readBuoyancyValues(losing)).passed, false);
  assert.equal(fixSizeText(toPass.baseExtension), '0 in');
  assert.equal(checkWith(losing, 'baseExtension', '0', 'inches').passed, true);
});

test('not reachable within the stated bounds, passing as typed, and figures too large', () => {
  const bound = MAX_BASE_EXTENSION.imperial;
  const cases = [
    // 1000 lb/CY in water: the base would need 886 cf, a 33.6 ft base, an extension of 12 ft; fill of 7.5 ft fits in 8 ft.
    ['light concrete in water', form({ concreteWeight: '1000' }), `Not reachable (needs a base extension over ${bound.text})`, '90.5 in'],
    ['light concrete in ground, no soil, high safety factor', form({ environment: 'ground', concreteWeight: '1000', safetyFactor: '100', soilWeight: '0' },
      { waterHeight: length('4', 'feet') }),
    'Not reachable (a wider base adds more uplift than weight)', 'Not reachable (needs fill deeper than the structure height of 4 ft)'],
    ['metric, light concrete', form({ ...METRIC, concreteWeight: '300' }, { waterHeight: length('2.5', 'meters'), baseExtension: length('0', 'millimeters') }),
      'Not reachable (needs a base extension over 3 m)', 'Not reachable (needs fill deeper than the structure height of 2.5 m)'],
    ['too large to compute', form({ environment: 'ground' }, { diameter: length('1e200', 'feet'), waterHeight: length('1e200', 'feet') }),
      'Not reachable (the figures are too large to compute)', 'Not reachable (the figures are too large to compute)'],
  ];
  for (const [name, typed, extension, fill] of cases) {
    const toPass = sizeToPass(typed);
    assert.deepEqual([toPass.passes, fixSizeText(toPass.baseExtension), fixSizeText(toPass.concreteFill)], [false, extension, fill], name);
  }
  // At the bound itself it still fails: the bound is what was tried.
  const light = form({ concreteWeight: '1000' });
  assert.equal(checkWith(light, 'baseExtension', String(bound.inches), 'inches').passed, false);
  assert.deepEqual(sizeToPass(form()), { passes: true });
});
