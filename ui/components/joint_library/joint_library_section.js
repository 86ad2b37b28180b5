// Puts the joint library editor into its Settings section, loading it only once the
// section is open on a shown Settings page (it starts collapsed), so start-up never waits for it.
import { settingsSectionKey, SECTION_TOGGLED_EVENT } from '../../framework/settings/settings_page.js';
import { TAB_CHANGED_EVENT } from '../../framework/shell/tabs_model.js';

const SECTION_KEY = 'joint-library';

/** @param {ParentNode} page the Settings page, its sections already collapsible */
export function installJointLibrarySection(page) {
  const section = [.../** @type {NodeListOf<HTMLElement>} */ (page.querySelectorAll('.settings-section'))]
    .find((candidate) => settingsSectionKey(candidate) === SECTION_KEY);
  const body = section?.querySelector('.settings-section-collapsible-body');
  if (!section || !(body instanceof HTMLElement)) return;
  section.classList.add('settings-joints-section');

  let built = false;
  const buildIfShown = () => {
    if (built || body.hidden || section.closest('.tab-pane')?.hasAttribute('hidden')) return;
    built = true;
    window.removeEventListener(SECTION_TOGGLED_EVENT, buildIfShown);
    window.removeEventListener(TAB_CHANGED_EVENT, buildIfShown);
    import('./joint_library_editor.js')
      .then(({ buildJointLibraryEditor }) => buildJointLibraryEditor(body))
      .catch((error) => console.error('Failed to build the joint library:', error));
  };
  window.addEventListener(SECTION_TOGGLED_EVENT, buildIfShown);
  window.addEventListener(TAB_CHANGED_EVENT, buildIfShown);
  buildIfShown();
}
