// The Settings page's sealants table: name, package unit and length (a roll and a box
// length kept per row), lap, perimeter basis, rounding method and increment, with custom
// increments shared by every row. Changes are saved at once without redrawing.
import { element, button } from '../../framework/widgets/dom.js';
import { drawIcons } from '../../framework/widgets/icons.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { getSettings, updateSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { SEALANT_UNITS_KEY } from '../../framework/settings/company_defaults.js';
import { readSealants, writeSealants, onSealantsChanged } from './catalog_store.js';
import { defaultSealants, newCatalogId, numberText, FIXED_INCREMENTS } from './catalog_records.js';
import { editorExtraIncrements } from './sealant_plan.js';
import { catalogUnits, shownText, readShownValue, isPositive, isNotNegative } from './catalog_units.js';
import { tableInput, iconButton, unitToggle, headingCell, plainSelect, linkCatalogStylesheet, selectTextOnEntry } from './table_fields.js';

/** @typedef {import('./catalog_records.js').Sealant} Sealant */
/** @typedef {import('./catalog_units.js').CatalogUnits} CatalogUnits */

/**
 * @typedef {object} SealantRow
 * @property {string} id
 * @property {HTMLInputElement} name
 * @property {'roll' | 'box'} unitType
 * @property {{ roll: number, box: number }} lengths feet, the hidden lengths of both unit types
 * @property {HTMLInputElement} length
 * @property {string} drawnLength
 * @property {HTMLInputElement} lap
 * @property {string} drawnLap
 * @property {HTMLSelectElement} basis
 * @property {HTMLSelectElement} method
 * @property {HTMLSelectElement} increment
 * @property {HTMLInputElement} custom
 */

const UNIT_CHOICES = [{ value: 'imperial', label: 'ft/in' }, { value: 'metric', label: 'm/mm' }];
const PACKAGE_CHOICES = [{ value: 'roll', label: 'Roll' }, { value: 'box', label: 'Box' }];
const BASIS_OPTIONS = [{ value: 'inside', label: 'Inside' }, { value: 'midpoint', label: 'Midpoint' }, { value: 'outside', label: 'Outside' }];
const METHOD_OPTIONS = [{ value: 'nearest', label: 'Nearest' }, { value: 'up', label: 'Up' }, { value: 'down', label: 'Down' }];
/** @type {Record<string, string>} */
const FIXED_LABELS = { none: 'No rounding', whole: 'Whole' };

/** @param {string} text */
const positiveNumber = (text) => {
  const value = text.trim() === '' ? Number.NaN : Number(text);
  return Number.isFinite(value) && value > 0 ? value : null;
};

/**
 * Builds the table into `container` and keeps it in step with the catalog.
 * @param {HTMLElement} container
 */
export function createSealantsEditor(container) {
  linkCatalogStylesheet();
  const lengthSubline = element('span');
  const lapSubline = element('span');
  const body = element('tbody', { attributes: { id: 'settings-sealant-body' } });
  const toolbar = element('div', { className: 'catalog-toolbar' });
  const table = element('table', {
    className: 'catalog-table settings-sealant-table',
    children: [
      element('thead', { children: [element('tr', { children: [
        headingCell('Sealant Name'), headingCell('Unit'), headingCell('Length', lengthSubline), headingCell('Lap', lapSubline),
        headingCell('Perimeter'), headingCell('Round'), headingCell('Increment'), headingCell(''),
      ] })] }),
      body,
    ],
  });
  container.append(toolbar, element('div', { className: 'catalog-table-scroll', children: [table] }));

  /** @type {SealantRow[]} */
  let rows = [];
  /** @type {Sealant[]} */
  let stored = [];

  /** @returns {CatalogUnits} */
  const units = () => catalogUnits(readStoredJsonOr(SEALANT_UNITS_KEY, null), getSettings().unitSystem);
  const globalIncrements = () => getSettings().customOptions.sealantRoundingIncrement;
  /** @param {string} id */
  const storedSealant = (id) => stored.find((sealant) => sealant.id === id);

  /** @param {SealantRow} row the shown package length, in feet */
  function readLength(row) {
    return readShownValue({
      text: row.length.value, drawnText: row.drawnLength, stored: row.lengths[row.unitType],
      quantity: 'length', units: units(), accept: isPositive, fallback: 1,
    });
  }

  /** @param {SealantRow} row */
  function readLap(row) {
    return readShownValue({
      text: row.lap.value, drawnText: row.drawnLap, stored: storedSealant(row.id)?.lapInches,
      quantity: 'lap', units: units(), accept: isNotNegative, fallback: 0,
    });
  }

  /** @param {SealantRow} row */
  function readRow(row) {
    const lengths = { ...row.lengths, [row.unitType]: readLength(row) };
    const custom = positiveNumber(row.custom.value) ?? 1;
    const chosen = row.increment.value;
    return {
      ...storedSealant(row.id),
      id: row.id,
      name: row.name.value.trim(),
      unitType: row.unitType,
      rollLengthFeet: lengths.roll > 0 ? lengths.roll : 1,
      boxLengthFeet: lengths.box > 0 ? lengths.box : 1,
      lengthFeet: lengths[row.unitType],
      lapInches: readLap(row),
      perimeterBasis: row.basis.value.trim(),
      roundingMethod: row.method.value.trim(),
      roundingIncrement: chosen === 'custom' ? numberText(custom) : chosen,
      customRoundingIncrement: custom,
    };
  }

  /** @param {Record<string, unknown>[]} list */
  function save(list) {
    writeSealants(list, 'settings');
    stored = readSealants();
  }

  const saveTable = () => save(rows.map(readRow));

  /**
   * Sets the package length field to the row's current unit type.
   * @param {SealantRow} row
   */
  function showLength(row) {
    const metric = units() === 'metric';
    row.length.value = shownText(row.lengths[row.unitType], 'length', units());
    row.length.setAttribute('aria-label', `${row.unitType} length in ${metric ? 'meters' : 'feet'}`);
    row.drawnLength = row.length.value;
  }

  /**
   * @param {Sealant} sealant
   * @param {string[]} extras
   */
  function drawRow(sealant, extras) {
    const metric = units() === 'metric';
    const name = tableInput('text', 'Sealant name', { value: sealant.name });
    const length = tableInput('number', '', { min: '0.0001', step: '0.01' });
    const lap = tableInput('number', `Sealant lap in ${metric ? 'millimeters' : 'inches'}`, { min: '0', step: metric ? '1' : '0.25' });
    lap.value = shownText(sealant.lapInches, 'lap', units());
    const increment = element('select', { attributes: { 'aria-label': 'Rounding increment' } });
    const custom = tableInput('number', 'Custom rounding increment', { min: '0.0001', placeholder: 'Custom' });
    custom.value = numberText(sealant.customRoundingIncrement);
    /** @type {SealantRow} */
    const row = {
      id: sealant.id, name, unitType: sealant.unitType, lengths: { roll: sealant.rollLengthFeet, box: sealant.boxLengthFeet },
      length, drawnLength: '', lap, drawnLap: lap.value,
      basis: plainSelect('Perimeter basis', BASIS_OPTIONS, sealant.perimeterBasis),
      method: plainSelect('Rounding method', METHOD_OPTIONS, sealant.roundingMethod),
      increment, custom,
    };
    showLength(row);
    [length, lap, custom].forEach(selectTextOnEntry);

    const packageToggle = element('div', { className: 'catalog-package-toggle' });
    const drawPackageToggle = () => packageToggle.replaceChildren(unitToggle(PACKAGE_CHOICES, row.unitType, 'data-sealant-package-value', (next) => {
      if (next === row.unitType) return;
      row.lengths[row.unitType] = readLength(row);
      row.unitType = /** @type {'roll' | 'box'} */ (next);
      showLength(row);
      drawPackageToggle();
      saveTable();
    }, 'Sealant package unit'));
    drawPackageToggle();

    const addCustom = button({ className: 'btn catalog-custom-add', text: 'Add' });
    const customBox = element('div', { className: 'catalog-custom-increment', children: [custom, addCustom] });
    const incrementBox = element('div', { className: 'catalog-increment', children: [increment, customBox] });
    drawIncrementDropdown(row, extras);
    const syncCustom = () => {
      customBox.hidden = increment.value !== 'custom';
      addCustom.disabled = positiveNumber(custom.value) === null;
    };
    syncCustom();
    increment.addEventListener('change', () => { syncCustom(); saveTable(); });
    custom.addEventListener('input', syncCustom);
    custom.addEventListener('change', () => {
      const value = positiveNumber(custom.value);
      if (value !== null) custom.value = numberText(value);
      syncCustom();
      saveTable();
    });
    addCustom.addEventListener('click', () => {
      const value = positiveNumber(custom.value);
      if (value === null) return;
      const text = numberText(value);
      increment.value = 'custom';
      const list = rows.map(readRow);
      const own = list.find((s) => s.id === row.id);
      if (own) own.roundingIncrement = text;
      save(list);
      const settings = getSettings();
      updateSettings({ customOptions: { ...settings.customOptions, sealantRoundingIncrement: [...globalIncrements(), Number(text)] } });
      draw();
    });

    name.addEventListener('input', saveTable);
    name.addEventListener('change', () => { if (!name.value.trim()) name.value = storedSealant(row.id)?.name ?? ''; });
    length.addEventListener('input', saveTable);
    length.addEventListener('change', () => {
      row.lengths[row.unitType] = readLength(row);
      saveTable();
      showLength(row);
    });
    lap.addEventListener('input', saveTable);
    lap.addEventListener('change', () => {
      saveTable();
      lap.value = shownText(storedSealant(row.id)?.lapInches ?? 0, 'lap', units());
      row.drawnLap = lap.value;
    });
    row.basis.addEventListener('change', saveTable);
    row.method.addEventListener('change', saveTable);

    const add = iconButton('plus', 'Add sealant');
    const remove = iconButton('x', `Delete ${sealant.name || 'sealant'}`, 'catalog-delete-btn');
    add.addEventListener('click', addSealant);
    remove.addEventListener('click', () => {
      save(rows.filter((r) => r !== row).map(readRow));
      draw();
    });
    rows.push(row);
    const mark = (/** @type {string} */ text) => element('span', { className: 'catalog-mark', text, attributes: { 'aria-hidden': 'true' } });
    return element('tr', { children: [
      element('td', { children: [name] }),
      element('td', { children: [packageToggle] }),
      element('td', { children: [element('div', { className: 'catalog-with-mark', children: [length, ...(metric ? [] : [mark("'")])] })] }),
      element('td', { children: [element('div', { className: 'catalog-with-mark', children: [lap, ...(metric ? [] : [mark('"')])] })] }),
      element('td', { children: [row.basis] }),
      element('td', { children: [row.method] }),
      element('td', { children: [incrementBox] }),
      element('td', { className: 'catalog-actions', children: [add, remove] }),
    ] });
  }

  /**
   * The increment select as a drop-down list whose extra numbers can be deleted.
   * @param {SealantRow} row
   * @param {string[]} extras
   */
  function drawIncrementDropdown(row, extras) {
    const own = storedSealant(row.id)?.roundingIncrement ?? 'whole';
    const options = [
      ...FIXED_INCREMENTS.map((value) => ({ value, label: FIXED_LABELS[value] ?? value })),
      ...extras.map((value) => ({ value, label: value, deleteLabel: `Delete ${value}` })),
      { value: 'custom', label: 'Custom' },
    ];
    createOptionDropdown(row.increment, { onDelete: deleteIncrement })
      .render(options, options.some((o) => o.value === own) ? own : 'whole');
  }

  /**
   * Removes an extra increment from every row and from the global custom increments.
   * @param {string} value
   */
  function deleteIncrement(value) {
    const list = rows.map(readRow).map((sealant) => (sealant.roundingIncrement === value ? { ...sealant, roundingIncrement: 'whole' } : sealant));
    save(list);
    const settings = getSettings();
    updateSettings({ customOptions: { ...settings.customOptions, sealantRoundingIncrement: globalIncrements().filter((v) => numberText(v) !== value) } });
    draw();
  }

  function addSealant() {
    const list = rows.map(readRow);
    const last = list.at(-1) ?? defaultSealants()[0];
    const id = newCatalogId('sealant');
    save([...list, { ...last, id, name: 'New Sealant' }]);
    draw();
    const added = rows.find((row) => row.id === id)?.name;
    added?.focus();
    added?.select();
  }

  function draw() {
    stored = readSealants();
    const metric = units() === 'metric';
    toolbar.replaceChildren(element('span', { className: 'settings-label', text: 'Units' }),
      unitToggle(UNIT_CHOICES, units(), 'data-sealant-settings-unit', chooseUnits, 'Sealant units'));
    lengthSubline.textContent = metric ? 'per unit (m)' : 'per unit (ft)';
    lapSubline.textContent = metric ? 'mm' : 'in';
    rows = [];
    body.replaceChildren(...stored.map((sealant) => drawRow(sealant, editorExtraIncrements({
      globalIncrements: globalIncrements(), catalog: stored, own: sealant.roundingIncrement,
    }))));
    drawIcons(container);
  }

  /** @param {string} next */
  function chooseUnits(next) {
    if (next !== units()) {
      saveTable();
      writeStoredJson(SEALANT_UNITS_KEY, next);
    }
    draw();
  }

  onSealantsChanged((detail) => { if (detail.source !== 'settings') draw(); });
  onSettingsChanged(({ previous, next }) => {
    const incrementsChanged = JSON.stringify(previous.customOptions.sealantRoundingIncrement) !== JSON.stringify(next.customOptions.sealantRoundingIncrement);
    if (previous.unitSystem !== next.unitSystem || incrementsChanged) draw();
  });
  draw();
  return { draw };
}
