// The title-bar window controls under a window manager: docking, expanding and restoring,
// and the placement that a restart brings back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { isDeepStrictEqual } from 'node:util';
import { launchApp, makeHome, useWindowManager, waitUntil } from './harness.js';
import { click } from '../ui/support/scenarios.js';

useWindowManager();

/** @param {Awaited<ReturnType<typeof launchApp>>} session */
async function windowPlacement(session) {
  const [state, monitors] = await Promise.all([session.invoke('window_state'), session.invoke('window_monitors')]);
  const monitor = monitors.value.current ?? monitors.value.all[0];
  const { x, y, width, height, always_on_top } = state.value;
  return {
    rect: { x, y, width, height },
    area: { x: monitor.work_x, y: monitor.work_y, width: monitor.work_width, height: monitor.work_height },
    alwaysOnTop: always_on_top,
  };
}

/**
 * Waits until the window sits at `expected` with always-on-top as given (the window
 * manager applies changes asynchronously).
 * @param {Awaited<ReturnType<typeof launchApp>>} session
 * @param {(placement: Awaited<ReturnType<typeof windowPlacement>>) => object} expected
 * @param {boolean} alwaysOnTop
 */
async function settlesAt(session, expected, alwaysOnTop) {
  let placement;
  try {
    await waitUntil(async () => {
      placement = await windowPlacement(session);
      const reached = JSON.stringify(placement.rect) === JSON.stringify(expected(placement)) && placement.alwaysOnTop === alwaysOnTop;
      const idle = await session.page.evaluate(() => !document.body.classList.contains('window-acting'));
      return reached && idle;
    }, { what: 'the window to settle and its buttons to be idle' });
  } catch (error) {
    // Shows which part of the placement is off before reporting the timeout.
    assert.deepEqual({ ...placement?.rect, alwaysOnTop: placement?.alwaysOnTop }, { ...expected(/** @type {any} */ (placement)), alwaysOnTop });
    throw error;
  }
}

/** @param {ReturnType<typeof makeHome>} home */
function savedPlacementRecord(home) {
  try {
    return JSON.parse(readFileSync(join(home.dataFolder, 'app_ui_state.json'), 'utf8')).window_state ?? null;
  } catch {
    return null; // not written yet
  }
}

/**
 * Waits until the data folder holds a placement saved after `since`: docked right, and
 * expanded or not as given (SIGTERM quits without the page's close flow, so only what is
 * already saved survives).
 * @param {Awaited<ReturnType<typeof launchApp>>} session
 * @param {number} since
 * @param {boolean} maximized
 */
async function placementSaved(session, since, maximized) {
  const rect = dockedRight(await windowPlacement(session));
  let record;
  await waitUntil(() => {
    record = savedPlacementRecord(session.home);
    return record !== null && record.saved_at_ms >= since && record.maximized === maximized && isDeepStrictEqual(record.rect, rect);
  }, { what: () => `a saved placement ${JSON.stringify({ rect, maximized })}; last saved ${JSON.stringify(record)}` });
}

/** The right half of the work area, at least 900 px wide. */
const dockedRight = ({ area }) => {
  const width = Math.max(900, Math.round(area.width / 2));
  return { x: area.x + area.width - width, y: area.y, width, height: Math.max(320, area.height) };
};
const fullWorkArea = ({ area }) => area;

const maximizeTitle = (session) => session.page.evaluate(() => [
  document.getElementById('maximize-btn').title, document.body.classList.contains('window-maximized'),
]);

test('dock right, expand and restore; a restart reopens the window where it was', async () => {
  const home = makeHome();
  let session = await launchApp({ home });
  try {
    await click(session.page, '#dock-right-btn');
    await settlesAt(session, dockedRight, true); // pinned by default

    await click(session.page, '#maximize-btn');
    await settlesAt(session, fullWorkArea, false); // expanded windows are not kept on top
    assert.deepEqual(await maximizeTitle(session), ['Restore', true]);

    const restoredAt = Date.now();
    await click(session.page, '#maximize-btn');
    await settlesAt(session, dockedRight, true);
    assert.deepEqual(await maximizeTitle(session), ['Maximize', false]);
    await placementSaved(session, restoredAt, false);
  } finally {
    await session.stop();
  }

  session = await launchApp({ home });
  try {
    await settlesAt(session, dockedRight, true);
    const expandedAt = Date.now();
    await click(session.page, '#maximize-btn');
    await settlesAt(session, fullWorkArea, false);
    await placementSaved(session, expandedAt, true);
  } finally {
    await session.stop();
  }

  // Closed while expanded: it comes back expanded, and Restore docks it to the saved side.
  session = await launchApp({ home });
  try {
    await settlesAt(session, fullWorkArea, false);
    await session.page.waitForFunction(() => document.getElementById('maximize-btn').title === 'Restore');
    await click(session.page, '#maximize-btn');
    await settlesAt(session, dockedRight, true);
  } finally {
    await session.stop();
  }
});
