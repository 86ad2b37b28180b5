// The KO Boxes and Box Culvert tabs in the real app: typed changes reach the summary and the
// breakdown, the knockout table is copied, the advanced overrides are seeded, metric
// switching, and the state survives a restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, makeHome } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => { app = await launchApp({ home }); });
after(async () => { await app?.stop(); });

/** @param {string[]} ids */
const texts = (ids) => app.page.evaluate((targets) => targets.map((id) => document.getElementById(id)?.textContent ?? null), ids);
/** @param {string[]} ids */
const values = (ids) => app.page.evaluate((targets) => targets.map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value), ids);
/** @param {string} id @param {string} text */
const waitForText = (id, text) => app.page.waitForFunction(([target, expected]) => document.getElementById(target)?.textContent === expected, [id, text], { timeout: 5000 })
  .catch(async () => assert.fail(`#${id} shows ${JSON.stringify((await texts([id]))[0])}, not ${JSON.stringify(text)}`));
/** @param {Record<string, unknown>} change */
const updateSettings = (change) => app.page.evaluate(
  (partial) => import('./framework/settings/settings_store.js').then(({ updateSettings: update }) => { update(partial); }),
  change,
);
/** What the system clipboard holds, read back by pasting it into a scratch text area. */
async function pastedText() {
  await app.page.evaluate(() => {
    const area = document.createElement('textarea');
    area.id = 'clipboard-probe';
    document.body.append(area);
    area.focus();
  });
  await app.page.keyboard.press('Control+V');
  return app.page.evaluate(() => {
    const area = /** @type {HTMLTextAreaElement} */ (document.getElementById('clipboard-probe'));
    area.remove();
    return area.value;
  });
}
const breakdownLabels = () => app.page.evaluate(() => [...document.querySelectorAll('#ko-box-breakdown-body tr')]
  .map((row) => [row.className, row.querySelector('td')?.textContent?.trim()]));

const openKoBox = async () => {
  await click(app.page, '[data-tab="ko-box"]');
  await app.page.waitForFunction(() => (document.getElementById('ko-box-breakdown-body')?.childElementCount ?? 0) > 0);
};
const openCulvert = async () => {
  await click(app.page, '[data-tab="box-culvert"]');
  await app.page.waitForFunction(() => (document.getElementById('box-culvert-diagram')?.childElementCount ?? 0) > 0);
};

test('KO box: typed dimensions reach the summary and the breakdown; the knockout table copies', async () => {
  await updateSettings({ pricePerCy: 800, priceRounding: 'cents' });
  await openKoBox();
  await click(app.page, '#clear-ko-box-btn');
  // The defaults: 2 × 3 × 1 ft, 6 in walls and floor, 2 + 2 panels 0.5 ft high: 10.75 / 27 CY.
  await waitForText('ko-box-total-cy', '0.3981 CY');
  assert.deepEqual(await texts(['ko-box-total-weight', 'ko-box-total-price', 'ko-box-taper-label']), ['1,593 LB', '$318.52', '6 in']);
  assert.deepEqual(await breakdownLabels(), [
    ['total-row', 'A24"x36"x12" KO Base (6" Walls & 6" Slab)'], ['detail-row negative', 'KO Panels'], ['detail-row', 'Base Walls'], ['detail-row', 'Base Floor'],
  ]);

  // No floor: a riser, whose panels start at the bottom clearance and reach the top clearance (no height left).
  await typeInto(app.page, '#ko-box-floor-thickness', '0');
  await waitForText('ko-box-total-cy', '0.2222 CY');
  assert.deepEqual(await breakdownLabels(), [['total-row', 'A24"x36"x12" KO Riser (6" Walls)'], ['detail-row', 'Riser Walls']]);
  // A 3 ft wall: panels 6 in to 30 in, 24 in high; one panel a side, 0° on the width side.
  await typeInto(app.page, '#ko-box-height', '3');
  await typeInto(app.page, '#ko-box-length-panel-qty', '1');
  await typeInto(app.page, '#ko-box-width-panel-qty', '1');
  await app.page.evaluate(() => {
    const select = /** @type {HTMLSelectElement} */ (document.getElementById('ko-box-velmar-zero-side'));
    select.value = 'width';
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
  await app.page.waitForFunction(() => document.getElementById('ko-box-velmar-knockout-body')?.childElementCount === 2);
  assert.deepEqual(await values(['ko-box-length-panel-height', 'ko-box-width-panel-height']), ['2', '2']);
  assert.deepEqual(await app.page.evaluate(() => [...document.querySelectorAll('#ko-box-velmar-knockout-body tr')].map((row) => row.textContent)),
    ['SQUARE24"24"90°6"3"00', 'SQUARE36"24"0°6"3"00']);

  await click(app.page, '#ko-box-copy-velmar-knockout-table-btn');
  await app.page.waitForFunction(() => document.getElementById('ko-box-copy-velmar-knockout-table-btn')?.classList.contains('copied'));
  assert.equal(await pastedText(), 'SQUARE\t24\t24\t90\t6\t3\t0\t0\nSQUARE\t36\t24\t0\t6\t3\t0\t0');
});

test('box culvert: defaults, the FT basis and the advanced overrides seeded on opening', async () => {
  await openCulvert();
  await click(app.page, '#clear-box-culvert-btn');
  const results = ['wall-cy', 'haunch-cy', 'total-cy', 'weight', 'price'].map((name) => `box-culvert-${name}-result`);
  await waitForText('box-culvert-total-cy-result', '5.6790 CY');
  assert.deepEqual(await texts(results), ['5.2675 CY', '0.4115 CY', '5.6790 CY', '22,716 LB', '$4,543.21']);

  await click(app.page, '.box-culvert-price-basis-toggle [data-value="ft"]');
  await typeInto(app.page, '#box-culvert-quantity', '20');
  await waitForText('box-culvert-price-result', '$567.90');
  assert.deepEqual(await texts(['box-culvert-total-cy-result', 'box-culvert-price-label', 'box-culvert-quantity-suffix']), ['14.1975 CY', 'Price / FT', 'FT']);
  await click(app.page, '.box-culvert-price-basis-toggle [data-value="ea"]');
  await typeInto(app.page, '#box-culvert-quantity', '1');

  // 2.5 haunches count 2.5 while the panel is closed and seed three corners when it opens.
  await typeInto(app.page, '#box-culvert-haunch-quantity', '2.5');
  await waitForText('box-culvert-haunch-cy-result', '0.2572 CY');
  await click(app.page, '#box-culvert-advanced-toggle');
  const overrides = ['left', 'right', 'top', 'bottom'].map((side) => `box-culvert-wall-${side}`)
    .concat(['top-left', 'top-right', 'bottom-left', 'bottom-right'].map((corner) => `box-culvert-haunch-${corner}`));
  assert.deepEqual(await values(overrides), ['8', '8', '8', '8', '10', '10', '10', '0']);
  await waitForText('box-culvert-haunch-cy-result', '0.3086 CY');
  assert.deepEqual(await texts(['box-culvert-advanced-toggle']), ['Hide advanced overrides']);
  // A typed override counts while the panel is open; reopening seeds again.
  await typeInto(app.page, '#box-culvert-wall-left', '20');
  // Outside (4 + 20/12 + 8/12) × (8 + 16/12) ft less 4 × 8 ft, over 8 ft.
  await waitForText('box-culvert-wall-cy-result', '8.0329 CY');
  await click(app.page, '#box-culvert-advanced-toggle');
  await waitForText('box-culvert-wall-cy-result', '5.2675 CY');
  await click(app.page, '#box-culvert-advanced-toggle');
  assert.deepEqual(await values(['box-culvert-wall-left']), ['8']);
  assert.equal(await app.page.evaluate(() => document.querySelectorAll('#box-culvert-diagram .box-culvert-haunch-shape').length), 3);

  // A 36 × 12 in opening through the 8 in base: 2 ft³. Saved as a preset, it reaches the host's file.
  await click(app.page, '#box-culvert-wall-openings-toggle');
  await typeInto(app.page, '#box-culvert-rect-1-width', '36');
  await typeInto(app.page, '#box-culvert-rect-1-height', '12');
  await waitForText('box-culvert-opening-cy-result', '-0.0741 CY');
  await app.page.waitForFunction(() => document.querySelector('#box-culvert-rect-openings-schedule [aria-label="Save rectangular opening preset"]')?.hasAttribute('hidden') === false);
  await click(app.page, '#box-culvert-rect-openings-schedule [aria-label="Save rectangular opening preset"]');
  const isSaved = (/** @type {any} */ presets) => Array.isArray(presets) && presets.some((preset) => preset.width_in === 36 && preset.height_in === 12 && preset.label === '36" x 12" Rectangular');
  await app.page.waitForFunction(() => JSON.parse(localStorage.getItem('dovrin.wallRectOpeningPresets') ?? '[]')
    .some((/** @type {any} */ preset) => preset.width_in === 36 && preset.height_in === 12), null, { timeout: 5000 })
    .catch(async () => assert.fail(`stored wall presets: ${await app.page.evaluate(() => localStorage.getItem('dovrin.wallRectOpeningPresets'))}`));
  const saved = await app.invoke('cmd_load_opening_presets', {});
  assert.ok(saved.ok && isSaved(/** @type {any} */ (saved.value).wall_rect), JSON.stringify(saved));
});

test('metric switching reaches both tabs, and their state survives a restart', async () => {
  await updateSettings({ unitSystem: 'metric' });
  assert.deepEqual(await app.page.evaluate(() => [
    /** @type {HTMLSelectElement} */ (document.getElementById('ko-box-height-unit')).value,
    /** @type {HTMLInputElement} */ (document.getElementById('ko-box-height')).value,
    /** @type {HTMLSelectElement} */ (document.getElementById('ko-box-weight-unit')).value,
    document.getElementById('ko-box-deduct-panels-price-label')?.textContent,
    /** @type {HTMLSelectElement} */ (document.getElementById('box-culvert-wall-thickness-unit')).value,
    /** @type {HTMLInputElement} */ (document.getElementById('box-culvert-wall-thickness')).value,
    document.getElementById('box-culvert-total-cy-label')?.textContent,
  ]), ['meters', '0.91', 'kg', 'Deduct KO Panel m³ From Price', 'millimeters', '203.2', 'Total m³']);
  await updateSettings({ unitSystem: 'imperial' });
  assert.deepEqual(await values(['ko-box-height', 'box-culvert-wall-thickness']), ['3', '8']);

  const kept = ['ko-box-height', 'ko-box-floor-thickness', 'ko-box-length-panel-qty', 'box-culvert-haunch-quantity', 'box-culvert-wall-left'];
  const before = await values(kept);
  assert.deepEqual(before, ['3', '0', '1', '2.5', '8']);
  // The culvert stores its state a moment after the last change.
  await app.page.waitForFunction(() => ['"box-culvert-wall-left":"8"', '"box-culvert-haunch-quantity":"2.5"']
    .every((field) => (localStorage.getItem('velmar.boxCulvert.state.v1') ?? '').includes(field)));
  await app.stop();
  app = await launchApp({ home });
  await openKoBox();
  await openCulvert();
  assert.deepEqual(await values(kept), before);
  assert.deepEqual(await texts(['box-culvert-advanced-toggle']), ['Hide advanced overrides']);
  // A 2 × 3 × 3 ft riser: 18 ft³ of wall less two panels 2 ft high (2 and 3 ft wide, 3 in thick).
  await waitForText('ko-box-total-cy', '0.5741 CY');
  assert.deepEqual(await texts(['box-culvert-haunch-cy-result']), ['0.3086 CY']);
});

test('typed texts read their leading number; huge inputs warn; TN rounds in hundredths; a metric run converts', async () => {
  const page = app.page;
  await updateSettings({ pricePerCy: 800, priceRounding: 'cents' });
  await openKoBox();
  await click(page, '#clear-ko-box-btn');
  await typeInto(page, '#ko-box-inside-length', "8'");
  await app.page.waitForFunction(() => document.querySelector('#ko-box-breakdown-body td')?.textContent?.includes('96"x36"x12"'));

  /** @param {string} paneId */
  const paneText = (paneId) => page.evaluate((id) => /** @type {HTMLElement} */ (document.getElementById(id)).innerText
    + [...document.querySelectorAll(`#${id} input`)].map((input) => /** @type {HTMLInputElement} */ (input).value).join(' '), paneId);
  const warning = 'The dimensions are too large to compute. Check the inputs.';
  for (const huge of ['1e308', '1e200']) {
    await typeInto(page, '#ko-box-inside-length', huge);
    await waitForText('ko-box-warning', warning);
    assert.deepEqual(await texts(['ko-box-total-cy', 'ko-box-total-weight', 'ko-box-total-price']), ['-', '-', '-']);
    assert.doesNotMatch((await paneText('ko-box')).replace(huge, ''), /NaN|Infinity|\de[+-]?\d/, huge);
  }
  await typeInto(page, '#ko-box-inside-length', '2');
  await waitForText('ko-box-total-cy', '0.3981 CY');
  assert.equal(await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('ko-box-warning')).hidden), true);

  // The TN toggle rounds to hundredths, as TN chosen on Settings does; a negative price keeps one sign.
  await click(page, '#ko-box-unit-weight ~ .unit-toggle [data-value="tn"]');
  await waitForText('ko-box-total-weight', '0.80 TN');
  await click(page, '#ko-box-unit-weight ~ .unit-toggle [data-value="lb"]');
  await typeInto(page, '#ko-box-price-per-cy', '-800');
  await app.page.waitForFunction(() => document.querySelectorAll('#ko-box-breakdown-body tr').length > 1);
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#ko-box-breakdown-body tr')].map((row) => row.lastElementChild?.textContent)),
    ['-$318.52', '$37.04', '-$177.78', '-$177.78']);
  await click(page, '#clear-ko-box-btn');

  // Priced per metre: a 6 m run becomes 19.69 ft when the unit system switches, and comes back.
  await openCulvert();
  await click(page, '#clear-box-culvert-btn');
  await updateSettings({ unitSystem: 'metric' });
  await click(page, '.box-culvert-price-basis-toggle [data-value="ft"]');
  await typeInto(page, '#box-culvert-quantity', '6');
  await updateSettings({ unitSystem: 'imperial' });
  assert.deepEqual(await values(['box-culvert-quantity']), ['19.69']);
  await updateSettings({ unitSystem: 'metric' });
  assert.deepEqual(await values(['box-culvert-quantity']), ['6']);
  await updateSettings({ unitSystem: 'imperial' });
  await typeInto(page, '#box-culvert-length', '1e200');
  await waitForText('box-culvert-warning', warning);
  assert.doesNotMatch((await paneText('box-culvert')).replace('1e200', ''), /NaN|Infinity|\de[+-]?\d/);
  await click(page, '#clear-box-culvert-btn');
  await waitForText('box-culvert-total-cy-result', '5.6790 CY');
});
