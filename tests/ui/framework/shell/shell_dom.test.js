// The shell in Debian's chromium without the host; the same scenarios run in the real app
// from tests/e2e/ui_shell.test.js.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';
import * as scenarios from '../../support/scenarios.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

/**
 * @param {string} name
 * @param {(page: import('playwright-core').Page) => Promise<void>} scenario
 */
function scenarioTest(name, scenario) {
  test(name, async () => {
    const { page, problems, close } = await browser.open();
    await scenario(page);
    assert.deepEqual(problems, []);
    await close();
  });
}

scenarioTest('tabs show their pane; the shared custom pane follows Customs, Tops and Weir Walls', scenarios.tabsAndSharedPane);
scenarioTest('dialogs: Enter confirms even from the cancel button, Escape and the backdrop cancel', scenarios.confirmationDialogs);
scenarioTest('keyboard lanes: arrows stay in the row, Tab does not wrap', scenarios.keyboardLanes);
scenarioTest('theme buttons switch the theme and remember it', scenarios.themeButtons);
scenarioTest("What's New is unread until its panel has been closed once", scenarios.whatsNewReadMark);
scenarioTest('the quick calculator answers and shares its history', scenarios.quickCalculator);
scenarioTest('a measurement field converts on unit change, steps by the jumps and selects on press', scenarios.measurementField);
scenarioTest('switching to metric converts every length field and back', scenarios.metricSwitch);

test('a remembered "joints" tab opens Settings, an unknown one Customs; only the pane shown is built', async () => {
  for (const [remembered, pane] of [['joints', 'settings'], ['no-such-tab', 'custom-structure'], ['manhole', 'manhole']]) {
    const { page, close } = await browser.open('/index.html', { storage: { 'dovrin.activeTab.v1': { active_tab: remembered, saved_at: '2026-01-01T00:00:00.000Z' } } });
    assert.deepEqual(await page.evaluate(() => ({
      shown: document.querySelector('.tab-pane.active')?.id,
      built: [...document.querySelectorAll('#tab-content > .tab-pane:not(#settings)')].filter((candidate) => candidate.children.length > 1).map((candidate) => candidate.id),
    })), { shown: pane, built: pane === 'settings' ? [] : [pane] }, remembered);
    await close();
  }
});

test('the tab strip scrolls with its buttons when it overflows', async () => {
  const { page, close } = await browser.open('/index.html', { viewport: { width: 560, height: 600 } });
  const state = () => page.evaluate(() => ({
    shown: !document.getElementById('tab-scroll-right-btn').hidden,
    left: document.getElementById('tab-scroll-left-btn').disabled,
    right: document.getElementById('tab-scroll-right-btn').disabled,
  }));
  assert.deepEqual(await state(), { shown: true, left: true, right: false });
  await page.click('#tab-scroll-right-btn');
  // One press moves by max(180 px, 70 % of the visible strip), or to the end.
  await page.waitForFunction(() => {
    const strip = document.getElementById('tab-navigation');
    return strip.scrollLeft >= Math.min(Math.max(180, Math.round(strip.clientWidth * 0.7)), strip.scrollWidth - strip.clientWidth) - 1;
  });
  await page.waitForFunction(() => !document.getElementById('tab-scroll-left-btn').disabled);
  await page.setViewportSize({ width: 1100, height: 600 });
  await page.waitForFunction(() => document.getElementById('tab-scroll-right-btn').hidden);
  await close();
});

test('the quick calculator copies its answer', async () => {
  const { page, close } = await browser.open();
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.fill('#custom-structure .quick-calc-input', '3/8', { force: true });
  await page.press('#custom-structure .quick-calc-input', 'Enter');
  await page.click('#custom-structure .quick-calc-copy', { force: true });
  await page.waitForFunction(() => document.querySelector('#custom-structure .quick-calc-copy').title === 'Copied');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '0.375');
  await page.waitForFunction(() => document.querySelector('#custom-structure .quick-calc-copy').title === 'Copy answer');
  await close();
});

test('each screen gets its pane before Settings, titled by its first tab; the quick calculator joins each pane but the pipe runs when first shown', async () => {
  const { page, close } = await browser.open();
  const panes = () => page.evaluate(() => [...document.querySelectorAll('#tab-content > .tab-pane')].map((pane) => [
    pane.id, pane.querySelector(`#${pane.id}-heading`)?.textContent ?? null, pane.querySelector('.quick-calc') !== null,
  ]));
  const shownFirst = await panes();
  await page.evaluate(() => { for (const tab of document.querySelectorAll('.tab-navigation [data-tab]')) /** @type {HTMLElement} */ (tab).click(); });
  const headings = [
    ['custom-structure', 'Custom Structure Calculator'],
    ['pipe-takeoff', 'Pipe Runs'],
    ['manhole', 'Manhole Calculator'],
    ['box-culvert', 'Box Culvert Calculator'],
    ['ko-box', 'KO Box Calculator'],
    ['buoyancy', 'Buoyancy Calculator'],
    ['dual-hole', 'Offset Calculator'],
    ['pipe-skew', 'Skew Calculator'],
    ['settings', null],
  ];
  assert.deepEqual(shownFirst, headings.map(([id, heading]) => [id, heading, id === 'custom-structure']));
  assert.deepEqual((await panes()).map(([id, , calculator]) => [id, calculator]),
    headings.map(([id]) => [id, !['pipe-takeoff', 'settings'].includes(/** @type {string} */ (id))]));
  await close();
});
