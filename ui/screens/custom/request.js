// The calculation request of the custom workspace, built from the texts on screen: every
// length in inches, the unit weight in pounds per cubic yard and the price per cubic yard.
import { measurementToInches } from '../../framework/measure/formatting.js';
import { readLeadingNumber } from '../../framework/measure/rounding.js';
import { normaliseWeightUnit, pricePerM3ToPerCy, unitWeightToLbPerCy } from '../../framework/measure/units.js';
import { findDesign, jointGaps, legacyJointInput } from '../../components/calculator_workspace/joint_inputs.js';
import { lengthInches as inches, stackPieces } from '../../components/calculator_workspace/workspace_form.js';
import { clampPercent } from '../../components/calculator_workspace/schedule_rules.js';

/** @typedef {import('./tab_layout.js').CustomTab} CustomTab */
/** @typedef {import('../../components/calculator_workspace/joint_inputs.js').JointGap} JointGap */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').WallOpeningRow} WallOpeningRow */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').DimensionKey} DimensionKey */

/**
 * What the custom workspace shows, as texts: the shared form and the tab's own choices.
 * @typedef {import('../../components/calculator_workspace/workspace_form.js').WorkspaceForm
 *   & { tab: CustomTab, topShape: string, outsideDimensions: boolean }} CustomForm
 */

/**
 * @typedef {{ kind: 'request', params: Record<string, unknown> }
 *   | { kind: 'unusable' }
 *   | { kind: 'invalid', message: string }} CustomRequest
 */

const TOPS_UNDER_TOP = { id: 'tops-under-top', label: 'Piece Under Top' };

/** @param {string} text */
const count = (text) => readLeadingNumber(text);

/**
 * Sizes a Tops user enters as the outside of the top shrink by the walls and extension.
 * @param {CustomForm} form
 */
function planSizes(form) {
  const length = inches(form.dims.insideLength);
  const width = inches(form.dims.insideWidth);
  if (form.tab === 'weir-walls') return { lIn: width || length, wIn: inches(form.dims.baseHeight) };
  if (form.tab !== 'tops') return { lIn: length, wIn: width };
  const inset = form.outsideDimensions ? 2 * (inches(form.dims.wallThickness) + inches(form.dims.topExtension)) : 0;
  const lIn = Math.max(0, length - inset);
  return { lIn, wIn: form.topShape === 'round' ? lIn : Math.max(0, width - inset) };
}

/**
 * The gaps of the current tab with the designs they use.
 * @param {CustomForm} form
 * @returns {JointGap[]}
 */
export function formJointGaps(form) {
  const wallThicknessIn = inches(form.dims.wallThickness);
  const joints = { designs: form.jointDesigns, selections: form.jointGapSelections, defaultId: form.defaultJointDesign, wallThicknessIn };
  if (form.tab === 'weir-walls') return [];
  if (form.tab === 'tops') {
    const [gap] = jointGaps([{ id: 'top', label: 'Top' }, TOPS_UNDER_TOP], joints);
    return [{ ...gap, lower_joint: { mode: 'none' } }];
  }
  return jointGaps(stackPieces(form), joints);
}

/**
 * Names the first number that cannot travel in a request (too large to be finite).
 * @param {[string, number][]} named
 */
function firstNonFinite(named) {
  const found = named.find(([, value]) => !Number.isFinite(value));
  return found ? `${found[0]} must be a valid number` : '';
}

/**
 * The request for `calculate_custom`; "unusable" when the sizes leave nothing to compute
 * (the results then show zeros without asking the host).
 * @param {CustomForm} form
 * @returns {CustomRequest}
 */
export function buildCustomRequest(form) {
  const { tab } = form;
  const customs = tab === 'custom-structure';
  const weir = tab === 'weir-walls';
  const roundTop = tab === 'tops' && form.topShape === 'round';
  const { lIn, wIn } = planSizes(form);
  const wallThicknessIn = inches(form.dims.wallThickness);

  const usable = weir ? lIn > 0 && wIn > 0 && wallThicknessIn > 0 : roundTop ? lIn > 0 : lIn > 0 && wIn > 0;
  if (!usable) return { kind: 'unusable' };

  const metric = form.unitSystem === 'metric';
  const price = count(form.price);
  const weightUnit = normaliseWeightUnit(form.weightUnit);
  const baseHeightIn = inches(form.dims.baseHeight);
  const risers = customs
    ? form.risers.map(inches).filter((height) => height > 0).reverse().map((height) => ({ height_in: height, quantity: 1 }))
    : [];
  const wallOpenings = (/** @type {WallOpeningRow[]} */ rows) => (tab === 'tops' ? [] : rows
    .map((row) => ({
      width_in: measurementToInches(row.width, row.unit),
      height_in: measurementToInches(row.height, row.unit),
      quantity: count(row.quantity),
      part: row.part || 'base',
      allocation_percent: clampPercent(row.allocation),
    }))
    .filter((row) => row.width_in > 0 && row.height_in > 0 && row.quantity > 0));
  const roundTopOpenings = weir ? [] : form.roundOpenings
    .map((row) => ({ diameter_in: inches(row.diameter), quantity: 1 }))
    .filter((row) => row.diameter_in > 0);
  const rectTopOpenings = weir ? [] : form.rectOpenings
    .map((row) => ({ width_in: measurementToInches(row.width, row.unit), length_in: measurementToInches(row.length, row.unit), quantity: count(row.quantity) }))
    .filter((row) => row.width_in > 0 && row.length_in > 0);

  const none = { mode: 'none' };
  const joints = customs
    ? {
      top: legacyJointInput(findDesign(form.jointDesigns, form.topJoint.design), 'top', form.topJoint.mode, wallThicknessIn),
      bottom: legacyJointInput(findDesign(form.jointDesigns, form.bottomJoint.design), 'bottom', form.bottomJoint.mode, wallThicknessIn),
    }
    : { top: none, bottom: none };

  const slab = (/** @type {DimensionKey} */ key) => (weir ? 0 : inches(form.dims[key]));
  const params = {
    calculator_mode: tab,
    l_in: lIn,
    w_in: wIn,
    top_shape: roundTop ? 'round' : 'rectangular',
    base_height_in: tab === 'tops' ? 0 : baseHeightIn,
    base_quantity: tab === 'tops' ? 0 : 1,
    risers,
    wall_thickness_in: wallThicknessIn,
    top_thickness_in: slab('topThickness'),
    mono_top_height_in: slab('monoTopHeight'),
    top_extension_in: slab('topExtension'),
    bottom_thickness_in: customs ? inches(form.dims.bottomThickness) : 0,
    base_extension_in: customs ? inches(form.dims.baseExtension) : 0,
    capacity_deduction_in: customs ? inches(form.dims.capacityDeduction) : 0,
    joint_height_basis: form.jointHeightBasis || 'outside',
    top_quantity: weir ? 0 : 1,
    round_top_openings: roundTopOpenings,
    rect_top_openings: rectTopOpenings,
    round_wall_openings: wallOpenings(form.wallRoundOpenings),
    rect_wall_openings: wallOpenings(form.wallRectOpenings),
    joints,
    joint_gaps: formJointGaps(form),
    joint_designs: form.jointDesigns,
    price_per_cy: metric ? pricePerM3ToPerCy(price) : price,
    unit_weight: unitWeightToLbPerCy(count(form.unitWeight), weightUnit),
    weight_unit: weightUnit,
  };

  const problem = firstNonFinite([
    ['inside length', params.l_in], ['inside width', params.w_in], ['base height', params.base_height_in],
    ['wall thickness', params.wall_thickness_in], ['top thickness', params.top_thickness_in],
    ['mono top wall height', params.mono_top_height_in], ['bottom thickness', params.bottom_thickness_in],
    ['base extension', params.base_extension_in], ['top extension', params.top_extension_in],
    ['structure gallons deduction', params.capacity_deduction_in], ['price per cubic yard', params.price_per_cy],
    ['unit weight', params.unit_weight],
    ...risers.map((riser, index) => /** @type {[string, number]} */ ([`riser ${index + 1} height`, riser.height_in])),
    ...roundTopOpenings.map((row, index) => /** @type {[string, number]} */ ([`round opening ${index + 1} diameter`, row.diameter_in])),
    ...rectTopOpenings.flatMap((row, index) => /** @type {[string, number][]} */ ([
      [`rectangular opening ${index + 1} width`, row.width_in], [`rectangular opening ${index + 1} length`, row.length_in]])),
    ...[['round wall opening', params.round_wall_openings], ['rectangular wall opening', params.rect_wall_openings]]
      .flatMap(([name, rows]) => /** @type {ReturnType<typeof wallOpenings>} */ (rows).flatMap((row, index) => /** @type {[string, number][]} */ ([
        [`${name} ${index + 1} width`, row.width_in], [`${name} ${index + 1} height`, row.height_in]]))),
  ]);
  return problem ? { kind: 'invalid', message: problem } : { kind: 'request', params };
}
