import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keptLengthText, lengthTextToInches, lengthFieldText } from '../../../../ui/components/joint_library/joint_lengths.js';

test('typed text, the inches stored and the text shown again', () => {
  const cases = [
    // system, typed, kept, inches stored, shown after leaving the field
    ['imperial', '1.5abc', '1.5', 1.5, '1.5 "'],
    ['imperial', '2.5.1', '2.51', 2.51, '2.51 "'],
    ['imperial', '1.256', '1.256', 1.256, '1.26 "'],
    ['imperial', '-3', '3', 3, '3 "'],
    ['imperial', '', '', 0, '0 "'],
    ['imperial', '.', '.', 0, '0 "'],
    ['imperial', 'abc', '', 0, '0 "'],
    ['metric', '38.1', '381', 381 / 25.4, '381'],
    ['metric', '38mm', '38', 38 / 25.4, '38'],
    ['metric', '0', '0', 0, '0'],
  ];
  for (const [system, typed, kept, inches, shown] of cases) {
    assert.equal(keptLengthText(typed, system), kept, `${system} ${typed}`);
    assert.ok(Math.abs(lengthTextToInches(typed, system) - inches) < 1e-12, `${system} ${typed}`);
    assert.equal(lengthFieldText(lengthTextToInches(typed, system), system), shown, `${system} ${typed}`);
  }
  assert.equal(lengthFieldText(1.5, 'metric'), '38');
  assert.equal(lengthFieldText(Number.NaN, 'imperial'), '0 "');
});
