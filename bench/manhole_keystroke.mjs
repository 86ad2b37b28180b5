// Keystroke to painted result on the Manholes tab of the real app, over CDP: a manhole of
// 6 risers and 6 wall openings with a joint in every gap, then 200 edits of the inside
// diameter. Reports p50 and p95 of the wait from the key press to the start of the frame
// that shows the result (the 300 ms debounce included), of the part after the debounce, and
// of that part until the redraw ends, without the frame's wait.
// Usage: node bench/manhole_keystroke.mjs <app> [edits]
import { availableParallelism, loadavg } from 'node:os';
import { launchApp, makeHome } from '../tests/e2e/harness.js';
import { click, typeInto } from '../tests/ui/support/scenarios.js';

const [appPath, editsText = '200'] = process.argv.slice(2);
const edits = Number(editsText);
const app = await launchApp({ home: makeHome(), app: appPath });
const { page } = app;
const P = '#manhole-clone-';

try {
  await click(page, '[data-tab="manhole"]');
  await page.waitForFunction(() => document.getElementById('manhole')?.getAttribute('data-form-state-loaded') === 'true');
  await page.evaluate(() => {
    const select = /** @type {HTMLSelectElement} */ (document.getElementById('manhole-clone-default-joint-design'));
    select.value = [...select.options].find((option) => option.text === 'Standard Joint')?.value ?? '';
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
  // Six risers: a quantity of 6 copies the row.
  await typeInto(page, `${P}riser-schedule [data-field="riser-height"]`, '4');
  await typeInto(page, `${P}riser-schedule [data-field="riser-quantity"]`, '6');
  // Six wall openings: three round and three rectangular rows.
  await click(page, `${P}wall-openings-toggle`);
  for (const [schedule, prefix] of [['wall-round-openings-schedule', 'wall-round'], ['wall-rect-openings-schedule', 'wall-rect']]) {
    for (let row = 1; row <= 3; row++) {
      if (row > 1) await page.evaluate((id) => /** @type {HTMLElement} */ (document.getElementById(id)?.parentElement?.nextElementSibling)?.click(), `manhole-clone-${schedule}`);
      await typeInto(page, `${P}${schedule} > :nth-child(${row}) [data-field="${prefix}-width"]`, '24');
      await typeInto(page, `${P}${schedule} > :nth-child(${row}) [data-field="${prefix}-height"]`, '24');
    }
  }
  await new Promise((resolve) => setTimeout(resolve, 800));
  await page.evaluate(() => {
    const marks = /** @type {{ key: number, started: number, drawn: number, painted: number, request: any }[]} */ ([]);
    let key = 0;
    Object.assign(window, { benchMarks: marks });
    document.addEventListener('keydown', () => { key = performance.now(); }, true);
    document.getElementById('manhole')?.addEventListener('manhole-results-drawn', (event) => {
      const { startedAt, request } = /** @type {CustomEvent} */ (event).detail;
      const drawn = performance.now();
      requestAnimationFrame(() => marks.push({ key, started: startedAt, drawn, painted: performance.now(), request }));
    });
  });
  await page.focus(`${P}inside-width`);
  // Focus selects the field's text: put the caret at the end so edits alternate 48 and 485.
  await page.evaluate(() => { const input = /** @type {HTMLInputElement} */ (document.getElementById('manhole-clone-inside-width')); input.setSelectionRange(input.value.length, input.value.length); });
  for (let edit = 0; edit < edits; edit++) {
    const count = await page.evaluate(() => window.benchMarks.length);
    await page.keyboard.press(edit % 2 === 0 ? '5' : 'Backspace');
    await page.waitForFunction((previous) => window.benchMarks.length > previous, count, { polling: 5 });
  }
  const marks = await page.evaluate(() => window.benchMarks.map(({ key, started, drawn, painted, request }) => ({
    key, started, drawn, painted, risers: request?.risers.length ?? 0, walls: (request?.wall_round_openings.length ?? 0) + (request?.wall_rect_openings.length ?? 0), gaps: request?.joint_gaps.length ?? 0,
  })));
  const percentile = (/** @type {number[]} */ values, /** @type {number} */ p) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
  };
  const total = marks.map((mark) => mark.painted - mark.key);
  const work = marks.map((mark) => mark.painted - mark.started);
  console.log(`manhole      ${marks[0]?.risers} risers, ${marks[0]?.walls} wall openings, ${marks[0]?.gaps} joint gaps; ${marks.length} edits`);
  console.log(`keystroke → painted  p50 ${percentile(total, 50).toFixed(1)} ms  p95 ${percentile(total, 95).toFixed(1)} ms`);
  console.log(`after the debounce   p50 ${percentile(work, 50).toFixed(1)} ms  p95 ${percentile(work, 95).toFixed(1)} ms`);
  // Request, host call and redraw alone, without the wait for the next frame.
  const own = marks.map((mark) => mark.drawn - mark.started);
  console.log(`  until drawn        p50 ${percentile(own, 50).toFixed(1)} ms  p95 ${percentile(own, 95).toFixed(1)} ms`);
  console.log(`machine load (1 min) ${loadavg()[0].toFixed(1)} on ${availableParallelism()} cores`);
} finally {
  await app.stop();
}
