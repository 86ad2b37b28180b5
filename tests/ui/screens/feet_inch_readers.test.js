// Every screen's reader of imperial lengths takes feet-inch texts through the shared reader:
// 5'6 1/2" in a feet field is 66.5 in exactly, as 66.5 typed in inches; off, it reads as before.
import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { setFeetInchEntry } from '../../../ui/framework/measure/length_entry.js';
import { readKoValues } from '../../../ui/screens/ko_box/ko_box_model.js';
import { feetOf, readCulvertValues } from '../../../ui/screens/box_culvert/box_culvert_model.js';
import { savableSize } from '../../../ui/screens/box_culvert/wall_openings.js';
import { fieldFeet } from '../../../ui/screens/buoyancy/buoyancy_model.js';
import { readFieldNumber, convertFieldText as convertSkewText } from '../../../ui/screens/skew/skew_model.js';
import { readFieldInches, convertFieldText as convertOffsetText } from '../../../ui/screens/offsets/offsets_state.js';
import { readTypedLength } from '../../../ui/screens/pipe_takeoff/pipe_entries.js';
import { dimensionInches } from '../../../ui/components/structure_sizes/size_table_model.js';
import { convertFieldText as convertBoxText } from '../../../ui/components/calculator_fields/field_texts.js';

afterEach(() => setFeetInchEntry(false));

/** @param {string} text @param {string} priceBasis */
const culvertQuantity = (text, priceBasis) => readCulvertValues({ 'box-culvert-quantity': text, 'box-culvert-price-basis': priceBasis },
  { advancedOverrides: false, metric: false, globalPrice: 0 }).quantity;

/** Each reader as (text, unit) → inches. */
const READERS = {
  'KO Boxes': (text, unit) => readKoValues({ 'ko-box-inside-length': text, 'ko-box-inside-length-unit': unit },
    { joints: [], coatings: [], sealants: [], unitSystem: 'imperial', globalPricePerCy: 0 }).insideLengthFt * 12,
  'Box Culvert': (text, unit) => feetOf({ 'box-culvert-length': text, 'box-culvert-length-unit': unit }, 'box-culvert-length') * 12,
  'Box Culvert openings': (text, unit) => savableSize({ width: text, height: text, unit })?.width_in ?? 0,
  'Box Culvert run length': (text) => culvertQuantity(text, 'ft') * 12,
  Buoyancy: (text, unit) => fieldFeet(text, unit) * 12,
  Skew: (text, unit) => readFieldNumber(text, unit).value * (unit === 'feet' ? 12 : 1),
  Offsets: (text, unit) => readFieldInches(text, unit).inches,
  'Pipe Qty': (text, unit) => (readTypedLength(text, unit) ?? Number.NaN) * 12,
  'Settings sizes': (text, unit) => dimensionInches(text, unit),
};
/** Fields whose unit is always feet. */
const FEET_ONLY = new Set(['Box Culvert run length']);

test('with the setting on, every screen reads feet-inch texts exactly', () => {
  setFeetInchEntry(true);
  for (const [screen, read] of Object.entries(READERS)) {
    for (const [text, unit, inches] of [[`5'6 1/2"`, 'feet', 66.5], ['66 1/2', 'inches', 66.5], [`5'6"`, 'feet', 66], ['5.5', 'feet', 66]]) {
      if (unit !== 'feet' && FEET_ONLY.has(screen)) continue;
      assert.equal(read(text, unit), inches, `${screen}: ${text} in ${unit}`);
    }
  }
});

test('with the setting off, or for a text that is not a length, every screen reads as before', () => {
  const before = Object.fromEntries(Object.entries(READERS).map(([screen, read]) => [screen, [`5'6"`, `5'6'`].map((text) => read(text, 'feet'))]));
  setFeetInchEntry(true);
  for (const [screen, read] of Object.entries(READERS)) assert.equal(read(`5'6'`, 'feet'), before[screen][1], screen);
  assert.equal(culvertQuantity(`5'6"`, 'ea'), 5, 'a culvert count is no length');
  setFeetInchEntry(false);
  for (const [screen, read] of Object.entries(READERS)) assert.equal(read(`5'6"`, 'feet'), before[screen][0], screen);
});

test('a unit change converts a feet-inch text to the new unit\'s decimals', () => {
  setFeetInchEntry(true);
  assert.deepEqual([convertBoxText, convertSkewText, convertOffsetText].map((convert) => convert(`5'6 1/2"`, 'feet', 'inches')), ['66.5', '66.5', '66.5']);
});
