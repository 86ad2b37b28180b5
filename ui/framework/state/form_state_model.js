// The form-state snapshot of a workspace: validity and the choice between the local and the
// host copy at start-up.

/**
 * @typedef {{ value: string } | { checked: boolean }} FieldRecord
 * @typedef {object} RowRecord
 * @property {Record<string, FieldRecord>} fields
 * @property {string} wall_opening_group_id
 * @property {string} wall_opening_auto_fill
 * @property {string} wall_opening_continuation
 * @typedef {object} FormStateSnapshot
 * @property {1} version
 * @property {string} saved_at
 * @property {Record<string, FieldRecord>} fields
 * @property {Record<string, RowRecord[]>} rows by row table
 */

export const FORM_STATE_VERSION = 1;

/** Row attributes of the wall-opening logic, by their snapshot member. */
export const ROW_ATTRIBUTES = {
  wall_opening_group_id: 'data-wall-opening-group-id',
  wall_opening_auto_fill: 'data-wall-opening-auto-fill',
  wall_opening_continuation: 'data-wall-opening-continuation',
};

/** @param {unknown} value */
function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

/**
 * A snapshot counts only as a whole: version 1 with both `fields` and `rows`.
 * @param {unknown} snapshot
 * @returns {snapshot is FormStateSnapshot}
 */
export function isValidSnapshot(snapshot) {
  if (!isRecord(snapshot)) return false;
  const record = /** @type {Record<string, unknown>} */ (snapshot);
  return record.version === FORM_STATE_VERSION && isRecord(record.fields) && isRecord(record.rows);
}

/** @param {FormStateSnapshot} snapshot */
function savedAtMs(snapshot) {
  const ms = Date.parse(snapshot.saved_at);
  return Number.isFinite(ms) ? ms : 0;
}

/**
 * The snapshot restored at start-up. With `preferHost` a valid host snapshot wins outright;
 * otherwise the later valid one does, a tie keeping the local one.
 * @param {unknown} local
 * @param {unknown} host
 * @param {{ preferHost: boolean }} rule
 * @returns {FormStateSnapshot | null}
 */
export function chooseRestoredSnapshot(local, host, { preferHost }) {
  const localValid = isValidSnapshot(local);
  const hostValid = isValidSnapshot(host);
  if (hostValid && preferHost) return host;
  if (localValid && hostValid) return savedAtMs(host) > savedAtMs(local) ? host : local;
  if (localValid) return local;
  return hostValid ? host : null;
}
