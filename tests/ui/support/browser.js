// Serves ui/ from a loopback server under the app's content policy and opens it in
// Debian's chromium through playwright-core (a fresh temporary profile per launch), without the host.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const root = new URL('../../../', import.meta.url).pathname;
const CONTENT_POLICY = "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; connect-src 'self'; object-src 'none'; base-uri 'none'";
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json' };

/** @param {string} path */
function fileFor(path) {
  if (path.startsWith('/fixtures/')) return join(root, 'tests/ui', normalize(path));
  return join(root, 'ui', normalize(path === '/' ? '/index.html' : path));
}

function startServer() {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url ?? '/', 'http://localhost').pathname;
    try {
      let body = await readFile(fileFor(path));
      const type = TYPES[extname(path) || '.html'] ?? 'application/octet-stream';
      if (type === 'text/html') {
        body = Buffer.from(body.toString().replace('<head>', `<head><meta http-equiv="Content-Security-Policy" content="${CONTENT_POLICY}">`));
      }
      response.writeHead(200, { 'content-type': type, 'cache-control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/**
 * Starts the server and the browser; `open` loads a page and collects console errors and
 * policy violations.
 */
export async function startBrowser() {
  const server = /** @type {import('node:http').Server} */ (await startServer());
  const address = server.address();
  const origin = `http://127.0.0.1:${typeof address === 'object' && address ? address.port : 0}`;
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
  });
  return {
    origin,
    /**
     * @param {string} [path]
     * @param {{ storage?: Record<string, unknown>, viewport?: { width: number, height: number } }} [options]
     */
    async open(path = '/index.html', options = {}) {
      const context = await browser.newContext({ viewport: options.viewport ?? { width: 1100, height: 760 } });
      if (options.storage) {
        await context.addInitScript((entries) => {
          if (sessionStorage.getItem('seeded')) return;
          sessionStorage.setItem('seeded', '1');
          for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, JSON.stringify(value));
        }, options.storage);
      }
      const page = await context.newPage();
      const problems = [];
      page.on('console', (message) => {
        // The page asks for the host's bridge script, which only the app serves.
        if (message.type() === 'error' && !message.text().includes('404')) problems.push(message.text());
      });
      page.on('pageerror', (error) => problems.push(error.message));
      await page.goto(origin + path);
      if (path === '/index.html') await page.waitForFunction(() => document.documentElement.dataset.startupDone === 'true');
      return { page, problems, close: () => context.close() };
    },
    async stop() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}
