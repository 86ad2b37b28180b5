// What each tab of the custom workspace shows and how it labels its fields.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isShown, tabLabels } from '../../../../ui/screens/custom/tab_layout.js';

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
