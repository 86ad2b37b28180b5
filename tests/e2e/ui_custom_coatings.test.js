// Coatings and sealants in the custom workspace of the real app: the breakdown's columns and
// totals row from the chosen products, the workspace following a catalog edited on Settings,
// the choices kept in the form state, Clear All, and the remembered default joint.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { launchApp, makeHome } from './harness.js';
import { click, typeInto, waitFor } from '../ui/support/scenarios.js';

const home = makeHome();
const SHOTS = process.env.DOVRIN_SHOTS_DIR;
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

before(async () => {
  app = await launchApp({ home });
  await openTab('custom-structure');
});
after(async () => { await app?.stop(); });

/** Chooses an option of a native select by its text, as a change the user made. */
const choose = (/** @type {string} */ selector, /** @type {string} */ label) => app.page.evaluate(([s, text]) => {
  const select = /** @type {HTMLSelectElement} */ (document.querySelector(s));
  select.focus();
  select.value = [...select.options].find((option) => option.text === text)?.value ?? '';
  select.dispatchEvent(new Event('change', { bubbles: true }));
}, [selector, label]);

/** The breakdown's product rows and totals row: [marker or label, coating cell, sealant cell], and the shown headings. */
const estimateTable = () => app.page.evaluate(() => {
  const shown = (/** @type {Element | null} */ node) => (node && !(/** @type {HTMLElement} */ (node).hidden) ? node.textContent : null);
  return {
    headings: [shown(document.getElementById('breakdown-coating-heading')), shown(document.getElementById('breakdown-sealant-heading'))],
    rows: [...document.querySelectorAll('#breakdown-body tr.total-row')].map((row) => [
      row.querySelector('.breakdown-marker')?.textContent || row.querySelector('.breakdown-product-label')?.textContent,
      shown(row.querySelector('td.breakdown-coating-heading')),
      shown(row.querySelector('td.breakdown-sealant-heading')),
    ]),
  };
});

/** Waits until the breakdown shows `expected` (the workspace redraws on its own). */
async function expectTable(/** @type {{ headings: (string | null)[], rows: (string | null)[][] }} */ expected) {
  try {
    await app.page.waitForFunction((want) => {
      const shown = (/** @type {Element | null} */ node) => (node && !(/** @type {HTMLElement} */ (node).hidden) ? node.textContent : null);
      const rows = [...document.querySelectorAll('#breakdown-body tr.total-row')].map((row) => [
        row.querySelector('.breakdown-marker')?.textContent || row.querySelector('.breakdown-product-label')?.textContent,
        shown(row.querySelector('td.breakdown-coating-heading')),
        shown(row.querySelector('td.breakdown-sealant-heading')),
      ]);
      const headings = [shown(document.getElementById('breakdown-coating-heading')), shown(document.getElementById('breakdown-sealant-heading'))];
      return JSON.stringify({ headings, rows }) === want;
    }, JSON.stringify(expected), { timeout: 5000 });
  } catch {
    assert.deepEqual(await estimateTable(), expected);
  }
}

// A 48 × 48 box, 6 in walls: 4 ft base on a 6 in slab, one 4 ft riser, a 6 in top, no extensions.
// Inside perimeter 192 in, outside 240 in; inside floor 2304 in², slabs 60 × 60.
// Coated SF (inside + outside): base walls 64 + 80, floor 16, slab edge 1440/144 = 10 → 170;
// riser 64 + 80 = 144; top edge 10; total 324. At 50 SF/gal: 3.4, 2.88, 0.2, 6.48 gal.
// Sealant at the midpoint, 2 × (54 + 54) = 216 in = 18 ft per joint, on the base and on the riser:
// rolls of 14.5 ft, step 0.01: 18 / 14.5 = 1.2414 → 1.24 rolls each, 36 / 14.5 = 2.4828 → 2.48 rolls.
test('a coating and a sealant chosen: their columns, each piece and the totals row', async () => {
  await click(app.page, '#clear-custom-structure-btn');
  for (const [id, text] of [['inside-length', '4'], ['inside-width', '4'], ['wall-thickness', '6'], ['base-height', '4'], ['bottom-thickness', '6'], ['top-thickness', '6']]) {
    await typeInto(app.page, `#${id}`, text);
  }
  await typeInto(app.page, '#riser-schedule [data-field="riser-height"]', '4');
  await expectTable({ headings: [null, null], rows: [['C', null, null], ['B', null, null], ['A', null, null]] });

  await click(app.page, '#coatings-toggle');
  await choose('#coating-product', 'CS-1800 Coating');
  await expectTable({ headings: ['Coating Gal', null], rows: [['C', '0.2 gal', null], ['B', '2.88 gal', null], ['A', '3.4 gal', null], ['Coating Total', '6.48 gal', null]] });

  await click(app.page, '#sealants-toggle');
  await choose('#sealant-product', '1" Joint Seal');
  const both = { headings: ['Coating Gal', 'Sealant'], rows: [['C', '0.2 gal', '-'], ['B', '2.88 gal', '1.24 rolls'], ['A', '3.4 gal', '1.24 rolls'], ['Coating / Sealant Total', '6.48 gal', '2.48 rolls']] };
  await expectTable(both);
  // The totals row carries no weight, volume or price.
  assert.deepEqual(await app.page.$$eval('#breakdown-body tr.total-row:last-child .breakdown-value', (nodes) => nodes.length), 0);
  // In the default window every column fits: the breakdown does not scroll sideways.
  assert.deepEqual(await app.page.evaluate(() => {
    const breakdown = /** @type {HTMLElement} */ (document.getElementById('custom-breakdown'));
    return { window: innerWidth, overflow: breakdown.scrollWidth - breakdown.clientWidth };
  }), { window: 960, overflow: 0 });

  if (SHOTS) {
    mkdirSync(SHOTS, { recursive: true });
    for (const theme of ['light', 'dark']) {
      await app.page.evaluate((t) => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ theme: t })), theme);
      await app.page.waitForTimeout(300);
      await app.page.screenshot({ path: `${SHOTS}/custom-coatings-${theme}.png`, fullPage: true });
    }
    // The breakdown scrolled to its last columns.
    await app.page.evaluate(() => {
      const breakdown = /** @type {HTMLElement} */ (document.getElementById('custom-breakdown'));
      for (const node of [breakdown, ...breakdown.querySelectorAll('*')]) if (node.scrollWidth > node.clientWidth) node.scrollLeft = node.scrollWidth;
      breakdown.scrollIntoView();
    });
    await app.page.screenshot({ path: `${SHOTS}/custom-breakdown-columns-dark.png` });
  }

  // Boxes of 116 ft: 18 / 116 = 0.1552 → 0.16 boxes, 36 / 116 = 0.3103 → 0.31 boxes; areas as they are.
  await click(app.page, '[data-sealant-package-value="box"]');
  await click(app.page, '#coating-square-footage-only');
  await expectTable({ headings: ['Coating SF', 'Sealant'], rows: [['C', '10 SF', '-'], ['B', '144 SF', '0.16 boxes'], ['A', '170 SF', '0.16 boxes'], ['Coating / Sealant Total', '324 SF', '0.31 boxes']] });
  await click(app.page, '#coating-square-footage-only');
  await click(app.page, '[data-sealant-package-value="roll"]');
  await expectTable(both);
});

test('a coverage changed on Settings reaches the workspace at once', async () => {
  await click(app.page, '#settings-menu-btn');
  await waitFor(app.page, '#settings-coating-body tr');
  const coverage = '#settings-coating-body tr:nth-child(1) input[aria-label="Coverage in SF per gallon"]';
  await typeInto(app.page, coverage, '100');
  await app.page.keyboard.press('Tab');
  await click(app.page, '[data-tab="custom-structure"]');
  // 100 SF/gal halves every gallon figure; no new calculation was needed.
  await expectTable({ headings: ['Coating Gal', 'Sealant'], rows: [['C', '0.1 gal', '-'], ['B', '1.44 gal', '1.24 rolls'], ['A', '1.7 gal', '1.24 rolls'], ['Coating / Sealant Total', '3.24 gal', '2.48 rolls']] });
});

test('the choices and open panels are saved with the form; No Coating and Clear All take the columns away', async () => {
  await app.page.waitForFunction(() => {
    const saved = JSON.parse(localStorage.getItem('dovrin.customStructureFormState.v1') ?? 'null');
    return saved?.coatings_expanded === true && saved?.sealants_expanded === true
      && saved.fields?.['coating-product']?.value === 'default-coating' && saved.fields?.['sealant-product']?.value === 'default-sealant';
  }, undefined, { timeout: 5000 });

  await choose('#coating-product', 'No Coating');
  await expectTable({ headings: [null, 'Sealant'], rows: [['C', null, '-'], ['B', null, '1.24 rolls'], ['A', null, '1.24 rolls'], ['Sealant Total', null, '2.48 rolls']] });
  assert.equal(await app.page.$eval('#coating-inside', (input) => /** @type {HTMLInputElement} */ (input).disabled), true);

  await click(app.page, '#clear-custom-structure-btn');
  assert.deepEqual(await app.page.evaluate(() => ['coatings-body', 'sealants-body'].map((id) => document.getElementById(id)?.hidden)), [true, true]);
  assert.equal(await app.page.$eval('#sealant-product', (select) => /** @type {HTMLSelectElement} */ (select).value), '');
  await typeInto(app.page, '#inside-length', '4');
  await typeInto(app.page, '#inside-width', '4');
  await typeInto(app.page, '#wall-thickness', '6');
  await typeInto(app.page, '#base-height', '4');
  await expectTable({ headings: [null, null], rows: [['A', null, null]] });
});

test('Weir Walls: the wall of 10 ft by 4 ft coated inside, no sealant column', async () => {
  await openTab('weir-walls');
  await typeInto(app.page, '#inside-width', '10');
  await typeInto(app.page, '#base-height', '4');
  await typeInto(app.page, '#wall-thickness', '8');
  if (await app.page.$eval('#coatings-body', (body) => /** @type {HTMLElement} */ (body).hidden)) await click(app.page, '#coatings-toggle');
  await choose('#coating-product', 'CS-1800 Coating');
  if (await app.page.$eval('#coating-outside', (box) => /** @type {HTMLInputElement} */ (box).checked)) await click(app.page, '#coating-outside');
  if (await app.page.$eval('#sealants-body', (body) => /** @type {HTMLElement} */ (body).hidden)) await click(app.page, '#sealants-toggle');
  await choose('#sealant-product', '1" Joint Seal');
  // Both faces of the wall, 2 × 120 × 48 in² = 80 SF, at the 100 SF/gal set on Settings.
  await expectTable({ headings: ['Coating Gal', null], rows: [['A', '0.8 gal', null], ['Coating Total', '0.8 gal', null]] });
  await openTab('custom-structure');
});

test('a restored form whose top and bottom joints differ shows the remembered default joint', async () => {
  const [first, second] = await app.page.$$eval('#default-joint-design option', (options) => options.slice(1, 3).map((o) => /** @type {HTMLOptionElement} */ (o).value));
  await app.page.evaluate(([top, bottom]) => {
    for (const [id, value] of [['top-joint-design', top], ['bottom-joint-design', bottom]]) {
      const select = /** @type {HTMLSelectElement} */ (document.getElementById(id));
      select.value = value;
      select.dispatchEvent(new Event('change', { bubbles: true }));
    }
    localStorage.setItem('dovrin.defaultJointDesignId.v1', JSON.stringify(bottom));
  }, [first, second]);
  // Leaving the tab stores its form; coming back applies it.
  await openTab('weir-walls');
  await openTab('custom-structure');
  assert.equal(await app.page.$eval('#default-joint-design', (select) => /** @type {HTMLSelectElement} */ (select).value), second);

  // Equal designs show that design, whatever is remembered.
  await choose('#default-joint-design', await app.page.$eval(`#default-joint-design option[value="${first}"]`, (o) => o.textContent ?? ''));
  assert.equal(await app.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.defaultJointDesignId.v1') ?? 'null')), first);
  await app.page.evaluate((id) => localStorage.setItem('dovrin.defaultJointDesignId.v1', JSON.stringify(id)), second);
  await openTab('weir-walls');
  await openTab('custom-structure');
  assert.equal(await app.page.$eval('#default-joint-design', (select) => /** @type {HTMLSelectElement} */ (select).value), first);
});
