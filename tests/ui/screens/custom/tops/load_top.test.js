import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadedTop } from '../../../../../ui/screens/custom/tops/load_top.js';
import { setFeetInchEntry } from '../../../../../ui/framework/measure/length_entry.js';
import { savedPlacement } from '../../../../../ui/screens/custom/tops/row_placement.js';

const value = (text) => ({ value: text });
const snapshot = (fields, rows = {}) => ({ version: 1, saved_at: '2026-01-01T00:00:00Z', fields, rows });
const tops = snapshot({
  'inside-length': value('9'), 'length-unit': value('feet'), 'inside-width': value('9'), 'tops-top-shape': value('rectangular'),
  'tops-use-outside-dimensions': { checked: true }, 'tops-hole-rounding': value('0.5'), 'wall-thickness': value('4'),
}, { risers: [{ fields: {} }], round_openings: [{ fields: { 'round-diameter': value('30') } }], rect_openings: [] });

test('loading a top from the Customs form or the manhole form', () => {
  const box = snapshot({
    'inside-length': value('4'), 'length-unit': value('feet'), 'inside-width': value('6'), 'width-unit': value('feet'), 'wall-thickness': value('6'),
    'base-height': value('5'), 'subtract-top-opening-price': { checked: false }, 'default-joint-design': value('j1'),
  }, { rect_openings: [{ fields: { 'rect-width': value('24'), 'top-hole-location': value('centered') } }] });
  const fromBox = /** @type {NonNullable<ReturnType<typeof loadedTop>>} */ (loadedTop(tops, box, 'custom'));
  assert.deepEqual(
    ['inside-length', 'inside-width', 'wall-thickness', 'tops-top-shape', 'tops-use-outside-dimensions', 'tops-hole-rounding', 'subtract-top-opening-price', 'default-joint-design']
      .map((key) => fromBox.fields[key]),
    [value('4'), value('6'), value('6'), value('rectangular'), { checked: false }, value('0.5'), { checked: false }, value('j1')],
  );
  assert.equal(fromBox.fields['base-height'], undefined, 'only the top part is taken');
  assert.deepEqual(fromBox.rows.round_openings, [], 'the source has no round openings');
  assert.deepEqual(fromBox.rows.rect_openings, box.rows.rect_openings);
  assert.deepEqual(fromBox.rows.risers, tops.rows.risers);

  const manhole = snapshot({ 'inside-length': value('60'), 'length-unit': value('inches'), 'inside-width': value('48'), 'width-unit': value('feet') });
  const fromManhole = /** @type {NonNullable<ReturnType<typeof loadedTop>>} */ (loadedTop(tops, manhole, 'manhole'));
  assert.deepEqual([fromManhole.fields['tops-top-shape'], fromManhole.fields['inside-width'], fromManhole.fields['width-unit']],
    [value('round'), value('60'), value('inches')]);
});

test('nothing to load: no saved form, an invalid one, or no usable size', () => {
  for (const [source, from] of [
    [null, 'custom'], [{ fields: {} }, 'manhole'], [snapshot({ 'inside-length': value('4'), 'inside-width': value('0') }), 'custom'],
    [snapshot({ 'inside-length': value('') }), 'manhole'],
  ]) assert.equal(loadedTop(tops, source, /** @type {'custom' | 'manhole'} */ (from)), null, JSON.stringify(source));
  assert.notEqual(loadedTop(tops, snapshot({ 'inside-length': value('48') }), 'manhole'), null, 'a manhole needs only its diameter');
  setFeetInchEntry(true);
  try {
    assert.notEqual(loadedTop(tops, snapshot({ 'inside-length': value(`0'6"`), 'length-unit': value('feet') }), 'manhole'), null, 'a feet-inch size');
  } finally {
    setFeetInchEntry(false);
  }
});

test('saved placement fields of an opening row, with defaults where missing', () => {
  const walls = ['top', 'round'];
  const saved = savedPlacement({ fields: {
    'top-hole-location': value('custom'), 'top-hole-from-top': value('7.5'), 'top-hole-from-left-unit': value('feet'),
    'top-hole-step-offset-round': value('-2'),
  } }, 'inches', walls);
  assert.deepEqual(saved, {
    location: 'custom', fromTop: '7.5', fromTopUnit: 'inches', fromLeft: '0', fromLeftUnit: 'feet', stepOffsets: { top: '0', round: '-2' },
  });
  assert.deepEqual(savedPlacement(undefined, 'millimeters', walls), {
    location: 'offset-top', fromTop: '0', fromTopUnit: 'millimeters', fromLeft: '0', fromLeftUnit: 'millimeters', stepOffsets: { top: '0', round: '0' },
  });
});
