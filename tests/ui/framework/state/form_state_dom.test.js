// Capturing, applying, restoring and autosaving a workspace's form state, without the host.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

/** @param {string} [query] @param {Record<string, unknown>} [storage] */
async function openWorkspace(query = '', storage = undefined) {
  const opened = await browser.open(`/fixtures/workspace.html${query}`, { storage });
  await opened.page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return opened;
}

const riser = (height, unit, quantity) => ({
  fields: { 'riser-height': { value: height }, 'riser-height-unit': { value: unit }, 'riser-quantity': { value: quantity } },
  wall_opening_group_id: '', wall_opening_auto_fill: '', wall_opening_continuation: '',
});

test('capture lists fields by id, rows by data-field, and the workspace flags', async () => {
  const { page, close } = await openWorkspace('?kind=manhole');
  await page.evaluate(() => document.querySelector('[data-riser-row]').setAttribute('data-wall-opening-group-id', 'g1'));
  const snapshot = await page.evaluate(() => window.formState.capture());
  assert.equal(snapshot.version, 1);
  assert.match(snapshot.saved_at, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.deepEqual(snapshot.fields, {
    'unit-weight': { value: '4000' },
    'base-height': { value: '5' },
    'base-height-unit': { value: 'feet' },
    'subtract-top-opening-price': { checked: true },
  });
  assert.deepEqual(snapshot.rows.risers, [{ ...riser('4', 'feet', '1'), wall_opening_group_id: 'g1' }]);
  assert.deepEqual(snapshot.rows.round_openings, []);
  assert.equal(snapshot.coatings_expanded, true);
  await close();
});

test('apply sets the row count and values; an empty table keeps its row; a bad snapshot changes nothing', async () => {
  const { page, close } = await openWorkspace();
  const rows = () => page.evaluate(() => [...document.querySelectorAll('[data-riser-row]')]
    .map((row) => [...row.querySelectorAll('[data-field]')].map((control) => control.value)));

  const applied = await page.evaluate((risers) => window.formState.apply({
    version: 1, saved_at: '2026-01-01T00:00:00.000Z', coatings_expanded: false,
    fields: { 'unit-weight': { value: '3900' }, 'subtract-top-opening-price': { checked: false }, 'no-such-field': { value: 'x' } },
    rows: { risers },
  }), [riser('4', 'feet', '1'), riser('48', 'inches', '2'), riser('2', 'feet', '1')]);
  assert.equal(applied, true);
  assert.deepEqual(await rows(), [['4', 'feet', '1'], ['48', 'inches', '2'], ['2', 'feet', '1']]);
  assert.deepEqual(await page.evaluate(() => [
    document.getElementById('unit-weight').value, document.getElementById('subtract-top-opening-price').checked,
    document.getElementById('base-height').value, window.extrasApplied,
  ]), ['3900', false, '5', 1]);

  await page.evaluate(() => window.formState.apply({ version: 1, saved_at: '', fields: {}, rows: { risers: [] } }));
  assert.deepEqual(await rows(), [['4', 'feet', '1']]); // one row left, with the values it had

  const rejected = await page.evaluate(() => window.formState.apply({ version: 2, fields: { 'unit-weight': { value: '1' } }, rows: {} }));
  assert.equal(rejected, false);
  assert.equal(await page.evaluate(() => document.getElementById('unit-weight').value), '3900');
  await close();
});

test('autosave writes once after the last change, and not while applying', async () => {
  // A long delay, so that typing is over well before the save may happen.
  const { page, close } = await openWorkspace('?autosave=1500');
  const writes = () => page.evaluate(() => window.writes['dovrin.customStructureFormState.v1'] ?? 0);
  const writesReach = (count) => page.waitForFunction((n) => (window.writes['dovrin.customStructureFormState.v1'] ?? 0) >= n, count);
  const before = await writes();
  await page.focus('#unit-weight');
  for (const key of '4100') {
    await page.keyboard.press('End');
    await page.keyboard.type(key);
  }
  assert.equal(await writes(), before);
  await writesReach(before + 1);
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.customStructureFormState.v1')));
  assert.equal(saved.fields['unit-weight'].value, '40004100');
  // The per-tab store gets the same snapshot under the shared tab shown.
  assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.sharedCustomTabSnapshots.v2')).tops.fields['unit-weight']),
    { value: '40004100' });

  // A button's action lands before the snapshot is taken.
  await page.click('#add-riser');
  await writesReach(before + 2);
  assert.equal((await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.customStructureFormState.v1')))).rows.risers.length, 2);

  // Applying a snapshot (which clicks "Add riser" to grow the table) starts no autosave.
  const schedules = await page.evaluate(() => window.autosaveSchedules);
  await page.evaluate((risers) => window.formState.apply({ version: 1, saved_at: '', fields: {}, rows: { risers } }),
    [riser('1', 'feet', '1'), riser('2', 'feet', '1'), riser('3', 'feet', '1')]);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  assert.equal(await page.evaluate(() => window.autosaveSchedules), schedules);
  assert.equal(await writes(), before + 2);
  await close();
});

test('start-up restores the local snapshot; a manhole riser saved as 42993 inches comes back as 4 feet', async () => {
  const snapshot = {
    version: 1, saved_at: '2026-07-04T00:00:00.000Z', fields: { 'base-height': { value: '48' }, 'base-height-unit': { value: 'inches' } },
    rows: { risers: [riser('42993', 'inches', '1'), riser('30', 'inches', '1')] },
  };
  const { page, close } = await openWorkspace('?kind=manhole', { 'dovrin.manholeFormState.v1': snapshot });
  assert.deepEqual(await page.evaluate(() => [
    document.getElementById('manhole-clone-base-height').value,
    document.getElementById('manhole-clone-base-height-unit').value,
    [...document.querySelectorAll('[data-riser-row]')].map((row) => [...row.querySelectorAll('[data-field]')].map((c) => c.value).join(' ')),
  ]), ['48', 'inches', ['4 feet 1', '30 inches 1']]);
  await close();
});
