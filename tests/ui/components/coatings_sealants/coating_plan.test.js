import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  coatingPlan, coatingCellText, coatingColumnHeading, chosenArea, emptyCoatingPlan,
} from '../../../../ui/components/coatings_sealants/coating_plan.js';

const settings = (overrides = {}) => ({
  enabled: true, inside: true, outside: true, coats: 1, squareFootageOnly: false,
  includeInsideTopUnderside: false, includeOutsideTop: false, includeUnderBottom: false, coverage: 50, ...overrides,
});

const manhole = {
  shape: 'round', insideLengthIn: 0, insideWidthIn: 48, wallThicknessIn: 0, baseWallHeightIn: 48,
  baseSlabThicknessIn: 0, baseExtensionIn: 0, topSlabThicknessIn: 0, topExtensionIn: 0, monoTopHeightIn: 0, risers: [],
};

// 60 x 48 inside, 6 walls, 48 base wall on a 6 slab extended 6, one 24 riser, an 8 top slab.
const custom = {
  shape: 'rectangular', tab: 'customs', insideLengthIn: 60, insideWidthIn: 48, wallThicknessIn: 6, baseWallHeightIn: 48,
  baseSlabThicknessIn: 6, baseExtensionIn: 6, topSlabThicknessIn: 8, topExtensionIn: 0, monoTopHeightIn: 0,
  risers: [{ heightIn: 24, quantity: 1 }],
};

const near = (actual, expected) => assert.ok(Math.abs(actual - expected) < 1e-9, `${actual} ≠ ${expected}`);

test('manhole wall coated inside: 50.265 SF, 0.67 gal at 150 SF/gal and 2 coats', () => {
  const chosen = settings({ outside: false, coats: 2, coverage: 150 });
  const plan = coatingPlan(manhole, chosen);
  near(plan.total.insideSqFt, (Math.PI * 48 * 48) / 144);
  assert.equal(plan.enabled, true);
  assert.equal(coatingCellText(plan.total, chosen), '0.67 gal');
  assert.equal(coatingCellText(plan.total, { ...chosen, squareFootageOnly: true }), '50.3 SF');
  assert.equal(coatingColumnHeading({ squareFootageOnly: true }), 'Coating SF');
  assert.equal(coatingColumnHeading(chosen), 'Coating Gal');
});

test('rectangular pieces: walls, slab edges and ledges, the optional faces', () => {
  const plan = coatingPlan(custom, settings());
  // Base: walls 216 × 48 in and 264 × 48 out; floor 60 × 48; slab edge 312 × 6 and ledge 84 × 72 − 72 × 60.
  assert.deepEqual(plan.base.walls, { insideSqFt: 72, outsideSqFt: 88 });
  assert.deepEqual(plan.base.slab, { insideSqFt: 20, outsideSqFt: 25 });
  assert.deepEqual(plan.risers, [{ walls: { insideSqFt: 36, outsideSqFt: 44 }, total: { insideSqFt: 36, outsideSqFt: 44 } }]);
  near(plan.top.total.outsideSqFt, (264 * 8) / 144);
  assert.equal(plan.top.total.insideSqFt, 0);
  near(plan.total.insideSqFt, 128);
  near(plan.total.outsideSqFt, 171 + 2 / 3);
  assert.equal(coatingCellText(plan.total, settings()), '5.99 gal');

  const allFaces = coatingPlan(custom, settings({ includeUnderBottom: true, includeOutsideTop: true, includeInsideTopUnderside: true }));
  near(allFaces.base.slab.outsideSqFt, 25 + 6048 / 144);
  near(allFaces.top.slab.outsideSqFt, (264 * 8 + 72 * 60) / 144);
  near(allFaces.top.slab.insideSqFt, 20);
});

test('pieces that are absent, tabs without coating, riser quantities', () => {
  const cases = [
    // [what, structure, check]
    ['no coating selected', custom, settings({ enabled: false }), (plan) => assert.deepEqual(plan, emptyCoatingPlan())],
    ['Tops tab', { ...custom, tab: 'tops' }, settings(), (plan) => assert.deepEqual(plan, emptyCoatingPlan())],
    ['Weir Walls: no top', { ...custom, tab: 'weir-walls' }, settings(), (plan) => assert.equal(plan.top.total.outsideSqFt, 0)],
    ['Weir Walls without width: no base', { ...custom, tab: 'weir-walls', insideWidthIn: 0 }, settings(),
      (plan) => assert.deepEqual(plan.base.total, { insideSqFt: 0, outsideSqFt: 0 })],
    ['riser quantity 2.4 counts twice, -1 never', { ...custom, risers: [{ heightIn: 12, quantity: 2.4 }, { heightIn: 12, quantity: -1 }] },
      settings(), (plan) => assert.equal(plan.risers.length, 2)],
    ['neither face chosen', custom, settings({ inside: false, outside: false }), (plan) => assert.equal(plan.enabled, false)],
  ];
  for (const [what, structure, chosen, check] of cases) {
    try { check(coatingPlan(structure, chosen)); } catch (error) { error.message = `${what}: ${error.message}`; throw error; }
  }
});

test('cell texts: faces chosen, coats, coverage fallback, grouping', () => {
  const pair = { insideSqFt: 1000, outsideSqFt: 250 };
  assert.equal(chosenArea(pair, { inside: false, outside: true }), 250);
  assert.equal(coatingCellText(pair, settings({ inside: false, outside: false })), '-');
  assert.equal(coatingCellText(null, settings()), '-');
  assert.equal(coatingCellText(pair, settings({ coverage: 0 })), '25 gal');
  assert.equal(coatingCellText({ insideSqFt: 0, outsideSqFt: 0 }, settings()), '0 gal');
  assert.equal(coatingCellText({ insideSqFt: 12345.67, outsideSqFt: 0 }, settings({ squareFootageOnly: true })), '12,345.7 SF');
});
