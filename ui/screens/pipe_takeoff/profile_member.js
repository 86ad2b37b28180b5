// The pipe catalog's member of a profile, as stored; a profile's catalog replaces it only
// when it lists pipes.
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { hasHost, invoke } from '../../framework/host/host.js';
import { PIPE_CATALOG_KEY } from './defaults.js';

/** @param {unknown} value @returns {value is Record<string, unknown>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/**
 * The catalog without `types`: they mirror `pipes` and get new ids at every load, so a
 * profile's catalog compares equal to the same catalog loaded again.
 * @param {unknown} catalog
 */
export function withoutDerivedTypes(catalog) {
  if (!isRecord(catalog)) return catalog;
  const { types: _types, ...rest } = catalog;
  return rest;
}

/** @type {import('../../components/profile_manager/profile_participants.js').ProfileParticipant} */
export const PIPE_CATALOG_MEMBER = {
  member: 'pipe_takeoff_settings',
  order: 30,
  capture: () => readStoredJsonOr(PIPE_CATALOG_KEY, null),
  async apply(catalog) {
    if (!isRecord(catalog) || !Array.isArray(catalog.pipes) || !catalog.pipes.length) return;
    writeStoredJson(PIPE_CATALOG_KEY, catalog);
    window.dispatchEvent(new CustomEvent('dovrin-pipe-takeoff-settings-changed', { detail: { source: 'profile', settings: catalog } }));
    if (!hasHost()) return;
    await invoke('cmd_save_pipe_takeoff_settings', { data: catalog }).catch((error) => console.error('Failed to save pipe takeoff settings:', error));
  },
  comparable: withoutDerivedTypes,
};
