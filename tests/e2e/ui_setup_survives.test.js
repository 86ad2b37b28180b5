// The user's set-up across start-up orders in the real app: the Manholes tab's records exist
// whether or not the tab was opened, so a first start keeps the host's sizes, a profile ticked
// before the tab was opened is what it shows, a unit switch keeps the chosen size, nothing
// restored lands on the user's first action, only an edit makes a profile changed, and saved
// work in the data folder outlives lost local storage.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome, waitUntil } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';
import { clickDialogButton, currentProfile, newProfile, openSettings, waitForDialog, waitForStatus } from './profile_steps.js';

/** @typedef {Awaited<ReturnType<typeof launchApp>>} Session */
/** @typedef {import('playwright-core').Page} Page */

const P = '#manhole-clone-';
const HOST_SIZE_IDS = ['default-48-inch', 'manhole-size-mqpjhc4u-ntkx4e', 'default-60-inch', 'custom-72-manhole-mq4m9kqk', 'custom-96-manhole-mq4m7i3e'];

/** @param {ReturnType<typeof makeHome>} home @param {string} file */
const dataFile = (home, file) => JSON.parse(readFileSync(join(home.dataFolder, file), 'utf8'));
/** @param {unknown} list */
const ids = (list) => /** @type {{ id: string }[]} */ (list).map((size) => size.id);
/** @param {Page} page @param {string} selector */
const valueOf = (page, selector) => page.evaluate((target) => /** @type {HTMLInputElement} */ (document.querySelector(target))?.value, selector);
/** @param {ReturnType<typeof makeHome>} home */
const manholeBaseHeight = (home) => dataFile(home, 'manhole_form_state.json').fields['base-height'].value;

/** Shows the Manholes tab and waits for its form; its requests are recorded from then on. @param {Page} page */
async function openManholes(page) {
  await click(page, '[data-tab="manhole"]');
  await page.waitForFunction(() => document.getElementById('manhole')?.getAttribute('data-form-state-loaded') === 'true');
  await page.evaluate(() => {
    if (window.manholeDraws) return;
    window.manholeDraws = [];
    document.getElementById('manhole')?.addEventListener('manhole-results-drawn', (event) => window.manholeDraws.push(event.detail.request));
  });
}

/** Chooses an option as the user's pick does. @param {Page} page @param {string} selector @param {string} value */
const choose = (page, selector, value) => page.evaluate(([target, chosen]) => {
  const select = /** @type {HTMLSelectElement} */ (document.querySelector(target));
  select.value = chosen;
  select.dispatchEvent(new Event('change', { bubbles: true }));
}, [selector, value]);

/** Types a base wall height in feet on the Manholes tab. @param {Page} page @param {string} feet */
async function typeBaseHeightFeet(page, feet) {
  await click(page, `#manhole [data-custom-part="base-height"] .unit-toggle-btn[data-value="feet"]`);
  await typeInto(page, `${P}base-height`, feet);
}

/** Closes through the title bar and answers whether the app ended without a question. @param {Session} session */
async function closesWithoutAsking(session) {
  await click(session.page, '#close-btn');
  const { child } = session;
  const exited = await waitUntil(() => child.exitCode !== null || child.signalCode !== null, { what: 'the app to exit', timeout: 10000 })
    .then(() => true, () => false);
  return exited && child.exitCode === 0;
}

test('a first start keeps the host\'s manhole sizes in its file, its samples and the Manholes tab; a unit switch keeps the size', async () => {
  const home = makeHome();
  const session = await launchApp({ home });
  const { page } = session;
  try {
    assert.deepEqual(ids(dataFile(home, 'manhole_size_presets.json')), HOST_SIZE_IDS);
    const sample = dataFile(home, 'Sample_Company_1.json').data;
    assert.deepEqual(ids(sample.manhole.manhole_size_presets), HOST_SIZE_IDS);
    assert.deepEqual(ids(sample.settings_catalogs.manhole_size_presets), HOST_SIZE_IDS);
    assert.equal(sample.manhole.form_state.fields['inside-width'].value, '48');

    // The built-in form state shows the first size of the host's list.
    await openManholes(page);
    const sizeShown = () => page.evaluate(() => [
      /** @type {HTMLSelectElement} */ (document.getElementById('manhole-clone-manhole-size')).value,
      ...['inside-width', 'wall-thickness', 'bottom-thickness', 'base-extension', 'top-thickness', 'top-extension']
        .map((id) => /** @type {HTMLInputElement} */ (document.getElementById(`manhole-clone-${id}`)).value),
    ]);
    assert.deepEqual(await page.evaluate(() => [...document.getElementById('manhole-clone-manhole-size').options].map((option) => option.textContent)),
      ['48" Manhole', '48" Manhole w/ Ext', '60" Manhole', '72" Manhole', '96" Manhole']);
    assert.deepEqual(await sizeShown(), ['default-48-inch', '48', '5', '6', '0', '6', '0']);

    // Loading a sample again keeps the list.
    await openSettings(page);
    await click(page, 'input[aria-label="Set Sample Plant 2 as current profile"]');
    await waitUntil(async () => (await currentProfile(page)) === 'Sample Plant 2', { what: 'Sample Plant 2 to open' });
    assert.deepEqual(ids(dataFile(home, 'manhole_size_presets.json')), HOST_SIZE_IDS);

    // Metric and back: the size stays chosen and the engine gets its exact values.
    await openManholes(page);
    await choose(page, `${P}manhole-size`, 'default-60-inch');
    for (const [system, shown] of /** @type {const} */ ([['metric', ['1524', '152.4', '203.2', '152.4', '203.2', '0']], ['imperial', ['60', '6', '8', '6', '8', '0']]])) {
      await click(page, '#settings-menu-btn');
      // Counted before the switch: the workspace may redraw before its tab is shown again.
      const drawn = await page.evaluate(() => window.manholeDraws.length);
      await click(page, `.segmented-btn[data-value="${system}"]`);
      await click(page, '[data-tab="manhole"]');
      await page.waitForFunction((seen) => window.manholeDraws.length > seen, drawn);
      assert.deepEqual(await sizeShown(), ['default-60-inch', ...shown], system);
      // Millimetres read back through their 0.0393700787 in: the size's values to a few billionths.
      const request = await page.evaluate(() => window.manholeDraws.at(-1));
      const sent = [request.inside_diameter_in, request.wall_thickness_in, request.base_slab_thickness_in, request.top_slab_thickness_in];
      [60, 6, 8, 8].forEach((inches, index) => assert.ok(Math.abs(sent[index] - inches) < 1e-6, `${system}: ${sent}`));
    }
    // The next start shows the Customs tab, so the Manholes tab is built when the user opens it.
    await click(page, '[data-tab="custom-structure"]');
  } finally {
    await session.stop();
  }
  // The first action on a tab opened for the first time is not undone by a late restore.
  const later = await launchApp({ home });
  try {
    // The quickest user: Clear All pressed the moment the button is there.
    await later.page.evaluate(() => {
      const pane = /** @type {HTMLElement} */ (document.getElementById('manhole'));
      new MutationObserver((_, observer) => {
        const clear = /** @type {HTMLButtonElement | null} */ (pane.querySelector('#manhole-clone-clear-custom-structure-btn'));
        if (!clear) return;
        observer.disconnect();
        clear.click();
      }).observe(pane, { childList: true, subtree: true });
    });
    await click(later.page, '[data-tab="manhole"]');
    await later.page.waitForFunction(() => document.getElementById('manhole')?.getAttribute('data-form-state-loaded') === 'true');
    await openManholes(later.page);
    assert.deepEqual([await valueOf(later.page, `${P}base-height`), await valueOf(later.page, '#manhole [data-riser-row] [data-field="riser-height"]')], ['0', '0']);
    // Clear All leaves the diameter in feet.
    await typeInto(later.page, `${P}inside-width`, '5');
    await later.page.waitForFunction(() => window.manholeDraws.at(-1)?.inside_diameter_in === 60);
    assert.equal(await later.page.evaluate(() => window.manholeDraws.at(-1).base_wall_height_in), 0);
  } finally {
    await later.stop();
  }
});

test('a profile ticked before the Manholes tab was opened is what it shows; only an edit makes a profile changed', async () => {
  const home = makeHome();
  let session = await launchApp({ home });
  try {
    await openManholes(session.page);
    for (const [feet, name] of [['7', 'P7'], ['2', 'P2']]) {
      await click(session.page, '[data-tab="manhole"]');
      await typeBaseHeightFeet(session.page, feet);
      await openSettings(session.page);
      await newProfile(session.page, name);
      await waitForStatus(session.page, `Saved profile "${name}".`);
    }
    assert.equal(dataFile(home, 'P7.json').data.manhole.form_state.fields['base-height'].value, '7');
    // The next start shows the Customs tab.
    await click(session.page, '[data-tab="custom-structure"]');
  } finally {
    await session.stop();
  }

  session = await launchApp({ home });
  try {
    assert.equal(await session.page.evaluate(() => document.getElementById('manhole')?.hasAttribute('data-form-state-loaded')), false);
    await openSettings(session.page);
    await click(session.page, 'input[aria-label="Set P7 as current profile"]');
    await waitUntil(async () => (await currentProfile(session.page)) === 'P7', { what: 'P7 to open' });
    assert.equal(manholeBaseHeight(home), '7');
  } finally {
    await session.stop();
  }

  session = await launchApp({ home });
  try {
    await openManholes(session.page);
    assert.deepEqual([await valueOf(session.page, `${P}base-height`), await valueOf(session.page, `${P}base-height-unit`)], ['7', 'feet']);
    // An edit the profile does not hold, autosaved; the Manholes tab is remembered.
    await typeInto(session.page, `${P}base-height`, '9');
    await waitUntil(() => manholeBaseHeight(home) === '9', { what: 'the autosave of 9 ft' });
  } finally {
    await session.stop();
  }

  // Right after a restart nothing was edited: closing asks nothing.
  session = await launchApp({ home });
  assert.equal(await currentProfile(session.page), 'P7');
  assert.equal(await valueOf(session.page, `${P}base-height`), '9');
  assert.equal(await closesWithoutAsking(session), true);
  await session.stop();

  // A profile ticked with the Manholes tab shown, then edited: "Save" stores what the tab shows.
  session = await launchApp({ home });
  try {
    await openSettings(session.page);
    await click(session.page, 'input[aria-label="Set P2 as current profile"]');
    await waitUntil(async () => (await currentProfile(session.page)) === 'P2', { what: 'P2 to open' });
    await click(session.page, '[data-tab="manhole"]');
    assert.equal(await valueOf(session.page, `${P}base-height`), '2');
    await typeInto(session.page, `${P}base-height`, '3');
    await click(session.page, '#close-btn');
    await waitForDialog(session.page, 'You\'ve made changes to "P2".');
    await clickDialogButton(session.page, 'Save');
    await session.exited;
    assert.equal(dataFile(home, 'P2.json').data.manhole.form_state.fields['base-height'].value, '3');
  } finally {
    await session.stop();
  }
});

test('a data folder without the local storage that went with it keeps its saved form', async () => {
  const home = makeHome();
  const first = await launchApp({ home });
  try {
    await typeInto(first.page, '#inside-length', '777');
    await waitUntil(() => dataFile(home, 'custom_form_state.json').fields['inside-length'].value === '777', { what: 'the autosave of 777' });
  } finally {
    await first.stop();
  }
  // A restored backup on a new machine: the data folder alone.
  const restored = makeHome();
  cpSync(home.dataFolder, restored.dataFolder, { recursive: true });
  const session = await launchApp({ home: restored });
  try {
    assert.equal(await valueOf(session.page, '#inside-length'), '777');
    assert.equal(dataFile(restored, 'custom_form_state.json').fields['inside-length'].value, '777');
    assert.equal(await currentProfile(session.page), 'Sample Company 1');
  } finally {
    await session.stop();
  }
});
