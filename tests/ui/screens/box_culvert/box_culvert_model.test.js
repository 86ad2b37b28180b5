import { test } from 'node:test';
import assert from 'node:assert/strict';
import { computeCulvert, readCulvertValues, seededCornerCount, culvertLabels, isShowableCulvertResult } from '../../../../ui/screens/box_culvert/box_culvert_model.js';
import { culvertDrawing, outsideDimensionText, typedDimensionText } from '../../../../ui/screens/box_culvert/box_culvert_drawing.js';
import { afterTyping, emptyOpeningRow, isInactiveRow, withPreset, withUnit } from '../../../../ui/screens/box_culvert/wall_openings.js';
import { mergePresetSets, presetList as wallPresetList, withDeletedPreset, withSavedPreset, completePresetSet as completeSet } from '../../../../ui/components/opening_presets/preset_records.js';
import { fieldText } from '../../../../ui/components/calculator_fields/field_texts.js';
import { formatPrice, formatVolume, formatWeight } from '../../../../ui/framework/measure/formatting.js';
import { normaliseSettings } from '../../../../ui/framework/settings/settings_model.js';

const settings = normaliseSettings({});

/** The tab's defaults: inside 4 ft × 8 ft, length 8 ft, walls 8 in, four 10 in haunches, 1 EA, 4000 LB, $800. */
const DEFAULTS = {
  'box-culvert-length': '4', 'box-culvert-length-unit': 'feet', 'box-culvert-width': '8', 'box-culvert-width-unit': 'feet',
  'box-culvert-height': '8', 'box-culvert-height-unit': 'feet', 'box-culvert-wall-thickness': '8', 'box-culvert-wall-thickness-unit': 'inches',
  'box-culvert-haunch-size': '10', 'box-culvert-haunch-size-unit': 'inches', 'box-culvert-haunch-quantity': '4', 'box-culvert-quantity': '1',
  'box-culvert-unit-weight': '4000', 'box-culvert-weight-unit': 'lb', 'box-culvert-price-per-cy': '800', 'box-culvert-price-basis': 'ea',
  ...Object.fromEntries(['left', 'right', 'top', 'bottom'].flatMap((side) => [[`box-culvert-wall-${side}`, '8'], [`box-culvert-wall-${side}-unit`, 'inches']])),
  ...Object.fromEntries(['top-left', 'top-right', 'bottom-left', 'bottom-right'].flatMap((corner) => [[`box-culvert-haunch-${corner}`, '10'], [`box-culvert-haunch-${corner}-unit`, 'inches']])),
};
const NO_OPENINGS = { round: [emptyOpeningRow('imperial')], rect: [emptyOpeningRow('imperial')] };

/** @param {Record<string, string>} [changes] @param {{ advanced?: boolean, metric?: boolean, openings?: any }} [options] */
function culvert(changes = {}, { advanced = false, metric = false, openings = NO_OPENINGS } = {}) {
  const values = readCulvertValues({ ...DEFAULTS, ...changes }, { advancedOverrides: advanced, metric, globalPrice: 800 });
  return { values, result: computeCulvert(values, openings) };
}
const near = (/** @type {number} */ actual, /** @type {number} */ expected, digits = 9) => assert.ok(Math.abs(actual - expected) < 10 ** -digits, `${actual} ≠ ${expected}`);
/** @param {Partial<import('../../../../ui/screens/box_culvert/box_culvert_model.js').OpeningRow>} row */
const opening = (row) => ({ ...emptyOpeningRow('imperial'), ...row });

test('box culvert defaults and the FT price basis', () => {
  const { result } = culvert();
  near(result.sectionSqFt, 17.7778, 4);
  near(result.wallCy, 5.2675, 4);
  near(result.haunchCy, 0.4115, 4);
  assert.deepEqual([formatVolume(result.totalCy, settings), formatWeight(result.weightLb, 1, 'lb'), formatPrice(result.price, 'cents')],
    ['5.6790 CY', '22,716 LB', '$4,543.21']);

  // By the foot, 20 ft: the culvert length no longer counts.
  const feet = culvert({ 'box-culvert-price-basis': 'ft', 'box-culvert-quantity': '20', 'box-culvert-height': '99' }).result;
  assert.deepEqual([formatVolume(feet.totalCy, settings), formatPrice(feet.price, 'cents')], ['14.1975 CY', '$567.90']);
  // Half a foot is priced whole; quantity 0 is nothing.
  const half = culvert({ 'box-culvert-price-basis': 'ft', 'box-culvert-quantity': '0.5' }).result;
  near(half.price, half.totalCy * 800);
  const none = culvert({ 'box-culvert-quantity': '0' }).result;
  assert.deepEqual([none.totalCy, none.price], [0, 0]);
  // In metric the FT basis counts metres.
  const metres = culvert({ 'box-culvert-price-basis': 'ft', 'box-culvert-quantity': '1' }, { metric: true }).result;
  near(metres.runFeet, 1 / 0.3048);
});

test('box culvert overrides, haunch quantities and bad input', () => {
  const base = culvert().result;
  // With the panel closed typed overrides do nothing.
  near(culvert({ 'box-culvert-wall-left': '20', 'box-culvert-haunch-top-left': '30' }).result.totalCy, base.totalCy);
  // Open: left wall 20 in (outside width 4 + 20/12 + 8/12), corners 30, 10, 0, 0 in.
  const open = culvert({ 'box-culvert-wall-left': '20', 'box-culvert-haunch-top-left': '30', 'box-culvert-haunch-bottom-left': '0', 'box-culvert-haunch-bottom-right': '0' }, { advanced: true }).result;
  near(open.sectionSqFt, (4 + 28 / 12) * (8 + 16 / 12) - 32);
  near(open.haunchCy, ((2.5 ** 2 / 2 + (10 / 12) ** 2 / 2) * 8) / 27);
  // 2.5 haunches count as 2.5 here, and seed 3 corners.
  near(culvert({ 'box-culvert-haunch-quantity': '2.5' }).result.haunchCy, (((10 / 12) ** 2 / 2) * 2.5 * 8) / 27);
  assert.deepEqual(['2.5', '2.4', '9', '-1', 'x'].map(seededCornerCount), [3, 2, 4, 0, 0]);
  // Letters, empty and negative fields count 0: only the solid section of the walls is left.
  const solid = culvert({ 'box-culvert-length': 'abc', 'box-culvert-width': '', 'box-culvert-haunch-size': '-4' }).result;
  near(solid.sectionSqFt, (16 / 12) ** 2);
  near(solid.haunchCy, 0);
  // A wall thicker than the whole box only adds concrete; nothing turns negative or NaN.
  const thick = culvert({ 'box-culvert-wall-thickness': '400' }).result;
  assert.ok(Object.values(thick).every((value) => Number.isFinite(value) && value >= 0));
});

test('box culvert fields read their leading number; huge ones are recognised as too large to show', () => {
  const cases = [
    // changes, inside width in feet, showable
    [{ 'box-culvert-length': "8'" }, 8, true],
    [{ 'box-culvert-length': '19.3.2', 'box-culvert-length-unit': 'inches' }, 19.3 / 12, true],
    [{ 'box-culvert-length': 'ft 8' }, 0, true],
    [{ 'box-culvert-length': '1e308' }, Infinity, false], // overflows on the way to feet
    [{ 'box-culvert-length': '1e200' }, 1e200, false], // finite, but only exponent text could show it
    [{ 'box-culvert-height': '1e22', 'box-culvert-wall-thickness': '0', 'box-culvert-haunch-size': '0' }, 4, false], // no volume, but the drawing names 1e22 ft
    [{ 'box-culvert-price-per-cy': '1e30' }, 4, false],
  ];
  for (const [changes, feet, showable] of cases) {
    const { values, result } = culvert(/** @type {Record<string, string>} */ (changes));
    assert.equal(values.lengthFeet, feet, JSON.stringify(changes));
    assert.equal(isShowableCulvertResult(values, result), showable, JSON.stringify(changes));
  }
  assert.equal(typedDimensionText("8'", 'feet', fieldText), "8'");
});

test('box culvert wall openings', () => {
  const round = opening({ width: '24', height: '24', quantity: '1', part: 'base' });
  const deduction = (/** @type {any} */ rows, /** @type {Record<string, string>} */ changes = {}) => culvert(changes, { openings: { round: [], rect: [], ...rows } }).result.openingCy;
  const roundCy = (Math.PI * 1 * 1 * (8 / 12)) / 27;
  const cases = [
    ['round in the base', { round: [round] }, {}, roundCy],
    ['50 % in part halves it', { round: [{ ...round, allocation: '50' }] }, {}, roundCy / 2],
    ['allocation 48 rounds to 50', { round: [{ ...round, allocation: '48' }] }, {}, roundCy / 2],
    ['side uses the mean of left and right', { round: [{ ...round, part: 'side' }] }, {}, roundCy],
    ['EA quantity 3 counts three times', { round: [round] }, { 'box-culvert-quantity': '3' }, roundCy * 3],
    ['FT basis counts once', { round: [round] }, { 'box-culvert-quantity': '3', 'box-culvert-price-basis': 'ft' }, roundCy],
    ['rectangular in feet, quantity 2', { rect: [opening({ width: '2', height: '1', unit: 'feet', quantity: '2', part: 'top' })] }, {}, (2 * 1 * (8 / 12) * 2) / 27],
    ['quantity clamped to 99', { rect: [opening({ width: '1', height: '1', quantity: '500' })] }, {}, ((1 / 144) * (8 / 12) * 99) / 27],
  ];
  for (const [name, rows, changes, expected] of cases) near(deduction(rows, /** @type {any} */ (changes)), /** @type {number} */ (expected), 12);
  // Huge openings leave no negative total.
  assert.equal(culvert({}, { openings: { round: [], rect: [opening({ width: '90', height: '90', unit: 'feet', quantity: '99' })] } }).result.totalCy, 0);
  // A side opening with different side walls: the mean of 8 in and 16 in.
  const sided = culvert({ 'box-culvert-wall-right': '16' }, { advanced: true, openings: { round: [{ ...round, part: 'side' }], rect: [] } }).result;
  near(sided.openingCy, (Math.PI * 1 * 1 * 1) / 27);
});

test('wall-opening rows', () => {
  let row = emptyOpeningRow('imperial');
  assert.equal(isInactiveRow(row), true);
  row = afterTyping({ ...row, width: '24' }, 'width', true);
  assert.deepEqual([row.width, row.height, row.quantity, row.roundHeightManual], ['24', '24', '1', false]);
  row = afterTyping({ ...row, height: '30' }, 'height', true);
  assert.deepEqual([row.height, row.roundHeightManual], ['30', true]);
  row = afterTyping({ ...row, width: '20' }, 'width', true);
  assert.equal(row.height, '30');
  row = afterTyping({ ...row, height: '20' }, 'height', true);
  assert.equal(row.roundHeightManual, false);
  // A typed quantity of 0 stays.
  row = afterTyping(afterTyping({ ...row, quantity: '0' }, 'quantity', true), 'width', true);
  assert.equal(row.quantity, '0');
  assert.deepEqual(withUnit({ ...row, width: '30', height: '30' }, 'feet', true).width, '2.5');
  assert.deepEqual(withUnit({ ...row, width: '1', height: '1', unit: 'feet' }, 'millimeters', false).width, '304.8');
  assert.deepEqual(withPreset(emptyOpeningRow('metric'), { width_in: 24, height_in: 36 }, 'metric'),
    { ...emptyOpeningRow('metric'), width: '609.6', height: '914.4', quantity: '1', roundHeightManual: true });
  assert.deepEqual(['0.004', '12.345', '5'].map((text) => fieldText(Number(text), 'feet')), ['0', '12.35', '5']);
});

test('wall-opening presets: labels, order, merge, save and delete', () => {
  const stored = completeSet({
    wall_round: [{ label: 'round / ellipse', width_in: 30, height_in: 24 }, { width_in: 0, height_in: 5 }],
    wall_rect: [{ width_in: 36, height_in: 12 }, { label: 'Door', width_in: 24, height_in: 60 }],
    deleted_wall_round: ['32x32'],
  });
  assert.deepEqual(wallPresetList(stored, 'wall_round').map((preset) => preset.label), ['24" Round', '30" x 24" Elliptical', '30" Round']);
  assert.deepEqual(wallPresetList(stored, 'wall_rect').map((preset) => preset.label), ['36" x 12" Rectangular', 'Door']);
  const saved = withSavedPreset(stored, 'wall_round', 32, 32);
  assert.deepEqual([saved.deleted_wall_round, wallPresetList(saved, 'wall_round').at(-1)?.label], [[], '32" Round']);
  const deleted = withDeletedPreset(saved, 'wall_rect', '36x12');
  assert.deepEqual([deleted.wall_rect.length, deleted.deleted_wall_rect], [1, ['36x12']]);

  // Start-up: deleted keys of both; the file's presets then local storage's, one per key.
  const merged = mergePresetSets(
    { round: [{ diameter_in: 24, label: 'file' }], wall_rect: [{ width_in: 10, height_in: 10, label: 'file' }], deleted_rect: ['39x46'] },
    { round: [{ diameter_in: 24, label: 'local' }], wall_rect: [{ width_in: 20, height_in: 20 }], rect: [{ width_in: 39, length_in: 46 }], deleted_wall_rect: ['20x20'] },
  );
  assert.deepEqual(merged.round, [{ diameter_in: 24, label: 'local' }]);
  assert.deepEqual([merged.rect, merged.wall_rect.map((record) => record.label), merged.deleted_wall_rect], [[], ['file'], ['20x20']]);
  assert.deepEqual(mergePresetSets(null, 'nonsense').wall_round, []);
});

test('box culvert drawing: scale, extrusion, short dimensions and labels', () => {
  const texts = { 'box-culvert-diagram-width-label': '4\'' };
  const walls = { left: 8 / 12, right: 8 / 12, top: 8 / 12, bottom: 8 / 12 };
  const drawing = culvertDrawing({ insideWidthFt: 4, insideHeightFt: 8, lengthFt: 8, wallsFt: walls, haunchesFt: [10 / 12, 10 / 12, 10 / 12, 10 / 12], texts });
  // Outside 5.333 × 9.333 ft: scale min(680 / (5.333 + 4.4), 300 / 9.333) = 32.14 px per foot.
  const scale = 300 / (28 / 3);
  near(drawing.outer.height, 300);
  near(drawing.outer.width, (16 / 3) * scale);
  const depth = 8 * scale * 0.55;
  near(drawing.topFace[2][0] - drawing.topFace[1][0], depth);
  near(drawing.topFace[1][1] - drawing.topFace[2][1], Math.min(70, Math.max(24, depth * 0.22)));
  near(drawing.outer.x, Math.max(116, (900 - drawing.outer.width - depth) / 2 - 18));
  near(drawing.outer.y, 70);
  assert.equal(drawing.height, Math.min(480, Math.max(360, Math.ceil(70 + 300 + 44 + 30))));
  const byId = Object.fromEntries(drawing.dimensions.map((dimension) => [dimension.id, dimension]));
  // 8 in walls are 21 px: outside arrows; the inside width is 129 px: one line.
  assert.equal(byId['box-culvert-diagram-top-wall-label'].outside, true);
  assert.equal(byId['box-culvert-diagram-width-label'].outside, false);
  assert.equal(byId['box-culvert-diagram-width-label'].text, '4\'');
  assert.deepEqual(drawing.haunchLabels.map((label) => label.id), ['tl', 'tr', 'bl', 'br'].map((corner) => `box-culvert-diagram-haunch-${corner}-label`));

  // A haunch leg never passes half the opening; a culvert of no size still gives finite numbers.
  const tiny = culvertDrawing({ insideWidthFt: 1, insideHeightFt: 1, lengthFt: 0, wallsFt: walls, haunchesFt: [5, 0, 0, 0], texts: {} });
  near(tiny.haunches[0].size, tiny.inner.width / 2);
  const empty = culvertDrawing({ insideWidthFt: 0, insideHeightFt: 0, lengthFt: 0, wallsFt: { left: 0, right: 0, top: 0, bottom: 0 }, haunchesFt: [], texts: {} });
  assert.ok(JSON.stringify(empty).match(/-?\d+(\.\d+)?(e[+-]\d+)?|null/g)?.every((text) => text !== 'null'));
  for (const dimension of empty.dimensions) assert.ok([dimension.x1, dimension.y1, dimension.x2, dimension.y2].every(Number.isFinite));
});

test('box culvert dimension texts and labels', () => {
  const cases = [
    [28 / 3, 'feet', '9\' 4"'], [9, 'feet', '9\''], [4 / 12, 'feet', '4"'], [9.33333, 'inches', '112"'], [1, 'millimeters', '304.8'], [1, 'meters', '0.3'],
  ];
  for (const [feet, unit, expected] of cases) assert.equal(outsideDimensionText(/** @type {number} */ (feet), /** @type {string} */ (unit), fieldText), expected);
  assert.deepEqual([typedDimensionText('4.125', 'feet', fieldText), typedDimensionText('8.25', 'inches', fieldText), typedDimensionText('x', 'millimeters', fieldText)], ['4.13\'', '8.3"', '0']);
  assert.deepEqual(culvertLabels(true, 'ft'), {
    unitWeight: 'Weight per m³', price: 'Price per m³', wall: 'Wall m³', haunch: 'Haunch m³', total: 'Total m³',
    priceResult: 'Price / M', quantitySuffix: 'M', feetButton: 'M',
  });
  assert.equal(culvertLabels(false, 'ea').priceResult, 'Price / EA');
});
