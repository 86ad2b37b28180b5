import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dockRect, isExpanded, clampIntoWorkArea, readPlacement, buildPlacement } from '../../../../ui/framework/shell/window_geometry.js';

const area = { x: 0, y: 0, width: 1920, height: 1040 };

test('docking takes half the work area, at least 900 wide', () => {
  assert.deepEqual(dockRect(area, 'right'), { x: 960, y: 0, width: 960, height: 1040 });
  assert.deepEqual(dockRect(area, 'left'), { x: 0, y: 0, width: 960, height: 1040 });
  assert.deepEqual(dockRect({ x: 100, y: 20, width: 1280, height: 300 }, 'right'), { x: 480, y: 20, width: 900, height: 320 });
});

test('the expanded test', () => {
  const cases = [
    [{ x: 0, y: 0, width: 960, height: 1040, maximized: true }, true],
    [{ x: 4, y: -3, width: 1914, height: 1046, maximized: false }, true], // within 8 px
    [{ x: -10, y: -10, width: 1960, height: 1080, maximized: false }, true], // covers
    [{ x: 960, y: 0, width: 960, height: 1040, maximized: false }, false],
    [{ x: 9, y: 0, width: 1911, height: 1040, maximized: false }, false],
  ];
  for (const [window, expected] of cases) assert.equal(isExpanded(window, area), expected, JSON.stringify(window));
});

test('clamping pulls a rectangle into the work area', () => {
  assert.deepEqual(clampIntoWorkArea({ x: 1500, y: -50, width: 960, height: 600 }, area), { x: 960, y: 0, width: 960, height: 600 });
  assert.deepEqual(clampIntoWorkArea({ x: 300, y: 300, width: 2500, height: 1200 }, area), { x: 0, y: 0, width: 2500, height: 1200 });
  assert.deepEqual(clampIntoWorkArea({ x: 10, y: 10, width: 500, height: 100 }, area), { x: 10, y: 10, width: 900, height: 320 });
});

test('a placement record is usable only with a full-size rectangle', () => {
  assert.equal(readPlacement({ rect: { x: 0, y: 0, width: 899, height: 500 } }), null);
  assert.equal(readPlacement({ rect: { x: 0, y: 0, width: 'wide', height: 500 } }), null);
  assert.equal(readPlacement(null), null);
  const record = readPlacement({ rect: { x: 5, y: 6, width: 900, height: 320 }, maximized: 'yes', dock_side: 'middle' });
  assert.equal(record?.maximized, false);
  assert.equal(record?.dock_side, 'right');
  assert.equal(record?.saved_at_ms, 0);
});

test('saving keeps the normal rectangle and dock side while expanded', () => {
  const monitor = { name: ' DP-1 ', x: 0, y: 0, width: 1920, height: 1080, work_x: 0, work_y: 0, work_width: 1920, work_height: 1040, scale_factor: 1, primary: true };
  const now = new Date('2026-07-01T10:00:00.000Z');
  const saved = readPlacement({ rect: { x: 0, y: 0, width: 960, height: 1040 }, dock_side: 'left' });
  const expanded = buildPlacement({ window: { x: 0, y: 0, width: 1920, height: 1040 }, monitor, area, expanded: true, saved, now });
  assert.deepEqual(expanded.rect, { x: 0, y: 0, width: 960, height: 1040 });
  assert.equal(expanded.dock_side, 'left');
  assert.equal(expanded.maximized, true);
  assert.deepEqual(expanded.monitor, { name: 'DP-1', position: { x: 0, y: 0, width: 1920, height: 1080 }, work_area: area });
  assert.equal(expanded.saved_at, '2026-07-01T10:00:00.000Z');
  assert.equal(expanded.saved_at_ms, now.getTime());

  // Not expanded: the current rectangle, and the side of its centre (1400 + 450 > 960).
  const docked = buildPlacement({ window: { x: 1400, y: 10, width: 900, height: 700 }, monitor: null, area, expanded: false, saved, now });
  assert.deepEqual(docked.rect, { x: 1400, y: 10, width: 900, height: 700 });
  assert.equal(docked.dock_side, 'right');
  assert.deepEqual(docked.monitor, {});
});
