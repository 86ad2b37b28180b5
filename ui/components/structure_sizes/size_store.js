// Where the company's structure sizes live: the box sizes among the custom workspace's size
// presets, the manhole sizes in local storage and in the host's store. Saving from the
// Settings page keeps the entries it does not edit.
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { hasHost, invoke } from '../../framework/host/host.js';
import { BOX_SIZES_KEY } from '../../framework/settings/company_defaults.js';
import { normaliseBoxSizes, normaliseManholeSizes, splitBoxPresets, splitManholeSizes, builtInBoxSizes } from './size_records.js';

/** @typedef {import('./size_records.js').SizeRecord} SizeRecord */

export const MANHOLE_SIZES_KEY = 'dovrin.manholeSizePresets.v1';
export const STRUCTURE_SIZES_CHANGED_EVENT = 'dovrin-structure-sizes-changed';

/**
 * @param {'boxes' | 'manholes'} kind
 * @param {string} source
 */
function announce(kind, source) {
  globalThis.dispatchEvent?.(new CustomEvent(STRUCTURE_SIZES_CHANGED_EVENT, { detail: { kind, source } }));
}

/** The company box sizes, sorted; the built-in box when there is none. */
export function readCompanyBoxSizes() {
  return normaliseBoxSizes(splitBoxPresets(readStoredJsonOr(BOX_SIZES_KEY, [])).boxes);
}

/** The company manhole sizes (not those made in the workspace), sorted. */
export function readCompanyManholeSizes() {
  return normaliseManholeSizes(splitManholeSizes(readStoredJsonOr(MANHOLE_SIZES_KEY, [])).company, { settingsPage: true });
}

/**
 * Stores the edited box sizes after the presets the page does not edit, and announces them.
 * @param {SizeRecord[]} edited
 * @param {string} [source]
 */
export function saveBoxSizes(edited, source = 'settings') {
  const { kept } = splitBoxPresets(readStoredJsonOr(BOX_SIZES_KEY, []));
  try {
    writeStoredJson(BOX_SIZES_KEY, [...kept, ...normaliseBoxSizes(edited)]);
  } catch (error) {
    console.error('Failed to save box sizes:', error);
  }
  announce('boxes', source);
}

/**
 * Stores the edited manhole sizes together with the workspace's own, locally and in the
 * host's store, and announces them.
 * @param {SizeRecord[]} edited
 * @param {string} [source]
 */
export async function saveManholeSizes(edited, source = 'settings') {
  const { workspace } = splitManholeSizes(readStoredJsonOr(MANHOLE_SIZES_KEY, []));
  const sizes = normaliseManholeSizes([...workspace, ...normaliseManholeSizes(edited, { settingsPage: true })], { settingsPage: true });
  try {
    writeStoredJson(MANHOLE_SIZES_KEY, sizes);
  } catch (error) {
    console.error('Failed to save manhole sizes:', error);
  }
  announce('manholes', source);
  if (!hasHost()) return;
  await invoke('cmd_save_manhole_size_presets', { data: sizes })
    .catch((error) => console.error('Failed to save manhole size presets:', error));
}

/**
 * Replaces the whole manhole size list, locally and in the host's store, and announces it.
 * The list is normalised first, so an empty one is the built-in list, never an empty file.
 * @param {unknown} list
 * @param {string} source
 * @returns {Promise<SizeRecord[]>} the list as stored
 */
export async function replaceManholeSizes(list, source) {
  const sizes = normaliseManholeSizes(list);
  try {
    writeStoredJson(MANHOLE_SIZES_KEY, sizes);
  } catch (error) {
    console.error('Failed to save manhole size presets:', error);
  }
  announce('manholes', source);
  if (hasHost()) {
    await invoke('cmd_save_manhole_size_presets', { data: sizes })
      .catch((error) => console.error('Failed to save manhole size presets:', error));
  }
  return sizes;
}

/**
 * Start-up: the host's list followed by the local one (a local record wins over a host one
 * with the same id), kept in both; the built-in list, kept locally, when neither has one.
 */
export async function loadManholeSizes() {
  /** @type {unknown[]} */
  let host = [];
  if (hasHost()) {
    try {
      const answer = await invoke('cmd_load_manhole_size_presets');
      if (Array.isArray(answer)) host = answer;
    } catch (error) {
      console.error('Failed to load manhole size presets:', error);
    }
  }
  const local = readStoredJsonOr(MANHOLE_SIZES_KEY, []);
  const merged = [...host, ...(Array.isArray(local) ? local : [])];
  if (merged.length) {
    await replaceManholeSizes(merged, 'calculator');
    return;
  }
  try {
    writeStoredJson(MANHOLE_SIZES_KEY, normaliseManholeSizes([]));
  } catch (error) {
    console.error('Failed to save manhole size presets:', error);
  }
}

/** Adds the built-in box to the size presets when they hold no company box size. */
export function seedBoxSizes() {
  const { boxes, kept } = splitBoxPresets(readStoredJsonOr(BOX_SIZES_KEY, []));
  if (normaliseBoxSizes(boxes, { withBuiltIn: false }).length) return;
  try {
    writeStoredJson(BOX_SIZES_KEY, [...kept, ...builtInBoxSizes()]);
  } catch (error) {
    console.error('Failed to save box sizes:', error);
  }
}
