// Launches the real desktop app under the test display with its own data folder, web
// profile and remote-debugging port, and attaches playwright-core over CDP.
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { before, after } from 'node:test';

export const appPath = process.env.DOVRIN_APP ?? new URL('../../build/src/app/dovrin', import.meta.url).pathname;
export const cliPath = process.env.DOVRIN_CLI ?? new URL('../../build/src/cli/dovrin-cli', import.meta.url).pathname;

/** @returns {Promise<number>} */
export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      const port = typeof address === 'object' && address ? address.port : 0;
      server.close(() => resolve(port));
    });
  });
}

/** A fresh set of folders: data folder (APPDATA), web profile, temp (single-instance socket). */
export function makeHome() {
  const root = mkdtempSync(join(tmpdir(), 'dovrin-e2e-'));
  return {
    root,
    appData: join(root, 'appdata'),
    dataFolder: join(root, 'appdata', 'VelmarCalculators'),
    dialogScript: join(root, 'dialogs.txt'),
  };
}

/**
 * @param {ReturnType<typeof makeHome>} home
 * @param {Record<string, string | undefined>} [extraEnv] undefined leaves that variable out
 */
export function appEnvironment(home, extraEnv = {}) {
  return {
    ...process.env,
    APPDATA: home.appData,
    XDG_DATA_HOME: join(home.root, 'xdg-data'),
    XDG_CACHE_HOME: join(home.root, 'xdg-cache'),
    XDG_CONFIG_HOME: join(home.root, 'xdg-config'),
    XDG_RUNTIME_DIR: home.root,
    TMPDIR: home.root,
    QTWEBENGINE_DISABLE_SANDBOX: '1',
    DOVRIN_SCRIPTED_DIALOGS: home.dialogScript,
    ...extraEnv,
  };
}

/**
 * Polls `check` until it answers something truthy and returns that answer; after `timeout` ms
 * fails naming what it waited for. An error thrown by `check` ends the wait at once.
 * @template T
 * @param {() => T | Promise<T>} check
 * @param {{ what: string | (() => string), timeout?: number, interval?: number }} options
 * @returns {Promise<NonNullable<Awaited<T>>>}
 */
export async function waitUntil(check, { what, timeout = 10000, interval = 50 }) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const answer = await check();
    if (answer) return /** @type {NonNullable<Awaited<T>>} */ (answer);
    if (Date.now() >= deadline) {
      throw new Error(`timed out after ${timeout} ms waiting for ${typeof what === 'function' ? what() : what}`);
    }
    await new Promise((resolve) => setTimeout(resolve, interval));
  }
}

/**
 * Starts the app (or the executable `app`) and waits until the page has finished its start-up.
 * @param {{ home?: ReturnType<typeof makeHome>, env?: Record<string, string | undefined>, app?: string }} [options]
 */
export async function launchApp(options = {}) {
  const home = options.home ?? makeHome();
  if (!existsSync(home.dialogScript)) writeFileSync(home.dialogScript, '');
  const port = await freePort();
  const child = spawn(options.app ?? appPath, [], {
    env: appEnvironment(home, { QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`, ...options.env }),
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));

  const browser = await connectWhenUp(port, child);
  const page = browser.contexts()[0].pages()[0];
  await page.waitForFunction(() => document.documentElement.dataset.startupDone === 'true', null, { timeout: 20000 });

  return {
    home, child, browser, page, exited,
    stderr: () => stderr,
    /**
     * Calls a host command from the page; answers {ok, value} or {ok: false, error}.
     * @param {string} name
     * @param {Record<string, unknown>} [args]
     */
    invoke: (name, args) => page.evaluate(async ([commandName, commandArgs]) => {
      const host = await import('./framework/host/host.js');
      try {
        return { ok: true, value: await host.invoke(/** @type {string} */ (commandName), /** @type {any} */ (commandArgs)) };
      } catch (error) {
        return { ok: false, error: String(error) };
      }
    }, [name, args]),
    /** Answers the next file dialogs, in order ('' cancels). @param {string[]} answers */
    answerDialogs: (answers) => writeFileSync(home.dialogScript, answers.map((a) => `${a}\n`).join('')),
    /** What the dialogs were asked, oldest first. */
    dialogLog: () => {
      const log = `${home.dialogScript}.log`;
      return existsSync(log) ? readFileSync(log, 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)) : [];
    },
    /** Ends the app the way the system would, and waits for it. */
    async stop() {
      await browser.close().catch(() => {});
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      return exited;
    },
  };
}

/**
 * @param {number} port
 * @param {import('node:child_process').ChildProcess} child
 */
function connectWhenUp(port, child) {
  return waitUntil(async () => {
    if (child.exitCode !== null) throw new Error(`the app exited early with code ${child.exitCode}`);
    try {
      const response = await fetch(`http://127.0.0.1:${port}/json/list`);
      const targets = await response.json();
      if (!Array.isArray(targets) || !targets.some((t) => t.type === 'page')) return null;
      return await chromium.connectOverCDP(`http://127.0.0.1:${port}`, { noDefaults: true });
    } catch {
      return null; // not listening yet
    }
  }, { timeout: 20000, what: `the app's debugging port ${port} to list its page` });
}

/**
 * Runs openbox on the test display for the file's tests (before/after hooks), for cases that
 * need a window manager: placement, and closing through it.
 */
export function useWindowManager() {
  /** @type {import('node:child_process').ChildProcess} */
  let windowManager;
  before(async () => {
    // Openbox runs the start-up command once it manages the screen.
    const ready = join(mkdtempSync(join(tmpdir(), 'dovrin-e2e-wm-')), 'ready');
    windowManager = spawn('openbox', ['--startup', `touch '${ready}'`], { stdio: 'ignore' });
    await waitUntil(() => {
      if (windowManager.exitCode !== null) throw new Error(`openbox exited with code ${windowManager.exitCode} (is another window manager running?)`);
      return existsSync(ready);
    }, { what: 'openbox to manage the screen' });
  });
  after(() => { windowManager.kill('SIGTERM'); });
}
