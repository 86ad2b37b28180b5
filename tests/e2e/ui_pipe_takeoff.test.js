// The Pipe Qty tab and the pipe catalog editor in the real app: keyboard entry, snapping,
// totals, CSV export and import through the scripted dialogs, bad files, the editor.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome, waitUntil } from './harness.js';
import { click, reloadUi } from '../ui/support/scenarios.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;
before(async () => { app = await launchApp({ home }); });
after(async () => { await app?.stop(); });

const line = (/** @type {number} */ n, /** @type {string} */ field) => `#pipe-takeoff-entry-body tr[data-pipe-takeoff-entry-id]:nth-child(${n + 1}) [data-pipe-takeoff-field="${field}"]`;
const statusText = () => app.page.evaluate(() => document.getElementById('pipe-takeoff-file-status')?.textContent ?? '');
const waitForStatus = (/** @type {string} */ text) => waitUntil(async () => (await statusText()) === text, { what: () => `the status "${text}"` });
const focusedField = () => app.page.evaluate(() => {
  const focused = document.activeElement;
  const row = focused?.closest('tr[data-pipe-takeoff-entry-id]');
  return [row ? [...row.parentElement.querySelectorAll('tr[data-pipe-takeoff-entry-id]')].indexOf(row) + 1 : 0, focused?.getAttribute('data-pipe-takeoff-field')];
});
/** The runs on screen: page, length, size text and type of each line. */
const linesOnScreen = () => app.page.evaluate(() => [...document.querySelectorAll('#pipe-takeoff-entry-body tr[data-pipe-takeoff-entry-id]')].map((row) => {
  const value = (/** @type {string} */ field) => /** @type {HTMLInputElement} */ (row.querySelector(`[data-pipe-takeoff-field="${field}"]`)).value;
  return [value('page'), value('lengthFt'), value('size'), value('category'), row.classList.contains('is-reviewed')];
}));
const totalsOnScreen = () => app.page.evaluate(() => [...document.querySelectorAll('#pipe-takeoff-size-total-body tr')].map((row) => [...row.cells].map((cell) => cell.textContent)));
const storedTakeoff = () => app.page.evaluate(() => localStorage.getItem('dovrin.pipeTakeoffState.v1'));

test('typing a takeoff: Enter and Down Arrow add lines, 25 becomes 27 with a warning, totals per pipe', async () => {
  await click(app.page, '[data-tab="pipe-takeoff"]');
  await app.page.waitForFunction(() => document.querySelector('[data-pipe-takeoff-category="RCP"]') !== null);
  await click(app.page, '[data-pipe-takeoff-category="RCP"]');
  assert.deepEqual(await focusedField(), [1, 'size'], 'choosing a category focuses the first line without a size');

  await click(app.page, line(1, 'lengthFt'));
  await app.page.keyboard.type('125.5');
  await app.page.keyboard.press('Tab');
  assert.deepEqual(await focusedField(), [1, 'size']);
  await app.page.keyboard.type('25');
  await app.page.keyboard.press('Enter');
  assert.equal(await statusText(), '25" Not Valid. Upsized to 27"');
  assert.equal(await app.page.evaluate(() => document.getElementById('pipe-takeoff-file-status')?.classList.contains('is-warning')), true);

  await click(app.page, line(1, 'page'));
  await app.page.keyboard.type('C-3');
  await app.page.keyboard.press('Enter');
  assert.deepEqual(await focusedField(), [2, 'lengthFt'], 'Enter in a page adds a line below, focused on its length');
  assert.equal(await statusText(), '', 'adding a line clears the status');
  await app.page.keyboard.type('40');
  assert.equal(await app.page.evaluate(() => document.getElementById('pipe-takeoff-keyboard-note')?.classList.contains('is-ready')), true);
  await app.page.keyboard.press('ArrowDown');
  assert.deepEqual(await focusedField(), [3, 'lengthFt'], 'Down Arrow on the last length adds a line');
  await app.page.keyboard.type('1,060.25 ft');
  await app.page.keyboard.press('Enter');
  assert.deepEqual(await focusedField(), [4, 'lengthFt']);

  for (const [n, size] of /** @type {const} */ ([[2, '24'], [3, '27']])) {
    await click(app.page, line(n, 'size'));
    await app.page.keyboard.type(size);
    await app.page.keyboard.press('Enter');
  }
  await click(app.page, '#pipe-takeoff-entry-body tr[data-pipe-takeoff-entry-id]:nth-child(2) [data-pipe-takeoff-action="toggle-reviewed"]');
  assert.deepEqual(await linesOnScreen(), [
    ['C-3', '125.5', '27', 'RCP', true], ['', '40', '24', 'RCP', false], ['', '1060.25', '27', 'RCP', false], ['', '', '', 'RCP', false],
  ]);

  if (await app.page.evaluate(() => document.getElementById('pipe-takeoff-totals-toggle')?.getAttribute('aria-expanded') === 'false')) {
    await click(app.page, '#pipe-takeoff-totals-toggle');
  }
  assert.deepEqual(await totalsOnScreen(), [
    ['RCP'],
    ['24\u202F" RCP', "40\u202F'", '1', "40\u202F'", "40\u202F'"],
    ['27\u202F" RCP', "1185.75\u202F'", '2', "1060.25\u202F'", "125.5\u202F'"],
  ]);
  await click(app.page, '[data-pipe-takeoff-length-unit="meters"]');
  assert.deepEqual((await totalsOnScreen())[1], ['24\u202F" RCP', '12.19\u202Fm', '1', '12.19\u202Fm', '12.19\u202Fm']);
  assert.equal(await app.page.evaluate(() => document.getElementById('pipe-takeoff-length-heading-unit')?.textContent), 'm');
  await click(app.page, '[data-pipe-takeoff-length-unit="feet"]');
});

test('keyboard: Tab and Shift+Tab stop on every control of a line, each Reviewed button included', async () => {
  const focusedLabel = () => app.page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  const walk = async (/** @type {string} */ key, /** @type {number} */ steps) => {
    const labels = [];
    for (let step = 0; step < steps; step += 1) {
      await app.page.keyboard.press(key);
      labels.push(await focusedLabel());
    }
    return labels;
  };
  const linesBefore = await linesOnScreen();
  await click(app.page, line(3, 'page'));
  const backwards = await walk('Shift+Tab', 10);
  assert.deepEqual(backwards, [
    'Mark line 3 reviewed', 'Delete line 2', 'Insert below line 2', 'Insert above line 2', 'Line 2 pipe type',
    'Line 2 pipe size', 'Line 2 length in ft', 'Line 2 page', 'Mark line 2 reviewed', 'Delete line 1',
  ]);
  assert.deepEqual(await walk('Tab', 10), [...backwards.slice(0, -1).reverse(), 'Line 3 page']);

  // Shift+Tab from a page lands on its own line's Reviewed button, where Space toggles the mark
  // and leaves every size as it was.
  for (let n = 1; n <= linesBefore.length; n += 1) {
    await click(app.page, line(n, 'page'));
    await app.page.keyboard.press('Shift+Tab');
    assert.match(String(await focusedLabel()), new RegExp(`^(Mark line|Line) ${n} reviewed$`));
    await app.page.keyboard.press(' ');
    const toggled = linesBefore.map((entry, index) => (index === n - 1 ? [...entry.slice(0, 4), !entry[4]] : entry));
    assert.deepEqual(await linesOnScreen(), toggled, `line ${n}`);
    await app.page.keyboard.press(' ');
  }
  assert.deepEqual(await linesOnScreen(), linesBefore);

  // An open pipe-type list is left in the line's order, and closes.
  for (const [key, label] of [['Shift+Tab', 'Line 2 pipe size'], ['Tab', 'Insert above line 2']]) {
    await click(app.page, line(2, 'size'));
    await app.page.keyboard.press('Tab');
    await app.page.keyboard.press('Enter');
    assert.equal(await app.page.evaluate(() => document.activeElement?.getAttribute('role')), 'option');
    assert.deepEqual(await walk(key, 1), [label], key);
    assert.equal(await app.page.evaluate(() => document.querySelector('.pipe-takeoff-category-list')), null, key);
  }
  // The arrows still move between the fields.
  await click(app.page, line(2, 'lengthFt'));
  await app.page.keyboard.press('ArrowUp');
  assert.deepEqual(await focusedField(), [1, 'lengthFt']);
  assert.deepEqual(await linesOnScreen(), linesBefore);
});

test('export, clear, import: the same runs come back; a bad file changes nothing', async () => {
  const target = join(home.root, 'takeoff');
  app.answerDialogs([target]);
  await click(app.page, '#save-pipe-takeoff-btn');
  await waitForStatus('Exported pipes.');
  const written = readFileSync(`${target}.csv`, 'utf8');
  assert.deepEqual(written.split('\r\n').slice(2), [
    'Order,Page,Pipe,Length ft,Size,Pipe Type,Category,Reviewed',
    '1,C-3,"27\u202F"" RCP",125.5,27,RCP,RCP,Yes',
    '2,,"24\u202F"" RCP",40,24,RCP,RCP,',
    '3,,"27\u202F"" RCP",1060.25,27,RCP,RCP,',
    '',
  ]);
  assert.deepEqual(app.dialogLog().at(-1)?.default_file_name, '(Project) - Pipe Totals');
  const before = (await linesOnScreen()).slice(0, 3);

  await click(app.page, '#clear-pipe-takeoff-btn');
  assert.equal(await statusText(), 'Cleared.');
  assert.deepEqual(await linesOnScreen(), [['', '', '', 'RCP', false]]);
  assert.deepEqual(await focusedField(), [1, 'lengthFt']);

  app.answerDialogs([`${target}.csv`]);
  await click(app.page, '#load-pipe-takeoff-btn');
  await waitForStatus('Imported pipes.');
  assert.deepEqual(await linesOnScreen(), before);
  const stored = JSON.parse(/** @type {string} */ (await storedTakeoff()));
  assert.equal(stored.currentFilePath, `${target}.csv`);

  /** @type {[string, string | Buffer, string][]} */
  const bad = [
    ['unknown-columns.csv', 'Colour,Weight\r\nred,4\r\n', 'Pipe import failed: line 1 has no Pipe, Size or Length column.'],
    ['latin-1.csv', Buffer.from('Page,Pipe,Length\r\nC\u00F4te,"24"" RCP",10\r\n', 'latin1'), 'Pipe import failed.'],
    ['comments-only.csv', '\uFEFF# Dovrin Pipe Takeoff v2\r\n\r\n', 'Pipe import failed: the file has no header line.'],
  ];
  for (const [name, text, message] of bad) {
    const before = await storedTakeoff();
    writeFileSync(join(home.root, name), text);
    app.answerDialogs([join(home.root, name)]);
    await click(app.page, '#load-pipe-takeoff-btn');
    await waitForStatus(message);
    assert.equal(await storedTakeoff(), before, name);
  }
  // Cancelling says nothing and changes nothing.
  app.answerDialogs(['']);
  await click(app.page, '#load-pipe-takeoff-btn');
  await new Promise((resolve) => setTimeout(resolve, 200));
  assert.equal(await statusText(), 'Pipe import failed: the file has no header line.');
  assert.deepEqual(await linesOnScreen(), before);
});

test('a 50 MB file: imported in one piece, or refused with the takeoff left as it was', async () => {
  const before = await storedTakeoff();
  const lineText = '1,A-100,"24\u202F"" RCP",125.5,24,RCP,RCP,Yes\r\n';
  const count = Math.ceil((50 * 1024 * 1024) / Buffer.byteLength(lineText));
  writeFileSync(join(home.root, 'huge.csv'), `Order,Page,Pipe,Length ft,Size,Pipe Type,Category,Reviewed\r\n${lineText.repeat(count)}`);
  app.answerDialogs([join(home.root, 'huge.csv')]);
  await click(app.page, '#load-pipe-takeoff-btn');
  const status = await waitUntil(async () => {
    const text = await statusText();
    return text.startsWith('Imported') || text.startsWith('Pipe import failed:') ? text : null;
  }, { what: 'the import of 50 MB to finish', timeout: 240000 });
  if (status === 'Imported pipes.') {
    assert.equal(JSON.parse(/** @type {string} */ (await storedTakeoff())).entries.length, count);
  } else {
    assert.equal(status, 'Pipe import failed: the takeoff is too large to keep.');
    assert.equal(await storedTakeoff(), before);
    assert.equal((await linesOnScreen()).length, 3);
  }
});

test('the catalog editor: millimeters, typed sizes, a new column, restoring the defaults', async () => {
  await click(app.page, '#settings-menu-btn');
  await app.page.waitForFunction(() => document.querySelectorAll('#settings-pipe-takeoff-body .settings-pipe-catalog-column').length > 0);
  const rcpColumn = '#settings-pipe-takeoff-body .settings-pipe-catalog-column:has(.settings-pipe-category-input[value="RCP"])';
  const rcpSizes = () => app.page.evaluate((selector) => {
    const column = [...document.querySelectorAll('.settings-pipe-catalog-column')].find((c) => /** @type {HTMLInputElement} */ (c.querySelector('.settings-pipe-category-input')).value === 'RCP');
    return [...(column?.querySelectorAll('.settings-pipe-size-input') ?? [])].map((input) => /** @type {HTMLInputElement} */ (input).value);
  }, rcpColumn);
  assert.deepEqual((await rcpSizes()).slice(0, 4), ['12', '15', '18', '24']);
  await click(app.page, '[data-pipe-takeoff-size-unit-option="millimeters"]');
  assert.deepEqual((await rcpSizes()).slice(0, 4), ['305', '381', '457', '610']);

  // Typing 300 (mm) over the first RCP size stores 11.81 in, and leaving the column re-sorts nothing else.
  await app.page.evaluate(() => {
    const column = [...document.querySelectorAll('.settings-pipe-catalog-column')].find((c) => /** @type {HTMLInputElement} */ (c.querySelector('.settings-pipe-category-input')).value === 'RCP');
    /** @type {HTMLInputElement} */ (column?.querySelector('.settings-pipe-size-input')).focus();
  });
  await app.page.keyboard.type('300');
  await app.page.keyboard.press('ArrowDown');
  const catalog = () => app.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.pipeTakeoffSettings.v1') ?? '{}'));
  const stored = await catalog();
  const rcp = stored.pipes.filter((/** @type {any} */ pipe) => pipe.category === 'RCP').map((/** @type {any} */ pipe) => pipe.size);
  assert.deepEqual([stored.sizeUnit, rcp.includes('11.81'), rcp.includes('12')], ['millimeters', true, false], rcp.join(' '));
  // The host's copy follows 150 ms later.
  await waitUntil(() => {
    try {
      return JSON.parse(readFileSync(join(home.dataFolder, 'pipe_takeoff_settings.json'), 'utf8')).pipes.some((/** @type {any} */ pipe) => pipe.size === '11.81');
    } catch {
      return false;
    }
  }, { what: 'the host file to hold the typed size' });

  await click(app.page, '[data-pipe-takeoff-add]');
  assert.equal(await app.page.evaluate(() => /** @type {HTMLInputElement} */ (document.activeElement).value), 'New Pipe Type');
  assert.ok((await catalog()).pipes.some((/** @type {any} */ pipe) => pipe.category === 'New Pipe Type' && pipe.suffix === 'PIPE' && pipe.size === '15'));

  await click(app.page, '[data-pipe-takeoff-restore-defaults]');
  await app.page.waitForFunction(() => document.querySelector('.confirm-dialog-title')?.textContent === 'Restore Pipe Categories');
  // The import merged the built-in rows into the catalog; only RCP 12, typed over above, is missing.
  assert.equal(await app.page.evaluate(() => document.querySelector('.confirm-dialog-message')?.textContent),
    'Restore 1 missing default pipe entry? Your custom pipe categories and sizes will remain.');
  await click(app.page, '.confirm-dialog-confirm');
  await click(app.page, '[data-pipe-takeoff-restore-defaults]');
  await app.page.waitForFunction(() => document.querySelector('.confirm-dialog-title')?.textContent === 'Pipe Categories Are Current');
  await click(app.page, '.confirm-dialog-confirm');

  // The takeoff follows the catalog: its sizes now show in millimeters.
  await click(app.page, '[data-tab="pipe-takeoff"]');
  assert.equal(await app.page.evaluate((selector) => /** @type {HTMLInputElement} */ (document.querySelector(selector)).value, line(2, 'size')), '610');
});

test('the pipe-type list: typing ahead picks a category, and the size is snapped within it', async () => {
  await click(app.page, '#pipe-takeoff-entry-body tr[data-pipe-takeoff-entry-id]:nth-child(2) [data-pipe-takeoff-category-trigger]');
  assert.equal(await app.page.evaluate(() => document.activeElement?.textContent), 'RCP', 'the list opens on the current category');
  await app.page.keyboard.type('rcp e');
  assert.equal(await app.page.evaluate(() => document.activeElement?.textContent), 'RCP Elliptical');
  await app.page.keyboard.press('Enter');
  assert.deepEqual((await linesOnScreen())[0], ['C-3', '125.5', '737x1143', 'RCP Elliptical', true]);
  // With the size unit MM the warning shows millimeters: 27 in is 686 mm, 29x45 in is 737x1143 mm.
  assert.equal(await statusText(), '686 Not Valid. Upsized to 737x1143');
  assert.equal(await app.page.evaluate(() => document.querySelector('.pipe-takeoff-category-list')), null);
});

test('a line left without a size joins the totals as "Missing Size" when its 5 minutes are up, untouched', async () => {
  // The line got its length 4 min 50 s ago; the tab is rebuilt from the stored state and left alone.
  // The tab writes its state 350 ms after a change: let the last test's write land first.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await app.page.evaluate(() => {
    const key = 'dovrin.pipeTakeoffState.v1';
    const state = JSON.parse(localStorage.getItem(key) ?? '{}');
    state.pipeTotalsCollapsed = false;
    state.entries = [{ id: 'pipe-entry-late-aaaaaa', page: 'C-9', category: 'RCP', size: '', suffix: '', lengthFt: 12, missingSizeStartedAt: Date.now() - 290000, reviewed: false }];
    localStorage.setItem(key, JSON.stringify(state));
  });
  await reloadUi(app.page);
  await click(app.page, '[data-tab="pipe-takeoff"]');
  await app.page.waitForFunction(() => document.querySelector('#pipe-takeoff-entry-body tr.is-missing-size') !== null, null, { timeout: 30000 });
  assert.deepEqual(await totalsOnScreen(), [['Needs Size'], ['Missing Size', "12\u202F'", '1', "12\u202F'", "12\u202F'"]]);
});
