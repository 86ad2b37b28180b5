// The generated icon subset must hold exactly the icons the UI names, as the lucide package
// draws them; when this fails, run scripts/update_icons.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ICONS, DEFAULT_ATTRIBUTES } from '../../../../ui/framework/widgets/icon_set.js';
import { usedIconNames, pascalName, lucideIconNode, lucideDefaultAttributes } from '../../../../scripts/update_icons.mjs';

test('the icon subset is the icons the UI names, drawn as the lucide package draws them', async () => {
  const used = usedIconNames();
  assert.ok(used.includes('pin-off') && used.includes('chevron-left'), 'names in markup and in setIcon calls are found');
  assert.deepEqual(Object.keys(ICONS).sort(), used.map(pascalName).sort());
  for (const name of used) assert.deepEqual(ICONS[pascalName(name)], await lucideIconNode(name), name);
  assert.deepEqual(DEFAULT_ATTRIBUTES, await lucideDefaultAttributes());
});
