import { test } from 'node:test';
import assert from 'node:assert/strict';
import { normaliseOffsetsState, fieldText, readFieldInches, convertFieldText, storedLength } from '../../../../ui/screens/offsets/offsets_state.js';
import { SEED_OFFSETS_STATE } from '../../../../ui/screens/offsets/defaults.js';

const values = (state) => Object.fromEntries(Object.entries(state.inputs).map(([id, input]) => [id, `${input.value} ${input.displayUnit}`]));

test('the first-run record reads back as it is', () => {
  assert.deepEqual(normaliseOffsetsState(SEED_OFFSETS_STATE, 'imperial'), SEED_OFFSETS_STATE);
});

test('nothing stored, or something unreadable, gives the defaults in the unit system', () => {
  for (const raw of [undefined, null, 'text', [], { inputs: 3, offsetDriver: 'sideways', drawingDisplayUnits: { offset: 'furlongs' } }]) {
    const imperial = normaliseOffsetsState(raw, 'imperial');
    assert.deepEqual([imperial.offsetDriver, imperial.separationDriver, imperial.drawingDisplayUnits], ['push', 'gap', { offset: 'inches', separation: 'inches' }]);
    assert.deepEqual([values(imperial)['dual-hole-offset-wall'], values(imperial)['dual-hole-offset-size'], values(imperial)['dual-hole-push-direction']],
      ['8 feet', '42 inches', 'Left null']);
  }
  const metric = values(normaliseOffsetsState(undefined, 'metric'));
  // 12 ft = 3.6576 m; 36 in = 914.4 mm.
  assert.deepEqual([metric['dual-hole-wall-required'], metric['dual-hole-left-size'], metric['dual-hole-edge-spacing']],
    ['3.66 meters', '914.4 millimeters', '304.8 millimeters']);
});

test('stored values: numbers only, converted to the unit their field shows', () => {
  const state = normaliseOffsetsState({
    inputs: {
      'dual-hole-offset-wall': { value: '2', displayUnit: 'meters' },
      'dual-hole-offset-size': { value: '24', displayUnit: 'inches' },
      'dual-hole-push-amount': { value: 'abc', displayUnit: 'inches' },
      'dual-hole-actual-center': { value: '', displayUnit: 'inches' },
      'dual-hole-wall-required': { value: ' 10 ', displayUnit: 'feet' },
      'dual-hole-push-direction': { value: 'Right', displayUnit: null },
    },
    offsetDriver: 'center',
    separationDriver: 'leftPush',
    drawingDisplayUnits: { offset: 'feet', separation: 'centimeters' },
  }, 'imperial');
  assert.deepEqual([state.offsetDriver, state.separationDriver, state.drawingDisplayUnits], ['center', 'leftPush', { offset: 'feet', separation: 'inches' }]);
  const shown = values(state);
  assert.deepEqual([shown['dual-hole-offset-wall'], shown['dual-hole-offset-size'], shown['dual-hole-push-amount'], shown['dual-hole-actual-center'],
    shown['dual-hole-wall-required'], shown['dual-hole-push-direction']],
  ['6.5617 feet', '2 feet', '1 feet', '3 feet', '10 feet', 'Right null']);
});

test('field texts: 2 decimals when written, 0 and a flag for what is not a number', () => {
  assert.deepEqual([fieldText(55, 'inches'), fieldText(50, 'feet'), fieldText(-0.001, 'inches'), fieldText(12, 'millimeters')],
    ['55', '4.17', '0', '304.8']);
  const read = (text, unit) => Object.values(readFieldInches(text, unit));
  assert.deepEqual([read('4', 'feet'), read(' -2.5 ', 'inches'), read('', 'inches'), read('12abc', 'inches'), read('.5', 'feet'), read('9'.repeat(400), 'inches')],
    [[48, true], [-2.5, true], [0, true], [0, false], [6, true], [0, false]]);
  assert.deepEqual([convertFieldText('12', 'inches', 'meters'), convertFieldText('x', 'inches', 'feet'), convertFieldText('7', 'feet', 'feet')],
    ['0.3048', 'x', '7']);
});

test('a stored exact length is kept with a number text, in whatever unit the field now shows', () => {
  const id = 'dual-hole-left-push';
  // The field shows 41.75 / 2 rounded; the length held is the -1 typed.
  const cases = [
    [{ value: '20.88', displayUnit: 'inches', inches: -1 }, 'imperial', '20.88 inches', -1],
    [{ value: '20.88', displayUnit: 'inches', inches: -1 }, 'metric', '530.352 millimeters', -1],
    [{ value: '20.88', displayUnit: 'inches' }, 'imperial', '20.88 inches', 20.88],
    [{ value: '20.88', displayUnit: 'inches', inches: '-1' }, 'imperial', '20.88 inches', 20.88],
    [{ value: '20.88', displayUnit: 'inches', inches: null }, 'imperial', '20.88 inches', 20.88],
    [{ value: 'abc', displayUnit: 'inches', inches: -1 }, 'imperial', '24 inches', 24],
  ];
  for (const [stored, system, shown, inches] of cases) {
    const input = normaliseOffsetsState({ inputs: { [id]: stored } }, system).inputs[id];
    assert.deepEqual([`${input.value} ${input.displayUnit}`, storedLength(input)], [shown, { inches, valid: true }], JSON.stringify(stored));
  }
});
