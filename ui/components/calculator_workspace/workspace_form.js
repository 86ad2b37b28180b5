// The structure workspaces' form as texts, the pieces it stacks and the letters that mark
// them, and which of its breakdown's products are open.
import { pieceLetter } from '../breakdown_table/breakdown_rows.js';
import { measurementToInches } from '../../framework/measure/formatting.js';

/** @typedef {import('./joint_inputs.js').JointDesign} JointDesign */
/** @typedef {import('./joint_inputs.js').StackPiece} StackPiece */

/** @typedef {{ text: string, unit: string }} LengthText */

/**
 * @typedef {object} WallOpeningRow
 * @property {string} width
 * @property {string} height
 * @property {string} unit
 * @property {string} part
 * @property {string} allocation
 * @property {string} quantity
 */

/** @typedef {'insideLength' | 'insideWidth' | 'wallThickness' | 'baseHeight' | 'bottomThickness' | 'baseExtension' | 'topThickness' | 'topExtension' | 'monoTopHeight' | 'capacityDeduction'} DimensionKey */

/**
 * What every structure workspace shows, as texts.
 * @typedef {object} WorkspaceForm
 * @property {'imperial' | 'metric'} unitSystem
 * @property {Record<DimensionKey, LengthText>} dims
 * @property {string} jointHeightBasis
 * @property {string} unitWeight
 * @property {string} weightUnit
 * @property {string} price
 * @property {LengthText[]} risers highest first, as listed
 * @property {{ diameter: LengthText, quantity: string }[]} roundOpenings
 * @property {{ width: string, length: string, unit: string, quantity: string }[]} rectOpenings
 * @property {WallOpeningRow[]} wallRoundOpenings
 * @property {WallOpeningRow[]} wallRectOpenings
 * @property {{ design: string, mode: string }} topJoint
 * @property {{ design: string, mode: string }} bottomJoint
 * @property {string} defaultJointDesign
 * @property {JointDesign[]} jointDesigns
 * @property {Record<string, string>} jointGapSelections
 */

/**
 * Which products show their detail rows; the same record the form state keeps as `breakdown`.
 * @typedef {object} BreakdownExpansion
 * @property {boolean} top_expanded
 * @property {boolean} base_expanded
 * @property {string[]} risers_expanded keys "riser-" + N of the open riser pieces
 */

/**
 * The breakdown's expansion record from a snapshot, or all closed.
 * @param {unknown} value
 * @returns {BreakdownExpansion}
 */
export function readExpansion(value) {
  const record = value && typeof value === 'object' ? /** @type {Record<string, unknown>} */ (value) : {};
  return {
    top_expanded: record.top_expanded === true,
    base_expanded: record.base_expanded === true,
    risers_expanded: Array.isArray(record.risers_expanded) ? record.risers_expanded.filter((key) => typeof key === 'string') : [],
  };
}

/**
 * The joint-gap choices of a snapshot: its texts, keyed by gap id.
 * @param {unknown} value
 * @returns {Record<string, string>}
 */
export function readGapSelections(value) {
  if (!value || typeof value !== 'object' || Array.isArray(value)) return {};
  return /** @type {Record<string, string>} */ (Object.fromEntries(Object.entries(value).filter(([, design]) => typeof design === 'string')));
}

/**
 * A length field's texts in inches.
 * @param {LengthText} length
 */
export const lengthInches = (length) => measurementToInches(length.text, length.unit);

/**
 * The letter of each riser row as listed (highest first); rows without height get none.
 * "A" is the base when there is one, the risers follow from the lowest up.
 * @param {number[]} heightsIn riser heights in display order, highest first
 * @param {boolean} hasBase
 * @returns {string[]}
 */
export function riserLetters(heightsIn, hasBase) {
  const letters = heightsIn.map(() => '');
  let next = hasBase ? 1 : 0;
  for (let index = heightsIn.length - 1; index >= 0; index--) {
    if (heightsIn[index] > 0) letters[index] = pieceLetter(next++);
  }
  return letters;
}

/**
 * The parts a wall opening can go through: the base, each riser piece from the lowest
 * up, and the mono top when there is one.
 * @param {number[]} heightsIn riser heights in display order, highest first
 * @param {{ hasBase: boolean, monoTop: boolean }} structure
 * @returns {{ value: string, label: string }[]}
 */
export function wallOpeningParts(heightsIn, { hasBase, monoTop }) {
  const letters = riserLetters(heightsIn, hasBase);
  const parts = [{ value: 'base', label: 'Base' }];
  let riser = 0;
  for (let index = heightsIn.length - 1; index >= 0; index--) {
    if (heightsIn[index] > 0) parts.push({ value: `riser-${riser++}`, label: `Riser ${letters[index]}` });
  }
  if (monoTop) parts.push({ value: 'mono-top', label: 'Mono Top' });
  return parts;
}

/**
 * The stacked pieces of a structure, top first.
 * @param {Pick<WorkspaceForm, 'risers' | 'dims'>} form
 * @returns {StackPiece[]}
 */
export function stackPieces(form) {
  const heights = form.risers.map(lengthInches);
  const hasBase = lengthInches(form.dims.baseHeight) > 0 || lengthInches(form.dims.bottomThickness) > 0;
  const letters = riserLetters(heights, hasBase);
  /** @type {StackPiece[]} */
  const pieces = [];
  if (lengthInches(form.dims.topThickness) > 0 || lengthInches(form.dims.monoTopHeight) > 0) pieces.push({ id: 'top', label: 'Top' });
  let riserCount = heights.filter((height) => height > 0).length;
  heights.forEach((height, index) => {
    if (height > 0) pieces.push({ id: `riser-${--riserCount}`, label: `Riser ${letters[index]}` });
  });
  if (hasBase) pieces.push({ id: 'base', label: 'Base' });
  return pieces;
}
