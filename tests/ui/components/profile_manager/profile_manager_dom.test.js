import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from '../../support/browser.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

test('without the host every profile action only says where it is available', async () => {
  const { page, close } = await browser.open();
  try {
    await page.click('#settings-menu-btn');
    const message = 'Preset actions are available in the desktop app.';
    await page.waitForFunction((text) => document.getElementById('preset-manager-status')?.textContent === text, message);
    assert.equal(await page.textContent('#presets-list'), 'No saved profiles.');
    assert.equal(await page.textContent('#preset-manager-count'), '0 profiles');
    await page.evaluate(() => { document.getElementById('preset-manager-status').textContent = ''; });
    for (const button of ['#save-profile-btn', '#import-presets-btn']) {
      await page.click(button);
      assert.equal(await page.textContent('#preset-manager-status'), message);
      assert.equal(await page.$('.modal-panel'), null);
    }
    assert.equal(await page.evaluate(() => localStorage.getItem('dovrin.activePlantSetupName')), null);
  } finally {
    await close();
  }
});
