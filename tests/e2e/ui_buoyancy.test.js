// The Buoyancy tab in the real app: the worked example on screen, both PDF reports saved
// through the scripted save dialog and checked by qpdf and poppler, wall openings with a
// preset, and the unit weights across a switch to metric and back.
//
// To look at a report yourself (this test saves them under the temporary home it prints on failure):
//   qpdf --check report.pdf
//   pdftotext -layout report.pdf - | less
//   pdftoppm -png -r 80 report.pdf page      # page-1.png, page-2.png, … then open them
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => {
  app = await launchApp({ home });
  await click(app.page, '[data-tab="buoyancy"]');
  await app.page.waitForFunction(() => (document.getElementById('buoyancy-breakdown-body')?.childElementCount ?? 0) > 0);
});
after(async () => { await app?.stop(); });

/** @param {string[]} ids */
const texts = (ids) => app.page.evaluate((targets) => targets.map((id) => document.getElementById(id)?.textContent ?? ''), ids);
/** The breakdown as label → value. */
const breakdown = () => app.page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#buoyancy-breakdown-body tr')]
  .map((row) => [row.children[0].textContent, row.children[2].textContent])));
/** @param {string} text */
const waitForExportStatus = (text) => app.page.waitForFunction((expected) => document.getElementById('buoyancy-export-status')?.textContent === expected, text);

test('the default structure in water, then in ground, as the worked examples give it', async () => {
  assert.deepEqual(await texts(['buoyancy-status', 'buoyancy-uplift', 'buoyancy-downward-label', 'buoyancy-downward', 'buoyancy-margin-label', 'buoyancy-margin']),
    ['PASSED', '35,384 LB', 'Structure Weight', '39,823 LB', 'PASSED BY', '+2.3% / +900 LB']);
  await click(app.page, '[data-buoyancy-environment-value="ground"]');
  assert.deepEqual(await texts(['buoyancy-uplift', 'buoyancy-downward-label', 'buoyancy-downward']), ['41,866 LB', 'Downward Force', '66,212 LB']);
  assert.equal((await breakdown())['Factor of Safety'], '1.58');
  assert.deepEqual(await app.page.evaluate(() => [document.getElementById('buoyancy')?.dataset.environment, document.getElementById('buoyancy-environment')?.value]),
    ['ground', 'ground']);
  // A structure too light for its water fails in red.
  await typeInto(app.page, '#buoyancy-concrete-weight-cy', '1000');
  assert.deepEqual(await texts(['buoyancy-status', 'buoyancy-margin-label']), ['FAILED', 'FAILED BY']);
  await typeInto(app.page, '#buoyancy-concrete-weight-cy', '4000');
  await click(app.page, '[data-buoyancy-environment-value="water"]');
});

test('both PDF reports through the save dialog: valid files with the title, job, verdict and page numbers', async () => {
  await typeInto(app.page, '#buoyancy-job-name', 'Lift (North): 4\\B');
  await typeInto(app.page, '#buoyancy-structure-number', 'PS-1');
  const folder = mkdtempSync(join(home.root, 'reports-'));
  const targets = [join(folder, 'dark.pdf'), join(folder, 'printable.pdf')];
  app.answerDialogs([...targets, '']);

  await click(app.page, '#export-buoyancy-report-btn');
  await waitForExportStatus(`Saved PDF: ${targets[0]}`);
  await click(app.page, '#export-buoyancy-print-report-btn');
  await waitForExportStatus(`Saved PDF: ${targets[1]}`);
  await click(app.page, '#export-buoyancy-report-btn');
  await waitForExportStatus('Save canceled.');
  const name = 'Lift (North) 4B - PS-1 Buoyancy Report';
  assert.deepEqual(app.dialogLog().map((d) => [d.kind, d.title, d.default_file_name, d.filters.map((f) => [f.label, f.extension])]), [
    ['save', 'Save Buoyancy Report', `${name}.pdf`, [['PDF Report', 'pdf']]],
    ['save', 'Save Buoyancy Report', `${name} - Print Friendly.pdf`, [['PDF Report', 'pdf']]],
    ['save', 'Save Buoyancy Report', `${name}.pdf`, [['PDF Report', 'pdf']]],
  ]);

  for (const target of targets) {
    execFileSync('qpdf', ['--check', target]);
    const pages = Number(execFileSync('pdfinfo', [target], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)$/m)?.[1]);
    assert.equal(pages, 2, 'the default report takes two pages');
    const text = execFileSync('pdftotext', ['-layout', target, '-'], { encoding: 'utf8' });
    for (const expected of ['BUOYANCY CALCULATION REPORT', 'Lift (North): 4\\B', 'PS-1', 'Passed', `Page 1 of ${pages}`, `Page ${pages} of ${pages}`,
      'Buoyancy Calculation Report', '+900 LB', 'Required Weight: Water force x (1 + safety factor) = 38,923 LB']) {
      assert.ok(text.includes(expected), `${target} shows ${expected}`);
    }
    assert.doesNotMatch(text, /NaN|Infinity/);
    const pictures = mkdtempSync(join(folder, 'pages-'));
    execFileSync('pdftoppm', ['-png', '-r', '40', target, join(pictures, 'page')]);
    assert.equal(readdirSync(pictures).filter((file) => file.endsWith('.png')).length, pages);
  }
});

test('wall openings: the panel starts one row of each shape; a preset fills a row and deducts it', async () => {
  await click(app.page, '#buoyancy-wall-openings-toggle');
  const rows = () => app.page.evaluate(() => [...document.querySelectorAll('.buoyancy-opening-row')].map((row) => [
    /** @type {HTMLElement} */ (row).dataset.openingShape, row.classList.contains('is-inactive-row'),
    ...[...row.querySelectorAll('input')].map((input) => input.value),
  ]));
  assert.deepEqual(await rows(), [['round', true, '0', '0', '1'], ['rectangular', true, '0', '0', '1']]);
  assert.equal(await app.page.evaluate(() => document.getElementById('buoyancy-wall-openings-toggle')?.textContent), 'Hide wall openings');

  await click(app.page, '#buoyancy-round-openings-schedule .buoyancy-preset-trigger');
  await app.page.waitForFunction(() => document.querySelector('.option-dropdown-list') !== null);
  assert.deepEqual(await app.page.evaluate(() => [...document.querySelectorAll('.option-dropdown-choice')].map((choice) => choice.textContent)),
    ['Choose a Round Wall Opening', '24" Round', '30" Round', '32" Round']);
  await click(app.page, '.option-dropdown-row:nth-child(2) .option-dropdown-choice');
  assert.deepEqual((await rows())[0], ['round', false, '24', '24', '1']);
  const shown = await breakdown();
  assert.ok(Number.parseFloat(shown['Wall Opening Deduction']) > 0, 'a deduction row');
  assert.ok('Net Wall Concrete Volume' in shown);

  // A typed size saved as a preset is offered by every round row.
  await typeInto(app.page, '[id$="-height-value"]', '36');
  await click(app.page, '#buoyancy-round-openings-schedule [aria-label="Save wall opening preset"]');
  const stored = await app.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.wallRoundOpeningPresets') ?? '[]'));
  assert.deepEqual(stored.at(-1), { label: '24" x 36" Elliptical', width_in: 24, height_in: 36 });
  await click(app.page, '#buoyancy-round-openings-schedule .buoyancy-preset-trigger');
  await app.page.waitForFunction(() => document.querySelector('.option-dropdown-list') !== null);
  assert.ok(await app.page.evaluate(() => [...document.querySelectorAll('.option-dropdown-choice')].some((choice) => choice.textContent === '24" x 36" Elliptical')));
  await app.page.keyboard.press('Escape');

  await click(app.page, '#clear-buoyancy-btn');
  assert.deepEqual(await rows(), []);
  assert.equal(await app.page.evaluate(() => document.getElementById('buoyancy-wall-openings-body')?.hidden), true);
});

test('metric: unit weights in kg/m³ and dimensions in m and mm, and back without drift', async () => {
  const fields = ['buoyancy-water-weight', 'buoyancy-concrete-weight-cy', 'buoyancy-diameter', 'buoyancy-wall-thickness'];
  const values = () => app.page.evaluate((ids) => ids.map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value), fields);
  const setUnitSystem = (/** @type {string} */ system) => app.page.evaluate(
    (unitSystem) => import('./framework/settings/settings_store.js').then(({ updateSettings }) => { updateSettings({ unitSystem }); }), system);
  await setUnitSystem('metric');
  assert.deepEqual(await values(), ['999.6', '2373', '2.438', '228.6']);
  const [unitLabel, uplift] = await texts(['buoyancy-water-weight-unit-label', 'buoyancy-uplift']);
  assert.equal(unitLabel, 'kg/m³');
  assert.match(uplift, /^[\d,]+ KG$/);
  await setUnitSystem('imperial');
  assert.deepEqual(await values(), ['62.4', '4000', '8', '9']);
  assert.equal((await texts(['buoyancy-margin']))[0], '+2.3% / +900 LB');
});

test('a failing structure shows the extension and the fill that pass; "Use" makes it pass; the PDF has the To Pass section', async () => {
  const answers = ['buoyancy-required-extension', 'buoyancy-required-fill'];
  const useDisabled = () => app.page.evaluate(() => ['use-buoyancy-extension-btn', 'use-buoyancy-fill-btn']
    .map((id) => /** @type {HTMLButtonElement} */ (document.getElementById(id)).disabled));
  assert.deepEqual(await texts(['buoyancy-status', ...answers]), ['PASSED', '—', '—']);
  assert.deepEqual(await useDisabled(), [true, true]);

  await typeInto(app.page, '#buoyancy-base-extension', '0');
  await typeInto(app.page, '#buoyancy-base-thickness', '6');
  assert.deepEqual(await texts(['buoyancy-status', ...answers, 'buoyancy-required-extension-label', 'buoyancy-required-fill-label']),
    ['FAILED', '38 in', '11 in', 'Base Extension to Pass', 'Concrete Fill to Pass']);
  assert.deepEqual(await useDisabled(), [false, false]);

  const folder = mkdtempSync(join(home.root, 'to-pass-'));
  const target = join(folder, 'failing.pdf');
  app.answerDialogs([target]);
  await click(app.page, '#export-buoyancy-report-btn');
  await waitForExportStatus(`Saved PDF: ${target}`);
  const text = execFileSync('pdftotext', ['-layout', target, '-'], { encoding: 'utf8' });
  for (const expected of ['To Pass', '38 in', '11 in', 'Smallest value that meets the required safety factor, other inputs unchanged']) {
    assert.ok(text.includes(expected), `the PDF shows ${expected}`);
  }

  await click(app.page, '#use-buoyancy-extension-btn');
  assert.deepEqual(await texts(['buoyancy-status', ...answers]), ['PASSED', '—', '—']);
  assert.equal(await app.page.evaluate(() => /** @type {HTMLInputElement} */ (document.getElementById('buoyancy-base-extension')).value), '38');

  // In ground, light concrete in a tall structure: the fill.
  await click(app.page, '#clear-buoyancy-btn');
  await click(app.page, '[data-buoyancy-environment-value="ground"]');
  await typeInto(app.page, '#buoyancy-concrete-weight-cy', '2000');
  await typeInto(app.page, '#buoyancy-water-height', '14');
  await typeInto(app.page, '#buoyancy-base-extension', '3');
  assert.deepEqual(await texts(answers), ['12 in', '73.5 in']);
  await click(app.page, '#use-buoyancy-fill-btn');
  assert.deepEqual(await texts(['buoyancy-status', ...answers]), ['PASSED', '—', '—']);
  assert.equal(await app.page.evaluate(() => /** @type {HTMLInputElement} */ (document.getElementById('buoyancy-concrete-fill')).value), '73.5');
  // So light that a wider base adds more uplift than weight, and no fill fits: the reasons show and "Use" is off.
  await typeInto(app.page, '#buoyancy-concrete-weight-cy', '100');
  await typeInto(app.page, '#buoyancy-soil-weight', '0');
  assert.deepEqual(await texts([...answers, 'buoyancy-required-extension-reason', 'buoyancy-required-fill-reason']), ['Not reachable', 'Not reachable',
    'A wider base adds more uplift than weight', 'Needs fill deeper than the structure height of 14 ft']);
  assert.deepEqual(await useDisabled(), [true, true]);

  // Metric: answers on the 10 mm grid in the field's unit.
  const setUnitSystem = (/** @type {string} */ system) => app.page.evaluate(
    (unitSystem) => import('./framework/settings/settings_store.js').then(({ updateSettings }) => { updateSettings({ unitSystem }); }), system);
  await click(app.page, '#clear-buoyancy-btn');
  await setUnitSystem('metric');
  await typeInto(app.page, '#buoyancy-base-extension', '0');
  await typeInto(app.page, '#buoyancy-base-thickness', '150');
  const [extension, fill] = await texts(answers);
  assert.match(extension, /^\d+0 mm$/);
  assert.match(fill, /^\d+0 mm$/);
  await click(app.page, '#use-buoyancy-extension-btn');
  assert.deepEqual(await texts(['buoyancy-status', ...answers]), ['PASSED', '—', '—']);
  await setUnitSystem('imperial');
  await click(app.page, '#clear-buoyancy-btn');
});
