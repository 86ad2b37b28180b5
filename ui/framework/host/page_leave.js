// Work to do when the page goes away: on unload, and in the close flow just before the
// host ends the process (the web view may not unload the page then).

/** @type {(() => void)[]} */
const leaveHandlers = [];

/** @param {() => void} handler */
export function onPageLeave(handler) {
  leaveHandlers.push(handler);
}

export function runPageLeaveHandlers() {
  for (const handler of leaveHandlers) {
    try {
      handler();
    } catch (error) {
      console.error('Failed to save on leaving:', error);
    }
  }
}

globalThis.addEventListener?.('pagehide', runPageLeaveHandlers);
