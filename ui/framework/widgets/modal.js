// The modal overlay shared by the message dialog, What's New and the update prompt: a dark
// backdrop around one panel, dismissed by Escape or a click on the backdrop. Keys go to
// the topmost overlay only.
import { element } from './dom.js';

/**
 * @typedef {object} ModalOptions
 * @property {string} className class of the panel
 * @property {string} [labelledBy] id of the panel's title
 * @property {() => void} onDismiss Escape or a backdrop click
 * @property {(event: KeyboardEvent) => boolean} [onKey] other keys; true when handled
 */

/** @type {ModalOptions[]} */
const openModals = [];

/** @param {KeyboardEvent} event */
function onKeyDown(event) {
  const top = openModals.at(-1);
  if (!top) return;
  if (event.key === 'Escape') top.onDismiss();
  else if (!top.onKey?.(event)) return;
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
  openModals.push(options);
  document.body.append(backdrop);

  return {
    panel,
    close() {
      const index = openModals.indexOf(options);
      if (index < 0) return;
      openModals.splice(index, 1);
      if (openModals.length === 0) document.removeEventListener('keydown', onKeyDown, true);
      backdrop.remove();
      if (previousFocus instanceof HTMLElement && previousFocus.isConnected) previousFocus.focus({ preventScroll: true });
    },
  };
}
