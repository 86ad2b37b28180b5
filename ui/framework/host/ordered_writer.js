// Sends values to a slow asynchronous store one at a time, newest last: while a write is
// in flight, later values wait and only the newest of them is written next. An older
// write can therefore never land after a newer one.

/**
 * @template T
 * @param {(value: T) => Promise<unknown>} write
 * @param {(error: unknown) => void} onError
 */
export function createOrderedWriter(write, onError) {
  /** @type {{ value: T } | null} */
  let waiting = null;
  /** @type {Promise<void> | null} */
  let draining = null;

  async function drain() {
    while (waiting) {
      const { value } = waiting;
      waiting = null;
      try {
        await write(value);
      } catch (error) {
        onError(error);
      }
    }
    draining = null;
  }

  return {
    /**
     * Queues `value`; resolves when it (or a newer value that replaced it) is written.
     * @param {T} value
     */
    save(value) {
      waiting = { value };
      if (!draining) draining = drain();
      return draining;
    },
  };
}
