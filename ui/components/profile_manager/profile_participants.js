// Workspaces that keep their own form take part in profiles through this registry, so the
// profile manager never reaches into a screen: each registers how to capture and apply its
// snapshot under the profile member it fills ("custom_structure", "manhole").

/**
 * @typedef {object} ProfileParticipant
 * @property {() => unknown} captureFormState the workspace's snapshot as it would be saved now
 * @property {(snapshot: unknown) => void | Promise<void>} applyFormState shows the snapshot, stores it
 *   as the workspace's current state and recalculates
 * @property {(controls: ReturnType<typeof import('./profile_record.js').legacyRequestControls>) => void | Promise<void>} [applyLegacyRequest]
 *   fills the workspace from a legacy profile's request, shows it and calculates
 */

/** @type {Map<string, ProfileParticipant>} */
const participants = new Map();

/**
 * @param {'custom_structure' | 'manhole'} member
 * @param {ProfileParticipant} participant
 */
export function registerProfileParticipant(member, participant) {
  participants.set(member, participant);
}

/** @param {string} member */
export function profileParticipant(member) {
  return participants.get(member) ?? null;
}
