// The Tops DXF as a real reader sees it: each file is opened with Python's ezdxf (Debian's
// python3-ezdxf; the test fails when it is missing), audited, and its geometry compared with
// the tab's own placement.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { topGeometry, ZERO_SIDE_EDGES } from '../../../../../ui/screens/custom/tops/placement.js';
import { resolveRowPlacement } from '../../../../../ui/screens/custom/tops/row_placement.js';
import { stepWalls, stepPoint } from '../../../../../ui/screens/custom/tops/steps.js';
import { topDrawingDxf, topLabel, dxfFileName, LAYERS } from '../../../../../ui/screens/custom/tops/dxf_drawing.js';
import { readDxfTexts } from '../../../support/dxf_reader.js';

/** @typedef {import('../../../../../ui/screens/custom/tops/placement.js').ZeroSide} ZeroSide */
/** @typedef {import('../../../support/dxf_reader.js').DxfSummary} DxfSummary */

const TOLERANCE = 1e-6;
const box72x108 = topGeometry({ shape: 'rectangular', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 60, insideSide2In: 96 });
const round60 = topGeometry({ shape: 'round', wallThicknessIn: 6, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 48 });

/**
 * Openings placed the way the tab places them (rounding 1 in, VT3000 entry), with their steps.
 * @param {import('../../../../../ui/screens/custom/tops/placement.js').TopGeometry} geometry @param {ZeroSide} zero
 * @param {[kind: 'round' | 'rect', width: number, length: number, location: string][]} rows
 */
function placed(geometry, zero, rows) {
  return rows.map(([kind, width, length, location]) => {
    const { placement, spec } = resolveRowPlacement({ geometry, opening: { kind, width, length }, location, typed: [0, 0], zero, step: 1, mode: 'vt3000' });
    const steps = stepWalls(geometry, placement, location, 1).map((wall) => stepPoint(geometry, placement, wall, 0));
    return { kind, placement, spec, steps };
  });
}

/** @param {DxfSummary} dxf @param {string} layer */
const onLayer = (dxf, layer) => dxf.entities.filter((entity) => entity.layer === layer);

/** Centre and size of a closed polyline's corners. @param {number[][]} points */
function box(points) {
  const xs = points.map(([x]) => x);
  const ys = points.map(([, y]) => y);
  const [x0, x1, y0, y1] = [Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)];
  return { centre: [(x0 + x1) / 2, (y0 + y1) / 2], size: [x1 - x0, y1 - y0] };
}

/** @param {number[]} actual @param {number[]} expected @param {string} what */
function near(actual, expected, what) {
  assert.equal(actual.length, expected.length, what);
  actual.forEach((value, index) => assert.ok(Math.abs(value - expected[index]) <= TOLERANCE, `${what}: ${actual} instead of ${expected}`));
}

/**
 * The file reads without an audit error or repair, in the unit asked for, and every opening
 * sits where the tab placed it: x across side 2, y up from the lower edge.
 * @param {DxfSummary} dxf @param {ReturnType<typeof placed>} openings @param {import('../../../../../ui/screens/custom/tops/placement.js').TopGeometry} geometry @param {number} scale
 */
function assertOpeningsAsPlaced(dxf, openings, geometry, scale) {
  assert.deepEqual([dxf.errors, dxf.fixes], [[], []]);
  assert.ok(Object.values(LAYERS).every((layer) => dxf.layers.includes(layer)), dxf.layers.join());
  const shapes = onLayer(dxf, LAYERS.openings);
  assert.equal(shapes.length, openings.length);
  openings.forEach(({ kind, placement: { top, left, side1, side2 } }, index) => {
    const centre = [(left + side2 / 2) * scale, (geometry.side1 - top - side1 / 2) * scale];
    const shape = shapes[index];
    if (kind === 'round') {
      assert.equal(shape.type, 'CIRCLE');
      near([...(shape.center ?? []), shape.radius ?? NaN], [...centre, (side1 / 2) * scale], `round opening ${index + 1}`);
    } else {
      assert.deepEqual([shape.type, shape.closed], ['LWPOLYLINE', true]);
      const drawn = box(shape.points ?? []);
      near([...drawn.centre, ...drawn.size], [...centre, side2 * scale, side1 * scale], `rectangular opening ${index + 1}`);
    }
  });
}

test('a rectangular top: outline, openings as placed (one turned), hole spec texts, dimensions from the zero side, steps', () => {
  const openings = placed(box72x108, '9', [['rect', 24, 24, 'offset-top'], ['rect', 24, 36, 'offset-left'], ['round', 12, 12, 'corner-lower-right']]);
  const [dxf, hidden] = readDxfTexts([true, false].map((showSteps) => topDrawingDxf({ geometry: box72x108, openings, zero: '9', showSteps, system: 'imperial', label: 'Top 72 x 108 in' })));
  assert.equal(dxf.insunits, 1);
  assertOpeningsAsPlaced(dxf, openings, box72x108, 1);
  assert.deepEqual(box(onLayer(dxf, LAYERS.openings)[1].points ?? []).size, [24, 36], 'offset-left turns the long side along side 1');
  const [outline] = onLayer(dxf, LAYERS.outline);
  assert.deepEqual(box(outline.points ?? []), { centre: [54, 36], size: [108, 72] });

  assert.deepEqual(onLayer(dxf, LAYERS.text).map((entity) => entity.text), ['Top 72 x 108 in', '42,42,24,24', '18,6,36,24', '6,90,12']);
  // Zero side 9: the primary offset up from the lower edge, the secondary from the left edge.
  const dimensions = onLayer(dxf, LAYERS.dimensions);
  assert.ok(dimensions.every((entity) => entity.type === 'DIMENSION' && entity.drawn?.includes('LINE')));
  const measured = dimensions.map((entity) => [entity.measurement, entity.angle, entity.texts]);
  assert.deepEqual(measured, [[42, 90, ['42']], [42, 0, ['42']], [18, 90, ['18']], [6, 0, ['6']], [6, 90, ['6']], [90, 0, ['90']]]);
  const steps = onLayer(dxf, LAYERS.steps).filter((entity) => entity.type === 'CIRCLE');
  const expected = openings.flatMap((opening) => opening.steps);
  assert.equal(steps.length, expected.length);
  steps.forEach((step, index) => near(step.center ?? [], [expected[index].x, 72 - expected[index].y], `step ${index + 1}`));
  assert.deepEqual(onLayer(dxf, LAYERS.steps).filter((entity) => entity.type === 'TEXT').map((entity) => entity.text), expected.map((step) => `${step.angle}°`));
  assert.deepEqual(onLayer(hidden, LAYERS.steps), []);
});

test('each zero side dimensions the two offsets of the hole spec from its own edges; an offset of 0 gets none', () => {
  const edgeOf = { top: [1, 72], bottom: [1, 0], left: [0, 0], right: [0, 108] };
  const zeros = /** @type {ZeroSide[]} */ (['12', '3', '6', '9']);
  const cases = zeros.map((zero) => ({ zero, geometry: box72x108, openings: placed(box72x108, zero, [['rect', 24, 36, 'centered']]) }));
  const flush = topGeometry({ shape: 'rectangular', wallThicknessIn: 0, topExtensionIn: 0, insideSide1In: 48, insideSide2In: 60 });
  cases.push({ zero: '9', geometry: flush, openings: placed(flush, '9', [['rect', 24, 24, 'corner-bottom-left']]) });
  const files = readDxfTexts(cases.map(({ zero, geometry, openings }) => topDrawingDxf({ geometry, openings, zero, showSteps: true, system: 'imperial', label: 'Top' })));
  cases.forEach(({ geometry, openings }, index) => assertOpeningsAsPlaced(files[index], openings, geometry, 1));
  zeros.forEach((zero, index) => {
    const { openings } = cases[index];
    const dimensions = onLayer(files[index], LAYERS.dimensions);
    assert.deepEqual(dimensions.map((entity) => entity.measurement), [openings[0].spec.primary, openings[0].spec.secondary], zero);
    dimensions.forEach((entity, which) => {
      const [axis, at] = edgeOf[/** @type {keyof typeof edgeOf} */ (ZERO_SIDE_EDGES[zero][which])];
      assert.ok([entity.start?.[axis], entity.end?.[axis]].includes(at), `zero side ${zero}: dimension ${which + 1} starts on its edge`);
    });
  });
  assert.deepEqual(onLayer(files[4], LAYERS.dimensions), [], 'an opening in the zero corner');
});

test('a round top with a round opening and steps; metric files are in millimetres', () => {
  const openings = placed(round60, '9', [['round', 30, 30, 'offset-top'], ['round', 10, 10, 'diagonal-lower-left']]);
  assert.ok(openings.every((opening) => opening.steps.length === 1));
  const onBox = placed(box72x108, '9', [['rect', 24, 24, 'offset-top']]);
  const [dxf, metric] = readDxfTexts([
    topDrawingDxf({ geometry: round60, openings, zero: '9', showSteps: true, system: 'imperial', label: 'Round Top 60 in OD' }),
    topDrawingDxf({ geometry: box72x108, openings: onBox, zero: '9', showSteps: true, system: 'metric', label: 'Top' }),
  ]);
  assert.equal(dxf.insunits, 1);
  assertOpeningsAsPlaced(dxf, openings, round60, 1);
  const [outline] = onLayer(dxf, LAYERS.outline);
  near([...(outline.center ?? []), outline.radius ?? NaN], [30, 30, 30], 'round outline');
  assert.equal(onLayer(dxf, LAYERS.steps).filter((entity) => entity.type === 'CIRCLE').length, 2);

  assert.equal(metric.insunits, 4);
  assertOpeningsAsPlaced(metric, onBox, box72x108, 25.4);
  assert.deepEqual(box(onLayer(metric, LAYERS.outline)[0].points ?? []).size, [2743.2, 1828.8]);
  assert.deepEqual(onLayer(metric, LAYERS.dimensions).map((entity) => entity.texts), [['1066.8'], ['1066.8']]);
  // The hole spec stays the cutting machine's text.
  assert.equal(onLayer(metric, LAYERS.text)[1].text, '42,42,24,24');
});

test('the label names the chosen size, else the outside size; the file name keeps only what systems accept', () => {
  const cases = [
    [{ geometry: box72x108, system: 'imperial', sizeLabel: ' Shop Box ' }, 'Shop Box', 'Shop Box.dxf'],
    [{ geometry: box72x108, system: 'imperial' }, 'Top 72 x 108 in', 'Top 72 x 108 in.dxf'],
    [{ geometry: round60, system: 'metric' }, 'Round Top 1524 mm OD', 'Round Top 1524 mm OD.dxf'],
    [{ geometry: box72x108, system: 'imperial', sizeLabel: '5\' x 8" A/B' }, '5\' x 8" A/B', '5\' x 8- A-B.dxf'],
  ];
  for (const [input, label, fileName] of /** @type {[Parameters<typeof topLabel>[0], string, string][]} */ (cases)) {
    assert.equal(topLabel(input), label);
    assert.equal(dxfFileName(topLabel(input)), fileName);
  }
  assert.equal(dxfFileName(' / '), '-.dxf');
  assert.equal(dxfFileName(''), 'Top.dxf');
});
