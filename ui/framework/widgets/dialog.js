// The confirmation and message dialog that every screen uses.
import { element, button } from './dom.js';
import { openModal } from './modal.js';

let dialogCount = 0;

/**
 * Asks a question; answers true (confirm, Enter) or false (cancel, Escape, backdrop).
 * Without a cancel label it is a message box with one button.
 * @param {{ title: string, message: string, confirmLabel?: string, cancelLabel?: string }} options
 * @returns {Promise<boolean>}
 */
export function confirmDialog({ title, message, confirmLabel = 'OK', cancelLabel }) {
  return new Promise((resolve) => {
    dialogCount += 1;
    const titleId = `confirm-dialog-title-${dialogCount}`;
    const confirm = button({ className: 'btn btn-primary confirm-dialog-confirm', text: confirmLabel });
    const buttons = [confirm];
    if (cancelLabel) {
      const cancel = button({ className: 'btn confirm-dialog-cancel', text: cancelLabel });
      cancel.addEventListener('click', () => answer(false));
      buttons.unshift(cancel);
    }
    confirm.addEventListener('click', () => answer(true));
    const modal = openModal([
      element('h2', { className: 'confirm-dialog-title', text: title, attributes: { id: titleId } }),
      element('p', { className: 'confirm-dialog-message', text: message }),
      element('div', { className: 'confirm-dialog-buttons', children: buttons }),
    ], {
      className: 'confirm-dialog',
      labelledBy: titleId,
      onDismiss: () => answer(false),
      onKey: (event) => {
        if (event.key !== 'Enter') return false;
        answer(true);
        return true;
      },
    });
    let answered = false;
    /** @param {boolean} value */
    function answer(value) {
      if (answered) return;
      answered = true;
      modal.close();
      resolve(value);
    }
    confirm.focus();
  });
}

/**
 * Shows a message with one "OK" button.
 * @param {string} title
 * @param {string} message
 */
export async function messageDialog(title, message) {
  await confirmDialog({ title, message });
}

/**
 * Asks for a text: answers the typed text (OK, Enter) or null (cancel, Escape, backdrop).
 * @param {{ title: string, message: string, value?: string, confirmLabel?: string }} options
 * @returns {Promise<string | null>}
 */
export function promptDialog({ title, message, value = '', confirmLabel = 'OK' }) {
  return new Promise((resolve) => {
    dialogCount += 1;
    const titleId = `prompt-dialog-title-${dialogCount}`;
    const input = element('input', { className: 'prompt-dialog-input', attributes: { type: 'text', 'aria-label': message } });
    input.value = value;
    const confirm = button({ className: 'btn btn-primary confirm-dialog-confirm', text: confirmLabel });
    const cancel = button({ className: 'btn confirm-dialog-cancel', text: 'Cancel' });
    confirm.addEventListener('click', () => answer(input.value));
    cancel.addEventListener('click', () => answer(null));
    const modal = openModal([
      element('h2', { className: 'confirm-dialog-title', text: title, attributes: { id: titleId } }),
      element('label', { className: 'confirm-dialog-message', text: message, children: [input] }),
      element('div', { className: 'confirm-dialog-buttons', children: [cancel, confirm] }),
    ], {
      className: 'confirm-dialog prompt-dialog',
      labelledBy: titleId,
      onDismiss: () => answer(null),
      onKey: (event) => {
        if (event.key !== 'Enter') return false;
        answer(input.value);
        return true;
      },
    });
    let answered = false;
    /** @param {string | null} text */
    function answer(text) {
      if (answered) return;
      answered = true;
      modal.close();
      resolve(text);
    }
    input.focus();
    input.select();
  });
}
