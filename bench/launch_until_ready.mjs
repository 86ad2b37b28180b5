// Starts a web-view program with remote debugging and waits until its page says it is ready.
import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';
import { appEnvironment, freePort } from '../tests/e2e/harness.js';

/**
 * @param {string} program
 * @param {ReturnType<typeof import('../tests/e2e/harness.js').makeHome>} home
 */
export async function launchUntilReady(program, home) {
  const port = await freePort();
  const started = performance.now();
  const child = spawn(program, [], {
    env: appEnvironment(home, { QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` }),
    stdio: 'ignore',
  });
  let browser;
  for (;;) {
    try {
      browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`, { noDefaults: true });
      if (browser.contexts()[0]?.pages()[0]) break;
      await browser.close();
    } catch { /* not up yet */ }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  const page = browser.contexts()[0].pages()[0];
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { polling: 10, timeout: 30000 });
  return { child, browser, page, readyMs: performance.now() - started };
}

/** Closes the debugging connection and ends the program. @param {Awaited<ReturnType<typeof launchUntilReady>>} launched */
export async function stopLaunched({ browser, child }) {
  await browser.close();
  child.kill('SIGTERM');
  await new Promise((resolve) => child.once('exit', resolve));
}
