import { test } from 'node:test';
import assert from 'node:assert/strict';
import { computeSingleOffset, computeDualOffsets } from '../../../../ui/screens/offsets/offsets_math.js';
import { singleScene, dualScene } from '../../../../ui/screens/offsets/drawing_layout.js';

const gapValues = (gap) => ({ gap, center: 0, leftOffset: 0, rightOffset: 0, leftWallCenter: 0, rightWallCenter: 0, leftPush: 0, rightPush: 0 });
const dual = (wall, leftSize, rightSize, gap) => dualScene(computeDualOffsets({ wall, leftSize, rightSize, driver: 'gap', values: gapValues(gap) }));
const single = (wall, diameter, push, direction = 'Left') => singleScene(computeSingleOffset({ wall, diameter, push, direction, driver: 'push', center: 0, leftEdge: 0, rightEdge: 0 }));
const dim = (scene, key) => scene.dimensions.find((d) => d.key === key);

/** Every number in a scene, to check none is NaN or infinite. */
const numbers = (value) => (typeof value === 'number' ? [value] : value && typeof value === 'object' ? Object.values(value).flatMap(numbers) : []);

test('degenerate and oversized layouts stay finite and inside the view', () => {
  for (const [name, scene] of [
    ['all zero, dual', dual(0, 0, 0, 0)], ['all zero, single', single(0, 0, 0)],
    ['openings wider than the wall', dual(48, 36, 24, 12)], ['opening past the wall end', single(24, 42, 30, 'Right')],
  ]) {
    assert.ok(numbers(scene).every(Number.isFinite), name);
    const xs = [scene.wall.x, scene.wall.x + scene.wall.width, ...scene.openings.flatMap((o) => [o.cx - o.r, o.cx + o.r])];
    assert.ok(Math.min(...xs) >= 53.99 && Math.max(...xs) <= 706.01, `${name}: ${xs}`);
  }
});

test('dual: the wall centre is mid-view, openings fit the band, edge fields step outside short dimensions', () => {
  const roomy = dual(144, 36, 36, 12);
  assert.equal(roomy.centerLine.x, 380);
  assert.ok(roomy.openings.every((o) => 2 * o.r <= 244 - 48 + 1e-9));
  assert.equal(roomy.fields.leftOffset.x, (dim(roomy, 'leftOffset').x1 + dim(roomy, 'leftOffset').x2) / 2);
  assert.equal(dim(roomy, 'center').primary, true);
  // A 2 in edge is a few units long: its field sits 57 units beyond the wall end.
  const tight = dual(76, 36, 36, 0);
  assert.equal(tight.fields.leftOffset.x, tight.wall.x - 57);
  assert.equal(tight.fields.rightOffset.x, tight.wall.x + tight.wall.width + 57);
  assert.equal(tight.fields.leftOffset.mask, 'panel');
});

test('fields on dimensions that cross an opening stay on their dimension, clear of the opening or at its end', () => {
  for (const scene of [dual(144, 36, 36, 12), dual(144, 48, 12, 30), dual(96, 24, 36, 4)]) {
    for (const key of ['leftWallCenter', 'rightWallCenter', 'leftPush', 'rightPush']) {
      const { x1, x2 } = dim(scene, key);
      const [low, high] = [Math.min(x1, x2) + 18, Math.max(x1, x2) - 18];
      const place = scene.fields[key];
      assert.ok(place.x >= low - 1e-9 && place.x <= high + 1e-9, key);
      const opening = scene.openings[key.startsWith('left') ? 0 : 1];
      // 6 units of clearance from the opening's edge at the field's height, 18 of half-width.
      const chord = Math.sqrt(Math.max(0, opening.r ** 2 - (place.y - opening.cy) ** 2));
      const clear = Math.abs(place.x - opening.cx) >= chord + 24 - 1e-9;
      assert.ok(clear || Math.abs(place.x - low) < 1e-9 || Math.abs(place.x - high) < 1e-9, key);
    }
  }
});

test('single: the diameter field above or inside its opening; the Velmar box inside the wall, clear of the centre line', () => {
  const small = single(96, 12, 12);
  const opening = small.openings[0];
  assert.equal(small.fields.diameter.y, opening.cy - opening.r - 6 - 12);
  assert.equal(small.fields.diameter.mask, 'wall');
  const large = single(48, 24, 6);
  assert.ok(Math.hypot(large.fields.diameter.x - large.openings[0].cx, large.fields.diameter.y - large.openings[0].cy) < large.openings[0].r);
  assert.equal(large.fields.diameter.mask, 'opening');
  for (const scene of [small, large]) {
    const box = scene.fields.push;
    assert.ok(Math.abs(box.x - scene.centerLine.x) >= 48, 'clear of the centre line');
    assert.ok(box.x - 48 >= scene.wall.x && box.x + 48 <= scene.wall.x + scene.wall.width, 'inside the wall');
    assert.equal(dim(scene, 'push').primary, true);
  }
});
