// A calculator workspace's member of a profile: its form record, its size list and the
// opening presets every workspace shares. Applying works on the records, so a workspace whose
// pane was never built takes the profile as well as a shown one.
import { registerProfileParticipant } from '../profile_manager/profile_participants.js';
import { withoutFormCaptureTime } from '../profile_manager/fingerprint.js';
import { presetSet, replacePresetSet } from '../opening_presets/preset_store.js';

/** @param {unknown} value @returns {value is Record<string, unknown>} */
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/**
 * @param {object} workspace
 * @param {string} workspace.member the set-up member ("custom_structure", "manhole")
 * @param {number} workspace.order its place in the set-up record
 * @param {import('../../framework/state/form_record.js').FormRecord} workspace.record
 * @param {string} workspace.sizesMember the member holding the workspace's size list
 * @param {() => unknown} workspace.captureSizes the size list as stored
 * @param {(sizes: unknown[]) => void | Promise<unknown>} workspace.applySizes stores and announces a profile's list
 * @param {import('../profile_manager/profile_participants.js').ProfileParticipant['applyLegacyRequest']} [workspace.applyLegacyRequest]
 */
export function registerWorkspaceParticipant({ member, order, record, sizesMember, captureSizes, applySizes, applyLegacyRequest }) {
  registerProfileParticipant({
    member,
    order,
    capture: () => ({ form_state: record.current(), [sizesMember]: captureSizes(), opening_presets: presetSet() }),
    async apply(value) {
      if (!isRecord(value)) return;
      const sizes = value[sizesMember];
      if (Array.isArray(sizes)) await applySizes(sizes);
      if (isRecord(value.opening_presets)) await replacePresetSet(value.opening_presets);
      if (isRecord(value.form_state)) await record.replace(value.form_state);
    },
    comparable: withoutFormCaptureTime,
    applyLegacyRequest,
  });
}
