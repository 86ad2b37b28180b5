// The Settings controls in a browser (measurement fields are in the shared scenarios).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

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

test("a calculator's unit-weight toggle converts the weight and makes it and its rounding the company default", async () => {
  const { page, close } = await browser.open();
  const state = () => page.evaluate(() => {
    const input = document.getElementById('calc-unit-weight');
    const settings = JSON.parse(localStorage.getItem('dovrin.globalSettings'));
    return [input.value, input.step, document.getElementById('calc-weight-unit').value, settings.unitWeight, settings.weightUnit, settings.weightRounding];
  });
  await page.evaluate(async () => {
    const input = document.createElement('input');
    input.type = 'number';
    input.id = 'calc-unit-weight';
    input.value = '4000';
    const select = document.createElement('select');
    select.id = 'calc-weight-unit';
    // Its own box: the workspace in the pane has a weight toggle of its own.
    const field = document.createElement('div');
    field.id = 'weight-field-under-test';
    field.append(input, select);
    document.getElementById('custom-structure').append(field);
    const { enhanceUnitWeightField } = await import('./framework/measure/unit_weight_field.js');
    enhanceUnitWeightField(input, select);
  });
  assert.deepEqual(await state(), ['4000', '100', 'lb', 4000, 'lb', 1]);
  // The rounding follows as it does on the Settings page: TN in hundredths, LB whole.
  await page.click('#weight-field-under-test .unit-toggle-btn[data-value="tn"]');
  assert.deepEqual(await state(), ['2', '0.01', 'tn', 4000, 'tn', 0.01]);
  await page.fill('#calc-unit-weight', '2.1');
  await page.click('#weight-field-under-test .unit-toggle-btn[data-value="lb"]');
  assert.deepEqual(await state(), ['4200', '100', 'lb', 4200, 'lb', 1]);
  await close();
});

test('arrow keys and the wheel move weight fields by their step from the value shown', async () => {
  const { page, close } = await browser.open();
  await page.click('#settings-menu-btn');
  await page.evaluate(async () => {
    // Lane navigation would take the arrows to fields above or below: keep each field alone.
    for (const section of document.querySelectorAll('.settings-section')) section.hidden = !section.contains(document.getElementById('global-unit-weight'));
    const panel = document.createElement('div');
    panel.className = 'modal-panel';
    panel.innerHTML = '<input id="calc-unit-weight" type="number" value="2400"><select id="calc-weight-unit"></select>';
    document.body.append(panel);
    const { enhanceUnitWeightField } = await import('./framework/measure/unit_weight_field.js');
    enhanceUnitWeightField(/** @type {HTMLInputElement} */ (panel.firstChild), /** @type {HTMLSelectElement} */ (panel.lastChild));
    window.changes = { settings: 0, calculator: 0 };
    window.addEventListener('dovrin-settings-changed', () => { window.changes.settings += 1; });
    panel.firstChild.addEventListener('input', () => { window.changes.calculator += 1; });
  });
  const state = (selector) => page.evaluate((target) => ({
    text: document.querySelector(target).value,
    unitWeight: JSON.parse(localStorage.getItem('dovrin.globalSettings')).unitWeight,
    ...window.changes,
  }), selector);
  const wheelUp = async (selector) => {
    const box = await page.locator(selector).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, -100);
  };

  const cases = [
    // [field, action, text, stored lb per CY, settings changes, calculator inputs]
    ['#global-unit-weight', 'ArrowUp', '4100', 4100, 1, 0], // not 4001: steps count from the value, not the minimum 1
    ['#global-unit-weight', 'ArrowDown', '4000', 4000, 2, 0],
    ['#global-unit-weight', wheelUp, '4100', 4100, 3, 0],
    ['#global-unit-weight', '1', '1', 1, 4, 0],
    ['#global-unit-weight', 'ArrowDown', '1', 1, 4, 0], // at the minimum: nothing changes, nothing is saved
    ['#calc-unit-weight', 'ArrowUp', '2500', 1, 4, 1],
    ['#calc-unit-weight', 'ArrowDown', '2400', 1, 4, 2],
  ];
  for (const [selector, action, text, unitWeight, settings, calculator] of cases) {
    await page.focus(selector);
    if (typeof action === 'function') await action(selector);
    else if (action.startsWith('Arrow')) await page.keyboard.press(action);
    else await page.fill(selector, action);
    assert.deepEqual(await state(selector), { text, unitWeight, settings, calculator }, `${selector} ${action}`);
  }

  await page.click('.segmented-btn[data-value="tn"]');
  await page.fill('#global-unit-weight', '2.1');
  await page.keyboard.press('ArrowUp');
  assert.deepEqual(await page.evaluate(() => [
    document.getElementById('global-unit-weight').value, JSON.parse(localStorage.getItem('dovrin.globalSettings')).unitWeight,
  ]), ['2.11', 4220]);
  await close();
});

test('CY Rounding is drawn as the drop-down of its neighbours and follows the unit system', async () => {
  const { page, close } = await browser.open();
  await page.click('#settings-menu-btn');
  const trigger = '#global-cy-rounding + .option-dropdown-trigger';
  const state = () => page.evaluate((target) => {
    const button = document.querySelector(target);
    return {
      selectShown: document.getElementById('global-cy-rounding').getClientRects().length > 0,
      shown: button.textContent,
      // The field's label, then the option shown.
      name: button.getAttribute('aria-labelledby').split(' ').map((id) => document.getElementById(id).textContent).join(' '),
      stored: JSON.parse(localStorage.getItem('dovrin.globalSettings')).cyDecimals,
    };
  }, trigger);
  assert.deepEqual(await state(), { selectShown: false, shown: '4 Decimals', name: 'CY Rounding 4 Decimals', stored: 4 });
  await page.click(trigger);
  await page.click('.option-dropdown-choice >> text=2 Decimals');
  assert.deepEqual(await state(), { selectShown: false, shown: '2 Decimals', name: 'CY Rounding 2 Decimals', stored: 2 });

  await page.click('.segmented-btn[data-value="metric"]');
  await page.click(trigger);
  assert.deepEqual(await page.$$eval('.option-dropdown-choice', (choices) => choices.map((c) => c.textContent)),
    ['4 Decimals', '3 Decimals', '2 Decimals', '1 Decimal', 'Whole m³']);
  assert.match((await state()).name, /^m³ Rounding /);
  await close();
});
