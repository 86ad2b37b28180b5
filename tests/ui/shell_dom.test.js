// The shell in a browser without the host: tabs, remembered tab, dialogs, keyboard lanes,
// themes, What's New and the quick calculator.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './support/browser.js';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser.stop(); });

test('tabs show their pane; the shared custom pane follows Customs, Tops and Weir Walls', async () => {
  const { page, problems, close } = await browser.open();
  await page.evaluate(() => {
    window.tabEvents = [];
    window.addEventListener('shared-custom-tab-changed', (event) => window.tabEvents.push(event.detail));
  });
  await page.click('[data-tab="tops"]');
  assert.deepEqual(await page.evaluate(() => ({
    shared: document.getElementById('custom-structure').getAttribute('data-shared-custom-tab'),
    heading: document.getElementById('custom-structure-heading').textContent,
    visible: !document.getElementById('custom-structure').hidden,
    pressed: document.querySelector('[data-tab="tops"]').getAttribute('aria-pressed'),
  })), { shared: 'tops', heading: 'Tops Calculator', visible: true, pressed: 'true' });

  await page.click('[data-tab="manhole"]');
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

  await page.click('#settings-menu-btn');
  assert.equal(await page.evaluate(() => document.getElementById('settings').hidden), false);
  assert.equal(await page.evaluate(() => document.getElementById('settings-menu-btn').getAttribute('aria-pressed')), 'true');
  assert.deepEqual(problems, []);
  await close();
});

test('a remembered "joints" tab opens Settings; an unknown one keeps Customs', async () => {
  for (const [remembered, pane] of [['joints', 'settings'], ['no-such-tab', 'custom-structure']]) {
    const { page, close } = await browser.open('/index.html', { storage: { 'dovrin.activeTab.v1': { active_tab: remembered, saved_at: '2026-01-01T00:00:00.000Z' } } });
    assert.equal(await page.evaluate(() => document.querySelector('.tab-pane.active').id), pane);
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

test('dialogs: Enter confirms even from the cancel button, Escape and the backdrop cancel', async () => {
  const { page, close } = await browser.open();
  const ask = () => page.evaluate(() => {
    window.answer = undefined;
    import('./framework/dialog.js').then(({ confirmDialog }) => confirmDialog({ title: 'Delete', message: 'Sure?', confirmLabel: 'Delete', cancelLabel: 'Cancel' }))
      .then((answer) => { window.answer = answer; });
  });
  const answer = async () => {
    await page.waitForFunction(() => window.answer !== undefined);
    return page.evaluate(() => ({ answer: window.answer, open: document.querySelectorAll('.modal-backdrop').length }));
  };

  await ask();
  await page.waitForSelector('.confirm-dialog');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Delete');
  await page.focus('.confirm-dialog-cancel');
  await page.keyboard.press('Enter');
  assert.deepEqual(await answer(), { answer: true, open: 0 });

  await ask();
  await page.waitForSelector('.confirm-dialog');
  await page.keyboard.press('Escape');
  assert.deepEqual(await answer(), { answer: false, open: 0 });

  await ask();
  await page.waitForSelector('.confirm-dialog');
  await page.mouse.click(5, 700);
  assert.deepEqual(await answer(), { answer: false, open: 0 });
  await close();
});

test('keyboard lanes: arrows stay in the row, Tab does not wrap', async () => {
  const { page, close } = await browser.open();
  await page.evaluate(() => {
    const pane = document.getElementById('custom-structure');
    const grid = document.createElement('div');
    grid.id = 'lane-grid';
    // Row 1: a at x 0, b at x 400. Row 2: c at x 120, 40 px lower (closer to a than b is).
    for (const [id, left, top] of [['a', 0, 0], ['b', 400, 0], ['c', 120, 40]]) {
      const input = document.createElement('input');
      input.id = id;
      input.value = id;
      input.style.position = 'absolute';
      input.style.left = `${left}px`;
      input.style.top = `${top}px`;
      input.style.width = '100px';
      grid.append(input);
    }
    grid.style.position = 'relative';
    grid.style.height = '100px';
    pane.append(grid);
  });
  await page.focus('#a');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.evaluate(() => [document.activeElement.id, document.activeElement.selectionEnd - document.activeElement.selectionStart]).then(String), 'b,1');
  await page.keyboard.press('ArrowLeft'); // back along the row to a, past the nearer c
  assert.equal(await page.evaluate(() => document.activeElement.id), 'a');
  await page.keyboard.press('ArrowUp'); // nothing above: focus stays
  assert.equal(await page.evaluate(() => document.activeElement.id), 'a');
  await page.focus('#a');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'b');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'c');
  await page.keyboard.press('Tab'); // the last field: the key keeps its normal meaning, no wrap to a
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'a');
  await close();
});

test('theme buttons switch the theme and remember it', async () => {
  const { page, close } = await browser.open();
  await page.click('#settings-menu-btn');
  await page.click('[data-theme-choice="light"]');
  assert.deepEqual(await page.evaluate(() => ({
    root: document.documentElement.dataset.theme,
    body: document.body.dataset.theme,
    scheme: document.documentElement.style.colorScheme,
    hidden: document.getElementById('global-theme').value,
    pressed: document.querySelector('[data-theme-choice="light"]').getAttribute('aria-pressed'),
    stored: JSON.parse(localStorage.getItem('dovrin.globalSettings')).theme,
  })), { root: 'light', body: 'light', scheme: 'light', hidden: 'light', pressed: 'true', stored: 'light' });
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'light');
  await close();
});

test("What's New is unread until its panel has been closed once", async () => {
  const { page, close } = await browser.open();
  const unread = () => page.evaluate(() => document.getElementById('whats-new-btn').classList.contains('unread'));
  assert.equal(await unread(), true);
  await page.click('#whats-new-btn');
  assert.match(await page.textContent('.whats-new-panel'), /Version 26\.7\.18.*July 28, 2026.*NEW IN DOVRIN/s);
  await page.keyboard.press('Escape');
  assert.equal(await unread(), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'whats-new-btn');
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  assert.equal(await unread(), false);
  await close();
});

test('the quick calculator answers, remembers and copies', async () => {
  const { page, close } = await browser.open();
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const input = '#custom-structure .quick-calc-input';
  await page.fill(input, '2x3');
  await page.press(input, 'Enter');
  assert.deepEqual(await page.evaluate(() => {
    const widget = document.querySelector('#custom-structure .quick-calc');
    return [widget.querySelector('input').value, widget.querySelector('.quick-calc-answer').textContent, widget.querySelector('.quick-calc-copy').disabled];
  }), ['2*3', '6', false]);
  await page.click('#custom-structure .quick-calc-copy');
  await page.waitForFunction(() => document.querySelector('#custom-structure .quick-calc-copy').title === 'Copied');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '6');

  await page.fill(input, '1/0');
  await page.press(input, 'Enter');
  assert.deepEqual(await page.evaluate(() => {
    const answer = document.querySelector('#custom-structure .quick-calc-answer');
    return [answer.textContent, answer.title, document.querySelector('#custom-structure .quick-calc-copy').disabled];
  }), ['Check entry', 'Cannot divide by zero.', true]);

  // The history is shared: another panel's calculator lists the calculation.
  await page.click('[data-tab="ko-box"]');
  await page.click('#ko-box .quick-calc-history-btn');
  assert.deepEqual(await page.$$eval('#ko-box .quick-calc-history-entry', (entries) => entries.map((e) => e.title)), ['Use 2*3']);
  await page.click('#ko-box .quick-calc-history-entry');
  assert.equal(await page.textContent('#ko-box .quick-calc-answer'), '6');
  await close();
});
