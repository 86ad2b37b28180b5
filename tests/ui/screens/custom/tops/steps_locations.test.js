import { test } from 'node:test';
import assert from 'node:assert/strict';
import { topGeometry, placeOpening } from '../../../../../ui/screens/custom/tops/placement.js';
import { stepWalls, stepPoint, stepPillText, stepListLabel } from '../../../../../ui/screens/custom/tops/steps.js';
import {
  locationPresetLists, locationOptions, keptLocation, currentRectLocationId, newLocationPresetId,
  addLocationPreset, saveLocationPreset, renameLocationPreset, removalQuestion, offsetDescription,
} from '../../../../../ui/screens/custom/tops/locations.js';

const square60 = topGeometry({ shape: 'rectangular', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 48 });
const round60 = topGeometry({ shape: 'round', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 48 });
const hole = (width, length = width) => ({ kind: /** @type {'rect'} */ ('rect'), width, length });
const roundHole = (d) => ({ kind: /** @type {'round'} */ ('round'), width: d, length: d });

test('walls offered for steps', () => {
  const at = (location, opening = hole(24)) => stepWalls(square60, placeOpening(square60, opening, location), location, 1);
  assert.deepEqual(at('offset-top'), ['top']);
  assert.deepEqual(at('reverse-offset-right', hole(12, 24)), ['right']);
  assert.deepEqual(at('centered'), []);
  assert.deepEqual(at('corner-top-left'), ['top', 'left']);
  assert.deepEqual(at('centered', hole(46, 12)), ['right', 'left']); // turned to run along side 2
  assert.deepEqual(stepWalls(round60, placeOpening(round60, roundHole(30), 'offset-top'), 'offset-top', 1), ['round']);
  // A rounding step wider than 0.75 widens the tolerance: walls 1 in and 2.5 in away.
  const placement = { top: 7, left: 8.5, side1: 24, side2: 24, rotated: false };
  assert.deepEqual(stepWalls(square60, placement, 'custom', 1), ['top']);
  assert.deepEqual(stepWalls(square60, placement, 'custom', 2), ['top', 'left']);
});

test('step points and angles', () => {
  const top = placeOpening(square60, hole(24), 'offset-top');
  const cases = [
    ['top centred', 'top', 0, 30, 6, 90],
    ['top moved 10 in', 'top', 10, 40, 6, 67], // 90 − atan(10 / 24)
    ['top kept 6 in from the wall end', 'top', 100, 48, 6, 53], // 90 − atan(18 / 24)
    ['bottom', 'bottom', 0, 30, 54, 270],
    ['right', 'right', 0, 54, 18, 153], // 180 + atan(−12 / 24)
    ['left shows 360 as 0', 'left', 12, 6, 30, 0],
  ];
  for (const [name, wall, offset, x, y, angle] of cases) {
    const point = stepPoint(square60, top, /** @type {any} */ (wall), offset);
    assert.deepEqual([Math.round(point.x * 1000) / 1000, point.y, point.angle], [x, y, angle], name);
  }
  const roundTop = placeOpening(round60, roundHole(30), 'offset-top');
  const up = stepPoint(round60, roundTop, 'round', 0);
  assert.deepEqual([Math.round(up.x), Math.round(up.y), up.angle], [30, 6, 270]);
  const quarter = stepPoint(round60, roundTop, 'round', 24 * Math.PI / 2);
  assert.deepEqual([Math.round(quarter.x), Math.round(quarter.y), quarter.angle], [54, 30, 0]);
});

test('step pills and list label', () => {
  assert.equal(stepPillText(67, 'top', 10, '10 in'), '67° Top Offset 10 in');
  assert.equal(stepPillText(90, 'top', 0, '0 in'), '90° Top');
  assert.equal(stepPillText(270, 'round', 0, '0 in'), '270°');
  assert.equal(stepListLabel(1), 'Steps');
  assert.equal(stepListLabel(2), 'Step Options');
});

test('location lists per top and opening shape, sorted by label', () => {
  const lists = locationPresetLists(null);
  const ids = (opening, shape) => locationOptions(lists, opening, shape).map((entry) => entry.id);
  const roundOnRound = ids(roundHole(30), 'round');
  assert.ok(roundOnRound.includes('diagonal-lower-left') && !roundOnRound.some((id) => id.startsWith('corner-')));
  const roundOnRect = ids(roundHole(30), 'rectangular');
  assert.ok(roundOnRect.includes('corner-upper-left') && !roundOnRect.some((id) => id.startsWith('diagonal-')));
  assert.ok(!ids(hole(24), 'rectangular').some((id) => id.startsWith('reverse-')));
  assert.ok(ids(hole(24, 36), 'rectangular').includes('reverse-offset-top'));
  assert.ok(!ids(hole(24, 36), 'round').some((id) => id.includes('corner')));
  const labels = locationOptions(lists, hole(24, 36), 'rectangular').map((entry) => entry.label);
  assert.deepEqual(labels.slice(0, 3), ['Centered', 'Corner Bottom Left', 'Corner Bottom Right']);
  assert.equal(labels.at(-1), 'Reverse Offset Top');
  // "Custom" stays even when a stored list lost it.
  assert.ok(locationPresetLists({ round: [], rect: [] }).rect.some((entry) => entry.id === 'custom'));
});

test('legacy ids and the location a row keeps', () => {
  const table = [
    ['backward-offset', 'reverse-offset-top'], ['backward-offset-right', 'reverse-offset-right'],
    ['backward-centered', 'reverse-centered'], ['corner-upper-left', 'corner-top-left'],
    ['corner-lower-right', 'corner-bottom-right'], ['reverse-corner-upper-right', 'reverse-corner-top-right'],
    ['reverse-corner-lower-left', 'reverse-corner-bottom-left'], ['offset-left', 'offset-left'],
  ];
  for (const [old, now] of table) assert.equal(currentRectLocationId(old), now);
  const options = locationOptions(locationPresetLists(null), hole(24, 36), 'rectangular');
  assert.equal(keptLocation('backward-offset', options, 'rect'), 'reverse-offset-top');
  assert.equal(keptLocation('gone', options, 'rect'), 'offset-top');
  assert.equal(keptLocation('gone', [], 'round'), 'custom');
});

test('user location presets: ids, messages and refusals', () => {
  const list = locationPresetLists(null).rect;
  assert.equal(newLocationPresetId('My Spot!', list), 'user-my-spot');
  assert.equal(newLocationPresetId('  ', list), 'user-location');
  const added = addLocationPreset(list, ' My Spot ', { top_in: 10, left_in: 12, rotated: true });
  assert.ok(added.ok);
  if (!added.ok) return;
  assert.equal(added.selected, 'user-my-spot');
  assert.equal(newLocationPresetId('my spot', added.list), 'user-my-spot-2');
  assert.deepEqual(addLocationPreset(added.list, 'my SPOT', { top_in: 0, left_in: 0, rotated: false }),
    { ok: false, title: 'Name Already Exists', message: 'That opening location preset name already exists.' });
  assert.equal(addLocationPreset(list, '   ', { top_in: 0, left_in: 0, rotated: false }).ok, false);
  const description = offsetDescription('vt3000', ['bottom', 'left']);
  assert.equal(description, 'from bottom and from left');
  assert.equal(offsetDescription('velmar', ['bottom', 'left']), 'Velmar input From Top and From Left');
  assert.deepEqual(saveLocationPreset(added.list, 'custom', { top_in: 1, left_in: 1, rotated: false }, description),
    { ok: false, title: 'Custom Cannot Be Saved', message: 'Choose or add a named opening location before saving from bottom and from left.' });
  const saved = saveLocationPreset(added.list, 'user-my-spot', { top_in: 3, left_in: 4, rotated: false }, description);
  assert.ok(saved.ok && saved.list.find((entry) => entry.id === 'user-my-spot')?.top_in === 3);
  assert.equal(renameLocationPreset(added.list, 'user-my-spot', 'centered').ok, false);
  const renamed = renameLocationPreset(added.list, 'user-my-spot', 'Near Wall');
  assert.ok(renamed.ok && renamed.list.some((entry) => entry.label === 'Near Wall'));
  const custom = list.find((entry) => entry.id === 'custom');
  assert.deepEqual(removalQuestion(/** @type {any} */ (custom), description),
    { allowed: false, title: 'Custom Cannot Be Removed', message: 'Custom is needed for manual from bottom and from left locations.' });
  assert.equal(removalQuestion(list[0], description).message, `Remove "${list[0].label}" from opening locations?`);
});
