// The form-state snapshot of a workspace: validity, the choice between the local and the
// host copy at start-up, and the repair of an old manhole riser height.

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
 * @property {Partial<Record<RowTableKey, RowRecord[]>>} rows
 * @typedef {'risers' | 'round_openings' | 'rect_openings' | 'wall_round_openings' | 'wall_rect_openings'} RowTableKey
 */

export const FORM_STATE_VERSION = 1;

/** Row tables and the attribute that marks their row elements. @type {Record<RowTableKey, string>} */
export const ROW_TABLE_MARKERS = {
  risers: 'data-riser-row',
  round_openings: 'data-round-opening-row',
  rect_openings: 'data-rect-opening-row',
  wall_round_openings: 'data-wall-round-opening-row',
  wall_rect_openings: 'data-wall-rect-opening-row',
};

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

/**
 * A copy in which riser heights that older versions saved as "42993" inches read
 * 4 feet again.
 * @param {FormStateSnapshot} snapshot
 * @returns {FormStateSnapshot}
 */
export function repairLegacyRiserHeights(snapshot) {
  const copy = structuredClone(snapshot);
  for (const row of copy.rows.risers ?? []) {
    const height = /** @type {{ value?: unknown } | undefined} */ (row?.fields?.['riser-height']);
    const unit = /** @type {{ value?: unknown } | undefined} */ (row?.fields?.['riser-height-unit']);
    if (typeof height?.value === 'string' && height.value.trim() === '42993' && unit?.value === 'inches') {
      row.fields['riser-height'] = { value: '4' };
      row.fields['riser-height-unit'] = { value: 'feet' };
    }
  }
  return copy;
}
