// The Profile Manager in the real app: the sample profiles of a first start, names that clash,
// export and import between data folders, bad import files, and the unsaved-changes question
// on every way the window is closed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome, useWindowManager, waitUntil } from './harness.js';
import { click, typeInto, waitFor } from '../ui/support/scenarios.js';
import {
  answerPrompt, clickDialogButton, currentProfile, dialogText, newProfile, openSettings, status, waitForDialog, waitForStatus,
} from './profile_steps.js';

/** @typedef {Awaited<ReturnType<typeof launchApp>>} Session */
/** @typedef {import('playwright-core').Page} Page */

useWindowManager();

const home = makeHome();
const secondHome = makeHome();
const exportPath = join(home.root, 'north.calc');

/** @param {ReturnType<typeof makeHome>} where */
const profileFiles = (where) => readdirSync(where.dataFolder).filter((file) => {
  try {
    const parsed = JSON.parse(readFileSync(join(where.dataFolder, file), 'utf8'));
    return typeof parsed?.name === 'string' && typeof parsed?.created_at === 'string';
  } catch {
    return false;
  }
}).sort();

/** @param {ReturnType<typeof makeHome>} where @param {string} file */
const profileText = (where, file) => readFileSync(join(where.dataFolder, file), 'utf8');

/** Activates the app's window and presses Alt+F4 through the window manager. @param {Session} session */
function altF4(session) {
  const ids = execFileSync('xdotool', ['search', '--pid', String(session.child.pid)], { encoding: 'utf8' }).trim().split('\n');
  const id = ids.at(-1) ?? '';
  execFileSync('xdotool', ['windowactivate', '--sync', id]);
  execFileSync('xdotool', ['key', '--clearmodifiers', 'alt+F4']);
}

test('first start, names, export, bad imports, the defaults restore and the close question', async () => {
  const session = await launchApp({ home });
  const { page } = session;
  try {
    // The two samples, "Sample Company 1" opened with its dark theme.
    assert.deepEqual(profileFiles(home), ['Sample_Company_1.json', 'Sample_Plant_2.json']);
    assert.equal(await currentProfile(page), 'Sample Company 1');
    assert.equal(JSON.parse(profileText(home, 'Sample_Plant_2.json')).data.app_settings.theme, 'light');
    assert.equal(await page.evaluate(() => localStorage.getItem('dovrin.firstRunProfilesSeeded.v1')), 'true');
    await openSettings(page);
    assert.equal(await page.locator('#preset-manager-count').textContent(), '2 profiles');
    assert.equal(await status(page), 'Saved profiles are up to date.');

    // North (with its own price) → north keeps one file; Plant_A is refused beside Plant A.
    await typeInto(page, '#global-price-per-cy', '777');
    await page.keyboard.press('Tab');
    await newProfile(page, 'North');
    await waitForStatus(page, 'Saved profile "North".');
    assert.equal(await currentProfile(page), 'North');
    await click(page, 'button[title="Rename North"]');
    await answerPrompt(page, 'north');
    await waitForStatus(page, 'Renamed "North" to "north".');
    assert.deepEqual(profileFiles(home), ['Sample_Company_1.json', 'Sample_Plant_2.json', 'north.json']);
    assert.equal(JSON.parse(profileText(home, 'north.json')).name, 'north');
    assert.equal(await currentProfile(page), 'north');
    await click(page, 'button[title="Copy north"]');
    await waitFor(page, '.prompt-dialog-input');
    assert.equal(await page.locator('.prompt-dialog-input').inputValue(), 'north Copy');
    await page.keyboard.press('Enter');
    await waitForStatus(page, 'Copied "north" to "north Copy".');
    const copied = JSON.parse(profileText(home, 'north_Copy.json'));
    assert.deepEqual(copied.data.app_settings, JSON.parse(profileText(home, 'north.json')).data.app_settings);
    await click(page, 'button[title="Delete north Copy"]');
    await clickDialogButton(page, 'OK');
    await waitForStatus(page, 'Deleted "north Copy".');
    assert.equal(await currentProfile(page), 'north');
    await newProfile(page, 'Plant A');
    await waitForStatus(page, 'Saved profile "Plant A".');
    const filesBefore = profileFiles(home);
    await newProfile(page, 'Plant_A');
    await waitForDialog(page, 'A profile named "Plant A" already uses that saved profile name.');
    await clickDialogButton(page, 'OK');
    await newProfile(page, 'a/b');
    await waitForDialog(page, 'Profile names cannot contain');
    await clickDialogButton(page, 'OK');
    assert.deepEqual(profileFiles(home), filesBefore);

    // Export, then files that are not an export change nothing.
    session.answerDialogs([exportPath]);
    await click(page, 'button[title="Export north"]');
    await waitForStatus(page, 'Exported profile "north".');
    const exported = JSON.parse(readFileSync(exportPath, 'utf8'));
    assert.equal(exported.length, 1);
    assert.equal(exported[0].name, 'north');
    const texts = Object.fromEntries(filesBefore.map((file) => [file, profileText(home, file)]));
    const bad = { 'object.calc': JSON.stringify(exported[0]), 'cut.calc': readFileSync(exportPath, 'utf8').slice(0, 300), 'noise.calc': 'not json at all' };
    for (const [file, text] of Object.entries(bad)) {
      writeFileSync(join(home.root, file), text);
      session.answerDialogs([join(home.root, file)]);
      await click(page, '#import-presets-btn');
      await waitForDialog(page, 'Error importing profiles: Failed to parse import file');
      await clickDialogButton(page, 'OK');
    }
    assert.deepEqual(Object.fromEntries(profileFiles(home).map((file) => [file, profileText(home, file)])), texts);

    // The first-run restore leaves profiles and form states alone.
    const formStates = readdirSync(home.dataFolder).filter((file) => file.includes('form_state'))
      .map((file) => [file, readFileSync(join(home.dataFolder, file), 'utf8')]);
    await click(page, '#restore-first-run-defaults-btn');
    await clickDialogButton(page, 'Restore');
    await waitForDialog(page, 'Defaults Restored');
    await clickDialogButton(page, 'OK');
    assert.deepEqual(Object.fromEntries(profileFiles(home).map((file) => [file, profileText(home, file)])), texts);
    for (const [file, text] of formStates) assert.equal(readFileSync(join(home.dataFolder, file), 'utf8'), text, file);

    // An edited price asks before switching and before closing; Cancel keeps everything.
    await click(page, 'input[aria-label="Set Sample Plant 2 as current profile"]');
    await waitUntil(async () => (await currentProfile(page)) === 'Sample Plant 2', { what: 'Sample Plant 2 to open' });
    const savedPlant2 = profileText(home, 'Sample_Plant_2.json');
    await typeInto(page, '#global-price-per-cy', '512');
    await page.keyboard.press('Tab');
    await click(page, 'input[aria-label="Set north as current profile"]');
    await waitForDialog(page, 'You\'ve made changes to "Sample Plant 2". Would you like to save them before switching profiles?');
    await page.keyboard.press('Escape');
    assert.equal(await currentProfile(page), 'Sample Plant 2');
    await click(page, '#close-btn');
    await waitForDialog(page, 'Unsaved Profile Changes');
    assert.match(await dialogText(page), /before closing Dovrin\?/);
    await clickDialogButton(page, 'Cancel');
    await page.waitForTimeout(300);
    assert.equal(session.child.exitCode, null);
    altF4(session);
    await waitForDialog(page, 'Unsaved Profile Changes');
    await clickDialogButton(page, "Don't Save").catch(() => {});
    const ended = await Promise.race([session.exited, new Promise((resolve) => setTimeout(() => resolve('timeout'), 10000))]);
    assert.deepEqual(ended, { code: 0, signal: null });
    assert.equal(profileText(home, 'Sample_Plant_2.json'), savedPlant2);
  } finally {
    await session.stop();
  }
});

test('a restart shows what was last worked on; SIGTERM ends the app without asking', async () => {
  const session = await launchApp({ home });
  const { page } = session;
  try {
    assert.equal(await currentProfile(page), 'Sample Plant 2');
    assert.equal(await page.locator('#global-price-per-cy').inputValue(), '512');
  } finally {
    const ended = await Promise.race([session.stop(), new Promise((resolve) => setTimeout(() => resolve('timeout'), 10000))]);
    assert.notEqual(ended, 'timeout');
  }
});

test('an export imported into another data folder restores its set-up; deleting every profile brings the samples back', async () => {
  const north = JSON.parse(readFileSync(exportPath, 'utf8'))[0];
  assert.equal(north.data.app_settings.pricePerCy, 777);
  assert.equal(north.data.custom_structure.form_state.version, 1, 'the Customs workspace is part of the profile');
  const session = await launchApp({ home: secondHome });
  const { page } = session;
  try {
    await openSettings(page);
    assert.equal(await page.locator('#global-price-per-cy').inputValue(), '1000');
    session.answerDialogs([exportPath]);
    await click(page, '#import-presets-btn');
    await waitForStatus(page, 'Saved profiles imported.');
    assert.deepEqual(profileFiles(secondHome), ['Sample_Company_1.json', 'Sample_Plant_2.json', 'north.json']);
    await click(page, 'input[aria-label="Set north as current profile"]');
    await waitUntil(async () => (await currentProfile(page)) === 'north', { what: 'north to open' });
    assert.equal(await page.locator('#global-price-per-cy').inputValue(), '777');
    const [live, saved] = await page.evaluate(async (data) => {
      const { fingerprintOf } = await import('./components/profile_manager/setup_state.js');
      return [fingerprintOf(), fingerprintOf(data)];
    }, north.data);
    assert.equal(live, saved);

    for (const name of ['north', 'Sample Company 1', 'Sample Plant 2']) {
      await click(page, `button[title="Delete ${name}"]`);
      await waitForDialog(page, `Delete preset "${name}"?`);
      await clickDialogButton(page, 'OK');
      await waitForStatus(page, `Deleted "${name}".`);
    }
    assert.deepEqual(profileFiles(secondHome), ['Sample_Company_1.json', 'Sample_Plant_2.json']);
    assert.equal(await currentProfile(page), 'Sample Company 1');

    // Visiting a field without changing it is no edit: closing asks nothing.
    await click(page, '#global-price-per-cy');
    await page.keyboard.press('Tab');
    await click(page, '#close-btn');
    const ended = await Promise.race([session.exited, new Promise((resolve) => setTimeout(() => resolve('timeout'), 10000))]);
    assert.deepEqual(ended, { code: 0, signal: null });
  } finally {
    await session.stop();
  }
  // The remembered profile, unchanged since its load, asks nothing after a restart either.
  const restarted = await launchApp({ home: secondHome });
  try {
    assert.equal(await currentProfile(restarted.page), 'Sample Company 1');
    await click(restarted.page, '#close-btn');
    const ended = await Promise.race([restarted.exited, new Promise((resolve) => setTimeout(() => resolve('timeout'), 10000))]);
    assert.deepEqual(ended, { code: 0, signal: null });
  } finally {
    await restarted.stop();
  }
});

test('a huge import changes nothing; a legacy profile fills the Customs tab and keeps the current profile', async () => {
  // The last start of this data folder ended on the Settings page.
  const session = await launchApp({ home });
  const { page } = session;
  try {
    await openSettings(page);
    const texts = Object.fromEntries(profileFiles(home).map((file) => [file, profileText(home, file)]));

    // A real export, repeated until it is far larger than any profile file.
    const [north] = JSON.parse(readFileSync(exportPath, 'utf8'));
    const hugePath = join(home.root, 'huge.calc');
    writeFileSync(hugePath, JSON.stringify(Array.from({ length: 400 }, (_, index) => ({ ...north, name: `North ${index}` }))));
    session.answerDialogs([hugePath]);
    await click(page, '#import-presets-btn');
    await waitForDialog(page, 'Error importing profiles: Failed to read import file: the file is larger than');
    await clickDialogButton(page, 'OK');
    assert.deepEqual(Object.fromEntries(profileFiles(home).map((file) => [file, profileText(home, file)])), texts);
    assert.equal(await page.locator('#preset-manager-count').textContent(), `${Object.keys(texts).length} profiles`);

    // A legacy profile holds one request: the 48 × 48 box, 4 ft base, two 2 ft risers, a 24 in top hole.
    const legacyPath = join(home.root, 'old-box.json');
    writeFileSync(legacyPath, JSON.stringify([{ name: 'Old Box', calculator: 'custom-structure', created_at: '2019-05-01T08:00:00Z', data: {
      l_in: 48, w_in: 48, base_height_in: 48, wall_thickness_in: 6, top_thickness_in: 6, bottom_thickness_in: 6, base_extension_in: 0,
      risers: [{ height_in: 24, quantity: 2 }], round_top_openings: [{ diameter_in: 24, quantity: 1 }],
      joints: { top: { mode: 'add', height_in: 1.5 } },
      joint_gaps: [{ id: 'top__riser-1', design_id: '' }, { id: 'riser-1__riser-0', design_id: '' }, { id: 'riser-0__base', design_id: '' }],
      price_per_cy: 100, unit_weight: 4000, weight_unit: 'lb', subtract_top_opening_price: false,
    } }]));
    session.answerDialogs([legacyPath]);
    await click(page, '#import-presets-btn');
    await waitForStatus(page, 'Saved profiles imported.');
    await click(page, 'input[aria-label="Set Old Box as current profile"]');
    // Walls 36 + 2 × 18 ft³, slabs 12.5 + 12.5 ft³, the hole π × 12² × 6 / 1728 ft³: 95.4292 ft³ = 3.5344 CY;
    // priced with the hole's 0.0582 CY added back at $100, rounded up to whole dollars; 7 ft × 16 ft² × 7.48 gal.
    await waitUntil(() => page.evaluate(() => document.getElementById('total-cy')?.textContent === '3.5344 CY'),
      { what: async () => `the legacy box's volume, showing ${await page.evaluate(() => document.getElementById('total-cy')?.textContent)}` });
    assert.deepEqual(await page.evaluate(() => ({
      tab: document.getElementById('custom-structure').getAttribute('data-shared-custom-tab'),
      shown: !document.getElementById('custom-structure').hidden,
      sizes: ['inside-length', 'inside-width', 'base-height', 'wall-thickness', 'top-thickness', 'capacity-deduction']
        .map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value),
      risers: [...document.querySelectorAll('[data-riser-row] [data-field="riser-height"]')].map((input) => /** @type {HTMLInputElement} */ (input).value),
      holes: [...document.querySelectorAll('[data-round-opening-row] [data-field="round-diameter"]')].map((input) => /** @type {HTMLInputElement} */ (input).value),
      pricing: ['unit-weight', 'weight-unit', 'price-per-cy'].map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value),
      deductTop: /** @type {HTMLInputElement} */ (document.getElementById('subtract-top-opening-price')).checked,
      topJoint: ['top-joint-design', 'top-joint-mode'].map((id) => /** @type {HTMLSelectElement} */ (document.getElementById(id)).value),
      results: ['total-weight', 'price-per-cy-result', 'base-gallons-detail-label', 'base-gallons-detail'].map((id) => document.getElementById(id)?.textContent),
    })), {
      tab: 'custom-structure', shown: true,
      sizes: ['4', '4', '4', '6', '6', '1'], risers: ['2', '2'], holes: ['24'],
      pricing: ['4000', 'lb', '100'], deductTop: false, topJoint: ['legacy-top-1-5000', 'add'],
      results: ['14,138 LB', '$360', 'Structure Gallons (-1\')', '838 gal'],
    });
    assert.equal(await currentProfile(page), 'Sample Plant 2');
  } finally {
    await session.stop();
  }
});
