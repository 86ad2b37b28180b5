import { test } from 'node:test';
import assert from 'node:assert/strict';
import { topGeometry, placeOpening } from '../../../../../ui/screens/custom/tops/placement.js';
import { topDrawingMarkup, openingLeavesTop } from '../../../../../ui/screens/custom/tops/drawing.js';

const square60 = topGeometry({ shape: 'rectangular', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 48 });
const round60 = topGeometry({ shape: 'round', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 48 });
const lengthText = (inches) => `${Math.round(inches)}"`;

test('the drawing shows outline, openings, dimensions to non-zero edges, steps and OD', () => {
  const placement = placeOpening(square60, { kind: 'rect', width: 24, length: 24 }, 'offset-top');
  const { markup, height } = topDrawingMarkup({
    geometry: square60, showSteps: true, lengthText,
    openings: [{ kind: 'rect', placement, steps: [{ x: 30, y: 6, angle: 90 }], preview: null }],
  });
  assert.equal(height, 560); // 448 wide drawing of a square top + margins
  assert.equal((markup.match(/tops-drawing-dimension/g) ?? []).length, 4);
  for (const value of ['6"', '30"', '18"']) assert.ok(markup.includes(`>${value.replace('"', '&quot;')}<`), value);
  assert.ok(markup.includes('tops-drawing-step'));
  const round = topDrawingMarkup({ geometry: round60, showSteps: false, lengthText, openings: [] });
  assert.ok(round.markup.includes('60&quot; OD'));
  assert.ok(!round.markup.includes('tops-drawing-step'));
});

test('an opening larger than the top is drawn and flagged; nothing reads NaN', () => {
  const big = placeOpening(square60, { kind: 'rect', width: 80, length: 80 }, 'centered');
  const { markup, flagged } = topDrawingMarkup({ geometry: square60, showSteps: true, lengthText, openings: [{ kind: 'rect', placement: big, steps: [], preview: null }] });
  assert.equal(flagged, 1);
  assert.ok(markup.includes('is-outside'));
  assert.ok(!/NaN|Infinity/.test(markup));
  const onRound = placeOpening(round60, { kind: 'rect', width: 50, length: 50 }, 'centered');
  assert.equal(openingLeavesTop(round60, onRound, 'rect'), true);
  assert.equal(openingLeavesTop(round60, placeOpening(round60, { kind: 'round', width: 30, length: 30 }, 'offset-top'), 'round'), false);
  const empty = topDrawingMarkup({ geometry: topGeometry({ shape: 'rectangular', wallThicknessIn: 0, topExtensionIn: 0, insideSide1In: 0, insideSide2In: 0 }), showSteps: true, lengthText, openings: [] });
  assert.equal(empty.height, 240);
  assert.ok(!/NaN|Infinity/.test(empty.markup));
});
