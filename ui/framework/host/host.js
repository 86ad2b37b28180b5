// The page's only door to the host: named commands with JSON arguments, answered by
// promises, and notifications pushed by the host (close request, second instance).

/** @typedef {(payload: unknown) => void} HostEventListener */

/**
 * @typedef {object} HostTransport
 * @property {(name: string, argsJson: string, callId: number) => void} invoke
 * @property {{ connect: (fn: (callId: number, ok: boolean, payload: string) => void) => void }} replied
 * @property {{ connect: (fn: (event: string, payload: string) => void) => void }} notified
 */

/** @type {Promise<HostTransport | null> | null} */
let transportPromise = null;
let nextCallId = 1;
/** @type {Map<number, { resolve: (value: unknown) => void, reject: (reason: string) => void }>} */
const pendingCalls = new Map();
/** @type {Map<string, Set<HostEventListener>>} */
const eventListeners = new Map();

/** True when the page runs inside the desktop app (not a plain browser). */
export function hasHost() {
  const qt = /** @type {any} */ (globalThis).qt;
  return typeof qt === 'object' && qt !== null && 'webChannelTransport' in qt;
}

/** @returns {Promise<HostTransport | null>} */
function connect() {
  if (transportPromise) return transportPromise;
  transportPromise = new Promise((resolve) => {
    const QWebChannel = /** @type {any} */ (globalThis).QWebChannel;
    if (!hasHost() || typeof QWebChannel !== 'function') {
      resolve(null);
      return;
    }
    new QWebChannel(/** @type {any} */ (globalThis).qt.webChannelTransport, (/** @type {any} */ channel) => {
      /** @type {HostTransport} */
      const bridge = channel.objects.bridge;
      bridge.replied.connect((callId, ok, payload) => settle(callId, ok, payload));
      bridge.notified.connect((event, payload) => dispatchEvent(event, payload));
      resolve(bridge);
    });
  });
  return transportPromise;
}

/**
 * @param {number} callId
 * @param {boolean} ok
 * @param {string} payload JSON text of the result, or the error message
 */
function settle(callId, ok, payload) {
  const call = pendingCalls.get(callId);
  if (!call) return;
  pendingCalls.delete(callId);
  if (ok) call.resolve(payload === '' ? null : JSON.parse(payload));
  else call.reject(payload);
}

/**
 * @param {string} event
 * @param {string} payload
 */
function dispatchEvent(event, payload) {
  const listeners = eventListeners.get(event);
  if (!listeners) return;
  const value = payload === '' ? null : JSON.parse(payload);
  for (const listener of listeners) listener(value);
}

/**
 * Runs a host command. Resolves with its JSON result; rejects with the host's message.
 * @param {string} name snake_case command name
 * @param {Record<string, unknown>} [args] camelCase arguments
 * @returns {Promise<any>}
 */
export async function invoke(name, args) {
  const bridge = await connect();
  if (!bridge) throw 'The Dovrin host is not available.';
  const callId = nextCallId++;
  return new Promise((resolve, reject) => {
    pendingCalls.set(callId, { resolve, reject });
    bridge.invoke(name, args === undefined ? '' : JSON.stringify(args), callId);
  });
}

/**
 * Listens to a host notification ("close-requested", "second-instance").
 * @param {string} event
 * @param {HostEventListener} listener
 * @returns {() => void} removes the listener
 */
export function onHostEvent(event, listener) {
  let listeners = eventListeners.get(event);
  if (!listeners) {
    listeners = new Set();
    eventListeners.set(event, listeners);
  }
  listeners.add(listener);
  void connect();
  return () => listeners?.delete(listener);
}
