// The Coatings and Sealants sections of the Settings page: the catalogs are made whole at
// start-up, and their tables are built the first time the page is shown.
import { whenSettingsPageFirstShown, settingsSectionBody } from '../../framework/settings/settings_page.js';
import { seedEmptyCatalogs } from './catalog_store.js';

export function installCoatingSealantSettings() {
  seedEmptyCatalogs();
  whenSettingsPageFirstShown(async () => {
    const [{ createCoatingsEditor }, { createSealantsEditor }] = await Promise.all([
      import('./coatings_editor.js'), import('./sealants_editor.js'),
    ]);
    const coatings = settingsSectionBody('settings-coatings');
    const sealants = settingsSectionBody('settings-sealants');
    if (coatings) createCoatingsEditor(coatings);
    if (sealants) createSealantsEditor(sealants);
  });
}
