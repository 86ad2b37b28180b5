// The Offsets and Skew tabs in the real app: typing updates the other fields while the
// caret stays, units and the metric system follow, and the state survives a restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, makeHome } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';
import { computeSkew, formatSkewLength } from '../../ui/screens/skew/skew_model.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => { app = await launchApp({ home }); });
after(async () => { await app?.stop(); });

/** @param {string} id */
const caretAndFocus = (id) => app.page.evaluate((target) => {
  const input = /** @type {HTMLInputElement} */ (document.getElementById(target));
  return [input.value, input.selectionStart, document.activeElement === input];
}, id);

/** @param {string[]} ids */
const values = (ids) => app.page.evaluate((targets) => targets.map((id) => /** @type {HTMLInputElement} */ (document.getElementById(id)).value), ids);

const setUnitSystem = (/** @type {string} */ unitSystem) => app.page.evaluate(
  (system) => import('./framework/settings/settings_store.js').then(({ updateSettings }) => { updateSettings({ unitSystem: system }); }),
  unitSystem,
);

// Each tab builds its view the first time it is shown.
const openOffsets = async () => {
  await click(app.page, '[data-tab="dual-hole"]');
  await app.page.waitForFunction(() => document.querySelector('#dual-hole-separation-drawing circle') !== null);
};
const openSkew = async () => {
  await click(app.page, '[data-tab="pipe-skew"]');
  await app.page.waitForFunction(() => document.getElementById('pipe-skew-drawing-layer')?.childElementCount > 0);
};

test('offsets: typing one edge moves the opening and the other fields; the caret stays', async () => {
  await openOffsets();
  // The first-run wall is 4 ft with a 24 in opening: a right edge of 20 in leaves 4 in on the left.
  await typeInto(app.page, '#dual-hole-right-velmar-offset', '20');
  assert.deepEqual(await caretAndFocus('dual-hole-right-velmar-offset'), ['20', 2, true]);
  assert.deepEqual(await values(['dual-hole-left-velmar-offset', 'dual-hole-actual-center']), ['4', '16']);
});

const gapAndLeftPush = () => values(['dual-hole-edge-spacing', 'dual-hole-left-push']);

test('offsets: leaving a field keeps the length typed, though the field shows it rounded', async () => {
  await typeInto(app.page, '#dual-hole-wall-required', '5.957');
  await typeInto(app.page, '#dual-hole-left-size', '41.75');
  await typeInto(app.page, '#dual-hole-right-size', '41');
  await typeInto(app.page, '#dual-hole-left-push', '-1');
  assert.deepEqual(await gapAndLeftPush(), ['0', '-1']);
  await app.page.keyboard.press('Enter');
  // 41.75 / 2 shows as 20.88, which read back would open a 0.01 gap.
  assert.deepEqual(await gapAndLeftPush(), ['0', '20.88']);
});

test('skew: typing the angle recomputes the sizes; the caret stays', async () => {
  await openSkew();
  await typeInto(app.page, '#pipe-skew-angle', '30');
  assert.deepEqual(await caretAndFocus('pipe-skew-angle'), ['30', 2, true]);
  const expected = computeSkew({ widthIn: 24, thicknessIn: 6, clearanceIn: 2, roundingIn: 12, angle: 30 });
  await app.page.waitForFunction((text) => document.getElementById('pipe-skew-calculated-size')?.textContent === text,
    formatSkewLength(expected.calculatedIn, 'inches'));
});

test('metric switching reaches both tabs, and their state survives a restart', async () => {
  await setUnitSystem('metric');
  assert.deepEqual(await app.page.evaluate(() => [
    /** @type {HTMLSelectElement} */ (document.getElementById('pipe-skew-hole-size-unit')).value,
    document.querySelector('[data-dual-hole-field="diameter"]')?.textContent?.includes('"') ?? false,
  ]), ['millimeters', false]);
  await setUnitSystem('imperial');
  const typed = ['dual-hole-right-velmar-offset', 'pipe-skew-angle'];
  assert.deepEqual(await values(typed), ['20', '30']);
  await app.stop();
  app = await launchApp({ home });
  await openOffsets();
  await openSkew();
  assert.deepEqual(await values(typed), ['20', '30']);
  assert.deepEqual(await gapAndLeftPush(), ['0', '20.88']);
  // The Left Push still holds the -1 typed: a narrower left opening leaves no gap (20.88 would leave 1.76).
  await openOffsets();
  await typeInto(app.page, '#dual-hole-left-size', '40');
  assert.deepEqual(await gapAndLeftPush(), ['0', '20']);
});
