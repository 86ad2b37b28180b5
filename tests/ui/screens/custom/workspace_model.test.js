// Labels per tab, piece letters, wall-opening parts, joint records, results texts and row rules.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isShown, pieceLetter, riserLetters, tabLabels, wallOpeningParts } from '../../../../ui/screens/custom/tab_layout.js';
import { gapJointInput, outsideThicknessJointIn, designOperation } from '../../../../ui/screens/custom/joint_inputs.js';
import { resultTexts, pricedCubicYards } from '../../../../ui/screens/custom/results_model.js';
import { clampPercent, clampQuantity, planContinuations, quantityAfterResize } from '../../../../ui/screens/custom/schedule_rules.js';
import { SEED_JOINT_DESIGNS } from '../../../../ui/framework/settings/company_defaults.js';
import { normaliseSettings } from '../../../../ui/framework/settings/settings_model.js';

const design = (name) => /** @type {any} */ (SEED_JOINT_DESIGNS.find((entry) => entry.name === name));

test('labels follow the tab, the top shape, outside dimensions and the unit system', () => {
  const plain = { roundTop: false, outsideDimensions: false, metric: false };
  const cases = [
    // tab, state, [section title, inside length, inside width, base height, volume word in the price label]
    ['custom-structure', plain, ['Structure', 'Inside Length (Side 1)', 'Inside Width (Side 2)', 'Base Wall Height', 'Price per CY']],
    ['weir-walls', plain, ['Weir Wall', 'Inside Width', 'Inside Width', 'Height', 'Price per CY']],
    ['tops', plain, ['Top', 'Inside Structure Side 1', 'Inside Structure Side 2', 'Base Wall Height', 'Price per CY']],
    ['tops', { ...plain, outsideDimensions: true }, ['Top', 'Outside Top Side 1', 'Outside Top Side 2', 'Base Wall Height', 'Price per CY']],
    ['tops', { ...plain, roundTop: true }, ['Top', 'Inside Structure Diameter', 'Inside Structure Side 2', 'Base Wall Height', 'Price per CY']],
    ['tops', { ...plain, roundTop: true, outsideDimensions: true }, ['Top', 'Outside Top Diameter', 'Outside Top Side 2', 'Base Wall Height', 'Price per CY']],
    ['custom-structure', { ...plain, metric: true }, ['Structure', 'Inside Length (Side 1)', 'Inside Width (Side 2)', 'Base Wall Height', 'Price per m³']],
  ];
  for (const [tab, state, expected] of cases) {
    const labels = tabLabels(/** @type {any} */ (tab), state);
    assert.deepEqual([labels['structure-section-title'], labels['inside-length'], labels['inside-width'], labels['base-height'], labels['price-per-cy']], expected, `${tab} ${JSON.stringify(state)}`);
    assert.equal(labels['top-thickness'], 'Top Slab Thickness (No Joint)');
  }
  const metric = tabLabels('custom-structure', { ...plain, metric: true });
  assert.deepEqual([metric['capacity-deduction'], metric['subtract-top-opening-price'], metric['subtract-wall-opening-price'], metric['unit-weight']],
    ['Structure Liters Deduction', 'Deduct Top Opening m³ From Price', 'Deduct Wall Opening m³ From Price', 'Weight per m³']);
});

test('what each tab shows', () => {
  const cases = [
    // part, [Customs, Tops, Weir Walls]
    ['inside-length', [true, true, false]], ['base-height', [true, false, true]], ['bottom-thickness', [true, false, false]],
    ['top-thickness', [true, true, false]], ['joint-height-basis', [true, false, false]], ['subtract-top-opening-price', [true, true, false]],
    ['subtract-wall-opening-price', [true, false, true]], ['capacity-deduction', [true, false, false]], ['default-joint-design', [true, true, false]],
    ['riser-schedule', [true, false, false]], ['wall-openings', [true, false, true]], ['base-gallons-detail', [true, false, false]],
    ['wall-opening-weight-result', [false, false, true]], ['tops-hole-entry-mode', [false, true, false]],
    ['structure-size', [true, true, false]], ['load-top-from', [false, true, false]],
  ];
  for (const [part, expected] of cases) {
    assert.deepEqual(['custom-structure', 'tops', 'weir-walls'].map((tab) => isShown(/** @type {any} */ (part), /** @type {any} */ (tab), { roundTop: false })), expected, part);
  }
  assert.equal(isShown('inside-width', 'tops', { roundTop: true }), false);
  assert.equal(isShown('inside-width', 'custom-structure', { roundTop: true }), true);
});

test('letters: the base is A, risers follow from the lowest up, AA after Z', () => {
  assert.deepEqual([0, 1, 25, 26, 27, 51, 52, 701, 702].map(pieceLetter), ['A', 'B', 'Z', 'AA', 'AB', 'AZ', 'BA', 'ZZ', 'AAA']);
  assert.deepEqual(riserLetters([48, 0, 24], true), ['C', '', 'B']);
  assert.deepEqual(riserLetters([48, 0, 24], false), ['B', '', 'A']);
  assert.equal(riserLetters(Array(27).fill(12), false)[0], 'AA');
  assert.deepEqual(wallOpeningParts([48, 0, 24], { hasBase: true, monoTop: true }), [
    { value: 'base', label: 'Base' }, { value: 'riser-0', label: 'Riser B' }, { value: 'riser-1', label: 'Riser C' }, { value: 'mono-top', label: 'Mono Top' },
  ]);
  assert.deepEqual(wallOpeningParts([], { hasBase: false, monoTop: false }), [{ value: 'base', label: 'Base' }]);
});

test('joint records: operations, widths and the outside thickness of a top', () => {
  const slab = { id: 's', name: 'Slab', upper_profile: 'full-inner-slab', upper_operation: 'subtract', upper_height_in: 2, upper_width_in: 4 };
  assert.deepEqual([gapJointInput(/** @type {any} */ (slab), 'bottom', 6).mode, gapJointInput(/** @type {any} */ (slab), 'bottom', 6).width_in], ['add', 0]);
  const bare = { id: 'b', name: '', lower_profile: 'tg-female', upper_profile: 'tongue' };
  assert.deepEqual([designOperation(/** @type {any} */ (bare), 'top'), designOperation(/** @type {any} */ (bare), 'bottom'), designOperation(null, 'top')], ['subtract', 'add', 'none']);
  assert.equal(gapJointInput(/** @type {any} */ (bare), 'bottom', 8).circumference_position, 'inner-quarter');
  assert.deepEqual(['Custom', 'Standard Joint', 'Manhole 72', 'No Joint'].map((name) => outsideThicknessJointIn(design(name))), [1.5, 0, 5, 0]);
  assert.equal(outsideThicknessJointIn(/** @type {any} */ ({ id: 'n', upper_profile: 'Full Notch', upper_height_in: 2 })), 2);
  assert.equal(outsideThicknessJointIn(null), 0);
});

const component = (cy) => ({ cf: cy * 27, cy, weight_lb: cy * 4000 });
const result = {
  total_cy: 2, total_weight_lb: 8000, base_volume_gallons_minus_one_ft: 100,
  breakdown: { base_wall_openings: component(0.1), riser_wall_openings: component(0.2), top_wall_openings: component(0.05),
    round_top_openings: component(0.3), rectangular_top_openings: component(0.4) },
  warnings: ['Wall openings exceed the base wall'],
};

test('results: price with the deduct toggles, weights, volume and gallons', () => {
  const imperial = normaliseSettings({ priceRounding: 'cents' });
  const shown = { settings: imperial, weightUnit: 'lb', price: 800, deductTopOpenings: true, deductWallOpenings: true, capacityDeduction: { text: '1', unit: 'feet' } };
  const cases = [
    // name, changes, [weight, wall openings, volume, price, gallons label, gallons]
    ['all deducted', {}, ['8,000 LB', '-400 LB', '2.0000 CY', '$1,600.00', "Structure Gallons (-1')", '100 gal']],
    ['top openings priced', { deductTopOpenings: false }, ['8,000 LB', '-400 LB', '2.0000 CY', '$2,160.00', "Structure Gallons (-1')", '100 gal']],
    ['wall openings priced', { deductWallOpenings: false }, ['8,000 LB', '-400 LB', '2.0000 CY', '$1,880.00', "Structure Gallons (-1')", '100 gal']],
    ['tons', { weightUnit: 'tn' }, ['4.00 TN', '-0.20 TN', '2.0000 CY', '$1,600.00', "Structure Gallons (-1')", '100 gal']],
    ['6 in deduction', { capacityDeduction: { text: '6', unit: 'inches' } }, ['8,000 LB', '-400 LB', '2.0000 CY', '$1,600.00', 'Structure Gallons (-6")', '100 gal']],
    ['metric: price per m³ of the converted volume, litres', { settings: normaliseSettings({ unitSystem: 'metric', priceRounding: 'cents' }), weightUnit: 'kg', capacityDeduction: { text: '0.3', unit: 'meters' } },
      ['3,629 KG', '-181 KG', '1.5291 m³', '$1,223.29', 'Structure Liters (-300 mm)', '379 L']],
  ];
  for (const [name, changes, expected] of cases) {
    const texts = resultTexts(/** @type {any} */ (result), { ...shown, ...changes });
    assert.deepEqual([texts.weight, texts.wallOpenings, texts.volume, texts.price, texts.gallonsLabel, texts.gallons], expected, name);
    assert.deepEqual(texts.warnings, result.warnings);
  }
  assert.ok(Math.abs(pricedCubicYards(/** @type {any} */ (result), { deductTopOpenings: false, deductWallOpenings: false }) - 3.05) < 1e-12);
});

test('row rules: quantities, percents and the continuation of a wall opening', () => {
  assert.deepEqual(['3', '12', '-2', 'abc', '2.6', ''].map(clampQuantity), [3, 9, 0, 0, 3, 0]);
  assert.deepEqual(['62', '63', '150', '-5', '40'].map(clampPercent), [60, 65, 100, 0, 40]);
  assert.deepEqual([quantityAfterResize(true, 0), quantityAfterResize(true, 3), quantityAfterResize(false, 3)], [1, 3, 0]);

  const row = (group, part, percent, extra = {}) => ({ group, part, percent, complete: true, autoFilled: false, ...extra });
  const risers = ['riser-0', 'riser-1'];
  const cases = [
    // name, rows, risers, expected plan
    ['60 % at the base continues at the lowest riser', [row('a', 'base', 60)], risers,
      { changes: [{ type: 'add', after: 0, source: 0, part: 'riser-0', percent: 40 }], split: false }],
    ['without risers the opening is left short', [row('a', 'base', 60)], [], { changes: [], split: true }],
    ['the auto-filled row follows a new percent', [row('a', 'base', 70), row('a', 'riser-0', 40, { autoFilled: true })], risers,
      { changes: [{ type: 'update', index: 1, source: 0, percent: 30 }], split: false }],
    ['it goes when nothing remains', [row('a', 'base', 100), row('a', 'riser-0', 40, { autoFilled: true })], risers,
      { changes: [{ type: 'remove', index: 1 }], split: false }],
    ['and when the opening is no longer complete', [row('a', 'base', 60, { complete: false }), row('a', 'riser-0', 40, { autoFilled: true })], risers,
      { changes: [{ type: 'remove', index: 1 }], split: false }],
    ['a typed continuation counts; the rest goes one riser higher', [row('a', 'base', 60), row('a', 'riser-0', 30)], risers,
      { changes: [{ type: 'add', after: 1, source: 0, part: 'riser-1', percent: 10 }], split: false }],
    ['the highest riser has nothing above it', [row('a', 'riser-1', 50)], risers, { changes: [], split: true }],
    ['groups are separate', [row('a', 'base', 100), row('b', 'base', 50)], risers,
      { changes: [{ type: 'add', after: 1, source: 1, part: 'riser-0', percent: 50 }], split: false }],
  ];
  for (const [name, rows, riserParts, expected] of cases) assert.deepEqual(planContinuations(rows, riserParts), expected, name);
});
