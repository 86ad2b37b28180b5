// Where the Settings page's drop-down lists (the sealant increments among them) open.
import { test } from 'node:test';
import assert from 'node:assert/strict';

// The widget listens on the document for outside clicks; node has none.
globalThis.document ??= /** @type {any} */ ({ addEventListener() {} });
const { dropdownPlacement } = await import('../../../../ui/framework/widgets/option_dropdown.js');

test('below the trigger unless fewer than 140 px remain there and more above; height in [120, 220]', () => {
  const cases = [
    // [trigger top, trigger bottom, viewport height, expected]
    [100, 130, 800, { openAbove: false, height: 220 }],
    [600, 630, 800, { openAbove: false, height: 166 }],
    [640, 670, 800, { openAbove: true, height: 220 }],
    [680, 700, 800, { openAbove: true, height: 220 }],
    [150, 180, 300, { openAbove: true, height: 146 }],
    [100, 190, 300, { openAbove: false, height: 120 }],
    [200, 290, 300, { openAbove: true, height: 196 }],
  ];
  for (const [top, bottom, viewport, expected] of cases) {
    assert.deepEqual(dropdownPlacement({ top, bottom }, viewport), expected, `${top}-${bottom} in ${viewport}`);
  }
});
