import { test } from 'node:test';
import assert from 'node:assert/strict';
import { evaluateExpression, normaliseHistory, addHistoryEntry, HISTORY_LIMIT } from '../../../../ui/framework/tools/quick_calc.js';

test('expressions evaluate by the grammar', () => {
  const cases = [
    ['3/8', '0.375'],
    ['2x3', '6'],
    ['2 × 3 ÷ 4', '1.5'],
    ['50%', '0.5'],
    ['200%%', '0.02'],
    ['\u22122^2', '-4'], // unary minus binds looser than the power
    ['2^-1', '0.5'],
    ['2^3^2', '512'], // powers group to the right
    ['(1+2)*3', '9'],
    ['1 - 2 - 3', '-4'], // left to right
    ['8/4/2', '1'],
    ['.5 + 5.', '5.5'],
    ['1.5e3', '1500'],
    ['0.1 + 0.2', '0.3'],
    ['1/3', '0.333333333333'],
    ['-0', '0'],
    ['--2', '2'],
  ];
  for (const [input, expected] of cases) {
    const result = evaluateExpression(input);
    assert.ok(result.ok, `${input}: ${result.ok ? '' : result.message}`);
    assert.equal(result.text, expected, input);
  }
});

test('failures carry their message', () => {
  const cases = [
    ['', 'Enter a calculation.'],
    ['   ', 'Enter a calculation.'],
    ['(1+2', 'Check the expression.'],
    ['1+', 'Check the expression.'],
    ['2 3', 'Check the expression.'],
    ['1/0', 'Cannot divide by zero.'],
    ['abc', 'Use numbers and arithmetic symbols only.'],
    ['10^400', 'Result is too large.'],
    ['-'.repeat(100000) + '1', 'Check the expression.'],
  ];
  for (const [input, message] of cases) {
    const result = evaluateExpression(input);
    assert.equal(result.ok, false, input.slice(0, 20));
    assert.equal(result.ok ? '' : result.message, message, input.slice(0, 20));
  }
});

test('the normalised expression is what gets stored', () => {
  assert.equal(evaluateExpression(' 4 X 2 \u2013 1 ').expression, '4 * 2 - 1');
});

test('history keeps the newest entry of an expression on top, at most 20', () => {
  let history = [];
  for (let i = 1; i <= HISTORY_LIMIT + 1; i += 1) history = addHistoryEntry(history, { expression: `${i}+0`, result: String(i) });
  assert.equal(history.length, HISTORY_LIMIT);
  assert.equal(history[0].expression, '21+0');
  assert.equal(history.at(-1).expression, '2+0'); // the first calculation was pushed out

  history = addHistoryEntry(history, { expression: '10+0', result: '10' });
  assert.equal(history[0].expression, '10+0');
  assert.equal(history.filter((entry) => entry.expression === '10+0').length, 1);
});

test('stored history drops malformed entries', () => {
  assert.deepEqual(normaliseHistory([{ expression: '1+1', result: '2', extra: 1 }, { expression: 1, result: '2' }, null, 'x']),
    [{ expression: '1+1', result: '2' }]);
  assert.deepEqual(normaliseHistory({}), []);
  assert.equal(normaliseHistory(Array.from({ length: 30 }, () => ({ expression: 'a', result: 'b' }))).length, HISTORY_LIMIT);
});

test('with feet-inch entry, lengths add, scale and multiply into areas', () => {
  const cases = [
    [`5'6" + 3'4 1/2"`, `8' 10 1/2"`, '8.875 ft'],
    [`12' / 3`, `4'`, '4 ft'],
    [`5'6" * 2`, `11'`, '11 ft'],
    [`2 * 5'-6"`, `11'`, '11 ft'],
    [`5' - 6"`, `4' 6"`, '4.5 ft'], // a dash away from the feet mark subtracts
    [`1/3 * 1"`, '5/16"', '0.0277777777778 ft'], // nearest sixteenth
    [`5\u2032 6\u2033 - 6'`, '-6"', '-0.5 ft'],
    [`10' / 4'`, '2.5', ''],
    [`5'6" * 3'`, '16.5 sq ft', ''],
    [`(2')^3`, '8 cu ft', ''],
    ['3/8 + 1', '1.375', ''], // plain arithmetic as before
  ];
  for (const [input, text, decimal] of cases) {
    const result = evaluateExpression(input, { feetInch: true });
    assert.ok(result.ok, `${input}: ${result.ok ? '' : result.message}`);
    assert.deepEqual([result.text, result.decimal, result.expression], [text, decimal, input.trim()], input);
  }
  const failures = [
    [`5' + 6`, 'Add and subtract lengths with lengths.'],
    [`1/0"`, 'Cannot divide by zero.'],
    [`3 / 2'`, 'Check the expression.'],
    [`2'^0.5`, 'Check the expression.'],
  ];
  for (const [input, message] of failures) assert.deepEqual(evaluateExpression(input, { feetInch: true }), { ok: false, expression: input, message }, input);
  assert.equal(evaluateExpression(`5'6"`).ok, false); // marks are not arithmetic with the setting off
});
