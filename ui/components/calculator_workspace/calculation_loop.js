// The recalculation loop of a calculator workspace: a computation runs 300 ms after the last
// edit (or at once), a later one supersedes one still waiting for the host, nothing is
// scheduled while the workspace fills its own form quietly, and an engine error shows once as a
// blocking message while the previous results stay.
import { messageDialog } from '../../framework/widgets/dialog.js';

const CALCULATION_DELAY_MS = 300;

/**
 * @param {(isCurrent: () => boolean) => Promise<void>} calculate one computation; `isCurrent()`
 *   turns false once a later one has started (or the loop was cancelled), and its answer is then dropped
 */
export function createCalculationLoop(calculate) {
  let quiet = false;
  let generation = 0;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let timer;
  let alertOpen = false;

  function run() {
    const id = ++generation;
    return calculate(() => id === generation);
  }

  return {
    /** Whether the workspace is filling its form itself, so its events are no edits. */
    isQuiet: () => quiet,
    /**
     * Runs `change` with recalculation held back.
     * @param {() => void} change
     */
    quietly(change) {
      quiet = true;
      try {
        change();
      } finally {
        quiet = false;
      }
    },
    /** Computes after `delay` ms, in place of one still waiting. */
    soon(delay = CALCULATION_DELAY_MS) {
      if (quiet) return;
      clearTimeout(timer);
      timer = setTimeout(() => void run(), delay);
    },
    /** Computes at once in place of a waiting computation; settles when the results are drawn. */
    now() {
      clearTimeout(timer);
      return run();
    },
    /** Drops a waiting or running computation (the form was cleared). */
    cancel() {
      clearTimeout(timer);
      ++generation;
    },
    /** A blocking message; the previous results stay. @param {string} message */
    showError(message) {
      if (alertOpen) return;
      alertOpen = true;
      void messageDialog('Error', `Error: ${message}`).finally(() => { alertOpen = false; });
    },
  };
}
