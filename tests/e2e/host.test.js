// The desktop host end to end: origin and policy, the bridge, dialogs, single instance.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { chmodSync, lstatSync, mkdirSync, readFileSync, symlinkSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome, appEnvironment, appPath, cliPath, waitUntil } from './harness.js';

/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;

/**
 * A fresh app whose system browser only writes down the links it is handed.
 * @param {Record<string, string>} [env]
 */
async function launchWithRecordingBrowser(env = {}) {
  const home = makeHome();
  const urls = join(home.root, 'opened-urls.txt');
  const bin = join(home.root, 'bin');
  mkdirSync(bin, { recursive: true });
  writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\necho "$1" >> '${urls}'\n`);
  chmodSync(join(bin, 'xdg-open'), 0o755);
  const session = await launchApp({ home, env: { PATH: `${bin}:${process.env.PATH}`, ...env } });
  const opened = () => (existsSync(urls) ? readFileSync(urls, 'utf8').split('\n').filter(Boolean) : []);
  return { session, opened };
}

/**
 * Has a page script set the location to `url` and waits until the attempt has run its
 * course: the frame it asked to navigate stops loading.
 * @param {import('playwright-core').Page} page
 * @param {string} url
 */
async function navigateByScript(page, url) {
  const cdp = await page.context().newCDPSession(page);
  let navigatingFrame = '';
  let stopped = false;
  cdp.on('Page.frameRequestedNavigation', (event) => { if (event.url === url) navigatingFrame = event.frameId; });
  cdp.on('Page.frameStoppedLoading', (event) => { if (event.frameId === navigatingFrame) stopped = true; });
  try {
    await cdp.send('Page.enable');
    await page.evaluate((target) => { window.location.href = target; }, url);
    await waitUntil(() => stopped, { what: `the navigation to ${url} to stop loading` });
  } finally {
    await cdp.detach();
  }
}

before(async () => { app = await launchApp(); });
after(async () => { await app?.stop(); });

test('the start page comes from the app origin under a strict content policy', async () => {
  assert.equal(app.page.url(), 'app://dovrin/index.html');
  const policy = await app.page.evaluate(() => {
    const meta = document.head.firstElementChild;
    return meta?.getAttribute('http-equiv') === 'Content-Security-Policy' ? meta.getAttribute('content') : null;
  });
  assert.match(policy ?? '', /default-src 'self'; script-src 'self'/);
  const blocked = await app.page.evaluate(async () => {
    const inline = document.createElement('script');
    inline.textContent = 'window.inlineRan = true;';
    document.body.append(inline);
    const remote = await fetch('https://example.com/').then(() => 'loaded', () => 'refused');
    return { inlineRan: 'inlineRan' in window, remote };
  });
  assert.deepEqual(blocked, { inlineRan: false, remote: 'refused' });
});

test('commands answer results, nulls and exact argument errors', async () => {
  assert.deepEqual(await app.invoke('cmd_show_main_window'), { ok: true, value: null });
  assert.deepEqual(await app.invoke('cmd_save_pipe_takeoff_csv', { csvText: 'a,b' }), {
    ok: false,
    error: 'invalid args `defaultFileName` for command `cmd_save_pipe_takeoff_csv`: missing field `defaultFileName`',
  });
  assert.equal(app.dialogLog().length, 0, 'a rejected call opens no dialog');
  const unknown = await app.invoke('cmd_does_not_exist');
  assert.equal(unknown.ok, false);
  // Arguments nested deeper than the stores can hold are refused, and the bridge goes on.
  const refused = await app.page.evaluate(async () => {
    const host = await import('./framework/host/host.js');
    let data = [];
    for (let level = 1; level < 600; level += 1) data = [data];
    return host.invoke('cmd_save_app_ui_state', { data }).then(() => 'saved', (error) => String(error));
  });
  assert.equal(refused, 'invalid args for command `cmd_save_app_ui_state`: the arguments are nested deeper than 512 levels');
  assert.deepEqual(await app.invoke('cmd_load_app_ui_state'), { ok: true, value: {} });
});

test('stores and engines answer through the bridge with key order intact', async () => {
  const state = { zeta: 1, alpha: { b: 2, a: 1 } };
  assert.deepEqual(await app.invoke('cmd_save_app_ui_state', { data: state }), { ok: true, value: null });
  const onDisk = readFileSync(join(app.home.dataFolder, 'app_ui_state.json'), 'utf8');
  assert.equal(onDisk, JSON.stringify(state, null, 2));
  const loaded = await app.invoke('cmd_load_app_ui_state');
  assert.equal(JSON.stringify(loaded.value), JSON.stringify(state));

  const missing = await app.invoke('calculate_custom', { params: {} });
  assert.deepEqual(missing, { ok: false, error: 'invalid args `params` for command `calculate_custom`: missing field `l_in`' });
});

test('a text holding half a character pair saves through the bridge, the half read as U+FFFD', async () => {
  const saved = await app.page.evaluate(async () => {
    const host = await import('./framework/host/host.js');
    const field = document.createElement('input');
    field.value = `Lot 7 ${String.fromCharCode(0xd83d)} east ${String.fromCharCode(0xde00)}`;
    return host.invoke('cmd_save_app_ui_state', { data: { note: field.value } }).then(() => 'saved', (error) => String(error));
  });
  assert.equal(saved, 'saved');
  const expected = { note: 'Lot 7 \ufffd east \ufffd' };
  assert.deepEqual(JSON.parse(readFileSync(join(app.home.dataFolder, 'app_ui_state.json'), 'utf8')), expected);
  assert.deepEqual(await app.invoke('cmd_load_app_ui_state'), { ok: true, value: expected });
});

test('the engines answer through the bridge exactly as through the CLI', async () => {
  const data = (/** @type {string} */ name) => JSON.parse(readFileSync(new URL(`../data/${name}.json`, import.meta.url), 'utf8'));
  const requests = [
    ['calculate_manhole_cy', { params: data('manhole_cases').base }],
    ['calculate_box', { params: data('box_piece_cases').base }],
    ['calculate_custom', { params: { l_in: 48, w_in: 36, base_height_in: 48, wall_thickness_in: 6, top_thickness_in: 8,
      bottom_thickness_in: 8, base_extension_in: 6, top_extension_in: 0, risers: [{ height_in: 24, quantity: 2 }],
      price_per_cy: 180, unit_weight: 4050 } }],
  ];
  for (const [command, args] of requests) {
    const viaBridge = await app.invoke(command, args);
    assert.equal(viaBridge.ok, true, `${command}: ${viaBridge.error}`);
    const viaCli = execFileSync(cliPath, [command, JSON.stringify(args)], { encoding: 'utf8' });
    assert.equal(JSON.stringify(viaBridge.value), JSON.stringify(JSON.parse(viaCli)), command);
  }
});

test('dialogs: cancel answers null; saves write where the user chose', async () => {
  const csvTarget = join(app.home.root, 'jobs');
  const pdfTarget = join(app.home.root, 'report');
  app.answerDialogs(['', csvTarget, pdfTarget, `${csvTarget}.csv`, '']);

  assert.deepEqual(await app.invoke('cmd_pick_export_profile_file', { defaultFileName: 'Shop.calc' }), { ok: true, value: null });
  assert.deepEqual(await app.invoke('cmd_save_pipe_takeoff_csv', { defaultFileName: 'pipes.csv', csvText: 'Type,Size\nRCP,24\n' }),
    { ok: true, value: `${csvTarget}.csv` });
  assert.equal(readFileSync(`${csvTarget}.csv`, 'utf8'), 'Type,Size\nRCP,24\n');

  const pdfBytes = [37, 80, 68, 70, 0, 255];
  assert.deepEqual(await app.invoke('cmd_save_buoyancy_report_pdf', { defaultFileName: 'Buoyancy.pdf', pdfBytes }),
    { ok: true, value: pdfTarget });
  assert.deepEqual([...readFileSync(pdfTarget)], pdfBytes);

  assert.deepEqual(await app.invoke('cmd_load_pipe_takeoff_csv'),
    { ok: true, value: { file_path: `${csvTarget}.csv`, csv_text: 'Type,Size\nRCP,24\n' } });
  assert.deepEqual(await app.invoke('cmd_pick_import_profile_file'), { ok: true, value: null });

  assert.deepEqual(app.dialogLog().map((d) => [d.kind, d.title, d.default_file_name, d.filters.map((f) => f.extension)]), [
    ['save', 'Export Calculator Profile', 'Shop.calc', ['calc']],
    ['save', 'Export Pipes', 'pipes.csv', ['csv']],
    ['save', 'Save Buoyancy Report', 'Buoyancy.pdf', ['pdf']],
    ['open', 'Import Pipes', '', ['csv']],
    ['open', 'Import Calculator Profile', '', ['calc', 'json']],
  ]);
});

test('a failed save reports the system error and answers no path', async () => {
  app.answerDialogs([join(app.home.root, 'missing-folder', 'x.csv')]);
  const result = await app.invoke('cmd_save_pipe_takeoff_csv', { defaultFileName: 'x.csv', csvText: 'x' });
  assert.equal(result.ok, false);
  assert.match(String(result.error), /^Failed to save pipe takeoff CSV: /);
});

test('the download page opens in the system browser at the vendor origin', async () => {
  const { session: browserApp, opened } = await launchWithRecordingBrowser({ DOVRIN_VENDOR_ORIGIN: 'http://127.0.0.1:9' });
  try {
    assert.deepEqual(await browserApp.invoke('cmd_open_download_page'), { ok: true, value: null });
    assert.deepEqual(await waitUntil(() => opened().length > 0 && opened(), { what: 'xdg-open to be called' }),
      ['http://127.0.0.1:9/customer-dashboard/?action=index&model=download']);
  } finally {
    await browserApp.stop();
  }
});

test('navigation away from the app origin is refused', async () => {
  await navigateByScript(app.page, 'https://example.com/');
  assert.equal(app.page.url(), 'app://dovrin/index.html');
  assert.equal(await app.page.evaluate(() => document.documentElement.dataset.startupDone), 'true');
});

test('only a click by the user opens a web link; a script on its own opens nothing', async () => {
  const { session, opened } = await launchWithRecordingBrowser();
  try {
    await navigateByScript(session.page, 'https://example.com/by-script');
    await session.page.evaluate(() => { window.scriptPopup = window.open('https://example.com/by-script-window'); });
    await session.page.waitForFunction(() => !window.scriptPopup || window.scriptPopup.closed, null, { timeout: 5000 });
    assert.equal(await session.page.evaluate(() => window.scriptPopup?.closed), true, 'the new window has been dealt with');

    await session.page.evaluate(() => {
      const link = document.createElement('a');
      link.href = 'https://example.com/clicked';
      link.textContent = 'Vendor site';
      Object.assign(link.style, { position: 'fixed', inset: '0', zIndex: '2147483647', background: 'white' });
      document.body.append(link);
    });
    // Through the display, as a user's click comes; input sent over the debugging port
    // would bypass the host.
    const [windowId] = execFileSync('xdotool', ['search', '--onlyvisible', '--pid', String(session.child.pid)], { encoding: 'utf8' })
      .trim().split('\n');
    execFileSync('xdotool', ['mousemove', '--window', windowId, '40', '40', 'click', '1']);
    assert.deepEqual(await waitUntil(() => opened().length > 0 && opened(), { what: 'xdg-open to be called' }),
      ['https://example.com/clicked']);
  } finally {
    await session.stop();
  }
});

test('a second start brings the running window forward and exits', async () => {
  await app.page.evaluate(async () => {
    const host = await import('./framework/host/host.js');
    host.onHostEvent('second-instance', () => { document.documentElement.dataset.secondInstance = 'seen'; });
  });
  const second = spawn(appPath, [], { env: appEnvironment(app.home), stdio: 'ignore' });
  const code = await new Promise((resolve) => second.once('exit', resolve));
  assert.equal(code, 0);
  await app.page.waitForFunction(() => document.documentElement.dataset.secondInstance === 'seen', null, { timeout: 5000 });
  assert.equal(app.child.exitCode, null, 'the first instance keeps running');
});

test('a pipe and a link to an endless device in the data folder leave the start alone; a save onto a pipe is refused', async () => {
  const home = makeHome();
  mkdirSync(home.dataFolder, { recursive: true });
  execFileSync('mkfifo', [join(home.dataFolder, 'Stuck.json')]);
  symlinkSync('/dev/zero', join(home.dataFolder, 'Zero.json'));
  const session = await launchApp({ home });
  try {
    // Started, with the first start's sample profiles beside the skipped entries.
    const listed = await session.invoke('cmd_load_presets');
    assert.ok(listed.ok && Array.isArray(listed.value) && listed.value.length > 0, JSON.stringify(listed).slice(0, 200));
    assert.match(session.stderr(), /Skipped \S*Stuck\.json: not a regular file/);
    const pipe = join(home.root, 'report.pdf');
    execFileSync('mkfifo', [pipe]);
    session.answerDialogs([pipe]);
    assert.deepEqual(await session.invoke('cmd_save_buoyancy_report_pdf', { defaultFileName: 'B.pdf', pdfBytes: [37] }),
      { ok: false, error: 'Failed to save buoyancy report: not a regular file' });
    assert.ok(lstatSync(pipe).isFIFO());
  } finally {
    await session.stop();
  }
});

test('SIGTERM ends the app cleanly and web storage survives the restart', async () => {
  const home = makeHome();
  const first = await launchApp({ home });
  await first.page.evaluate(() => localStorage.setItem('dovrin.e2e.v1', 'kept'));
  const { code } = await first.stop();
  assert.equal(code, 0);
  const again = await launchApp({ home });
  try {
    assert.equal(await again.page.evaluate(() => localStorage.getItem('dovrin.e2e.v1')), 'kept');
  } finally {
    await again.stop();
  }
});

test('without a display the app says so in one line and exits non-zero', async () => {
  const env = appEnvironment(makeHome());
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  delete env.QT_QPA_PLATFORM;
  const child = spawn(appPath, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const code = await new Promise((resolve) => child.once('exit', resolve));
  assert.notEqual(code, 0);
  assert.match(stderr, /needs a graphical display.*Xvfb/);
  assert.equal(stderr.trim().split('\n').length, 1);
});

test('as root without the sandbox switch the app says why in one line and starts', { skip: process.getuid?.() !== 0 && 'needs root' }, async () => {
  const rootApp = await launchApp({ env: { QTWEBENGINE_DISABLE_SANDBOX: undefined } });
  try {
    const ours = rootApp.stderr().split('\n').filter((line) => line.startsWith('Dovrin '));
    assert.equal(ours.length, 1, rootApp.stderr());
    assert.match(ours[0], /runs as root.*sandbox cannot run.*starting without it/);
    assert.doesNotMatch(app.stderr(), /runs as root/, 'with the switch set the app has nothing to say');
  } finally {
    await rootApp.stop();
  }
});
