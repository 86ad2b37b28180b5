// The joint library editor on the Settings page and the custom breakdown table, in the real
// app: edits reach local storage and the "joint-designs-updated" listeners at once, removal
// asks first, millimetres in metric, the library survives a restart; the breakdown drawn
// from a real `calculate_custom` answer with hand-computed values, its joints and switches.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, makeHome } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => { app = await launchApp({ home }); });
after(async () => { await app?.stop(); });

const STANDARD_JOINT = 'ecfe2ab0-3c42-4af9-ae6a-983cadccc994';
const NO_JOINT_DESIGN = '3aa51a2e-2b91-4f15-a422-6fe5873e1da6';
const CUSTOM_JOINT = 'joint-design-26b6140a-97c3-4e25-8181-8e2f8b267fc6';

const storedLibrary = () => app.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.companyJoints.v1') ?? 'null'));
const card = (/** @type {string} */ id) => `[data-joint-design-row="${id}"]`;

async function openJointLibrary() {
  await click(app.page, '#settings-menu-btn');
  const collapsed = await app.page.evaluate(() => document.querySelector('.settings-joints-section')?.classList.contains('settings-section-collapsed'));
  if (collapsed) await click(app.page, '.settings-joints-section .section-toggle-btn');
  await app.page.waitForFunction(() => document.querySelectorAll('.joint-design-card').length > 0);
}

/** Chooses an option of the drop-down whose trigger is `trigger`. */
async function chooseOption(/** @type {string} */ trigger, /** @type {string} */ label) {
  await click(app.page, trigger);
  const index = await app.page.evaluate((text) => [...document.querySelectorAll('.option-dropdown-list .option-dropdown-choice')]
    .findIndex((choice) => choice.textContent === text), label);
  assert.ok(index >= 0, `no option ${label}`);
  await click(app.page, `.option-dropdown-list .option-dropdown-row:nth-child(${index + 1}) .option-dropdown-choice`);
}

test('joint library: starts collapsed, one card per first-run design, edits saved and announced at once', async () => {
  assert.equal(await app.page.evaluate(() => document.querySelector('.settings-joints-section')?.classList.contains('settings-section-collapsed')), true);
  await openJointLibrary();
  assert.deepEqual(await app.page.evaluate(() => [...document.querySelectorAll('.joint-design-card .joint-name-input')].map((input) => /** @type {HTMLInputElement} */ (input).value)),
    ['Custom', 'No Joint', 'Standard Joint', 'Manhole 48', 'Manhole 60', 'Manhole 72', 'Manhole 96']);
  await app.page.evaluate(() => {
    window.__jointUpdates = 0;
    window.addEventListener('joint-designs-updated', () => { window.__jointUpdates += 1; });
  });

  // Letters after 1.5 are dropped; the field shows inches with the mark once left.
  const height = `${card(CUSTOM_JOINT)} [data-joint-size="upper-height"]`;
  await typeInto(app.page, height, '2.25abc');
  assert.equal(await app.page.inputValue(height), '2.25');
  await app.page.keyboard.press('Tab');
  assert.equal(await app.page.inputValue(height), '2.25 "');
  const custom = (await storedLibrary()).find((design) => design.id === CUSTOM_JOINT);
  assert.deepEqual([custom.upper_height_in, custom.lower_height_in, custom.height_in], [2.25, 1.5, 2.25]);
  assert.ok(await app.page.evaluate(() => window.__jointUpdates) >= 1);

  // A profile change takes the profile's operation and position and redraws the card.
  await chooseOption(`${card(CUSTOM_JOINT)} [data-joint-half="lower"] .option-dropdown-trigger`, 'V-Notch Female');
  const lower = (await storedLibrary()).find((design) => design.id === CUSTOM_JOINT);
  assert.deepEqual([lower.lower_profile, lower.lower_operation, lower.lower_circumference_position], ['v-notch-female', 'subtract', 'mid']);
  assert.deepEqual(await app.page.evaluate((selector) => [...document.querySelectorAll(`${selector} svg.joint-drawing`)].map((svg) => svg.getAttribute('aria-label')), card(CUSTOM_JOINT)), [
    'Bottom joint of upper component: Bell',
    'Top joint of lower component: V-Notch Female',
    'Joint assembly: top of lower V-Notch Female pointing up, bottom of upper Bell pointing down',
  ]);
  await chooseOption(`${card(CUSTOM_JOINT)} [data-joint-half="upper"] .option-dropdown-trigger`, 'Full Inner Slab');
  const width = `${card(CUSTOM_JOINT)} [data-joint-size="upper-width"]`;
  assert.deepEqual(await app.page.$eval(width, (input) => [input.value, input.disabled]), ['N/A', true]);
  const slab = (await storedLibrary()).find((design) => design.id === CUSTOM_JOINT);
  assert.deepEqual([slab.upper_profile, slab.upper_operation, slab.upper_width_in], ['full-inner-slab', 'add', 0]);
});

test('joint library: copy after the design, remove only when confirmed', async () => {
  await click(app.page, `${card(STANDARD_JOINT)} .joint-copy-btn`);
  const names = (await storedLibrary()).map((design) => design.name);
  assert.deepEqual(names.slice(2, 4), ['Standard Joint', 'Standard Joint Copy']);
  const copyId = (await storedLibrary())[3].id;
  assert.notEqual(copyId, STANDARD_JOINT);

  await click(app.page, `${card(copyId)} .joint-remove-btn`);
  await app.page.waitForFunction(() => document.querySelector('.confirm-dialog-title')?.textContent === 'Remove joint?');
  assert.equal(await app.page.textContent('.confirm-dialog-message'), 'Remove "Standard Joint Copy"? You can add it again later if needed.');
  await app.page.keyboard.press('Escape');
  await app.page.waitForFunction(() => !document.querySelector('.confirm-dialog'));
  assert.equal((await storedLibrary()).length, 8);

  await click(app.page, `${card(copyId)} .joint-remove-btn`);
  await app.page.waitForFunction(() => document.activeElement?.textContent === 'Remove');
  await app.page.keyboard.press('Enter');
  await app.page.waitForFunction((selector) => !document.querySelector(selector), card(copyId));
  assert.deepEqual((await storedLibrary()).map((design) => design.name).slice(2, 4), ['Standard Joint', 'Manhole 48']);
});

test('joint library: millimetres in metric, and the library survives a restart', async () => {
  await app.page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => { updateSettings({ unitSystem: 'metric' }); }));
  const height = `${card(STANDARD_JOINT)} [data-joint-size="lower-height"]`;
  await app.page.waitForFunction((selector) => document.querySelector(selector)?.getAttribute('aria-label') === 'Top of lower piece height in millimeters', height);
  assert.equal(await app.page.inputValue(height), '51');
  assert.match(await app.page.$eval(`${card(STANDARD_JOINT)} [data-joint-half="lower"] .joint-field:nth-child(2) .joint-field-caption`, (node) => node.textContent), /^Height \(mm\)$/);
  await typeInto(app.page, height, '38.1');
  assert.equal(await app.page.inputValue(height), '381');
  const standard = (await storedLibrary()).find((design) => design.id === STANDARD_JOINT);
  assert.ok(Math.abs(standard.lower_height_in - 381 / 25.4) < 1e-12);
  await app.page.evaluate(() => import('./framework/settings/settings_store.js').then(({ updateSettings }) => { updateSettings({ unitSystem: 'imperial' }); }));

  await app.stop();
  app = await launchApp({ home });
  await openJointLibrary();
  assert.equal(await app.page.inputValue(`${card(STANDARD_JOINT)} [data-joint-size="lower-height"]`), '15 "');
  assert.equal(await app.page.inputValue(`${card(CUSTOM_JOINT)} [data-joint-size="upper-width"]`), 'N/A');
});

// The 48 × 48 box with 6 in walls, a 48 in base with a 6 in slab, one 48 in riser and a
// 6 in flat top, Standard Joint in both gaps (the worked example of the joint volumes).
const half = (profile, mode, height, width) => ({
  profile, mode, operation: mode, circumference_position: 'mid', height_in: height, width_in: width, thickness_in: 6,
  apply_to_base: false, apply_to_risers: false, apply_to_top: false,
});
const gap = (upper, lower, upperLabel, lowerLabel) => ({
  id: `${upper}__${lower}`, upper_part: upper, lower_part: lower, upper_label: upperLabel, lower_label: lowerLabel, design_id: STANDARD_JOINT,
  design_name: 'Standard Joint', upper_joint: half('v-notch-male', 'add', 2, 3), lower_joint: half('v-notch-female', 'subtract', 2, 3),
});
const request = {
  calculator_mode: 'custom-structure', l_in: 48, w_in: 48, top_shape: 'rectangular', base_height_in: 48, base_quantity: 1,
  risers: [{ height_in: 48, quantity: 1 }], wall_thickness_in: 6, top_thickness_in: 6, mono_top_height_in: 0, top_extension_in: 0,
  bottom_thickness_in: 6, base_extension_in: 0, capacity_deduction_in: 12, joint_height_basis: 'outside', top_quantity: 1,
  round_top_openings: [], rect_top_openings: [], round_wall_openings: [], rect_wall_openings: [],
  joints: { top: { mode: 'none' }, bottom: { mode: 'none' } },
  joint_gaps: [gap('top', 'riser-0', 'Top', 'Riser B'), gap('riser-0', 'base', 'Riser B', 'Base')],
  price_per_cy: 1000, unit_weight: 4000, weight_unit: 'lb',
};

/** Draws the breakdown into the test's own container with the context's changes. */
const drawBreakdown = async (/** @type {Record<string, unknown>} */ changes) => app.page.evaluate(async ([result, sent, extra]) => {
  let box = document.getElementById('test-breakdown');
  if (!box) {
    box = document.createElement('div');
    box.id = 'test-breakdown';
    document.getElementById('custom-structure')?.prepend(box);
  }
  const { renderCustomBreakdown } = await import('./screens/custom/breakdown/breakdown_view.js');
  const { loadJointDesigns } = await import('./components/joint_library/joint_designs.js');
  const { getSettings } = await import('./framework/settings/settings_store.js');
  window.__breakdownCalls = [];
  renderCustomBreakdown(box, {
    tab: 'custom-structure', result, request: sent, price: 1000, weightUnit: 'lb', settings: getSettings(),
    deductTopOpenings: true, deductWallOpenings: true, jointGapSelections: {}, defaultJointDesignId: 'ecfe2ab0-3c42-4af9-ae6a-983cadccc994',
    jointDesigns: loadJointDesigns(), expansion: { top_expanded: false, base_expanded: false, risers_expanded: [] },
    onJointGapChange: (gapId, designId) => window.__breakdownCalls.push(['gap', gapId, designId]),
    onExpansionChange: (expansion) => window.__breakdownCalls.push(['expansion', expansion]),
    ...extra,
  });
  box.scrollIntoView();
}, [await calculated(), request, changes]);

let answer = null;
async function calculated() {
  if (answer) return answer;
  const reply = await app.invoke('calculate_custom', { params: request });
  assert.ok(reply.ok, reply.error);
  answer = reply.value;
  return answer;
}

const tableRows = () => app.page.evaluate(() => [...document.querySelectorAll('#test-breakdown tbody tr')].map((row) => {
  if (row.classList.contains('breakdown-joint-gap-row')) {
    const trigger = row.querySelector('.option-dropdown-trigger');
    // The trigger's name is its label followed by the design it shows.
    return `joint ${trigger?.getAttribute('aria-label')}`;
  }
  return [...row.querySelectorAll('td')].map((cell) => cell.textContent?.trim()).join(' | ');
}));

test('breakdown: products top down with hand-computed values, joints between them, details and copy', async () => {
  await click(app.page, '[data-tab="custom-structure"]');
  await app.page.evaluate(() => localStorage.setItem('dovrin.showBreakdownJoints.v1', 'true'));
  await drawBreakdown({});
  // Top 12.5 ft³ + 0.375 ft³ joint; riser 36 ft³ (its two joint rows cancel); base 36 + 12.5 − 0.375 ft³.
  // CY to 4 places, 4000 lb/CY, $1000/CY rounded up to whole dollars.
  assert.deepEqual(await tableRows(), [
    'C60"x60"x6" Thick Top (6" Walls) | 1,907 | 0.4769 | $477',
    'joint Joint between Top and Riser B: Standard Joint',
    'B48"x48"x48" Tall Riser (6" Walls) | 5,333 | 1.3333 | $1,334',
    'joint Joint between Riser B and Base: Standard Joint',
    'A48"x48"x48" Tall Base (6" Walls & 6" Slab) | 7,130 | 1.7824 | $1,783',
  ]);
  assert.deepEqual(await app.page.evaluate(() => [...document.querySelectorAll('#test-breakdown th')].map((cell) => cell.textContent)),
    ['Custom Product', 'Weight (LB)', 'CY', 'Price']);

  // Opening the base shows its joint and its parts; the workspace hears of it.
  await click(app.page, '#test-breakdown tr.total-row:last-child .breakdown-expand-btn');
  assert.deepEqual((await tableRows()).slice(5), [
    'Joint Subtraction | -56 | -0.0139 | -$14',
    '48"x48"x48" Tall Base Walls | 5,333 | 1.3333 | $1,334',
    '60"x60"x6" Thick Base Slab | 1,852 | 0.4630 | $463',
  ]);
  assert.deepEqual(await app.page.evaluate(() => window.__breakdownCalls), [['expansion', { top_expanded: false, base_expanded: true, risers_expanded: [] }]]);
  assert.equal(await app.page.getAttribute('#test-breakdown tr.total-row:first-child .breakdown-expand-btn', 'title'), 'Show top details');
  assert.equal(await app.page.getAttribute('#test-breakdown tr.total-row:nth-last-child(4) .breakdown-expand-btn', 'title'), 'Hide base details');
  // The riser's joint rows cancel: open, it shows only its walls.
  await click(app.page, '#test-breakdown tr.total-row:nth-child(3) .breakdown-expand-btn');
  assert.deepEqual((await tableRows()).slice(2, 5), [
    'B48"x48"x48" Tall Riser (6" Walls) | 5,333 | 1.3333 | $1,334',
    'Riser Walls | 5,333 | 1.3333 | $1,334',
    'joint Joint between Riser B and Base: Standard Joint',
  ]);

  // A copy button says "Copied" for a moment.
  await click(app.page, '#test-breakdown tr.total-row .breakdown-copy-btn');
  await app.page.waitForFunction(() => document.querySelector('#test-breakdown .breakdown-copy-btn')?.getAttribute('title') === 'Copied');
  await app.page.waitForFunction(() => document.querySelector('#test-breakdown .breakdown-copy-btn')?.getAttribute('title') === 'Copy weight 1,907', null, { timeout: 3000 });
});

test('breakdown: choosing a gap design, a gap with no joint, and the Show Joints switch', async () => {
  await drawBreakdown({ jointGapSelections: { 'riser-0__base': '__none' } });
  assert.deepEqual((await tableRows()).filter((row) => row.startsWith('joint')), [
    'joint Joint between Top and Riser B: Standard Joint',
    'joint Joint between Riser B and Base: -',
  ]);
  assert.equal(await app.page.$$eval('#test-breakdown .breakdown-joint-preview', (previews) => previews.map((preview) => preview.hidden).join()), 'false,true');
  await chooseOption('#test-breakdown .breakdown-joint-gap-row:nth-child(4) .option-dropdown-trigger', 'No Joint');
  assert.deepEqual(await app.page.evaluate(() => window.__breakdownCalls), [['gap', 'riser-0__base', NO_JOINT_DESIGN]]);

  await click(app.page, '#test-breakdown #show-breakdown-joints');
  assert.equal((await tableRows()).length, 3);
  assert.equal(await app.page.evaluate(() => localStorage.getItem('dovrin.showBreakdownJoints.v1')), 'false');

  await drawBreakdown({ tab: 'weir-walls' });
  assert.equal(await app.page.$eval('#test-breakdown .breakdown-toolbar', (toolbar) => toolbar.hidden), true);
  assert.equal(await app.page.textContent('#test-breakdown th'), 'Custom Weir Wall');
});
