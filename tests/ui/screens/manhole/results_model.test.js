// The capacity caption of the Manholes tab.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { capacityCaption } from '../../../../ui/screens/manhole/results_model.js';
import { DEFAULT_SETTINGS } from '../../../../ui/framework/settings/settings_model.js';

test('the deduction: feet or inch mark in imperial, whole millimetres without a mark in metric', () => {
  const metric = { ...DEFAULT_SETTINGS, unitSystem: 'metric' };
  const cases = [
    // [text, unit, settings, expected]
    ['1', 'feet', DEFAULT_SETTINGS, "Structure Gallons (-1')"],
    ['6', 'inches', DEFAULT_SETTINGS, 'Structure Gallons (-6")'],
    ['-0.5', 'feet', DEFAULT_SETTINGS, "Structure Gallons (-0.5')"],
    ['1.234567', 'feet', DEFAULT_SETTINGS, "Structure Gallons (-1.2346')"],
    ['', 'feet', DEFAULT_SETTINGS, "Structure Gallons (-0')"],
    ['0.3', 'meters', metric, 'Structure Liters (-300)'],
    ['0.3048', 'meters', metric, 'Structure Liters (-305)'],
    ['152.4', 'millimeters', { ...metric, millimeterRounding: 5 }, 'Structure Liters (-150)'],
  ];
  for (const [text, unit, settings, expected] of cases) assert.equal(capacityCaption({ text, unit }, settings), expected, `${text} ${unit}`);
});
