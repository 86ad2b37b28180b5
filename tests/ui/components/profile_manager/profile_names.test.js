import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sortProfiles, profileFileKey, exportFileName, nextCopyName, nameProblem, nameClash } from '../../../../ui/components/profile_manager/profile_names.js';

const named = (/** @type {string[]} */ ...names) => names.map((name) => ({ name }));

test('profiles sort by name ignoring case and accents, digit runs as numbers', () => {
  const sorted = sortProfiles(named('Plant 10', 'plant 2', 'Zeta', 'Émile', 'alpha', 'Plant 1')).map((profile) => profile.name);
  assert.deepEqual(sorted, ['alpha', 'Émile', 'Plant 1', 'plant 2', 'Plant 10', 'Zeta']);
});

test('file keys, export names and copy names', () => {
  for (const [name, key] of [['Plant A', 'plant_a'], ['Plant_A', 'plant_a'], ['  North ', 'north'], ['???', 'preset'], ['Über', 'ber'], ['a-b', 'a-b']]) {
    assert.equal(profileFileKey(name), key, name);
  }
  assert.equal(exportFileName('Plant #2 (north)'), 'Plant-2-north-dovrin-profile.calc');
  assert.equal(exportFileName(' ?? '), 'profile-dovrin-profile.calc');
  assert.equal(nextCopyName('A', named('B')), 'A Copy');
  assert.equal(nextCopyName('A', named('a copy', 'A Copy 2')), 'A Copy 3');
  const full = named('A Copy', ...Array.from({ length: 998 }, (_, index) => `A Copy ${index + 2}`));
  assert.equal(nextCopyName('A', full, 1234), 'A Copy 1234');
});

test('typed names: empty stops, bad ones are explained', () => {
  assert.equal(nameProblem(null), '');
  assert.equal(nameProblem('   '), '');
  assert.equal(nameProblem(' Plant '), null);
  assert.match(/** @type {string} */ (nameProblem('x'.repeat(121))), /at most 120/);
  assert.match(/** @type {string} */ (nameProblem('a/b')), /cannot contain/);
  assert.match(/** @type {string} */ (nameProblem('a\\b')), /cannot contain/);
  assert.match(/** @type {string} */ (nameProblem('a\nb')), /cannot contain/);
});

test('name clashes: same name replaces or clashes, a shared file key always clashes', () => {
  const profiles = named('Plant A', 'North');
  assert.deepEqual(nameClash('plant a', profiles, { caseMatchAllowed: true }), { replaces: profiles[0], clash: null });
  assert.deepEqual(nameClash('Plant_A', profiles, { caseMatchAllowed: true }), { replaces: null, clash: profiles[0] });
  assert.deepEqual(nameClash('plant a', profiles), { replaces: null, clash: profiles[0] });
  assert.deepEqual(nameClash('north', profiles, { except: 'North' }), { replaces: null, clash: null });
  assert.deepEqual(nameClash('Plant-A', profiles, { except: 'North' }), { replaces: null, clash: null });
});
