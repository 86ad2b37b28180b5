// The custom breakdown's rows from a `calculate_custom` result: the top, each riser piece
// (highest first) and the base, or the weir wall; their labels from the request's sizes,
// their values with the joint concrete of each piece, their prices with the openings the
// user chose not to deduct, their detail rows, and the joints between them. Pure.
import {
  ZERO, component, combine, scaled, jointNet, jointDetailRows, jointRowsCancel, productWithDetails, pieceLetter,
} from '../../../components/breakdown_table/breakdown_rows.js';
import { formatMeasurement } from '../../../framework/measure/formatting.js';

/** @typedef {import('../../../components/breakdown_table/breakdown_rows.js').ValueRow} ValueRow */
/** @typedef {import('../../../components/breakdown_table/breakdown_rows.js').BreakdownRow} BreakdownRow */
/** @typedef {import('../../../components/breakdown_table/breakdown_rows.js').VolumeComponent} VolumeComponent */
/** @typedef {import('./breakdown_types.js').CustomStructureRequest} CustomStructureRequest */
/** @typedef {import('../../../components/calculator_workspace/workspace_form.js').BreakdownExpansion} BreakdownExpansion */
/** @typedef {import('./breakdown_types.js').CustomTab} CustomTab */
/** @typedef {import('../../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */

export const NO_JOINT = '__none';

/** @type {Record<CustomTab, string>} */
export const PRODUCT_HEADINGS = {
  'custom-structure': 'Custom Product',
  tops: 'Top Product',
  'weir-walls': 'Custom Weir Wall',
};

/**
 * @typedef {object} CustomRowsInput
 * @property {CustomTab} tab
 * @property {import('./breakdown_types.js').CustomStructureBreakdown} breakdown
 * @property {CustomStructureRequest} request
 * @property {GlobalSettings} settings lengths in inches or millimetres
 * @property {boolean} deductTopOpenings
 * @property {boolean} deductWallOpenings
 * @property {number} [otJointHeightIn]
 * @property {BreakdownExpansion} expansion
 * @property {boolean} showJoints
 * @property {(gapId: string) => string | null} gapDesignId the design of a gap, null for no joint
 * @property {EstimateColumns | null} [estimate] coating and sealant columns, when the panels are in use
 */

/** @typedef {import('../../../components/coatings_sealants/breakdown_columns.js').EstimateColumns} EstimateColumns */

/** @param {unknown} value */
const inches = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * The sizes a label is made of, with a length formatter.
 * @param {CustomStructureRequest} request
 * @param {GlobalSettings} settings
 */
function dimensions(request, settings) {
  const unit = settings.unitSystem === 'metric' ? 'millimeters' : 'inches';
  const L = inches(request.l_in);
  const W = inches(request.w_in);
  const t = inches(request.wall_thickness_in);
  const Et = inches(request.top_extension_in);
  const Eb = inches(request.base_extension_in);
  return {
    len: (/** @type {number} */ value) => formatMeasurement(value, unit, settings),
    round: request.top_shape === 'round',
    L, W, t, Et, Eb,
    Hb: inches(request.base_height_in),
    Tb: inches(request.bottom_thickness_in),
    Tt: inches(request.top_thickness_in),
    Hm: inches(request.mono_top_height_in),
    OL: L + 2 * t + 2 * Et,
    OW: W + 2 * t + 2 * Et,
  };
}

/** @typedef {ReturnType<typeof dimensions>} Dimensions */

/** @param {Dimensions} d @param {...number} sizes "x" joins sizes without blanks */
const sized = (d, ...sizes) => sizes.map(d.len).join('x');

/** @param {Dimensions} d */
const extensionPart = (d) => (d.Et !== 0 ? ` w/ ${d.len(d.Et)} Extension` : '');

/** @param {Dimensions} d @param {number} otJointHeightIn */
export function topLabel(d, otJointHeightIn) {
  if (d.Hm > 0) {
    const size = d.round ? `${d.len(d.L)} Dia x ${d.len(d.Hm)}` : sized(d, d.L, d.W, d.Hm);
    return `${size} Tall Mono Top${extensionPart(d)} (${d.len(d.Tt)} Slab & ${d.len(d.t)} Walls)`;
  }
  const thickness = d.Tt + otJointHeightIn;
  const size = d.round ? `${d.len(d.OL)} Dia x ${d.len(thickness)}` : sized(d, d.OL, d.OW, thickness);
  return `${size} Thick Top${extensionPart(d)} (${d.len(d.t)} Walls)`;
}

/** @param {Dimensions} d @param {number} height */
export const riserLabel = (d, height) => `${sized(d, d.L, d.W, height)} Tall Riser (${d.len(d.t)} Walls)`;

/** @param {Dimensions} d */
export function baseLabel(d) {
  const extension = d.Eb !== 0 ? ` w/ ${d.len(d.Eb)} Ext` : '';
  return `${sized(d, d.L, d.W, d.Hb)} Tall Base${extension} (${d.len(d.t)} Walls & ${d.len(d.Tb)} Slab)`;
}

/** @param {Dimensions} d weir walls send the width as L and the height as the base height */
export const weirWallLabel = (d) => `${sized(d, d.L, d.t, d.Hb)} Tall Weir Wall`;

/**
 * @param {string} label
 * @param {VolumeComponent} value
 * @param {VolumeComponent} [price] defaults to the value
 * @returns {ValueRow}
 */
const detail = (label, value, price = value) => ({ kind: 'detail', label, component: value, priceComponent: price, sign: '' });

/**
 * A deducted part: shown negative, priced only when the user deducts it from the price.
 * @param {string} label
 * @param {VolumeComponent} value
 * @param {boolean} deducted
 * @returns {ValueRow}
 */
const deduction = (label, value, deducted) => ({ ...detail(label, value, deducted ? value : ZERO), sign: 'negative' });

/**
 * The product rows, each followed by its open details, top down.
 * @param {CustomRowsInput} input
 * @returns {{ part: string, label: string, rows: ValueRow[] }[]}
 */
function products(input) {
  const { breakdown: b, request, settings, expansion } = input;
  const d = dimensions(request, settings);
  const adjustments = Array.isArray(b.joint_adjustments) ? b.joint_adjustments : [];
  const topOpenings = combine([1, component(b.round_top_openings)], [1, component(b.rectangular_top_openings)]);
  const keep = (/** @type {boolean} */ deducted, /** @type {VolumeComponent} */ part) => (deducted ? ZERO : part);
  /**
   * A product with its details; a piece without concrete stays when it carries coating.
   * @param {string} part
   * @param {ValueRow} product
   * @param {ValueRow[]} details
   */
  const pieceRows = (part, product, details) => {
    const rows = productWithDetails(product, details);
    if (rows.length || !input.estimate?.showsCoating(part)) return rows;
    const { expandKey: _, ...row } = product;
    return [{ ...row, expanded: false }];
  };

  if (input.tab === 'weir-walls') {
    const wall = component(b.base_wall);
    const openings = component(b.base_wall_openings);
    const value = combine([1, wall], [-1, openings]);
    const product = {
      kind: 'total', label: weirWallLabel(d), marker: 'A', component: value, priceComponent: input.deductWallOpenings ? value : wall,
      sign: '', expandKey: 'base', detailTitle: 'weir wall', expanded: expansion.base_expanded,
    };
    return [{ part: 'base', label: 'Weir Wall', rows: pieceRows('base', /** @type {ValueRow} */ (product), [deduction('Wall Openings', openings, input.deductWallOpenings)]) }];
  }

  const hasBase = d.Hb > 0 || d.Tb > 0;
  const riserProducts = Array.isArray(b.riser_products) ? b.riser_products : [];
  const riserWall = component(b.riser_wall);
  const riserOpenings = component(b.riser_wall_openings);
  const risers = riserProducts.length
    ? riserProducts.map((entry) => ({ height: inches(entry?.height_in), value: component(entry?.component) }))
    : [{ height: 0, value: riserWall }];
  const firstRiserLetter = hasBase ? 1 : 0;
  const topLetter = input.tab === 'tops' ? 'A' : pieceLetter(firstRiserLetter + riserProducts.length);

  const topValue = combine([1, component(b.top_total)], [1, jointNet(adjustments, 'top')]);
  const topWallOpenings = component(b.top_wall_openings);
  const top = {
    part: 'top',
    label: 'Top',
    rows: pieceRows('top', {
      kind: 'total', label: topLabel(d, input.otJointHeightIn ?? 0), marker: topLetter, component: topValue,
      priceComponent: combine([1, topValue], [1, keep(input.deductTopOpenings, topOpenings)], [1, keep(input.deductWallOpenings, topWallOpenings)]),
      sign: '', expandKey: 'top', detailTitle: 'top', expanded: expansion.top_expanded,
    }, [
      ...jointDetailRows(adjustments, 'top', 'top'),
      detail(`${d.round ? `${d.len(d.OL)} Dia x ${d.len(d.Tt)}` : sized(d, d.OL, d.OW, d.Tt)} Thick Solid Top`, component(b.top_slab_gross)),
      detail(`${d.round ? `${d.len(d.L)} Dia x ${d.len(d.Hm)}` : sized(d, d.L, d.W, d.Hm)} Tall Mono Top Walls`, component(b.mono_top_wall)),
      deduction('Round Openings', component(b.round_top_openings), input.deductTopOpenings),
      deduction('Rectangular Openings', component(b.rectangular_top_openings), input.deductTopOpenings),
      deduction('Wall Openings', topWallOpenings, input.deductWallOpenings),
      ...jointDetailRows(adjustments, 'top', 'bottom'),
    ]),
  };

  const riserRows = risers.map(({ height, value }, index) => {
    const part = `riser-${index}`;
    const share = riserWall.cf === 0 ? 0 : Math.min(1, value.cf / riserWall.cf);
    const openings = scaled(riserOpenings, share);
    const net = combine([1, value], [-1, openings], [1, jointNet(adjustments, part)]);
    const cancel = jointRowsCancel(adjustments, part);
    const letter = pieceLetter(firstRiserLetter + index);
    return {
      part,
      label: `Riser ${letter}`,
      rows: pieceRows(part, {
        kind: 'total', label: riserLabel(d, height), marker: letter, component: net,
        priceComponent: combine([1, net], [1, keep(input.deductWallOpenings, openings)]),
        sign: '', expandKey: part, detailTitle: 'riser', expanded: expansion.risers_expanded.includes(part),
      }, [
        ...(cancel ? [] : jointDetailRows(adjustments, part, 'top')),
        detail('Riser Walls', value),
        deduction('Wall Openings', openings, input.deductWallOpenings),
        ...(cancel ? [] : jointDetailRows(adjustments, part, 'bottom')),
      ]),
    };
  }).reverse();

  const baseOpenings = component(b.base_wall_openings);
  const baseValue = combine([1, component(b.base_wall)], [1, component(b.base_slab)], [-1, baseOpenings], [1, jointNet(adjustments, 'base')]);
  const outsideBase = [d.L + 2 * d.t + 2 * d.Eb, d.W + 2 * d.t + 2 * d.Eb];
  const base = {
    part: 'base',
    label: 'Base',
    rows: pieceRows('base', {
      kind: 'total', label: baseLabel(d), marker: 'A', component: baseValue,
      priceComponent: combine([1, baseValue], [1, keep(input.deductWallOpenings, baseOpenings)]),
      sign: '', expandKey: 'base', detailTitle: 'base', expanded: expansion.base_expanded,
    }, [
      ...jointDetailRows(adjustments, 'base', 'top'),
      detail(`${sized(d, d.L, d.W, d.Hb)} Tall Base Walls`, component(b.base_wall)),
      detail(`${sized(d, outsideBase[0], outsideBase[1], d.Tb)} Thick Base Slab`, component(b.base_slab)),
      deduction('Wall Openings', baseOpenings, input.deductWallOpenings),
      ...jointDetailRows(adjustments, 'base', 'bottom'),
    ]),
  };
  return [top, ...riserRows, base];
}

/**
 * Every row of the table, top down: products with their open details and, with Show
 * Joints on, each joint gap of the request after the product above it.
 * @param {CustomRowsInput} input
 * @returns {BreakdownRow[]}
 */
export function customBreakdownRows(input) {
  const gaps = input.tab !== 'weir-walls' && input.showJoints && Array.isArray(input.request.joint_gaps) ? input.request.joint_gaps : [];
  const { estimate } = input;
  return products(input).flatMap(({ part, rows }) => [
    ...(estimate ? rows.map((row, index) => (index === 0 ? { ...row, extra: { coating: estimate.coatingCell(part), sealant: estimate.sealantCell(part) } } : row)) : rows),
    ...gaps.filter((gap) => gap.upper_part === part).map((gap) => /** @type {BreakdownRow} */ ({
      kind: 'joint-gap', gapId: gap.id, upperLabel: gap.upper_label, lowerLabel: gap.lower_label, designId: input.gapDesignId(gap.id),
    })),
  ]);
}

/**
 * The design of a gap: its own choice ("__none" for no joint, or a design the library
 * holds), else the default design when the library holds it, else none.
 * @param {Record<string, string>} selections
 * @param {string | undefined} defaultDesignId
 * @param {{ id: string }[]} designs
 * @returns {(gapId: string) => string | null}
 */
export function gapDesignResolver(selections, defaultDesignId, designs) {
  const exists = (/** @type {string | undefined} */ id) => !!id && designs.some((design) => design.id === id);
  return (gapId) => {
    const chosen = selections[gapId];
    if (chosen === NO_JOINT) return null;
    if (exists(chosen)) return /** @type {string} */ (chosen);
    return exists(defaultDesignId) ? /** @type {string} */ (defaultDesignId) : null;
  };
}
