// The custom workspace in the real app: sizes typed into the form give the engine's worked
// examples, row rules, the three tabs, metric prices, errors, and the form across restarts.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, makeHome, waitUntil } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;

/** Opens a tab of the workspace and waits until its form is restored. @param {string} tab */
async function openTab(tab) {
  await click(app.page, `[data-tab="${tab}"]`);
  await app.page.waitForFunction((key) => {
    const pane = document.getElementById('custom-structure');
    return pane?.getAttribute('data-form-state-loaded') === 'true' && pane.getAttribute('data-shared-custom-tab') === key;
  }, tab);
}

async function start() {
  app = await launchApp({ home });
  await openTab('custom-structure');
  await app.page.evaluate(() => {
    window.customDraws = [];
    document.getElementById('custom-structure')?.addEventListener('custom-results-drawn', (event) => window.customDraws.push(event.detail.request));
  });
}

before(start);
after(async () => { await app?.stop(); });

const RESULT_IDS = ['total-weight', 'total-cy', 'price-per-cy-result', 'base-gallons-detail-label', 'base-gallons-detail'];
const results = () => app.page.evaluate((ids) => ids.map((id) => document.getElementById(id)?.textContent), RESULT_IDS);
/** @param {string} text */
const waitForVolume = (text) => app.page.waitForFunction((expected) => document.getElementById('total-cy')?.textContent === expected, text, { timeout: 5000 });
/** The last request sent (null when the sizes left nothing to compute). */
const lastRequest = () => app.page.evaluate(() => window.customDraws.at(-1));
/** @param {string} id @param {string} unit */
const chooseUnit = (id, unit) => click(app.page, `.custom-field[data-custom-part="${id}"] .unit-toggle-btn[data-value="${unit}"]`);
/** @param {number} cubicFeet */
const cyText = (cubicFeet) => `${(Math.round((cubicFeet / 27) * 1e4) / 1e4).toFixed(4)} CY`;
/** @param {string} selector */
const rowValues = (selector, fields) => app.page.evaluate(([target, names]) => [...document.querySelectorAll(target)]
  .map((row) => names.map((name) => /** @type {HTMLInputElement} */ (row.querySelector(`[data-field="${name}"]`)).value)), [selector, fields]);

test('the 48 × 48 box typed into the form gives the engine example', async () => {
  for (const [id, text] of [['inside-length', '4'], ['inside-width', '4'], ['wall-thickness', '6'], ['base-height', '4'], ['bottom-thickness', '6'],
    ['base-extension', '0'], ['top-thickness', '6'], ['top-extension', '0'], ['mono-top-height', '0'], ['capacity-deduction', '12']]) {
    await typeInto(app.page, `#${id}`, text);
  }
  await click(app.page, '#riser-schedule .schedule-clear-btn');
  await click(app.page, '#rect-openings-schedule .schedule-clear-btn');
  // Walls 1296 × 48 / 1728 = 36 ft³, base and top slabs 12.5 ft³ each: 61 ft³; 3 ft × 16 ft² × 7.48 = 359 gallons.
  await waitForVolume(cyText(61));
  assert.deepEqual(await results(), ['9,037 LB', '2.2593 CY', '$2,260', 'Structure Gallons (-12")', '359 gal']);
  const request = await lastRequest();
  assert.deepEqual([request.l_in, request.w_in, request.base_height_in, request.risers, request.rect_top_openings, request.capacity_deduction_in],
    [48, 48, 48, [], [], 12]);
});

test('a riser quantity of 3 leaves three lettered riser rows of one piece each', async () => {
  await typeInto(app.page, '#riser-schedule [data-field="riser-height"]', '4');
  assert.deepEqual(await rowValues('#riser-schedule [data-riser-row]', ['riser-height', 'riser-quantity']), [['4', '1']]);
  await typeInto(app.page, '#riser-schedule [data-field="riser-quantity"]', '3');
  assert.deepEqual(await rowValues('#riser-schedule [data-riser-row]', ['riser-height', 'riser-quantity']), [['4', '1'], ['4', '1'], ['4', '1']]);
  assert.deepEqual(await app.page.$$eval('#riser-schedule .riser-letter', (nodes) => nodes.map((node) => node.textContent)), ['D', 'C', 'B']);
  // Three risers of 36 ft³ on the 61 ft³ box.
  await waitForVolume(cyText(61 + 3 * 36));
  assert.deepEqual((await lastRequest()).risers, [{ height_in: 48, quantity: 1 }, { height_in: 48, quantity: 1 }, { height_in: 48, quantity: 1 }]);
});

test('a 60 % base opening gets an auto-filled 40 % continuation in the lowest riser', async () => {
  await click(app.page, '#wall-openings-toggle');
  await typeInto(app.page, '#wall-round-openings-schedule [data-field="wall-round-width"]', '30');
  assert.deepEqual(await rowValues('#wall-round-openings-schedule [data-wall-round-opening-row]', ['wall-round-height', 'wall-round-quantity']), [['30', '1']]);
  await typeInto(app.page, '#wall-round-openings-schedule [data-field="wall-round-allocation"]', '60');
  const fields = ['wall-round-width', 'wall-round-height', 'wall-round-part', 'wall-round-allocation', 'wall-round-quantity'];
  assert.deepEqual(await rowValues('#wall-round-openings-schedule [data-wall-round-opening-row]', fields),
    [['30', '30', 'base', '60', '1'], ['30', '30', 'riser-0', '40', '1']]);
  assert.deepEqual(await app.page.$$eval('#wall-round-openings-schedule [data-wall-round-opening-row]', (rows) => rows.map((row) => [
    row.getAttribute('data-wall-opening-auto-fill'), row.getAttribute('data-wall-opening-group-id') === rows[0].getAttribute('data-wall-opening-group-id'),
  ])), [[null, true], ['true', true]]);
  assert.equal(await app.page.$eval('#wall-opening-split-warning', (node) => /** @type {HTMLElement} */ (node).hidden), true);
  // The whole ellipse π × 15 × 15 × 6 in³ comes off once.
  await app.page.waitForFunction(() => window.customDraws.at(-1)?.round_wall_openings.length === 2);
  assert.equal((await results())[1], cyText(169 - (Math.PI * 15 * 15 * 6) / 1728));
  assert.deepEqual((await lastRequest()).round_wall_openings, [
    { width_in: 30, height_in: 30, quantity: 1, part: 'base', allocation_percent: 60 },
    { width_in: 30, height_in: 30, quantity: 1, part: 'riser-0', allocation_percent: 40 },
  ]);
});

test('letters in a dimension show zero results without a calculation; an engine error is an "Error: " message', async () => {
  const before = await app.page.evaluate(() => window.customDraws.length);
  await typeInto(app.page, '#inside-length', 'abc');
  await waitForVolume('0.0000 CY');
  assert.deepEqual((await results()).slice(0, 3), ['0 LB', '0.0000 CY', '$0']);
  assert.ok(await app.page.evaluate((count) => window.customDraws.slice(count).every((request) => request === null), before));
  await typeInto(app.page, '#inside-length', '4');
  const volume = cyText(169 - (Math.PI * 15 * 15 * 6) / 1728);
  await waitForVolume(volume);

  await typeInto(app.page, '#wall-thickness', '-1');
  await app.page.waitForFunction(() => document.querySelector('.confirm-dialog-message')?.textContent === 'Error: wall thickness cannot be negative');
  assert.equal((await results())[1], volume);
  await app.page.keyboard.press('Enter');
  await app.page.waitForFunction(() => !document.querySelector('.confirm-dialog-message'));
  await typeInto(app.page, '#wall-thickness', '6');
  await waitForVolume(volume);
});

test('Tops: outside dimensions of 60 in on 6 in walls send 48 × 48; Customs comes back as it was', async () => {
  await openTab('tops');
  await chooseUnit('inside-length', 'inches');
  await chooseUnit('inside-width', 'inches');
  await typeInto(app.page, '#inside-length', '48');
  await typeInto(app.page, '#inside-width', '48');
  await click(app.page, '#tops-use-outside-dimensions');
  assert.deepEqual(await app.page.evaluate(() => ['inside-length', 'inside-width', 'inside-length-label', 'structure-section-title']
    .map((id) => (id === 'structure-section-title' ? document.querySelector('.structure-section-title') : document.getElementById(id))?.[id.endsWith('label') || id.startsWith('structure') ? 'textContent' : 'value'])),
  ['60', '60', 'Outside Top Side 1', 'Top']);
  // Only the 60 × 60 × 6 slab: 12.5 ft³.
  await waitForVolume(cyText(12.5));
  const request = await lastRequest();
  assert.deepEqual([request.calculator_mode, request.l_in, request.w_in, request.base_quantity, request.risers, request.joint_gaps.map((gap) => gap.id)],
    ['tops', 48, 48, 0, [], ['top__tops-under-top']]);
  await openTab('custom-structure');
  await waitForVolume(cyText(169 - (Math.PI * 15 * 15 * 6) / 1728));
  assert.equal(await app.page.$eval('#inside-length', (input) => /** @type {HTMLInputElement} */ (input).value), '4');
});

test('Weir Walls: 10 ft by 4 ft, 8 in thick; an opening with no riser to continue into is flagged', async () => {
  await openTab('weir-walls');
  // Entered for the first time: the wall openings start empty and closed.
  assert.deepEqual(await rowValues('#wall-round-openings-schedule [data-wall-round-opening-row]', ['wall-round-width', 'wall-round-allocation', 'wall-round-quantity']), [['0', '100', '0']]);
  await chooseUnit('inside-width', 'feet');
  await typeInto(app.page, '#inside-width', '10');
  await typeInto(app.page, '#base-height', '4');
  await typeInto(app.page, '#wall-thickness', '8');
  // 120 × 48 × 8 / 1728 ft³.
  await waitForVolume(cyText((120 * 48 * 8) / 1728));
  const request = await lastRequest();
  assert.deepEqual([request.calculator_mode, request.l_in, request.w_in, request.base_height_in, request.base_quantity, request.risers, request.top_quantity, request.joint_gaps],
    ['weir-walls', 120, 48, 48, 1, [], 0, []]);
  assert.equal((await results())[0], '3,951 LB');

  await click(app.page, '#wall-openings-toggle');
  await typeInto(app.page, '#wall-rect-openings-schedule [data-field="wall-rect-width"]', '12');
  await typeInto(app.page, '#wall-rect-openings-schedule [data-field="wall-rect-height"]', '12');
  await typeInto(app.page, '#wall-rect-openings-schedule [data-field="wall-rect-allocation"]', '50');
  await app.page.waitForFunction(() => !document.getElementById('wall-opening-split-warning')?.hidden);
  assert.equal(await app.page.$eval('#wall-opening-split-warning', (node) => node.textContent), 'No Riser Available. Add a Riser if This Opening Continues Into Another Part.');
});

test('metric: a price of 800 per m³ is sent as 611.64388… per CY', async () => {
  await openTab('custom-structure');
  await app.page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ unitSystem: 'metric' })));
  assert.equal(await app.page.$eval('#price-per-cy-label', (node) => node.textContent), 'Price per m³');
  await typeInto(app.page, '#price-per-cy', '800');
  await app.page.waitForFunction(() => Math.abs((window.customDraws.at(-1)?.price_per_cy ?? 0) - 611.6438863872) < 1e-9);
  assert.match((await results())[1], / m³$/);
  await app.page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ unitSystem: 'imperial' })));
  await app.page.waitForFunction(() => document.getElementById('total-cy')?.textContent?.endsWith(' CY'));
});

test('the form survives a restart, and a kill one second after the last keystroke', async () => {
  await typeInto(app.page, '#inside-length', '5');
  await waitUntil(async () => JSON.stringify((await app.invoke('cmd_load_custom_form_state', {})).value).match(/"inside-length":\{[^}]*"value":"5"/) !== null,
    { what: 'the host copy of the custom form', timeout: 15000 });
  await app.stop();
  await start();
  assert.deepEqual(await rowValues('#riser-schedule [data-riser-row]', ['riser-height']), [['4'], ['4'], ['4']]);
  assert.equal(await app.page.$eval('#inside-length', (input) => /** @type {HTMLInputElement} */ (input).value), '5');

  await typeInto(app.page, '#inside-length', '7');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  app.child.kill('SIGKILL');
  await app.exited;
  await app.browser.close().catch(() => {});
  await start();
  assert.equal(await app.page.$eval('#inside-length', (input) => /** @type {HTMLInputElement} */ (input).value), '7');
});

test('a riser dragged by its handle moves in the stack; Clear All empties the tab', async () => {
  await typeInto(app.page, '#riser-schedule [data-riser-row]:first-child [data-field="riser-height"]', '2');
  await app.page.waitForFunction(() => window.customDraws.at(-1)?.risers.map((riser) => riser.height_in).join() === '48,48,24');
  const [from, to] = await app.page.evaluate(() => {
    const rows = [...document.querySelectorAll('#riser-schedule [data-riser-row]')];
    const handle = rows[0].querySelector('.riser-drag-handle')?.getBoundingClientRect();
    const last = rows[2].getBoundingClientRect();
    return [{ x: handle.left + handle.width / 2, y: handle.top + handle.height / 2 }, { x: handle.left + handle.width / 2, y: last.bottom - 2 }];
  });
  await app.page.mouse.move(from.x, from.y);
  await app.page.mouse.down();
  await app.page.mouse.move(to.x, (from.y + to.y) / 2, { steps: 4 });
  await app.page.mouse.move(to.x, to.y, { steps: 4 });
  await app.page.mouse.up();
  assert.deepEqual(await rowValues('#riser-schedule [data-riser-row]', ['riser-height']), [['4'], ['4'], ['2']]);
  assert.deepEqual(await app.page.$$eval('#riser-schedule .riser-letter', (nodes) => nodes.map((node) => node.textContent)), ['D', 'C', 'B']);
  await app.page.waitForFunction(() => window.customDraws.at(-1)?.risers.map((riser) => riser.height_in).join() === '24,48,48');

  await click(app.page, '#clear-custom-structure-btn');
  await waitForVolume('0.0000 CY');
  assert.deepEqual(await app.page.evaluate(() => ['inside-length', 'length-unit', 'wall-thickness-unit', 'capacity-deduction', 'capacity-deduction-unit', 'default-joint-design', 'top-joint-mode']
    .map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value)), ['0', 'feet', 'inches', '1', 'feet', '', 'none']);
  for (const schedule of ['riser-schedule', 'round-openings-schedule', 'rect-openings-schedule', 'wall-round-openings-schedule', 'wall-rect-openings-schedule']) {
    assert.equal(await app.page.$$eval(`#${schedule} .schedule-row`, (rows) => rows.length), 1, schedule);
  }
  assert.deepEqual((await results()).slice(0, 3), ['0 LB', '0.0000 CY', '$0']);
});
