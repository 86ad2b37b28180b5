// Accessibility of every screen in the real app: axe-core on each tab and the Settings page in
// both themes with every panel open, and a keyboard walk per screen that reaches each control
// and finds a focus ring drawn on it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { launchApp } from './harness.js';
import { click } from '../ui/support/scenarios.js';

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TABS = ['custom-structure', 'weir-walls', 'pipe-takeoff', 'tops', 'manhole', 'box-culvert', 'ko-box', 'buoyancy', 'dual-hole', 'pipe-skew', 'settings'];
const BLOCKING = new Set(['serious', 'critical']);
// Findings kept on purpose (ui/README.md says why): rule id → the elements it may name.
const KEPT = new Map([['label-content-name-mismatch', '.pipe-takeoff-category-trigger']]);
// Screenshots of two focus stops per screen, to look at the focus ring, when set.
const SHOTS = process.env.DOVRIN_SHOTS_DIR;

/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => {
  app = await launchApp();
  await app.page.evaluate(AXE_SOURCE);
});
after(async () => { await app?.stop(); });

/** @param {string} theme */
async function applyTheme(theme) {
  await app.page.evaluate((name) => import('./framework/settings/settings_store.js').then(({ updateSettings }) => updateSettings({ theme: name })), theme);
}

/** Waits until the page stands still: panes built, no transition or animation running. */
async function settled() {
  await app.page.evaluate(() => import('./framework/shell/screens.js').then(({ shownPanesBuilt }) => shownPanesBuilt()));
  await app.page.waitForFunction(() => document.getAnimations().every((animation) => animation.playState !== 'running'));
}

/**
 * Shows a tab and opens every closed panel on it (expanders that open further ones included).
 * @param {string} tab
 */
async function showWithPanelsOpen(tab) {
  await click(app.page, `[data-tab="${tab}"]`);
  await settled();
  for (;;) {
    const opened = await app.page.evaluate(() => {
      const pane = document.querySelector('.tab-pane.active');
      const closed = [...(pane?.querySelectorAll('[aria-expanded="false"]:not([aria-haspopup])') ?? [])]
        .filter((toggle) => toggle instanceof HTMLElement && toggle.getClientRects().length > 0);
      for (const toggle of closed) /** @type {HTMLElement} */ (toggle).click();
      return closed.length;
    });
    if (!opened) break;
    await settled();
  }
}

/** axe's serious and critical findings on the page as it stands, one line per rule. */
async function blockingViolations() {
  const violations = await app.page.evaluate(async () => {
    const { axe } = /** @type {any} */ (window);
    // The experimental rules include the check that a control's name contains its visible text.
    const rules = Object.fromEntries(axe.getRules(['experimental']).map((/** @type {any} */ r) => [r.ruleId, { enabled: true }]));
    const context = { include: [['#title-bar'], ['.tab-bar'], ['.tab-pane.active']] };
    const { violations } = await axe.run(context, { resultTypes: ['violations'], rules });
    return violations.map((/** @type {any} */ v) => ({
      id: v.id, impact: v.impact, nodes: v.nodes.map((/** @type {any} */ n) => `${n.target.join(' ')}: ${n.failureSummary.split('\n').slice(1).join(' ')}`),
    }));
  });
  return violations
    .map((v) => ({ ...v, nodes: v.nodes.filter((node) => !(KEPT.has(v.id) && node.startsWith(/** @type {string} */ (KEPT.get(v.id))))) }))
    .filter((v) => BLOCKING.has(v.impact) && v.nodes.length > 0);
}

test('axe finds nothing serious or critical on any tab, in either theme, with the panels open', async (t) => {
  const found = [];
  for (const theme of ['dark', 'light']) {
    await applyTheme(theme);
    for (const tab of TABS) {
      await showWithPanelsOpen(tab);
      for (const violation of await blockingViolations()) found.push({ theme, tab, ...violation });
    }
  }
  for (const v of found) t.diagnostic(`${v.theme} ${v.tab} ${v.id} (${v.impact}) ×${v.nodes.length}: ${v.nodes.slice(0, 4).join(' | ')}`);
  assert.deepEqual(found.map((v) => `${v.theme} ${v.tab} ${v.id}`), []);
});

/**
 * Walks a screen with Tab from its tab button until the focus leaves the pane; answers the
 * controls never reached and the stops where no focus ring was drawn.
 * @param {string} tab
 * @param {string} theme
 */
async function tabWalk(tab, theme) {
  await showWithPanelsOpen(tab);
  // The stops a user can reach as the walk starts (a pager button enabled by the walk itself is not one).
  await app.page.evaluate(() => {
    const pane = /** @type {Element} */ (document.querySelector('.tab-pane.active'));
    const controls = [...pane.querySelectorAll('button, input, select, textarea, a[href], [tabindex]')].filter((node) =>
      node instanceof HTMLElement && !node.matches(':disabled, [tabindex="-1"], input[type="hidden"]')
      && node.getClientRects().length > 0 && getComputedStyle(node).visibility !== 'hidden');
    const walk = /** @type {any} */ (window);
    if (!walk.a11yWalk) document.addEventListener('focusin', (event) => walk.a11yWalk.reached.add(event.target));
    walk.a11yWalk = { controls, reached: new Set(), ringless: [] };
  });
  await app.page.focus(tab === 'settings' ? '#settings-menu-btn' : `.tab-navigation [data-tab="${tab}"]`);
  let stops = 0;
  for (let press = 0; press < 1500; press += 1) {
    await app.page.keyboard.press('Tab');
    const where = await app.page.evaluate(() => {
      const focused = document.activeElement;
      const pane = document.querySelector('.tab-pane.active');
      if (!focused || !pane?.contains(focused)) return 'outside';
      const drawn = (/** @type {Element} */ node) => {
        const style = getComputedStyle(node);
        return (style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2) || style.boxShadow !== 'none';
      };
      const ring = drawn(focused) || (focused.parentElement !== null && drawn(focused.parentElement) && focused.parentElement.matches(':focus-within'));
      if (!ring) /** @type {any} */ (window).a11yWalk.ringless.push(focused.id || focused.className || focused.tagName);
      return 'inside';
    });
    if (where === 'inside') {
      stops += 1;
      if (SHOTS && (stops === 3 || stops === 12)) await app.page.screenshot({ path: `${SHOTS}/focus-${theme}-${tab}-${stops}.png` });
    } else if (stops > 0) break;
  }
  return app.page.evaluate(() => {
    const { controls, reached, ringless } = /** @type {{ controls: HTMLElement[], reached: Set<EventTarget>, ringless: string[] }} */ (/** @type {any} */ (window).a11yWalk);
    const name = (/** @type {Element} */ node) => node.id || node.getAttribute('aria-label') || node.getAttribute('title') || node.getAttribute('data-field') || node.className || node.tagName;
    return { unreached: controls.filter((node) => node.isConnected && !reached.has(node)).map(name), ringless: [...new Set(ringless)] };
  });
}

// Which controls Tab reaches and whether a ring is drawn does not depend on the theme; the walk runs in one.
test('Tab reaches every control of every screen, each with a focus ring drawn', async () => {
  if (SHOTS) mkdirSync(SHOTS, { recursive: true });
  const gaps = [];
  const theme = 'dark';
  await applyTheme(theme);
  for (const tab of TABS) {
    const { unreached, ringless } = await tabWalk(tab, theme);
    if (unreached.length) gaps.push(`${tab} never reached: ${unreached.join(', ')}`);
    if (ringless.length) gaps.push(`${tab} no focus ring: ${ringless.join(', ')}`);
  }
  assert.deepEqual(gaps, []);
});

test('dialogs keep the focus inside and give it back on close; a unit toggle and a riser work by keyboard', async () => {
  const { page } = app;
  await showWithPanelsOpen('custom-structure');
  // A unit toggle is one Tab stop after its field; the arrows choose the unit beside the chosen one.
  await page.focus('#inside-length');
  const unitAfter = async (/** @type {string} */ key) => {
    await page.keyboard.press(key);
    return page.evaluate(() => [/** @type {HTMLSelectElement} */ (document.getElementById('length-unit')).value, document.activeElement?.getAttribute('data-value')]);
  };
  assert.deepEqual(await unitAfter('Tab'), ['feet', 'feet']);
  assert.deepEqual(await unitAfter('ArrowRight'), ['inches', 'inches']);
  assert.deepEqual(await unitAfter('ArrowLeft'), ['feet', 'feet']);

  await page.focus('#inside-length');
  const answer = page.evaluate(() => import('./framework/widgets/dialog.js').then(({ confirmDialog }) => confirmDialog({ title: 'Check', message: 'Keep?', cancelLabel: 'Cancel' })));
  await page.waitForFunction(() => document.activeElement?.classList.contains('confirm-dialog-confirm'));
  const focusedText = () => page.evaluate(() => document.activeElement?.textContent);
  const walk = [];
  for (const key of ['Tab', 'Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    walk.push(await focusedText());
  }
  assert.deepEqual(walk, ['Cancel', 'OK', 'Cancel']);
  await page.keyboard.press('Escape');
  assert.equal(await answer, false);
  assert.equal(await page.evaluate(() => document.activeElement?.id), 'inside-length');

  // With a riser added, Arrow Up on the last riser's handle moves that row one place up.
  const risers = '#custom-structure [data-custom-part="riser-schedule"] .schedule-row';
  await click(page, '#custom-structure [data-custom-part="riser-schedule"] .custom-add-row');
  const order = () => page.$$eval(risers, (rows) => rows.map((row) => /** @type {HTMLElement} */ (row).dataset.order));
  const count = await page.$$eval(risers, (rows) => rows.map((row, index) => { /** @type {HTMLElement} */ (row).dataset.order = String(index); }).length);
  assert.ok(count >= 2, `two risers to reorder, found ${count}`);
  await page.focus(`${risers}:last-child .riser-drag-handle`);
  await page.keyboard.press('ArrowUp');
  const expected = [...Array(count).keys()].map(String);
  expected.splice(count - 2, 2, String(count - 1), String(count - 2));
  assert.deepEqual(await order(), expected);
  assert.equal(await page.evaluate(() => document.activeElement?.classList.contains('riser-drag-handle')), true);
});
