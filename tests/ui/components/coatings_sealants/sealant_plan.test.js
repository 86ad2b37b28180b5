import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  sealantQuantityText, sealantPlan, sealantCellText, effectiveSealant, packageLength, packageLengthText, roundingStep,
  jointPerimeterIn, panelIncrementOptions, editorExtraIncrements,
} from '../../../../ui/components/coatings_sealants/sealant_plan.js';
import { normaliseSealant } from '../../../../ui/components/coatings_sealants/catalog_records.js';

const sealant = (fields = {}) => normaliseSealant({ id: 's', name: 'S', ...fields }, 1);

test('quantity texts: rounding methods and steps, singular and plural', () => {
  const box116 = sealant({ unitType: 'box', boxLengthFeet: 116, rollLengthFeet: 10 });
  const cases = [
    // [length ft, sealant, unit, expected]
    [15, box116, 'box', '0.13 boxes'],
    [15, { ...box116, roundingMethod: 'up' }, 'box', '1 box'],
    [12, { ...box116, roundingIncrement: '0.5', roundingMethod: 'up' }, 'roll', '1.5 rolls'],
    [12, { ...box116, roundingIncrement: 'none' }, 'roll', '1.2 rolls'],
    [10, box116, 'roll', '1 roll'],
    [19, { ...box116, roundingMethod: 'down' }, 'roll', '1 roll'],
    [15, { ...box116, roundingIncrement: '0.5' }, 'roll', '1.5 rolls'],
    [3, { ...box116, roundingIncrement: '0.1', roundingMethod: 'up' }, 'roll', '0.3 rolls'],
    [12, { ...box116, roundingIncrement: 'custom', customRoundingIncrement: 0.25 }, 'roll', '1.25 rolls'],
    [12, box116, 'bag', '0.1 boxes'],
    [0, box116, 'box', '-'],
    [5, null, 'box', '-'],
    [5, { ...box116, boxLengthFeet: 0, lengthFeet: 0 }, 'box', '-'],
    [23200, box116, 'box', '200 boxes'],
    [116 * 1234.5, { ...box116, roundingIncrement: 'none' }, 'box', '1,234.5 boxes'],
  ];
  for (const [length, chosen, unit, expected] of cases) {
    assert.equal(sealantQuantityText(length, chosen, unit), expected, `${length} ft ${unit} ${JSON.stringify(chosen?.roundingIncrement)}`);
  }
});

test('rounding steps and package lengths', () => {
  const steps = [['none', 1, 0], ['whole', 9, 1], ['custom', 0, 1], ['custom', 0.00001, 0.0001], ['0.25', 1, 0.25], ['', 1, 1], ['0.00001', 1, 0.0001]];
  for (const [roundingIncrement, customRoundingIncrement, expected] of steps) {
    assert.equal(roundingStep({ roundingIncrement, customRoundingIncrement }), expected, roundingIncrement);
  }
  const s = sealant({ rollLengthFeet: 14.5, boxLengthFeet: 116.123456 });
  assert.deepEqual([packageLength(s, 'roll'), packageLength(s, 'box'), packageLength(s, 'other')], [14.5, 116.123456, 116.123456]);
  assert.deepEqual([packageLengthText(s, 'box'), packageLengthText(null, 'box')], ['116.1235', '-']);
});

test('the panel laid over the catalog record', () => {
  const record = sealant({ lapInches: 2, roundingMethod: 'down', roundingIncrement: 'custom', customRoundingIncrement: 3 });
  const cases = [
    [{}, { roundingMethod: 'down', roundingIncrement: '3', lapInches: 2, passes: 1 }],
    [{ roundingMethod: 'up', roundingIncrement: '0.5', lapInches: '0', passes: '2.6' }, { roundingMethod: 'up', roundingIncrement: '0.5', lapInches: 0, passes: 3 }],
    [{ roundingMethod: 'sideways', roundingIncrement: 'custom', lapInches: 'x', passes: 0 }, { roundingMethod: 'down', roundingIncrement: '3', lapInches: 2, passes: 1 }],
    [{ lapInches: -4 }, { lapInches: 2 }],
  ];
  for (const [overrides, expected] of cases) {
    const effective = effectiveSealant(record, overrides);
    for (const [key, value] of Object.entries(expected)) assert.equal(effective[key], value, `${JSON.stringify(overrides)} ${key}`);
  }
});

const manhole = (gaps) => ({ shape: 'round', insideLengthIn: 0, insideWidthIn: 48, wallThicknessIn: 5, jointGapIds: gaps });

test('a manhole with a base, three risers and a top has four sealed joints; the top has none', () => {
  const gaps = ['top__riser-2', 'riser-2__riser-1', 'riser-1__riser-0', 'riser-0__base'];
  const plan = sealantPlan(manhole(gaps), effectiveSealant(sealant({ boxLengthFeet: 116 }), {}), 'box');
  const jointFt = (Math.PI * 53) / 12;
  assert.deepEqual(Object.keys(plan.parts).sort(), ['base', 'riser-0', 'riser-1', 'riser-2']);
  for (const part of Object.values(plan.parts)) assert.ok(Math.abs(part.lengthFt - jointFt) < 1e-9);
  assert.ok(Math.abs(plan.total.lengthFt - 4 * jointFt) < 1e-9);
  assert.equal(plan.enabled, true);
  assert.equal(sealantCellText(plan, 'top'), '-');
  assert.equal(sealantCellText(plan, 'base'), '0.12 boxes');
});

test('joint perimeters by basis, lap and passes; tabs without sealant', () => {
  const custom = { shape: 'rectangular', tab: 'customs', insideLengthIn: 60, insideWidthIn: 48, wallThicknessIn: 6, jointGapIds: ['top__base'] };
  assert.deepEqual(['inside', 'midpoint', 'outside', 'odd'].map((basis) => jointPerimeterIn(custom, basis)), [216, 240, 264, 240]);
  assert.deepEqual(['inside', 'midpoint', 'outside'].map((basis) => jointPerimeterIn(manhole([]), basis)),
    [Math.PI * 48, Math.PI * 53, Math.PI * 58]);
  const lapped = effectiveSealant(sealant({ roundingIncrement: 'none', rollLengthFeet: 41 }), { lapInches: 6, passes: 2 });
  const plan = sealantPlan(custom, lapped, 'roll');
  assert.equal(plan.total.lengthFt, 41);
  assert.equal(sealantCellText(plan, 'base'), '1 roll');
  for (const tab of ['tops', 'weir-walls']) assert.equal(sealantPlan({ ...custom, tab }, lapped, 'roll').enabled, false);
  assert.equal(sealantPlan(custom, null, 'roll').enabled, false);
  assert.equal(sealantPlan({ ...custom, jointGapIds: [] }, lapped, 'roll').enabled, false);
});

test('increment options: fixed, then global, catalog, selected and current values without repeats', () => {
  const catalog = [sealant({ roundingIncrement: '0.01' }), sealant({ roundingIncrement: 'custom', customRoundingIncrement: 2 }), sealant({ roundingIncrement: '0.5' })];
  const { options, value } = panelIncrementOptions({ globalIncrements: [3, 0.01], catalog, selected: sealant({ roundingIncrement: '7' }), current: '2' });
  assert.deepEqual(options.map((o) => o.value), ['none', 'whole', '0.5', '0.25', '0.1', '3', '0.01', '2', '7']);
  assert.deepEqual(options.slice(0, 3).map((o) => o.label), ['No rounding', 'Whole', '0.5']);
  assert.equal(value, '2');
  assert.equal(panelIncrementOptions({ globalIncrements: [], catalog: [], selected: null, current: '-1' }).value, 'none');
  assert.deepEqual(editorExtraIncrements({ globalIncrements: [3, 0.01], catalog, own: '9' }), ['0.01', '2', '3', '9']);
  assert.deepEqual(editorExtraIncrements({ globalIncrements: [], catalog, own: 'whole' }), ['0.01', '2']);
});
