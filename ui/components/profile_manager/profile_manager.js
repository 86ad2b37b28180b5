// The Profile Manager section of the Settings page: the saved profiles, the current one and
// its unsaved changes, and every action on them. The host stores the files.
import { hasHost, invoke } from '../../framework/host/host.js';
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement, setIcon } from '../../framework/widgets/icons.js';
import { confirmDialog, messageDialog, promptDialog } from '../../framework/widgets/dialog.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { settingsSectionBody } from '../../framework/settings/settings_page.js';
import { sortProfiles, nameProblem, nameClash, nextCopyName, profileFileKey, exportFileName, sameName } from './profile_names.js';
import {
  SAMPLE_PROFILES, buildProfile, sampleProfile, copiedProfile, renamedProfile, isFullSetup, isRecord, profileTimes,
  legacyRequest, legacyRequestControls,
} from './profile_record.js';
import { captureSetup, captureCatalogState, builtInCatalogState, applySetup, applyLegacyRequest, fingerprintOf } from './setup_state.js';
import { askUnsavedChanges } from './unsaved_dialog.js';
import { loadOpeningPresets } from '../opening_presets/preset_store.js';
import { trackProfileEdits } from './edit_tracker.js';

/** @typedef {import('./profile_record.js').Profile} Profile */

linkStylesheet(new URL('./profile_manager.css', import.meta.url).href);

export const CURRENT_PROFILE_KEY = 'dovrin.activePlantSetupName';
export const SAMPLES_SEEDED_KEY = 'dovrin.firstRunProfilesSeeded.v1';
export const NO_HOST_MESSAGE = 'Preset actions are available in the desktop app.';
const SAMPLE_NAME = SAMPLE_PROFILES[0][0];
const APP_TITLE = 'Dovrin Precast Calculators';
const CHECK_SHOWN_MS = 2200;
const BUSY_TITLE = 'Please wait for the current profile action to finish.';
const SECTION_ID = 'profile-manager';

/** @param {unknown} error */
const errorText = (error) => (error instanceof Error ? error.message : String(error));

/** @param {string} message */
const alertMessage = (message) => messageDialog('Profile Manager', message);

/** @param {string} message */
const confirmMessage = (message) => confirmDialog({ title: 'Profile Manager', message, confirmLabel: 'OK', cancelLabel: 'Cancel' });

/** @param {string} message @param {string} [value] */
const promptName = (message, value = '') => promptDialog({ title: 'Profile Manager', message, value });

/** @param {string} key */
function readLocal(key) {
  try {
    return globalThis.localStorage.getItem(key) ?? '';
  } catch {
    return '';
  }
}

/** @param {string} key @param {string} value */
function writeLocal(key, value) {
  try {
    if (value) globalThis.localStorage.setItem(key, value);
    else globalThis.localStorage.removeItem(key);
  } catch (error) {
    console.error(`Failed to store ${key}:`, error);
  }
}

/** @param {string} iso */
function localDate(iso) {
  const date = new Date(iso);
  return iso && !Number.isNaN(date.getTime()) ? date.toLocaleDateString() : '';
}

/** @param {string} iso */
function localDateTime(iso) {
  const date = new Date(iso);
  if (!iso || Number.isNaN(date.getTime())) return '';
  return date.toLocaleString(undefined, { month: 'numeric', day: 'numeric', year: 'numeric', hour: 'numeric', minute: '2-digit' });
}

/** @returns {Promise<Profile[]>} */
async function fetchProfiles() {
  const list = await invoke('cmd_load_presets');
  return sortProfiles(Array.isArray(list) ? list.filter((entry) => isRecord(entry) && typeof entry.name === 'string') : []);
}

function createProfileManager() {
  const body = /** @type {HTMLElement} */ (settingsSectionBody(SECTION_ID));
  const section = /** @type {HTMLElement} */ (document.getElementById(SECTION_ID));
  const count = element('span', { className: 'preset-manager-count', attributes: { id: 'preset-manager-count' } });
  section.querySelector('h3')?.after(count);
  const status = element('p', { className: 'preset-manager-status', attributes: { id: 'preset-manager-status', role: 'status', 'aria-live': 'polite' } });
  const list = element('div', { className: 'presets-list', attributes: { id: 'presets-list' } });
  const newButton = button({ className: 'btn', text: 'New Profile', attributes: { id: 'save-profile-btn' }, children: [iconElement('plus', 15)] });
  const importButton = button({ className: 'btn', text: 'Import', attributes: { id: 'import-presets-btn' }, children: [iconElement('upload', 15)] });
  body.append(status, list, element('div', { className: 'preset-manager-actions', children: [newButton, importButton] }));

  /** @type {Profile[]} */
  let profiles = [];
  let listLoaded = false;
  let current = readLocal(CURRENT_PROFILE_KEY);
  const rememberedName = current;
  let savedFingerprint = '';
  let changedName = '';
  let busy = false;
  const startupCatalogs = captureCatalogState();
  const tracker = trackProfileEdits({
    currentName: () => current,
    fingerprint: () => fingerprintOf(),
    markChanged: (name) => { changedName = name; },
  });

  /** @param {string} text */
  const setStatus = (text) => { status.textContent = text; };

  /** @param {string} name */
  function setCurrent(name) {
    current = name;
    writeLocal(CURRENT_PROFILE_KEY, name);
    document.title = APP_TITLE;
    const titleText = document.querySelector('.title-bar-title');
    if (titleText) titleText.textContent = APP_TITLE;
  }

  /** The state just loaded or saved is the clean state. */
  function markClean() {
    savedFingerprint = fingerprintOf();
    changedName = '';
    tracker.reset();
  }

  function hasUnsavedChanges() {
    return Boolean(current) && changedName === current && fingerprintOf() !== savedFingerprint;
  }

  /** @param {string} name */
  const catalogFallback = (name) => () => (name === rememberedName ? startupCatalogs : builtInCatalogState());

  function render() {
    count.textContent = `${profiles.length} ${profiles.length === 1 ? 'profile' : 'profiles'}`;
    if (!profiles.length) {
      list.replaceChildren(element('p', { className: 'presets-empty', text: 'No saved profiles.' }));
      return;
    }
    const head = element('tr', { children: ['Name', 'Created', 'Updated', 'Actions'].map((text) => element('th', { text, attributes: { scope: 'col' } })) });
    const rows = profiles.map(renderRow);
    list.replaceChildren(element('table', { className: 'presets-table', children: [element('thead', { children: [head] }), element('tbody', { children: rows })] }));
  }

  /** @param {Profile} profile */
  function renderRow(profile) {
    const isCurrent = Boolean(current) && profile.name === current;
    const times = profileTimes(profile);
    const check = element('input', {
      className: 'preset-current-checkbox',
      attributes: { type: 'checkbox', 'aria-label': isCurrent ? `${profile.name} is current` : `Set ${profile.name} as current profile` },
    });
    check.checked = isCurrent;
    check.disabled = busy;
    check.addEventListener('change', () => {
      check.checked = isCurrent;
      if (!isCurrent) void run(() => switchTo(profile), { busy: false });
    });
    const saveTitle = busy ? BUSY_TITLE : isCurrent ? `Save changes to ${profile.name}` : 'Load this profile before saving changes to it.';
    const saveButton = iconButton('save', saveTitle, 'preset-update-btn');
    saveButton.disabled = busy || !isCurrent;
    saveButton.addEventListener('click', () => void update(profile, saveButton));
    const actions = [
      saveButton,
      rowButton('copy', `Copy ${profile.name}`, () => copy(profile)),
      rowButton('pencil', `Rename ${profile.name}`, () => rename(profile)),
      rowButton('download', `Export ${profile.name}`, () => exportProfile(profile)),
      rowButton('trash-2', `Delete ${profile.name}`, () => remove(profile)),
    ];
    const name = element('label', { className: 'preset-name', children: [check, element('span', { text: profile.name })] });
    return element('tr', {
      className: isCurrent ? 'preset-row preset-row-current' : 'preset-row',
      children: [
        element('td', { children: [name] }),
        element('td', { className: 'preset-date', text: localDate(times.created) }),
        element('td', { className: 'preset-date', text: localDateTime(times.updated) }),
        element('td', { className: 'preset-actions', children: actions }),
      ],
    });
  }

  /** @param {string} icon @param {string} title @param {string} [className] */
  function iconButton(icon, title, className = '') {
    return button({ className: `btn btn-icon preset-action-btn ${className}`.trim(), title, label: title, children: [iconElement(icon, 15)] });
  }

  /** @param {string} icon @param {string} title @param {() => Promise<void>} action */
  function rowButton(icon, title, action) {
    const control = iconButton(icon, title);
    control.disabled = busy;
    control.addEventListener('click', () => void action());
    return control;
  }

  /** @param {boolean} value */
  function setBusy(value) {
    busy = value;
    render();
  }

  /**
   * Runs an action unless another runs or there is no host.
   * @param {() => Promise<void>} action
   * @param {{ busy?: boolean }} [options]
   */
  async function run(action, { busy: marksBusy = false } = {}) {
    if (!hasHost()) {
      setStatus(NO_HOST_MESSAGE);
      return;
    }
    if (busy) return;
    if (marksBusy) setBusy(true);
    try {
      await action();
    } finally {
      if (marksBusy) setBusy(false);
    }
  }

  /**
   * Loads the list, creating the samples when it is empty, and opens a profile.
   * @param {string} [requested] the name to open (the remembered one at start-up)
   * @param {{ startup?: boolean }} [options]
   */
  async function reload(requested = '', { startup = false } = {}) {
    setStatus('Loading profiles...');
    try {
      profiles = await fetchProfiles();
      listLoaded = true;
      let samplesMade = false;
      if (!profiles.length) {
        setStatus('Creating sample profiles...');
        const state = captureSetup();
        const now = new Date();
        for (const [name, theme] of SAMPLE_PROFILES) {
          await invoke('cmd_save_preset', { name, data: sampleProfile(name, theme, state, now) });
        }
        profiles = await fetchProfiles();
        requested = SAMPLE_NAME;
        samplesMade = true;
      }
      writeLocal(SAMPLES_SEEDED_KEY, 'true');
      const exists = (/** @type {string} */ name) => Boolean(name) && profiles.some((profile) => profile.name === name);
      /** @type {Profile | undefined} */
      let chosen;
      if (exists(requested)) chosen = profiles.find((profile) => profile.name === requested);
      else if (!exists(current)) chosen = profiles.find((profile) => profile.name === SAMPLE_NAME) ?? profiles[0];
      if (!chosen && !exists(current)) setCurrent('');
      render();
      // The screens show their saved work at start-up: no profile is applied over it, except
      // the sample a first start just made from it.
      if (chosen && startup && !samplesMade) {
        if (isFullSetup(chosen)) adoptAtStartup(chosen);
      } else if (chosen) await loadProfile(chosen, { ask: !startup });
      setStatus('Saved profiles are up to date.');
    } catch (error) {
      setStatus('');
      await alertMessage(`Error loading profiles: ${errorText(error)}`);
    }
  }

  /**
   * Start-up: the screens already show what was autosaved, so the profile becomes current
   * without being applied; its stored set-up is the clean state, and only an edit marks it
   * changed.
   * @param {Profile} profile
   */
  function adoptAtStartup(profile) {
    setCurrent(profile.name);
    tracker.reset();
    savedFingerprint = fingerprintOf(profile.data);
    changedName = '';
    render();
  }

  /**
   * Asks about unsaved changes of the current profile; false when the user cancels or the save fails.
   * @param {string} action
   */
  async function leaveCurrent(action) {
    if (!hasUnsavedChanges()) return true;
    const answer = await askUnsavedChanges(current, action);
    if (answer === 'cancel') return false;
    if (answer === 'discard') return true;
    const name = current;
    setStatus(`Saving "${name}"...`);
    try {
      await saveCurrentSetup(name);
      setStatus(`Saved profile "${name}".`);
      return true;
    } catch (error) {
      setStatus('');
      await alertMessage(`Error saving profile: ${errorText(error)}`);
      return false;
    }
  }

  /** @param {Profile} profile */
  async function switchTo(profile) {
    await loadProfile(profile, { ask: true });
  }

  /**
   * @param {Profile} profile
   * @param {{ ask: boolean }} options
   */
  async function loadProfile(profile, { ask }) {
    try {
      if (!isFullSetup(profile)) {
        await applyLegacyRequest(legacyRequestControls(legacyRequest(profile), getSettings().unitSystem === 'metric' ? 'metric' : 'imperial'));
        return;
      }
      if (ask && current && current !== profile.name && !(await leaveCurrent('switching profiles'))) return;
      await applySetup(isRecord(profile.data) ? profile.data : {}, catalogFallback(profile.name));
      setStatus('');
      setCurrent(profile.name);
      markClean();
    } catch (error) {
      await alertMessage(`Error loading preset: ${errorText(error)}`);
    } finally {
      render();
    }
  }

  /**
   * Saves the set-up under `name` and makes it the clean current profile.
   * @param {string} name
   */
  async function saveCurrentSetup(name) {
    if (!listLoaded) profiles = await fetchProfiles();
    const replaced = profiles.find((profile) => sameName(profile.name, name)) ?? null;
    await invoke('cmd_save_preset', { name, data: buildProfile(name, captureSetup(), { now: new Date(), replaced }) });
    profiles = await fetchProfiles();
    setCurrent(name);
    markClean();
    render();
  }

  /**
   * The name typed at a prompt, or null after a quiet stop or an explained refusal.
   * @param {string | null} typed
   */
  async function acceptedName(typed) {
    const problem = nameProblem(typed);
    if (problem === null) return /** @type {string} */ (typed).trim();
    if (problem) await alertMessage(problem);
    return null;
  }

  async function createProfile() {
    const name = await acceptedName(await promptName('New profile name:', profiles.length ? '' : SAMPLE_NAME));
    if (!name) return;
    const { replaces, clash } = nameClash(name, profiles, { caseMatchAllowed: true });
    if (clash) {
      await alertMessage(`A profile named "${clash.name}" already uses that saved profile name.`);
      return;
    }
    if (replaces && !(await confirmMessage(`Replace saved profile "${replaces.name}"?`))) return;
    setStatus(`Saving "${name}"...`);
    try {
      await saveCurrentSetup(name);
      setStatus(`Saved profile "${name}".`);
    } catch (error) {
      setStatus('');
      await alertMessage(`Error saving profile: ${errorText(error)}`);
    }
  }

  /**
   * @param {Profile} profile
   * @param {HTMLButtonElement} saveButton
   */
  async function update(profile, saveButton) {
    if (!current) {
      await alertMessage('Load or save a profile before updating it.');
      return;
    }
    if (profile.name !== current) {
      await alertMessage('Load this profile before saving changes to it.');
      return;
    }
    const confirmed = await confirmDialog({
      title: `Update "${profile.name}"?`,
      message: 'Updating replaces the saved settings in this profile. Do you want to continue?',
      confirmLabel: 'Update',
      cancelLabel: 'Cancel',
    });
    if (!confirmed) return;
    busy = true;
    for (const control of list.querySelectorAll('button, input')) /** @type {HTMLButtonElement} */ (control).disabled = true;
    saveButton.title = BUSY_TITLE;
    const icon = saveButton.querySelector('[data-lucide-icon]');
    if (icon) setIcon(icon, 'loader-circle');
    saveButton.classList.add('preset-update-running');
    setStatus(`Updating "${profile.name}"...`);
    try {
      await saveCurrentSetup(profile.name);
      busy = false;
      render();
      setStatus(`Updated current profile "${profile.name}".`);
      showSavedCheck(profile.name);
    } catch (error) {
      busy = false;
      render();
      setStatus('');
      await alertMessage(`Error updating profile: ${errorText(error)}`);
    }
  }

  /** The current row's save button shows a check mark for a moment. @param {string} name */
  function showSavedCheck(name) {
    const saveButton = [...list.querySelectorAll('.preset-update-btn')].find((candidate) => candidate.getAttribute('title') === `Save changes to ${name}`);
    const icon = saveButton?.querySelector('[data-lucide-icon]');
    if (!icon) return;
    setIcon(icon, 'check');
    setTimeout(() => { if (icon.isConnected) setIcon(icon, 'save'); }, CHECK_SHOWN_MS);
  }

  /** @param {Profile} profile */
  async function copy(profile) {
    await run(async () => {
      const name = await acceptedName(await promptName('Copy profile as:', nextCopyName(profile.name, profiles)));
      if (!name) return;
      const { clash } = nameClash(name, profiles);
      if (clash) {
        await alertMessage(`A profile named "${clash.name}" already exists.`);
        return;
      }
      setStatus(`Copying "${profile.name}"...`);
      try {
        await invoke('cmd_save_preset', { name, data: copiedProfile(profile, name, new Date(), catalogFallback(profile.name)) });
        await reload();
        setStatus(`Copied "${profile.name}" to "${name}".`);
      } catch (error) {
        setStatus('');
        await alertMessage(`Error copying profile: ${errorText(error)}`);
      }
    }, { busy: true });
  }

  /** @param {Profile} profile */
  async function rename(profile) {
    await run(async () => {
      const typed = await promptName('Rename profile:', profile.name);
      const name = await acceptedName(typed);
      if (!name || name === profile.name) return;
      const { clash } = nameClash(name, profiles, { except: profile.name });
      if (clash) {
        await alertMessage(`A profile named "${clash.name}" already exists.`);
        return;
      }
      setStatus(`Renaming "${profile.name}"...`);
      try {
        await invoke('cmd_save_preset', { name, data: renamedProfile(profile, name, new Date()) });
        // Same key: one file on a case-insensitive disk, two on a case-sensitive one, where the old stays listed.
        const oldStays = profileFileKey(profile.name) !== profileFileKey(name)
          || (await fetchProfiles()).some((listed) => listed.name === profile.name);
        if (oldStays) await invoke('cmd_delete_preset', { name: profile.name });
        if (current === profile.name) setCurrent(name);
        await reload();
        setStatus(`Renamed "${profile.name}" to "${name}".`);
      } catch (error) {
        setStatus('');
        await alertMessage(`Error renaming profile: ${errorText(error)}`);
      }
    }, { busy: true });
  }

  /** @param {Profile} profile */
  async function remove(profile) {
    await run(async () => {
      if (!(await confirmMessage(`Delete preset "${profile.name}"?`))) return;
      try {
        await invoke('cmd_delete_preset', { name: profile.name });
        if (current === profile.name) setCurrent('');
        await reload();
        setStatus(`Deleted "${profile.name}".`);
      } catch (error) {
        setStatus('');
        await alertMessage(`Error deleting preset: ${errorText(error)}`);
      }
    }, { busy: true });
  }

  /** @param {Profile} profile */
  async function exportProfile(profile) {
    await run(async () => {
      try {
        const filePath = await invoke('cmd_pick_export_profile_file', { defaultFileName: exportFileName(profile.name) });
        if (typeof filePath !== 'string' || !filePath) return;
        await invoke('cmd_export_presets', { presets: [profile], filePath });
        setStatus(`Exported profile "${profile.name}".`);
      } catch (error) {
        await alertMessage(`Error exporting profile: ${errorText(error)}`);
      }
    });
  }

  async function importProfiles() {
    await run(async () => {
      try {
        const filePath = await invoke('cmd_pick_import_profile_file');
        if (typeof filePath !== 'string' || !filePath) return;
        await invoke('cmd_import_presets', { filePath });
        await reload();
        setStatus('Saved profiles imported.');
      } catch (error) {
        await alertMessage(`Error importing profiles: ${errorText(error)}`);
      }
    });
  }

  newButton.addEventListener('click', () => void run(createProfile, { busy: true }));
  importButton.addEventListener('click', () => void importProfiles());
  render();

  return {
    /** Start-up: the list and the remembered profile, after the workspaces restored their state. */
    async start() {
      if (!hasHost()) {
        setStatus(NO_HOST_MESSAGE);
        return;
      }
      // Profiles capture the opening presets: the host file's share must be in them first,
      // or a first start's sample profiles would carry (and then apply) an empty set.
      await loadOpeningPresets();
      await reload(rememberedName, { startup: true });
    },
    /** The close flow's question; false keeps the window open. */
    allowClose: () => leaveCurrent('closing Dovrin'),
  };
}

/** @type {ReturnType<typeof createProfileManager> | null} */
let manager = null;

/** Builds the section; `start` runs the list and the remembered profile. */
export function installProfileManager() {
  manager ??= createProfileManager();
  return manager;
}
