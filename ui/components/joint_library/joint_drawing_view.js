// SVG of the joint drawings: one half (the library's cards) and the assembled pair (the
// cards and the joint drop-downs of the breakdowns).
import { profileDrawing, pairDrawing, halfLabel, pointsText, GRID_WIDTH, GRID_HEIGHT, PAIR_WIDTH, PAIR_HEIGHT } from './joint_drawing.js';

const SVG_NS = 'http://www.w3.org/2000/svg';
const SINGLE_SCALE = 4;
const SINGLE_PAD = 4;

/** Stroke widths: the pair is drawn a little heavier than a single half. */
const STROKES = {
  single: { structure: 2.65, hidden: 2.05 },
  pair: { structure: 2.8, hidden: 2.15 },
};
const BREAK_STROKE = 1.3;

/**
 * @param {string} tag
 * @param {Record<string, string | number>} attributes
 */
function svgElement(tag, attributes) {
  const node = document.createElementNS(SVG_NS, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  return node;
}

/**
 * @param {import('./joint_drawing.js').ProfileDrawing} drawing
 * @param {{ structure: number, hidden: number }} strokes
 */
function drawingLines(drawing, strokes) {
  return [
    svgElement('polyline', { points: pointsText(drawing.outline), class: 'joint-drawing-structure', 'stroke-width': strokes.structure }),
    ...drawing.hidden.map((line) => svgElement('polyline', {
      points: pointsText(line), class: 'joint-drawing-hidden', 'stroke-width': strokes.hidden, 'stroke-dasharray': '7 5',
    })),
    svgElement('polyline', { points: pointsText(drawing.breakLine), class: 'joint-drawing-break', 'stroke-width': BREAK_STROKE }),
  ];
}

/**
 * @param {number} width
 * @param {number} height
 * @param {string} label
 * @param {string} className
 */
function svgFrame(width, height, label, className) {
  return svgElement('svg', {
    class: `joint-drawing ${className}`, viewBox: `0 0 ${width} ${height}`, width, height, role: 'img', 'aria-label': label,
  });
}

/**
 * One half of a joint: the upper half points down, the lower half up.
 * @param {'lower' | 'upper'} half
 * @param {string} profile
 */
export function halfSvg(half, profile) {
  const grid = profileDrawing(profile, half === 'upper' ? 'down' : 'up');
  const place = (/** @type {import('./joint_drawing.js').Point} */ [x, y]) =>
    /** @type {import('./joint_drawing.js').Point} */ ([SINGLE_PAD + x * SINGLE_SCALE, SINGLE_PAD + y * SINGLE_SCALE]);
  const drawing = { outline: grid.outline.map(place), hidden: grid.hidden.map((line) => line.map(place)), breakLine: grid.breakLine.map(place) };
  const svg = svgFrame(GRID_WIDTH * SINGLE_SCALE + 2 * SINGLE_PAD, GRID_HEIGHT * SINGLE_SCALE + 2 * SINGLE_PAD, halfLabel(half, profile), 'joint-half-drawing');
  svg.append(...drawingLines(drawing, STROKES.single));
  return svg;
}

/**
 * The assembled joint of a design: its upper half resting on its lower half.
 * @param {{ lower_profile: string, upper_profile: string }} design
 */
export function pairSvg(design) {
  const pair = pairDrawing(design.lower_profile, design.upper_profile);
  const svg = svgFrame(PAIR_WIDTH, PAIR_HEIGHT, pair.label, 'joint-pair-drawing');
  svg.append(...drawingLines(pair.upper, STROKES.pair), ...drawingLines(pair.lower, STROKES.pair));
  return svg;
}
