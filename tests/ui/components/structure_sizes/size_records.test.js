import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  normaliseBoxSizes, normaliseManholeSizes, readDimension, splitBoxPresets, splitManholeSizes, builtInBoxSizes, builtInManholeSizes,
} from '../../../../ui/components/structure_sizes/size_records.js';
import { dimensionText, dimensionInches, sizeFromRow, jointOptions, tableUnits, arrowTarget } from '../../../../ui/components/structure_sizes/size_table_model.js';

test('dimensions are read from their text; anything else counts 0', () => {
  const cases = [[' 48" ', 48], ["4'", 4], ['5.5 in', 5.5], ['-3', 0], ['abc', 0], ['1-2', 0], [12, 12], [null, 0], ['', 0]];
  for (const [text, expected] of cases) assert.equal(readDimension(text), expected, String(text));
});

test('box sizes: aliases, labels, dropped and replaced records, order, built-in box', () => {
  const sizes = normaliseBoxSizes([
    { id: 'b', length_in: '96', width_in: 48, wall_thickness_in: 8, bottom_thickness_in: 6, top_thickness_in: '7"', tops_vt3000_zero_side: 3 },
    { id: 'a', side1_in: 60, side2_in: 30, label: '  Small  ', default_joint_design_id: 'j1', top_joint_mode: 'add' },
    { id: 'z', side_1_in: 0, side_2_in: 40 },
    { id: 'c', side_1_in: 60, side_2_in: 30, label: 'box 10' },
    { id: 'd', side_1_in: 60, side_2_in: 30, label: 'Box 9' },
    { id: 'b', side_1_in: 50, side_2_in: 62.5, base_wall_height_in: 30, mono_top_height_in: 10 },
  ]);
  assert.deepEqual(sizes.map((s) => [s.id, s.label]), [['b', '4.1667 ft x 5.2083 ft Box'], ['d', 'Box 9'], ['c', 'box 10'], ['a', 'Small']]);
  assert.deepEqual(sizes[3], {
    id: 'a', label: 'Small', source: 'custom', shape: 'rectangular', use_outside_dimensions: false, side_1_in: 60, side_2_in: 30,
    wall_thickness_in: 0, base_wall_height_in: 0, base_slab_thickness_in: 0, base_extension_in: 0, top_slab_thickness_in: 0,
    top_extension_in: 0, mono_top_height_in: 0, vt3000_zero_side: '9', default_joint_design_id: 'j1', top_joint_mode: 'add',
  });
  const [aliased] = normaliseBoxSizes([{ id: 'b', length_in: '96', width_in: 48, bottom_thickness_in: 6, top_thickness_in: '7"', tops_vt3000_zero_side: 3 }]);
  assert.deepEqual([aliased.label, aliased.base_slab_thickness_in, aliased.top_slab_thickness_in, aliased.vt3000_zero_side], ['8 ft x 4 ft Box', 6, 7, '3']);
  assert.deepEqual(normaliseBoxSizes([{ side_1_in: -1, side_2_in: 5 }]), builtInBoxSizes());
  assert.deepEqual(builtInBoxSizes()[0].label, '5 ft x 8 ft Box');
});

test('manhole sizes: the workspace and the Settings page read missing diameters and heights differently', () => {
  const stored = [{ label: 'First' }, { id: 'm2', diameter_in: '60"', base_wall_height_in: 24, source: 'calculator', joint_height_basis: 'top' }];
  const workspace = normaliseManholeSizes(stored);
  assert.deepEqual(workspace.map((s) => [s.label, s.diameter_in]), [['First', 48]]);
  assert.match(String(workspace[0].id), /^custom-first-[0-9a-z]+$/);
  const settings = normaliseManholeSizes(stored, { settingsPage: true });
  assert.deepEqual(settings.map((s) => [s.id, s.label, s.diameter_in, s.base_wall_height_in, s.source, s.joint_height_basis]),
    [['m2', '60 inch Manhole', 60, 0, 'calculator', 'top']]);
  assert.match(String(normaliseManholeSizes([{ diameter_in: 30 }], { settingsPage: true })[0].id), /^manhole-size-[0-9a-z]+-[0-9a-z]{6}$/);
  assert.equal(normaliseManholeSizes([{ diameter_in: 30.4 }])[0].label, '30 inch Manhole');
  assert.deepEqual(normaliseManholeSizes('corrupt'), builtInManholeSizes());
});

test('the page edits company sizes only and keeps the rest', () => {
  const presets = [
    { id: 'a', source: 'custom', shape: 'rectangular' }, { id: 'b', source: ' box ' }, { id: 'c' },
    { id: 'd', source: 'calculator' }, { id: 'e', top_shape: ' Round ' }, { id: 'f', source: 'top' }, { id: 'g', shape: 'ROUND', top_shape: 'rect' },
  ];
  const { boxes, kept } = splitBoxPresets(presets);
  assert.deepEqual([boxes.map((b) => b.id), kept.map((k) => k.id)], [['a', 'b', 'c'], ['d', 'e', 'f', 'g']]);
  const { company, workspace } = splitManholeSizes([{ id: 'x' }, { id: 'y', source: 'calculator' }]);
  assert.deepEqual([company.map((s) => s.id), workspace.map((s) => s.id)], [['x'], ['y']]);
});

test('dimension texts in each table unit, and back', () => {
  const cases = [[48, 'feet', "4'"], [48, 'inches', '48"'], [0, 'inches', '0"'], [48, 'meters', '1.2192'], [48, 'centimeters', '121.92'],
    [48, 'millimeters', '1219.2'], [5, 'feet', "0.4167'"]];
  for (const [inches, unit, text] of cases) assert.equal(dimensionText(inches, unit), text, `${inches} ${unit}`);
  assert.equal(dimensionInches('5', 'feet'), 60);
  assert.ok(Math.abs(dimensionInches('1219.2', 'millimeters') - 48) < 1e-9);
  assert.deepEqual(tableUnits({ boxes: 'feet', manholes: 'yards' }), { boxes: 'feet', manholes: 'inches' });
  assert.deepEqual(tableUnits('x'), { boxes: 'inches', manholes: 'inches' });
});

const row = (fields) => ({ id: 'm', name: ' 48 MH ', texts: {}, drawnTexts: {}, joint: '', drawnJoint: '', ...fields });

test('a row read back: dimensions in inches, untouched texts kept exactly, default joint handling', () => {
  const stored = { id: 'm', label: 'old', diameter_in: 48, wall_thickness_in: 5, top_joint_design_id: 'j0', top_joint_mode: 'subtract', extra: 1 };
  // 5 in shows as 0.4167' and reads back as 5 while its text is untouched; typing 5 ft stores 60.
  const feet = sizeFromRow(stored, row({ texts: { diameter_in: '5', wall_thickness_in: "0.4167'" }, drawnTexts: { diameter_in: "4'", wall_thickness_in: "0.4167'" } }), 'manholes', 'feet');
  assert.deepEqual([feet.label, feet.diameter_in, feet.wall_thickness_in, feet.extra, feet.base_wall_height_in], ['48 MH', 60, 5, 1, 0]);

  // Letters in a diameter would drop the size from the list: the stored diameter stays; other lengths read 0.
  const letters = sizeFromRow(stored, row({ texts: { diameter_in: 'abc', wall_thickness_in: 'abc' }, drawnTexts: { diameter_in: '48"', wall_thickness_in: '5"' } }), 'manholes', 'inches');
  assert.deepEqual([letters.diameter_in, letters.wall_thickness_in], [48, 0]);

  const chosen = sizeFromRow(stored, row({ joint: 'j1' }), 'manholes', 'inches');
  assert.deepEqual([chosen.default_joint_design_id, chosen.top_joint_design_id, chosen.bottom_joint_design_id, chosen.top_joint_mode, chosen.bottom_joint_mode],
    ['j1', 'j1', 'j1', 'subtract', 'add']);
  const unchanged = sizeFromRow({ ...stored, default_joint_design_id: 'j1' }, row({ joint: 'j1', drawnJoint: 'j1' }), 'manholes', 'inches');
  assert.equal(unchanged.top_joint_design_id, 'j0');
  const cleared = sizeFromRow({ ...stored, default_joint_design_id: 'j1', bottom_joint_mode: 'add' }, row({ drawnJoint: 'j1' }), 'manholes', 'inches');
  for (const key of ['default_joint_design_id', 'top_joint_design_id', 'bottom_joint_design_id', 'top_joint_mode', 'bottom_joint_mode']) {
    assert.equal(key in cleared, false, key);
  }
  const box = sizeFromRow(undefined, row({ texts: { side_1_in: '36"' } }), 'boxes', 'inches');
  assert.deepEqual([box.side_1_in, box.source, box.shape, box.use_outside_dimensions], [36, 'custom', 'rectangular', false]);
});

test('default joint options name a missing design', () => {
  const designs = [{ id: 'a', name: 'Standard' }, { id: 'b', name: ' ' }];
  assert.deepEqual(jointOptions(designs, 'gone').map((o) => o.label), ['Default Joint', 'Standard', 'Joint', 'Missing Joint']);
  assert.equal(jointOptions(designs, 'a').length, 3);
});

test('arrow keys move along a row and between rows, and stop at the edges', () => {
  const lengths = [9, 9, 4];
  const cases = [
    ['ArrowLeft', 0, 0, null], ['ArrowLeft', 1, 3, [1, 2]], ['ArrowRight', 1, 8, null], ['ArrowRight', 0, 2, [0, 3]],
    ['ArrowUp', 0, 5, null], ['ArrowUp', 1, 5, [0, 5]], ['ArrowDown', 1, 7, [2, 3]], ['ArrowDown', 2, 1, null], ['Tab', 0, 0, null],
  ];
  for (const [key, row, column, expected] of cases) assert.deepEqual(arrowTarget(key, row, column, lengths), expected, `${key} ${row},${column}`);
});
