// The opening presets of the custom workspace: kept in local storage member by member and
// in the host's "opening_presets.json"; the records live with the shared component.
export { OPENING_PRESETS_CHANGED_EVENT, OPENING_PRESET_KEYS, completePresetSet } from '../../components/opening_presets/preset_records.js';
