// The change fingerprint: the set-up's members as JSON text with every object's keys sorted,
// each member as its participant compares it (capture times and derived parts left out), so
// equal texts mean an unchanged set-up.

/** @typedef {{ member: string, comparable?: (value: unknown) => unknown }} FingerprintMember */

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

/**
 * A workspace member without the capture time of its form-state snapshot.
 * @param {unknown} workspace
 * @returns {unknown}
 */
export function withoutFormCaptureTime(workspace) {
  if (workspace === null || typeof workspace !== 'object' || Array.isArray(workspace)) return workspace;
  const record = /** @type {Record<string, unknown>} */ (workspace);
  const form = record.form_state;
  if (form === null || typeof form !== 'object' || Array.isArray(form)) return workspace;
  const { saved_at: _savedAt, ...rest } = /** @type {Record<string, unknown>} */ (form);
  return { ...record, form_state: rest };
}

/**
 * @param {Record<string, unknown>} setup a set-up record (or a profile's `data`)
 * @param {FingerprintMember[]} members the set-up's members
 */
export function setupFingerprint(setup, members) {
  /** @type {Record<string, unknown>} */
  const picked = {};
  for (const { member, comparable } of members) {
    const value = setup?.[member];
    picked[member] = comparable ? comparable(value) : value;
  }
  return JSON.stringify(sortedKeys(picked));
}
