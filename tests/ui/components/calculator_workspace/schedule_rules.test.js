// Row rules of the schedules: quantities, percents and wall-opening continuations.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clampPercent, clampQuantity, planContinuations, quantityAfterResize } from '../../../../ui/components/calculator_workspace/schedule_rules.js';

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
