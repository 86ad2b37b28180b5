// The What's New panel with the release notes, and the unread mark on its title-bar button.
import { APP_VERSION } from './app_version.js';
import { RELEASE_NOTES } from './release_notes.js';
import { readStoredJson, writeStoredJson } from '../state/local_store.js';
import { openModal } from '../widgets/modal.js';
import { element, button } from '../widgets/dom.js';
import { iconElement } from '../widgets/icons.js';

export const WHATS_NEW_SEEN_KEY = 'dovrin.whatsNew.seenVersion';

function isUnread() {
  try {
    return readStoredJson(WHATS_NEW_SEEN_KEY) !== APP_VERSION;
  } catch {
    return true;
  }
}

/** @param {import('./release_notes.js').ReleaseNote} note */
function releaseCard(note) {
  return element('article', {
    className: 'whats-new-card',
    children: [
      element('div', { className: 'whats-new-card-meta', children: [
        element('span', { className: 'whats-new-version', text: `Version ${note.version}` }),
        element('span', { className: 'whats-new-date', text: note.date }),
        element('span', { className: 'whats-new-tag', text: note.tag }),
      ] }),
      element('h3', { className: 'whats-new-card-title', text: note.title }),
      element('ul', { className: 'whats-new-changes', children: note.changes.map((change) => element('li', { text: change })) }),
    ],
  });
}

export function installWhatsNew() {
  const trigger = document.getElementById('whats-new-btn');
  if (!trigger) return;
  let unread = isUnread();
  trigger.classList.toggle('unread', unread);

  trigger.addEventListener('click', () => {
    const close = button({ className: 'modal-close-btn', title: 'Close What’s New', children: [iconElement('x', 16)] });
    const modal = openModal([
      element('header', { className: 'whats-new-header', children: [
        element('div', { children: [
          element('div', { className: 'whats-new-eyebrow', text: 'DOVRIN' }),
          element('h2', { text: 'What’s New', attributes: { id: 'whats-new-title' } }),
          element('p', { className: 'whats-new-subtitle', text: 'Release notes and important improvements' }),
        ] }),
        close,
      ] }),
      element('div', { className: 'whats-new-list', children: RELEASE_NOTES.map(releaseCard) }),
    ], { className: 'whats-new-panel', labelledBy: 'whats-new-title', onDismiss: dismiss });
    close.addEventListener('click', dismiss);
    close.focus();

    function dismiss() {
      modal.close();
      if (unread) {
        unread = false;
        trigger?.classList.remove('unread');
        try {
          writeStoredJson(WHATS_NEW_SEEN_KEY, APP_VERSION);
        } catch (error) {
          console.error('Could not save What’s New read state:', error);
        }
      }
      trigger?.focus();
    }
  });
}
