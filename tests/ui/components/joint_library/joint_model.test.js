import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  normaliseJointDesign, normaliseJointDesigns, jointDisplayName, sortedByName, newJointDesign, withCopy, withHalfProfile, withHalfSize,
  removeJointMessage, JOINT_PROFILE_VALUES, profileLabel,
} from '../../../../ui/components/joint_library/joint_model.js';
import { SEED_JOINT_DESIGNS } from '../../../../ui/framework/settings/company_defaults.js';

/** The half of a design as [profile, operation, position, height, width]. */
const half = (design, side) => [
  design[`${side}_profile`], design[`${side}_operation`], design[`${side}_circumference_position`], design[`${side}_height_in`], design[`${side}_width_in`],
];

test('reading stored designs: older spellings, defaults and forced values', () => {
  const cases = [
    ['current keys', { id: 'a', lower_profile: 'v-notch-female', lower_operation: 'subtract', lower_circumference_position: 'mid', lower_height_in: 2, lower_width_in: 3,
      upper_profile: 'v-notch-male', upper_operation: 'add', upper_circumference_position: 'mid', upper_height_in: 2, upper_width_in: 3 },
    ['v-notch-female', 'subtract', 'mid', 2, 3], ['v-notch-male', 'add', 'mid', 2, 3]],
    ['top_/bottom_ keys', { id: 'b', top_profile: 'tongue', top_height_in: 1.5, bottom_profile: 'bell', bottom_height_in: '1.5' },
      ['tongue', 'add', 'inner-quarter', 1.5, 0], ['bell', 'add', 'outer-quarter', 1.5, 0]],
    ['shared keys fill both halves', { id: 'c', profile: 'tg-male', operation: 'add', height_in: 2, widthIn: 1 },
      ['tg-male', 'add', 'mid', 2, 1], ['tg-male', 'add', 'mid', 2, 1]],
    ['missing profiles: tongue below, bell above', { id: 'd' },
      ['tongue', 'add', 'inner-quarter', 0, 0], ['bell', 'add', 'outer-quarter', 0, 0]],
    ['unknown profile is none; bad numbers are 0', { id: 'e', lower_profile: 'zigzag', lower_height_in: -3, upper_profile: 'bell', upper_height_in: 'x', upper_width_in: Infinity },
      ['none', 'none', 'mid', 0, 0], ['bell', 'add', 'outer-quarter', 0, 0]],
    ['flat halves have no operation and no height', { id: 'f', lower_profile: 'butt-flat', lower_operation: 'add', lower_height_in: 4, upper_profile: 'none', upper_operation: 'subtract', upper_height_in: 2 },
      ['butt-flat', 'none', 'mid', 0, 0], ['none', 'none', 'mid', 0, 0]],
    ['inner slab always adds; bad operation and position take the defaults', { id: 'g', lower_profile: 'full-inner-slab', lower_operation: 'subtract', upper_profile: 'full-notch', upper_operation: 'grow', upper_circumference_position: 'outer' },
      ['full-inner-slab', 'add', 'mid', 0, 0], ['full-notch', 'subtract', 'inner', 0, 0]],
  ];
  for (const [name, raw, lower, upper] of cases) {
    const design = normaliseJointDesign(raw);
    assert.deepEqual([half(design, 'lower'), half(design, 'upper')], [lower, upper], name);
    assert.deepEqual([design.profile, design.operation, design.circumference_position, design.height_in, design.width_in],
      [lower[0], lower[1], lower[2], Math.max(lower[3], upper[3]), lower[4]], `${name}: copies of the lower half`);
  }
});

test('ids, names and notes are trimmed; an empty id gets a new UUID; use_for accepts useFor', () => {
  const design = normaliseJointDesign({ id: '  x1 ', name: ' Deep ', useFor: ' Boxes ' });
  assert.deepEqual([design.id, design.name, design.use_for], ['x1', 'Deep', 'Boxes']);
  assert.match(normaliseJointDesign({ id: '  ' }).id, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  assert.deepEqual(normaliseJointDesigns({ not: 'a list' }), []);
  assert.equal(normaliseJointDesigns([null, 5]).length, 2);
});

test('the first-run designs are already normal', () => {
  assert.deepEqual(normaliseJointDesigns(SEED_JOINT_DESIGNS), SEED_JOINT_DESIGNS);
});

test('display names and name order', () => {
  assert.deepEqual([jointDisplayName({ name: '' }), jointDisplayName({ name: 'Deep' }), jointDisplayName(null)], ['Joint', 'Deep', 'Joint']);
  const designs = [{ name: 'beta' }, { name: 'Élan' }, { name: 'Alpha' }, { name: '' }, { name: 'alpha 2' }].map((d, i) => normaliseJointDesign({ ...d, id: `d${i}` }));
  assert.deepEqual(sortedByName(designs).map(jointDisplayName), ['Alpha', 'alpha 2', 'beta', 'Élan', 'Joint']);
});

test('add, copy, profile and size edits', () => {
  const added = newJointDesign('n1');
  assert.deepEqual([added.name, added.use_for, half(added, 'lower'), half(added, 'upper')],
    ['', '', ['tongue', 'add', 'inner-quarter', 0, 0], ['bell', 'add', 'outer-quarter', 0, 0]]);

  const library = normaliseJointDesigns([{ id: 'a', name: 'A' }, { id: 'b', name: '' }, { id: 'c', name: 'C' }]);
  assert.deepEqual(withCopy(library, 'a', 'a2').map((d) => [d.id, d.name]), [['a', 'A'], ['a2', 'A Copy'], ['b', ''], ['c', 'C']]);
  assert.deepEqual(withCopy(library, 'b', 'b2').map((d) => d.name), ['A', '', '', 'C']);
  assert.equal(withCopy(library, 'missing'), library);

  const profileCases = [
    ['tongue to v-notch-female', 'lower', 'v-notch-female', ['v-notch-female', 'subtract', 'mid', 2, 1.25]],
    ['to full-inner-slab: width cleared, adds', 'lower', 'full-inner-slab', ['full-inner-slab', 'add', 'mid', 2, 0]],
    ['bell to full-notch', 'upper', 'full-notch', ['full-notch', 'subtract', 'inner', 2, 1.25]],
    ['to butt-flat: no height', 'upper', 'butt-flat', ['butt-flat', 'none', 'mid', 0, 1.25]],
  ];
  const sized = normaliseJointDesign({ id: 's', lower_height_in: 2, lower_width_in: 1.25, upper_height_in: 2, upper_width_in: 1.25 });
  for (const [name, side, profile, expected] of profileCases) {
    assert.deepEqual(half(withHalfProfile(sized, side, profile), side), expected, name);
  }
  assert.deepEqual(half(withHalfSize(sized, 'upper', 'height', 3.5), 'upper'), ['bell', 'add', 'outer-quarter', 3.5, 1.25]);
  assert.equal(withHalfSize(sized, 'upper', 'height', 3.5).height_in, 3.5);
  assert.equal(withHalfSize(sized, 'lower', 'width', -1).lower_width_in, 0);
});

test('labels and the removal question', () => {
  assert.deepEqual(JOINT_PROFILE_VALUES.map(profileLabel), ['None', 'TG Male', 'TG Female', 'Butt/Flat', 'Tongue', 'Bell', 'V-Notch Female',
    'V-Notch Male', 'Full Notch Female', 'Full Notch Male', 'Full Inner Slab']);
  assert.equal(removeJointMessage(normaliseJointDesign({ id: 'a', name: 'Deep' })), 'Remove "Deep"? You can add it again later if needed.');
  assert.equal(removeJointMessage(normaliseJointDesign({ id: 'a', name: '' })), 'Remove this joint? You can add it again later if needed.');
});
