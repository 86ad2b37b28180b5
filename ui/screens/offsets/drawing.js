// Draws a card's wall elevation as SVG and lays its fields over their dimensions.
import { dualScene, singleScene, SHORT_DIMENSION, OUTSIDE_ARROW } from './drawing_layout.js';

/** @typedef {import('./drawing_layout.js').Scene} Scene */
/** @typedef {import('./drawing_layout.js').Dimension} Dimension */
/**
 * @typedef {{ kind: 'single', layout: import('./offsets_math.js').SingleLayout }
 *   | { kind: 'dual', layout: import('./offsets_math.js').DualLayout }} Drawn
 */
/** @typedef {{ svg: SVGSVGElement, stage: HTMLElement, inputs: Map<string, HTMLInputElement> }} DrawingCard */

const SVG_NS = 'http://www.w3.org/2000/svg';
const ARROW_LENGTH = 8;
const ARROW_HALF_WIDTH = 3.5;
const CROSS = 8;

/** @type {WeakMap<DrawingCard, Drawn>} */
const lastDrawn = new WeakMap();

/**
 * @param {string} tag
 * @param {Record<string, string | number>} attributes
 * @param {string} [className]
 */
function shape(tag, attributes, className) {
  const node = document.createElementNS(SVG_NS, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  if (className) node.setAttribute('class', className);
  return node;
}

/** @param {number} x1 @param {number} y1 @param {number} x2 @param {number} y2 @param {string} className */
const line = (x1, y1, x2, y2, className) => shape('line', { x1, y1, x2, y2 }, className);

/**
 * An arrowhead with its tip at (x, y) pointing along `direction` (+1 right, −1 left).
 * @param {number} x @param {number} y @param {number} direction
 */
function arrow(x, y, direction) {
  const back = x - direction * ARROW_LENGTH;
  return shape('path', { d: `M${x} ${y}L${back} ${y - ARROW_HALF_WIDTH}L${back} ${y + ARROW_HALF_WIDTH}Z` }, 'dual-hole-arrow');
}

/**
 * A dimension line with its extension lines; a short one is pointed at by two arrows
 * from outside.
 * @param {Dimension} dim
 */
function dimension(dim) {
  const group = shape('g', {}, `dual-hole-dim${dim.primary ? ' dual-hole-primary-dim' : ''}`);
  group.setAttribute('data-dimension', dim.key);
  const direction = Math.sign(dim.x2 - dim.x1) || 1;
  dim.from.forEach((fromY, index) => {
    if (fromY === null) return;
    const x = index === 0 ? dim.x1 : dim.x2;
    const beyond = dim.y + Math.sign(dim.y - fromY) * 4;
    group.append(line(x, fromY, x, beyond, 'dual-hole-extension'));
  });
  group.append(line(dim.x1, dim.y, dim.x2, dim.y, 'dual-hole-dim-line'));
  if (Math.abs(dim.x2 - dim.x1) >= SHORT_DIMENSION) {
    group.append(arrow(dim.x1, dim.y, -direction), arrow(dim.x2, dim.y, direction));
  } else if (dim.x1 !== dim.x2) {
    group.append(
      line(dim.x1 - direction * OUTSIDE_ARROW, dim.y, dim.x1, dim.y, 'dual-hole-dim-line'), arrow(dim.x1, dim.y, direction),
      line(dim.x2 + direction * OUTSIDE_ARROW, dim.y, dim.x2, dim.y, 'dual-hole-dim-line'), arrow(dim.x2, dim.y, -direction),
    );
  }
  return group;
}

/** @param {Scene} scene */
function sceneShapes(scene) {
  const { wall, centerLine } = scene;
  const shapes = [shape('rect', { x: wall.x, y: wall.y, width: wall.width, height: wall.height }, 'dual-hole-wall')];
  for (const opening of scene.openings) {
    shapes.push(
      shape('circle', { cx: opening.cx, cy: opening.cy, r: opening.r }, 'dual-hole-opening'),
      line(opening.cx - CROSS, opening.cy, opening.cx + CROSS, opening.cy, 'dual-hole-cross'),
      line(opening.cx, opening.cy - CROSS, opening.cx, opening.cy + CROSS, 'dual-hole-cross'),
    );
  }
  shapes.push(line(centerLine.x, centerLine.y1, centerLine.x, centerLine.y2, 'dual-hole-center-line'));
  shapes.push(...scene.dimensions.map(dimension));
  return shapes;
}

/**
 * Redraws a card from its layout (or the last one drawn, after a resize).
 * @param {DrawingCard} card
 * @param {Drawn} [drawn]
 */
export function drawCard(card, drawn) {
  const current = drawn ?? lastDrawn.get(card);
  if (!current) return;
  lastDrawn.set(card, current);
  const scene = current.kind === 'single' ? singleScene(current.layout) : dualScene(current.layout);
  card.svg.setAttribute('viewBox', `0 0 ${scene.width} ${scene.height}`);
  card.svg.replaceChildren(...sceneShapes(scene));
  const width = card.stage.clientWidth;
  if (width > 0) card.stage.style.setProperty('--dual-hole-unit', `${width / scene.width}px`);
  card.stage.style.aspectRatio = `${scene.width} / ${scene.height}`;
  for (const [key, input] of card.inputs) {
    const box = input.parentElement;
    const place = scene.fields[key];
    if (!box || !place) continue;
    box.style.left = `${(place.x / scene.width) * 100}%`;
    box.style.top = `${(place.y / scene.height) * 100}%`;
    box.setAttribute('data-mask', place.mask);
  }
}
