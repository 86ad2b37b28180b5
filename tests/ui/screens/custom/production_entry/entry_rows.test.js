import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DEFAULT_SETTINGS } from '../../../../../ui/framework/settings/settings_model.js';
import { entryRowCells, weirWallThickness, weirWallRow, shownEntryRows, entryTableText, ENTRY_COLUMNS } from '../../../../../ui/screens/custom/production_entry/entry_rows.js';

const riser = {
  basic_product: 'Riser', quantity: 1, height_in: 47.996, side_1_inside_in: 60, side_1_extended_in: 0, side_2_inside_in: 96,
  side_2_extended_in: 0, top_joint: true, bottom_joint: false, joint_height_in: 3, wall_thickness_in: 3.5528, slab_thickness_in: 0, price_per_yard: 800,
};

test('cells: inches with 2 decimals, the Weir Wall wall with 3, joints as 1/0, price with cents', () => {
  assert.deepEqual(entryRowCells(riser, DEFAULT_SETTINGS),
    ['Riser', '48.00"', '60.00"', '0.00"', '96.00"', '0.00"', '1', '0', '3.00"', '3.55"', '0.00"', '$800.00']);
  assert.equal(entryRowCells({ ...riser, basic_product: 'Weir Wall' }, DEFAULT_SETTINGS)[9], '3.553"');
  const metric = entryRowCells(riser, { ...DEFAULT_SETTINGS, unitSystem: 'metric', millimeterRounding: 1 });
  assert.deepEqual(metric.slice(1, 3), ['1219', '1524']); // 47.996 in = 1219.1 mm, 60 in = 1524 mm
  assert.equal(ENTRY_COLUMNS.length, metric.length);
});

test('the Weir Wall row built in the UI', () => {
  // L = 120, t = 8: x = (√(3840 + 16384) − 128) / 4 ≈ 3.5528, and (L + 2x)(t + 2x) = 2 L t.
  const x = weirWallThickness(120, 8);
  assert.ok(Math.abs(x - 3.5528) < 1e-4);
  assert.ok(Math.abs((120 + 2 * x) * (8 + 2 * x) - 1920) < 1e-9);
  assert.equal(weirWallThickness(0, 8), 0);
  assert.equal(weirWallThickness(-5, 8), 0);
  const row = weirWallRow({ widthIn: 120, heightIn: 48, thicknessIn: 8, pricePerCy: 800 });
  assert.deepEqual(row && [row.basic_product, row.quantity, row.height_in, row.side_1_inside_in, row.side_2_inside_in], ['Weir Wall', 1, 48, 120, 8]);
  assert.equal(weirWallRow({ widthIn: 120, heightIn: 0, thicknessIn: 8, pricePerCy: 800 }), null);
  const weir = { weir: { widthIn: 120, heightIn: 48, thicknessIn: 8, pricePerCy: 800 } };
  assert.equal(shownEntryRows([], weir)[0].basic_product, 'Weir Wall');
  assert.deepEqual(shownEntryRows([riser], weir), [riser]);
  assert.deepEqual(shownEntryRows(undefined, null), []);
});

test('copied text: header and rows, tab-separated', () => {
  assert.equal(entryTableText([['a', 'b']]).split('\n')[1], 'a\tb');
  assert.ok(entryTableText([]).startsWith('Basic Product\tHeight\t'));
});
