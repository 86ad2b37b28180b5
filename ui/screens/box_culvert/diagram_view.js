// Draws the Box Culvert section: faces, opening, haunches and dimension lines with the
// texts the user typed (outside sizes in the unit of the matching inside field).
import { fieldText } from '../../components/calculator_fields/field_texts.js';
import { HAUNCH_OVERRIDES, WALL_OVERRIDES, seededCornerCount } from './box_culvert_model.js';
import { culvertDrawing, outsideDimensionText, typedDimensionText } from './box_culvert_drawing.js';

/** @typedef {import('./box_culvert_model.js').CulvertValues} CulvertValues */
/** @typedef {import('./box_culvert_model.js').CulvertResult} CulvertResult */
/** @typedef {import('./box_culvert_drawing.js').Dimension} Dimension */

const SVG_NS = 'http://www.w3.org/2000/svg';
const OUTSIDE_ARROW_PX = 18;

/**
 * @param {string} tag @param {Record<string, string | number>} [attributes] @param {(Node | string)[]} [children]
 */
function svg(tag, attributes = {}, children = []) {
  const node = document.createElementNS(SVG_NS, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  node.append(...children);
  return node;
}

/** @param {[number, number][]} points */
const pointList = (points) => points.map(([x, y]) => `${x.toFixed(2)},${y.toFixed(2)}`).join(' ');

/**
 * One dimension: a line with arrows at both ends, or two arrows pointing in from outside
 * with a thin line between when it is short.
 * @param {Dimension} dimension
 */
function dimensionNodes(dimension) {
  const { x1, y1, x2, y2, outside, label } = dimension;
  const length = Math.hypot(x2 - x1, y2 - y1) || 1;
  const ux = (x2 - x1) / length;
  const uy = (y2 - y1) / length;
  const lines = outside
    ? [
      svg('line', { x1: x1 - ux * OUTSIDE_ARROW_PX, y1: y1 - uy * OUTSIDE_ARROW_PX, x2: x1, y2: y1, class: 'box-culvert-dim-line', 'marker-end': 'url(#box-culvert-dim-arrow)' }),
      svg('line', { x1: x2 + ux * OUTSIDE_ARROW_PX, y1: y2 + uy * OUTSIDE_ARROW_PX, x2, y2, class: 'box-culvert-dim-line', 'marker-end': 'url(#box-culvert-dim-arrow)' }),
      svg('line', { x1, y1, x2, y2, class: 'box-culvert-dim-line box-culvert-dim-span' }),
    ]
    : [svg('line', { x1, y1, x2, y2, class: 'box-culvert-dim-line', 'marker-start': 'url(#box-culvert-dim-arrow)', 'marker-end': 'url(#box-culvert-dim-arrow)' })];
  const text = svg('text', {
    id: dimension.id, x: label.x, y: label.y, 'text-anchor': label.anchor, class: 'box-culvert-dim-label',
    ...(label.rotate ? { transform: `rotate(${label.rotate.toFixed(2)} ${label.x} ${label.y})` } : {}),
  }, [dimension.text]);
  return [...lines, text];
}

/**
 * @param {SVGSVGElement} diagram
 * @param {Record<string, string>} fields
 * @param {CulvertValues} values
 * @param {CulvertResult} result
 * @param {boolean} overrides whether the advanced overrides count
 */
export function drawCulvert(diagram, fields, values, result, overrides) {
  const typed = (/** @type {string} */ id) => typedDimensionText(fields[id] ?? '', fields[`${id}-unit`] ?? 'inches', fieldText);
  const [leftId, rightId, topId, bottomId] = overrides ? WALL_OVERRIDES.map(([id]) => id) : Array(4).fill('box-culvert-wall-thickness');
  const corners = seededCornerCount(fields['box-culvert-haunch-quantity']);
  const haunchesFt = overrides ? values.haunchSizesFeet : [0, 1, 2, 3].map((index) => (index < corners ? values.haunchSizeFeet : 0));
  const haunchText = (/** @type {number} */ index) => typed(overrides ? HAUNCH_OVERRIDES[index][0] : 'box-culvert-haunch-size');
  const drawing = culvertDrawing({
    insideWidthFt: values.lengthFeet,
    insideHeightFt: values.widthFeet,
    lengthFt: values.heightFeet,
    wallsFt: values.wallThicknessesFeet,
    haunchesFt,
    texts: {
      'box-culvert-diagram-od-height-label': outsideDimensionText(result.outsideHeightFeet, fields['box-culvert-width-unit'] ?? 'feet', fieldText),
      'box-culvert-diagram-od-width-label': outsideDimensionText(result.outsideWidthFeet, fields['box-culvert-length-unit'] ?? 'feet', fieldText),
      'box-culvert-diagram-width-label': typed('box-culvert-length'),
      'box-culvert-diagram-height-label': typed('box-culvert-width'),
      'box-culvert-diagram-length-label': typed('box-culvert-height'),
      'box-culvert-diagram-left-wall-label': typed(leftId),
      'box-culvert-diagram-right-wall-label': typed(rightId),
      'box-culvert-diagram-top-wall-label': typed(topId),
      'box-culvert-diagram-bottom-wall-label': typed(bottomId),
      'haunch-tl': haunchText(0), 'haunch-tr': haunchText(1), 'haunch-bl': haunchText(2), 'haunch-br': haunchText(3),
    },
  });
  diagram.setAttribute('viewBox', `0 0 ${drawing.width} ${drawing.height}`);
  const { outer, inner } = drawing;
  diagram.replaceChildren(
    svg('defs', {}, [svg('marker', { id: 'box-culvert-dim-arrow', viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: 'auto-start-reverse' }, [
      svg('path', { d: 'M0 1 L9 5 L0 9 z', class: 'box-culvert-dim-arrowhead' }),
    ])]),
    svg('polygon', { points: pointList(drawing.topFace), class: 'box-culvert-top-face' }),
    svg('polygon', { points: pointList(drawing.sideFace), class: 'box-culvert-side-face' }),
    svg('rect', { x: outer.x, y: outer.y, width: outer.width, height: outer.height, class: 'box-culvert-outer-face' }),
    svg('rect', { x: inner.x, y: inner.y, width: Math.max(0, inner.width), height: Math.max(0, inner.height), class: 'box-culvert-inner-opening' }),
    ...drawing.haunches.filter((haunch) => haunch.size > 0).map((haunch) => svg('polygon', { id: haunch.id, points: pointList(haunch.points), class: 'box-culvert-haunch-shape' })),
    ...drawing.dimensions.flatMap(dimensionNodes),
    ...drawing.haunchLabels.map((label) => svg('text', { id: label.id, x: label.x, y: label.y, 'text-anchor': label.anchor, class: 'box-culvert-dim-label box-culvert-haunch-label' }, [label.text])),
  );
}
