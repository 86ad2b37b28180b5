// Keystroke to painted result in the custom workspace of the real app, over CDP: a structure
// of 10 risers, 6 openings and a joint in every gap, then 200 edits of the inside length.
// Reports, as p50 and p95, the wait from the key press to the start of the frame that shows
// the result (the 300 ms debounce included) and the part after the debounce (request
// building, the host call, the redraw and the wait for that frame), then that part until the
// redraw ends, without the frame's wait.
// Usage: node bench/custom_keystroke.mjs <app> [edits]
import { availableParallelism, loadavg } from 'node:os';
import { launchApp, makeHome } from '../tests/e2e/harness.js';
import { click, typeInto } from '../tests/ui/support/scenarios.js';

const [appPath, editsText = '200'] = process.argv.slice(2);
const edits = Number(editsText);
const app = await launchApp({ home: makeHome(), app: appPath });
const { page } = app;

try {
  await click(page, '[data-tab="custom-structure"]');
  await page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
  // A joint in every gap.
  await page.evaluate(() => {
    const select = /** @type {HTMLSelectElement} */ (document.getElementById('default-joint-design'));
    select.value = [...select.options].find((option) => option.text === 'Standard Joint')?.value ?? '';
    select.dispatchEvent(new Event('change', { bubbles: true }));
  });
  // Ten risers: a quantity of 9 copies the row, one more is added.
  await typeInto(page, '#riser-schedule [data-field="riser-height"]', '4');
  await typeInto(page, '#riser-schedule [data-field="riser-quantity"]', '9');
  await click(page, '[data-custom-part="riser-schedule"] .custom-add-row');
  await typeInto(page, '#riser-schedule [data-riser-row]:first-child [data-field="riser-height"]', '2');
  // Six openings: three round top openings, one rectangular, two in the walls.
  await typeInto(page, '#round-openings-schedule [data-field="round-diameter"]', '12');
  await typeInto(page, '#round-openings-schedule [data-field="round-quantity"]', '3');
  await click(page, '#wall-openings-toggle');
  for (const [schedule, prefix] of [['wall-round-openings-schedule', 'wall-round'], ['wall-rect-openings-schedule', 'wall-rect']]) {
    await typeInto(page, `#${schedule} [data-field="${prefix}-width"]`, '24');
    await typeInto(page, `#${schedule} [data-field="${prefix}-height"]`, '24');
  }
  const shape = await page.evaluate(() => ({
    risers: document.querySelectorAll('#riser-schedule [data-riser-row]').length,
    openings: ['round-diameter', 'rect-width', 'wall-round-width', 'wall-rect-width']
      .map((field) => [...document.querySelectorAll(`[data-field="${field}"]`)].filter((input) => Number.parseFloat(/** @type {HTMLInputElement} */ (input).value) > 0).length)
      .reduce((sum, count) => sum + count, 0),
  }));

  await page.evaluate(() => {
    const marks = /** @type {{ key: number, started: number, drawn: number, painted: number, gaps: number, phases: Record<string, number> }[]} */ ([]);
    let key = 0;
    Object.assign(window, { benchMarks: marks });
    document.addEventListener('keydown', () => { key = performance.now(); }, true);
    document.getElementById('custom-structure')?.addEventListener('custom-results-drawn', (event) => {
      const { startedAt, request, phases } = /** @type {CustomEvent} */ (event).detail;
      const drawn = performance.now();
      // The frame that shows the result starts; its paint follows at once.
      requestAnimationFrame(() => marks.push({ key, started: startedAt, drawn, painted: performance.now(), gaps: request?.joint_gaps.length ?? 0, phases }));
    });
  });
  await page.focus('#inside-length');
  await page.evaluate(() => { const input = /** @type {HTMLInputElement} */ (document.getElementById('inside-length')); input.setSelectionRange(input.value.length, input.value.length); });
  for (let edit = 0; edit < edits; edit++) {
    const count = await page.evaluate(() => window.benchMarks.length);
    await page.keyboard.press(edit % 2 === 0 ? '5' : 'Backspace');
    await page.waitForFunction((previous) => window.benchMarks.length > previous, count, { polling: 5 });
  }
  const marks = await page.evaluate(() => window.benchMarks);
  const percentile = (/** @type {number[]} */ values, /** @type {number} */ p) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
  };
  const total = marks.map((mark) => mark.painted - mark.key);
  const work = marks.map((mark) => mark.painted - mark.started);
  console.log(`structure    ${shape.risers} risers, ${shape.openings} openings, ${marks[0]?.gaps ?? 0} joint gaps; ${marks.length} edits`);
  console.log(`keystroke → painted  p50 ${percentile(total, 50).toFixed(1)} ms  p95 ${percentile(total, 95).toFixed(1)} ms`);
  console.log(`after the debounce   p50 ${percentile(work, 50).toFixed(1)} ms  p95 ${percentile(work, 95).toFixed(1)} ms`);
  // Request, host call and redraw alone, without the wait for the next frame.
  const own = marks.map((mark) => mark.drawn - mark.started);
  console.log(`  until drawn        p50 ${percentile(own, 50).toFixed(1)} ms  p95 ${percentile(own, 95).toFixed(1)} ms`);
  for (const phase of ['requestMs', 'hostMs', 'drawMs']) {
    const values = marks.map((mark) => mark.phases[phase]);
    console.log(`  ${phase.replace('Ms', '').padEnd(8)}           p50 ${percentile(values, 50).toFixed(1)} ms  p95 ${percentile(values, 95).toFixed(1)} ms`);
  }
  console.log(`machine load (1 min) ${loadavg()[0].toFixed(1)} on ${availableParallelism()} cores`);
} finally {
  await app.stop();
}
