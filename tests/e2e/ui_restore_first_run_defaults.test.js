// "Restore First Run Defaults" in the real app: the host's packaged lists replace the
// user's, in local storage and in the data folder; the form-state files stay as they were.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome } from './harness.js';
import { click, waitFor } from '../ui/support/scenarios.js';

const USER_FILES = {
  'manhole_size_presets.json': [{ id: 'mine', label: 'Mine', diameter_in: 30, wall_thickness_in: 4 }],
  'opening_presets.json': { round: [{ label: 'Mine', diameter_in: 10 }], rect: [], deleted_rect: [] },
  'pipe_takeoff_settings.json': { catalogVersion: 2, pipes: [{ id: 'p', category: 'Clay', size: '6', suffix: 'VCP' }] },
  'custom_form_state.json': { version: 1, saved_at: '2026-01-01T00:00:00.000Z', fields: { 'inside-length': { value: '9' } } },
};

test("the host's first-run lists are restored and saved to the data folder", async () => {
  const home = makeHome();
  mkdirSync(home.dataFolder, { recursive: true });
  for (const [file, content] of Object.entries(USER_FILES)) writeFileSync(join(home.dataFolder, file), JSON.stringify(content));
  const dataFile = (/** @type {string} */ file) => readFileSync(join(home.dataFolder, file), 'utf8');

  const app = await launchApp({ home });
  try {
    const { page } = app;
    const packaged = (await app.invoke('cmd_load_first_run_defaults')).value;
    await page.evaluate(() => {
      window.openingPresetEvents = [];
      window.addEventListener('dovrin-opening-presets-changed', (event) => window.openingPresetEvents.push(event.detail.source));
    });
    // The workspace saves its form once it has read it; the restore must not touch it after that.
    await page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
    let formStateBefore = dataFile('custom_form_state.json');
    for (let quiet = 0, tries = 0; quiet < 5 && tries < 50; tries++) {
      await new Promise((resolve) => setTimeout(resolve, 200));
      const now = dataFile('custom_form_state.json');
      quiet = now === formStateBefore ? quiet + 1 : 0;
      formStateBefore = now;
    }
    await click(page, '#settings-menu-btn');
    await click(page, '#restore-first-run-defaults-btn');
    await waitFor(page, '.confirm-dialog-confirm');
    await click(page, '.confirm-dialog-confirm');
    await page.waitForFunction(() => document.querySelector('.confirm-dialog-title')?.textContent === 'Defaults Restored');
    await click(page, '.confirm-dialog-confirm');
    await page.waitForFunction(() => !document.getElementById('restore-first-run-defaults-btn').disabled);

    const stored = await page.evaluate(() => Object.fromEntries([
      'dovrin.manholeSizePresets.v1', 'dovrin.pipeTakeoffSettings.v1', 'dovrin.roundOpeningPresets', 'dovrin.deletedRectOpeningPresets',
    ].map((key) => [key, JSON.parse(localStorage.getItem(key))])));
    // The host's lists, not the UI's own: five manhole sizes, its own pipe suffixes.
    assert.deepEqual(stored['dovrin.manholeSizePresets.v1'].map((size) => size.label),
      ['48" Manhole', '48" Manhole w/ Ext', '60" Manhole', '72" Manhole', '96" Manhole']);
    assert.deepEqual(stored['dovrin.manholeSizePresets.v1'], packaged.manhole_size_presets);
    assert.equal(stored['dovrin.pipeTakeoffSettings.v1'].pipes.find((pipe) => pipe.category === 'HDPE Dual Wall').suffix, 'D-HDPE');
    assert.deepEqual(stored['dovrin.pipeTakeoffSettings.v1'], packaged.pipe_takeoff_settings);
    assert.deepEqual(stored['dovrin.roundOpeningPresets'].map((preset) => preset.diameter_in), [48, 36, 60, 24]);
    assert.deepEqual(stored['dovrin.deletedRectOpeningPresets'], ['39x46']);
    assert.deepEqual(await page.evaluate(() => window.openingPresetEvents), ['restore-first-run']);

    assert.deepEqual(JSON.parse(dataFile('opening_presets.json')), packaged.opening_presets);
    assert.deepEqual(JSON.parse(dataFile('manhole_size_presets.json')), packaged.manhole_size_presets);
    assert.deepEqual(JSON.parse(dataFile('pipe_takeoff_settings.json')), packaged.pipe_takeoff_settings);
    assert.equal(dataFile('custom_form_state.json'), formStateBefore);
  } finally {
    await app.stop();
  }
});
