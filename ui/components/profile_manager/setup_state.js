// The application's set-up as a profile holds it: captured from the stores that own each
// part, and applied back through them with their change events (source "profile").
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { getSettings, replaceSettings } from '../../framework/settings/settings_store.js';
import { firstRunSeeds } from '../../framework/state/first_run.js';
import {
  COATINGS_KEY, SEALANTS_KEY, COATING_UNITS_KEY, SEALANT_UNITS_KEY, STRUCTURE_SIZE_UNITS_KEY, BOX_SIZES_KEY,
} from '../../framework/settings/company_defaults.js';
import { loadJointDesigns, saveJointDesigns } from '../joint_library/joint_designs.js';
import { MANHOLE_SIZES_KEY, STRUCTURE_SIZES_CHANGED_EVENT, replaceManholeSizes } from '../structure_sizes/size_store.js';
import { COATINGS_CHANGED_EVENT, SEALANTS_CHANGED_EVENT } from '../coatings_sealants/catalog_store.js';
import { profileParticipants } from './profile_participants.js';
import { setupFingerprint } from './fingerprint.js';
import { isRecord } from './profile_record.js';

/** @typedef {import('./profile_record.js').SetupState} SetupState */

export const PROFILE_SOURCE = 'profile';

/** The catalog-state members and the local-storage keys their owners keep them under. */
const CATALOG_KEYS = {
  coating_settings_unit: COATING_UNITS_KEY,
  company_coatings: COATINGS_KEY,
  sealant_settings_unit: SEALANT_UNITS_KEY,
  company_sealants: SEALANTS_KEY,
  structure_size_table_units: STRUCTURE_SIZE_UNITS_KEY,
  manhole_size_presets: MANHOLE_SIZES_KEY,
  box_size_presets: BOX_SIZES_KEY,
  default_joint_design_id: 'dovrin.defaultJointDesignId.v1',
  show_breakdown_joints: 'dovrin.showBreakdownJoints.v1',
  top_hole_location_presets: 'dovrin.topHoleLocationPresets.v1',
};

/** Members that are lists: an unwritten key reads as an empty list, as its owner reads it. */
const LIST_MEMBERS = new Set(['company_coatings', 'company_sealants', 'manhole_size_presets', 'box_size_presets']);

/**
 * @param {string} name
 * @param {Record<string, unknown>} detail
 */
function announce(name, detail = {}) {
  window.dispatchEvent(new CustomEvent(name, { detail: { source: PROFILE_SOURCE, ...detail } }));
}

/** @returns {Record<string, unknown>} */
export function captureCatalogState() {
  /** @type {Record<string, unknown>} */
  const state = { version: 2 };
  for (const [member, key] of Object.entries(CATALOG_KEYS)) state[member] = readStoredJsonOr(key, LIST_MEMBERS.has(member) ? [] : null);
  return state;
}

/** The catalog state a fresh installation starts with. */
export function builtInCatalogState() {
  const seeds = new Map(firstRunSeeds(new Date()));
  /** @type {Record<string, unknown>} */
  const state = { version: 2 };
  for (const [member, key] of Object.entries(CATALOG_KEYS)) state[member] = seeds.has(key) ? seeds.get(key) : null;
  return state;
}

/**
 * The set-up's members the application itself keeps; the screens' members come from their
 * participants. `order` places each in the set-up record.
 * @type {import('./profile_participants.js').SetupMember[]}
 */
const FRAMEWORK_MEMBERS = [
  { member: 'app_settings', order: 10, capture: getSettings },
  { member: 'settings_catalogs', order: 20, capture: captureCatalogState },
  { member: 'joint_designs', order: 40, capture: loadJointDesigns },
];

/** Every member of the set-up, in record order. @returns {import('./profile_participants.js').SetupMember[]} */
function setupMembers() {
  return [...FRAMEWORK_MEMBERS, ...profileParticipants()].sort((a, b) => a.order - b.order);
}

/** The set-up as it would be saved now. @returns {SetupState} */
export function captureSetup() {
  return /** @type {SetupState} */ (structuredClone(Object.fromEntries(setupMembers().map(({ member, capture }) => [member, capture()]))));
}

/** The change fingerprint of a set-up record, the present one by default. @param {Record<string, unknown>} [setup] */
export function fingerprintOf(setup = captureSetup()) {
  return setupFingerprint(setup, setupMembers());
}

/** @param {Record<string, unknown>} catalogs */
async function applyCatalogState(catalogs) {
  for (const [member, key] of Object.entries(CATALOG_KEYS)) {
    if (member in catalogs && catalogs[member] !== null && member !== 'manhole_size_presets') writeStoredJson(key, catalogs[member]);
  }
  // Saved as every list is saved: an empty list is the built-in one, in both stores.
  if (Array.isArray(catalogs.manhole_size_presets)) await replaceManholeSizes(catalogs.manhole_size_presets, PROFILE_SOURCE);
  announce(COATINGS_CHANGED_EVENT);
  announce(SEALANTS_CHANGED_EVENT);
  announce(STRUCTURE_SIZES_CHANGED_EVENT, { kind: 'all' });
}

/**
 * Replaces the set-up with a profile's, part by part in a fixed order: the settings, the
 * joint library and the catalogs, then each screen's member.
 * @param {Record<string, any>} data the profile's set-up record
 * @param {() => Record<string, unknown>} catalogFallback the catalog state of a profile that has none
 */
export async function applySetup(data, catalogFallback) {
  if (isRecord(data.app_settings)) replaceSettings(data.app_settings, PROFILE_SOURCE);
  if (Array.isArray(data.joint_designs)) saveJointDesigns(data.joint_designs, PROFILE_SOURCE);
  await applyCatalogState(isRecord(data.settings_catalogs) ? data.settings_catalogs : catalogFallback());
  for (const participant of profileParticipants()) {
    if (participant.member in data) await participant.apply(data[participant.member]);
  }
}

/**
 * Adds a legacy profile's joint designs to the library (replacing same ids) and hands its
 * request to the participant that shows legacy requests.
 * @param {ReturnType<typeof import('./profile_record.js').legacyRequestControls>} controls
 */
export async function applyLegacyRequest(controls) {
  const participant = profileParticipants().find((candidate) => candidate.applyLegacyRequest);
  if (!participant?.applyLegacyRequest) throw new Error('No calculator can load this profile.');
  const added = controls.joints.designs;
  if (added.length) {
    const ids = new Set(added.map((design) => design.id));
    saveJointDesigns([...loadJointDesigns().filter((design) => !ids.has(design.id)), ...added], PROFILE_SOURCE);
  }
  await participant.applyLegacyRequest(controls);
}
