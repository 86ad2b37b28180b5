import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseRememberedTab, findTab, tabStripState, tabScrollDistance } from '../../../../ui/framework/shell/tabs_model.js';
import { screenTabs } from '../../../../ui/framework/shell/screens.js';
import '../../../../ui/screens/index.js';
import { pickArrowTarget } from '../../../../ui/framework/shell/keyboard_lanes.js';

const TABS = screenTabs();

test('the screens\' tabs in strip order; the joints alias and the shared custom pane resolve', () => {
  assert.equal(findTab(TABS, 'joints')?.key, 'settings');
  assert.equal(findTab(TABS, 'tops')?.pane, 'custom-structure');
  assert.equal(findTab(TABS, 'tops')?.heading, 'Tops Calculator');
  assert.equal(findTab(TABS, 'nope'), null);
  assert.deepEqual(TABS.map((tab) => tab.label),
    ['Customs', 'Weir Walls', 'Pipe Qty', 'Tops', 'Manholes', 'Box Culvert', 'KO Boxes', 'Buoyancy', 'Offsets', 'Skew']);
});

test('the remembered tab: existing tabs only, later saved_at wins, ties keep local', () => {
  const early = '2026-01-01T00:00:00.000Z';
  const late = '2026-02-01T00:00:00.000Z';
  const cases = [
    [{ active_tab: 'pipe-takeoff', saved_at: early }, { active_tab: 'pipe-skew', saved_at: late }, 'pipe-skew'],
    [{ active_tab: 'pipe-takeoff', saved_at: late }, { active_tab: 'pipe-skew', saved_at: early }, 'pipe-takeoff'],
    [{ active_tab: 'ko-box', saved_at: late }, { active_tab: 'buoyancy', saved_at: late }, 'ko-box'],
    [{ active_tab: 'ko-box' }, { active_tab: 'buoyancy', saved_at: early }, 'buoyancy'], // missing time = epoch
    [{ active_tab: 'gone', saved_at: late }, { active_tab: 'tops', saved_at: early }, 'tops'],
    [{ active_tab: 'joints' }, null, 'settings'],
    [null, {}, null],
  ];
  for (const [local, file, expected] of cases) assert.equal(chooseRememberedTab(TABS, local, file), expected, JSON.stringify([local, file]));
});

test('tab strip scroll buttons', () => {
  assert.deepEqual(tabStripState({ tabsWidth: 500, shellWidth: 600, scrollLeft: 0, maxScroll: 0 }),
    { overflowing: false, leftDisabled: true, rightDisabled: true });
  assert.deepEqual(tabStripState({ tabsWidth: 900, shellWidth: 600, scrollLeft: 0, maxScroll: 300 }),
    { overflowing: true, leftDisabled: true, rightDisabled: false });
  assert.deepEqual(tabStripState({ tabsWidth: 900, shellWidth: 600, scrollLeft: 299, maxScroll: 300 }),
    { overflowing: true, leftDisabled: false, rightDisabled: true });
  assert.equal(tabScrollDistance(200), 180);
  assert.equal(tabScrollDistance(500), 350);
});

test('arrow keys prefer a field in lane over a closer one out of lane', () => {
  const from = { left: 0, top: 0, width: 100, height: 30 };
  const sameRowFar = { left: 400, top: 0, width: 100, height: 30 };
  const nextRowNear = { left: 120, top: 40, width: 100, height: 30 };
  assert.equal(pickArrowTarget(from, [nextRowNear, sameRowFar], 'right'), 1);
  assert.equal(pickArrowTarget(from, [nextRowNear, sameRowFar], 'down'), 0);
  assert.equal(pickArrowTarget(from, [nextRowNear, sameRowFar], 'left'), -1);
  // Out of lane only, the lower score wins: primary² + 8 × secondary².
  // below: 100² + 8 × 200² = 330000; farAcross: 600² + 8 × 60² = 388800.
  const below = { left: 100, top: 200, width: 100, height: 30 };
  const farAcross = { left: 600, top: 60, width: 100, height: 30 };
  assert.equal(pickArrowTarget(from, [farAcross, below], 'right'), 1);
  // Candidates within 6 px of travel do not count.
  assert.equal(pickArrowTarget(from, [{ left: 5, top: 100, width: 100, height: 30 }], 'right'), -1);
});
