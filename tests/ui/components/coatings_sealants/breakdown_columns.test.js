import { test } from 'node:test';
import assert from 'node:assert/strict';
import { estimateColumns, totalsLabel } from '../../../../ui/components/coatings_sealants/breakdown_columns.js';
import { coatingPlan, emptyCoatingPlan } from '../../../../ui/components/coatings_sealants/coating_plan.js';
import { sealantPlan, emptySealantPlan, effectiveSealant } from '../../../../ui/components/coatings_sealants/sealant_plan.js';
import { normaliseSealant } from '../../../../ui/components/coatings_sealants/catalog_records.js';

const coating = {
  enabled: true, inside: true, outside: false, coats: 1, squareFootageOnly: true,
  includeInsideTopUnderside: false, includeOutsideTop: false, includeUnderBottom: false, coverage: 50,
};
const structure = {
  shape: 'round', insideLengthIn: 48, insideWidthIn: 48, wallThicknessIn: 5, baseWallHeightIn: 48, baseSlabThicknessIn: 6,
  baseExtensionIn: 4, topSlabThicknessIn: 8, topExtensionIn: 0, monoTopHeightIn: 0, risers: [{ heightIn: 48 }],
  jointGapIds: ['top__riser-0', 'riser-0__base'],
};

test('columns, piece cells and the totals row follow which plans are enabled', () => {
  const roll = effectiveSealant(normaliseSealant({ id: 'r', unitType: 'roll', rollLengthFeet: 14.5, roundingIncrement: 'none' }, 1), {});
  const coated = coatingPlan(structure, coating);
  const sealed = sealantPlan(structure, roll, 'roll');
  const both = estimateColumns(coated, coating, sealed);
  // Inside walls π × 48 × 48 / 144 each, plus the floor π × 24² / 144 on the base.
  assert.equal(both.coatingHeading, 'Coating SF');
  assert.equal(both.sealantHeading, 'Sealant');
  assert.deepEqual(['base', 'riser-0', 'top'].map(both.coatingCell), ['62.8 SF', '50.3 SF', '0 SF']);
  assert.deepEqual(['base', 'riser-0', 'top'].map(both.sealantCell), ['0.96 rolls', '0.96 rolls', '-']);
  assert.deepEqual(['base', 'top'].map(both.showsCoating), [true, false]);
  assert.deepEqual(both.totals, { label: 'Coating / Sealant Total', coating: '113.1 SF', sealant: '1.91 rolls' });

  const coatingOnly = estimateColumns(coated, coating, emptySealantPlan());
  assert.equal(coatingOnly.sealantHeading, null);
  assert.equal(coatingOnly.totals?.label, 'Coating Total');
  const none = estimateColumns(emptyCoatingPlan(), coating, emptySealantPlan());
  assert.deepEqual([none.coatingHeading, none.totals, none.coatingCell('base')], [null, null, '-']);
  assert.deepEqual([totalsLabel(false, true), totalsLabel(false, false)], ['Sealant Total', null]);
});
