// The UI shell in the real app: the shared scenarios, the remembered tab across restarts
// and the update prompt against a loopback versions page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome, waitUntil } from './harness.js';
import * as scenarios from '../ui/support/scenarios.js';

/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => { app = await launchApp(); });
after(async () => { await app?.stop(); });

test('ready comes when the shown workspace shows its restored form and results; the profile list loads after it', async () => {
  const { page } = app;
  await page.addInitScript(() => {
    // Runs before the page has its root element.
    new MutationObserver((_, observer) => {
      const root = document.documentElement;
      if (root.dataset.ready !== 'true') return;
      observer.disconnect();
      const pane = document.querySelector('.tab-pane.active');
      /** @type {any} */ (window).atReady = {
        pane: pane?.id,
        formLoaded: pane?.getAttribute('data-form-state-loaded'),
        volume: document.getElementById('total-cy')?.textContent,
        visible: document.visibilityState,
        startupDone: root.dataset.startupDone ?? null,
      };
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  });
  await scenarios.reloadUi(page);
  const volume = await page.textContent('#total-cy');
  assert.match(volume ?? '', /[1-9]/);
  assert.deepEqual(await page.evaluate(() => /** @type {any} */ (window).atReady), {
    pane: 'custom-structure', formLoaded: 'true', volume, visible: 'visible', startupDone: null,
  });
  assert.equal(await page.textContent('#preset-manager-status'), 'Saved profiles are up to date.');
});

test('the shell scenarios run in the app', async (t) => {
  // What's New first: it needs a profile that has not read the notes yet.
  const ordered = [
    ['What\'s New read mark', scenarios.whatsNewReadMark],
    ['tabs and the shared pane', scenarios.tabsAndSharedPane],
    ['confirmation dialogs', scenarios.confirmationDialogs],
    ['keyboard lanes', scenarios.keyboardLanes],
    ['theme buttons', scenarios.themeButtons],
    ['quick calculator', scenarios.quickCalculator],
    ['measurement field', scenarios.measurementField],
    ['metric switch', scenarios.metricSwitch],
  ];
  for (const [name, scenario] of ordered) {
    await t.test(name, async () => {
      await scenarios.reloadUi(app.page);
      await scenario(app.page);
    });
  }
});

/** @param {ReturnType<typeof makeHome>} home @param {Record<string, unknown>} change */
function editUiStateFile(home, change) {
  const file = join(home.dataFolder, 'app_ui_state.json');
  const state = existsSync(file) ? JSON.parse(readFileSync(file, 'utf8')) : {};
  writeFileSync(file, JSON.stringify({ ...state, ...change }, null, 2));
}

test('the remembered tab: the later of the local and the file record wins', async () => {
  const home = makeHome();
  let session = await launchApp({ home });
  await scenarios.click(session.page, '[data-tab="pipe-takeoff"]');
  const local = await session.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.activeTab.v1')));
  assert.equal(local.active_tab, 'pipe-takeoff');
  // The file copy is written after a read of the file; SIGTERM does not wait for it.
  await waitUntil(() => {
    try {
      return JSON.parse(readFileSync(join(home.dataFolder, 'app_ui_state.json'), 'utf8')).active_tab === 'pipe-takeoff';
    } catch {
      return false; // not written yet
    }
  }, { what: 'the tab pipe-takeoff in app_ui_state.json' });
  await session.stop();
  assert.equal(JSON.parse(readFileSync(join(home.dataFolder, 'app_ui_state.json'), 'utf8')).active_tab, 'pipe-takeoff');

  const dayMs = 24 * 3600 * 1000;
  editUiStateFile(home, { active_tab: 'pipe-skew', saved_at: new Date(Date.parse(local.saved_at) + dayMs).toISOString() });
  session = await launchApp({ home });
  assert.equal(await session.page.evaluate(() => document.querySelector('.tab-pane.active').id), 'pipe-skew');
  await session.stop();

  editUiStateFile(home, { active_tab: 'box-culvert', saved_at: local.saved_at });
  session = await launchApp({ home });
  assert.equal(await session.page.evaluate(() => document.querySelector('.tab-pane.active').id), 'pipe-skew');
  await session.stop();
});

test('a newer version on the versions page brings up the update prompt', async () => {
  const server = createServer((request, response) => {
    response.writeHead(request.url === '/software-versions/' ? 200 : 404, { 'content-type': 'text/html' });
    response.end('<ul><li>Dovrin: 26.8</li></ul>');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = server.address();
  const origin = `http://127.0.0.1:${typeof address === 'object' && address ? address.port : 0}`;
  const session = await launchApp({ env: { DOVRIN_VENDOR_ORIGIN: origin } });
  try {
    await session.page.waitForFunction(() => document.querySelector('.update-prompt') !== null, null, { timeout: 10000 });
    const prompt = await session.page.evaluate(() => ({
      text: document.querySelector('.update-prompt').textContent,
      focused: document.activeElement.textContent,
      buttons: [...document.querySelectorAll('.update-prompt button')].map((b) => b.textContent),
    }));
    assert.match(prompt.text, /Dovrin Update Available.*Precast Calculator Suite.*A newer version of Dovrin is available\.Login to your account to update/s);
    assert.match(prompt.text, /Current version: 26\.7\.18 \| Latest version: 26\.8/);
    assert.equal(prompt.focused, 'Download Now');
    assert.deepEqual(prompt.buttons, ['Download Now', 'Maybe Later', 'Skip Version']);

    await session.page.keyboard.press('Tab');
    await session.page.keyboard.press('Tab');
    assert.equal(await session.page.evaluate(() => document.activeElement.textContent), 'Skip Version');
    await session.page.keyboard.press('Enter');
    assert.equal(await session.page.evaluate(() => document.querySelectorAll('.update-prompt').length), 0);
    await session.page.waitForFunction(async () => {
      const host = await import('./framework/host/host.js');
      return (await host.invoke('cmd_check_for_updates')).skipped === true;
    }, null, { timeout: 10000 });
  } finally {
    await session.stop();
    await new Promise((resolve) => server.close(resolve));
  }
});
