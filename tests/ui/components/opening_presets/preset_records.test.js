import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  presetList, withSavedPreset, withDeletedPreset, mergePresetSets, completePresetSet, defaultPresetLabel,
  presetPickerTitle, presetListHeading,
} from '../../../../ui/components/opening_presets/preset_records.js';

const labels = (set, kind) => presetList(set, kind).map((preset) => preset.label);
const keys = (set, kind) => presetList(set, kind).map((preset) => preset.key);

test('built-ins of each kind, sorted', () => {
  assert.deepEqual(labels({}, 'round'), ['24" round', '30" round', '32" round']);
  assert.deepEqual(keys({}, 'rect'), ['36x36', '39x46', '48x48']);
  assert.deepEqual(labels({}, 'wall_round'), ['24" Round', '30" Round', '32" Round']);
  assert.deepEqual(labels({}, 'wall_rect'), []);
  const walls = { wall_rect: [{ width_in: 48, height_in: 12 }, { width_in: 20, height_in: 20 }, { width_in: 10, height_in: 30 }] };
  assert.deepEqual(keys(walls, 'wall_rect'), ['10x30', '48x12', '20x20']);
  assert.deepEqual(keys({ round: [{ diameter_in: 12.5 }, { diameter_in: 40 }] }, 'round'), ['12.5', '24', '30', '32', '40']);
});

test('default labels and the ellipse rule', () => {
  const table = [
    ['round', 30, 30, '30" Round'],
    ['rect', 39, 46.25, '39" x 46.25"'],
    ['wall_round', 24, 24.0004, '24" Round'],
    ['wall_round', 30, 24, '30" x 24" Elliptical'],
    ['wall_rect', 12, 8.123456, '12" x 8.1235" Rectangular'],
  ];
  for (const [kind, width, height, label] of table) assert.equal(defaultPresetLabel(kind, width, height), label);
  const stored = { wall_round: [{ label: 'Round / Ellipse', width_in: 30, height_in: 24 }, { label: 'big ELLIPSE', width_in: 40, height_in: 20 }, { label: 'Culvert', width_in: 36, height_in: 36 }] };
  assert.deepEqual(labels(stored, 'wall_round'), ['40" x 20" Elliptical', '24" Round', '30" x 24" Elliptical', '30" Round', '32" Round', 'Culvert']);
  assert.equal(presetPickerTitle('rect'), 'Choose a rectangular top opening');
  assert.equal(presetListHeading('wall_round'), 'Choose a Round Wall Opening');
});

test('invalid presets are dropped; a rect record may carry its length as height', () => {
  const stored = { round: [{ diameter_in: 0 }, { diameter_in: 'abc' }, null, { diameter_in: -4 }], rect: [{ width_in: 20, height_in: 30 }, { width_in: 5 }] };
  assert.deepEqual(keys(stored, 'round'), ['24', '30', '32']);
  assert.deepEqual(presetList(stored, 'rect')[0], { key: '20x30', label: '20" x 30"', width_in: 20, height_in: 30 });
});

test('deleting the built-in 30 in round hides it; saving a 30 in row brings it back', () => {
  const deleted = withDeletedPreset({}, 'round', '30');
  assert.deepEqual(keys(deleted, 'round'), ['24', '32']);
  assert.deepEqual(deleted.deleted_round, ['30']);
  const saved = withSavedPreset(deleted, 'round', 30, 0);
  assert.deepEqual(keys(saved, 'round'), ['24', '30', '32']);
  assert.deepEqual(saved.deleted_round, []);
  assert.deepEqual(saved.round, [{ label: '30" Round', diameter_in: 30 }]);
  // Saving the same key again replaces it.
  assert.equal(withSavedPreset(saved, 'round', 30, 0).round.length, 1);
  const rect = withDeletedPreset(withSavedPreset({}, 'rect', 20, 30), 'rect', '20x30');
  assert.deepEqual([rect.rect, rect.deleted_rect], [[], ['20x30']]);
});

test('start-up merge: deleted keys of both, file presets then local ones, later wins', () => {
  const file = { round: [{ diameter_in: 20, label: 'File' }, { diameter_in: 18 }], rect: [{ width_in: 10, length_in: 12 }], deleted_rect: ['39x46'] };
  const local = { round: [{ diameter_in: 20, label: 'Local' }], deleted_round: ['18'], wall_round: [{ width_in: 30, height_in: 24, label: 'round / ellipse' }] };
  const merged = mergePresetSets(file, local);
  assert.deepEqual(merged.round, [{ label: 'Local', diameter_in: 20 }]);
  assert.deepEqual(merged.rect, [{ label: '10" x 12"', width_in: 10, length_in: 12 }]);
  assert.deepEqual(merged.deleted_round, ['18']);
  assert.deepEqual(merged.deleted_rect, ['39x46']);
  assert.deepEqual(merged.wall_round, [{ label: '30" x 24" Elliptical', width_in: 30, height_in: 24 }]);
  assert.deepEqual(merged.wall_rect, []);
  assert.deepEqual(Object.keys(completePresetSet(null)), ['round', 'rect', 'wall_round', 'wall_rect', 'deleted_round', 'deleted_rect', 'deleted_wall_round', 'deleted_wall_rect']);
});
