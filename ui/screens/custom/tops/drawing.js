// The Tops drawing as SVG markup: the top's outline with its inside wall line, each opening
// at its placement, dimension lines to the four edges, step markers, "OD" on a round top and
// the faint Velmar preview. Openings that leave the top are drawn and flagged. No DOM here.

/** @typedef {import('./placement.js').TopGeometry} TopGeometry */
/** @typedef {import('./placement.js').Placement} Placement */
/**
 * @typedef {object} DrawnOpening
 * @property {'round' | 'rect'} kind
 * @property {Placement} placement
 * @property {{ x: number, y: number, angle: number }[]} steps
 * @property {{ top: number, left: number } | null} preview
 */

export const DRAWING_WIDTH = 560;
const MIN_HEIGHT = 240;
const MARGIN = 56;
const EDGE_TOLERANCE = 0.005;
const OUTSIDE_TOLERANCE = 0.01;

/** @param {number} value */
const n = (value) => String(Math.round(value * 100) / 100);

/** @param {string} text */
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

/** @param {number} value */
const finite = (value) => (Number.isFinite(value) ? value : 0);

/**
 * Whether an opening reaches past the top's outline (a round top: past its circle).
 * @param {TopGeometry} geometry @param {Placement} placement @param {'round' | 'rect'} kind
 */
export function openingLeavesTop(geometry, placement, kind) {
  const { top, left, side1, side2 } = placement;
  if (top < -OUTSIDE_TOLERANCE || left < -OUTSIDE_TOLERANCE
    || top + side1 > geometry.side1 + OUTSIDE_TOLERANCE || left + side2 > geometry.side2 + OUTSIDE_TOLERANCE) return true;
  if (geometry.shape !== 'round') return false;
  const radius = geometry.side1 / 2;
  const [cy, cx] = [geometry.side1 / 2, geometry.side2 / 2];
  if (kind === 'round') return Math.hypot(top + side1 / 2 - cy, left + side2 / 2 - cx) + side1 / 2 > radius + OUTSIDE_TOLERANCE;
  const corners = [[top, left], [top, left + side2], [top + side1, left], [top + side1, left + side2]];
  return corners.some(([y, x]) => Math.hypot(y - cy, x - cx) > radius + OUTSIDE_TOLERANCE);
}

/**
 * @param {object} input
 * @param {TopGeometry} input.geometry
 * @param {DrawnOpening[]} input.openings
 * @param {boolean} input.showSteps
 * @param {(inches: number) => string} input.lengthText a distance rounded by the hole rounding, with its unit
 * @returns {{ markup: string, height: number, flagged: number }}
 */
export function topDrawingMarkup({ geometry, openings, showSteps, lengthText }) {
  const { side1, side2, inset } = geometry;
  const usable = side1 > 0 && side2 > 0;
  const scale = usable ? Math.min((DRAWING_WIDTH - 2 * MARGIN) / side2, 640 / side1) : 1;
  const height = Math.max(MIN_HEIGHT, usable ? side1 * scale + 2 * MARGIN : MIN_HEIGHT);
  const originX = (DRAWING_WIDTH - side2 * scale) / 2;
  const originY = (height - side1 * scale) / 2;
  const X = (/** @type {number} */ inches) => n(originX + finite(inches) * scale);
  const Y = (/** @type {number} */ inches) => n(originY + finite(inches) * scale);
  const S = (/** @type {number} */ inches) => n(Math.max(0, finite(inches) * scale));
  /** @type {string[]} */
  const parts = [];
  if (!usable) {
    parts.push(`<text class="tops-drawing-empty" x="${DRAWING_WIDTH / 2}" y="${height / 2}" text-anchor="middle">Enter the top size to see the drawing</text>`);
    return { markup: parts.join(''), height, flagged: 0 };
  }
  if (geometry.shape === 'round') {
    const r = side1 / 2;
    parts.push(`<circle class="tops-drawing-outline" cx="${X(side2 / 2)}" cy="${Y(side1 / 2)}" r="${S(r)}"/>`);
    parts.push(`<circle class="tops-drawing-wall" cx="${X(side2 / 2)}" cy="${Y(side1 / 2)}" r="${S(Math.max(0, r - inset))}"/>`);
    const y = Y(side1) ;
    parts.push(`<line class="tops-drawing-dimension" x1="${X(0)}" y1="${n(Number(y) + 18)}" x2="${X(side2)}" y2="${n(Number(y) + 18)}" marker-start="url(#tops-arrow)" marker-end="url(#tops-arrow)"/>`);
    parts.push(`<text class="tops-drawing-label" x="${X(side2 / 2)}" y="${n(Number(y) + 32)}" text-anchor="middle">${escapeText(`${lengthText(side1)} OD`)}</text>`);
  } else {
    parts.push(`<rect class="tops-drawing-outline" x="${X(0)}" y="${Y(0)}" width="${S(side2)}" height="${S(side1)}"/>`);
    parts.push(`<rect class="tops-drawing-wall" x="${X(inset)}" y="${Y(inset)}" width="${S(side2 - 2 * inset)}" height="${S(side1 - 2 * inset)}"/>`);
  }
  let flagged = 0;
  // Layers: dimension lines under the openings (an opening hides the lines crossing it),
  // then the labels with a halo, moved along their line when they would overlap.
  /** @type {string[]} */
  const lines = [];
  /** @type {string[]} */
  const shapes = [];
  /** @type {{ x: number, y: number, w: number, h: number }[]} */
  const placedLabels = [];
  /** @type {string[]} */
  const labels = [];
  /** @param {string} text @param {number} x @param {number} y @param {string} className @param {'start' | 'middle' | 'end'} anchor @param {[number, number]} slide */
  const label = (text, x, y, className, anchor, slide) => {
    const w = text.length * 6.2 + 4;
    const h = 13;
    let [px, py] = [x, y];
    for (let attempt = 0; attempt < 6; attempt += 1) {
      const left = anchor === 'middle' ? px - w / 2 : anchor === 'end' ? px - w : px;
      const box = { x: left, y: py - h + 2, w, h };
      if (!placedLabels.some((other) => box.x < other.x + other.w && other.x < box.x + box.w && box.y < other.y + other.h && other.y < box.y + box.h)) {
        placedLabels.push(box);
        break;
      }
      [px, py] = [px + slide[0], py + slide[1]];
    }
    labels.push(`<text class="${className}" x="${n(px)}" y="${n(py)}"${anchor === 'start' ? '' : ` text-anchor="${anchor}"`}>${escapeText(text)}</text>`);
  };
  openings.forEach((opening, index) => {
    const { top, left, side1: o1, side2: o2 } = opening.placement;
    const outside = openingLeavesTop(geometry, opening.placement, opening.kind);
    if (outside) flagged += 1;
    const shapeClass = `tops-drawing-opening${outside ? ' is-outside' : ''}`;
    if (opening.preview) {
      const { top: pTop, left: pLeft } = opening.preview;
      shapes.push(opening.kind === 'round'
        ? `<circle class="tops-drawing-preview" cx="${X(pLeft + o2 / 2)}" cy="${Y(pTop + o1 / 2)}" r="${S(o1 / 2)}"/>`
        : `<rect class="tops-drawing-preview" x="${X(pLeft)}" y="${Y(pTop)}" width="${S(o2)}" height="${S(o1)}"/>`);
    }
    const title = outside ? '<title>This opening reaches past the top.</title>' : '';
    shapes.push(opening.kind === 'round'
      ? `<circle class="${shapeClass}" cx="${X(left + o2 / 2)}" cy="${Y(top + o1 / 2)}" r="${S(o1 / 2)}">${title}</circle>`
      : `<rect class="${shapeClass}" x="${X(left)}" y="${Y(top)}" width="${S(o2)}" height="${S(o1)}">${title}</rect>`);
    label(String(index + 1), Number(X(left + o2 / 2)), Number(Y(top + o1 / 2)) + 4, 'tops-drawing-number', 'middle', [0, 12]);
    const midX = left + o2 / 2;
    const midY = top + o1 / 2;
    // Each value sits beside its line at the opening's end, where no other line runs.
    /** @param {number} x1 @param {number} y1 @param {number} x2 @param {number} y2 @param {number} value @param {[number, number, 'start' | 'middle' | 'end', [number, number]]} at */
    const dimension = (x1, y1, x2, y2, value, [tx, ty, anchor, slide]) => {
      if (Math.abs(value) < EDGE_TOLERANCE) return;
      lines.push(`<line class="tops-drawing-dimension" x1="${X(x1)}" y1="${Y(y1)}" x2="${X(x2)}" y2="${Y(y2)}" marker-start="url(#tops-arrow)" marker-end="url(#tops-arrow)"/>`);
      label(lengthText(value), tx, ty, 'tops-drawing-value', anchor, slide);
    };
    const [cx, cy] = [Number(X(midX)), Number(Y(midY))];
    dimension(midX, 0, midX, top, top, [cx + 4, Number(Y(top)) - 5, 'start', [0, -13]]);
    dimension(midX, top + o1, midX, side1, side1 - top - o1, [cx + 4, Number(Y(top + o1)) + 13, 'start', [0, 13]]);
    dimension(0, midY, left, midY, left, [Number(X(left)) - 6, cy - 4, 'end', [-20, 0]]);
    dimension(left + o2, midY, side2, midY, side2 - left - o2, [Number(X(left + o2)) + 6, cy - 4, 'start', [20, 0]]);
    if (showSteps) {
      for (const step of opening.steps) {
        shapes.push(`<circle class="tops-drawing-step" cx="${X(step.x)}" cy="${Y(step.y)}" r="4"><title>${step.angle}°</title></circle>`);
      }
    }
  });
  parts.push(...lines, ...shapes, ...labels);
  const defs = '<defs><marker id="tops-arrow" viewBox="0 0 10 10" refX="5" refY="5" markerWidth="6" markerHeight="6" orient="auto-start-reverse">'
    + '<path class="tops-drawing-arrow" d="M 0 1 L 9 5 L 0 9 z"/></marker></defs>';
  return { markup: defs + parts.join(''), height, flagged };
}
