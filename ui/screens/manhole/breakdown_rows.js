// The rows of the manhole breakdown: top, risers from the highest down and base, each with
// its parts, and the joint rows between the pieces.
import { ZERO, combine, component, isVisibleComponent, jointDetailRows, jointNet, jointRowsCancel, productWithDetails } from '../../components/breakdown_table/breakdown_rows.js';
import { formatMeasurement } from '../../framework/measure/formatting.js';

/** @typedef {import('../../components/breakdown_table/breakdown_rows.js').ValueRow} ValueRow */
/** @typedef {import('../../components/breakdown_table/breakdown_rows.js').BreakdownRow} BreakdownRow */
/** @typedef {import('../../components/breakdown_table/breakdown_rows.js').VolumeComponent} VolumeComponent */
/** @typedef {import('../../components/breakdown_table/breakdown_rows.js').JointAdjustment} JointAdjustment */
/** @typedef {import('../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').BreakdownExpansion} BreakdownExpansion */
/** @typedef {import('../../components/calculator_workspace/joint_inputs.js').StackPiece} StackPiece */

/**
 * @typedef {object} ManholeBreakdownInput
 * @property {Record<string, any>} breakdown the result's `breakdown`
 * @property {Record<string, any>} request the request that produced it (sizes in inches)
 * @property {StackPiece[]} pieces top first, as sent
 * @property {{ id: string, design: string | null }[]} gaps the joint gaps, top first, with the design each shows
 * @property {GlobalSettings} settings
 * @property {boolean} deductTopOpenings
 * @property {boolean} deductWallOpenings
 * @property {number} otJointHeightIn
 * @property {BreakdownExpansion} expansion
 * @property {boolean} showJoints
 * @property {import('../../components/coatings_sealants/breakdown_columns.js').EstimateColumns | null} [estimate] coating and sealant columns
 */

/**
 * @param {ManholeBreakdownInput} input
 * @returns {BreakdownRow[]}
 */
export function manholeBreakdownRows(input) {
  const { breakdown: b, request: r, settings, expansion } = input;
  const metric = settings.unitSystem === 'metric';
  const len = (/** @type {number} */ inches) => (metric ? formatMeasurement(inches, 'millimeters', settings).replace(/\s*mm$/, '') : formatMeasurement(inches, 'inches', settings));
  const n = (/** @type {unknown} */ value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
  const D = n(r.inside_diameter_in); const t = n(r.wall_thickness_in); const Hb = n(r.base_wall_height_in);
  const Tb = n(r.base_slab_thickness_in); const Eb = n(r.base_extension_in); const Tt = n(r.top_slab_thickness_in);
  const Et = n(r.top_extension_in); const Hm = n(r.mono_top_height_in);
  const ODb = D + 2 * t + 2 * Eb; const ODt = D + 2 * t + 2 * Et;
  /** @type {JointAdjustment[]} */
  const adjustments = Array.isArray(b.joint_adjustments) ? b.joint_adjustments : [];
  const c = (/** @type {string} */ key) => component(b[key]);
  const detail = (/** @type {string} */ label, /** @type {VolumeComponent} */ value, /** @type {ValueRow['sign']} */ sign = '', priced = true) =>
    /** @type {ValueRow} */ ({ kind: 'detail', label, component: value, priceComponent: priced ? value : ZERO, sign });
  const letters = new Map(input.pieces.map((piece) => [piece.id, piece.label.replace(/^(Riser |Base|Top)/, '')]));
  const markerOf = (/** @type {number} */ fromBottom) => {
    let index = fromBottom; let text = '';
    do { text = String.fromCharCode(65 + (index % 26)) + text; index = Math.floor(index / 26) - 1; } while (index >= 0);
    return text;
  };
  const hasTop = input.pieces.some((piece) => piece.id === 'top');
  const hasBase = input.pieces.some((piece) => piece.id === 'base');
  const stackCount = input.pieces.length;

  /**
   * A piece's rows with its coating and sealant cells; a piece without concrete stays while it is coated.
   * @param {ValueRow} product
   * @param {ValueRow[]} details
   */
  const piece = (product, details) => {
    const id = /** @type {string} */ (product.expandKey);
    const estimate = input.estimate;
    const extra = estimate ? { coating: estimate.coatingCell(id), sealant: estimate.sealantCell(id) } : undefined;
    const shown = productWithDetails({ ...product, extra }, details);
    return shown.length || !estimate?.showsCoating(id) ? shown : [{ ...product, extra, expandKey: undefined, expanded: false }];
  };
  /** @type {BreakdownRow[]} */
  const rows = [];
  if (hasTop) {
    const total = combine([1, c('top_total')], [1, jointNet(adjustments, 'top')]);
    const ext = Et !== 0 ? ` w/ ${len(Et)} Extension` : '';
    const label = Hm > 0
      ? `${len(D)}x${len(Hm)} Tall MH Mono Top${ext} (${len(Tt)} Slab & ${len(t)} Walls) (OD ${len(ODt)})`
      : `${len(D)}x${len(Tt + input.otJointHeightIn)} Thick MH Top${ext} (OD ${len(ODt)})`;
    const price = combine([1, total],
      ...(input.deductTopOpenings ? [] : /** @type {[number, VolumeComponent][]} */ ([[1, c('round_top_openings')], [1, c('rectangular_top_openings')]])),
      ...(input.deductWallOpenings ? [] : /** @type {[number, VolumeComponent][]} */ ([[1, c('top_wall_openings')]])));
    rows.push(...piece(
      { kind: 'total', label, component: total, priceComponent: price, sign: '', marker: markerOf(stackCount - 1), expandKey: 'top', detailTitle: 'top', expanded: expansion.top_expanded },
      [
        ...jointDetailRows(adjustments, 'top', 'top'),
        detail(`${len(D)}x${len(Tt)} Solid MH Top (OD ${len(ODt)})`, c('top_slab_gross')),
        detail(`${len(D)}x${len(Hm)} Tall MH Mono Top Walls`, c('mono_top_wall')),
        detail('Round Openings', c('round_top_openings'), 'negative', input.deductTopOpenings),
        detail('Rectangular Openings', c('rectangular_top_openings'), 'negative', input.deductTopOpenings),
        detail('Wall Openings', c('top_wall_openings'), 'negative', input.deductWallOpenings),
        ...jointDetailRows(adjustments, 'top', 'bottom'),
      ],
    ));
  }
  /** @type {BreakdownRow[][]} piece rows below the top, each list starting with its piece row */
  const lower = [];
  const products = Array.isArray(b.riser_products) ? b.riser_products : [];
  const openings = Array.isArray(b.riser_wall_opening_products) ? b.riser_wall_opening_products : [];
  for (let index = products.length - 1; index >= 0; index -= 1) {
    const id = `riser-${index}`;
    const entry = component(products[index]?.component);
    const walls = component(openings[index]);
    const net = jointNet(adjustments, id);
    const total = combine([1, entry], [-1, walls], [1, net]);
    const cancel = jointRowsCancel(adjustments, id);
    const stacked = input.pieces.find((candidate) => candidate.id === id);
    lower.push(piece({
      kind: 'total', label: `${len(D)}x${len(n(products[index]?.height_in))} Tall MH Riser (${len(t)} Walls)`, component: total,
      priceComponent: input.deductWallOpenings ? total : combine([1, entry], [1, net]),
      sign: '', marker: stacked ? letters.get(id) : markerOf(index + (hasBase ? 1 : 0)), expandKey: id, detailTitle: 'riser',
      expanded: expansion.risers_expanded.includes(id),
    }, [
      ...(cancel ? [] : jointDetailRows(adjustments, id, 'top')),
      detail('Riser Walls', entry),
      detail('Wall Openings', walls, 'negative', input.deductWallOpenings),
      ...(cancel ? [] : jointDetailRows(adjustments, id, 'bottom')),
    ]));
  }
  if (hasBase) {
    const net = jointNet(adjustments, 'base');
    const gross = combine([1, c('base_wall')], [1, c('base_slab')], [1, net]);
    const total = combine([1, gross], [-1, c('base_wall_openings')]);
    lower.push(piece({
      kind: 'total', label: `${len(D)}x${len(Hb)} Tall MH Base${Eb !== 0 ? ` w/ ${len(Eb)} Ext` : ''} (${len(t)} Walls & ${len(Tb)} Slab)`,
      component: total, priceComponent: input.deductWallOpenings ? total : gross, sign: '', marker: 'A', expandKey: 'base', detailTitle: 'base',
      expanded: expansion.base_expanded,
    }, [
      ...jointDetailRows(adjustments, 'base', 'top'),
      detail(`${len(D)}x${len(Hb)} Tall MH Base Walls`, c('base_wall')),
      detail(`${len(D)}x${len(Tb)} Thick MH Base Slab (OD ${len(ODb)})`, c('base_slab')),
      detail('Wall Openings', c('base_wall_openings'), 'negative', input.deductWallOpenings),
      ...jointDetailRows(adjustments, 'base', 'bottom'),
    ]));
  }
  lower.forEach((pieceRows, index) => {
    const gapIndex = hasTop ? index : index - 1;
    const gap = input.showJoints && pieceRows.length ? input.gaps[gapIndex] : undefined;
    if (gap) {
      const [upper, below] = gap.id.split('__');
      const label = (/** @type {string} */ id) => input.pieces.find((piece) => piece.id === id)?.label ?? id;
      rows.push({ kind: 'joint-gap', gapId: gap.id, upperLabel: label(upper), lowerLabel: label(below), designId: gap.design });
    }
    rows.push(...pieceRows);
  });
  // Piece rows were already kept or dropped by their concrete and coating.
  return rows.filter((row) => row.kind !== 'detail' || isVisibleComponent(row.component));
}
