// A pipe takeoff of 10,000 runs in the real app: importing it through the dialog, one edit
// of a length until the frame after it (and the handler alone, and an idle frame of the same
// machine for comparison), exporting it through the dialog.
// Usage: node bench/pipe_takeoff_scale.mjs <app> [rounds]
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, makeHome } from '../tests/e2e/harness.js';
import { writePipeCsv } from '../ui/screens/pipe_takeoff/pipe_csv.js';
import { builtInCatalog } from '../ui/screens/pipe_takeoff/pipe_catalog.js';
import { blankEntry } from '../ui/screens/pipe_takeoff/pipe_entries.js';

const [appPath, roundsText = '5'] = process.argv.slice(2);
const rounds = Number(roundsText);
const RUNS = 10000;

/** Runs spread over every catalog pipe, with pages, lengths and reviewed marks. */
function takeoffFile() {
  const catalog = builtInCatalog();
  const entries = Array.from({ length: RUNS }, (_, index) => {
    const pipe = catalog.pipes[(index * 7) % catalog.pipes.length];
    return {
      ...blankEntry(pipe.category, Date.now()),
      page: `C-${1 + (index % 40)}`, category: pipe.category, size: pipe.size, suffix: pipe.suffix,
      lengthFt: 5 + ((index * 37) % 4000) / 8, reviewed: index % 3 === 0,
    };
  });
  return writePipeCsv({ entries, activeCategory: 'RCP', lengthUnit: 'feet', catalog });
}

/** @param {number[]} values */
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const home = makeHome();
const file = join(home.root, 'takeoff-10000.csv');
writeFileSync(file, takeoffFile());
const app = await launchApp({ home, app: appPath });
const { page } = app;
await page.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('[data-tab="pipe-takeoff"]')).click());
await page.waitForFunction(() => document.getElementById('load-pipe-takeoff-btn') !== null);

/**
 * Clicks a button and times until the status reads `text`, then one frame more.
 * @param {string} buttonId
 * @param {string} text
 */
const timedAction = (buttonId, text) => page.evaluate(([id, expected]) => new Promise((resolve) => {
  const status = /** @type {HTMLElement} */ (document.getElementById('pipe-takeoff-file-status'));
  const started = performance.now();
  /** @type {HTMLElement} */ (document.getElementById(id)).click();
  const check = () => {
    if (status.textContent === expected) requestAnimationFrame(() => resolve(performance.now() - started));
    else requestAnimationFrame(check);
  };
  check();
}), [buttonId, text]);

/** Types a new length into line `line` (1-based) and times until the frame after it and the save. @param {number} line @param {string} value */
const timedEdit = (line, value) => page.evaluate(([index, text]) => new Promise((resolve) => {
  const scroll = /** @type {HTMLElement} */ (document.querySelector('.pipe-takeoff-list-scroll'));
  const rowHeight = /** @type {HTMLElement} */ (document.querySelector('.pipe-takeoff-entry-row')).getBoundingClientRect().height;
  scroll.scrollTop = (Number(index) - 1) * rowHeight;
  requestAnimationFrame(() => setTimeout(() => {
    const row = document.querySelectorAll('#pipe-takeoff-entry-body tr[data-pipe-takeoff-entry-id]')[0];
    const input = /** @type {HTMLInputElement} */ (row.querySelector('[data-pipe-takeoff-field="lengthFt"]'));
    input.focus();
    // An idle frame first: what the machine's compositor alone costs.
    const idle = performance.now();
    requestAnimationFrame(() => setTimeout(() => {
      const frameMs = performance.now() - idle;
      const started = performance.now();
      input.value = String(text);
      input.dispatchEvent(new Event('input', { bubbles: true }));
      const handlerMs = performance.now() - started;
      requestAnimationFrame(() => setTimeout(() => resolve({ frameMs, handlerMs, editMs: performance.now() - started }), 0));
    }, 0));
  }, 50));
}), [line, value]);

/** @type {Record<string, number[]>} */
const results = { importMs: [], editFirstMs: [], handlerFirstMs: [], editMiddleMs: [], handlerMiddleMs: [], idleFrameMs: [], exportMs: [] };
for (let round = 0; round < rounds; round++) {
  await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('clear-pipe-takeoff-btn')).click());
  app.answerDialogs([file]);
  results.importMs.push(await timedAction('load-pipe-takeoff-btn', 'Imported pipes.'));
  const count = await page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.pipeTakeoffState.v1') ?? '{}').entries?.length);
  if (count !== RUNS) throw new Error(`the import kept ${count} runs, not ${RUNS}`);
  for (const [line, key] of /** @type {const} */ ([[RUNS / 2, 'Middle'], [1, 'First']])) {
    const { frameMs, handlerMs, editMs } = /** @type {{ frameMs: number, handlerMs: number, editMs: number }} */ (await timedEdit(line, String(100 + round)));
    results[`edit${key}Ms`].push(editMs);
    results[`handler${key}Ms`].push(handlerMs);
    results.idleFrameMs.push(frameMs);
  }
  app.answerDialogs([join(home.root, `export-${round}.csv`)]);
  results.exportMs.push(await timedAction('save-pipe-takeoff-btn', 'Exported pipes.'));
}
await app.stop();

/** @type {Record<string, number>} */
const limits = { importMs: 1000, editFirstMs: 50, editMiddleMs: 50, exportMs: 1000 };
for (const [key, values] of Object.entries(results)) {
  const limit = key in limits ? `  limit ${limits[key]} ms` : '';
  console.log(`${key.padEnd(15)} median ${median(values).toFixed(1).padStart(8)} ms  max ${Math.max(...values).toFixed(1).padStart(8)} ms${limit}`);
}
