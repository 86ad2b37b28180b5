// Feet-Inch Entry in the real app: the setting on the Settings page, feet-inch texts read
// exactly on every screen family, the error of a text that is not a length, the quick
// calculator's lengths, and the typed text across a restart.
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
const texts = (ids) => app.page.evaluate((targets) => targets.map((id) => document.getElementById(id)?.textContent ?? ''), ids);
/** Waits until the results differ from `previous` and answers them. @param {string[]} ids @param {string[]} previous */
async function changedResults(ids, previous) {
  await app.page.waitForFunction(([targets, old]) => targets.some((id, index) => document.getElementById(id)?.textContent !== old[index]), [ids, previous], { timeout: 5000 });
  return texts(ids);
}
/** The message a field names as its description and whether the field is marked. @param {string} id */
const entryError = (id) => app.page.evaluate((target) => {
  const input = /** @type {HTMLInputElement} */ (document.getElementById(target));
  const message = [...(input.getAttribute('aria-describedby') ?? '').split(' ')].map((name) => document.getElementById(name))
    .find((node) => node?.classList.contains('length-entry-error'));
  return { message: message instanceof HTMLElement && !message.hidden ? message.textContent : '', invalid: input.getAttribute('aria-invalid') === 'true' };
}, id);
/** The labels and controls a field's shown message lies over. @param {string} id */
const coveredByEntryError = (id) => app.page.evaluate((target) => {
  const input = /** @type {HTMLInputElement} */ (document.getElementById(target));
  const message = document.getElementById((input.getAttribute('aria-describedby') ?? '').split(' ').pop() ?? '');
  if (!message) return ['no message'];
  const box = message.getBoundingClientRect();
  return [...(input.closest('.tab-pane')?.querySelectorAll('label, input, button, select') ?? [])].filter((node) => {
    const other = node.getBoundingClientRect();
    return other.width > 0 && other.left < box.right && other.right > box.left && other.top < box.bottom && other.bottom > box.top;
  }).map((node) => node.textContent || node.id);
}, id);

/**
 * The results of a screen for the feet-inch text and for the same length typed plainly are
 * the same; a third text in between makes each wait see a fresh computation.
 * @param {string} field @param {string} typed @param {string} plain @param {string[]} ids
 */
async function assertSameResults(field, typed, plain, ids) {
  await typeInto(app.page, `#${field}`, '1');
  const other = await changedResults(ids, ['']);
  await typeInto(app.page, `#${field}`, plain);
  const plainResults = await changedResults(ids, other);
  await typeInto(app.page, `#${field}`, '1');
  await app.page.waitForFunction(([targets, old]) => targets.every((id, index) => document.getElementById(id)?.textContent === old[index]), [ids, other]);
  await typeInto(app.page, `#${field}`, typed);
  assert.deepEqual(await changedResults(ids, other), plainResults, `${field}: ${typed} and ${plain}`);
}

test('the setting is a Settings checkbox, off at first, stored in the global settings', async () => {
  await click(app.page, '#settings-menu-btn');
  assert.equal(await app.page.isChecked('#global-feet-inch-entry'), false);
  await click(app.page, '#global-feet-inch-entry');
  assert.equal(await app.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.globalSettings') ?? '{}').feetInchEntry), true);
});

test('custom: 5\'6 1/2" in a feet field sends 66.5 in; a text that is not a length is marked and reads as before', async () => {
  await click(app.page, '[data-tab="custom-structure"]');
  await app.page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
  await app.page.evaluate(() => {
    window.customDraws = [];
    document.getElementById('custom-structure')?.addEventListener('custom-results-drawn', (event) => window.customDraws.push(event.detail.request));
  });
  const lastLength = (/** @type {number} */ inches) => app.page.waitForFunction((expected) => window.customDraws.at(-1)?.l_in === expected, inches, { timeout: 5000 });
  assert.equal(await app.page.evaluate(() => document.querySelector('.custom-field[data-custom-part="inside-length"] select')?.value), 'feet');
  await typeInto(app.page, '#inside-length', '5\'6 1/2"');
  await lastLength(66.5);
  assert.deepEqual(await entryError('inside-length'), { message: '', invalid: false });
  await typeInto(app.page, '#inside-length', "5'6'");
  await lastLength(60);
  assert.deepEqual(await entryError('inside-length'), { message: "Not a length: 5'6'", invalid: true });
  assert.deepEqual(await coveredByEntryError('inside-length'), [], 'the message takes a line of its own');
  await typeInto(app.page, '#inside-length', '5\'6"');
  await lastLength(66);
  assert.deepEqual(await entryError('inside-length'), { message: '', invalid: false });
});

test('KO Boxes, a Box Culvert run, Buoyancy and Skew compute 5\'6" as they compute 5.5 ft', async () => {
  await click(app.page, '[data-tab="ko-box"]');
  await app.page.waitForFunction(() => (document.getElementById('ko-box-breakdown-body')?.childElementCount ?? 0) > 0);
  await assertSameResults('ko-box-inside-length', '5\'6"', '5.5', ['ko-box-total-cy', 'ko-box-total-weight']);
  await click(app.page, '[data-tab="box-culvert"]');
  await app.page.waitForFunction(() => document.getElementById('box-culvert-total-cy-result')?.textContent?.endsWith('CY'));
  await click(app.page, '.box-culvert-price-basis-toggle [data-value="ft"]');
  await assertSameResults('box-culvert-quantity', '5\'6"', '5.5', ['box-culvert-total-cy-result', 'box-culvert-price-result']);
  await click(app.page, '[data-tab="buoyancy"]');
  await app.page.waitForFunction(() => (document.getElementById('buoyancy-breakdown-body')?.childElementCount ?? 0) > 0);
  await assertSameResults('buoyancy-diameter', '5\'6"', '5.5', ['buoyancy-uplift', 'buoyancy-downward']);
  await click(app.page, '[data-tab="pipe-skew"]');
  await app.page.waitForFunction(() => (document.getElementById('pipe-skew-drawing-layer')?.childElementCount ?? 0) > 0);
  assert.equal(await app.page.evaluate(() => document.getElementById('pipe-skew-hole-size-unit')?.value), 'inches');
  await assertSameResults('pipe-skew-hole-size', '5\'6"', '66', ['pipe-skew-calculated-size', 'pipe-skew-minimum-size']);
});

test('the quick calculator adds lengths and keeps the text as typed in its history', async () => {
  const input = '#pipe-skew .quick-calc-input';
  await typeInto(app.page, input, '5\'6" + 3\'4 1/2"');
  await app.page.keyboard.press('Enter');
  await app.page.waitForFunction(() => document.querySelector('#pipe-skew .quick-calc-answer')?.textContent !== '');
  assert.deepEqual(await app.page.evaluate(() => [
    document.querySelector('#pipe-skew .quick-calc-answer')?.firstChild?.textContent,
    document.querySelector('#pipe-skew .quick-calc-decimal')?.textContent,
    JSON.parse(localStorage.getItem('dovrin.quickCalcHistory.v1') ?? '[]')[0],
  ]), ['8\' 10 1/2"', '8.875 ft', { expression: '5\'6" + 3\'4 1/2"', result: '8\' 10 1/2"' }]);
});

test('the typed text survives a restart; with the setting off the field reads its leading number again', async () => {
  await app.stop();
  app = await launchApp({ home });
  await click(app.page, '[data-tab="custom-structure"]');
  await app.page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
  assert.equal(await app.page.evaluate(() => /** @type {HTMLInputElement} */ (document.getElementById('inside-length')).value), '5\'6"');
  await click(app.page, '#settings-menu-btn');
  await click(app.page, '#global-feet-inch-entry');
  await click(app.page, '[data-tab="custom-structure"]');
  await typeInto(app.page, '#inside-length', "5'6'");
  // Off, nothing is marked.
  await app.page.waitForFunction(() => document.querySelector('#custom-structure .length-entry-invalid') === null);
  assert.deepEqual(await entryError('inside-length'), { message: '', invalid: false });
});
