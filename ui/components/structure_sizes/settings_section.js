// The Default Structure Sizes section of the Settings page: the built-in box is seeded at
// start-up, and the tables are built the first time the page is shown.
import { whenSettingsPageFirstShown, settingsSectionBody } from '../../framework/settings/settings_page.js';
import { seedBoxSizes } from './size_store.js';

export function installStructureSizeSettings() {
  seedBoxSizes();
  whenSettingsPageFirstShown(async () => {
    const { createStructureSizesEditor } = await import('./sizes_editor.js');
    const body = settingsSectionBody('settings-structure-sizes');
    if (body) createStructureSizesEditor(body);
  });
}
