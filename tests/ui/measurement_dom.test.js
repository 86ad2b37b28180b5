// Measurement fields, the unit-system switch and the Settings controls in a browser.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './support/browser.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

/** Adds a length field with its unit select to the Customs pane and enhances it. */
async function addField(page, id, value, unit, extra = {}) {
  await page.evaluate(async ([fieldId, fieldValue, fieldUnit, attributes]) => {
    const input = document.createElement('input');
    input.type = 'number';
    input.id = fieldId;
    input.value = fieldValue;
    for (const [name, text] of Object.entries(attributes)) input.setAttribute(name, text);
    const select = document.createElement('select');
    select.id = `${fieldId}-unit`;
    select.append(new Option('ft', 'feet'), new Option('in', 'inches'));
    select.value = fieldUnit;
    const group = document.createElement('div');
    group.append(input, select);
    document.getElementById('custom-structure').append(group);
    const { enhanceMeasurementFields } = await import('./framework/measurement_field.js');
    enhanceMeasurementFields(group);
  }, [id, value, unit, extra]);
}

const fieldState = (page, id) => page.evaluate((fieldId) => {
  const input = document.getElementById(fieldId);
  const box = input.closest('.measurement-box');
  return {
    text: input.value,
    type: input.type,
    unit: document.getElementById(`${fieldId}-unit`).value,
    symbol: box.querySelector('.measurement-symbol').textContent,
    zero: box.classList.contains('measurement-zero'),
    pressed: [...box.closest('div').querySelectorAll('.unit-toggle-btn.active')].map((b) => b.textContent),
  };
}, id);

test('a measurement field converts on unit change and steps by the jumps', async () => {
  const { page, problems, close } = await browser.open();
  await addField(page, 'riser', '50', 'inches');
  assert.deepEqual(await fieldState(page, 'riser'), { text: '50', type: 'text', unit: 'inches', symbol: '"', zero: false, pressed: ['in'] });

  // First-run feet rounding is 0.01: 50 in = 4.1667 ft → 4.17.
  await page.click('.unit-toggle-btn[data-unit="feet"]');
  assert.deepEqual(await fieldState(page, 'riser'), { text: '4.17', type: 'text', unit: 'feet', symbol: "'", zero: false, pressed: ['ft'] });

  // First-run feet jump 0.5: 4.17 is off the grid, + snaps to 4.5, − from there to 4.
  await page.click('.measurement-step-btn[title="Increase measurement"]');
  assert.equal((await fieldState(page, 'riser')).text, '4.5');
  await page.click('.measurement-step-btn[title="Decrease measurement"]');
  assert.equal((await fieldState(page, 'riser')).text, '4');

  await page.fill('#riser', '0');
  assert.equal((await fieldState(page, 'riser')).zero, true);
  await page.click('.measurement-step-btn[title="Decrease measurement"]');
  assert.equal((await fieldState(page, 'riser')).text, '0'); // no negatives unless the field allows them
  assert.deepEqual(problems, []);
  await close();
});

test('a press on an unfocused field selects all its text', async () => {
  const { page, close } = await browser.open();
  await addField(page, 'wall', '12.5', 'inches');
  await page.click('#wall');
  assert.deepEqual(await page.evaluate(() => {
    const input = document.getElementById('wall');
    return [document.activeElement === input, input.selectionStart, input.selectionEnd];
  }), [true, 0, 4]);
  await close();
});

test('switching to metric converts every length field; back again restores imperial units', async () => {
  const { page, close } = await browser.open();
  await addField(page, 'length', '10', 'feet');
  await addField(page, 'thickness', '6', 'inches');
  await page.click('#settings-menu-btn');
  await page.click('.segmented-btn[data-value="metric"]');
  // 10 ft = 3.048 m → metre rounding 0.01 → 3.05; 6 in = 152.4 mm → mm rounding 1 → 152.
  assert.deepEqual([await fieldState(page, 'length'), await fieldState(page, 'thickness')].map((s) => [s.text, s.unit, s.symbol, s.pressed]),
    [['3.05', 'meters', '', ['m']], ['152', 'millimeters', '', ['mm']]]);
  assert.deepEqual(await page.evaluate(() => [...document.getElementById('length-unit').options].map((o) => o.value)),
    ['meters', 'centimeters', 'millimeters']);
  assert.deepEqual(await page.evaluate(() => ({
    weightLabel: document.getElementById('global-unit-weight-label').textContent,
    inchRounding: document.getElementById('global-inch-rounding-label').textContent,
    meterShown: !document.getElementById('global-meter-rounding').closest('.settings-field').hidden,
    weightUnits: [...document.getElementById('global-unit-weight-unit').options].map((o) => o.text),
  })), { weightLabel: 'Weight of Concrete/m³', inchRounding: 'Millimeter Rounding', meterShown: true, weightUnits: ['KG', 't'] });

  await page.click('.segmented-btn[data-value="imperial"]');
  // 3.05 m = 120.08 in → 10.0066 ft → 10.01 at 0.01 ft; 152 mm = 5.984 in → 6 at 0.25 in.
  assert.deepEqual([await fieldState(page, 'length'), await fieldState(page, 'thickness')].map((s) => [s.text, s.unit]),
    [['10.01', 'feet'], ['6', 'inches']]);
  await close();
});

test('rounding drop-downs: custom values are added, chosen and deleted', async () => {
  const { page, close } = await browser.open();
  await page.click('#settings-menu-btn');
  const trigger = '#global-inch-rounding + .option-dropdown-trigger';
  await page.click(trigger);
  await page.click('.option-dropdown-choice >> text=Custom');
  assert.equal(await page.evaluate(() => document.getElementById('global-inch-rounding-custom').closest('.option-custom-row').hidden), false);
  assert.equal(await page.getAttribute('#global-inch-rounding-custom', 'placeholder'), 'Custom in');
  assert.equal(await page.isDisabled('#global-inch-rounding-custom-add'), true);
  await page.fill('#global-inch-rounding-custom', '0.125');
  await page.press('#global-inch-rounding-custom', 'Enter');
  const stored = () => page.evaluate(() => {
    const settings = JSON.parse(localStorage.getItem('dovrin.globalSettings'));
    return [settings.inchRounding, settings.customOptions.inchRounding];
  });
  assert.deepEqual(await stored(), [0.125, [0.125]]);
  assert.equal(await page.textContent(trigger), 'Nearest 0.125 in');

  await page.click(trigger);
  await page.click('.option-dropdown-delete[title="Delete Nearest 0.125 in"]');
  assert.deepEqual(await stored(), [0.25, []]); // falls back to the list's first built-in value
  assert.equal(await page.textContent(trigger), 'Nearest 0.25 in');
  await close();
});

test('the concrete weight keeps its pounds when shown in TN', async () => {
  const { page, close } = await browser.open();
  await page.click('#settings-menu-btn');
  await page.click('.segmented-btn[data-value="tn"]');
  assert.deepEqual(await page.evaluate(() => {
    const settings = JSON.parse(localStorage.getItem('dovrin.globalSettings'));
    const input = document.getElementById('global-unit-weight');
    return [input.value, input.step, input.min, settings.unitWeight, settings.weightUnit, settings.weightRounding];
  }), ['2.00', '0.01', '0.01', 4000, 'tn', 0.01]);
  await page.fill('#global-unit-weight', '2.1');
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.globalSettings')).unitWeight), 4200);
  await close();
});

test('settings sections collapse and remember it; Joint Library starts collapsed', async () => {
  const { page, close } = await browser.open();
  await page.click('#settings-menu-btn');
  const collapsed = (heading) => page.evaluate((text) => [...document.querySelectorAll('.settings-section')]
    .find((s) => s.querySelector('h3').textContent === text).classList.contains('settings-section-collapsed'), heading);
  assert.equal(await collapsed('Joint Library'), true);
  assert.equal(await collapsed('Company Defaults'), false);
  await page.click('.section-toggle-btn[aria-label="Hide Company Defaults"]');
  assert.equal(await collapsed('Company Defaults'), true);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.settingsSectionCollapse.v1'))['company-defaults']), true);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  assert.equal(await collapsed('Company Defaults'), true);
  await close();
});
