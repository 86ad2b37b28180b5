import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  listedSizePresets, suggestedSizeName, newSizePresetId, formMatchesPreset, sizeSelection, SPECIAL_SIZE,
  addRefusal, nameRefusal, deleteQuestion, sizePresetLabel, presetFromForm,
} from '../../../../ui/components/structure_size_presets/size_presets.js';

const box = (id, side1, side2, extra = {}) => ({ id, label: id, shape: 'rectangular', source: '', side_1_in: side1, side_2_in: side2, wall_thickness_in: 6, ...extra });
const stored = [
  box('b', 60, 96), box('a', 60, 72), box('m', 48, 48, { source: 'manhole' }),
  { id: 'r', label: 'Round 60', shape: 'round', source: 'tops', side_1_in: 60, side_2_in: 60 },
  box('c', 60, 72, { label: 'A box' }),
];
const ids = (list) => list.map((preset) => preset.id);

test('lists per tab and shape, sorted by shape, sides and label', () => {
  assert.deepEqual(ids(listedSizePresets(stored, { tab: 'custom' })), ['a', 'c', 'b']);
  assert.deepEqual(ids(listedSizePresets(stored, { tab: 'tops', shape: 'rectangular' })), ['a', 'c', 'b']);
  // A round top with an empty manhole size list offers the three built-in manhole sizes.
  const round = listedSizePresets(stored, { tab: 'tops', shape: 'round' });
  assert.deepEqual(round.map(sizePresetLabel), ['48 inch Manhole', '60 inch Manhole', 'Round 60', '72 inch Manhole']);
  const withList = listedSizePresets([], { tab: 'tops', shape: 'round', manholeSizes: [{ id: 'x', label: 'Big', diameter_in: 96 }] });
  assert.deepEqual(withList.map((preset) => [preset.label, preset.side_1_in, preset.side_2_in, preset.source]), [['Big', 96, 96, 'manhole']]);
  assert.equal(sizePresetLabel({ label: '  ' }), 'Unnamed Structure Size');
});

test('suggested names and new ids', () => {
  assert.equal(suggestedSizeName({ tab: 'custom', shape: 'rectangular', side1In: 60, side2In: 62 }), `5' x 5.17' Box`);
  assert.equal(suggestedSizeName({ tab: 'tops', shape: 'rectangular', side1In: 60.4, side2In: 71.6 }), '60" x 72" Rectangular Top');
  assert.equal(suggestedSizeName({ tab: 'tops', shape: 'round', side1In: 47.6, side2In: 0 }), '48" Round Top');
  assert.equal(newSizePresetId('My Box #1!', 36 ** 3), 'custom-my-box-1-1000');
  assert.equal(newSizePresetId('', 35), 'custom-top-size-z');
  assert.equal(newSizePresetId('x'.repeat(60), 1).length, 'custom-'.length + 40 + 2);
});

test('matching within 0.01, joints only where the preset has them, and "Special"', () => {
  const preset = box('a', 60, 72, { top_slab_thickness_in: 6, default_joint_design_id: 'j1' });
  const form = { side_1_in: 60.005, side_2_in: 72, wall_thickness_in: 6, top_slab_thickness_in: 6, default_joint_design_id: 'j1' };
  assert.equal(formMatchesPreset(form, preset, 'custom'), true);
  assert.equal(formMatchesPreset({ ...form, default_joint_design_id: 'j2' }, preset, 'custom'), false);
  assert.equal(formMatchesPreset({ ...form, wall_thickness_in: 6.02 }, preset, 'custom'), false);
  assert.equal(formMatchesPreset({ ...form, default_joint_design_id: 'j2' }, box('b', 60, 72, { top_slab_thickness_in: 6 }), 'custom'), true);
  const listed = [preset];
  assert.equal(sizeSelection(form, listed, '', 'custom'), 'a');
  assert.equal(sizeSelection({ ...form, wall_thickness_in: 8 }, listed, 'a', 'custom'), SPECIAL_SIZE);
  assert.equal(sizeSelection({ ...form, wall_thickness_in: 8 }, listed, '', 'custom'), '');
});

test('messages of adding, naming and deleting', () => {
  assert.equal(addRefusal('round', 0, 0), 'Enter a structure diameter before saving this structure size.');
  assert.equal(addRefusal('rectangular', 60, 0), 'Enter structure side 1 and side 2 before saving this structure size.');
  assert.equal(addRefusal('rectangular', 60, 72), null);
  assert.equal(nameRefusal('  ', stored, 'add'), 'Enter a name for this structure size.');
  assert.equal(nameRefusal(' a BOX ', stored, 'add'), '"a BOX" already exists. Choose a different name.');
  assert.equal(nameRefusal('a box', stored, 'rename'), '"a box" already exists. Choose a different name or save over that size.');
  assert.equal(nameRefusal('A Box', stored, 'rename', 'c'), null);
  assert.deepEqual(deleteQuestion(box('a', 60, 72)), { allowed: false, message: 'Default structure sizes can only be deleted from Settings.' });
  assert.deepEqual(deleteQuestion(box('k', 60, 72, { source: 'calculator', label: 'Mine' })), { allowed: true, message: 'Delete "Mine" from the structure size list?' });
  const preset = presetFromForm({ shape: 'round', side_1_in: 48, side_2_in: 10, wall_thickness_in: 5 }, { id: 'i', label: 'L', source: 'tops' });
  assert.deepEqual([preset.side_2_in, preset.wall_thickness_in, preset.source, preset.vt3000_zero_side], [48, 5, 'tops', '9']);
});
