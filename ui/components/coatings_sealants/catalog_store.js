// The company's coating and sealant catalogs in local storage, and their change events.
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import { COATINGS_KEY, SEALANTS_KEY } from '../../framework/settings/company_defaults.js';
import { coatingCatalog, sealantCatalog, normaliseCoatingList, normaliseSealantList } from './catalog_records.js';

/** @typedef {import('./catalog_records.js').Coating} Coating */
/** @typedef {import('./catalog_records.js').Sealant} Sealant */

export const COATINGS_CHANGED_EVENT = 'dovrin-coatings-changed';
export const SEALANTS_CHANGED_EVENT = 'dovrin-sealants-changed';

/**
 * The stored value, or undefined when storage cannot be read (an empty catalog).
 * @param {string} key
 */
function storedCatalog(key) {
  try {
    return readStoredJson(key);
  } catch {
    return undefined;
  }
}

/** @returns {Coating[]} */
export function readCoatings() {
  return coatingCatalog(storedCatalog(COATINGS_KEY));
}

/** @returns {Sealant[]} */
export function readSealants() {
  return sealantCatalog(storedCatalog(SEALANTS_KEY));
}

/**
 * @param {string} key
 * @param {unknown} list
 * @param {string} event
 * @param {string} member
 * @param {() => unknown[]} readBack
 * @param {string} source
 */
function writeCatalog(key, list, event, member, readBack, source) {
  try {
    writeStoredJson(key, list);
  } catch (error) {
    console.error(`Failed to save ${member}:`, error);
  }
  globalThis.dispatchEvent?.(new CustomEvent(event, { detail: { source, [member]: readBack() } }));
}

/**
 * Stores the normalised list (the default list when it is empty) and announces it.
 * @param {unknown[]} coatings
 * @param {string} [source]
 */
export function writeCoatings(coatings, source = 'settings') {
  writeCatalog(COATINGS_KEY, coatingCatalog(coatings), COATINGS_CHANGED_EVENT, 'coatings', readCoatings, source);
}

/**
 * @param {unknown[]} sealants
 * @param {string} [source]
 */
export function writeSealants(sealants, source = 'settings') {
  writeCatalog(SEALANTS_KEY, sealantCatalog(sealants), SEALANTS_CHANGED_EVENT, 'sealants', readSealants, source);
}

/**
 * @param {string} event
 * @param {(detail: any) => void} handler
 */
function subscribe(event, handler) {
  const listener = (/** @type {Event} */ e) => handler(/** @type {CustomEvent} */ (e).detail ?? {});
  globalThis.addEventListener?.(event, listener);
  return () => globalThis.removeEventListener?.(event, listener);
}

/**
 * Calls `handler` with the event detail on every coatings change; answers the unsubscribe.
 * @param {(detail: { source?: string, coatings?: Coating[] }) => void} handler
 */
export const onCoatingsChanged = (handler) => subscribe(COATINGS_CHANGED_EVENT, handler);

/** @param {(detail: { source?: string, sealants?: Sealant[] }) => void} handler */
export const onSealantsChanged = (handler) => subscribe(SEALANTS_CHANGED_EVENT, handler);

/**
 * Whether the catalog under `key` reads empty; a stored text that could not be used is
 * logged before it is replaced, so that it can still be recovered.
 * @param {string} key
 * @param {(stored: unknown) => unknown[]} normalise
 */
function readsEmpty(key, normalise) {
  if (normalise(storedCatalog(key)).length) return false;
  let text = null;
  try {
    text = globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    // No storage: nothing to keep.
  }
  if (text && text.trim() !== '[]') console.error(`Replaced the unreadable catalog ${key}:`, text);
  return true;
}

/** Writes back, with their default lists, the catalogs that read empty. */
export function seedEmptyCatalogs() {
  if (readsEmpty(COATINGS_KEY, normaliseCoatingList)) writeCoatings([], 'init');
  if (readsEmpty(SEALANTS_KEY, normaliseSealantList)) writeSealants([], 'init');
}
