// JSON values in the web view's local storage. Reads and writes throw on storage failures
// so that each caller can report them with its own console prefix.

/** @returns {Storage} */
function storage() {
  const store = globalThis.localStorage;
  if (!store) throw new Error('Local storage is not available.');
  return store;
}

/**
 * The parsed value under `key`, or undefined when the key is absent.
 * @param {string} key
 * @returns {unknown}
 */
export function readStoredJson(key) {
  const text = storage().getItem(key);
  return text === null ? undefined : JSON.parse(text);
}

/**
 * @param {string} key
 * @param {unknown} value
 */
export function writeStoredJson(key, value) {
  storage().setItem(key, JSON.stringify(value));
}

/** @param {string} key */
export function hasStoredKey(key) {
  return storage().getItem(key) !== null;
}

/**
 * The parsed value, or `fallback` when it is absent or unreadable (failures are silent).
 * @template T
 * @param {string} key
 * @param {T} fallback
 * @returns {unknown | T}
 */
export function readStoredJsonOr(key, fallback) {
  try {
    const value = readStoredJson(key);
    return value === undefined ? fallback : value;
  } catch {
    return fallback;
  }
}
