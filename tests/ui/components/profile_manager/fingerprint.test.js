import { test } from 'node:test';
import assert from 'node:assert/strict';
import { setupFingerprint, withoutFormCaptureTime } from '../../../../ui/components/profile_manager/fingerprint.js';
import { withoutDerivedTypes } from '../../../../ui/screens/pipe_takeoff/profile_member.js';

const MEMBERS = [
  { member: 'app_settings' }, { member: 'settings_catalogs' }, { member: 'pipe_takeoff_settings', comparable: withoutDerivedTypes },
  { member: 'joint_designs' }, { member: 'custom_structure', comparable: withoutFormCaptureTime },
  { member: 'manhole', comparable: withoutFormCaptureTime },
];
const fingerprint = (/** @type {any} */ setup) => setupFingerprint(setup, MEMBERS);

const setup = () => ({
  app_settings: { theme: 'dark', price_per_cy: 300 },
  settings_catalogs: { version: 2, company_coatings: [{ name: 'A', b: 1, a: 2 }] },
  pipe_takeoff_settings: { pipes: [] },
  joint_designs: [{ id: 'j' }],
  custom_structure: { form_state: { version: 1, saved_at: '2026-01-01T00:00:00Z', fields: { x: { value: '1' } } }, top_size_presets: [] },
  manhole: { form_state: { saved_at: '2026-01-01T00:00:00Z', fields: {} } },
  saved_at: '2026-01-01T00:00:00Z',
});

test('the fingerprint ignores key order, capture times and members outside the set-up', () => {
  const base = fingerprint(setup());
  const reordered = setup();
  reordered.settings_catalogs = { company_coatings: [{ a: 2, b: 1, name: 'A' }], version: 2 };
  reordered.custom_structure.form_state.saved_at = '2027-05-05T00:00:00Z';
  reordered.manhole.form_state.saved_at = '2027-05-05T00:00:00Z';
  reordered.saved_at = 'later';
  reordered.pipe_takeoff_settings = { pipes: [], types: [{ id: 'pipe-type-new', label: 'RCP' }] };
  assert.equal(fingerprint(reordered), base);
  assert.equal(base, '{"app_settings":{"price_per_cy":300,"theme":"dark"},"custom_structure":{"form_state":{"fields":{"x":{"value":"1"}},"version":1},"top_size_presets":[]},'
    + '"joint_designs":[{"id":"j"}],"manhole":{"form_state":{"fields":{}}},"pipe_takeoff_settings":{"pipes":[]},'
    + '"settings_catalogs":{"company_coatings":[{"a":2,"b":1,"name":"A"}],"version":2}}');
});

test('any change of the set-up changes the fingerprint, array order included', () => {
  const base = fingerprint(setup());
  const edits = [
    (/** @type {any} */ s) => { s.app_settings.price_per_cy = 301; },
    (/** @type {any} */ s) => { s.custom_structure.form_state.fields.x.value = '2'; },
    (/** @type {any} */ s) => { s.joint_designs.push({ id: 'k' }); },
    (/** @type {any} */ s) => { s.settings_catalogs.company_coatings.unshift({ name: 'B' }); },
    (/** @type {any} */ s) => { delete s.manhole; },
  ];
  for (const edit of edits) {
    const changed = setup();
    edit(changed);
    assert.notEqual(fingerprint(changed), base, edit.toString());
  }
});
