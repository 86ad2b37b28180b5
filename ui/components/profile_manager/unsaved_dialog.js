// "Unsaved Profile Changes": Save (focused), Don't Save or Cancel; Escape and the backdrop cancel.
import { element, button } from '../../framework/widgets/dom.js';
import { openModal } from '../../framework/widgets/modal.js';

/** @typedef {'save' | 'discard' | 'cancel'} UnsavedAnswer */

/**
 * @param {string} name the current profile
 * @param {string} action "switching profiles" or "closing Dovrin"
 * @returns {Promise<UnsavedAnswer>}
 */
export function askUnsavedChanges(name, action) {
  return new Promise((resolve) => {
    const save = button({ className: 'btn btn-primary confirm-dialog-confirm', text: 'Save' });
    const discard = button({ className: 'btn unsaved-dialog-discard', text: "Don't Save" });
    const cancel = button({ className: 'btn confirm-dialog-cancel', text: 'Cancel' });
    const modal = openModal([
      element('h2', { className: 'confirm-dialog-title', text: 'Unsaved Profile Changes', attributes: { id: 'unsaved-profile-dialog-title' } }),
      element('p', { className: 'confirm-dialog-message', text: `You've made changes to "${name}". Would you like to save them before ${action}?` }),
      element('div', { className: 'confirm-dialog-buttons', children: [cancel, discard, save] }),
    ], { className: 'confirm-dialog unsaved-profile-dialog', labelledBy: 'unsaved-profile-dialog-title', onDismiss: () => answer('cancel') });
    /** @param {UnsavedAnswer} value */
    function answer(value) {
      modal.close();
      resolve(value);
    }
    save.addEventListener('click', () => answer('save'));
    discard.addEventListener('click', () => answer('discard'));
    cancel.addEventListener('click', () => answer('cancel'));
    save.focus();
  });
}
