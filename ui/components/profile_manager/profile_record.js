// What a saved profile holds: the full set-up record around the captured state, copies and
// renames of it, and the mapping of a legacy profile (one custom-structure request).

export const PROFILE_CALCULATOR = 'calculator-profile';
export const PROFILE_TYPE = 'customer-plant-setup';
export const SAMPLE_PROFILES = /** @type {const} */ ([['Sample Company 1', 'dark'], ['Sample Plant 2', 'light']]);

/**
 * @typedef {{ name: string, calculator?: string, data?: any, created_at: string, updated_at?: string }} Profile
 * @typedef {{ app_settings: Record<string, unknown>, settings_catalogs: Record<string, unknown>,
 *   pipe_takeoff_settings: unknown, joint_designs: unknown[], custom_structure: Record<string, unknown>,
 *   manhole: Record<string, unknown> }} SetupState
 */

/** @param {unknown} value @returns {value is Record<string, any>} */
export const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** @param {Profile} profile */
export function isFullSetup(profile) {
  return profile.calculator === PROFILE_CALCULATOR || (isRecord(profile.data) && profile.data.profile_type === PROFILE_TYPE);
}

/**
 * The profile to save for `state` under `name`; a same-named profile being replaced keeps its creation time.
 * @param {string} name
 * @param {SetupState} state
 * @param {{ now: Date, replaced?: Profile | null }} options
 * @returns {Profile}
 */
export function buildProfile(name, state, { now, replaced = null }) {
  const stamp = now.toISOString();
  const created = replaced?.created_at || stamp;
  return {
    name,
    calculator: PROFILE_CALCULATOR,
    created_at: created,
    updated_at: stamp,
    data: {
      version: 1,
      profile_type: PROFILE_TYPE,
      created_at: created,
      saved_at: stamp,
      updated_at: stamp,
      ...structuredClone(state),
    },
  };
}

/**
 * The sample profile: the set-up with its theme.
 * @param {string} name @param {'dark' | 'light'} theme @param {SetupState} state @param {Date} now
 */
export function sampleProfile(name, theme, state, now) {
  const profile = buildProfile(name, state, { now });
  profile.data.app_settings = { ...profile.data.app_settings, theme };
  return profile;
}

/**
 * A deep copy under `newName` with every time set to now; a missing catalog state filled in.
 * @param {Profile} profile @param {string} newName @param {Date} now @param {() => unknown} catalogFallback
 * @returns {Profile}
 */
export function copiedProfile(profile, newName, now, catalogFallback) {
  const stamp = now.toISOString();
  const copy = structuredClone(profile);
  copy.name = newName;
  copy.calculator = profile.calculator || PROFILE_CALCULATOR;
  copy.created_at = stamp;
  copy.updated_at = stamp;
  if (isRecord(copy.data)) {
    Object.assign(copy.data, { created_at: stamp, saved_at: stamp, updated_at: stamp });
    if (isFullSetup(copy) && !isRecord(copy.data.settings_catalogs)) copy.data.settings_catalogs = catalogFallback();
  }
  return copy;
}

/**
 * The profile under `newName`, updated now, its creation times kept (now when missing).
 * @param {Profile} profile @param {string} newName @param {Date} now
 * @returns {Profile}
 */
export function renamedProfile(profile, newName, now) {
  const stamp = now.toISOString();
  const renamed = structuredClone(profile);
  renamed.name = newName;
  renamed.created_at ||= stamp;
  renamed.updated_at = stamp;
  if (isRecord(renamed.data)) {
    renamed.data.created_at ||= renamed.created_at;
    renamed.data.updated_at = stamp;
    renamed.data.saved_at = stamp;
  }
  return renamed;
}

/**
 * The creation and update times a row shows (ISO texts, '' when none).
 * @param {Profile} profile
 */
export function profileTimes(profile) {
  const data = isRecord(profile.data) ? profile.data : {};
  const updated = profile.updated_at || data.updated_at || data.saved_at || profile.created_at || '';
  const created = profile.created_at || data.created_at || updated;
  return { created: String(created), updated: String(updated) };
}

/**
 * A legacy joint without a design: the design it becomes (normalised by the library later).
 * @param {'top' | 'bottom'} side @param {Record<string, any>} joint
 */
export function legacyJointDesign(side, joint) {
  const height = Number(joint.height_in);
  const width = Number(joint.width_in);
  const operation = joint.mode === 'subtract' ? 'subtract' : 'add';
  const widthIn = Number.isFinite(width) ? width : 0;
  /** @param {'lower' | 'upper'} half */
  const halfOf = (half) => ({
    [`${half}_profile`]: 'butt-flat',
    [`${half}_operation`]: operation,
    [`${half}_circumference_position`]: 'mid',
    [`${half}_height_in`]: height,
    [`${half}_width_in`]: widthIn,
  });
  return {
    id: `legacy-${side}-${height.toFixed(4).replace('.', '-')}`,
    name: side === 'top' ? 'Top Joint' : 'Bottom Joint',
    use_for: 'Imported preset',
    ...halfOf('lower'),
    ...halfOf('upper'),
    height_in: height,
    width_in: widthIn,
  };
}

const JOINT_MODES = ['add', 'subtract', 'none'];

/**
 * The joint choices of a legacy request and the designs to add to the library.
 * @param {Record<string, any>} request
 */
export function legacyJoints(request) {
  /** @type {Record<string, unknown>[]} */
  const designs = Array.isArray(request.joint_designs) ? request.joint_designs.filter(isRecord) : [];
  /** @type {Record<string, { design_id: string, mode: string }>} */
  const sides = {};
  const joints = isRecord(request.joints) ? request.joints : {};
  for (const side of /** @type {const} */ (['top', 'bottom'])) {
    const joint = joints[side];
    if (!isRecord(joint)) continue;
    let designId = typeof joint.design_id === 'string' ? joint.design_id : '';
    if (!designId && joint.mode !== 'none' && Number(joint.height_in) > 0) {
      const design = legacyJointDesign(side, joint);
      designs.push(design);
      designId = design.id;
    }
    sides[side] = { design_id: designId, mode: JOINT_MODES.includes(joint.mode) ? joint.mode : 'add' };
  }
  return { designs, sides, joint_gaps: request.joint_gaps };
}

/** @param {unknown} value @param {number} fallback */
const numberOr = (value, fallback) => (typeof value === 'number' && Number.isFinite(value) ? value : fallback);

/**
 * The custom workspace's controls filled from a legacy request: lengths in inches with the
 * unit kind they are shown in (`long` feet or metres, `short` inches or millimetres).
 * @param {Record<string, any>} request
 * @param {'imperial' | 'metric'} unitSystem
 */
export function legacyRequestControls(request, unitSystem) {
  const length = (/** @type {unknown} */ value, /** @type {'long' | 'short'} */ kind) => ({ inches: numberOr(value, 0), kind });
  const first = (/** @type {unknown[]} */ ...values) => values.find((value) => typeof value === 'number' && Number.isFinite(value));
  return {
    top_shape: request.top_shape,
    use_outside_dimensions: false,
    lengths: {
      inside_length: length(request.l_in, 'long'),
      inside_width: length(request.w_in, 'long'),
      base_height: length(first(request.base_height_in, request.h), 'long'),
      wall_thickness: length(first(request.wall_thickness_in, request.wt), 'short'),
      top_thickness: length(first(request.top_thickness_in, request.bt), 'short'),
      mono_top_height: length(first(request.mono_top_height_in, 0), 'long'),
      bottom_thickness: length(first(request.bottom_thickness_in, request.bt), 'short'),
      base_extension: length(first(request.base_extension_in, request.ext), 'short'),
      top_extension: length(first(request.top_extension_in, request.top_ext, 0), 'short'),
      capacity_deduction: length(first(request.capacity_deduction_in, unitSystem === 'metric' ? 0.3 * 39.3700787402 : 12), 'long'),
    },
    base_quantity: numberOr(request.base_quantity, 1),
    top_quantity: numberOr(request.top_quantity, 1),
    joint_height_basis: typeof request.joint_height_basis === 'string' ? request.joint_height_basis : 'outside',
    tables: {
      risers: request.risers,
      round_top_openings: request.round_top_openings,
      rect_top_openings: request.rect_top_openings,
      round_wall_openings: request.round_wall_openings,
      rect_wall_openings: request.rect_wall_openings,
    },
    joints: legacyJoints(request),
    weight_unit: request.weight_unit,
    price_per_cy: request.price_per_cy,
    unit_weight: request.unit_weight,
    subtract_top_opening_price: request.subtract_top_opening_price !== false,
    subtract_wall_opening_price: request.subtract_wall_opening_price !== false,
  };
}

/**
 * The request a legacy profile holds: its `data`, or the profile itself when `data` is missing.
 * @param {Profile} profile
 * @returns {Record<string, any>}
 */
export function legacyRequest(profile) {
  if (isRecord(profile.data)) return profile.data;
  return /** @type {Record<string, any>} */ (profile);
}
