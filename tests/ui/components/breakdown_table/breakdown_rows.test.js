import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isVisibleComponent, jointRowsCancel, jointNet, pieceLetter, signedValue, unitHeadings } from '../../../../ui/components/breakdown_table/breakdown_rows.js';
import { firstRunSettings } from '../../../../ui/framework/settings/settings_model.js';

const c = (cf, cy, weight_lb) => ({ cf, cy, weight_lb });

test('a row is shown from 0.00005 cy or a weight that rounds to a pound', () => {
  const cases = [
    [c(0, 0.00005, 0), true], [c(0, -0.00005, 0), true], [c(0, 0.00004, 0), false], [c(0, 0.00004, 0.49), false],
    [c(0, 0, 0.5), true], [c(0, 0, -0.6), true], [c(0, 0, 0), false],
  ];
  for (const [part, shown] of cases) assert.equal(isVisibleComponent(part), shown, JSON.stringify(part));
});

test('joint rows of a piece cancel only when one at each end is equal and opposite', () => {
  const row = (side, kind, cf, cy = cf / 27, lb = cy * 4000) => ({ part: 'riser-0', side, kind, component: c(cf, cy, lb) });
  const cases = [
    ['equal and opposite', [row('bottom', 'add', 0.375), row('top', 'subtract', 0.375)], true],
    ['within the tolerances', [row('bottom', 'add', 0.375, 0.0139, 55.56), row('top', 'subtract', 0.37509, 0.01399, 55.65)], true],
    ['0.0001 cf apart', [row('bottom', 'add', 0.375, 0.0139, 55.56), row('top', 'subtract', 0.3752, 0.0139, 55.56)], false],
    ['0.2 lb apart', [row('bottom', 'add', 0.375, 0.0139, 55.56), row('top', 'subtract', 0.375, 0.0139, 55.76)], false],
    ['same kind', [row('bottom', 'add', 0.375), row('top', 'add', 0.375)], false],
    ['two at one end', [row('bottom', 'add', 0.375), row('top', 'subtract', 0.2), row('top', 'subtract', 0.175)], false],
    ['another piece', [row('bottom', 'add', 0.375), { ...row('top', 'subtract', 0.375), part: 'riser-1' }], false],
  ];
  for (const [name, rows, cancel] of cases) assert.equal(jointRowsCancel(rows, 'riser-0'), cancel, name);
  const net = jointNet([row('bottom', 'add', 0.5, 0.02, 80), row('top', 'subtract', 0.2, 0.01, 40), { ...row('top', 'add', 9), part: 'base' }], 'riser-0');
  assert.ok(Math.abs(net.cf - 0.3) < 1e-12 && Math.abs(net.cy - 0.01) < 1e-12 && Math.abs(net.weight_lb - 40) < 1e-12);
});

test('letters, signs and unit headings', () => {
  assert.deepEqual([0, 1, 25, 26, 27, 51, 52, 701, 702].map(pieceLetter), ['A', 'B', 'Z', 'AA', 'AB', 'AZ', 'BA', 'ZZ', 'AAA']);
  assert.deepEqual([signedValue(2, 'negative'), signedValue(-2, 'negative'), signedValue(-2, 'positive'), signedValue(-2, '')], [-2, -2, 2, -2]);
  const settings = firstRunSettings();
  assert.deepEqual(['lb', 'tn', 'kg', 't'].map((unit) => unitHeadings(unit, settings).weight), ['Weight (LB)', 'Weight (TN)', 'Weight (KG)', 'Weight (t)']);
  assert.deepEqual([unitHeadings('lb', settings).volume, unitHeadings('kg', { ...settings, unitSystem: 'metric' }).volume], ['CY', 'm³']);
});
