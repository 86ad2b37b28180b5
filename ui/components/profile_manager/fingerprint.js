// The change fingerprint: the set-up as JSON text with every object's keys sorted and the
// form-state capture times and the pipe catalog's derived types left out, so equal texts mean an
// unchanged set-up.

export const FINGERPRINT_MEMBERS = /** @type {const} */ (['app_settings', 'settings_catalogs', 'pipe_takeoff_settings', 'joint_designs', 'custom_structure', 'manhole']);

/**
 * @param {unknown} value
 * @returns {unknown}
 */
function sortedKeys(value) {
  if (Array.isArray(value)) return value.map(sortedKeys);
  if (value === null || typeof value !== 'object') return value;
  /** @type {Record<string, unknown>} */
  const sorted = {};
  for (const key of Object.keys(value).sort()) sorted[key] = sortedKeys(/** @type {Record<string, unknown>} */ (value)[key]);
  return sorted;
}

/** @param {unknown} workspace @returns {unknown} */
function withoutCaptureTime(workspace) {
  if (workspace === null || typeof workspace !== 'object' || Array.isArray(workspace)) return workspace;
  const record = /** @type {Record<string, unknown>} */ (workspace);
  const form = record.form_state;
  if (form === null || typeof form !== 'object' || Array.isArray(form)) return workspace;
  const { saved_at: _savedAt, ...rest } = /** @type {Record<string, unknown>} */ (form);
  return { ...record, form_state: rest };
}

/**
 * The pipe catalog without `types`: they mirror `pipes` and get new ids at every load.
 * @param {unknown} catalog
 */
function withoutDerivedTypes(catalog) {
  if (catalog === null || typeof catalog !== 'object' || Array.isArray(catalog)) return catalog;
  const { types: _types, ...rest } = /** @type {Record<string, unknown>} */ (catalog);
  return rest;
}

/**
 * @param {Record<string, unknown>} setup a set-up record (or a profile's `data`)
 */
export function setupFingerprint(setup) {
  /** @type {Record<string, unknown>} */
  const picked = {};
  for (const member of FINGERPRINT_MEMBERS) {
    const value = setup?.[member];
    if (member === 'custom_structure' || member === 'manhole') picked[member] = withoutCaptureTime(value);
    else picked[member] = member === 'pipe_takeoff_settings' ? withoutDerivedTypes(value) : value;
  }
  return JSON.stringify(sortedKeys(picked));
}
