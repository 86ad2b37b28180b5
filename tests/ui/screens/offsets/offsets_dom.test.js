// The Offsets tab in Debian's chromium without the host.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';
import { click, typeInto, reloadUi } from '../../support/scenarios.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

const inches = (value) => ({ value, displayUnit: 'inches' });
// The worked examples: an 8 ft wall with a 42 in opening 12 in left; a 12 ft wall with 36 in and 24 in openings.
const STATE = {
  inputs: {
    'dual-hole-offset-wall': { value: '8', displayUnit: 'feet' },
    'dual-hole-offset-size': inches('42'),
    'dual-hole-push-direction': { value: 'Left', displayUnit: null },
    'dual-hole-push-amount': inches('12'),
    'dual-hole-wall-required': { value: '12', displayUnit: 'feet' },
    'dual-hole-left-size': inches('36'),
    'dual-hole-right-size': inches('24'),
    'dual-hole-edge-spacing': inches('12'),
  },
  separationDriver: 'gap',
  offsetDriver: 'push',
  drawingDisplayUnits: { offset: 'inches', separation: 'inches' },
};

async function openOffsets(state = STATE) {
  const opened = await browser.open('/index.html', {
    viewport: { width: 960, height: 800 },
    storage: { 'dovrin.dualHoleState.v1': state, 'dovrin.activeTab.v1': { active_tab: 'dual-hole', saved_at: '2026-01-01T00:00:00.000Z' } },
  });
  await opened.page.waitForFunction(() => document.querySelector('#dual-hole-separation-drawing circle') !== null);
  // The drawings lay their fields out again 50 ms after their stage changes size: clicks
  // aimed before then can land beside a moved button, so wait until the fields stay put.
  await opened.page.waitForFunction(() => {
    const place = JSON.stringify([...document.querySelectorAll('#dual-hole input, #dual-hole button')].map((node) => node.getBoundingClientRect()));
    const settle = /** @type {any} */ (window).offsetsSettle ??= { place: '', since: 0 };
    if (settle.place !== place) Object.assign(settle, { place, since: performance.now() });
    return performance.now() - settle.since > 200;
  }, null, { polling: 25 });
  return opened;
}

/** @param {import('playwright-core').Page} page @param {string[]} ids */
const texts = (page, ids) => page.evaluate((list) => Object.fromEntries(list.map((id) => {
  const input = document.getElementById(id);
  return [id.replace('dual-hole-', ''), `${input.value} ${input.getAttribute('data-dual-hole-display-unit')}`];
})), ids);

const SINGLE = ['dual-hole-offset-wall', 'dual-hole-offset-size', 'dual-hole-push-amount', 'dual-hole-left-velmar-offset', 'dual-hole-right-velmar-offset', 'dual-hole-actual-center'];
const DUAL = ['dual-hole-wall-required', 'dual-hole-left-size', 'dual-hole-right-size', 'dual-hole-left-offset', 'dual-hole-right-offset', 'dual-hole-center-spacing',
  'dual-hole-edge-spacing', 'dual-hole-left-wall-center', 'dual-hole-right-wall-center', 'dual-hole-left-push', 'dual-hole-right-push'];

/** @param {import('playwright-core').Page} page */
const shownState = (page) => page.evaluate(() => ({
  direction: document.getElementById('dual-hole-push-direction').value,
  pressed: document.querySelector('[data-dual-hole-direction].active')?.textContent,
  offsetWarning: document.getElementById('dual-hole-offset-warning').hidden ? '' : document.getElementById('dual-hole-offset-warning').textContent,
  separationWarning: document.getElementById('dual-hole-separation-warning').hidden ? '' : document.getElementById('dual-hole-separation-warning').textContent,
  nan: /NaN|Infinity/.test(document.getElementById('dual-hole').innerHTML),
}));

test('typing drives the layout: the other fields follow, the field typed in keeps its text and caret', async () => {
  const { page, problems, close } = await openOffsets();
  assert.deepEqual(await texts(page, SINGLE.slice(2)), {
    'push-amount': '12 inches', 'left-velmar-offset': '15 inches', 'right-velmar-offset': '39 inches', 'actual-center': '36 inches',
  });

  await typeInto(page, '#dual-hole-right-velmar-offset', '20.');
  assert.deepEqual(await page.evaluate(() => {
    const input = document.getElementById('dual-hole-right-velmar-offset');
    return [input.value, input.selectionStart, document.activeElement === input, input.getAttribute('data-offset-driver')];
  }), ['20.', 3, true, 'right']);
  assert.deepEqual(await texts(page, SINGLE.slice(2)), {
    'push-amount': '7 inches', 'left-velmar-offset': '34 inches', 'right-velmar-offset': '20. inches', 'actual-center': '55 inches',
  });
  assert.deepEqual(await shownState(page), { direction: 'Right', pressed: 'R', offsetWarning: '', separationWarning: '', nan: false });
  await page.keyboard.press('Enter'); // leaves the field, which now shows its value as written
  assert.equal(await page.evaluate(() => [document.activeElement.id, document.getElementById('dual-hole-right-velmar-offset').value].join()), ',20');

  await typeInto(page, '#dual-hole-center-spacing', '60');
  assert.deepEqual(await texts(page, DUAL.slice(3)), {
    'left-offset': '21 inches', 'right-offset': '33 inches', 'center-spacing': '60 inches', 'edge-spacing': '30 inches',
    'left-wall-center': '39 inches', 'right-wall-center': '45 inches', 'left-push': '33 inches', 'right-push': '27 inches',
  });
  assert.deepEqual(problems, []);
  await close();
});

test('the Center buttons, L and R, and what does not fit or is not a number', async () => {
  const { page, problems, close } = await openOffsets();
  await click(page, '[data-dual-hole-direction="Right"]');
  assert.deepEqual(await texts(page, ['dual-hole-actual-center']), { 'actual-center': '60 inches' });
  await click(page, '.dual-hole-center-offset-btn');
  assert.deepEqual(await texts(page, ['dual-hole-push-amount', 'dual-hole-actual-center']), { 'push-amount': '0 inches', 'actual-center': '48 inches' });

  await typeInto(page, '#dual-hole-left-push', '40');
  await click(page, '.dual-hole-center-separation-btn'); // the gap field drives again, with the gap it shows
  assert.deepEqual(await texts(page, ['dual-hole-edge-spacing', 'dual-hole-left-push']), { 'edge-spacing': '44 inches', 'left-push': '40 inches' });
  assert.deepEqual(await page.$$eval('#dual-hole .is-driver input', (inputs) => inputs.map((input) => input.id)), ['dual-hole-push-amount', 'dual-hole-edge-spacing']);

  await typeInto(page, '#dual-hole-offset-wall', 'abc');
  await typeInto(page, '#dual-hole-wall-required', '4');
  const shown = await shownState(page);
  assert.equal(shown.nan, false);
  assert.match(shown.offsetWarning, /^Offset is negative\. Increase wall width, reduce opening diameter, or adjust the offset\.\nWall Width is not a number; it counts as 0\.$/);
  assert.equal(shown.separationWarning, 'One or more offsets are negative. Increase wall width, reduce opening diameter, or adjust the offset.');
  assert.deepEqual(await texts(page, ['dual-hole-left-offset', 'dual-hole-right-offset', 'dual-hole-edge-spacing']),
    { 'left-offset': '-34 inches', 'right-offset': '-22 inches', 'edge-spacing': '44 inches' });

  await typeInto(page, '#dual-hole-left-size', '-5');
  assert.match((await shownState(page)).separationWarning, /Left opening diameter cannot be negative; it counts as 0\./);
  await typeInto(page, '#dual-hole-wall-required', '12');
  await typeInto(page, '#dual-hole-left-size', '36');
  assert.equal((await shownState(page)).separationWarning, '');
  assert.deepEqual(problems, []);
  await close();
});

test('units: a card and a wall change unit without moving anything; metric and back; all of it survives a reload', async () => {
  const { page, problems, close } = await openOffsets();
  await click(page, '[data-dual-hole-drawing-units="separation"] [data-dual-hole-drawing-unit="feet"]');
  await click(page, '#dual-hole .dual-hole-card:nth-child(2) [data-dual-hole-unit="inches"]');
  assert.deepEqual(await texts(page, ['dual-hole-wall-required', 'dual-hole-left-size', 'dual-hole-center-spacing', 'dual-hole-edge-spacing']), {
    'wall-required': '144 inches', 'left-size': '3 feet', 'center-spacing': '3.5 feet', 'edge-spacing': '1 feet',
  });
  assert.equal(await page.textContent('[data-dual-hole-field="leftSize"] .dual-hole-unit-mark'), "'");

  await page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ unitSystem: 'metric' })));
  // Walls take metres whatever unit they showed; 42 in = 1066.8 mm.
  assert.deepEqual(await texts(page, ['dual-hole-wall-required', 'dual-hole-offset-wall', 'dual-hole-offset-size', 'dual-hole-edge-spacing', 'dual-hole-center-spacing']), {
    'wall-required': '3.6576 meters', 'offset-wall': '2.4384 meters', 'offset-size': '1066.8 millimeters', 'edge-spacing': '304.8 millimeters', 'center-spacing': '1066.8 millimeters',
  });
  assert.deepEqual(await page.$$eval('[data-dual-hole-drawing-units="offset"] button', (buttons) => buttons.map((b) => b.textContent)), ['m', 'cm', 'mm']);
  assert.equal(await page.textContent('[data-dual-hole-field="diameter"] .dual-hole-unit-mark'), '');

  await click(page, '[data-dual-hole-drawing-units="offset"] [data-dual-hole-drawing-unit="centimeters"]');
  await typeInto(page, '#dual-hole-actual-center', '100');
  await reloadUi(page);
  await page.waitForFunction(() => document.querySelector('#dual-hole-separation-drawing circle') !== null);
  assert.deepEqual(await texts(page, ['dual-hole-offset-wall', 'dual-hole-actual-center', 'dual-hole-left-velmar-offset', 'dual-hole-wall-required', 'dual-hole-left-offset']), {
    'offset-wall': '2.4384 meters', 'actual-center': '100 centimeters', 'left-velmar-offset': '46.66 centimeters', 'wall-required': '3.6576 meters', 'left-offset': '762 millimeters',
  });
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.dualHoleState.v1')).offsetDriver), 'center');

  await page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ unitSystem: 'imperial' })));
  assert.deepEqual(await texts(page, ['dual-hole-offset-wall', 'dual-hole-actual-center', 'dual-hole-wall-required']), {
    'offset-wall': '8 feet', 'actual-center': '39.37 inches', 'wall-required': '12 feet',
  });
  assert.deepEqual(problems, []);
  await close();
});

test('a stored state that cannot be read is replaced by the defaults', async () => {
  const opened = await browser.open('/index.html', { storage: { 'dovrin.dualHoleState.v1': 'placeholder' } });
  await opened.page.evaluate(() => localStorage.setItem('dovrin.dualHoleState.v1', '{broken'));
  await reloadUi(opened.page);
  await click(opened.page, '[data-tab="dual-hole"]');
  await opened.page.waitForFunction(() => document.querySelector('#dual-hole-separation-drawing circle') !== null);
  assert.deepEqual(await texts(opened.page, ['dual-hole-offset-wall', 'dual-hole-wall-required']), { 'offset-wall': '8 feet', 'wall-required': '12 feet' });
  assert.equal(JSON.parse(await opened.page.evaluate(() => localStorage.getItem('dovrin.dualHoleState.v1'))).offsetDriver, 'push');
  await opened.close();
});
