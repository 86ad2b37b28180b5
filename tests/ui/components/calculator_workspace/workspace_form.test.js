// The letters of the stacked pieces, the parts a wall opening can go through and the stack itself.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { riserLetters, stackPieces, wallOpeningParts } from '../../../../ui/components/calculator_workspace/workspace_form.js';

const length = (text, unit) => ({ text, unit });

test('letters: the base is A, risers follow from the lowest up, AA after Z', () => {
  assert.deepEqual(riserLetters([48, 0, 24], true), ['C', '', 'B']);
  assert.deepEqual(riserLetters([48, 0, 24], false), ['B', '', 'A']);
  assert.equal(riserLetters(Array(27).fill(12), false)[0], 'AA');
  assert.deepEqual(wallOpeningParts([48, 0, 24], { hasBase: true, monoTop: true }), [
    { value: 'base', label: 'Base' }, { value: 'riser-0', label: 'Riser B' }, { value: 'riser-1', label: 'Riser C' }, { value: 'mono-top', label: 'Mono Top' },
  ]);
  assert.deepEqual(wallOpeningParts([], { hasBase: false, monoTop: false }), [{ value: 'base', label: 'Base' }]);
});

test('the stack from the top down: top, risers with a height, base', () => {
  const dims = (changes = {}) => ({
    baseHeight: length('4', 'feet'), bottomThickness: length('6', 'inches'), topThickness: length('6', 'inches'), monoTopHeight: length('0', 'feet'), ...changes,
  });
  const cases = [
    // name, risers (highest first), sizes, expected [id, label] top first
    ['every piece; a riser row without height is none', [length('4', 'feet'), length('0', 'feet'), length('2', 'feet')], dims(),
      [['top', 'Top'], ['riser-1', 'Riser C'], ['riser-0', 'Riser B'], ['base', 'Base']]],
    ['no base without height or slab, no top without slab or mono top', [length('4', 'feet')],
      dims({ baseHeight: length('0', 'feet'), bottomThickness: length('0', 'inches'), topThickness: length('0', 'inches') }), [['riser-0', 'Riser A']]],
    ['a mono top alone makes a top, a slab alone a base', [],
      dims({ baseHeight: length('0', 'feet'), topThickness: length('0', 'inches'), monoTopHeight: length('1', 'feet') }), [['top', 'Top'], ['base', 'Base']]],
  ];
  for (const [name, risers, sizes, expected] of cases) {
    assert.deepEqual(stackPieces(/** @type {any} */ ({ risers, dims: sizes })).map((piece) => [piece.id, piece.label]), expected, name);
  }
});
