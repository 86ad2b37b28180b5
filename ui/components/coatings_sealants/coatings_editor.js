// The Settings page's coatings table: one row per coating with its name and coverage in
// SF per gallon or m² per liter. Every change is saved at once without redrawing, so the
// caret stays where the user types.
import { element } from '../../framework/widgets/dom.js';
import { drawIcons } from '../../framework/widgets/icons.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { COATING_UNITS_KEY } from '../../framework/settings/company_defaults.js';
import { readCoatings, writeCoatings, onCoatingsChanged } from './catalog_store.js';
import { defaultCoatings, newCatalogId, DEFAULT_COVERAGE } from './catalog_records.js';
import { catalogUnits, shownText, readShownValue, isPositive } from './catalog_units.js';
import { tableInput, iconButton, unitToggle, headingCell, linkCatalogStylesheet, selectTextOnEntry } from './table_fields.js';

/** @typedef {import('./catalog_records.js').Coating} Coating */
/** @typedef {import('./catalog_units.js').CatalogUnits} CatalogUnits */
/** @typedef {{ id: string, name: HTMLInputElement, coverage: HTMLInputElement, drawnCoverage: string }} CoatingRow */

const UNIT_CHOICES = [{ value: 'imperial', label: 'SF/gal' }, { value: 'metric', label: 'm²/L' }];

/**
 * Builds the table into `container` and keeps it in step with the catalog.
 * @param {HTMLElement} container
 */
export function createCoatingsEditor(container) {
  linkCatalogStylesheet();
  const unitLabel = element('span', { attributes: { id: 'settings-coating-coverage-unit-label' } });
  const body = element('tbody', { attributes: { id: 'settings-coating-body' } });
  const toolbar = element('div', { className: 'catalog-toolbar' });
  const table = element('table', {
    className: 'catalog-table settings-coating-table',
    children: [
      element('thead', { children: [element('tr', { children: [
        headingCell('Coating Name'), headingCell('Coverage', unitLabel), headingCell(''),
      ] })] }),
      body,
    ],
  });
  container.append(toolbar, element('div', { className: 'catalog-table-scroll', children: [table] }));

  /** @type {CoatingRow[]} */
  let rows = [];
  /** @type {Coating[]} */
  let stored = [];

  /** @returns {CatalogUnits} */
  const units = () => catalogUnits(readStoredJsonOr(COATING_UNITS_KEY, null), getSettings().unitSystem);

  /** @param {CoatingRow} row */
  function readCoverage(row) {
    return readShownValue({
      text: row.coverage.value, drawnText: row.drawnCoverage, stored: stored.find((c) => c.id === row.id)?.coverage,
      quantity: 'coverage', units: units(), accept: isPositive, fallback: DEFAULT_COVERAGE,
    });
  }

  /** The table as it stands, over the stored records. */
  function tableCoatings() {
    return rows.map((row) => ({ ...stored.find((c) => c.id === row.id), id: row.id, name: row.name.value.trim(), coverage: readCoverage(row) }));
  }

  /** @param {Coating[]} list */
  function save(list) {
    writeCoatings(list, 'settings');
    stored = readCoatings();
  }

  /** @param {Coating} coating */
  function drawRow(coating) {
    const name = tableInput('text', 'Coating name', { value: coating.name });
    const coverage = tableInput('number', 'Coverage in SF per gallon', { min: '0.01', step: '0.01' });
    coverage.value = shownText(coating.coverage, 'coverage', units());
    selectTextOnEntry(coverage);
    /** @type {CoatingRow} */
    const row = { id: coating.id, name, coverage, drawnCoverage: coverage.value };
    const add = iconButton('plus', 'Add coating');
    const remove = iconButton('x', `Delete ${coating.name || 'coating'}`, 'catalog-delete-btn');
    add.addEventListener('click', addCoating);
    remove.addEventListener('click', () => {
      save(tableCoatings().filter((c) => c.id !== row.id));
      draw();
    });
    name.addEventListener('input', () => save(tableCoatings()));
    // An emptied name is named by the catalog ("Coating 2"); show that name.
    name.addEventListener('change', () => { if (!name.value.trim()) name.value = stored.find((c) => c.id === row.id)?.name ?? ''; });
    coverage.addEventListener('input', () => save(tableCoatings()));
    coverage.addEventListener('change', () => {
      const value = readCoverage(row);
      save(tableCoatings());
      coverage.value = shownText(value, 'coverage', units());
      row.drawnCoverage = coverage.value;
    });
    rows.push(row);
    return element('tr', { children: [
      element('td', { children: [name] }),
      element('td', { children: [coverage] }),
      element('td', { className: 'catalog-actions', children: [add, remove] }),
    ] });
  }

  function addCoating() {
    const list = tableCoatings();
    const last = list.at(-1) ?? defaultCoatings()[0];
    const id = newCatalogId('coating');
    save([...list, { ...last, id, name: 'New Coating' }]);
    draw();
    const added = rows.find((row) => row.id === id)?.name;
    added?.focus();
    added?.select();
  }

  function draw() {
    stored = readCoatings();
    const shown = units();
    toolbar.replaceChildren(element('span', { className: 'settings-label', text: 'Coverage unit' }),
      unitToggle(UNIT_CHOICES, shown, 'data-coating-settings-unit', chooseUnits, 'Coverage unit'));
    unitLabel.textContent = shown === 'metric' ? 'm² per liter' : 'SF per gallon';
    rows = [];
    body.replaceChildren(...stored.map(drawRow));
    drawIcons(container);
  }

  /** @param {string} next */
  function chooseUnits(next) {
    if (next !== units()) {
      save(tableCoatings());
      writeStoredJson(COATING_UNITS_KEY, next);
    }
    draw();
  }

  onCoatingsChanged((detail) => { if (detail.source !== 'settings') draw(); });
  // Without a stored choice the table follows the global unit system.
  onSettingsChanged(({ previous, next }) => { if (previous.unitSystem !== next.unitSystem) draw(); });
  draw();
  return { draw };
}
