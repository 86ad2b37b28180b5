// The Box Culvert tab: dimensions, pricing, advanced overrides, wall openings, results and
// the dimensioned section drawing. Every change recomputes; the form is stored a moment later.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { showSelectAsToggle } from '../../framework/widgets/select_toggle.js';
import { unitSelectOf } from '../../framework/measure/measurement_field.js';
import { formatPrice, formatVolume, formatWeight } from '../../framework/measure/formatting.js';
import { isLengthUnit, mapUnitToSystem } from '../../framework/measure/units.js';
import { formatTrimmed } from '../../framework/measure/rounding.js';
import { isFeetInchEntry, lengthFieldValue } from '../../framework/measure/length_entry.js';
import { showLengthEntryError } from '../../framework/measure/length_entry_error.js';
import { weightRoundingFor } from '../../framework/settings/settings_model.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import { dimensionRow, markZeroMeasurements, setDimension, setUnitWeight, unitWeightControl } from '../../components/calculator_fields/calculator_fields.js';
import { convertFieldText, defaultInSystem } from '../../components/calculator_fields/field_texts.js';
import { followGlobalPricing } from '../../components/calculator_fields/concrete_pricing.js';
import { collapsiblePanel, fieldRow, tooLargeWarning } from '../../components/calculator_fields/panel_controls.js';
import { BOX_CULVERT_STATE_KEY } from './defaults.js';
import {
  DEFAULT_HAUNCH_QUANTITY, HAUNCH_OVERRIDES, MAIN_DIMENSIONS, RUN_UNIT_KEY, WALL_OVERRIDES, computeCulvert, culvertLabels,
  isShowableCulvertResult, quantityUnit, readCulvertValues, runUnit, seededCornerCount,
} from './box_culvert_model.js';
import { normaliseOpeningRow, withUnit } from './wall_openings.js';
import { deletePreset, loadOpeningPresets, onPresetsChanged, presetSet, savePreset } from '../../components/opening_presets/preset_store.js';
import { createOpeningSchedule } from './opening_schedule.js';
import { drawCulvert } from './diagram_view.js';

/** @typedef {import('./box_culvert_model.js').OpeningRow} OpeningRow */
/**
 * @typedef {object} CulvertState
 * @property {Record<string, string>} fields
 * @property {boolean} wallOpeningsExpanded
 * @property {boolean} advancedOverridesExpanded
 * @property {OpeningRow[]} roundOpenings
 * @property {OpeningRow[]} rectOpenings
 */

const SAVE_DELAY_MS = 200;
const ALL_DIMENSIONS = [...MAIN_DIMENSIONS, ...WALL_OVERRIDES, ...HAUNCH_OVERRIDES];

/**
 * Fills the pane; the stored state is applied once the opening presets are loaded.
 * @param {HTMLElement} pane
 */
export async function buildBoxCulvertView(pane) {
  linkStylesheet(new URL('../../components/calculator_fields/calculator_fields.css', import.meta.url).href);
  linkStylesheet(new URL('./box_culvert.css', import.meta.url).href);
  const system = () => getSettings().unitSystem;
  const metric = () => system() === 'metric';

  // Pricing.
  const unitWeight = unitWeightControl('box-culvert-unit-weight', 'box-culvert-weight-unit');
  const price = element('input', { className: 'calculator-number-input', attributes: { id: 'box-culvert-price-per-cy', type: 'number', inputmode: 'decimal', min: '0', step: '1' } });
  const basis = element('select', { attributes: { id: 'box-culvert-price-basis', 'aria-label': 'Price Per' } });
  basis.append(new Option('EA', 'ea'), new Option('FT', 'ft'));
  const basisHolder = element('div', { className: 'calculator-inline-control box-culvert-price-basis-toggle', children: [basis] });
  const renderBasis = showSelectAsToggle(basis, {
    className: 'unit-toggle', buttonClassName: 'unit-toggle-btn',
    label: (option) => (option.value === 'ft' ? culvertLabels(metric(), 'ft').feetButton : 'EA'),
    onChoose: (value) => {
      if (basis.value === value) return;
      basis.value = value;
      basis.dispatchEvent(new Event('change', { bubbles: true }));
    },
  });
  const quantity = element('input', { className: 'calculator-number-input', attributes: { id: 'box-culvert-quantity', type: 'number', inputmode: 'decimal', min: '0', step: '1' } });
  const quantitySuffix = element('span', { className: 'calculator-muted', attributes: { id: 'box-culvert-quantity-suffix' }, text: 'EA' });
  const haunchQuantity = element('input', { className: 'calculator-number-input', attributes: { id: 'box-culvert-haunch-quantity', type: 'number', inputmode: 'decimal', min: '0', step: '1' } });
  const unitWeightLabelId = 'box-culvert-unit-weight-label';
  const priceLabelId = 'box-culvert-price-per-cy-label';

  const dimensions = Object.fromEntries(ALL_DIMENSIONS.map(([id, label]) => [id, dimensionRow(id, label)]));
  const row = (/** @type {string} */ id) => dimensions[id].row;

  const advanced = collapsiblePanel('Advanced Overrides', 'box-culvert-advanced-toggle', 'box-culvert-advanced-body', 'advanced overrides', { showTitle: true });
  advanced.body.append(
    element('h4', { className: 'box-culvert-subheading', text: 'Wall Thickness' }),
    element('div', { className: 'box-culvert-grid', children: WALL_OVERRIDES.map(([id]) => row(id)) }),
    element('h4', { className: 'box-culvert-subheading', text: 'Corner Haunches' }),
    element('div', { className: 'box-culvert-grid', children: HAUNCH_OVERRIDES.map(([id]) => row(id)) }),
  );

  const scheduleHooks = {
    system,
    presets: presetSet,
    onChange: () => scheduleRecompute(),
    /** @param {'wall_round' | 'wall_rect'} kind @param {{ width_in: number, height_in: number }} size */
    onSavePreset: (kind, size) => void savePreset(kind, size.width_in, size.height_in),
    /** @param {'wall_round' | 'wall_rect'} kind @param {string} key */
    onDeletePreset: (kind, key) => void deletePreset(kind, key),
  };
  const schedules = { round: createOpeningSchedule('round', scheduleHooks), rect: createOpeningSchedule('rect', scheduleHooks) };
  const refreshPresetLists = () => {
    schedules.round.refreshPresets();
    schedules.rect.refreshPresets();
  };
  const openings = collapsiblePanel('Wall Openings', 'box-culvert-wall-openings-toggle', 'box-culvert-wall-openings-body', 'wall openings', { showTitle: true });
  openings.body.append(
    element('div', { className: 'box-culvert-table-scroll', children: [schedules.round.table] }), schedules.round.add,
    element('div', { className: 'box-culvert-table-scroll', children: [schedules.rect.table] }), schedules.rect.add,
  );

  // Results and drawing.
  const tile = (/** @type {string} */ id, /** @type {string} */ labelId, /** @type {string} */ label) => {
    const value = element('output', { className: 'calculator-result-value', attributes: { id } });
    const caption = element('span', { className: 'calculator-result-label', text: label, attributes: labelId ? { id: labelId } : {} });
    return { value, caption, tile: element('div', { className: 'calculator-result', children: [caption, value] }) };
  };
  const results = {
    wall: tile('box-culvert-wall-cy-result', 'box-culvert-wall-cy-label', 'Wall CY'),
    haunch: tile('box-culvert-haunch-cy-result', 'box-culvert-haunch-cy-label', 'Haunch CY'),
    opening: tile('box-culvert-opening-cy-result', 'box-culvert-opening-cy-label', 'Opening Deduct'),
    total: tile('box-culvert-total-cy-result', 'box-culvert-total-cy-label', 'Total CY'),
    weight: tile('box-culvert-weight-result', 'box-culvert-weight-label', 'Total Weight'),
    price: tile('box-culvert-price-result', 'box-culvert-price-label', 'Price / EA'),
  };
  results.price.tile.classList.add('calculator-result-main');
  const warning = tooLargeWarning('box-culvert-warning');
  const diagram = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  diagram.id = 'box-culvert-diagram';
  diagram.setAttribute('class', 'box-culvert-diagram');
  diagram.setAttribute('role', 'img');
  diagram.setAttribute('aria-label', 'Box culvert section with its dimensions');

  const clear = button({ className: 'btn calculator-clear', attributes: { id: 'clear-box-culvert-btn' }, children: [iconElement('rotate-ccw', 14), element('span', { text: 'Clear All' })] });
  (pane.querySelector('.panel-header-actions') ?? pane.querySelector('.panel-header') ?? pane).append(clear);

  const card = (/** @type {string} */ title, /** @type {HTMLElement[]} */ children) => element('section', { className: 'calculator-card', children: [
    element('div', { className: 'calculator-card-heading', children: [element('h3', { text: title })] }),
    element('div', { className: 'calculator-card-body', children }),
  ] });
  pane.append(element('div', { className: 'box-culvert-layout', children: [
    element('div', { className: 'box-culvert-column', children: [
      card('Dimensions', [element('div', { className: 'box-culvert-grid', children: [
        ...MAIN_DIMENSIONS.map(([id]) => row(id)),
        fieldRow('Haunch Quantity', element('div', { className: 'calculator-inline-control', children: [haunchQuantity, element('span', { className: 'calculator-muted', text: 'EA' })] }), 'box-culvert-haunch-quantity'),
      ] })]),
      card('Pricing', [element('div', { className: 'box-culvert-grid', children: [
        fieldRow('Weight per CY', unitWeight.control, 'box-culvert-unit-weight', unitWeightLabelId),
        fieldRow('Price per CY', element('span', { className: 'currency-input', children: [element('span', { className: 'currency-prefix', text: '$' }), price] }), 'box-culvert-price-per-cy', priceLabelId),
        fieldRow('Price Per', basisHolder),
        fieldRow('Culvert Quantity', element('div', { className: 'calculator-inline-control', children: [quantity, quantitySuffix] }), 'box-culvert-quantity'),
      ] })]),
      advanced.panel,
    ] }),
    element('div', { className: 'box-culvert-column', children: [
      element('div', { className: 'calculator-results box-culvert-results', children: [...Object.values(results).map((item) => item.tile), warning.line] }),
      element('figure', { className: 'calculator-card box-culvert-figure', children: [diagram] }),
    ] }),
    element('div', { className: 'box-culvert-openings', children: [openings.panel] }),
  ] }));

  /** @type {Record<string, HTMLInputElement | HTMLSelectElement>} */
  const controls = Object.fromEntries([...pane.querySelectorAll('.box-culvert-column input[id], .box-culvert-column select[id]')]
    .map((node) => [node.id, /** @type {HTMLInputElement | HTMLSelectElement} */ (node)]));
  const readFields = () => Object.fromEntries(Object.entries(controls).map(([id, node]) => [id, node.value]));

  let started = false;
  let applying = false;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let saveTimer;

  /**
   * A run length in feet takes feet-inch texts while Feet-Inch Entry is on, so the field is
   * then a text box. A number box would drop a text it cannot hold: going back writes the
   * decimal the text reads as.
   */
  const showQuantityKind = () => {
    if (isFeetInchEntry() && quantityUnit(basis.value, system()) === 'feet') {
      quantity.type = 'text';
      return;
    }
    const typed = quantity.value;
    quantity.type = 'number';
    if (quantity.value === typed) return;
    const feet = lengthFieldValue(typed, 'feet');
    quantity.value = Number.isFinite(feet) ? formatTrimmed(feet) : '';
  };

  const refreshLabels = () => {
    const labels = culvertLabels(metric(), basis.value === 'ft' ? 'ft' : 'ea');
    /** @type {HTMLElement} */ (pane.querySelector(`#${unitWeightLabelId}`)).textContent = labels.unitWeight;
    /** @type {HTMLElement} */ (pane.querySelector(`#${priceLabelId}`)).textContent = labels.price;
    results.wall.caption.textContent = labels.wall;
    results.haunch.caption.textContent = labels.haunch;
    results.total.caption.textContent = labels.total;
    results.price.caption.textContent = labels.priceResult;
    quantitySuffix.textContent = labels.quantitySuffix;
    quantity.step = basis.value === 'ft' ? '0.01' : '1';
    showQuantityKind();
    const feetButton = /** @type {HTMLElement | null} */ (basisHolder.querySelector('[data-value="ft"]'));
    if (feetButton) feetButton.textContent = labels.feetButton;
    renderBasis();
  };

  const recompute = () => {
    const settings = getSettings();
    const fields = readFields();
    const openingRows = { round: schedules.round.rows(), rect: schedules.rect.rows() };
    const values = readCulvertValues(fields, { advancedOverrides: advanced.isOpen(), metric: metric(), globalPrice: metric() ? settings.pricePerM3 : settings.pricePerCy });
    const result = computeCulvert(values, openingRows);
    const showable = isShowableCulvertResult(values, result);
    warning.show(showable);
    const shown = (/** @type {string} */ text) => (showable ? text : '-');
    results.wall.value.textContent = shown(formatVolume(result.wallCy, settings));
    results.haunch.value.textContent = shown(formatVolume(result.haunchCy, settings));
    const deducting = showable && result.openingCy > 0;
    results.opening.value.textContent = shown(`${deducting ? '-' : ''}${formatVolume(result.openingCy, settings)}`);
    results.opening.value.classList.toggle('deduction-result-value', deducting);
    results.total.value.textContent = shown(formatVolume(result.totalCy, settings));
    results.weight.value.textContent = shown(formatWeight(result.weightLb, weightRoundingFor(values.weightUnit, settings), values.weightUnit));
    results.price.value.textContent = shown(formatPrice(result.price, 'cents'));
    if (showable) drawCulvert(diagram, fields, values, result, advanced.isOpen());
    else diagram.replaceChildren();
    markZeroMeasurements(pane);
    const unitOfQuantity = quantityUnit(basis.value, system());
    const quantityRead = lengthFieldValue(quantity.value, unitOfQuantity, (text) => Number.parseFloat(String(text)));
    quantity.classList.toggle('is-zero-measurement', !(quantityRead > 0));
    haunchQuantity.classList.toggle('is-zero-measurement', !(Number.parseFloat(haunchQuantity.value) > 0));
    showLengthEntryError(quantity, unitOfQuantity);
    scheduleSave();
  };
  /** Recomputes after a schedule change. */
  const scheduleRecompute = () => recompute();

  const scheduleSave = () => {
    if (!started || applying) return;
    clearTimeout(saveTimer);
    saveTimer = setTimeout(save, SAVE_DELAY_MS);
  };
  const save = () => {
    /** @type {CulvertState} */
    const state = {
      fields: { ...readFields(), [RUN_UNIT_KEY]: runUnit(system()) }, wallOpeningsExpanded: openings.isOpen(), advancedOverridesExpanded: advanced.isOpen(),
      roundOpenings: schedules.round.rows(), rectOpenings: schedules.rect.rows(),
    };
    try {
      writeStoredJson(BOX_CULVERT_STATE_KEY, state);
    } catch {
      // Storage that cannot be written is ignored.
    }
  };

  /** The overrides from the main fields: walls all, corners the first n. */
  const seedOverrides = () => {
    const wall = dimensions['box-culvert-wall-thickness'].input;
    const haunch = dimensions['box-culvert-haunch-size'].input;
    const wallUnit = unitSelectOf(wall)?.value ?? 'inches';
    const haunchUnit = unitSelectOf(haunch)?.value ?? 'inches';
    for (const [id] of WALL_OVERRIDES) setDimension(dimensions[id].input, wall.value, wallUnit);
    const corners = seededCornerCount(haunchQuantity.value);
    HAUNCH_OVERRIDES.forEach(([id], index) => setDimension(dimensions[id].input, index < corners ? haunch.value : '0', haunchUnit));
  };

  /** Pricing fields from the global settings, forced or by the follow rule. @param {import('../../framework/settings/settings_model.js').GlobalSettings} previous @param {boolean} force */
  const followPricing = (previous, force) => {
    const next = followGlobalPricing({ unitWeight: unitWeight.input.value, weightUnit: /** @type {any} */ (unitWeight.select.value), price: price.value }, previous, getSettings(), force);
    setUnitWeight(unitWeight.input, unitWeight.select, next.unitWeight, next.weightUnit);
    price.value = next.price;
  };

  /** Defaults of every field, both panels closed, empty schedules. */
  const resetForm = () => {
    for (const [id, , value, unit] of ALL_DIMENSIONS) {
      const shown = defaultInSystem(value, unit, system());
      setDimension(dimensions[id].input, shown.text, shown.unit);
    }
    haunchQuantity.value = String(DEFAULT_HAUNCH_QUANTITY);
    quantity.value = '1';
    basis.value = 'ea';
    seedOverrides();
    advanced.setOpen(false);
    openings.setOpen(false);
    schedules.round.setRows([]);
    schedules.rect.setRows([]);
    followPricing(getSettings(), true);
    refreshLabels();
  };

  /** @param {unknown} stored */
  const applyState = (stored) => {
    const state = /** @type {Partial<CulvertState>} */ (stored);
    const fields = state.fields && typeof state.fields === 'object' ? state.fields : {};
    for (const [id, , , defaultUnit] of ALL_DIMENSIONS) {
      if (!(id in fields)) continue;
      const storedUnit = fields[`${id}-unit`];
      const unit = isLengthUnit(storedUnit) ? storedUnit : defaultUnit;
      const target = mapUnitToSystem(unit, system());
      setDimension(dimensions[id].input, convertFieldText(String(fields[id] ?? ''), unit, target), target);
    }
    if (fields['box-culvert-price-basis'] === 'ft' || fields['box-culvert-price-basis'] === 'ea') basis.value = fields['box-culvert-price-basis'];
    // A saved feet-inch run needs the text box before its text is put back.
    showQuantityKind();
    for (const node of [haunchQuantity, quantity, price]) if (node.id in fields) node.value = String(fields[node.id]);
    // A run in feet saved under the other unit system is converted; older records name no unit.
    const savedRunUnit = fields[RUN_UNIT_KEY];
    if (basis.value === 'ft' && isLengthUnit(savedRunUnit)) quantity.value = convertFieldText(quantity.value, savedRunUnit, runUnit(system()));
    if ('box-culvert-unit-weight' in fields) setUnitWeight(unitWeight.input, unitWeight.select, String(fields['box-culvert-unit-weight']), String(fields['box-culvert-weight-unit'] ?? 'lb'));
    /** @param {unknown} rows */
    const rowsOf = (rows) => (Array.isArray(rows) ? rows : []).map((item) => {
      const row = normaliseOpeningRow(item, system());
      const target = isLengthUnit(row.unit) ? mapUnitToSystem(row.unit, system()) : row.unit;
      return target === row.unit ? row : withUnit(row, target, false);
    });
    schedules.round.setRows(rowsOf(state.roundOpenings));
    schedules.rect.setRows(rowsOf(state.rectOpenings));
    openings.setOpen(state.wallOpeningsExpanded === true);
    advanced.setOpen(state.advancedOverridesExpanded === true);
    refreshLabels();
  };

  // Events.
  const onEdit = (/** @type {Event} */ event) => {
    if (applying) return;
    const target = event.target;
    if (target === basis) refreshLabels();
    recompute();
  };
  pane.addEventListener('input', onEdit);
  pane.addEventListener('change', onEdit);
  advanced.toggle.addEventListener('click', () => {
    const opening = !advanced.isOpen();
    if (opening) seedOverrides();
    advanced.setOpen(opening);
    recompute();
  });
  openings.toggle.addEventListener('click', () => {
    openings.setOpen(!openings.isOpen());
    recompute();
  });
  schedules.round.add.addEventListener('click', () => { schedules.round.append(); recompute(); });
  schedules.rect.add.addEventListener('click', () => { schedules.rect.append(); recompute(); });
  clear.addEventListener('click', () => {
    applying = true;
    resetForm();
    applying = false;
    recompute();
  });
  onSettingsChanged(({ previous, next }) => {
    applying = true;
    followPricing(previous, false);
    if (previous.unitSystem !== next.unitSystem) {
      if (basis.value === 'ft') quantity.value = convertFieldText(quantity.value, runUnit(previous.unitSystem), runUnit(next.unitSystem));
      for (const schedule of [schedules.round, schedules.rect]) {
        schedule.convertRows((item) => (isLengthUnit(item.unit) ? withUnit(item, mapUnitToSystem(item.unit, next.unitSystem), false) : item));
      }
    }
    refreshLabels();
    applying = false;
    recompute();
  });
  onPresetsChanged(refreshPresetLists);

  // Start: defaults, the presets, then the stored state (without seeding the overrides).
  applying = true;
  resetForm();
  recompute();
  await loadOpeningPresets();
  refreshPresetLists();
  /** @type {unknown} */
  let stored;
  try {
    stored = readStoredJson(BOX_CULVERT_STATE_KEY);
  } catch {
    stored = undefined;
  }
  const hasState = Boolean(stored && typeof stored === 'object' && !Array.isArray(stored));
  if (hasState) applyState(stored);
  followPricing(getSettings(), !hasState);
  applying = false;
  started = true;
  recompute();
}
