// The update check at start-up and the prompt offering a newer version.
import { hasHost, invoke } from '../host/host.js';
import { openModal } from '../widgets/modal.js';
import { messageDialog } from '../widgets/dialog.js';
import { element, button } from '../widgets/dom.js';
import { iconElement } from '../widgets/icons.js';

/**
 * @typedef {object} UpdateStatus
 * @property {boolean} success
 * @property {boolean} updateAvailable
 * @property {string} currentVersion
 * @property {string | null} latestVersion
 * @property {string | null} error
 */

let checking = false;
/** @type {{ title: HTMLElement, versions: HTMLElement, download: HTMLButtonElement, later: HTMLButtonElement, skip: HTMLButtonElement, content: Node[] } | null} */
let prompt = null;

/** Builds the prompt once; it is shown whenever a check finds an update. */
export function prepareUpdatePrompt() {
  const versions = element('p', { className: 'update-prompt-versions' });
  const download = button({ className: 'btn btn-primary', text: 'Download Now' });
  const later = button({ className: 'btn', text: 'Maybe Later' });
  const skip = button({ className: 'btn', text: 'Skip Version' });
  const title = element('h2', { text: 'Dovrin Update Available', attributes: { id: 'update-prompt-title' } });
  prompt = {
    title, versions, download, later, skip,
    content: [
      element('header', { className: 'update-prompt-header', children: [
        element('span', { className: 'update-prompt-app-icon', children: [iconElement('calculator', 28)] }),
        element('div', { children: [title, element('p', { className: 'update-prompt-suite', text: 'Precast Calculator Suite' })] }),
      ] }),
      element('h3', { className: 'update-prompt-heading', text: 'A newer version of Dovrin is available.' }),
      element('p', { className: 'update-prompt-note', text: 'Login to your account to update' }),
      versions,
      element('div', { className: 'update-prompt-buttons', children: [download, later, skip] }),
    ],
  };
}

/** @param {UpdateStatus} status */
function showPrompt(status) {
  if (!prompt) prepareUpdatePrompt();
  const parts = /** @type {NonNullable<typeof prompt>} */ (prompt);
  parts.versions.textContent = `Current version: ${status.currentVersion} | Latest version: ${status.latestVersion}`;
  const modal = openModal(parts.content, { className: 'update-prompt', labelledBy: 'update-prompt-title', onDismiss: () => modal.close() });
  parts.download.onclick = () => {
    invoke('cmd_open_download_page').catch((error) => console.error('Failed to open download page:', error));
    modal.close();
  };
  parts.later.onclick = () => modal.close();
  parts.skip.onclick = () => {
    if (status.latestVersion) {
      invoke('cmd_skip_update_version', { version: status.latestVersion })
        .catch((error) => console.error('Failed to skip update version:', error));
    }
    modal.close();
  };
  parts.download.focus();
}

/**
 * Asks the host for a newer version. Silent checks show only an available update.
 * @param {{ silent: boolean }} options
 */
export async function checkForUpdates({ silent }) {
  if (checking || !hasHost()) return;
  checking = true;
  try {
    /** @type {UpdateStatus} */
    const status = await invoke('cmd_check_for_updates');
    if (status.updateAvailable) showPrompt(status);
    else if (!silent) {
      await messageDialog('Dovrin Updates', status.success ? 'Dovrin is up to date.' : `Could not check for updates: ${status.error}`);
    }
  } catch (error) {
    if (!silent) await messageDialog('Dovrin Updates', `Could not check for updates: ${error}`);
  } finally {
    checking = false;
  }
}
