// Shell scenarios that run both in Debian's chromium (tests/ui) and in the real app
// (tests/e2e). Each takes a page showing a freshly started UI. The app's web engine lacks
// what playwright's actionability and visibility checks call, so these helpers aim the
// mouse and keyboard themselves.
import assert from 'node:assert/strict';

/** @typedef {import('playwright-core').Page} Page */

/**
 * Scrolls an element into view and presses the mouse at its centre.
 * @param {Page} page @param {string} selector
 */
export async function click(page, selector) {
  const centre = await page.evaluate((target) => {
    const element = document.querySelector(target);
    if (!element) return null;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const rect = element.getBoundingClientRect();
    return rect.width && rect.height ? { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 } : null;
  }, selector);
  assert.ok(centre, `no visible element ${selector}`);
  await page.mouse.click(centre.x, centre.y);
}

/**
 * Replaces the text of an input by typing, as a user would.
 * @param {Page} page @param {string} selector @param {string} text
 */
export async function typeInto(page, selector, text) {
  await page.focus(selector);
  await page.evaluate((target) => /** @type {HTMLInputElement} */ (document.querySelector(target)).select(), selector);
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

/** @param {Page} page @param {string} selector */
export const waitFor = (page, selector) => page.waitForFunction((target) => document.querySelector(target) !== null, selector);

/** @param {Page} page */
export async function reloadUi(page) {
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.startupDone === 'true');
}

/** @param {Page} page */
export async function tabsAndSharedPane(page) {
  await page.evaluate(() => {
    window.tabEvents = [];
    window.addEventListener('shared-custom-tab-changed', (event) => window.tabEvents.push(event.detail));
  });
  await click(page, '[data-tab="tops"]');
  assert.deepEqual(await page.evaluate(() => ({
    shared: document.getElementById('custom-structure').getAttribute('data-shared-custom-tab'),
    heading: document.getElementById('custom-structure-heading').textContent,
    visible: !document.getElementById('custom-structure').hidden,
    pressed: document.querySelector('[data-tab="tops"]').getAttribute('aria-pressed'),
  })), { shared: 'tops', heading: 'Tops Calculator', visible: true, pressed: 'true' });

  await click(page, '[data-tab="manhole"]');
  assert.deepEqual(await page.evaluate(() => ({
    shared: document.getElementById('custom-structure').getAttribute('data-shared-custom-tab'),
    customHidden: document.getElementById('custom-structure').hidden,
    manholeHidden: document.getElementById('manhole').hidden,
    events: window.tabEvents,
    remembered: JSON.parse(localStorage.getItem('dovrin.activeTab.v1')).active_tab,
  })), {
    shared: '', customHidden: true, manholeHidden: false, remembered: 'manhole',
    events: [{ tabId: 'tops', panelId: 'custom-structure' }, { tabId: 'manhole', panelId: 'manhole' }],
  });

  await click(page, '#settings-menu-btn');
  assert.deepEqual(await page.evaluate(() => [
    document.getElementById('settings').hidden, document.getElementById('settings-menu-btn').getAttribute('aria-pressed'),
  ]), [false, 'true']);
  await click(page, '[data-tab="custom-structure"]');
}

/**
 * Opens the Customs tab, which the scenarios that add fields work in (the remembered tab
 * may be another one).
 * @param {Page} page
 */
/**
 * Shows the Customs pane as a bare canvas for the scenarios' own fields: the workspace is
 * built on first show, then taken out so that its fields are neither matched nor neighbours.
 * @param {Page} page
 */
async function showCustoms(page) {
  await click(page, '[data-tab="custom-structure"]');
  await page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
  await page.evaluate(() => document.querySelector('#custom-structure .custom-layout')?.remove());
}

/** @param {Page} page */
export async function confirmationDialogs(page) {
  const ask = () => page.evaluate(() => {
    window.answer = undefined;
    import('./framework/widgets/dialog.js')
      .then(({ confirmDialog }) => confirmDialog({ title: 'Delete', message: 'Sure?', confirmLabel: 'Delete', cancelLabel: 'Cancel' }))
      .then((answer) => { window.answer = answer; });
  });
  const answer = async () => {
    await page.waitForFunction(() => window.answer !== undefined);
    return page.evaluate(() => ({ answer: window.answer, open: document.querySelectorAll('.modal-backdrop').length }));
  };

  await ask();
  await waitFor(page, '.confirm-dialog');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Delete');
  await page.focus('.confirm-dialog-cancel');
  await page.keyboard.press('Enter');
  assert.deepEqual(await answer(), { answer: true, open: 0 });

  await ask();
  await waitFor(page, '.confirm-dialog');
  await page.keyboard.press('Escape');
  assert.deepEqual(await answer(), { answer: false, open: 0 });

  await ask();
  await waitFor(page, '.confirm-dialog');
  await page.mouse.click(5, 300);
  assert.deepEqual(await answer(), { answer: false, open: 0 });
}

/** @param {Page} page */
export async function keyboardLanes(page) {
  await showCustoms(page);
  await page.evaluate(() => {
    const grid = document.createElement('div');
    grid.style.position = 'relative';
    grid.style.height = '100px';
    // Row 1: a at x 0, b at x 400. Row 2: c at x 120, 40 px lower: nearer to a than b is.
    for (const [id, left, top] of [['a', 0, 0], ['b', 400, 0], ['c', 120, 40]]) {
      const input = document.createElement('input');
      input.id = `lane-${id}`;
      input.value = id;
      input.style.position = 'absolute';
      input.style.left = `${left}px`;
      input.style.top = `${top}px`;
      input.style.width = '100px';
      grid.append(input);
    }
    document.getElementById('custom-structure').append(grid);
  });
  const focused = () => page.evaluate(() => document.activeElement.id);
  await page.focus('#lane-a');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(), 'lane-b');
  assert.equal(await page.evaluate(() => document.activeElement.selectionEnd - document.activeElement.selectionStart), 1);
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(), 'lane-a');
  await page.keyboard.press('ArrowUp'); // nothing above: the focus stays
  assert.equal(await focused(), 'lane-a');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'lane-b');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'lane-c');
  await page.keyboard.press('Tab'); // the last field: Tab keeps its normal meaning and does not wrap
  assert.notEqual(await focused(), 'lane-a');
}

/** @param {Page} page */
export async function themeButtons(page) {
  await click(page, '#settings-menu-btn');
  await click(page, '[data-theme-choice="light"]');
  assert.deepEqual(await page.evaluate(() => ({
    root: document.documentElement.dataset.theme,
    body: document.body.dataset.theme,
    scheme: document.documentElement.style.colorScheme,
    hidden: document.getElementById('global-theme').value,
    pressed: document.querySelector('[data-theme-choice="light"]').getAttribute('aria-pressed'),
    stored: JSON.parse(localStorage.getItem('dovrin.globalSettings')).theme,
  })), { root: 'light', body: 'light', scheme: 'light', hidden: 'light', pressed: 'true', stored: 'light' });
  await reloadUi(page);
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'light');
  await click(page, '#settings-menu-btn');
  await click(page, '[data-theme-choice="dark"]');
  assert.equal(await page.evaluate(() => document.body.dataset.theme), 'dark');
}

/** @param {Page} page */
export async function whatsNewReadMark(page) {
  const unread = () => page.evaluate(() => document.getElementById('whats-new-btn').classList.contains('unread'));
  assert.equal(await unread(), true);
  await click(page, '#whats-new-btn');
  assert.match(await page.textContent('.whats-new-panel'), /Version 26\.7\.18.*July 28, 2026.*NEW IN DOVRIN/s);
  await page.keyboard.press('Escape');
  assert.equal(await unread(), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'whats-new-btn');
  await reloadUi(page);
  assert.equal(await unread(), false);
}

/** @param {Page} page */
export async function quickCalculator(page) {
  await showCustoms(page);
  const input = '#custom-structure .quick-calc-input';
  await typeInto(page, input, '2x3');
  await page.press(input, 'Enter');
  assert.deepEqual(await page.evaluate(() => {
    const widget = document.querySelector('#custom-structure .quick-calc');
    return [widget.querySelector('input').value, widget.querySelector('.quick-calc-answer').textContent, widget.querySelector('.quick-calc-copy').disabled];
  }), ['2*3', '6', false]);

  await typeInto(page, input, '1/0');
  await page.press(input, 'Enter');
  assert.deepEqual(await page.evaluate(() => {
    const answer = document.querySelector('#custom-structure .quick-calc-answer');
    return [answer.textContent, answer.title, document.querySelector('#custom-structure .quick-calc-copy').disabled];
  }), ['Check entry', 'Cannot divide by zero.', true]);

  // The history is shared: another panel's calculator lists the calculation and reuses it.
  await click(page, '[data-tab="ko-box"]');
  // Once the tab has filled in: a history pick made while it still builds can lose its answer.
  await waitFor(page, '#ko-box .ko-box-results');
  await click(page, '#ko-box .quick-calc-history-btn');
  assert.deepEqual(await page.$$eval('#ko-box .quick-calc-history-entry', (entries) => entries.map((e) => e.title)), ['Use 2*3']);
  await click(page, '#ko-box .quick-calc-history-entry');
  assert.equal(await page.textContent('#ko-box .quick-calc-answer'), '6');
  await click(page, '[data-tab="custom-structure"]');
}

/**
 * Adds a length field and its unit select to the Customs pane and enhances it.
 * @param {Page} page @param {string} id @param {string} value @param {string} unit
 */
async function addLengthField(page, id, value, unit) {
  await page.evaluate(async ([fieldId, fieldValue, fieldUnit]) => {
    const input = document.createElement('input');
    input.type = 'number';
    input.id = fieldId;
    input.value = fieldValue;
    const select = document.createElement('select');
    select.id = `${fieldId}-unit`;
    select.append(new Option('ft', 'feet'), new Option('in', 'inches'));
    select.value = fieldUnit;
    const group = document.createElement('div');
    group.append(input, select);
    document.getElementById('custom-structure').append(group);
    const { enhanceMeasurementFields } = await import('./framework/measure/measurement_field.js');
    enhanceMeasurementFields(group);
  }, [id, value, unit]);
}

/** @param {Page} page @param {string} id */
const fieldState = (page, id) => page.evaluate((fieldId) => {
  const input = document.getElementById(fieldId);
  const box = input.closest('.measurement-box');
  return {
    text: input.value,
    unit: document.getElementById(`${fieldId}-unit`).value,
    symbol: box.querySelector('.measurement-symbol').textContent,
    zero: box.classList.contains('measurement-zero'),
    pressed: [...box.closest('div').querySelectorAll('.unit-toggle-btn.active')].map((b) => b.textContent),
  };
}, id);

/** @param {Page} page */
export async function measurementField(page) {
  await showCustoms(page);
  await addLengthField(page, 'riser', '50', 'inches');
  assert.deepEqual(await fieldState(page, 'riser'), { text: '50', unit: 'inches', symbol: '"', zero: false, pressed: ['in'] });
  assert.equal(await page.evaluate(() => document.getElementById('riser').type), 'text');

  // First-run feet rounding is 0.01: 50 in = 4.1667 ft → 4.17.
  await click(page, '#custom-structure .unit-toggle-btn[data-value="feet"]');
  assert.deepEqual(await fieldState(page, 'riser'), { text: '4.17', unit: 'feet', symbol: "'", zero: false, pressed: ['ft'] });

  // First-run feet jump 0.5: 4.17 is off the grid, so + snaps to 4.5 and − from there goes to 4.
  await click(page, '#custom-structure .measurement-step-btn[title="Increase measurement"]');
  assert.equal((await fieldState(page, 'riser')).text, '4.5');
  await click(page, '#custom-structure .measurement-step-btn[title="Decrease measurement"]');
  assert.equal((await fieldState(page, 'riser')).text, '4');

  await typeInto(page, '#riser', '0');
  assert.equal((await fieldState(page, 'riser')).zero, true);
  await click(page, '#custom-structure .measurement-step-btn[title="Decrease measurement"]');
  assert.equal((await fieldState(page, 'riser')).text, '0'); // no negatives unless the field allows them

  // A press on the unfocused field selects all of its text.
  await typeInto(page, '#riser', '12.5');
  await page.evaluate(() => document.activeElement.blur());
  await click(page, '#riser');
  assert.deepEqual(await page.evaluate(() => {
    const riser = document.getElementById('riser');
    return [document.activeElement === riser, riser.selectionStart, riser.selectionEnd];
  }), [true, 0, 4]);
}

/** @param {Page} page */
export async function metricSwitch(page) {
  await showCustoms(page);
  await addLengthField(page, 'length', '10', 'feet');
  await addLengthField(page, 'thickness', '6', 'inches');
  await click(page, '#settings-menu-btn');
  await click(page, '.segmented-btn[data-value="metric"]');
  // 10 ft = 3.048 m → metre rounding 0.01 → 3.05; 6 in = 152.4 mm → millimetre rounding 1 → 152.
  assert.deepEqual([await fieldState(page, 'length'), await fieldState(page, 'thickness')].map((s) => [s.text, s.unit, s.symbol, s.pressed]),
    [['3.05', 'meters', '', ['m']], ['152', 'millimeters', '', ['mm']]]);
  assert.deepEqual(await page.evaluate(() => ({
    units: [...document.getElementById('length-unit').options].map((o) => o.value),
    weightLabel: document.getElementById('global-unit-weight-label').textContent,
    inchRounding: document.getElementById('global-inch-rounding-label').textContent,
    meterShown: !document.getElementById('global-meter-rounding').closest('.settings-field').hidden,
    weightUnits: [...document.getElementById('global-unit-weight-unit').options].map((o) => o.text),
  })), {
    units: ['meters', 'centimeters', 'millimeters'], weightLabel: 'Weight of Concrete/m³',
    inchRounding: 'Millimeter Rounding', meterShown: true, weightUnits: ['KG', 't'],
  });

  await click(page, '.segmented-btn[data-value="imperial"]');
  // 3.05 m = 120.08 in = 10.007 ft → 10.01 at 0.01 ft; 152 mm = 5.984 in → 6 at 0.25 in.
  assert.deepEqual([await fieldState(page, 'length'), await fieldState(page, 'thickness')].map((s) => [s.text, s.unit]),
    [['10.01', 'feet'], ['6', 'inches']]);
  assert.equal(await page.evaluate(() => document.getElementById('global-meter-rounding').closest('.settings-field').hidden), true);
}
