// What a fresh installation starts with, gathered from the parts of the UI that own the
// records: each owner lists its local-storage seeds and says how it goes back to them on
// "Restore First Run Defaults". The company defaults come first, then the screens.
import { COMPANY_DEFAULTS } from '../settings/company_defaults.js';

/** @typedef {[key: string, value: unknown]} SeedEntry */

/**
 * What an owner gets while the first-run defaults are restored. Change events and host
 * saves are queued and sent once every owner of the step has written its records, so that
 * a listener never reads a record another owner has yet to replace.
 * @typedef {object} RestoreContext
 * @property {Record<string, unknown>} packaged the host's packaged first-run lists (empty without a host)
 * @property {Map<string, unknown>} seeds every seed value by key, fresh copies
 * @property {Date} now
 * @property {string} source the `source` of every change the restore announces
 * @property {(name: string, detail?: Record<string, unknown>) => void} announce queues a window event with the restore's `source`
 * @property {(command: string, data: unknown, failurePrefix: string) => void} saveToHost queues a host save; a failure is only logged
 */

/**
 * @typedef {object} FirstRunOwner
 * @property {string} id
 * @property {(now: Date) => SeedEntry[]} [seeds] seed values, in the owner's order
 * @property {(restore: RestoreContext) => void} [restoreRecords] settings, catalogs and lists
 * @property {(restore: RestoreContext) => void} [restoreLibraries] the joint library and the opening presets, after every record
 */

/**
 * Seeded form fields of a length and its unit select (`{id}-unit`).
 * @param {string} id
 * @param {string} value
 * @param {string} unit
 * @returns {[string, string][]}
 */
export const lengthFieldSeed = (id, value, unit) => [[id, value], [`${id}-unit`, unit]];

/** The `source` of every change event the restore sends. */
export const RESTORE_SOURCE = 'restore-first-run';

/** @type {FirstRunOwner[]} */
const owners = [COMPANY_DEFAULTS];

/** @param {FirstRunOwner} owner */
export function registerFirstRunOwner(owner) {
  owners.push(owner);
}

/**
 * Every seeded local-storage key with its value: the owners in registration order.
 * @param {Date} now
 * @returns {SeedEntry[]}
 */
export function firstRunSeeds(now) {
  return owners.flatMap((owner) => owner.seeds?.(now) ?? []);
}

/**
 * @param {string} name
 * @param {Record<string, unknown>} detail
 */
function announce(name, detail) {
  window.dispatchEvent(new CustomEvent(name, { detail: { source: RESTORE_SOURCE, ...detail } }));
}

/**
 * Runs one restore step over every owner, then its events, then its host saves in order.
 * @param {'restoreRecords' | 'restoreLibraries'} step
 * @param {Omit<RestoreContext, 'announce' | 'saveToHost'>} base
 * @param {boolean} withHost
 * @param {(command: string, args: Record<string, unknown>) => Promise<unknown>} invoke
 */
async function runRestoreStep(step, base, withHost, invoke) {
  /** @type {[string, Record<string, unknown>][]} */
  const events = [];
  /** @type {[string, unknown, string][]} */
  const saves = [];
  const context = {
    ...base,
    announce: (/** @type {string} */ name, detail = {}) => { events.push([name, detail]); },
    saveToHost: (/** @type {string} */ command, /** @type {unknown} */ data, /** @type {string} */ failurePrefix) => {
      saves.push([command, data, failurePrefix]);
    },
  };
  for (const owner of owners) owner[step]?.(context);
  for (const [name, detail] of events) announce(name, detail);
  if (!withHost) return;
  for (const [command, data, failurePrefix] of saves) {
    // Local storage stays the working copy when the host cannot save.
    await invoke(command, { data }).catch((error) => console.error(failurePrefix, error));
  }
}

/**
 * Puts every owner's records back to their first-run values.
 * @param {{ packaged: Record<string, unknown>, now?: Date, withHost: boolean, invoke: (command: string, args: Record<string, unknown>) => Promise<unknown> }} options
 */
export async function restoreFirstRunRecords({ packaged, now = new Date(), withHost, invoke }) {
  const seeds = new Map(firstRunSeeds(now).map(([key, value]) => [key, structuredClone(value)]));
  const base = { packaged, seeds, now, source: RESTORE_SOURCE };
  await runRestoreStep('restoreRecords', base, withHost, invoke);
  await runRestoreStep('restoreLibraries', base, withHost, invoke);
}
