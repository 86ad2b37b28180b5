// The opening presets of the custom workspace: kept in local storage member by member and
// in the host's "opening_presets.json".

/** Fired when the opening presets are replaced, so that a screen holding them in memory reloads; detail {source, presets}. */
export const OPENING_PRESETS_CHANGED_EVENT = 'dovrin-opening-presets-changed';

/** Local-storage key of each member of an opening preset set. */
export const OPENING_PRESET_KEYS = {
  round: 'dovrin.roundOpeningPresets',
  rect: 'dovrin.rectOpeningPresets',
  wall_round: 'dovrin.wallRoundOpeningPresets',
  wall_rect: 'dovrin.wallRectOpeningPresets',
  deleted_round: 'dovrin.deletedRoundOpeningPresets',
  deleted_rect: 'dovrin.deletedRectOpeningPresets',
  deleted_wall_round: 'dovrin.deletedWallRoundOpeningPresets',
  deleted_wall_rect: 'dovrin.deletedWallRectOpeningPresets',
};

/**
 * A full preset set from a stored or packaged one: every member an array.
 * @param {Record<string, unknown>} stored
 * @returns {Record<keyof typeof OPENING_PRESET_KEYS, unknown[]>}
 */
export function completePresetSet(stored) {
  const members = /** @type {(keyof typeof OPENING_PRESET_KEYS)[]} */ (Object.keys(OPENING_PRESET_KEYS));
  return /** @type {Record<keyof typeof OPENING_PRESET_KEYS, unknown[]>} */ (Object.fromEntries(
    members.map((member) => [member, Array.isArray(stored[member]) ? stored[member] : []]),
  ));
}
