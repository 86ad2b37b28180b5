// Joint designs turned into the engine's joint records, the pieces stacked in a structure
// and the joint gaps between them, and the outside-thickness note of the top.

/**
 * A joint library entry as stored (older entries may lack some keys).
 * @typedef {object} JointDesign
 * @property {string} id
 * @property {string} [name]
 * @property {string} [use_for]
 * @property {string} [lower_profile]
 * @property {string} [lower_operation]
 * @property {string} [lower_circumference_position]
 * @property {number} [lower_height_in]
 * @property {number} [lower_width_in]
 * @property {string} [upper_profile]
 * @property {string} [upper_operation]
 * @property {string} [upper_circumference_position]
 * @property {number} [upper_height_in]
 * @property {number} [upper_width_in]
 */

/**
 * The request form of one joint end (every key optional for the engine).
 * @typedef {Record<string, string | number | boolean>} JointInput
 */

/**
 * @typedef {object} JointGap
 * @property {string} id
 * @property {string} upper_part
 * @property {string} lower_part
 * @property {string} upper_label
 * @property {string} lower_label
 * @property {string} design_id
 * @property {string} design_name
 * @property {JointInput} upper_joint
 * @property {JointInput} lower_joint
 */

/** @typedef {{ id: string, label: string }} StackPiece */

/** The gap choice meaning "no joint here". */
const NO_JOINT_CHOICE = '__none';

/** Default operation and position of each profile. */
const PROFILE_DEFAULTS = {
  none: ['none', 'mid'],
  'tg-male': ['add', 'mid'],
  'tg-female': ['subtract', 'mid'],
  'butt-flat': ['none', 'mid'],
  tongue: ['add', 'inner-quarter'],
  bell: ['add', 'outer-quarter'],
  'v-notch-female': ['subtract', 'mid'],
  'v-notch-male': ['add', 'mid'],
  'full-notch': ['subtract', 'inner'],
  'full-joint': ['add', 'inner'],
  'full-inner-slab': ['add', 'mid'],
};

/** Shapes under a top that make it thicker than its slab. */
const HEIGHT_ADDING_PROFILES = new Set(['bell', 'full-notch', 'full_notch', 'full notch', 'full-notch-female', 'full notch female']);

/** @param {unknown} value */
const text = (value) => (typeof value === 'string' ? value : '');
/** @param {unknown} value */
const number = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * @param {string} profile
 * @returns {[string, string]}
 */
function profileDefaults(profile) {
  const defaults = /** @type {Record<string, string[]>} */ (PROFILE_DEFAULTS)[profile];
  return defaults ? [defaults[0], defaults[1]] : ['none', 'mid'];
}

/**
 * What a design asks for on one side of a piece: "top" is the piece's top (the design's
 * lower half), "bottom" its bottom (the upper half).
 * @param {JointDesign | null} design
 * @param {'top' | 'bottom'} side
 * @param {number} wallThicknessIn
 */
function designHalf(design, side, wallThicknessIn) {
  if (!design) return { profile: '', operation: 'none', position: 'mid', heightIn: 0, widthIn: 0 };
  const half = side === 'top' ? 'lower' : 'upper';
  const profile = text(design[`${half}_profile`]);
  const [defaultOperation, defaultPosition] = profileDefaults(profile);
  const slab = profile === 'full-inner-slab';
  const ownWidth = number(design[`${half}_width_in`]);
  return {
    profile,
    operation: slab ? 'add' : text(design[`${half}_operation`]) || defaultOperation,
    position: text(design[`${half}_circumference_position`]) || defaultPosition,
    heightIn: number(design[`${half}_height_in`]),
    widthIn: slab ? 0 : ownWidth > 0 ? ownWidth : wallThicknessIn / 2,
  };
}

/**
 * The keys every design-built joint carries.
 * @param {JointDesign} design
 * @param {'top' | 'bottom'} side
 * @param {number} wallThicknessIn
 * @returns {JointInput}
 */
function designJoint(design, side, wallThicknessIn) {
  const half = designHalf(design, side, wallThicknessIn);
  return {
    design_id: text(design.id),
    design_name: text(design.name),
    use_for: text(design.use_for),
    profile: half.profile,
    circumference_position: half.position,
    height_in: half.heightIn,
    width_in: half.widthIn,
    lower_height_in: number(design.lower_height_in),
    lower_width_in: number(design.lower_width_in),
    lower_operation: text(design.lower_operation),
    lower_circumference_position: text(design.lower_circumference_position),
    upper_height_in: number(design.upper_height_in),
    upper_width_in: number(design.upper_width_in),
    upper_operation: text(design.upper_operation),
    upper_circumference_position: text(design.upper_circumference_position),
  };
}

/**
 * The operation a design gives one side, as the hidden mode selects take it.
 * @param {JointDesign | null} design
 * @param {'top' | 'bottom'} side
 */
export function designOperation(design, side) {
  return designHalf(design, side, 0).operation;
}

/**
 * The single top or bottom joint of the request, with the workspace's mode selection.
 * @param {JointDesign | null} design
 * @param {'top' | 'bottom'} side
 * @param {string} mode "none", "add" or "subtract"
 * @param {number} wallThicknessIn
 * @returns {JointInput}
 */
export function legacyJointInput(design, side, mode, wallThicknessIn) {
  const safeMode = mode === 'add' || mode === 'subtract' ? mode : 'none';
  const base = design ? designJoint(design, side, wallThicknessIn) : { profile: '', circumference_position: 'mid', height_in: 0, width_in: 0 };
  return { ...base, mode: safeMode, operation: safeMode, thickness_in: 0, apply_to_base: true, apply_to_risers: true, apply_to_top: false };
}

/**
 * One end of a joint gap; the bare "none" record without a design.
 * @param {JointDesign | null} design
 * @param {'top' | 'bottom'} side
 * @param {number} wallThicknessIn
 * @returns {JointInput}
 */
export function gapJointInput(design, side, wallThicknessIn) {
  if (!design) return { mode: 'none' };
  const joint = designJoint(design, side, wallThicknessIn);
  const { operation } = designHalf(design, side, wallThicknessIn);
  return {
    ...joint,
    mode: operation === 'add' || operation === 'subtract' ? operation : 'none',
    operation,
    thickness_in: wallThicknessIn,
    apply_to_base: false,
    apply_to_risers: false,
    apply_to_top: false,
  };
}

/**
 * The design with `id`, or null.
 * @param {JointDesign[]} designs
 * @param {string} id
 */
export function findDesign(designs, id) {
  return (id && designs.find((design) => design.id === id)) || null;
}

/**
 * The design a gap uses: its own choice, none for "no joint", else the default.
 * @param {JointDesign[]} designs
 * @param {Record<string, string>} selections
 * @param {string} gapId
 * @param {string} defaultId
 */
export function gapDesign(designs, selections, gapId, defaultId) {
  const choice = selections[gapId];
  if (choice === NO_JOINT_CHOICE) return null;
  return findDesign(designs, choice ?? '') ?? findDesign(designs, defaultId);
}

/**
 * Adjacent pairs of a stack listed from the top down, as gaps with the designs chosen.
 * @param {StackPiece[]} pieces top first
 * @param {{ designs: JointDesign[], selections: Record<string, string>, defaultId: string, wallThicknessIn: number }} joints
 * @returns {JointGap[]}
 */
export function jointGaps(pieces, { designs, selections, defaultId, wallThicknessIn }) {
  /** @type {JointGap[]} */
  const gaps = [];
  for (let index = 0; index + 1 < pieces.length; index++) {
    const upper = pieces[index];
    const lower = pieces[index + 1];
    const id = `${upper.id}__${lower.id}`;
    const design = gapDesign(designs, selections, id, defaultId);
    gaps.push({
      id,
      upper_part: upper.id,
      lower_part: lower.id,
      upper_label: upper.label,
      lower_label: lower.label,
      design_id: design ? text(design.id) : '',
      design_name: design ? text(design.name) : '',
      upper_joint: gapJointInput(design, 'bottom', wallThicknessIn),
      lower_joint: gapJointInput(design, 'top', wallThicknessIn),
    });
  }
  return gaps;
}

/**
 * The height a joint adds to the top's outside thickness: the shape under the top (the
 * design's upper half) when it is one that adds height.
 * @param {JointDesign | null} design
 */
export function outsideThicknessJointIn(design) {
  if (!design) return 0;
  const profile = text(design.upper_profile).trim().toLowerCase();
  const height = number(design.upper_height_in);
  return HEIGHT_ADDING_PROFILES.has(profile) && height > 0 ? height : 0;
}
