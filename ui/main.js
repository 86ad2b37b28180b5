// Start-up of the page. Each step is named below and runs in the order of `start`.
import './screens/index.js';
import { hasHost, invoke } from './framework/host/host.js';
import { appUiStateAtStartup } from './framework/host/app_ui_state.js';
import { showVersionLabel, installWindowDrag } from './framework/shell/title_bar.js';
import { prepareUpdatePrompt, checkForUpdates } from './framework/tools/update_prompt.js';
import { seedLocalStorage } from './framework/state/first_run_seed.js';
import { loadSettings, onSettingsChanged } from './framework/settings/settings_store.js';
import { applyTheme } from './framework/shell/theme.js';
import { installSettingsSections, whenSettingsPageFirstShown } from './framework/settings/settings_page.js';
import { installGlobalSettingsControls } from './framework/settings/global_settings_controls.js';
import { buildScreens, startScreens, loadSavedStates, shownPanesBuilt, loadViewAhead } from './framework/shell/screens.js';
import { installQuickCalculators } from './framework/tools/quick_calc_widget.js';
import { installTabs, restoreRememberedTab, likelyFirstTab } from './framework/shell/shell_tabs.js';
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
    if (next.theme !== previous.theme) applyTheme(next.theme);
    if (next.unitSystem !== previous.unitSystem) switchLengthUnitSystem(next.unitSystem);
    else refreshMeasurementFields();
  });
}

let settingsPageInstalled = false;

// The Settings page's sections and controls are built the first time it is shown, or just
// after the first view is ready, whichever comes first.
function installSettingsPage() {
  if (settingsPageInstalled) return;
  settingsPageInstalled = true;
  const page = document.getElementById('settings') ?? document;
  installSettingsSections(page);
  installGlobalSettingsControls();
  installJointLibrarySection(page);
}

function applySettingsAndTheme() {
  applyTheme(loadSettings().theme);
  // First among the Settings page's builders, so theirs find its sections.
  whenSettingsPageFirstShown(installSettingsPage);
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
  loadViewAhead(likelyFirstTab());
  showVersionLabel();
  prepareUpdatePrompt();
  seedLocalStorage();
  applySettingsAndTheme();
  buildCalculatorScreens();
  // The records' host reads run beside the tab, window and first-view steps; a view waits
  // for its own record.
  const savedStatesLoaded = loadSavedStates();
  await wireTabsAndKeyboard();
  await installWindowAndTitleBar();
  await startServices();
  drawIcons();
  await showWindowAndCheckForUpdates();
  await Promise.all([savedStatesLoaded, shownPanesBuilt().then(linkedStylesheetsSettled)]);
  drawIcons();
  // The first view shows its restored work, styled, and takes input; the page shows it from here on.
  document.documentElement.dataset.ready = 'true';
  // A task of its own, so the first view's frame does not wait for it.
  await new Promise((resolve) => setTimeout(resolve));
  installSettingsPage();
  await startProfileManager();
  drawIcons();
  document.documentElement.dataset.startupDone = 'true';
}

start().catch((error) => {
  console.error('Start-up failed:', error);
  // Show what was built rather than an empty window.
  document.documentElement.dataset.ready = 'true';
});
