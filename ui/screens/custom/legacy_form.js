// The Customs form a legacy profile fills in: its one request laid over the form as it is,
// as a form-state snapshot. Lengths come in inches and are shown in the unit of the current
// system, rounded as every length is shown. No DOM here.
import { formatLengthValue, formatUnitWeight } from '../../framework/measure/formatting.js';
import { formatTrimmed } from '../../framework/measure/rounding.js';
import { M3_PER_CY, lbPerCyToUnitWeight, mapUnitToSystem, normaliseWeightUnit } from '../../framework/measure/units.js';
import { convertUnitWeightText, globalPriceText, globalUnitWeight } from '../../components/calculator_fields/concrete_pricing.js';
import { MAX_ROW_QUANTITY, clampPercent } from '../../components/calculator_workspace/schedule_rules.js';

/** @typedef {import('../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */
/** @typedef {import('../../framework/state/form_state_model.js').RowRecord} RowRecord */
/** @typedef {import('../../framework/state/form_state_model.js').FieldRecord} FieldRecord */
/** @typedef {import('../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {ReturnType<typeof import('../../components/profile_manager/profile_record.js').legacyRequestControls>} LegacyControls */

/** The field and unit-select ids of each length of the request. */
const LENGTH_FIELDS = {
  inside_length: ['inside-length', 'length-unit'],
  inside_width: ['inside-width', 'width-unit'],
  base_height: ['base-height', 'base-height-unit'],
  wall_thickness: ['wall-thickness', 'wall-thickness-unit'],
  top_thickness: ['top-thickness', 'top-thickness-unit'],
  mono_top_height: ['mono-top-height', 'mono-top-height-unit'],
  bottom_thickness: ['bottom-thickness', 'bottom-thickness-unit'],
  base_extension: ['base-extension', 'base-extension-unit'],
  top_extension: ['top-extension', 'top-extension-unit'],
  capacity_deduction: ['capacity-deduction', 'capacity-deduction-unit'],
};

/** Part names the engine reads as the top; the form calls that part "mono-top". */
const TOP_PART_NAMES = new Set(['top', 'mono-top', 'mono top', 'mono_top', 'monotop']);
const INSIDE_BASIS_NAMES = new Set(['inside', 'inside-height', 'inside_height']);
const NO_JOINT_CHOICE = '__none';

/** @param {unknown} value @returns {value is Record<string, any>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
/** @param {unknown} value */
const records = (value) => (Array.isArray(value) ? value.filter(isRecord) : []);
/** @param {unknown} value @param {number} fallback */
const numberOr = (value, fallback) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);
/** A row count from a request quantity, which may be fractional. @param {unknown} value */
const pieces = (value) => Math.max(0, Math.round(numberOr(value, 1)));
/** @param {unknown} value */
const folded = (value) => (typeof value === 'string' ? value.trim().toLowerCase() : '');

/**
 * @param {Record<string, string>} values by data-field
 * @param {Partial<Omit<RowRecord, 'fields'>>} [attributes]
 * @returns {RowRecord}
 */
function rowRecord(values, attributes = {}) {
  return {
    fields: Object.fromEntries(Object.entries(values).map(([field, value]) => [field, { value }])),
    wall_opening_group_id: '',
    wall_opening_auto_fill: '',
    wall_opening_continuation: '',
    ...attributes,
  };
}

/**
 * One row per piece: a quantity n gives n rows of quantity 1.
 * @param {unknown} entries @param {(entry: Record<string, any>) => boolean} usable
 * @param {(entry: Record<string, any>) => Record<string, string>} values
 */
function onePerRow(entries, usable, values) {
  return records(entries).filter(usable).flatMap((entry) => Array.from({ length: pieces(entry.quantity) }, () => rowRecord(values(entry))));
}

/** The request's weight unit in the unit system shown. @param {'imperial' | 'metric'} system @param {string} unit */
function weightUnitIn(system, unit) {
  const kind = normaliseWeightUnit(unit);
  const tons = kind === 'tn' || kind === 't';
  if (system === 'metric') return tons ? 't' : 'kg';
  return tons ? 'tn' : 'lb';
}

/**
 * The unit weight, its unit and the price as the workspace's fields show them: the
 * request's, else the global settings'.
 * @param {LegacyControls} controls @param {GlobalSettings} settings
 */
function pricingFields(controls, settings) {
  const system = settings.unitSystem === 'metric' ? 'metric' : 'imperial';
  const global = globalUnitWeight(settings);
  const weightUnit = typeof controls.weight_unit === 'string' ? weightUnitIn(system, controls.weight_unit) : global.weightUnit;
  const lbPerCy = numberOr(controls.unit_weight, 0);
  const unitWeight = lbPerCy > 0
    ? formatUnitWeight(lbPerCyToUnitWeight(lbPerCy, weightUnit), weightUnit)
    : convertUnitWeightText(global.unitWeight, global.weightUnit, weightUnit);
  const pricePerCy = numberOr(controls.price_per_cy, -1);
  const price = pricePerCy < 0 ? globalPriceText(settings) : formatTrimmed(system === 'metric' ? pricePerCy / M3_PER_CY : pricePerCy);
  return { unitWeight, weightUnit, price };
}

/**
 * Wall-opening rows: at most 9 holes a row; rows of one opening (same size and count, each
 * in another part, shares adding up to at most 100 %) share a group, so that the workspace
 * carries a short opening into the next riser only when the request did not already.
 * @param {unknown} openings @param {'wall-round' | 'wall-rect'} prefix @param {string} unit @param {GlobalSettings} settings
 * @returns {RowRecord[]}
 */
function wallOpeningRows(openings, prefix, unit, settings) {
  /** @type {RowRecord[]} */
  const rows = [];
  /** @type {{ id: string, key: string, parts: Set<string>, percent: number } | null} */
  let group = null;
  for (const opening of records(openings)) {
    const widthIn = numberOr(opening.width_in, 0);
    const heightIn = numberOr(opening.height_in, 0);
    if (!(widthIn > 0 && heightIn > 0)) continue;
    const width = formatLengthValue(widthIn, unit, settings);
    const height = formatLengthValue(heightIn, unit, settings);
    const part = TOP_PART_NAMES.has(folded(opening.part)) ? 'mono-top' : folded(opening.part) || 'base';
    const percent = clampPercent(String(numberOr(opening.allocation_percent, 100)));
    for (let holes = pieces(opening.quantity); holes > 0; holes -= MAX_ROW_QUANTITY) {
      const quantity = Math.min(holes, MAX_ROW_QUANTITY);
      const key = `${width}|${height}|${quantity}`;
      const joins = group !== null && group.key === key && !group.parts.has(part) && group.percent + percent <= 100;
      if (!group || !joins) group = { id: `legacy-${prefix}-${rows.length}`, key, parts: new Set(), percent: 0 };
      group.parts.add(part);
      group.percent += percent;
      rows.push(rowRecord({
        [`${prefix}-width`]: width, [`${prefix}-height`]: height, [`${prefix}-unit`]: unit,
        [`${prefix}-part`]: part, [`${prefix}-allocation`]: String(percent), [`${prefix}-quantity`]: String(quantity),
      }, { wall_opening_group_id: group.id, wall_opening_continuation: joins ? 'true' : '' }));
    }
  }
  return rows;
}

/**
 * The workspace's form with a legacy request laid over it: sizes, shape, schedules (one
 * riser or top opening a row, risers highest first), joints and per-gap choices, pricing
 * and the two deduct toggles. What the request does not describe stays as it was.
 * @param {FormStateSnapshot} form the workspace's form as captured now
 * @param {LegacyControls} controls
 * @param {GlobalSettings} settings
 * @returns {FormStateSnapshot}
 */
export function legacyFormSnapshot(form, controls, settings) {
  const system = settings.unitSystem === 'metric' ? 'metric' : 'imperial';
  const long = mapUnitToSystem('feet', system);
  const short = mapUnitToSystem('inches', system);
  /** @param {unknown} inches @param {string} unit */
  const length = (inches, unit) => formatLengthValue(numberOr(inches, 0), unit, settings);

  /** @type {Record<string, FieldRecord>} */
  const fields = { ...form.fields };
  for (const [name, [id, unitId]] of Object.entries(LENGTH_FIELDS)) {
    const { inches, kind } = controls.lengths[/** @type {keyof typeof LENGTH_FIELDS} */ (name)];
    const unit = kind === 'long' ? long : short;
    fields[id] = { value: length(inches, unit) };
    fields[unitId] = { value: unit };
  }
  fields['tops-top-shape'] = { value: folded(controls.top_shape) === 'round' ? 'round' : 'rectangular' };
  fields['tops-use-outside-dimensions'] = { checked: controls.use_outside_dimensions };
  fields['joint-height-basis'] = { value: INSIDE_BASIS_NAMES.has(folded(controls.joint_height_basis)) ? 'inside' : 'outside' };
  const pricing = pricingFields(controls, settings);
  fields['unit-weight'] = { value: pricing.unitWeight };
  fields['weight-unit'] = { value: pricing.weightUnit };
  fields['price-per-cy'] = { value: pricing.price };
  fields['subtract-top-opening-price'] = { checked: controls.subtract_top_opening_price };
  fields['subtract-wall-opening-price'] = { checked: controls.subtract_wall_opening_price };
  for (const side of /** @type {const} */ (['top', 'bottom'])) {
    const joint = controls.joints.sides[side];
    fields[`${side}-joint-design`] = { value: joint?.design_id ?? '' };
    fields[`${side}-joint-mode`] = { value: joint?.mode ?? 'none' };
  }

  const { tables } = controls;
  const risers = onePerRow(tables.risers, (riser) => numberOr(riser.height_in, 0) > 0,
    (riser) => ({ 'riser-height': length(riser.height_in, long), 'riser-height-unit': long, 'riser-quantity': '1' }));
  const roundOpenings = onePerRow(tables.round_top_openings, (hole) => numberOr(hole.diameter_in, 0) > 0,
    (hole) => ({ 'round-diameter': length(hole.diameter_in, short), 'round-diameter-unit': short, 'round-quantity': '1' }));
  const rectOpenings = onePerRow(tables.rect_top_openings, (hole) => numberOr(hole.width_in, 0) > 0 && numberOr(hole.length_in, 0) > 0,
    (hole) => ({ 'rect-width': length(hole.width_in, short), 'rect-length': length(hole.length_in, short), 'rect-unit': short, 'rect-quantity': '1' }));
  const wallRound = wallOpeningRows(tables.round_wall_openings, 'wall-round', short, settings);
  const wallRect = wallOpeningRows(tables.rect_wall_openings, 'wall-rect', short, settings);

  /** @type {Record<string, string>} */
  const gapSelections = {};
  for (const gap of records(controls.joints.joint_gaps)) {
    if (typeof gap.id !== 'string' || !gap.id) continue;
    gapSelections[gap.id] = typeof gap.design_id === 'string' && gap.design_id ? gap.design_id : NO_JOINT_CHOICE;
  }
  const wasOpen = /** @type {Record<string, unknown>} */ (/** @type {unknown} */ (form)).wall_openings_expanded === true;
  const extras = {
    joint_gap_selections: gapSelections,
    breakdown: { top_expanded: false, base_expanded: false, risers_expanded: [] },
    wall_openings_expanded: wallRound.length + wallRect.length > 0 || wasOpen,
  };
  return {
    ...form,
    fields,
    // The request lists risers from the lowest; the schedule shows the highest first.
    rows: { ...form.rows, risers: risers.reverse(), round_openings: roundOpenings, rect_openings: rectOpenings, wall_round_openings: wallRound, wall_rect_openings: wallRect },
    ...extras,
  };
}
