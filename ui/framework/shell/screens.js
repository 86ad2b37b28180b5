// Where the calculator screens plug into the start-up: each registers itself when its
// module is imported, and the start-up builds them, runs their later start tasks and
// loads their saved state in the prescribed order.

/**
 * @typedef {object} Screen
 * @property {string} id the pane id
 * @property {() => void} [build] builds the screen (start-up step 5)
 * @property {() => void | Promise<void>} [start] starts after the tabs and window controls (step 8)
 * @property {() => Promise<void>} [loadSavedState] restores saved state (step 11, all in parallel)
 */

/** @type {Screen[]} */
const screens = [];

/** @param {Screen} screen */
export function registerScreen(screen) {
  screens.push(screen);
}

export function buildScreens() {
  for (const screen of screens) {
    try {
      screen.build?.();
    } catch (error) {
      console.error(`Failed to build ${screen.id}:`, error);
    }
  }
}

export async function startScreens() {
  for (const screen of screens) {
    try {
      await screen.start?.();
    } catch (error) {
      console.error(`Failed to start ${screen.id}:`, error);
    }
  }
}

export async function loadSavedStates() {
  const results = await Promise.allSettled(screens.map((screen) => screen.loadSavedState?.()));
  results.forEach((result, index) => {
    if (result.status === 'rejected') console.error(`Failed to load saved state of ${screens[index].id}:`, result.reason);
  });
}
