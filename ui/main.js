// Start-up of the page. Each step is named below and runs in the order of `start`.
import './screens/index.js';
import { hasHost, invoke } from './framework/host/host.js';
import { appUiStateAtStartup } from './framework/host/app_ui_state.js';
import { showVersionLabel, installWindowDrag } from './framework/shell/title_bar.js';
import { prepareUpdatePrompt, checkForUpdates } from './framework/tools/update_prompt.js';
import { seedLocalStorage } from './framework/state/first_run_seed.js';
import { loadSettings, onSettingsChanged } from './framework/settings/settings_store.js';
import { applyTheme } from './framework/shell/theme.js';
import { installSettingsSections } from './framework/settings/settings_page.js';
import { installGlobalSettingsControls } from './framework/settings/global_settings_controls.js';
import { buildScreens, startScreens, loadSavedStates, shownPanesBuilt } from './framework/shell/screens.js';
import { installQuickCalculators } from './framework/tools/quick_calc_widget.js';
import { installTabs, restoreRememberedTab } from './framework/shell/shell_tabs.js';
import { installKeyboardNavigation } from './framework/shell/keyboard_navigation.js';
import { installPageScrollLock } from './framework/shell/page_scroll_lock.js';
import { enhanceMeasurementFields, switchLengthUnitSystem, refreshMeasurementFields } from './framework/measure/measurement_field.js';
import { installWindowControls } from './framework/shell/window_controls.js';
import { installCloseFlow, registerCloseGuard } from './framework/shell/close_flow.js';
import { installWhatsNew } from './framework/tools/whats_new.js';
import { installRestoreFirstRunDefaults } from './framework/settings/restore_first_run_defaults.js';
import { drawIcons } from './framework/widgets/icons.js';
import { linkedStylesheetsSettled } from './framework/widgets/dom.js';
import { installJointLibrarySection } from './components/joint_library/joint_library_section.js';
import { installCoatingSealantSettings } from './components/coatings_sealants/settings_sections.js';
import { installStructureSizeSettings } from './components/structure_sizes/settings_section.js';

function followSettingsChanges() {
  onSettingsChanged(({ previous, next }) => {
    if (next.unitSystem !== previous.unitSystem) switchLengthUnitSystem(next.unitSystem);
    else refreshMeasurementFields();
  });
}

function applySettingsAndTheme() {
  applyTheme(loadSettings().theme);
  installSettingsSections(document.getElementById('settings') ?? document);
  installGlobalSettingsControls();
  installJointLibrarySection(document.getElementById('settings') ?? document);
  installCoatingSealantSettings();
  installStructureSizeSettings();
}

function buildCalculatorScreens() {
  const content = /** @type {HTMLElement} */ (document.getElementById('tab-content'));
  buildScreens(content, document.getElementById('settings'));
  enhanceMeasurementFields();
  followSettingsChanges();
  installQuickCalculators();
}

async function wireTabsAndKeyboard() {
  installTabs();
  await restoreRememberedTab();
  installKeyboardNavigation();
  installPageScrollLock();
}

async function installWindowAndTitleBar() {
  installWindowDrag();
  installCloseFlow();
  await installWindowControls();
  installWhatsNew();
}

async function startServices() {
  await startScreens();
  installRestoreFirstRunDefaults();
}

async function showWindowAndCheckForUpdates() {
  if (!hasHost()) return;
  await invoke('cmd_show_main_window').catch((error) => console.error('Failed to show the main window:', error));
  void checkForUpdates({ silent: true });
}

// The manager lives on the Settings page, so the first view neither loads nor waits for it. It
// starts after the workspaces' autosaved state, so the remembered profile does not overwrite it.
async function startProfileManager() {
  const { installProfileManager } = await import('./components/profile_manager/profile_manager.js');
  const manager = installProfileManager();
  registerCloseGuard(manager.allowClose);
  await manager.start();
}

// The tab and window steps read the app UI state file; asking for it first takes the round trip
// off the first view's path. Those steps report a failure.
function requestAppUiStateEarly() {
  if (hasHost()) appUiStateAtStartup().catch(() => {});
}

async function start() {
  requestAppUiStateEarly();
  showVersionLabel();
  prepareUpdatePrompt();
  seedLocalStorage();
  applySettingsAndTheme();
  buildCalculatorScreens();
  await wireTabsAndKeyboard();
  await installWindowAndTitleBar();
  await startServices();
  drawIcons();
  await showWindowAndCheckForUpdates();
  await Promise.all([loadSavedStates(), shownPanesBuilt().then(linkedStylesheetsSettled)]);
  drawIcons();
  // The first view shows its restored work, styled, and takes input; the page shows it from here on.
  document.documentElement.dataset.ready = 'true';
  await startProfileManager();
  drawIcons();
  document.documentElement.dataset.startupDone = 'true';
}

start().catch((error) => {
  console.error('Start-up failed:', error);
  // Show what was built rather than an empty window.
  document.documentElement.dataset.ready = 'true';
});
