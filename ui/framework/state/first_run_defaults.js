// Built-in values that a fresh installation starts with, written into local storage by
// first_run_seed.js. The screens that own these records import them from here.
import { firstRunSettings } from '../settings/settings_model.js';

/** @typedef {[profile: string, operation: string, position: string, height_in: number, width_in: number]} JointHalf */

/**
 * @param {string} id
 * @param {string} name
 * @param {string} useFor
 * @param {JointHalf} lower
 * @param {JointHalf} upper
 */
function jointDesign(id, name, useFor, lower, upper) {
  const [lowerProfile, lowerOperation, lowerPosition, lowerHeight, lowerWidth] = lower;
  const [upperProfile, upperOperation, upperPosition, upperHeight, upperWidth] = upper;
  return {
    id,
    name,
    use_for: useFor,
    lower_profile: lowerProfile,
    lower_operation: lowerOperation,
    lower_circumference_position: lowerPosition,
    lower_height_in: lowerHeight,
    lower_width_in: lowerWidth,
    upper_profile: upperProfile,
    upper_operation: upperOperation,
    upper_circumference_position: upperPosition,
    upper_height_in: upperHeight,
    upper_width_in: upperWidth,
    // Copies of the lower half for older readers of the library.
    profile: lowerProfile,
    operation: lowerOperation,
    circumference_position: lowerPosition,
    height_in: Math.max(lowerHeight, upperHeight),
    width_in: lowerWidth,
  };
}

/** @param {number} height_in @returns {[JointHalf, JointHalf]} */
const tongueAndBell = (height_in) => [
  ['tongue', 'add', 'inner-quarter', height_in, 0],
  ['bell', 'add', 'outer-quarter', height_in, 0],
];

export const STANDARD_JOINT_ID = 'ecfe2ab0-3c42-4af9-ae6a-983cadccc994';
export const MANHOLE_48_JOINT_ID = '39bf33ea-e94d-4995-9c94-2b76a35d2cef';

export const SEED_JOINT_DESIGNS = [
  jointDesign('joint-design-26b6140a-97c3-4e25-8181-8e2f8b267fc6', 'Custom', 'All Custom Structures', ...tongueAndBell(1.5)),
  jointDesign('3aa51a2e-2b91-4f15-a422-6fe5873e1da6', 'No Joint', '',
    ['butt-flat', 'none', 'mid', 0, 0], ['butt-flat', 'none', 'mid', 0, 0]),
  jointDesign(STANDARD_JOINT_ID, 'Standard Joint', '',
    ['v-notch-female', 'subtract', 'mid', 2, 3], ['v-notch-male', 'add', 'mid', 2, 3]),
  jointDesign(MANHOLE_48_JOINT_ID, 'Manhole 48', '', ...tongueAndBell(2.5)),
  jointDesign('4452ca85-cbe1-4b19-a920-e3ef1535bfeb', 'Manhole 60', '', ...tongueAndBell(2.5)),
  jointDesign('2bbe7dc5-9803-4c28-a7dc-039bdede757b', 'Manhole 72', '', ...tongueAndBell(5)),
  jointDesign('afe07bd1-bb7e-4d3b-a3a6-3f1869ca863d', 'Manhole 96', '', ...tongueAndBell(4)),
];

export const SEED_COATINGS = [
  { id: 'default-coating', name: 'CS-1800 Coating', coverage: 50 },
  { id: 'coating-mqxaw0nv-rbmo8k', name: 'CS-55 Coating', coverage: 150 },
];

/**
 * @param {string} id
 * @param {string} name
 * @param {number} rollLengthFeet
 * @param {number} boxLengthFeet
 * @param {number} customRoundingIncrement
 */
function sealant(id, name, rollLengthFeet, boxLengthFeet, customRoundingIncrement) {
  return {
    id, name, unitType: 'box', rollLengthFeet, boxLengthFeet, lengthFeet: boxLengthFeet, lapInches: 0,
    perimeterBasis: 'midpoint', roundingMethod: 'nearest', roundingIncrement: '0.01', customRoundingIncrement,
  };
}

export const SEED_SEALANTS = [
  sealant('default-sealant', '1" Joint Seal', 14.5, 116, 0.01),
  sealant('sealant-mqxvefah-5gtz67', '1 1/4" Joint Seal', 14.5, 72.5, 1),
  sealant('sealant-mqxvetnz-7zp548', '1 1/2" Joint Seal', 12.5, 50, 1),
  sealant('sealant-mqxvfg8a-3sgn5i', '7/8" Joint Seal', 14.5, 116, 1),
  sealant('sealant-mqxvgcpx-7umdzf', '3/4" Joint Seal', 14.5, 116, 1),
];

/**
 * @param {string} id
 * @param {string} label
 * @param {number} side_1_in
 * @param {number} side_2_in
 */
function boxSize(id, label, side_1_in, side_2_in) {
  return {
    id, label, source: 'custom', shape: 'rectangular', use_outside_dimensions: false, side_1_in, side_2_in,
    wall_thickness_in: 6, base_wall_height_in: 0, base_slab_thickness_in: 0, base_extension_in: 0,
    top_slab_thickness_in: 6, top_extension_in: 0, mono_top_height_in: 0, vt3000_zero_side: '9',
    default_joint_design_id: STANDARD_JOINT_ID, top_joint_design_id: STANDARD_JOINT_ID, top_joint_mode: 'subtract',
    bottom_joint_design_id: STANDARD_JOINT_ID, bottom_joint_mode: 'add',
  };
}

export const SEED_BOX_SIZES = [
  boxSize('custom-3-x4-box-mqen658j', "3'x4' Box", 36, 48),
  boxSize('custom-4-x4-mqck85fu', "4'x4' Box", 48, 48),
];

/**
 * @param {number} diameter_in
 * @param {number} wall_thickness_in
 * @param {number} base_slab_thickness_in
 */
function manholeSize(diameter_in, wall_thickness_in, base_slab_thickness_in) {
  return {
    id: `default-${diameter_in}-inch`, label: `${diameter_in} inch Manhole`, diameter_in, wall_thickness_in,
    base_wall_height_in: 0, base_slab_thickness_in, base_extension_in: 4, top_slab_thickness_in: 8,
    top_extension_in: 0, mono_top_height_in: 0,
  };
}

/** The manhole size list the UI falls back to when neither the host nor local storage has one. */
export const BUILT_IN_MANHOLE_SIZES = [manholeSize(48, 5, 6), manholeSize(60, 6, 6), manholeSize(72, 6, 8)];

/** Built-in top-opening locations, id and label, rectangular and round. */
export const RECT_OPENING_LOCATIONS = [
  ['centered', 'Centered'],
  ['corner-bottom-left', 'Corner Bottom Left'], ['corner-bottom-right', 'Corner Bottom Right'],
  ['corner-top-left', 'Corner Top Left'], ['corner-top-right', 'Corner Top Right'],
  ['custom', 'Custom'],
  ['offset-bottom', 'Offset Bottom'], ['offset-left', 'Offset Left'], ['offset-right', 'Offset Right'], ['offset-top', 'Offset Top'],
  ['reverse-centered', 'Reverse Centered'],
  ['reverse-corner-bottom-left', 'Reverse Corner Bottom Left'], ['reverse-corner-bottom-right', 'Reverse Corner Bottom Right'],
  ['reverse-corner-top-left', 'Reverse Corner Top Left'], ['reverse-corner-top-right', 'Reverse Corner Top Right'],
  ['reverse-offset-bottom', 'Reverse Offset Bottom'], ['reverse-offset-left', 'Reverse Offset Left'],
  ['reverse-offset-right', 'Reverse Offset Right'], ['reverse-offset-top', 'Reverse Offset Top'],
];
export const ROUND_OPENING_LOCATIONS = [
  ['centered', 'Centered'],
  ['corner-lower-left', 'Corner Lower Left'], ['corner-lower-right', 'Corner Lower Right'],
  ['corner-upper-left', 'Corner Upper Left'], ['corner-upper-right', 'Corner Upper Right'],
  ['custom', 'Custom'],
  ['offset-bottom', 'Offset Bottom'], ['offset-left', 'Offset Left'], ['offset-right', 'Offset Right'], ['offset-top', 'Offset Top'],
];

/** @param {string[][]} locations */
function locationPresets(locations) {
  return locations.map(([id, label]) => ({
    id, label, offset: false, rotated: false, protected: id === 'custom', top_in: 0, left_in: 0,
  }));
}

export function seedTopHoleLocationPresets() {
  return { round: locationPresets(ROUND_OPENING_LOCATIONS), rect: locationPresets(RECT_OPENING_LOCATIONS) };
}

/** Settings sections and whether each starts collapsed. */
export const SEED_SECTION_COLLAPSE = {
  'joint-library': true,
  'profile-manager': false,
  appearance: false,
  'company-defaults': false,
  'settings-pipe-takeoff': false,
  'settings-structure-sizes': false,
  'input-jumps': false,
  'output-rounding': false,
  'settings-coatings': false,
  'settings-sealants': false,
};

/**
 * @param {string} value
 * @param {string} unit
 */
const measurement = (value, unit) => ({ value, displayUnit: unit });

export const SEED_DUAL_HOLE_STATE = {
  inputs: {
    'dual-hole-offset-wall': measurement('4', 'feet'),
    'dual-hole-offset-size': measurement('24', 'inches'),
    'dual-hole-push-direction': { value: 'Left', displayUnit: null },
    'dual-hole-push-amount': measurement('6', 'inches'),
    'dual-hole-left-velmar-offset': measurement('6', 'inches'),
    'dual-hole-right-velmar-offset': measurement('18', 'inches'),
    'dual-hole-actual-center': measurement('18', 'inches'),
    'dual-hole-wall-required': measurement('7', 'feet'),
    'dual-hole-left-size': measurement('30', 'inches'),
    'dual-hole-right-size': measurement('24', 'inches'),
    'dual-hole-left-offset': measurement('9', 'inches'),
    'dual-hole-right-offset': measurement('15', 'inches'),
    'dual-hole-center-spacing': measurement('33', 'inches'),
    'dual-hole-edge-spacing': measurement('6', 'inches'),
    'dual-hole-left-wall-center': measurement('24', 'inches'),
    'dual-hole-right-wall-center': measurement('27', 'inches'),
    'dual-hole-left-push': measurement('18', 'inches'),
    'dual-hole-right-push': measurement('15', 'inches'),
  },
  separationDriver: 'gap',
  offsetDriver: 'push',
  drawingDisplayUnits: { offset: 'inches', separation: 'inches' },
};

/**
 * Field entries of a length and its unit select (`{id}-unit`).
 * @param {string} id
 * @param {string} value
 * @param {string} unit
 */
const lengthField = (id, value, unit) => [[id, value], [`${id}-unit`, unit]];

export const SEED_KO_BOX_STATE = {
  fields: Object.fromEntries([
    ['ko-box-unit-weight', '4000'], ['ko-box-weight-unit', 'lb'], ['ko-box-price-per-cy', '1000'],
    ['ko-box-deduct-panels-price', true],
    ...lengthField('ko-box-inside-length', '4', 'feet'),
    ...lengthField('ko-box-inside-width', '4', 'feet'),
    ...lengthField('ko-box-height', '4', 'feet'),
    ...lengthField('ko-box-top-wall-thickness', '5.5', 'inches'),
    ...lengthField('ko-box-bottom-wall-thickness', '6.5', 'inches'),
    ...lengthField('ko-box-floor-thickness', '6', 'inches'),
    ...lengthField('ko-box-panel-bottom-clearance', '6', 'inches'),
    ...lengthField('ko-box-panel-top-clearance', '6', 'inches'),
    ...lengthField('ko-box-panel-transition', '2', 'inches'),
    ...lengthField('ko-box-length-panel-width', '4', 'feet'),
    ...lengthField('ko-box-length-panel-height', '3.5', 'feet'),
    ...lengthField('ko-box-length-panel-thickness', '3', 'inches'),
    ['ko-box-length-panel-qty', '2'],
    ...lengthField('ko-box-width-panel-width', '4', 'feet'),
    ...lengthField('ko-box-width-panel-height', '3.5', 'feet'),
    ...lengthField('ko-box-width-panel-thickness', '3', 'inches'),
    ['ko-box-width-panel-qty', '2'],
    ['ko-box-top-joint', STANDARD_JOINT_ID], ['ko-box-bottom-joint', ''],
    ['ko-box-coating', ''], ['ko-box-coating-coverage', '50'], ['ko-box-coating-inside', true],
    ['ko-box-coating-outside', true], ['ko-box-coating-coats', '1'], ['ko-box-coating-square-footage-only', false],
    ['ko-box-coating-include-outside-top', true], ['ko-box-coating-include-under-bottom', true],
    ['ko-box-coating-include-inside-top-underside', true],
    ['ko-box-sealant', ''], ['ko-box-sealant-unit-type', 'roll'], ['ko-box-sealant-lap', '0'],
    ['ko-box-sealant-passes', '1'], ['ko-box-sealant-rounding-method', 'nearest'],
    ['ko-box-sealant-rounding-increment', 'whole'], ['ko-box-sealant-rounding-custom', '1'],
    ['ko-box-velmar-zero-side', 'length'],
  ]),
  materials: { coatingExpanded: false, sealantExpanded: false },
  breakdownExpanded: false,
};

export const SEED_PIPE_SKEW_STATE = {
  holeSize: '24', holeSizeUnit: 'inches', wallThickness: '6', wallThicknessUnit: 'inches', angle: '45',
  clearance: '2', clearanceUnit: 'inches', rounding: '1', roundingUnit: 'feet',
};

const EMPTY_WALL_OPENING_ROW = {
  width: '0', height: '0', unit: 'inches', part: 'base', allocation: '100', quantity: '0',
  roundHeightManual: false, quantityManual: false,
};

export const SEED_BOX_CULVERT_STATE = {
  fields: Object.fromEntries([
    ...lengthField('box-culvert-length', '12', 'feet'),
    ...lengthField('box-culvert-width', '6', 'feet'),
    ...lengthField('box-culvert-height', '8', 'feet'),
    ...lengthField('box-culvert-wall-thickness', '12', 'inches'),
    ...lengthField('box-culvert-haunch-size', '12', 'inches'),
    ...lengthField('box-culvert-wall-left', '12', 'inches'),
    ...lengthField('box-culvert-wall-right', '12', 'inches'),
    ...lengthField('box-culvert-wall-top', '12', 'inches'),
    ...lengthField('box-culvert-wall-bottom', '12', 'inches'),
  ]),
  wallOpeningsExpanded: false,
  advancedOverridesExpanded: false,
  roundOpenings: [{ ...EMPTY_WALL_OPENING_ROW }],
  rectOpenings: [{ ...EMPTY_WALL_OPENING_ROW }],
};

/** Six random base-36 characters, as in generated record ids. */
export function randomIdSuffix() {
  let text = '';
  while (text.length < 6) text += Math.floor(Math.random() * 36).toString(36);
  return text;
}

/** @param {Date} now */
export function seedPipeTakeoffState(now) {
  const category = 'HDPE Perforated';
  return {
    entries: [{
      id: `pipe-entry-${now.getTime().toString(36)}-${randomIdSuffix()}`,
      page: '', category, size: '', suffix: '', lengthFt: 0, missingSizeStartedAt: 0, reviewed: false,
    }],
    activeCategory: category,
    activeSize: '24',
    activeSuffix: 'RCP',
    activeType: category,
    currentFilePath: '',
    pipeListCollapsed: false,
    pipeTotalsCollapsed: true,
    pipeLengthUnit: 'feet',
  };
}

/**
 * Every seeded local-storage key with its value, in seeding order.
 * @param {Date} now
 * @returns {[key: string, value: unknown][]}
 */
export function firstRunSeeds(now) {
  return [
    ['dovrin.globalSettings', firstRunSettings()],
    ['dovrin.companyCoatingSettingsUnits.v1', 'imperial'],
    ['dovrin.companyCoatings.v1', SEED_COATINGS],
    ['dovrin.companyJoints.v1', SEED_JOINT_DESIGNS],
    ['dovrin.companySealantSettingsUnits.v1', 'imperial'],
    ['dovrin.companySealants.v1', SEED_SEALANTS],
    ['dovrin.defaultJointDesignId.v1', MANHOLE_48_JOINT_ID],
    ['dovrin.dualHoleState.v1', SEED_DUAL_HOLE_STATE],
    ['dovrin.koBox.formState.v1', SEED_KO_BOX_STATE],
    ['dovrin.pipeSkew.state.v1', SEED_PIPE_SKEW_STATE],
    ['dovrin.pipeTakeoffState.v1', seedPipeTakeoffState(now)],
    ['dovrin.settingsSectionCollapse.v1', SEED_SECTION_COLLAPSE],
    ['dovrin.showBreakdownJoints.v1', false],
    ['dovrin.structureSizeTableUnits.v1', { boxes: 'feet', manholes: 'inches' }],
    ['dovrin.topHoleLocationPresets.v1', seedTopHoleLocationPresets()],
    ['dovrin.topSizePresets.v1', SEED_BOX_SIZES],
    ['velmar.boxCulvert.state.v1', SEED_BOX_CULVERT_STATE],
  ];
}
