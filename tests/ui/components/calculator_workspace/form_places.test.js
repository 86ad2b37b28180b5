import { test } from 'node:test';
import assert from 'node:assert/strict';
import { repairLegacyRiserHeights } from '../../../../ui/components/calculator_workspace/form_places.js';

const snapshot = { version: 1, saved_at: '', fields: {} };

test('a riser saved as 42993 inches reads 4 feet', () => {
  const riser = (height, unit) => ({ fields: { 'riser-height': { value: height }, 'riser-height-unit': { value: unit } } });
  const original = { ...snapshot, rows: { risers: [riser(' 42993 ', 'inches'), riser('42993', 'feet'), riser('48', 'inches')] } };
  const repaired = repairLegacyRiserHeights(original);
  assert.deepEqual(repaired.rows.risers.map((row) => [row.fields['riser-height'].value, row.fields['riser-height-unit'].value]),
    [['4', 'feet'], ['42993', 'feet'], ['48', 'inches']]);
  assert.equal(original.rows.risers[0].fields['riser-height'].value, ' 42993 '); // the input is left alone
});
