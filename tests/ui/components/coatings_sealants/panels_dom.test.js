// The Coatings and Sealants panels in Debian's chromium, mounted on the start page as a
// workspace would mount them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';

/** @type {Awaited<ReturnType<typeof startBrowser>>} */
let browser;
/** @type {Awaited<ReturnType<Awaited<ReturnType<typeof startBrowser>>['open']>>} */
let session;

before(async () => {
  browser = await startBrowser();
  session = await browser.open('/index.html', { viewport: { width: 900, height: 900 } });
  // The custom workspace mounts its own panels with the same ids: set it aside once built.
  await session.page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
  await session.page.evaluate(() => document.querySelector('#custom-structure .custom-layout')?.remove());
  await session.page.evaluate(async () => {
    const { mountEstimatePanels } = await import('./components/coatings_sealants/panels.js');
    const host = document.createElement('div');
    host.id = 'panel-host';
    host.style.cssText = 'position:fixed;inset:0;z-index:5000;overflow:auto;padding:16px;background:var(--bg)';
    document.body.append(host);
    const w = /** @type {any} */ (window);
    w.changes = 0;
    w.panels = mountEstimatePanels(host, { onChange: () => { w.changes += 1; } });
  });
});
after(async () => { await session?.close(); await browser?.stop(); });

// The worked example: a manhole of 48 in inside with a 48 in base wall and nothing else.
const MANHOLE = {
  shape: 'round', insideLengthIn: 48, insideWidthIn: 48, wallThicknessIn: 5, baseWallHeightIn: 48, baseSlabThicknessIn: 0,
  baseExtensionIn: 0, topSlabThicknessIn: 0, topExtensionIn: 0, monoTopHeightIn: 0, risers: [],
  jointGapIds: ['top__riser-2', 'riser-2__riser-1', 'riser-1__riser-0', 'riser-0__base'],
};

/** @param {string} id @param {string} value */
const choose = (id, value) => session.page.evaluate(([target, v]) => {
  const control = /** @type {HTMLSelectElement | HTMLInputElement} */ (document.getElementById(target));
  if (control instanceof HTMLInputElement && control.type === 'checkbox') control.checked = v === 'on';
  else control.value = v;
  control.dispatchEvent(new Event('change', { bubbles: true }));
}, [id, value]);
const estimate = () => session.page.evaluate((structure) => {
  const columns = /** @type {any} */ (window).panels.estimate(structure);
  return { coating: columns.coatingHeading, sealant: columns.sealantHeading, base: columns.coatingCell('base'),
    sealantBase: columns.sealantCell('base'), top: columns.sealantCell('top'), totals: columns.totals };
}, MANHOLE);
/** @param {string[]} ids */
const disabled = (ids) => session.page.evaluate((list) => list.map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).disabled), ids);

test('no coating or sealant: no columns, the controls disabled but their values kept', async () => {
  assert.deepEqual(await estimate(), { coating: null, sealant: null, base: '-', sealantBase: '-', top: '-', totals: null });
  assert.deepEqual(await disabled(['coating-inside', 'coating-coats', 'sealant-lap', 'sealant-rounding-increment']), [true, true, true, true]);
  assert.equal(await session.page.getAttribute('#coatings-body', 'data-material-empty'), 'true');
  assert.deepEqual(await session.page.evaluate(() => ['sealant-length-display', 'sealant-unit-label', 'sealant-basis-display']
    .map((id) => document.getElementById(id)?.textContent)), ['-', 'ft per unit', '-']);
});

test('the worked example: 0.67 gal, 50.3 SF; the base and three risers carry the sealant, the top none', async () => {
  await session.page.click('#coatings-toggle');
  await session.page.click('#sealants-toggle');
  await choose('coating-product', 'coating-mqxaw0nv-rbmo8k');
  await choose('coating-outside', 'off');
  await choose('coating-coats', '2');
  assert.equal(await session.page.textContent('#coating-coverage-display'), '150');
  let result = await estimate();
  assert.deepEqual([result.coating, result.base, result.totals], ['Coating Gal', '0.67 gal', { label: 'Coating Total', coating: '0.67 gal', sealant: '-' }]);
  await choose('coating-square-footage-only', 'on');
  assert.deepEqual([(await estimate()).coating, (await estimate()).base], ['Coating SF', '50.3 SF']);

  // 1" Joint Seal: 116 ft boxes; a joint on the midpoint of a 5 in wall is π × 53 in.
  await choose('sealant-product', 'default-sealant');
  assert.deepEqual(await disabled(['sealant-lap', 'sealant-rounding-increment']), [false, false]);
  assert.deepEqual(await session.page.evaluate(() => ['sealant-length-display', 'sealant-unit-label', 'sealant-basis-display', 'sealant-rounding-increment']
    .map((id) => { const node = document.getElementById(id); return node instanceof HTMLSelectElement ? node.value : node?.textContent; })),
  ['14.5', 'ft per roll', 'Midpoint', '0.01']);
  result = await estimate();
  assert.equal(result.sealant, 'Sealant');
  assert.deepEqual([result.sealantBase, result.top], ['0.96 rolls', '-']);
  assert.deepEqual(result.totals, { label: 'Coating / Sealant Total', coating: '50.3 SF', sealant: '3.83 rolls' });
  await session.page.click('[data-sealant-package-value="box"]');
  await choose('sealant-rounding-method', 'up');
  await choose('sealant-rounding-increment', 'whole');
  assert.equal((await estimate()).totals?.sealant, '1 box');
});

test('the panels open and close, report their states and reset with Clear All', async () => {
  assert.deepEqual(await session.page.evaluate(() => /** @type {any} */ (window).panels.openStates()), { coatings_expanded: true, sealants_expanded: true });
  assert.equal(await session.page.getAttribute('#coatings-toggle', 'aria-label'), 'Hide coatings');
  await session.page.evaluate(() => /** @type {any} */ (window).panels.clearAll());
  const state = await session.page.evaluate(() => ({
    coating: /** @type {HTMLSelectElement} */ (document.getElementById('coating-product')).value,
    outside: /** @type {HTMLInputElement} */ (document.getElementById('coating-outside')).checked,
    coats: /** @type {HTMLInputElement} */ (document.getElementById('coating-coats')).value,
    sealant: /** @type {HTMLSelectElement} */ (document.getElementById('sealant-product')).value,
    unit: /** @type {HTMLSelectElement} */ (document.getElementById('sealant-unit-type')).value,
    increment: /** @type {HTMLSelectElement} */ (document.getElementById('sealant-rounding-increment')).value,
    open: /** @type {any} */ (window).panels.openStates(),
  }));
  assert.deepEqual(state, { coating: 'coating-mqxaw0nv-rbmo8k', outside: true, coats: '1', sealant: '', unit: 'roll', increment: 'whole',
    open: { coatings_expanded: false, sealants_expanded: false } });

  // A restored form: its fields are applied first (the increment 3 is not offered yet), then the panel's part.
  const restored = await session.page.evaluate(() => {
    const fields = { 'sealant-product': { value: 'default-sealant' }, 'sealant-rounding-increment': { value: '3' } };
    for (const [id, record] of Object.entries(fields)) /** @type {HTMLSelectElement} */ (document.getElementById(id)).value = record.value;
    const w = /** @type {any} */ (window);
    w.panels.applySnapshot({ fields, coatings_expanded: true, sealants_expanded: false });
    return [/** @type {HTMLSelectElement} */ (document.getElementById('sealant-rounding-increment')).value, w.panels.openStates(),
      /** @type {HTMLInputElement} */ (document.getElementById('sealant-lap')).disabled];
  });
  assert.deepEqual(restored, ['3', { coatings_expanded: true, sealants_expanded: false }, false]);
  assert.deepEqual(session.problems, []);
});
