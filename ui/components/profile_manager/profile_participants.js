// Workspaces that keep their own form take part in profiles through this registry, so the
// profile manager never reaches into a screen: each registers how to capture and apply its
// snapshot under the profile member it fills ("custom_structure", "manhole").

/**
 * @typedef {object} ProfileParticipant
 * @property {() => unknown} captureFormState the workspace's snapshot as it would be saved now
 * @property {(snapshot: unknown) => void | Promise<void>} applyFormState shows the snapshot, stores it
 *   as the workspace's current state and recalculates
 * @property {(controls: ReturnType<typeof import('./profile_record.js').legacyRequestControls>) => void | Promise<void>} [applyLegacyRequest]
 *   fills the workspace's tab that is shown from a legacy profile's request, stores it as the
 *   workspace's current state and calculates
 */

/** @type {Map<string, ProfileParticipant>} */
const participants = new Map();
/** Snapshots of workspaces not built yet: what they hold as far as profiles know. */
const unbuilt = new Map();
/** Of those, the ones a loaded profile gave, shown once the workspace is built. */
const toApply = new Set();
/** @type {Map<string, ((participant: ProfileParticipant) => void)[]>} */
const waiting = new Map();

/**
 * Called once the workspace is built and has restored its own state; a profile loaded
 * before then is shown now.
 * @param {'custom_structure' | 'manhole'} member
 * @param {ProfileParticipant} participant
 */
export function registerProfileParticipant(member, participant) {
  participants.set(member, participant);
  const snapshot = unbuilt.get(member);
  const apply = toApply.has(member);
  unbuilt.delete(member);
  toApply.delete(member);
  if (apply) {
    Promise.resolve(participant.applyFormState(snapshot))
      .catch((error) => console.error('Failed to show the profile in a workspace:', error));
  }
  for (const resolve of waiting.get(member) ?? []) resolve(participant);
  waiting.delete(member);
}

/**
 * The participant once its workspace is built (at once when it is).
 * @param {'custom_structure' | 'manhole'} member
 * @returns {Promise<ProfileParticipant>}
 */
export function builtParticipant(member) {
  const participant = participants.get(member);
  if (participant) return Promise.resolve(participant);
  return new Promise((resolve) => waiting.set(member, [...(waiting.get(member) ?? []), resolve]));
}

/** The workspace's snapshot as a profile would save it now. @param {string} member */
export function captureWorkspaceForm(member) {
  const participant = participants.get(member);
  return participant ? participant.captureFormState() : unbuilt.get(member) ?? null;
}

/**
 * Shows a profile's snapshot, at once or when the workspace is built.
 * @param {string} member @param {unknown} snapshot
 */
export async function applyWorkspaceForm(member, snapshot) {
  const participant = participants.get(member);
  if (participant) {
    await participant.applyFormState(snapshot);
    return;
  }
  unbuilt.set(member, snapshot);
  toApply.add(member);
}

/**
 * A profile made current without being applied: an unbuilt workspace counts as holding its
 * snapshot, so that not opening the workspace is no change.
 * @param {string} member @param {unknown} snapshot
 */
export function assumeWorkspaceForm(member, snapshot) {
  if (!participants.has(member) && !toApply.has(member)) unbuilt.set(member, snapshot);
}
