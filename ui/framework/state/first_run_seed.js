// Writes the first-run value of every seeded local-storage key that is missing. Present
// keys are never touched; one failing key does not stop the others.
import { firstRunSeeds } from './first_run.js';

/**
 * @param {Pick<Storage, 'getItem' | 'setItem'> | undefined} storage
 * @param {Date} [now]
 * @returns {string[]} the keys written
 */
export function seedLocalStorage(storage = globalThis.localStorage, now = new Date()) {
  /** @type {string[]} */
  const written = [];
  for (const [key, value] of firstRunSeeds(now)) {
    try {
      if (!storage) throw new Error('Local storage is not available.');
      if (storage.getItem(key) !== null) continue;
      storage.setItem(key, JSON.stringify(value));
      written.push(key);
    } catch (error) {
      console.error('Failed to seed first-run default:', error);
    }
  }
  return written;
}
