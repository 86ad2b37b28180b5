// Launch to ready, process-tree memory and bridge round trip of the app, each against a
// bare web view that calls its host once after the first frame. Runs are interleaved
// so both see the same machine; the ratios are what to read. Each run starts once on a
// fresh data folder (a first start) and once more on the folder that start left behind.
import { readFileSync, readdirSync } from 'node:fs';
import { makeHome } from '../tests/e2e/harness.js';
import { launchUntilReady, stopLaunched } from './launch_until_ready.mjs';

const [appPath, barePath, runsText = '7'] = process.argv.slice(2);
const runs = Number(runsText);
const roundTrips = 500;

/** @param {number} pid @returns {number[]} */
function processTree(pid) {
  const children = new Map();
  for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const ppid = Number(readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
      children.set(ppid, [...(children.get(ppid) ?? []), Number(entry)]);
    } catch { /* gone */ }
  }
  const tree = [pid];
  for (let i = 0; i < tree.length; i++) tree.push(...(children.get(tree[i]) ?? []));
  return tree;
}

/** Proportional set size of the whole process tree, in MiB. @param {number} pid */
function treePssMiB(pid) {
  let kib = 0;
  for (const member of processTree(pid)) {
    try {
      const line = readFileSync(`/proc/${member}/smaps_rollup`, 'utf8').split('\n').find((l) => l.startsWith('Pss:'));
      kib += Number(line?.split(/\s+/)[1] ?? 0);
    } catch { /* gone */ }
  }
  return kib / 1024;
}

/**
 * @param {string} program
 * @param {'app' | 'bare'} kind
 * @param {ReturnType<typeof makeHome>} home
 */
async function measure(program, kind, home) {
  const launched = await launchUntilReady(program, home);
  const { page, readyMs } = launched;
  // Memory and round trips once the app's start-up work after ready (the profile list) is over.
  if (kind === 'app') await page.waitForFunction(() => document.documentElement.dataset.startupDone === 'true', null, { timeout: 30000 });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const pssMiB = treePssMiB(/** @type {number} */ (launched.child.pid));
  const roundTripMs = await page.evaluate(async ([kindName, count]) => {
    const call = kindName === 'app'
      ? await import('./framework/host/host.js').then((host) => () => host.invoke('cmd_no_such_command').catch(() => null))
      : () => /** @type {any} */ (window).echo('ping');
    const t0 = performance.now();
    for (let i = 0; i < /** @type {number} */ (count); i++) await call();
    return (performance.now() - t0) / /** @type {number} */ (count);
  }, [kind, roundTrips]);
  await stopLaunched(launched);
  return { readyMs, pssMiB, roundTripMs };
}

/** @param {number[]} values */
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** @type {Record<'app' | 'bare', Awaited<ReturnType<typeof measure>>[]>} */
const results = { app: [], bare: [] };
/** @type {Record<'app' | 'bare', number[]>} */
const laterStarts = { app: [], bare: [] };
for (let i = 0; i < runs; i++) {
  for (const [kind, program] of /** @type {const} */ ([['app', appPath], ['bare', barePath]])) {
    const home = makeHome();
    results[kind].push(await measure(program, kind, home));
    laterStarts[kind].push((await measure(program, kind, home)).readyMs);
  }
}
/** @param {string} label @param {number[]} app @param {number[]} bare */
function report(label, app, bare) {
  const [a, b] = [median(app), median(bare)];
  console.log(`${label.padEnd(12)} app ${a.toFixed(3).padStart(9)}  bare ${b.toFixed(3).padStart(9)}  ratio ${(a / b).toFixed(2)}`);
}
for (const key of /** @type {const} */ (['readyMs', 'pssMiB', 'roundTripMs'])) {
  report(key, results.app.map((r) => r[key]), results.bare.map((r) => r[key]));
}
report('laterReadyMs', laterStarts.app, laterStarts.bare);
