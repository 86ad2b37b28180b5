import { test, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { setFeetInchEntry, readLengthEntry, lengthFieldValue, carriesMarks, formatFeetInches } from '../../../../ui/framework/measure/length_entry.js';
import { measurementToInches } from '../../../../ui/framework/measure/formatting.js';

afterEach(() => setFeetInchEntry(false));

test('feet-inch texts read to exact inches; marks decide the unit, a bare quantity is in the field unit', () => {
  setFeetInchEntry(true);
  const cases = [
    [`5'6"`, 'feet', 66], [`5' 6"`, 'feet', 66], [`5'-6"`, 'feet', 66], [`5'-6 1/2"`, 'feet', 66.5],
    [`5' 6-1/2"`, 'feet', 66.5], ['5 ft 6 in', 'feet', 66], ['5ft6in', 'inches', 66], [`5'6`, 'inches', 66],
    [`66 1/2"`, 'feet', 66.5], [`66-1/2"`, 'feet', 66.5], ['6 1/2', 'inches', 6.5], ['6 1/2', 'feet', 78],
    ['1/2', 'inches', 0.5], ['1/2', 'feet', 6], [`5'`, 'inches', 60], [`.5'`, 'inches', 6], [`6"`, 'feet', 6],
    ['5\u2032 6\u2033', 'feet', 66], [`5 1/2'`, 'feet', 66], [`-2'3"`, 'feet', -27], ['3 feet 2 inches', 'feet', 38],
  ];
  for (const [text, unit, inches] of cases) assert.deepEqual(readLengthEntry(text, unit), { inches }, `${text} in ${unit}`);
});

test('a text that is not a length is an error, and the field keeps its own reading of it', () => {
  setFeetInchEntry(true);
  for (const text of [`5'6'`, '1/0', '5 1/2/3', `5''6`, 'abc', `5"6'`, '5 ft ft']) {
    assert.deepEqual(readLengthEntry(text, 'feet'), { error: `Not a length: ${text}` }, text);
    assert.equal(measurementToInches(text, 'feet'), Number.parseFloat(text) * 12 || 0, text);
  }
});

test('plain decimals, empty texts, metric fields and the setting off keep the reading as it was', () => {
  setFeetInchEntry(true);
  for (const [text, unit] of [['5.5', 'feet'], [' 1e2 ', 'inches'], ['', 'feet'], [`5'6"`, 'meters'], ['1/2', 'millimeters']]) {
    assert.equal(readLengthEntry(text, unit), null, `${text} in ${unit}`);
  }
  setFeetInchEntry(false);
  assert.equal(readLengthEntry(`5'6"`, 'feet'), null);
  assert.equal(measurementToInches(`5'6"`, 'feet'), 60);
  assert.equal(lengthFieldValue('66 1/2', 'inches'), 66);
});

test('a field value is exact in its own unit, and only texts with their own marks drop the unit symbol', () => {
  setFeetInchEntry(true);
  assert.equal(lengthFieldValue(`5'6 1/2"`, 'feet') * 12, 66.5);
  assert.equal(measurementToInches(`5'6 1/2"`, 'feet'), 66.5);
  assert.equal(lengthFieldValue('6 1/2', 'inches'), 6.5);
  assert.deepEqual([`5'6"`, '6 1/2', '5.5', `5'6'`].map((text) => carriesMarks(text, 'feet')), [true, false, false, true]);
});

test('lengths are written in feet, inches and sixteenths', () => {
  const cases = [[106.5, `8' 10 1/2"`], [48, `4'`], [132, `11'`], [6.5, `6 1/2"`], [0, '0"'], [60.03, `5'`],
    [-27.0625, `-2' 3 1/16"`], [143.97, `12'`], [0.75, '3/4"'], [-0.01, '0"']];
  for (const [inches, text] of cases) assert.equal(formatFeetInches(inches), text, String(inches));
});
