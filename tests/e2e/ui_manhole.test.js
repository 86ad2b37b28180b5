// The Manholes tab in the real app: the engine's worked example typed into the form, risers
// sent bottom-up, joint rows in the breakdown, the size list's "Special" state, a wide wall
// opening's warning, and the size list and a legacy riser height across a restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, makeHome, waitUntil } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
const P = '#manhole-clone-';

/** Starts the app on the Manholes tab, its form restored and its requests recorded. */
async function start() {
  app = await launchApp({ home });
  await click(app.page, '[data-tab="manhole"]');
  await app.page.waitForFunction(() => document.getElementById('manhole')?.getAttribute('data-form-state-loaded') === 'true');
  await app.page.evaluate(() => {
    window.manholeDraws = [];
    document.getElementById('manhole')?.addEventListener('manhole-results-drawn', (event) => window.manholeDraws.push(event.detail.request));
  });
}

before(start);
after(async () => { await app?.stop(); });

const RESULT_IDS = ['total-weight', 'total-cy', 'price-per-cy-result', 'structure-gallons-label', 'base-gallons-detail'];
const results = () => app.page.evaluate((ids) => ids.map((id) => document.getElementById(`manhole-clone-${id}`)?.textContent), RESULT_IDS);
const lastRequest = () => app.page.evaluate(() => window.manholeDraws.at(-1));
/** Waits for a draw after the edits made since `count` draws. @param {number} count */
const drawAfter = (count) => app.page.waitForFunction((seen) => window.manholeDraws.length > seen, count, { timeout: 15000 });
const draws = () => app.page.evaluate(() => window.manholeDraws.length);
/** Chooses an option as the user's pick does: the value, then a change event. @param {string} selector @param {string} value */
const choose = (selector, value) => app.page.evaluate(([target, chosen]) => {
  const select = /** @type {HTMLSelectElement} */ (document.querySelector(target));
  select.value = chosen;
  select.dispatchEvent(new Event('change', { bubbles: true }));
}, [selector, value]);
/** @param {string} selector */
const valueOf = (selector) => app.page.evaluate((target) => /** @type {HTMLInputElement} */ (document.querySelector(target)).value, selector);
const riserCount = () => app.page.evaluate(() => document.querySelectorAll('#manhole [data-riser-row]').length);
const productLabels = () => app.page.evaluate(() => [...document.querySelectorAll('#manhole .breakdown-table tbody tr')]
  .map((row) => (row.classList.contains('breakdown-joint-gap-row') ? 'joint' : row.querySelector('.breakdown-marker')?.textContent ?? '')));

/** @param {[string, string][]} entries */
async function typeFields(entries) {
  for (const [id, text] of entries) await typeInto(app.page, `${P}${id}`, text);
}

async function clearRows() {
  for (const table of ['riser-schedule', 'round-openings-schedule', 'rect-openings-schedule']) {
    while (await app.page.evaluate((id) => document.querySelectorAll(`#manhole-clone-${id} .schedule-clear-btn`).length > 1, table)) {
      await click(app.page, `${P}${table} .schedule-clear-btn`);
    }
    await click(app.page, `${P}${table} .schedule-clear-btn`);
  }
}

test('the D = 48 example typed into the form gives the engine numbers', async () => {
  await choose(`${P}default-joint-design`, '');
  await clearRows();
  // Wall heights go in last: a wall thickness cleared mid-typing beside a wall height is an engine error.
  await typeFields([['base-height', '0'], ['mono-top-height', '0'], ['unit-weight', '4000'], ['price-per-cy', '100'], ['inside-width', '48'],
    ['wall-thickness', '5'], ['bottom-thickness', '6'], ['base-extension', '6'], ['top-thickness', '0'], ['top-extension', '0'],
    ['capacity-deduction', '0'], ['base-height', '48']]);
  await app.page.waitForFunction(() => document.getElementById('manhole-clone-total-cy')?.textContent === '1.3514 CY', null, { timeout: 15000 })
    .catch(async (error) => { throw new Error(`${error.message}: ${JSON.stringify(await results())} ${JSON.stringify(await lastRequest())}`); });
  const [weight, volume, , label, gallons] = await results();
  // 23.1256 + 13.3627 ft³ = 1.3514 CY, 5,405.67 LB, round(48 × π × 576 / 1728 × 7.48) = 376 gal.
  assert.deepEqual([weight, volume, label, gallons], ['5,406 LB', '1.3514 CY', 'Structure Gallons (-0")', '376 gal']);
  const request = await lastRequest();
  assert.deepEqual([request.inside_diameter_in, request.wall_thickness_in, request.base_wall_height_in, request.base_slab_thickness_in,
    request.base_extension_in, request.risers, request.joint_gaps, request.price_per_cy, request.unit_weight], [48, 5, 48, 6, 6, [], [], 100, 4000]);
});

test('risers of 4, 3 and 2 ft listed highest first are sent bottom-up; joint rows stand between the pieces', async () => {
  while (await riserCount() < 3) await click(app.page, '#manhole .custom-add-row');
  const rows = await app.page.evaluate(() => [...document.querySelectorAll('#manhole [data-riser-row] [data-field="riser-height"]')].map((input) => input.id || ''));
  assert.equal(rows.length, 3);
  for (const [index, feet] of ['4', '3', '2'].entries()) {
    const selector = `#manhole [data-riser-row]:nth-of-type(${index + 1}) [data-field="riser-height"]`;
    await typeInto(app.page, selector, feet);
  }
  await typeInto(app.page, `${P}top-thickness`, '8');
  const seen = await draws();
  await drawAfter(seen);
  await app.page.waitForFunction(() => (window.manholeDraws.at(-1)?.risers ?? []).length === 3, null, { timeout: 15000 });
  const request = await lastRequest();
  assert.deepEqual(request.risers.map((riser) => riser.height_in), [24, 36, 48]);
  assert.deepEqual(request.joint_gaps.map((gap) => gap.id), ['top__riser-2', 'riser-2__riser-1', 'riser-1__riser-0', 'riser-0__base']);

  const joints = `${P}show-breakdown-joints`;
  if (!(await app.page.evaluate((target) => /** @type {HTMLInputElement} */ (document.querySelector(target)).checked, joints))) await click(app.page, joints);
  assert.deepEqual(await productLabels(), ['E', 'joint', 'D', 'joint', 'C', 'joint', 'B', 'joint', 'A']);
  await click(app.page, joints);
  assert.deepEqual(await productLabels(), ['E', 'D', 'C', 'B', 'A']);
});

test('the host\'s 48 inch size goes "Special" when the wall changes and comes back when it is typed again', async () => {
  await choose(`${P}manhole-size`, 'default-48-inch');
  const fields = () => app.page.evaluate(() => ['inside-width', 'wall-thickness', 'bottom-thickness', 'base-extension', 'top-thickness', 'top-extension']
    .map((id) => document.getElementById(`manhole-clone-${id}`)?.value));
  assert.deepEqual(await fields(), ['48', '5', '6', '0', '6', '0']);
  await typeInto(app.page, `${P}wall-thickness`, '6');
  assert.equal(await valueOf(`${P}manhole-size`), '__special_manhole_size__');
  await typeInto(app.page, `${P}wall-thickness`, '5');
  assert.equal(await valueOf(`${P}manhole-size`), 'default-48-inch');
  assert.equal(await app.page.evaluate(() => document.getElementById('manhole-clone-wall-thickness')?.classList.contains('manhole-size-derived')), true);
});

test('a wall opening wider than the diameter is limited and warned about', async () => {
  await click(app.page, `${P}wall-openings-toggle`);
  await typeInto(app.page, '#manhole [data-wall-rect-opening-row] [data-field="wall-rect-width"]', '60');
  await typeInto(app.page, '#manhole [data-wall-rect-opening-row] [data-field="wall-rect-height"]', '12');
  await app.page.waitForFunction(() => document.getElementById('manhole-clone-warnings-list')?.textContent?.includes('wider than the manhole inside diameter'), null, { timeout: 15000 });
  assert.equal(await app.page.evaluate(() => document.getElementById('manhole-clone-warnings-list')?.hidden), false);
});

test('a new size and a riser stored as 42993 inches survive a restart: the size in both stores, the riser as 4 ft', async () => {
  await typeInto(app.page, `${P}inside-width`, '50');
  await click(app.page, `${P}add-manhole-size-btn`);
  await app.page.waitForFunction(() => document.querySelector('.prompt-dialog-input') !== null);
  assert.equal(await valueOf('.prompt-dialog-input'), '50 inch Manhole');
  await typeInto(app.page, '.prompt-dialog-input', 'Test 50');
  await click(app.page, '.confirm-dialog-confirm');
  await app.page.waitForFunction(() => document.querySelector('.prompt-dialog-input') === null);
  const added = await app.page.evaluate(() => document.getElementById('manhole-clone-manhole-size')?.selectedOptions[0]?.textContent);
  assert.equal(added, 'Test 50');

  const riser = '#manhole [data-riser-row] [data-field="riser-height"]';
  await choose('#manhole [data-riser-row] [data-field="riser-height-unit"]', 'inches');
  await typeInto(app.page, riser, '42993');
  // The autosave has written it locally; give its host write a moment before closing.
  await app.page.waitForFunction(() => (localStorage.getItem('dovrin.manholeFormState.v1') ?? '').includes('"42993"'), null, { timeout: 15000 });
  await waitUntil(async () => JSON.stringify((await app.invoke('cmd_load_manhole_form_state', {})).value).includes('"42993"'),
    { what: 'the host copy of the manhole form', timeout: 15000 });
  await app.stop();
  await start();
  const { value: stored } = await app.invoke('cmd_load_manhole_size_presets', {});
  assert.ok(stored.some((size) => size.label === 'Test 50' && size.diameter_in === 50 && size.source === 'calculator'));
  const options = await app.page.evaluate(() => [...document.getElementById('manhole-clone-manhole-size').options].map((option) => option.textContent));
  assert.ok(options.includes('Test 50'));
  assert.deepEqual([await valueOf(riser), await valueOf('#manhole [data-riser-row] [data-field="riser-height-unit"]')], ['4', 'feet']);
});

test('the size drop-down: only sizes made here carry a delete button; arrows, Delete and Escape work from the keyboard', async () => {
  const made = await app.page.evaluate(() => [...document.getElementById('manhole-clone-manhole-size').options].find((option) => option.textContent === 'Test 50')?.value);
  await choose(`${P}manhole-size`, made);
  const trigger = '#manhole .manhole-size-control .option-dropdown-trigger';
  assert.equal(await app.page.evaluate((target) => document.querySelector(target)?.textContent, trigger), 'Test 50');
  await app.page.focus(trigger);
  await app.page.keyboard.press('ArrowDown');
  await app.page.waitForFunction(() => document.activeElement?.classList.contains('option-dropdown-choice'));
  const rows = await app.page.evaluate(() => [...document.querySelectorAll('.option-dropdown-list .option-dropdown-row')]
    .map((row) => [row.querySelector('.option-dropdown-choice')?.textContent, row.querySelector('.option-dropdown-delete')?.getAttribute('aria-label') ?? null]));
  assert.deepEqual(rows, [['48" Manhole', null], ['48" Manhole w/ Ext', null], ['Test 50', 'Delete Test 50'], ['60" Manhole', null],
    ['72" Manhole', null], ['96" Manhole', null]]);
  assert.equal(await app.page.evaluate(() => document.activeElement?.textContent), 'Test 50');
  await app.page.keyboard.press('ArrowUp');
  assert.equal(await app.page.evaluate(() => document.activeElement?.textContent), '48" Manhole w/ Ext');
  await app.page.keyboard.press('Escape');
  await app.page.waitForFunction((target) => !document.querySelector('.option-dropdown-list') && document.activeElement === document.querySelector(target), trigger);

  await app.page.keyboard.press('ArrowDown');
  await app.page.waitForFunction(() => document.activeElement?.textContent === 'Test 50');
  await app.page.keyboard.press('Delete');
  await app.page.waitForFunction(() => document.querySelector('.confirm-dialog-message')?.textContent === 'Delete "Test 50" from the manhole size list?');
  await click(app.page, '.confirm-dialog-confirm');
  await app.page.waitForFunction(() => ![...document.getElementById('manhole-clone-manhole-size').options].some((option) => option.textContent === 'Test 50'));
  // The deleted size was the selected one: the first size is chosen and applied.
  assert.equal(await valueOf(`${P}manhole-size`), 'default-48-inch');
  assert.equal(await valueOf(`${P}inside-width`), '48');
  const { value: stored } = await app.invoke('cmd_load_manhole_size_presets', {});
  assert.ok(!stored.some((size) => size.label === 'Test 50'));
});

test('in metric a price of 100 per m³ and 2400 KG per m³ are sent per cubic yard', async () => {
  await click(app.page, '#settings-menu-btn');
  await click(app.page, '.segmented-btn[data-value="metric"]');
  await click(app.page, '[data-tab="manhole"]');
  try {
    assert.equal(await app.page.evaluate(() => document.getElementById('manhole-clone-price-per-cy-label')?.textContent), 'Price per m³');
    await choose(`${P}weight-unit`, 'kg');
    await typeFields([['unit-weight', '2400'], ['price-per-cy', '100']]);
    const expectedWeight = 2400 * 2.20462262185 * 0.764554857984;
    await app.page.waitForFunction((lb) => Math.abs((window.manholeDraws.at(-1)?.unit_weight ?? 0) - lb) < 1e-6, expectedWeight, { timeout: 15000 });
    const request = await lastRequest();
    assert.ok(Math.abs(request.price_per_cy - 76.4554857984) < 1e-9, String(request.price_per_cy));
    assert.equal(request.weight_unit, 'kg');
    await click(app.page, '#manhole [data-custom-part="capacity-deduction"] .unit-toggle-btn[data-value="meters"]');
    await typeFields([['capacity-deduction', '0.3']]);
    await app.page.waitForFunction(() => document.getElementById('manhole-clone-structure-gallons-label')?.textContent === 'Structure Liters (-300)', null, { timeout: 15000 });
  } finally {
    await click(app.page, '#settings-menu-btn');
    await click(app.page, '.segmented-btn[data-value="imperial"]');
    await click(app.page, '[data-tab="manhole"]');
  }
});

test('a profile applied in the tab replaces the size list and shows its form; the list survives a restart', async () => {
  await app.page.evaluate(async () => {
    const module = (/** @type {string} */ path) => import(new URL(path, document.baseURI).href);
    const { applySetup } = await module('components/profile_manager/setup_state.js');
    const { MANHOLE_FORM_RECORD } = await module('components/calculator_workspace/form_records.js');
    const form = structuredClone(MANHOLE_FORM_RECORD.current());
    for (const [id, value] of [['manhole-size', 'profile-54'], ['inside-width', '54'], ['width-unit', 'inches'], ['inside-length', '54'], ['length-unit', 'inches']]) form.fields[id] = { value };
    const size = { id: 'profile-54', label: 'Profile 54', diameter_in: 54, wall_thickness_in: 5, base_slab_thickness_in: 6, base_extension_in: 4, top_slab_thickness_in: 8, top_extension_in: 0 };
    await applySetup({ manhole: { form_state: form, manhole_size_presets: [size] } }, () => ({}));
  });
  const shown = () => app.page.evaluate(() => [...document.getElementById('manhole-clone-manhole-size').options].map((option) => option.textContent));
  assert.deepEqual(await shown(), ['Profile 54']);
  assert.equal(await app.page.evaluate((target) => document.querySelector(target)?.textContent, '#manhole .manhole-size-control .option-dropdown-trigger'), 'Profile 54');
  assert.equal(await valueOf(`${P}inside-width`), '54');
  const { value: stored } = await app.invoke('cmd_load_manhole_size_presets', {});
  assert.deepEqual(stored.map((size) => size.id), ['profile-54']);
  await app.stop();
  await start();
  assert.deepEqual(await shown(), ['Profile 54']);
});

test('Clear All: zeros, a capacity deduction of 1 ft, no results; the size choice stays', async () => {
  await click(app.page, `${P}clear-custom-structure-btn`);
  await app.page.waitForFunction(() => document.getElementById('manhole-clone-structure-gallons-label')?.textContent === "Structure Gallons (-1')");
  assert.deepEqual([await valueOf(`${P}inside-width`), await valueOf(`${P}capacity-deduction`), await valueOf(`${P}manhole-size`)], ['0', '1', 'profile-54']);
  assert.equal(await app.page.evaluate(() => document.querySelectorAll('#manhole .manhole-size-derived').length), 0);
});
