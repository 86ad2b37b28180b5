// The Buoyancy tab in Debian's chromium without the host: the PDF becomes a download.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { startBrowser } from '../../support/browser.js';
import { click, typeInto } from '../../support/scenarios.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

test('without the host the reports are downloads; steppers, shape and Clear All', async () => {
  const { page, problems, close } = await browser.open();
  await click(page, '[data-tab="buoyancy"]');
  await page.waitForFunction(() => (document.getElementById('buoyancy-breakdown-body')?.childElementCount ?? 0) > 0);

  const [download] = await Promise.all([page.waitForEvent('download'), click(page, '#export-buoyancy-print-report-btn')]);
  assert.equal(download.suggestedFilename(), 'Job - Structure Buoyancy Report - Print Friendly.pdf');
  const bytes = await readFile(/** @type {string} */ (await download.path()));
  assert.equal(bytes.subarray(0, 9).toString(), '%PDF-1.4\n');
  assert.equal(await page.evaluate(() => document.getElementById('buoyancy-export-status')?.textContent),
    'Downloaded Job - Structure Buoyancy Report - Print Friendly.pdf.');

  // The wall thickness steps by the inch jump and keeps one decimal; the rectangular shape shows its two sides.
  await typeInto(page, '#buoyancy-wall-thickness', '9.25');
  await click(page, '.buoyancy-field:has(#buoyancy-wall-thickness) .measurement-step-btn:last-child');
  await click(page, '[data-buoyancy-shape-value="rectangular"]');
  const shown = () => page.evaluate(() => ({
    wall: /** @type {HTMLInputElement} */ (document.getElementById('buoyancy-wall-thickness')).value,
    shape: document.getElementById('buoyancy')?.dataset.shape,
    visible: ['buoyancy-diameter', 'buoyancy-length', 'buoyancy-width', 'buoyancy-soil-weight']
      .filter((id) => !document.getElementById(id)?.closest('.buoyancy-field')?.hidden),
  }));
  assert.deepEqual(await shown(), { wall: '10', shape: 'rectangular', visible: ['buoyancy-length', 'buoyancy-width'] });
  await click(page, '#clear-buoyancy-btn');
  assert.deepEqual(await shown(), { wall: '9', shape: 'round', visible: ['buoyancy-diameter'] });
  // A press on a unit weight selects it, so typing replaces it.
  await click(page, '#buoyancy-water-weight');
  await page.keyboard.type('64');
  assert.equal(await page.evaluate(() => /** @type {HTMLInputElement} */ (document.getElementById('buoyancy-water-weight')).value), '64');
  assert.deepEqual(problems, []);
  await close();
});
