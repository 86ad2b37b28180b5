import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildProfile, copiedProfile, renamedProfile, isFullSetup, legacyJoints, legacyRequestControls, profileTimes, sampleProfile } from '../../../../ui/components/profile_manager/profile_record.js';

const state = () => ({ app_settings: { theme: 'light' }, settings_catalogs: { version: 2 }, pipe_takeoff_settings: {}, joint_designs: [], custom_structure: {}, manhole: {} });
const now = new Date('2026-03-01T10:00:00.000Z');
const later = new Date('2026-04-01T10:00:00.000Z');

test('a saved profile wraps the set-up and keeps the creation time of the one it replaces', () => {
  const fresh = buildProfile('Plant', state(), { now });
  assert.deepEqual(Object.keys(fresh), ['name', 'calculator', 'created_at', 'updated_at', 'data']);
  assert.equal(fresh.calculator, 'calculator-profile');
  assert.deepEqual(Object.keys(fresh.data).slice(0, 5), ['version', 'profile_type', 'created_at', 'saved_at', 'updated_at']);
  const replacing = buildProfile('plant', state(), { now: later, replaced: fresh });
  assert.equal(replacing.created_at, '2026-03-01T10:00:00.000Z');
  assert.equal(replacing.data.created_at, '2026-03-01T10:00:00.000Z');
  assert.equal(replacing.data.saved_at, '2026-04-01T10:00:00.000Z');
  assert.equal(sampleProfile('Sample Company 1', 'dark', state(), now).data.app_settings.theme, 'dark');
});

test('full set-up or legacy', () => {
  assert.equal(isFullSetup({ name: 'a', created_at: '', calculator: 'calculator-profile' }), true);
  assert.equal(isFullSetup({ name: 'a', created_at: '', calculator: 'custom-structure', data: { profile_type: 'customer-plant-setup' } }), true);
  assert.equal(isFullSetup({ name: 'a', created_at: '', calculator: 'custom-structure', data: { l_in: 48 } }), false);
});

test('copy and rename set their times; copy fills a missing catalog state', () => {
  const original = buildProfile('A', state(), { now });
  delete original.data.settings_catalogs;
  const copy = copiedProfile(original, 'A Copy', later, () => ({ version: 2, filled: true }));
  assert.equal(copy.created_at, later.toISOString());
  assert.equal(copy.data.created_at, later.toISOString());
  assert.deepEqual(copy.data.settings_catalogs, { version: 2, filled: true });
  assert.equal(original.name, 'A');
  const renamed = renamedProfile(original, 'B', later);
  assert.equal(renamed.created_at, now.toISOString());
  assert.equal(renamed.data.updated_at, later.toISOString());
  const bare = renamedProfile({ name: 'old', created_at: '' }, 'new', later);
  assert.equal(bare.created_at, later.toISOString());
});

test('row dates fall back through the data record', () => {
  assert.deepEqual(profileTimes({ name: 'a', created_at: '', data: { saved_at: 'S' } }), { created: 'S', updated: 'S' });
  assert.deepEqual(profileTimes({ name: 'a', created_at: 'C', data: { updated_at: 'U' } }), { created: 'C', updated: 'U' });
});

test('legacy joints become designs named after their side and height', () => {
  const { designs, sides } = legacyJoints({ joints: {
    top: { mode: 'subtract', height_in: 1.5, width_in: 2 },
    bottom: { mode: 'sideways', design_id: 'tg-48' },
  } });
  assert.equal(designs.length, 1);
  assert.equal(designs[0].id, 'legacy-top-1-5000');
  assert.equal(designs[0].name, 'Top Joint');
  assert.equal(designs[0].lower_operation, 'subtract');
  assert.equal(designs[0].upper_profile, 'butt-flat');
  assert.deepEqual(sides, { top: { design_id: 'legacy-top-1-5000', mode: 'subtract' }, bottom: { design_id: 'tg-48', mode: 'add' } });
  assert.equal(legacyJoints({ joints: { top: { mode: 'none', height_in: 2 }, bottom: { mode: 'add', height_in: 0 } } }).designs.length, 0);
});

test('the legacy request maps onto the workspace with its fallbacks', () => {
  const controls = legacyRequestControls({ l_in: 60, w_in: 48, h: 72, wt: 6, bt: 8, ext: 6 }, 'imperial');
  assert.equal(controls.lengths.base_height.inches, 72);
  assert.equal(controls.lengths.top_thickness.inches, 8);
  assert.equal(controls.lengths.bottom_thickness.inches, 8);
  assert.equal(controls.lengths.top_extension.inches, 0);
  assert.equal(controls.lengths.capacity_deduction.inches, 12);
  assert.equal(controls.base_quantity, 1);
  assert.equal(controls.joint_height_basis, 'outside');
  assert.equal(controls.subtract_wall_opening_price, true);
  assert.equal(controls.use_outside_dimensions, false);
  assert.ok(Math.abs(legacyRequestControls({}, 'metric').lengths.capacity_deduction.inches - 11.811) < 0.001);
});
