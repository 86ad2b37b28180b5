// The results panel's texts from a calculation result.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { resultTexts, pricedCubicYards } from '../../../../ui/components/calculator_workspace/results_model.js';
import { normaliseSettings } from '../../../../ui/framework/settings/settings_model.js';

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
