import { test } from 'node:test';
import assert from 'node:assert/strict';
import { profileDrawing, assemblyLift, pairDrawing, pairLabel, halfLabel, GRID_WIDTH, GRID_HEIGHT, PAIR_WIDTH, PAIR_HEIGHT } from '../../../../ui/components/joint_library/joint_drawing.js';
import { JOINT_PROFILE_VALUES } from '../../../../ui/components/joint_library/joint_model.js';

const allPoints = (drawing) => [drawing.outline, ...drawing.hidden, drawing.breakLine].flat();

test('every profile stays on its 36 × 8 grid, both ways, and pointing down mirrors pointing up', () => {
  for (const profile of JOINT_PROFILE_VALUES) {
    const up = profileDrawing(profile, 'up');
    const down = profileDrawing(profile, 'down');
    for (const [x, y] of [...allPoints(up), ...allPoints(down)]) {
      assert.ok(x >= 0 && x <= GRID_WIDTH && y >= 0 && y <= GRID_HEIGHT, `${profile}: ${x},${y}`);
    }
    assert.deepEqual(down.outline, up.outline.map(([x, y]) => [x, GRID_HEIGHT - y]), profile);
    // The outline runs from the inner face's open edge to the outer face's.
    assert.deepEqual([up.outline[0][0], up.outline.at(-1)[0]], [0, GRID_WIDTH], profile);
  }
});

test('shapes: flat faces have no hidden line, added and removed concrete have one; notches point the right way', () => {
  const lowest = (profile) => Math.max(...profileDrawing(profile, 'up').outline.slice(1, -1).map(([, y]) => y));
  const highest = (profile) => Math.min(...profileDrawing(profile, 'up').outline.slice(1, -1).map(([, y]) => y));
  assert.deepEqual(['none', 'butt-flat'].map((p) => profileDrawing(p, 'up').hidden.length), [0, 0]);
  for (const profile of ['tg-male', 'tongue', 'bell', 'v-notch-male', 'full-joint', 'full-inner-slab']) assert.ok(highest(profile) < highest('butt-flat'), profile);
  for (const profile of ['tg-female', 'v-notch-female', 'full-notch']) assert.ok(lowest(profile) > lowest('butt-flat'), profile);
  // The break line has its zig-zag in the middle of the open edge.
  const zigzag = profileDrawing('tongue', 'up').breakLine.filter(([, y]) => y !== 7);
  assert.ok(zigzag.length >= 2 && zigzag.every(([x]) => x > 12 && x < 24));
});

test('the assembled halves just touch', () => {
  const cases = [
    // lower, upper, lift (grid units the upper goes up from sharing the lower's grid)
    ['butt-flat', 'butt-flat', 2],
    ['tongue', 'bell', 4.5],
    ['v-notch-female', 'v-notch-male', 2],
    ['tg-male', 'tg-female', 2],
    ['full-joint', 'full-notch', 2],
    ['tongue', 'butt-flat', 4.5],
  ];
  for (const [lower, upper, lift] of cases) assert.ok(Math.abs(assemblyLift(lower, upper) - lift) < 1e-9, `${lower}/${upper}`);
  const pair = pairDrawing('tongue', 'bell');
  for (const [x, y] of [...allPoints(pair.upper), ...allPoints(pair.lower)]) assert.ok(x >= 0 && x <= PAIR_WIDTH && y >= 0 && y <= PAIR_HEIGHT, `${x},${y}`);
});

test('drawing labels', () => {
  assert.equal(pairLabel('tongue', 'bell'), 'Joint assembly: top of lower Tongue pointing up, bottom of upper Bell pointing down');
  assert.equal(pairDrawing('v-notch-female', 'v-notch-male').label, 'Joint assembly: top of lower V-Notch Female pointing up, bottom of upper V-Notch Male pointing down');
  assert.equal(halfLabel('upper', 'full-notch'), 'Bottom joint of upper component: Full Notch Female');
  assert.equal(halfLabel('lower', 'full-joint'), 'Top joint of lower component: Full Notch Male');
});
