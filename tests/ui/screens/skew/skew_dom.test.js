// The Skew tab in Debian's chromium without the host.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';
import { click, typeInto, reloadUi } from '../../support/scenarios.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

const FIELDS = ['hole-size', 'clearance', 'wall-thickness', 'angle', 'rounding'];

/** @param {import('playwright-core').Page} page */
async function openSkew(page) {
  await click(page, '[data-tab="pipe-skew"]');
  await page.waitForFunction(() => document.getElementById('pipe-skew-drawing-layer')?.childElementCount > 0);
}

/** Field texts and units, the four results and the warning. @param {import('playwright-core').Page} page */
const shown = (page) => page.evaluate((fields) => {
  const text = (id) => document.getElementById(id).textContent;
  const warning = document.getElementById('pipe-skew-warning');
  return {
    fields: fields.map((field) => [document.getElementById(`pipe-skew-${field}`).value, document.getElementById(`pipe-skew-${field}-unit`)?.value ?? '°']),
    results: [text('pipe-skew-calculated-size'), text('pipe-skew-calculated-secondary-label'), text('pipe-skew-calculated-feet'),
      text('pipe-skew-minimum-size'), text('pipe-skew-effective-angle')],
    warning: warning.hidden ? '' : warning.textContent,
  };
}, FIELDS);

/** @param {import('playwright-core').Page} page */
const drawingText = (page) => page.evaluate(() => {
  const layer = document.getElementById('pipe-skew-drawing-layer');
  const numbers = [...layer.querySelectorAll('*')].flatMap((node) => [...node.attributes].map((attribute) => attribute.value));
  return { labels: [...layer.querySelectorAll('text')].map((label) => label.textContent), attributes: numbers.join(' ') };
});

/** @param {import('playwright-core').Page} page @param {string} field @param {string} unit */
const chooseUnit = (page, field, unit) => click(page, `.unit-toggle:has(+ #pipe-skew-${field}-unit) .unit-toggle-btn[data-value="${unit}"]`);

/**
 * A fresh first start with the Skew tab shown; no console errors allowed.
 * @param {string} name @param {(page: import('playwright-core').Page) => Promise<void>} body
 */
function skewTest(name, body) {
  test(name, async () => {
    const { page, problems, close } = await browser.open();
    await openSkew(page);
    await body(page);
    assert.deepEqual(problems, []);
    await close();
  });
}

skewTest('first start shows the seeded record; Clear All the defaults; steps use their fields\' limits', async (page) => {
  assert.deepEqual(await shown(page), {
    fields: [['24', 'inches'], ['2', 'inches'], ['6', 'inches'], ['45', '°'], ['1', 'feet']],
    results: ['39.94"', 'Calculated Feet', "3.33'", "4'", '45°'], warning: '',
  });
  assert.deepEqual((await drawingText(page)).labels, ['6"', '43.94"', '24"', '45°', '45° Entry', 'Use 0° Wall']);

  await click(page, '#clear-pipe-skew-btn');
  assert.deepEqual(await shown(page), {
    fields: [['58', 'inches'], ['0', 'inches'], ['6', 'inches'], ['24', '°'], ['1', 'feet']],
    results: ['66.16"', 'Calculated Feet', "5.51'", "6'", '24°'], warning: '',
  });
  const zeroSteppers = () => page.$$eval('#pipe-skew .is-zero-measurement input', (inputs) => inputs.map((input) => input.id));
  assert.deepEqual(await zeroSteppers(), ['pipe-skew-clearance']);

  await click(page, '[title="Increase entry angle"]');
  await click(page, '[title="Increase added opening width"]'); // first-run inch jump: 1
  assert.deepEqual((await shown(page)).fields.slice(1, 4).map(([value]) => value), ['1', '6', '25']);
  assert.deepEqual(await zeroSteppers(), []);
  for (const [title, target, direction] of [['Decrease opening width', 'pipe-skew-hole-size', '-1'], ['Increase minimum wall rounding', 'pipe-skew-rounding', '1']]) {
    assert.deepEqual(await page.$eval(`[title="${title}"]`, (node) => [node.dataset.pipeSkewStepTarget, node.dataset.pipeSkewStepDirection]), [target, direction]);
  }
  // The rounding stops at 0.01, not at 0.
  await typeInto(page, '#pipe-skew-rounding', '0.3');
  await click(page, '[title="Decrease minimum wall rounding"]');
  await click(page, '[title="Decrease minimum wall rounding"]');
  assert.equal(await page.inputValue('#pipe-skew-rounding'), '0.01');
  await typeInto(page, '#pipe-skew-angle', '359.5');
  await click(page, '[title="Increase entry angle"]');
  await click(page, '[title="Increase entry angle"]');
  assert.equal(await page.inputValue('#pipe-skew-angle'), '360');
});

skewTest('typing in one field updates the results and leaves its text and caret alone', async (page) => {
  await click(page, '#clear-pipe-skew-btn');
  await click(page, '#pipe-skew-angle'); // focusing selects the text
  assert.deepEqual(await page.$eval('#pipe-skew-angle', (input) => [input.selectionStart, input.selectionEnd]), [0, 2]);
  await typeInto(page, '#pipe-skew-angle', '45');
  await typeInto(page, '#pipe-skew-hole-size', '5');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.type('8'); // "85", caret between the digits
  const caret = () => page.$eval('#pipe-skew-hole-size', (input) => [document.activeElement === input, input.value, input.selectionStart, input.selectionEnd]);
  assert.deepEqual(await caret(), [true, '85', 1, 1]);
  await page.keyboard.press('Delete');
  assert.deepEqual(await caret(), [true, '8', 1, 1]);
  await page.keyboard.type('8');
  assert.deepEqual(await caret(), [true, '88', 2, 2]);
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  await page.keyboard.type('58');
  assert.deepEqual(await caret(), [true, '58', 2, 2]);
  assert.deepEqual((await shown(page)).results, ['88.02"', 'Calculated Feet', "7.34'", "8'", '45°']);
  assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.pipeSkew.state.v1'))), {
    holeSize: '58', holeSizeUnit: 'inches', wallThickness: '6', wallThicknessUnit: 'inches', angle: '45',
    clearance: '0', clearanceUnit: 'inches', rounding: '1', roundingUnit: 'feet',
  });
});

skewTest('bad input warns and never puts NaN or exponents on the screen or in the drawing', async (page) => {
  const cases = [
    ['#pipe-skew-wall-thickness', 'abc', 'Wall Thickness must be a valid number'],
    ['#pipe-skew-hole-size', '-4', 'Opening Width cannot be negative'],
    ['#pipe-skew-angle', '400', 'Entry Angle must be between 0 and 360'],
    ['#pipe-skew-angle', 'x9', 'Entry Angle must be a valid number'],
    ['#pipe-skew-wall-thickness', '12abc', ''],
    ['#pipe-skew-rounding', '0', ''],
    ['#pipe-skew-hole-size', '1.7e308', 'The sizes are too large to compute'],
    ['#pipe-skew-hole-size', '1e200', 'The sizes are too large to compute'],
  ];
  await click(page, '#clear-pipe-skew-btn');
  for (const [selector, text, warning] of cases) {
    await typeInto(page, selector, text);
    const state = await shown(page);
    assert.equal(state.warning, warning, text);
    assert.doesNotMatch(JSON.stringify(state.results) + JSON.stringify(await drawingText(page)), /NaN|Infinity|undefined|\de[+-]?\d/, text);
    await click(page, '#clear-pipe-skew-btn');
  }
  await chooseUnit(page, 'rounding', 'inches');
  await typeInto(page, '#pipe-skew-rounding', '0');
  assert.equal((await shown(page)).results[3], '66.17"'); // 66.16 in rounded up to 0.01 in
});

skewTest('unit changes convert the field; metric switches the lists and the results; the record survives a reload', async (page) => {
  await click(page, '#clear-pipe-skew-btn');
  await chooseUnit(page, 'rounding', 'inches');
  await chooseUnit(page, 'hole-size', 'feet');
  assert.deepEqual(await shown(page), {
    fields: [['4.833', 'feet'], ['0', 'inches'], ['6', 'inches'], ['24', '°'], ['12', 'inches']],
    results: ['66.16"', 'Calculated Feet', "5.51'", '72"', '24°'], warning: '',
  });
  assert.deepEqual((await drawingText(page)).labels.slice(0, 3), ['6"', "5.51'", "4.83'"]);

  await page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ unitSystem: 'metric' })));
  // Every field takes the default metric unit of its kind (mm for sizes, cm for the
  // rounding), converted with its field decimals.
  assert.deepEqual((await shown(page)).fields, [['1473.1', 'millimeters'], ['0', 'millimeters'], ['152.4', 'millimeters'], ['24', '°'], ['30.5', 'centimeters']]);
  assert.deepEqual(await page.$$eval('#pipe-skew-hole-size-unit option', (options) => options.map((option) => option.value)), ['meters', 'centimeters', 'millimeters']);
  await click(page, '#clear-pipe-skew-btn');
  assert.deepEqual(await shown(page), {
    fields: [['1473.2', 'millimeters'], ['0', 'millimeters'], ['152.4', 'millimeters'], ['24', '°'], ['5', 'centimeters']],
    results: ['1680 mm', 'Calculated Meters', '1.68 m', '170 cm', '24°'], warning: '',
  });
  assert.equal(await page.$eval('#pipe-skew-hole-size', (input) => input.closest('.measurement-box').querySelector('.measurement-symbol').textContent), '');

  await typeInto(page, '#pipe-skew-angle', '135');
  await chooseUnit(page, 'wall-thickness', 'centimeters');
  await reloadUi(page);
  await openSkew(page);
  assert.deepEqual(await shown(page), {
    fields: [['1473.2', 'millimeters'], ['0', 'millimeters'], ['15.2', 'centimeters'], ['135', '°'], ['5', 'centimeters']],
    results: ['2235 mm', 'Calculated Meters', '2.235 m', '225 cm', '45°'], warning: '',
  });
  assert.deepEqual((await drawingText(page)).labels.slice(-2), ['135° Entry', 'Use 90° Wall']);

  await page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ unitSystem: 'imperial' })));
  assert.deepEqual((await shown(page)).fields.map(([, unit]) => unit), ['inches', 'inches', 'inches', '°', 'feet']);
});
