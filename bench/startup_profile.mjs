// Where a later start's time goes, for the app and the bare view: each is started once on a
// fresh data folder, then again on that folder, and its page is reloaded under Chromium's
// tracing; the main threads' work from navigation to ready is split by kind.
// Usage: node bench/startup_profile.mjs <app> <bare-page>   (under a display)
import { makeHome } from '../tests/e2e/harness.js';
import { launchUntilReady, stopLaunched } from './launch_until_ready.mjs';

const [appPath, barePath] = process.argv.slice(2);
const categories = ['devtools.timeline', 'v8', 'v8.execute', 'blink', 'loading', 'toplevel', 'disabled-by-default-devtools.timeline'];

/** Innermost event name → the share it counts towards; unnamed work keeps its own name. */
const shares = [
  [/v8\.compile|V8\.Compile|parseOnBackground|CSSParser/i, 'compile and parse'],
  [/evaluateModule|EvaluateScript|v8\.run$/i, 'top-level execution'],
  [/FunctionCall|RunMicrotasks|v8\.callFunction|TimerFire|EventDispatch|FireAnimationFrame/i, 'script after load (DOM building)'],
  [/UpdateLayoutTree|recalcStyle|updateActiveStyle|rebuildLayoutTree|Layout|selectOption/i, 'style and layout'],
  [/Paint|Composite|LayerTree|CommitDocumentLoader|Raster/i, 'paint and composite'],
  [/GC|Scavenge|MarkCompact/i, 'garbage collection'],
  [/Resource|ParseHTML|Loader|Navigation|Fetch|mojo/i, 'loading, HTML and IPC'],
];

/** @param {string} name */
const shareOf = (name) => shares.find(([pattern]) => /** @type {RegExp} */ (pattern).test(name))?.[1] ?? 'other';

/** @param {string} program @param {string} label */
async function profile(program, label) {
  const home = makeHome();
  await stopLaunched(await launchUntilReady(program, home));

  // Qt's web engine dies under Chromium's start-up tracing, so the page's part of a later start is
  // traced as a reload once the host is up: the same fetches, compiles, module bodies, DOM and style.
  const later = await launchUntilReady(program, home);
  const { page } = later;
  if (label === 'app') await page.waitForFunction(() => document.documentElement.dataset.startupDone === 'true', null, { timeout: 30000 });
  await later.browser.startTracing(page, { categories });
  const reloaded = performance.now();
  await page.evaluate(() => location.reload());
  // The bare page's channel is not offered again after a reload; its first frame is its ready.
  if (label === 'app') await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', null, { polling: 10, timeout: 30000 });
  else await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))), null, { timeout: 30000 });
  const reloadReadyMs = performance.now() - reloaded;
  await page.evaluate(() => console.timeStamp('ready-seen'));
  const trace = JSON.parse((await later.browser.stopTracing()).toString('utf8'));
  await stopLaunched(later);

  /** @type {any[]} */
  const events = trace.traceEvents;
  const threadNames = new Map(events.filter((e) => e.ph === 'M' && e.name === 'thread_name').map((e) => [`${e.pid}:${e.tid}`, e.args.name]));
  const readySeen = events.find((e) => e.name === 'TimeStamp' && e.args?.data?.message === 'ready-seen');
  const readyTs = readySeen.ts;
  const fromTs = Math.min(...events.filter((e) => e.ph === 'X' && e.ts > 0).map((e) => e.ts));
  /** @type {Map<string, Map<string, number>>} */
  const byThread = new Map();
  /** @type {Map<string, number>} self time per event name, printed with PROFILE_NAMES=1 */
  const names = new Map();
  for (const [key, threadName] of threadNames) {
    if (!/CrRendererMain|CrBrowserMain/.test(threadName)) continue;
    const complete = events.filter((e) => `${e.pid}:${e.tid}` === key && e.ph === 'X' && e.ts >= fromTs && e.ts < readyTs && e.dur > 0)
      .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    /** @type {Map<string, number>} */
    const selfByShare = new Map();
    /** @type {{ end: number, name: string, child: number, dur: number }[]} */
    const stack = [];
    const close = (/** @type {{ name: string, child: number, dur: number }} */ frame) => {
      const share = shareOf(frame.name);
      if (process.env.PROFILE_NAMES) names.set(`${share}: ${frame.name}`, (names.get(`${share}: ${frame.name}`) ?? 0) + frame.dur - frame.child);
      selfByShare.set(share, (selfByShare.get(share) ?? 0) + Math.max(0, frame.dur - frame.child));
    };
    for (const event of complete) {
      const end = Math.min(event.ts + event.dur, readyTs);
      while (stack.length && stack[stack.length - 1].end <= event.ts) close(/** @type {any} */ (stack.pop()));
      const dur = end - event.ts;
      if (stack.length) stack[stack.length - 1].child += dur;
      stack.push({ end, name: event.name, child: 0, dur });
    }
    while (stack.length) close(/** @type {any} */ (stack.pop()));
    const busy = [...selfByShare.values()].reduce((a, b) => a + b, 0);
    byThread.set(`${threadName}(${key.split(':')[0]})`, new Map([...selfByShare, ['busy', busy]]));
  }
  console.log(`\n${label}: later start ready ${later.readyMs.toFixed(0)} ms after launch; reload to ready ${reloadReadyMs.toFixed(0)} ms, traced ${((readyTs - fromTs) / 1000).toFixed(0)} ms`);
  for (const [thread, split] of byThread) {
    const busy = /** @type {number} */ (split.get('busy'));
    if (busy < 5_000) continue;
    console.log(`  ${thread}: busy ${(busy / 1000).toFixed(0)} ms`);
    for (const [share, us] of [...split].filter(([name]) => name !== 'busy').sort((a, b) => b[1] - a[1])) {
      if (us >= 1000) console.log(`    ${share.padEnd(34)} ${(us / 1000).toFixed(0).padStart(5)} ms`);
    }
  }
  for (const [name, us] of [...names].sort((a, b) => b[1] - a[1]).slice(0, 25)) console.log(`      ${name}: ${(us / 1000).toFixed(1)} ms`);
}

await profile(appPath, 'app');
await profile(barePath, 'bare');
