// Where the pipe catalog lives: local storage, mirrored to the host's store file. Every
// write is normalised and announced; host saves wait for the host's copy to be read at
// start and then follow 150 ms after the last change.
import { hasHost, invoke } from '../../framework/host/host.js';
import { hasStoredKey, writeStoredJson } from '../../framework/state/local_store.js';
import { builtInCatalog, normaliseCatalog } from './pipe_catalog.js';
import { PIPE_CATALOG_KEY } from './defaults.js';

/** @typedef {import('./pipe_catalog.js').PipeCatalog} PipeCatalog */
/** @typedef {'init' | 'file' | 'settings' | 'import' | 'takeoff'} CatalogSource */

export const PIPE_CATALOG_CHANGED_EVENT = 'dovrin-pipe-takeoff-settings-changed';
const HOST_SAVE_DELAY_MS = 150;

/** @type {{ raw: string | null, catalog: PipeCatalog } | null} */
let cached = null;
let hostLoaded = false;
let hostSaveWanted = false;
/** @type {ReturnType<typeof setTimeout> | undefined} */
let hostSaveTimer;

/** The stored catalog, normalised (re-read only when the stored text changed). */
export function readCatalog() {
  let raw = null;
  try {
    raw = globalThis.localStorage.getItem(PIPE_CATALOG_KEY);
  } catch (error) {
    console.error('Failed to load pipe takeoff settings:', error);
  }
  if (cached && cached.raw === raw) return cached.catalog;
  let parsed = null;
  try {
    parsed = raw === null ? null : JSON.parse(raw);
  } catch (error) {
    console.error('Failed to load pipe takeoff settings:', error);
  }
  cached = { raw, catalog: parsed === null ? builtInCatalog() : normaliseCatalog(parsed) };
  return cached.catalog;
}

function saveToHostNow() {
  hostSaveWanted = false;
  invoke('cmd_save_pipe_takeoff_settings', { data: readCatalog() })
    .catch((error) => console.error('Failed to save pipe takeoff settings:', error));
}

function scheduleHostSave() {
  if (!hasHost()) return;
  hostSaveWanted = true;
  if (!hostLoaded) return;
  clearTimeout(hostSaveTimer);
  hostSaveTimer = setTimeout(saveToHostNow, HOST_SAVE_DELAY_MS);
}

/**
 * Normalises, stores and announces a catalog; sources other than "init" and "file" are
 * also sent to the host.
 * @param {unknown} record
 * @param {CatalogSource} source
 * @returns {PipeCatalog}
 */
export function storeCatalog(record, source) {
  const catalog = normaliseCatalog(record);
  try {
    writeStoredJson(PIPE_CATALOG_KEY, catalog);
  } catch (error) {
    console.error('Failed to save pipe takeoff settings:', error);
  }
  if (source !== 'init' && source !== 'file') scheduleHostSave();
  window.dispatchEvent(new CustomEvent(PIPE_CATALOG_CHANGED_EVENT, { detail: { source, settings: catalog } }));
  return catalog;
}

/**
 * Seeds the catalog when nothing is stored, then reconciles it with the host's file: the
 * host's pipes win; without them the local catalog is sent to the host.
 */
export async function startCatalogSync() {
  if (!hasStoredKey(PIPE_CATALOG_KEY)) storeCatalog(builtInCatalog(), 'init');
  if (!hasHost()) return;
  try {
    const fromHost = await invoke('cmd_load_pipe_takeoff_settings');
    if (fromHost && Array.isArray(fromHost.pipes) && fromHost.pipes.length) storeCatalog(fromHost, 'file');
    else if (readCatalog().pipes.length) hostSaveWanted = true;
  } catch (error) {
    console.error('Failed to load pipe takeoff settings:', error);
  }
  hostLoaded = true;
  if (hostSaveWanted) saveToHostNow();
}
