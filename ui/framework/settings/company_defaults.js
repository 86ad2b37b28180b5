// The company records a fresh installation starts with: the global settings, the joint
// library, the coating and sealant catalogs, the default structure sizes and the Settings
// page's section state; and how "Restore First Run Defaults" puts them back.
import { firstRunSettings } from './settings_model.js';
import { replaceSettings, SETTINGS_KEY } from './settings_store.js';
import { writeStoredJson } from '../state/local_store.js';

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


export const COATINGS_KEY = 'dovrin.companyCoatings.v1';
export const SEALANTS_KEY = 'dovrin.companySealants.v1';
export const JOINTS_KEY = 'dovrin.companyJoints.v1';
export const COATING_UNITS_KEY = 'dovrin.companyCoatingSettingsUnits.v1';
export const SEALANT_UNITS_KEY = 'dovrin.companySealantSettingsUnits.v1';
export const STRUCTURE_SIZE_UNITS_KEY = 'dovrin.structureSizeTableUnits.v1';
export const BOX_SIZES_KEY = 'dovrin.topSizePresets.v1';

/** Restored keys that go back to their seed value as they are. */
const RESEEDED_KEYS = [
  COATING_UNITS_KEY,
  SEALANT_UNITS_KEY,
  STRUCTURE_SIZE_UNITS_KEY,
  COATINGS_KEY,
  SEALANTS_KEY,
  BOX_SIZES_KEY,
  'dovrin.defaultJointDesignId.v1',
];

/** @type {import('../state/first_run.js').FirstRunOwner} */
export const COMPANY_DEFAULTS = {
  id: 'company-defaults',
  seeds: () => [
    [SETTINGS_KEY, firstRunSettings()],
    [COATING_UNITS_KEY, 'imperial'],
    [COATINGS_KEY, SEED_COATINGS],
    [JOINTS_KEY, SEED_JOINT_DESIGNS],
    [SEALANT_UNITS_KEY, 'imperial'],
    [SEALANTS_KEY, SEED_SEALANTS],
    ['dovrin.defaultJointDesignId.v1', MANHOLE_48_JOINT_ID],
    ['dovrin.settingsSectionCollapse.v1', SEED_SECTION_COLLAPSE],
    [STRUCTURE_SIZE_UNITS_KEY, { boxes: 'feet', manholes: 'inches' }],
    [BOX_SIZES_KEY, SEED_BOX_SIZES],
  ],
  restoreRecords({ seeds, announce, source }) {
    replaceSettings(seeds.get(SETTINGS_KEY), source);
    for (const key of RESEEDED_KEYS) writeStoredJson(key, seeds.get(key));
    announce('dovrin-coatings-changed', { coatings: seeds.get(COATINGS_KEY) });
    announce('dovrin-sealants-changed', { sealants: seeds.get(SEALANTS_KEY) });
    announce('dovrin-structure-sizes-changed', { kind: 'all' });
  },
  restoreLibraries({ seeds, announce }) {
    writeStoredJson(JOINTS_KEY, seeds.get(JOINTS_KEY));
    announce('joint-designs-updated');
  },
};
