// Keyboard moves inside an open drop-down list.
import { test } from 'node:test';
import assert from 'node:assert/strict';

// The widget listens on the document for outside clicks; node has none.
globalThis.document ??= /** @type {any} */ ({ addEventListener() {} });
const { nextChoiceIndex } = await import('../../../../ui/framework/widgets/option_dropdown.js');

test('arrows step and stop at the ends, Home and End jump, other keys do nothing', () => {
  const cases = [
    // [key, focused, count, expected]
    ['ArrowDown', -1, 3, 0],
    ['ArrowDown', 0, 3, 1],
    ['ArrowDown', 2, 3, 2],
    ['ArrowUp', -1, 3, 2],
    ['ArrowUp', 1, 3, 0],
    ['ArrowUp', 0, 3, 0],
    ['Home', 2, 3, 0],
    ['End', 0, 3, 2],
    ['ArrowDown', -1, 0, null],
    ['Enter', 1, 3, null],
    ['a', 1, 3, null],
  ];
  for (const [key, current, count, expected] of cases) assert.equal(nextChoiceIndex(key, current, count), expected, `${key} from ${current} of ${count}`);
});
