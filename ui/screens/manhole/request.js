// The request for `calculate_manhole_cy`, built from the texts on screen: every length in
// inches, the unit weight in pounds per cubic yard and the price per cubic yard. The form
// is the structure workspaces' form; the inside width field holds the inside diameter.
import { measurementToInches } from '../../framework/measure/formatting.js';
import { readLeadingNumber } from '../../framework/measure/rounding.js';
import { normaliseWeightUnit, pricePerM3ToPerCy, unitWeightToLbPerCy } from '../../framework/measure/units.js';
import { designOperation, findDesign, jointGaps, legacyJointInput } from '../../components/calculator_workspace/joint_inputs.js';
import { lengthInches as inches, stackPieces } from '../../components/calculator_workspace/workspace_form.js';
import { clampPercent } from '../../components/calculator_workspace/schedule_rules.js';

/** @typedef {import('../../components/calculator_workspace/workspace_form.js').WorkspaceForm} WorkspaceForm */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').WallOpeningRow} WallOpeningRow */
/** @typedef {import('../../components/calculator_workspace/joint_inputs.js').StackPiece} StackPiece */

/**
 * What the manhole workspace shows, as texts; `defaultUnitWeight` is the global unit
 * weight (pounds per cubic yard) used when the weight field cannot be read.
 * @typedef {WorkspaceForm & { defaultUnitWeight: number }} ManholeForm
 */

/** @typedef {{ kind: 'request', params: Record<string, unknown> } | { kind: 'unusable' }} ManholeRequest */

/**
 * The pieces of the manhole from the top down, with their labels.
 * @param {ManholeForm} form
 * @returns {StackPiece[]}
 */
export function manholePieces(form) {
  return stackPieces(form);
}

/**
 * A wall opening's share in its part: the stepped percentage, 100 when the text is no number.
 * @param {string} text
 */
function allocationPercent(text) {
  return Number.isFinite(Number.parseFloat(String(text ?? ''))) ? clampPercent(text) : 100;
}

/**
 * The engine request; "unusable" while the inside diameter leaves nothing to compute.
 * @param {ManholeForm} form
 * @returns {ManholeRequest}
 */
export function buildManholeRequest(form) {
  const diameterIn = inches(form.dims.insideWidth);
  if (!(diameterIn > 0) || !(inches(form.dims.insideLength) > 0)) return { kind: 'unusable' };
  const wallThicknessIn = inches(form.dims.wallThickness);
  const metric = form.unitSystem === 'metric';
  const weightUnit = normaliseWeightUnit(form.weightUnit);
  const price = readLeadingNumber(form.price);
  const weightText = Number.parseFloat(form.unitWeight);
  const unitWeight = Number.isFinite(weightText) ? unitWeightToLbPerCy(weightText, weightUnit) : form.defaultUnitWeight;

  const wallOpenings = (/** @type {WallOpeningRow[]} */ rows) => rows
    .map((row) => ({
      width_in: measurementToInches(row.width, row.unit),
      height_in: measurementToInches(row.height, row.unit),
      quantity: readLeadingNumber(row.quantity),
      part: row.part || 'base',
      allocation_percent: allocationPercent(row.allocation),
    }))
    .filter((row) => row.width_in > 0 && row.height_in > 0 && row.quantity > 0);

  // A side without a mode of its own follows its design.
  const side = (/** @type {{ design: string, mode: string }} */ joint, /** @type {'top' | 'bottom'} */ end) => {
    const design = findDesign(form.jointDesigns, joint.design);
    return legacyJointInput(design, end, joint.mode || designOperation(design, end), wallThicknessIn);
  };

  return {
    kind: 'request',
    params: {
      inside_diameter_in: diameterIn,
      wall_thickness_in: wallThicknessIn,
      base_wall_height_in: inches(form.dims.baseHeight),
      base_slab_thickness_in: inches(form.dims.bottomThickness),
      base_extension_in: inches(form.dims.baseExtension),
      top_slab_thickness_in: inches(form.dims.topThickness),
      top_extension_in: inches(form.dims.topExtension),
      mono_top_height_in: inches(form.dims.monoTopHeight),
      capacity_deduction_in: inches(form.dims.capacityDeduction),
      // The schedule lists the highest riser first; the engine numbers pieces from the bottom.
      risers: form.risers.map(inches).filter((height) => height > 0).reverse().map((height) => ({ height_in: height, quantity: 1 })),
      top_openings: form.roundOpenings
        .map((row) => ({ diameter_in: inches(row.diameter), quantity: readLeadingNumber(row.quantity) }))
        .filter((row) => row.diameter_in > 0 && row.quantity > 0),
      top_rect_openings: form.rectOpenings
        .map((row) => ({
          width_in: measurementToInches(row.width, row.unit), length_in: measurementToInches(row.length, row.unit), quantity: readLeadingNumber(row.quantity),
        }))
        .filter((row) => row.width_in > 0 && row.length_in > 0 && row.quantity > 0),
      wall_round_openings: wallOpenings(form.wallRoundOpenings),
      wall_rect_openings: wallOpenings(form.wallRectOpenings),
      stack_joint: side(form.bottomJoint, 'bottom'),
      top_joint: side(form.topJoint, 'top'),
      joint_gaps: jointGaps(manholePieces(form), {
        designs: form.jointDesigns, selections: form.jointGapSelections, defaultId: form.defaultJointDesign, wallThicknessIn,
      }),
      joint_height_basis: form.jointHeightBasis || 'outside',
      price_per_cy: metric ? pricePerM3ToPerCy(price) : price,
      unit_weight: unitWeight,
      joint_designs: form.jointDesigns,
      weight_unit: weightUnit,
    },
  };
}
