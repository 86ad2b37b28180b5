// The application's set-up as a profile holds it: captured from the stores that own each
// part, and applied back through them with their change events (source "profile").
import { hasHost, invoke } from '../../framework/host/host.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { getSettings, replaceSettings } from '../../framework/settings/settings_store.js';
import { firstRunSeeds } from '../../framework/state/first_run.js';
import { selectTab } from '../../framework/shell/shell_tabs.js';
import {
  COATINGS_KEY, SEALANTS_KEY, COATING_UNITS_KEY, SEALANT_UNITS_KEY, STRUCTURE_SIZE_UNITS_KEY, BOX_SIZES_KEY,
} from '../../framework/settings/company_defaults.js';
import { loadJointDesigns, saveJointDesigns } from '../joint_library/joint_designs.js';
import { MANHOLE_SIZES_KEY, STRUCTURE_SIZES_CHANGED_EVENT } from '../structure_sizes/size_store.js';
import { COATINGS_CHANGED_EVENT, SEALANTS_CHANGED_EVENT } from '../coatings_sealants/catalog_store.js';
import { presetSet } from '../opening_presets/preset_store.js';
import { OPENING_PRESET_KEYS, OPENING_PRESETS_CHANGED_EVENT, completePresetSet } from '../opening_presets/preset_records.js';
import { builtParticipant, captureWorkspaceForm, applyWorkspaceForm, assumeWorkspaceForm } from './profile_participants.js';
import { isRecord } from './profile_record.js';

/** @typedef {import('./profile_record.js').SetupState} SetupState */

export const PROFILE_SOURCE = 'profile';
const PIPE_CATALOG_KEY = 'dovrin.pipeTakeoffSettings.v1';
const PIPE_CATALOG_CHANGED_EVENT = 'dovrin-pipe-takeoff-settings-changed';
/** The tab a legacy profile's request is shown on. */
const CUSTOMS_TAB = 'custom-structure';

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

/**
 * @param {string} command @param {unknown} data @param {string} failure
 */
async function saveToHost(command, data, failure) {
  if (!hasHost()) return;
  await invoke(command, { data }).catch((error) => console.error(failure, error));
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


/** The set-up as it would be saved now. @returns {SetupState} */
export function captureSetup() {
  const openingPresets = presetSet();
  return structuredClone({
    app_settings: getSettings(),
    settings_catalogs: captureCatalogState(),
    pipe_takeoff_settings: readStoredJsonOr(PIPE_CATALOG_KEY, null),
    joint_designs: loadJointDesigns(),
    custom_structure: {
      form_state: captureWorkspaceForm('custom_structure'),
      top_size_presets: readStoredJsonOr(BOX_SIZES_KEY, []),
      opening_presets: openingPresets,
    },
    manhole: {
      form_state: captureWorkspaceForm('manhole'),
      manhole_size_presets: readStoredJsonOr(MANHOLE_SIZES_KEY, []),
      opening_presets: openingPresets,
    },
  });
}

/** @param {Record<string, unknown>} catalogs */
async function applyCatalogState(catalogs) {
  for (const [member, key] of Object.entries(CATALOG_KEYS)) {
    if (member in catalogs && catalogs[member] !== null) writeStoredJson(key, catalogs[member]);
  }
  announce(COATINGS_CHANGED_EVENT);
  announce(SEALANTS_CHANGED_EVENT);
  announce(STRUCTURE_SIZES_CHANGED_EVENT, { kind: 'all' });
  if (Array.isArray(catalogs.manhole_size_presets)) {
    await saveToHost('cmd_save_manhole_size_presets', catalogs.manhole_size_presets, 'Failed to save manhole size presets:');
  }
}

/** @param {unknown} presets */
async function applyOpeningPresets(presets) {
  if (!isRecord(presets)) return;
  const set = completePresetSet(presets);
  for (const [member, key] of Object.entries(OPENING_PRESET_KEYS)) writeStoredJson(key, set[/** @type {keyof typeof set} */ (member)]);
  announce(OPENING_PRESETS_CHANGED_EVENT, { presets: set });
  await saveToHost('cmd_save_opening_presets', set, 'Failed to save opening presets:');
}

/**
 * @param {'custom_structure' | 'manhole'} member
 * @param {unknown} workspace
 */
async function applyWorkspace(member, workspace) {
  if (!isRecord(workspace)) return;
  const sizesKey = member === 'manhole' ? 'manhole_size_presets' : 'top_size_presets';
  if (Array.isArray(workspace[sizesKey])) {
    writeStoredJson(member === 'manhole' ? MANHOLE_SIZES_KEY : BOX_SIZES_KEY, workspace[sizesKey]);
    announce(STRUCTURE_SIZES_CHANGED_EVENT, { kind: member === 'manhole' ? 'manholes' : 'boxes' });
    // The Manholes tab merges the host's list into the local one when it is built: both must hold the profile's.
    if (member === 'manhole') await saveToHost('cmd_save_manhole_size_presets', workspace[sizesKey], 'Failed to save manhole size presets:');
  }
  await applyOpeningPresets(workspace.opening_presets);
  if (isRecord(workspace.form_state)) await applyWorkspaceForm(member, workspace.form_state);
}

/**
 * The remembered profile made current at start-up: unbuilt workspaces count as showing its snapshots.
 * @param {Record<string, any>} data
 */
export function assumeSetup(data) {
  for (const member of /** @type {const} */ (['custom_structure', 'manhole'])) {
    const form = isRecord(data[member]) ? data[member].form_state : null;
    if (isRecord(form)) assumeWorkspaceForm(member, form);
  }
}

/**
 * Replaces the set-up with a profile's, part by part in a fixed order.
 * @param {Record<string, any>} data the profile's set-up record
 * @param {() => Record<string, unknown>} catalogFallback the catalog state of a profile that has none
 */
export async function applySetup(data, catalogFallback) {
  if (isRecord(data.app_settings)) replaceSettings(data.app_settings, PROFILE_SOURCE);
  if (Array.isArray(data.joint_designs)) saveJointDesigns(data.joint_designs, PROFILE_SOURCE);
  await applyCatalogState(isRecord(data.settings_catalogs) ? data.settings_catalogs : catalogFallback());
  const pipes = data.pipe_takeoff_settings;
  if (isRecord(pipes) && Array.isArray(pipes.pipes) && pipes.pipes.length) {
    writeStoredJson(PIPE_CATALOG_KEY, pipes);
    announce(PIPE_CATALOG_CHANGED_EVENT, { settings: pipes });
    await saveToHost('cmd_save_pipe_takeoff_settings', pipes, 'Failed to save pipe takeoff settings:');
  }
  await applyWorkspace('custom_structure', data.custom_structure);
  await applyWorkspace('manhole', data.manhole);
}

/**
 * Shows the Customs tab (building its workspace the first time), adds a legacy profile's
 * joint designs to the library (replacing same ids) and hands the request to the workspace.
 * @param {ReturnType<typeof import('./profile_record.js').legacyRequestControls>} controls
 */
export async function applyLegacyRequest(controls) {
  selectTab(CUSTOMS_TAB);
  const participant = await builtParticipant('custom_structure');
  if (!participant.applyLegacyRequest) throw new Error('The Customs workspace cannot load this profile yet.');
  const added = controls.joints.designs;
  if (added.length) {
    const ids = new Set(added.map((design) => design.id));
    saveJointDesigns([...loadJointDesigns().filter((design) => !ids.has(design.id)), ...added], PROFILE_SOURCE);
  }
  await participant.applyLegacyRequest(controls);
}
