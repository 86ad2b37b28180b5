import { test, mock } from 'node:test';
import assert from 'node:assert/strict';
import { seedLocalStorage } from '../../../../ui/framework/state/first_run_seed.js';
import '../../../../ui/screens/index.js';

class MemoryStorage {
  constructor(entries = {}) { this.map = new Map(Object.entries(entries)); }
  getItem(key) { return this.map.has(key) ? this.map.get(key) : null; }
  setItem(key, value) { this.map.set(key, String(value)); }
}

const now = new Date('2026-07-01T00:00:00.000Z');

test('an empty storage gets every seed key', () => {
  const storage = new MemoryStorage();
  const written = seedLocalStorage(storage, now);
  assert.deepEqual([...written].sort(), [
    'dovrin.companyCoatingSettingsUnits.v1', 'dovrin.companyCoatings.v1', 'dovrin.companyJoints.v1',
    'dovrin.companySealantSettingsUnits.v1', 'dovrin.companySealants.v1', 'dovrin.defaultJointDesignId.v1',
    'dovrin.dualHoleState.v1', 'dovrin.globalSettings', 'dovrin.koBox.formState.v1', 'dovrin.pipeSkew.state.v1',
    'dovrin.pipeTakeoffState.v1', 'dovrin.settingsSectionCollapse.v1', 'dovrin.showBreakdownJoints.v1',
    'dovrin.structureSizeTableUnits.v1', 'dovrin.topHoleLocationPresets.v1', 'dovrin.topSizePresets.v1',
    'velmar.boxCulvert.state.v1',
  ]);
  assert.equal(written[0], 'dovrin.globalSettings');
  const read = (key) => JSON.parse(storage.getItem(key));

  const settings = read('dovrin.globalSettings');
  assert.deepEqual([settings.pricePerCy, settings.priceRounding, settings.inchRounding, settings.feetRounding, settings.feetStep],
    [1000, 1, 0.25, 0.01, 0.5]);

  const joints = read('dovrin.companyJoints.v1');
  assert.equal(joints.length, 7);
  const standard = joints.find((design) => design.name === 'Standard Joint');
  assert.deepEqual([standard.profile, standard.operation, standard.height_in, standard.width_in], ['v-notch-female', 'subtract', 2, 3]);

  const locations = read('dovrin.topHoleLocationPresets.v1');
  assert.equal(locations.rect.length, 19);
  assert.equal(locations.round.length, 10);
  assert.deepEqual(locations.rect.filter((entry) => entry.protected).map((entry) => entry.id), ['custom']);

  assert.equal(read('dovrin.settingsSectionCollapse.v1')['joint-library'], true);
  assert.equal(read('dovrin.defaultJointDesignId.v1'), '39bf33ea-e94d-4995-9c94-2b76a35d2cef');
  assert.equal(read('dovrin.showBreakdownJoints.v1'), false);

  const pipes = read('dovrin.pipeTakeoffState.v1');
  assert.match(pipes.entries[0].id, new RegExp(`^pipe-entry-${now.getTime().toString(36)}-[0-9a-z]{6}$`));
  assert.equal(pipes.entries[0].category, 'HDPE Perforated');

  // The seeded dual-hole layout is consistent: a 48 in wall, a 24 in opening pushed 6 in left
  // of the centre line has its centre at 24 − 6 = 18 in, left edge 6 in, right edge 48 − 30 = 18 in.
  const single = read('dovrin.dualHoleState.v1').inputs;
  assert.deepEqual(['dual-hole-actual-center', 'dual-hole-left-velmar-offset', 'dual-hole-right-velmar-offset'].map((id) => single[id].value),
    ['18', '6', '18']);
});

test('present keys are kept and a failing key does not stop the others', () => {
  const storage = new MemoryStorage({ 'dovrin.globalSettings': '{"theme":"light"}' });
  const setItem = storage.setItem.bind(storage);
  storage.setItem = (key, value) => {
    if (key === 'dovrin.companyCoatings.v1') throw new Error('quota');
    setItem(key, value);
  };
  const error = mock.method(console, 'error', () => {});
  try {
    const written = seedLocalStorage(storage, now);
    assert.equal(written.length, 15);
    assert.equal(storage.getItem('dovrin.globalSettings'), '{"theme":"light"}');
    assert.equal(storage.getItem('dovrin.companyCoatings.v1'), null);
    assert.notEqual(storage.getItem('dovrin.companySealants.v1'), null);
    assert.equal(error.mock.callCount(), 1);
    assert.equal(error.mock.calls[0].arguments[0], 'Failed to seed first-run default:');
  } finally {
    error.mock.restore();
  }
});
