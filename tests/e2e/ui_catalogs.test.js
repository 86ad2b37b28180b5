// The Settings page's catalog tables in the real app: coatings in SF/gal and m²/L, sealants
// with shared custom increments, the default structure sizes with their units and joints,
// and the catalogs kept across a restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome } from './harness.js';
import { click, typeInto, waitFor } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;

const openSettings = async () => {
  await click(app.page, '#settings-menu-btn');
  for (const table of ['#settings-coating-body', '#settings-sealant-body', '#settings-structure-sizes tbody']) await waitFor(app.page, `${table} tr`);
};

before(async () => {
  app = await launchApp({ home });
  await openSettings();
});
after(async () => { await app?.stop(); });

/** @param {string} key */
const stored = (key) => app.page.evaluate((k) => JSON.parse(localStorage.getItem(k) ?? 'null'), key);
/** @param {string} selector */
const value = (selector) => app.page.evaluate((s) => /** @type {HTMLInputElement} */ (document.querySelector(s)).value, selector);
/** Types into a field and leaves it with Tab, as a user finishing an entry. */
const enter = async (/** @type {string} */ selector, /** @type {string} */ text) => {
  await typeInto(app.page, selector, text);
  await app.page.keyboard.press('Tab');
};
/** Chooses an entry of an open drop-down list by its text, or presses its delete button. */
const pickFromList = async (/** @type {string} */ text, /** @type {boolean} */ remove = false) => {
  const centre = await app.page.evaluate(([label, del]) => {
    const row = [...document.querySelectorAll('.option-dropdown-list .option-dropdown-row')]
      .find((r) => r.querySelector('.option-dropdown-choice')?.textContent === label);
    const target = del ? row?.querySelector('.option-dropdown-delete') : row?.querySelector('.option-dropdown-choice');
    const rect = target?.getBoundingClientRect();
    return rect ? { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 } : null;
  }, [text, remove]);
  assert.ok(centre, `no list entry ${text}`);
  await app.page.mouse.click(centre.x, centre.y);
};

/** Chooses an option of a native select by its text (the engine lacks what playwright's selectOption checks). */
const choose = (/** @type {string} */ selector, /** @type {string} */ label) => app.page.evaluate(([s, text]) => {
  const select = /** @type {HTMLSelectElement} */ (document.querySelector(s));
  select.focus();
  select.value = [...select.options].find((option) => option.text === text)?.value ?? '';
  select.dispatchEvent(new Event('change', { bubbles: true }));
}, [selector, label]);

const coatingRow = (/** @type {number} */ n) => `#settings-coating-body tr:nth-child(${n})`;
const sealantRow = (/** @type {number} */ n) => `#settings-sealant-body tr:nth-child(${n})`;
const manholeRow = (/** @type {number} */ n) => `[data-structure-size-table="manholes"] tbody tr:nth-child(${n})`;

test('coatings: 50 SF/gal reads 1.2271 m²/L and comes back exactly; bad coverage keeps the stored value', async () => {
  const coverage = `${coatingRow(1)} input[aria-label="Coverage in SF per gallon"]`;
  assert.equal(await value(coverage), '50');
  await click(app.page, '[data-coating-settings-unit="metric"]');
  assert.equal(await value(coverage), '1.2271');
  assert.equal(await app.page.textContent('#settings-coating-coverage-unit-label'), 'm² per liter');
  await click(app.page, '[data-coating-settings-unit="imperial"]');
  assert.equal(await value(coverage), '50');
  assert.equal((await stored('dovrin.companyCoatings.v1'))[0].coverage, 50);

  // A typed metric value is converted back; letters and negatives change nothing.
  await click(app.page, '[data-coating-settings-unit="metric"]');
  await enter(coverage, '2');
  assert.ok(Math.abs((await stored('dovrin.companyCoatings.v1'))[0].coverage - (2 / 0.09290304) * 3.785411784) < 1e-9);
  await click(app.page, '[data-coating-settings-unit="imperial"]');
  await enter(coverage, '-5');
  assert.equal(await value(coverage), '81.4917');
  await enter(`${coatingRow(2)} input[aria-label="Coverage in SF per gallon"]`, 'abc');
  assert.equal((await stored('dovrin.companyCoatings.v1'))[1].coverage, 150);
  assert.equal(await value(`${coatingRow(2)} input[aria-label="Coverage in SF per gallon"]`), '150');
});

test('coatings: renaming is saved and announced at once; an emptied name shows the catalog name; add and delete', async () => {
  const events = app.page.evaluate(() => new Promise((resolve) => {
    window.addEventListener('dovrin-coatings-changed', (event) => resolve(/** @type {CustomEvent} */ (event).detail), { once: true });
  }));
  await typeInto(app.page, `${coatingRow(1)} input[aria-label="Coating name"]`, 'Epoxy');
  const detail = await events;
  assert.equal(detail.source, 'settings');
  assert.equal((await stored('dovrin.companyCoatings.v1'))[0].name, 'Epoxy');

  await enter(`${coatingRow(2)} input[aria-label="Coating name"]`, ' ');
  assert.equal(await value(`${coatingRow(2)} input[aria-label="Coating name"]`), 'Coating 2');

  await click(app.page, `${coatingRow(2)} button[aria-label="Add coating"]`);
  const focused = await app.page.evaluate(() => {
    const input = /** @type {HTMLInputElement} */ (document.activeElement);
    return [input.value, input.selectionStart, input.selectionEnd];
  });
  assert.deepEqual(focused, ['New Coating', 0, 11]);
  assert.equal((await stored('dovrin.companyCoatings.v1'))[2].coverage, 150);
  for (const name of ['New Coating', 'Coating 2', 'Epoxy']) await click(app.page, `button[aria-label="Delete ${name}"]`);
  // A catalog emptied by its last delete is saved as the built-in list.
  assert.deepEqual(await stored('dovrin.companyCoatings.v1'), [{ id: 'default-coating', name: 'Default Coating', coverage: 50 }]);
});

test('sealants: both package lengths are kept across the unit toggle; custom increment 2 is added and deleted everywhere', async () => {
  const length = `${sealantRow(1)} .catalog-with-mark input`;
  assert.equal(await value(length), '116');
  await click(app.page, `${sealantRow(1)} [data-sealant-package-value="roll"]`);
  assert.equal(await value(length), '14.5');
  assert.equal(await app.page.getAttribute(length, 'aria-label'), 'roll length in feet');
  await enter(length, '0');
  assert.equal(await value(length), '14.5');
  const [first] = await stored('dovrin.companySealants.v1');
  assert.deepEqual([first.unitType, first.rollLengthFeet, first.boxLengthFeet, first.lengthFeet], ['roll', 14.5, 116, 14.5]);

  await click(app.page, `${sealantRow(1)} .option-dropdown-trigger`);
  await pickFromList('Custom');
  await enter(`${sealantRow(1)} input[aria-label="Custom rounding increment"]`, '2');
  await click(app.page, `${sealantRow(1)} .catalog-custom-add`);
  await click(app.page, `${sealantRow(2)} .option-dropdown-trigger`);
  await pickFromList('2');
  const increments = async () => (await stored('dovrin.companySealants.v1')).map((/** @type {any} */ s) => s.roundingIncrement);
  assert.deepEqual((await increments()).slice(0, 3), ['2', '2', '0.01']);
  assert.deepEqual((await stored('dovrin.globalSettings')).customOptions.sealantRoundingIncrement, [2]);

  await click(app.page, `${sealantRow(3)} .option-dropdown-trigger`);
  await pickFromList('2', true);
  assert.deepEqual((await increments()).slice(0, 3), ['whole', 'whole', '0.01']);
  assert.deepEqual((await stored('dovrin.globalSettings')).customOptions.sealantRoundingIncrement, []);
  assert.equal(await app.page.textContent(`${sealantRow(1)} .option-dropdown-label`), 'Whole');
});

test('sealants in metric: lengths in metres and laps in millimetres', async () => {
  await click(app.page, '[data-sealant-settings-unit="metric"]');
  assert.equal(await value(`${sealantRow(2)} .catalog-with-mark input`), '22.098');
  await enter(`${sealantRow(2)} input[aria-label="Sealant lap in millimeters"]`, '25.4');
  assert.equal((await stored('dovrin.companySealants.v1'))[1].lapInches, 1);
  await click(app.page, '[data-sealant-settings-unit="imperial"]');
  assert.equal((await stored('dovrin.companySealants.v1'))[1].boxLengthFeet, 72.5);
});

test('manhole sizes: feet, the workspace sizes kept, default joint cleared with its designs, arrow keys', async () => {
  await app.page.evaluate(() => {
    const sizes = JSON.parse(localStorage.getItem('dovrin.manholeSizePresets.v1') ?? '[]');
    sizes.push({ id: 'mine', label: 'Mine', diameter_in: 54, wall_thickness_in: 5, source: 'calculator' });
    localStorage.setItem('dovrin.manholeSizePresets.v1', JSON.stringify(sizes));
  });
  await click(app.page, '[data-structure-size-table="manholes"] [data-structure-size-unit="feet"]');
  // The host's sizes, the smallest first; made 3 ft it stays the first.
  const diameter = `${manholeRow(1)} input[aria-label="Diameter"]`;
  assert.equal(await value(diameter), "4'");
  await enter(diameter, '3');
  assert.equal(await value(diameter), "3'");
  // Letters would leave the size without a diameter and drop it: the stored one stays.
  await enter(diameter, 'abc');
  assert.equal(await value(diameter), "3'");
  const sizes = await stored('dovrin.manholeSizePresets.v1');
  assert.deepEqual(sizes.map((/** @type {any} */ s) => [s.label, s.diameter_in]),
    [['48" Manhole', 36], ['48" Manhole w/ Ext', 48], ['Mine', 54], ['60" Manhole', 60], ['72" Manhole', 72], ['96" Manhole', 96]]);
  const rows = await app.page.evaluate(() => document.querySelectorAll('[data-structure-size-table="manholes"] tbody tr').length);
  assert.equal(rows, 5, 'the workspace size is not listed');

  // Choosing a joint sets both sides; clearing it removes them again.
  const joint = `${manholeRow(1)} select[aria-label="Default joint"]`;
  await choose(joint, 'Manhole 48');
  let [size] = (await stored('dovrin.manholeSizePresets.v1')).filter((/** @type {any} */ s) => s.label === '48" Manhole');
  assert.deepEqual([size.top_joint_mode, size.bottom_joint_mode, size.top_joint_design_id === size.default_joint_design_id], ['add', 'add', true]);
  await choose(joint, 'Default Joint');
  [size] = (await stored('dovrin.manholeSizePresets.v1')).filter((/** @type {any} */ s) => s.label === '48" Manhole');
  assert.deepEqual(['default_joint_design_id', 'top_joint_design_id', 'top_joint_mode', 'bottom_joint_design_id'].filter((k) => k in size), []);

  const hostSizes = await app.invoke('cmd_load_manhole_size_presets');
  assert.deepEqual(hostSizes.value.map((/** @type {any} */ s) => s.diameter_in), [36, 48, 54, 60, 72, 96]);

  await app.page.focus(diameter);
  for (const key of ['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowLeft']) await app.page.keyboard.press(key);
  const focused = await app.page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  assert.equal(focused, 'Default joint');
});

test('box sizes: other presets kept, a new box copied from the last one, an emptied table saved as the built-in box', async () => {
  await app.page.evaluate(() => {
    const presets = JSON.parse(localStorage.getItem('dovrin.topSizePresets.v1') ?? '[]');
    presets.push({ id: 'round-top', label: 'Round Top', shape: 'round', diameter_in: 48 });
    localStorage.setItem('dovrin.topSizePresets.v1', JSON.stringify(presets));
  });
  const event = app.page.evaluate(() => new Promise((resolve) => {
    window.addEventListener('dovrin-structure-sizes-changed', (e) => resolve(/** @type {CustomEvent} */ (e).detail), { once: true });
  }));
  await click(app.page, '[data-structure-size-table="boxes"] .catalog-add-btn');
  assert.deepEqual(await event, { kind: 'boxes', source: 'settings' });
  assert.equal(await app.page.evaluate(() => /** @type {HTMLInputElement} */ (document.activeElement).value), 'New Box Size');
  let presets = await stored('dovrin.topSizePresets.v1');
  assert.deepEqual(presets.map((/** @type {any} */ p) => [p.label, p.side_1_in, p.side_2_in]),
    [['Round Top', undefined, undefined], ["3'x4' Box", 36, 48], ["4'x4' Box", 48, 48], ['New Box Size', 48, 48]]);
  for (const label of ['New Box Size', "4'x4' Box", "3'x4' Box"]) await click(app.page, `button[aria-label="Delete ${label}"]`);
  presets = await stored('dovrin.topSizePresets.v1');
  assert.deepEqual(presets.map((/** @type {any} */ p) => p.id), ['round-top', 'default-5x8-box']);
});

test('the catalogs and sizes survive a restart', async () => {
  await app.stop();
  app = await launchApp({ home });
  await openSettings();
  assert.equal((await stored('dovrin.companySealants.v1'))[0].unitType, 'roll');
  assert.equal(await value(`${manholeRow(1)} input[aria-label="Diameter"]`), "3'");
  assert.equal(await value(`${coatingRow(1)} input[aria-label="Coating name"]`), 'Default Coating');
  const file = JSON.parse(readFileSync(join(home.dataFolder, 'manhole_size_presets.json'), 'utf8'));
  assert.deepEqual(file.map((/** @type {any} */ s) => s.diameter_in), [36, 48, 54, 60, 72, 96]);
});
