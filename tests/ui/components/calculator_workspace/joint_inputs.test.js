// Joint records from designs and the outside thickness of a top.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gapJointInput, outsideThicknessJointIn, designOperation } from '../../../../ui/components/calculator_workspace/joint_inputs.js';
import { SEED_JOINT_DESIGNS } from '../../../../ui/framework/settings/company_defaults.js';

const design = (name) => /** @type {any} */ (SEED_JOINT_DESIGNS.find((entry) => entry.name === name));

test('joint records: operations, widths and the outside thickness of a top', () => {
  const slab = { id: 's', name: 'Slab', upper_profile: 'full-inner-slab', upper_operation: 'subtract', upper_height_in: 2, upper_width_in: 4 };
  assert.deepEqual([gapJointInput(/** @type {any} */ (slab), 'bottom', 6).mode, gapJointInput(/** @type {any} */ (slab), 'bottom', 6).width_in], ['add', 0]);
  const bare = { id: 'b', name: '', lower_profile: 'tg-female', upper_profile: 'tongue' };
  assert.deepEqual([designOperation(/** @type {any} */ (bare), 'top'), designOperation(/** @type {any} */ (bare), 'bottom'), designOperation(null, 'top')], ['subtract', 'add', 'none']);
  assert.equal(gapJointInput(/** @type {any} */ (bare), 'bottom', 8).circumference_position, 'inner-quarter');
  assert.deepEqual(['Custom', 'Standard Joint', 'Manhole 72', 'No Joint'].map((name) => outsideThicknessJointIn(design(name))), [1.5, 0, 5, 0]);
  assert.equal(outsideThicknessJointIn(/** @type {any} */ ({ id: 'n', upper_profile: 'Full Notch', upper_height_in: 2 })), 2);
  assert.equal(outsideThicknessJointIn(null), 0);
});
