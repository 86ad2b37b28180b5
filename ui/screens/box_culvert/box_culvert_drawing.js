// Where the Box Culvert drawing puts things: the section at scale with its haunches, the
// oblique extrusion for the length, and the dimension lines. No DOM here.
import { lengthFieldValue } from '../../framework/measure/length_entry.js';

/**
 * @typedef {object} Dimension
 * @property {string} id the label's element id ('' for none)
 * @property {number} x1
 * @property {number} y1
 * @property {number} x2
 * @property {number} y2
 * @property {boolean} outside drawn as two arrows pointing in from outside
 * @property {{ x: number, y: number, anchor: 'start' | 'middle' | 'end', rotate: number }} label
 * @property {string} text
 */
/**
 * @typedef {object} CulvertDrawing
 * @property {number} width always 900
 * @property {number} height
 * @property {{ x: number, y: number, width: number, height: number }} outer
 * @property {{ x: number, y: number, width: number, height: number }} inner
 * @property {{ id: string, points: [number, number][], size: number }[]} haunches
 * @property {[number, number][]} topFace
 * @property {[number, number][]} sideFace
 * @property {Dimension[]} dimensions
 * @property {{ id: string, x: number, y: number, anchor: 'start' | 'middle' | 'end', text: string }[]} haunchLabels
 */
/**
 * @typedef {object} DrawingInput
 * @property {number} insideWidthFt
 * @property {number} insideHeightFt
 * @property {number} lengthFt
 * @property {{ left: number, right: number, top: number, bottom: number }} wallsFt
 * @property {number[]} haunchesFt top left, top right, bottom left, bottom right (0 for none)
 * @property {Record<string, string>} texts label texts by dimension id
 */

const WIDTH = 900;
const SHORT_PX = 42;
const SHORT_INSIDE_PX = 90;
const MAX_SCALE = 1e6;
const MIN_OPENING_FOR_HAUNCH_LABELS_PX = 110;
const MIN_DIMENSION_PX = 0.5;

/** @param {number} value @param {number} low @param {number} high */
const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
/** @param {number} value */
const finite = (value) => (Number.isFinite(value) ? value : 0);

/**
 * @param {DrawingInput} input
 * @returns {CulvertDrawing}
 */
export function culvertDrawing({ insideWidthFt, insideHeightFt, lengthFt, wallsFt, haunchesFt, texts }) {
  const outsideWidth = finite(insideWidthFt + wallsFt.left + wallsFt.right);
  const outsideHeight = finite(insideHeightFt + wallsFt.top + wallsFt.bottom);
  const length = finite(lengthFt);
  // A culvert of no size still draws: the scale is capped and the rest collapses to a point.
  const scale = Math.min(MAX_SCALE, 680 / Math.max(1e-9, outsideWidth + length * 0.55), 300 / Math.max(1e-9, outsideHeight));
  const sectionWidth = outsideWidth * scale;
  const sectionHeight = outsideHeight * scale;
  const depth = clamp(length * scale * 0.55, 50, 280);
  const rise = clamp(depth * 0.22, 24, 70);
  const left = Math.max(116, (WIDTH - sectionWidth - depth) / 2 - 18);
  const top = 70 + (300 - sectionHeight) / 2;
  const right = left + sectionWidth;
  const bottom = top + sectionHeight;
  const inner = { x: left + wallsFt.left * scale, y: top + wallsFt.top * scale, width: insideWidthFt * scale, height: insideHeightFt * scale };
  const bottomDimensionY = bottom + 44;

  const leg = (/** @type {number} */ feet) => Math.max(0, Math.min(feet * scale, inner.width / 2, inner.height / 2));
  const [tl, tr, bl, br] = [0, 1, 2, 3].map((index) => leg(haunchesFt[index] ?? 0));
  const innerRight = inner.x + inner.width;
  const innerBottom = inner.y + inner.height;
  /** @type {CulvertDrawing['haunches']} */
  const haunches = [
    { id: 'box-culvert-diagram-haunch-tl', size: tl, points: [[inner.x, inner.y], [inner.x + tl, inner.y], [inner.x, inner.y + tl]] },
    { id: 'box-culvert-diagram-haunch-tr', size: tr, points: [[innerRight, inner.y], [innerRight - tr, inner.y], [innerRight, inner.y + tr]] },
    { id: 'box-culvert-diagram-haunch-bl', size: bl, points: [[inner.x, innerBottom], [inner.x + bl, innerBottom], [inner.x, innerBottom - bl]] },
    { id: 'box-culvert-diagram-haunch-br', size: br, points: [[innerRight, innerBottom], [innerRight - br, innerBottom], [innerRight, innerBottom - br]] },
  ];
  const haunchTexts = ['haunch-tl', 'haunch-tr', 'haunch-bl', 'haunch-br'];
  // In a small opening the corner labels would sit on each other and on the dimensions.
  const roomForHaunchLabels = Math.min(inner.width, inner.height) >= MIN_OPENING_FOR_HAUNCH_LABELS_PX;
  const haunchLabels = haunches.flatMap((haunch, index) => {
    if (!(haunch.size > 0) || !roomForHaunchLabels) return [];
    const [corner] = haunch.points;
    const onLeft = index % 2 === 0;
    const onTop = index < 2;
    return [{
      id: `box-culvert-diagram-${haunchTexts[index]}-label`,
      x: corner[0] + (onLeft ? 1 : -1) * (haunch.size + 6),
      y: corner[1] + (onTop ? 1 : -1) * (haunch.size / 2) + 6,
      anchor: /** @type {'start' | 'end'} */ (onLeft ? 'start' : 'end'),
      text: texts[haunchTexts[index]] ?? '',
    }];
  });

  /**
   * A dimension; when short it is drawn with outside arrows and its label may move to `outsideLabel`.
   * @param {string} id @param {number} x1 @param {number} y1 @param {number} x2 @param {number} y2
   * @param {Dimension['label']} label @param {number} [shortBelow] @param {Dimension['label']} [outsideLabel]
   * @returns {Dimension}
   */
  const dimension = (id, x1, y1, x2, y2, label, shortBelow = SHORT_PX, outsideLabel = label) => {
    const outside = Math.hypot(x2 - x1, y2 - y1) < shortBelow;
    return { id, x1, y1, x2, y2, label: outside ? outsideLabel : label, outside, text: texts[id] ?? '' };
  };
  const insideHeightX = inner.x + inner.width * 0.62;
  const insideWidthY = inner.y + inner.height * 0.38;
  const wallTopX = inner.x + inner.width * 0.3;
  const wallSideY = inner.y + inner.height * 0.72;
  // The length runs along the lower edge of the side face, clear of the top of the picture.
  const edge = { x1: right, y1: bottom, x2: right + depth, y2: bottom - rise };
  const edgeAngle = (Math.atan2(edge.y2 - edge.y1, edge.x2 - edge.x1) * 180) / Math.PI;

  const dimensions = [
    dimension('box-culvert-diagram-od-height-label', left - 44, top, left - 44, bottom, { x: left - 52, y: (top + bottom) / 2 + 7, anchor: 'end', rotate: 0 }),
    dimension('box-culvert-diagram-od-width-label', left, bottomDimensionY, right, bottomDimensionY, { x: (left + right) / 2, y: bottomDimensionY + 26, anchor: 'middle', rotate: 0 }),
    dimension('box-culvert-diagram-width-label', inner.x, insideWidthY, innerRight, insideWidthY, { x: inner.x + inner.width / 2, y: insideWidthY - 8, anchor: 'middle', rotate: 0 }, SHORT_INSIDE_PX,
      { x: innerRight + 24, y: insideWidthY - 8, anchor: 'start', rotate: 0 }),
    dimension('box-culvert-diagram-height-label', insideHeightX, inner.y, insideHeightX, innerBottom, { x: insideHeightX + 8, y: inner.y + inner.height * 0.62 + 7, anchor: 'start', rotate: 0 }, SHORT_INSIDE_PX),
    dimension('box-culvert-diagram-top-wall-label', wallTopX, top, wallTopX, inner.y, { x: wallTopX + 8, y: (top + inner.y) / 2 + 7, anchor: 'start', rotate: 0 }),
    dimension('box-culvert-diagram-bottom-wall-label', wallTopX, innerBottom, wallTopX, bottom, { x: wallTopX + 8, y: (innerBottom + bottom) / 2 + 7, anchor: 'start', rotate: 0 }),
    dimension('box-culvert-diagram-left-wall-label', left, wallSideY, inner.x, wallSideY, { x: (left + inner.x) / 2, y: wallSideY - 8, anchor: 'middle', rotate: 0 }, SHORT_PX,
      { x: left - 22, y: wallSideY + 7, anchor: 'end', rotate: 0 }),
    dimension('box-culvert-diagram-right-wall-label', innerRight, wallSideY, right, wallSideY, { x: (innerRight + right) / 2, y: wallSideY - 8, anchor: 'middle', rotate: 0 }, SHORT_PX,
      { x: right + 22, y: wallSideY + 7, anchor: 'start', rotate: 0 }),
    dimension('box-culvert-diagram-length-label', edge.x1 + 10, edge.y1 + 18, edge.x2 + 10, edge.y2 + 18, { x: (edge.x1 + edge.x2) / 2 + 18, y: (edge.y1 + edge.y2) / 2 + 42, anchor: 'middle', rotate: edgeAngle }),
  // A dimension of nothing is left out: its label would sit on the others.
  ].filter((item) => Math.hypot(item.x2 - item.x1, item.y2 - item.y1) >= MIN_DIMENSION_PX);

  return {
    width: WIDTH,
    height: clamp(Math.ceil(bottomDimensionY + 30), 360, 480),
    outer: { x: left, y: top, width: sectionWidth, height: sectionHeight },
    inner,
    haunches,
    topFace: [[left, top], [right, top], [right + depth, top - rise], [left + depth, top - rise]],
    sideFace: [[right, top], [right + depth, top - rise], [right + depth, bottom - rise], [right, bottom]],
    dimensions,
    haunchLabels,
  };
}

/**
 * An outside dimension in the unit of its inside field: 9' 4", 9', 4" in feet; inches
 * with an inch mark; metric the bare number.
 * @param {number} feet @param {string} unit
 * @param {(value: number, unit: string) => string} numberText the field's number text
 */
export function outsideDimensionText(feet, unit, numberText) {
  if (unit === 'feet') {
    const inches = Math.round(feet * 12);
    const whole = Math.floor(inches / 12);
    const rest = inches - whole * 12;
    if (whole && rest) return `${whole}' ${rest}"`;
    return rest ? `${rest}"` : `${whole}'`;
  }
  if (unit === 'inches') return `${numberText(feet * 12, unit)}"`;
  const perFoot = { meters: 0.3048, centimeters: 30.48, millimeters: 304.8 }[/** @type {'meters'} */ (unit)] ?? 12;
  return numberText(feet * perFoot, unit);
}

/**
 * A typed dimension: the field's text with at most the field's decimals and its mark.
 * @param {string} text @param {string} unit @param {(value: number, unit: string) => string} numberText
 */
export function typedDimensionText(text, unit, numberText) {
  const value = lengthFieldValue(text, unit);
  const shown = Number.isFinite(value) ? numberText(Math.max(0, value), unit) : '0';
  return shown + (unit === 'feet' ? "'" : unit === 'inches' ? '"' : '');
}
