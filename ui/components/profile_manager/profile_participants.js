// Screens whose records belong in a profile register here at start-up, so the profile manager
// never reaches into a screen: each participant fills one member of the set-up record from its
// records and puts a profile's member back into them, built pane or not.

/**
 * A member of the set-up record and how to read it.
 * @typedef {object} SetupMember
 * @property {string} member the set-up member it fills ("manhole", …)
 * @property {number} order its place among the set-up's members (the framework's own are 10, 20 and 40)
 * @property {() => unknown} capture the member as it would be saved now, read from its records
 * @property {(value: unknown) => unknown} [comparable] the member as the change fingerprint compares it
 *   (without capture times and derived parts)
 */

/**
 * @typedef {object} ParticipantActions
 * @property {(value: unknown) => void | Promise<void>} apply replaces the screen's records with a profile's
 *   member and saves them as the screen's current state; a built pane shows them
 * @property {(controls: ReturnType<typeof import('./profile_record.js').legacyRequestControls>) => Promise<void>} [applyLegacyRequest]
 *   shows a legacy profile's request (one participant takes them)
 */

/** @typedef {SetupMember & ParticipantActions} ProfileParticipant */

/** @type {ProfileParticipant[]} */
const participants = [];

/** @param {ProfileParticipant} participant */
export function registerProfileParticipant(participant) {
  participants.push(participant);
  participants.sort((a, b) => a.order - b.order);
}

/** Every participant, in the order of their members. */
export function profileParticipants() {
  return [...participants];
}
