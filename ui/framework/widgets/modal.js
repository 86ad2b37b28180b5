// The modal overlay shared by the message dialog, What's New and the update prompt: a dark
// backdrop around one panel, dismissed by Escape or a click on the backdrop. Keys go to
// the topmost overlay only, and Tab cycles inside it.
import { element } from './dom.js';

/**
 * @typedef {object} ModalOptions
 * @property {string} className class of the panel
 * @property {string} [labelledBy] id of the panel's title
 * @property {() => void} onDismiss Escape or a backdrop click
 * @property {(event: KeyboardEvent) => boolean} [onKey] other keys; true when handled
 */

/** @type {{ options: ModalOptions, panel: HTMLElement }[]} */
const openModals = [];

/**
 * Moves the focus to the next (or previous) control of the panel, wrapping at either end.
 * @param {HTMLElement} panel @param {boolean} backwards
 */
function cycleFocus(panel, backwards) {
  const stops = [...panel.querySelectorAll('button, input, select, textarea, a[href], [tabindex]')].filter((node) =>
    node instanceof HTMLElement && node.tabIndex >= 0 && !node.matches(':disabled') && node.getClientRects().length > 0);
  if (stops.length === 0) return;
  const index = stops.indexOf(/** @type {HTMLElement} */ (document.activeElement));
  const next = index < 0 ? (backwards ? stops.length - 1 : 0) : (index + (backwards ? -1 : 1) + stops.length) % stops.length;
  /** @type {HTMLElement} */ (stops[next]).focus();
}

/** @param {KeyboardEvent} event */
function onKeyDown(event) {
  const top = openModals.at(-1);
  if (!top) return;
  if (event.key === 'Escape') top.options.onDismiss();
  else if (event.key === 'Tab') cycleFocus(top.panel, event.shiftKey);
  else if (!top.options.onKey?.(event)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
}

/**
 * Shows `content` in a modal panel; `close` removes it and gives the focus back.
 * @param {Node[]} content
 * @param {ModalOptions} options
 */
export function openModal(content, options) {
  const panel = element('div', { className: `modal-panel ${options.className}`, attributes: { role: 'dialog', 'aria-modal': 'true' }, children: content });
  if (options.labelledBy) panel.setAttribute('aria-labelledby', options.labelledBy);
  const backdrop = element('div', { className: 'modal-backdrop', children: [panel] });
  const previousFocus = document.activeElement;

  backdrop.addEventListener('mousedown', (event) => {
    if (event.target === backdrop) options.onDismiss();
  });
  if (openModals.length === 0) document.addEventListener('keydown', onKeyDown, true);
  const entry = { options, panel };
  openModals.push(entry);
  document.body.append(backdrop);

  return {
    panel,
    close() {
      const index = openModals.indexOf(entry);
      if (index < 0) return;
      openModals.splice(index, 1);
      if (openModals.length === 0) document.removeEventListener('keydown', onKeyDown, true);
      backdrop.remove();
      if (previousFocus instanceof HTMLElement && previousFocus.isConnected) previousFocus.focus({ preventScroll: true });
    },
  };
}
