// The Tops drawing as a DXF file for the shop and for CAD: the outline, each opening at the
// tab's placement, the steps, the hole spec's offsets from the zero side as dimensions, the
// label and each opening's hole spec. Drawing units are inches, or millimetres in metric;
// x runs across side 2 and y up side 1 from the top's lower left corner, so the file looks
// like the tab's drawing. No DOM here.
import {
  BlockFlags, DxfWriter, LWPolylineFlags, TextHorizontalAlignment, TextVerticalAlignment, Units, point3d,
} from '../../../framework/vendor/dxf_writer.js';
import { ZERO_SIDE_EDGES, holeSpecText, specNumber } from './placement.js';

/** @typedef {import('./placement.js').TopGeometry} TopGeometry */
/** @typedef {import('./placement.js').Placement} Placement */
/** @typedef {import('./placement.js').SpecOffsets} SpecOffsets */
/** @typedef {import('./placement.js').ZeroSide} ZeroSide */
/**
 * @typedef {object} ExportedOpening
 * @property {'round' | 'rect'} kind
 * @property {Placement} placement
 * @property {SpecOffsets} spec
 * @property {{ x: number, y: number, angle: number }[]} steps
 */
/** @typedef {'imperial' | 'metric'} UnitSystem */
/** @typedef {import('../../../framework/vendor/dxf_writer.js').vec3_t} Point */
/** @typedef {import('../../../framework/vendor/dxf_writer.js').EntitiesManager} Space model space or a block */

export const LAYERS = /** @type {const} */ ({ outline: 'OUTLINE', openings: 'OPENINGS', steps: 'STEPS', dimensions: 'DIMENSIONS', text: 'TEXT' });
// AutoCAD colour index per layer: white/black, red, green, blue, white/black.
const LAYER_COLOURS = { OUTLINE: 7, OPENINGS: 1, STEPS: 3, DIMENSIONS: 5, TEXT: 7 };
const MM_PER_INCH = 25.4;
// A dimension shorter than this (inches) has no length to show.
const EDGE_TOLERANCE = 0.005;
// Width of a character of the CAD programs' simple fonts, in text heights (a little more than most).
const CHARACTER_WIDTH = 0.8;

/** @param {UnitSystem} system */
const unitWord = (system) => (system === 'metric' ? 'mm' : 'in');
/** @param {UnitSystem} system */
const unitScale = (system) => (system === 'metric' ? MM_PER_INCH : 1);

/**
 * The top's name on the drawing and in the file name: the chosen structure size, else its
 * outside size.
 * @param {{ geometry: TopGeometry, system: UnitSystem, sizeLabel?: string }} input
 */
export function topLabel({ geometry, system, sizeLabel = '' }) {
  if (sizeLabel.trim()) return sizeLabel.trim();
  const size = (/** @type {number} */ inches) => specNumber(inches * unitScale(system));
  if (geometry.shape === 'round') return `Round Top ${size(geometry.side1)} ${unitWord(system)} OD`;
  return `Top ${size(geometry.side1)} x ${size(geometry.side2)} ${unitWord(system)}`;
}

/** The label as a file name: characters that systems refuse in names become "-". @param {string} label */
export function dxfFileName(label) {
  const name = label.replace(/[<>:"/\\|?*\u0000-\u001f]/g, '-').trim();
  return `${name || 'Top'}.dxf`;
}

/**
 * The distance from the top's edge to the opening's near side, and the dimension line that
 * shows it (top-left coordinates in inches, along the opening's centre line).
 * @param {'top' | 'right' | 'bottom' | 'left'} edge @param {Placement} placement @param {TopGeometry} geometry
 */
function edgeDistance(edge, placement, geometry) {
  const { top, left, side1: o1, side2: o2 } = placement;
  const midX = left + o2 / 2;
  const midY = top + o1 / 2;
  if (edge === 'top') return { value: top, from: [midX, 0], to: [midX, top], vertical: true };
  if (edge === 'bottom') return { value: geometry.side1 - top - o1, from: [midX, top + o1], to: [midX, geometry.side1], vertical: true };
  if (edge === 'left') return { value: left, from: [0, midY], to: [left, midY], vertical: false };
  return { value: geometry.side2 - left - o2, from: [left + o2, midY], to: [geometry.side2, midY], vertical: false };
}

/**
 * @param {object} input
 * @param {TopGeometry} input.geometry
 * @param {ExportedOpening[]} input.openings in hole spec order
 * @param {ZeroSide} input.zero
 * @param {boolean} input.showSteps
 * @param {UnitSystem} input.system
 * @param {string} input.label
 * @returns {string} the DXF text
 */
export function topDrawingDxf({ geometry, openings, zero, showSteps, system, label }) {
  const scale = unitScale(system);
  // Top-left inches to drawing coordinates.
  const at = (/** @type {number} */ left, /** @type {number} */ top) => point3d(left * scale, (geometry.side1 - top) * scale, 0);
  const textHeight = Math.max(1, Math.max(geometry.side1, geometry.side2) / 40) * scale;

  const dxf = new DxfWriter();
  dxf.setUnits(system === 'metric' ? Units.Millimeters : Units.Inches);
  for (const name of Object.values(LAYERS)) dxf.addLayer(name, LAYER_COLOURS[name], 'Continuous');
  const space = dxf.modelSpace;
  /** @param {Point[]} corners @param {string} layerName @param {Space} [into] */
  const closedPolyline = (corners, layerName, into = space) => into.addLWPolyline(
    corners.map((corner) => ({ point: { x: corner.x, y: corner.y } })), { flags: LWPolylineFlags.Closed, layerName });
  /**
   * @param {Point} point @param {number} height @param {string} value @param {string} layerName
   * @param {{ into?: Space, rotation?: number, vertical?: TextVerticalAlignment, horizontal?: TextHorizontalAlignment }} [options]
   */
  const text = (point, height, value, layerName, { into = space, rotation = 0, vertical = TextVerticalAlignment.Middle, horizontal = TextHorizontalAlignment.Center } = {}) => {
    into.addText(point, height, value, { layerName, rotation, horizontalAlignment: horizontal, verticalAlignment: vertical, secondAlignmentPoint: point });
  };

  const { side1, side2 } = geometry;
  if (geometry.shape === 'round') space.addCircle(at(side2 / 2, side1 / 2), (side1 / 2) * scale, { layerName: LAYERS.outline });
  else closedPolyline([at(0, 0), at(side2, 0), at(side2, side1), at(0, side1)], LAYERS.outline);
  text(point3d((side2 / 2) * scale, -textHeight / 2, 0), textHeight, label, LAYERS.text, { vertical: TextVerticalAlignment.Top });

  let dimensionCount = 0;
  /** @param {ReturnType<typeof edgeDistance>} distance */
  const dimension = ({ value, from, to, vertical }) => {
    const start = at(from[0], from[1]);
    const end = at(to[0], to[1]);
    const length = value * scale;
    // The dimension's picture is its own anonymous block, as CAD programs expect (the
    // writer's own addBlock would drop the "*" that makes a block anonymous).
    dimensionCount += 1;
    const blockName = `*D${dimensionCount}`;
    const block = dxf.document.blocks.addBlock(blockName, dxf.document.objects, false);
    block.flags = BlockFlags.AnonymousBlock;
    block.addLine(start, end, { layerName: LAYERS.dimensions });
    const arrow = Math.min(textHeight * 0.8, Math.abs(length) / 3);
    const direction = vertical ? { x: 0, y: Math.sign(end.y - start.y) } : { x: Math.sign(end.x - start.x), y: 0 };
    for (const [tip, sense] of /** @type {const} */ ([[start, 1], [end, -1]])) {
      const back = { x: tip.x + direction.x * arrow * sense, y: tip.y + direction.y * arrow * sense };
      const spread = { x: -direction.y * arrow / 4, y: direction.x * arrow / 4 };
      closedPolyline([tip, point3d(back.x + spread.x, back.y + spread.y, 0), point3d(back.x - spread.x, back.y - spread.y, 0)], LAYERS.dimensions, block);
    }
    const gap = textHeight * 0.3;
    const textPoint = vertical
      ? point3d(start.x - gap, (start.y + end.y) / 2, 0)
      : point3d((start.x + end.x) / 2, start.y + gap, 0);
    const shown = specNumber(length);
    text(textPoint, textHeight * 0.8, shown, LAYERS.dimensions, { into: block, rotation: vertical ? 90 : 0, vertical: TextVerticalAlignment.Bottom });
    space.addLinearDim(start, end, {
      layerName: LAYERS.dimensions, blockName, angle: vertical ? 90 : 0,
      definitionPoint: end, middlePoint: textPoint, ActualMeasurement: Math.abs(length),
    });
  };

  for (const opening of openings) {
    const { top, left, side1: o1, side2: o2 } = opening.placement;
    const centre = at(left + o2 / 2, top + o1 / 2);
    if (opening.kind === 'round') space.addCircle(centre, (o1 / 2) * scale, { layerName: LAYERS.openings });
    else closedPolyline([at(left, top), at(left + o2, top), at(left + o2, top + o1), at(left, top + o1)], LAYERS.openings);
    // The hole spec inside its opening, smaller when the opening is narrow.
    const spec = holeSpecText([{ kind: opening.kind, spec: opening.spec }]);
    text(centre, Math.min(textHeight, (0.8 * o2 * scale) / (spec.length * CHARACTER_WIDTH)), spec, LAYERS.text);
    for (const edge of ZERO_SIDE_EDGES[zero]) {
      const distance = edgeDistance(/** @type {'top' | 'right' | 'bottom' | 'left'} */ (edge), opening.placement, geometry);
      if (Math.abs(distance.value) >= EDGE_TOLERANCE) dimension(distance);
    }
    if (!showSteps) continue;
    for (const step of opening.steps) {
      const point = at(step.x, step.y);
      const radius = textHeight / 2;
      space.addCircle(point, radius, { layerName: LAYERS.steps });
      // Below and right of the marker: clear of the opening's centre line, where its dimensions and spec run.
      const labelAt = point3d(point.x + radius, point.y - radius - textHeight * 0.2, 0);
      text(labelAt, textHeight * 0.8, `${step.angle}°`, LAYERS.steps, { horizontal: TextHorizontalAlignment.Left, vertical: TextVerticalAlignment.Top });
    }
  }
  return dxf.stringify();
}
