// Matching the manhole fields against the size list, and the name checks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { matchingSize, sizeDropdownOptions, sizeFromFields, sizeNamed } from '../../../../ui/screens/manhole/sizes_model.js';
import { builtInManholeSizes } from '../../../../ui/components/structure_sizes/size_records.js';

const sizes = builtInManholeSizes();
const fields48 = { diameter_in: 48, wall_thickness_in: 5, base_slab_thickness_in: 6, base_extension_in: 4, top_slab_thickness_in: 8, top_extension_in: 0, joints: {} };

test('the fields select the size they match, else none ("Special")', () => {
  const cases = [
    ['the 48 in size', fields48, 'default-48-inch', 'default-48-inch'],
    ['a wall of 6 leaves the list', { ...fields48, wall_thickness_in: 6 }, 'default-48-inch', null],
    ['within 0.01 in still matches', { ...fields48, base_extension_in: 4.009 }, 'default-48-inch', 'default-48-inch'],
    ['another size is found from Special', { ...fields48, diameter_in: 60, wall_thickness_in: 6 }, '__special_manhole_size__', 'default-60-inch'],
  ];
  for (const [name, fields, selected, expected] of cases) assert.equal(matchingSize(sizes, selected, fields)?.id ?? null, expected, name);
  // Joint keys a size carries must equal the fields'.
  const withJoint = [{ ...sizes[0], default_joint_design_id: 'j1' }];
  assert.equal(matchingSize(withJoint, '', { ...fields48, joints: { default_joint_design_id: 'j2' } }), null);
  assert.equal(matchingSize(withJoint, '', { ...fields48, joints: { default_joint_design_id: 'j1' } })?.id, 'default-48-inch');
});

test('names clash without regard to case or blanks; a size made from the fields has no wall heights', () => {
  assert.equal(sizeNamed(sizes, '  48 INCH manhole ')?.id, 'default-48-inch');
  assert.equal(sizeNamed(sizes, '48 inch Manhole', 'default-48-inch'), null);
  const made = sizeFromFields({ ...fields48, joints: { joint_height_basis: 'inside' } }, { id: 'x', label: 'Mine', source: 'calculator' });
  assert.deepEqual(made, {
    id: 'x', label: 'Mine', source: 'calculator', diameter_in: 48, wall_thickness_in: 5, base_wall_height_in: 0, base_slab_thickness_in: 6,
    base_extension_in: 4, top_slab_thickness_in: 8, top_extension_in: 0, mono_top_height_in: 0, joint_height_basis: 'inside',
  });
});

test('the drop-down lists "Special" only in that state, and a delete button only on sizes made here', () => {
  const made = { ...sizes[0], id: 'custom-mine', label: ' Mine ', source: 'calculator' };
  const unnamed = { ...sizes[1], id: 'settings-60', label: '', source: 'settings' };
  assert.deepEqual(sizeDropdownOptions([made, unnamed], true), [
    { value: '__special_manhole_size__', label: 'Special' },
    { value: 'custom-mine', label: 'Mine', deleteLabel: 'Delete manhole size', deleteAriaLabel: 'Delete Mine' },
    { value: 'settings-60', label: 'Unnamed Manhole Size' },
  ]);
  assert.deepEqual(sizeDropdownOptions(sizes, false).map((option) => [option.label, 'deleteLabel' in option]),
    [['48 inch Manhole', false], ['60 inch Manhole', false], ['72 inch Manhole', false]]);
});
