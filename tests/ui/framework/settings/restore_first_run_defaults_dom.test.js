// "Restore First Run Defaults" in Debian's chromium, without the host: the UI's own manhole
// sizes and pipe catalog are used and the opening presets are left alone.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import { startBrowser } from '../../support/browser.js';
import { click, waitFor } from '../../support/scenarios.js';
import { firstRunSeeds } from '../../../../ui/framework/state/first_run.js';
import '../../../../ui/screens/index.js';
import { firstRunSettings, normaliseSettings } from '../../../../ui/framework/settings/settings_model.js';

const RESTORED_FROM_SEEDS = [
  'dovrin.companyCoatingSettingsUnits.v1', 'dovrin.companySealantSettingsUnits.v1', 'dovrin.structureSizeTableUnits.v1',
  'dovrin.companyCoatings.v1', 'dovrin.companySealants.v1', 'dovrin.topSizePresets.v1', 'dovrin.defaultJointDesignId.v1',
  'dovrin.showBreakdownJoints.v1', 'dovrin.topHoleLocationPresets.v1', 'dovrin.companyJoints.v1',
];

/** An installation whose company records all differ from the first-run ones. */
const EDITED_STORAGE = {
  'dovrin.globalSettings': { ...firstRunSettings(), theme: 'light', pricePerCy: 1234 },
  'dovrin.companyCoatingSettingsUnits.v1': 'metric',
  'dovrin.companySealantSettingsUnits.v1': 'metric',
  'dovrin.structureSizeTableUnits.v1': { boxes: 'meters', manholes: 'meters' },
  'dovrin.companyCoatings.v1': [{ id: 'mine', name: 'Mine', coverage: 80 }],
  'dovrin.companySealants.v1': [],
  'dovrin.topSizePresets.v1': [],
  'dovrin.defaultJointDesignId.v1': 'gone',
  'dovrin.showBreakdownJoints.v1': true,
  'dovrin.topHoleLocationPresets.v1': { round: [], rect: [] },
  'dovrin.companyJoints.v1': [],
  'dovrin.manholeSizePresets.v1': [{ id: 'mine', label: 'Mine', diameter_in: 30 }],
  'dovrin.pipeTakeoffSettings.v1': { catalogVersion: 2, pipes: [{ id: 'p', category: 'Clay', size: '6', suffix: 'VCP' }] },
  // Not company defaults: calculator entries, form states, the opening presets (host only).
  'dovrin.customStructureFormState.v1': { version: 1, saved_at: '2026-01-01T00:00:00.000Z', fields: { 'inside-length': { value: '9' } } },
  'dovrin.manholeFormState.v1': { version: 1, saved_at: '2026-01-01T00:00:00.000Z', fields: {} },
  'dovrin.koBox.formState.v1': { fields: { 'ko-box-inside-length': '9' } },
  'dovrin.settingsSectionCollapse.v1': { 'joint-library': false },
  'dovrin.roundOpeningPresets': [{ label: 'Mine', diameter_in: 10 }],
};
const UNTOUCHED_KEYS = [
  'dovrin.customStructureFormState.v1', 'dovrin.manholeFormState.v1', 'dovrin.koBox.formState.v1',
  'dovrin.settingsSectionCollapse.v1', 'dovrin.pipeTakeoffState.v1', 'dovrin.roundOpeningPresets',
];
const EVENTS = [
  'dovrin-settings-changed', 'dovrin-coatings-changed', 'dovrin-sealants-changed', 'dovrin-structure-sizes-changed',
  'dovrin-pipe-takeoff-settings-changed', 'joint-designs-updated', 'dovrin-opening-presets-changed',
];

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

/** Opens Settings on an edited installation and starts recording the change events. */
async function openEditedSettings() {
  const session = await browser.open('/index.html', { storage: EDITED_STORAGE });
  await session.page.evaluate((names) => {
    window.restoreEvents = [];
    for (const name of names) {
      window.addEventListener(name, (event) => window.restoreEvents.push({ name, source: event.detail?.source, kind: event.detail?.kind }));
    }
  }, EVENTS);
  await click(session.page, '#settings-menu-btn');
  return session;
}

/**
 * Console messages reach the test after the page has moved on, so a check on them waits for the one it expects.
 * @param {import('playwright-core').Page} page
 * @param {RegExp} pattern
 */
const nextConsoleError = (page, pattern) => page.waitForEvent('console', (message) => message.type() === 'error' && pattern.test(message.text()));

/** @param {import('playwright-core').Page} page */
const storageSnapshot = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((key) => [key, JSON.parse(localStorage.getItem(key))])));

/** @param {import('playwright-core').Page} page */
const dialog = (page) => page.evaluate(() => ({
  title: document.querySelector('.confirm-dialog-title')?.textContent,
  message: document.querySelector('.confirm-dialog-message')?.textContent,
  buttons: [...document.querySelectorAll('.confirm-dialog-buttons button')].map((button) => button.textContent),
  restoreDisabled: document.getElementById('restore-first-run-defaults-btn').disabled,
}));

/**
 * Presses the button, checks the question and answers it.
 * @param {import('playwright-core').Page} page
 * @param {'.confirm-dialog-confirm' | '.confirm-dialog-cancel'} answer
 */
async function pressRestore(page, answer) {
  await click(page, '#restore-first-run-defaults-btn');
  await waitFor(page, '.confirm-dialog');
  assert.deepEqual(await dialog(page), {
    title: 'Restore First Run Defaults',
    message: 'Restore the first-run defaults for Settings, libraries, and catalog lists? Current calculator entries will stay as-is.',
    buttons: ['Cancel', 'Restore'],
    restoreDisabled: false,
  });
  await click(page, answer);
}

/** Waits for the closing message, checks it and the disabled button, and presses OK. @param {import('playwright-core').Page} page */
async function closingMessage(page) {
  await page.waitForFunction(() => document.querySelector('.confirm-dialog-buttons')?.children.length === 1);
  const shown = await dialog(page);
  await click(page, '.confirm-dialog-confirm');
  await page.waitForFunction(() => !document.getElementById('restore-first-run-defaults-btn').disabled);
  return shown;
}

test('restoring replaces the company records by the first-run ones and leaves calculator entries alone', async () => {
  const { page, problems, close } = await openEditedSettings();
  const before = await storageSnapshot(page);
  const packagedDefaultsMissing = nextConsoleError(page, /^Failed to load packaged first-run defaults:/);
  await pressRestore(page, '.confirm-dialog-confirm');
  assert.deepEqual(await closingMessage(page), {
    title: 'Defaults Restored',
    message: 'The first-run Settings, libraries, and catalog defaults have been restored.',
    buttons: ['OK'],
    restoreDisabled: true,
  });

  const after = await storageSnapshot(page);
  const seeds = new Map(firstRunSeeds(new Date()));
  for (const key of RESTORED_FROM_SEEDS) assert.deepEqual(after[key], seeds.get(key), key);
  assert.deepEqual(after['dovrin.globalSettings'], normaliseSettings(firstRunSettings()));
  for (const key of UNTOUCHED_KEYS) assert.deepEqual(after[key], before[key], key);

  // Without the host: the UI's own manhole sizes and pipe catalog.
  assert.deepEqual(after['dovrin.manholeSizePresets.v1'].map((size) => size.label), ['48 inch Manhole', '60 inch Manhole', '72 inch Manhole']);
  assert.deepEqual(after['dovrin.manholeSizePresets.v1'][0], {
    id: 'default-48-inch', label: '48 inch Manhole', diameter_in: 48, wall_thickness_in: 5, base_wall_height_in: 0,
    base_slab_thickness_in: 6, base_extension_in: 4, top_slab_thickness_in: 8, top_extension_in: 0, mono_top_height_in: 0,
  });
  const pipes = after['dovrin.pipeTakeoffSettings.v1'].pipes;
  assert.deepEqual([pipes.length, pipes[0].id, pipes[0].category], [132, 'default-pipe-1', 'ADS Sanitite']);

  // The Settings page follows the restored record.
  assert.deepEqual(await page.evaluate(() => [document.getElementById('global-price-per-cy').value, document.documentElement.dataset.theme]), ['1000', 'dark']);

  const source = 'restore-first-run';
  assert.deepEqual(await page.evaluate(() => window.restoreEvents), [
    { name: 'dovrin-settings-changed', source, kind: undefined },
    { name: 'dovrin-coatings-changed', source, kind: undefined },
    { name: 'dovrin-sealants-changed', source, kind: undefined },
    { name: 'dovrin-structure-sizes-changed', source, kind: 'all' },
    { name: 'dovrin-pipe-takeoff-settings-changed', source, kind: undefined },
    { name: 'joint-designs-updated', source, kind: undefined },
  ]);
  await packagedDefaultsMissing;
  assert.equal(problems.length, 1);
  await close();
});

test('cancelling changes nothing', async () => {
  const { page, problems, close } = await openEditedSettings();
  // The workspaces' start-up merges still write their records: wait for a quiet second.
  let before = await storageSnapshot(page);
  for (let quiet = 0, tries = 0; quiet < 5 && tries < 50; tries++) {
    await page.waitForTimeout(200);
    const now = await storageSnapshot(page);
    quiet = isDeepStrictEqual(now, before) ? quiet + 1 : 0;
    before = now;
  }
  await pressRestore(page, '.confirm-dialog-cancel');
  await page.waitForFunction(() => document.querySelector('.confirm-dialog') === null);
  assert.deepEqual(await storageSnapshot(page), before);
  assert.deepEqual(await page.evaluate(() => window.restoreEvents), []);
  assert.deepEqual(problems, []);
  await close();
});

test('a failed write reports "Restore Failed" and re-enables the button', async () => {
  const { page, problems, close } = await openEditedSettings();
  await page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key === 'dovrin.companyJoints.v1') throw new Error('quota exceeded');
      setItem.call(this, key, value);
    };
  });
  const restoreFailure = nextConsoleError(page, /^Failed to restore first-run defaults: .*quota exceeded/);
  await pressRestore(page, '.confirm-dialog-confirm');
  assert.deepEqual(await closingMessage(page), {
    title: 'Restore Failed', message: 'Could not restore the first-run defaults.', buttons: ['OK'], restoreDisabled: true,
  });
  await restoreFailure;
  assert.equal(problems.length, 2);
  assert.match(problems[0], /^Failed to load packaged first-run defaults:/);
  await close();
});
