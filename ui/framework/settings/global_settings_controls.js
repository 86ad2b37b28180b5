// The Settings page controls of the global settings: theme, unit system, concrete weight
// and price, volume rounding, and the rounding and jump drop-downs with custom values.
import { getSettings, updateSettings, onSettingsChanged } from './settings_store.js';
import {
  OPTION_CONTROL_IDS, METRIC_ONLY_CONTROL_IDS, optionControlBinding, controlOptions, customPlaceholder,
  acceptedCustomValue, addCustomOption, deleteCustomOption, unitSystemLabels,
} from './settings_options.js';
import { startingWeightRounding } from './settings_model.js';
import { SYSTEM_WEIGHT_UNITS, WEIGHT_UNITS, LB_PER_TN } from '../measure/units.js';
import { formatTrimmed } from '../measure/rounding.js';
import { stepFromShownValue } from '../measure/number_steps.js';
import { applyUnitWeightInputRules } from '../measure/unit_weight_field.js';
import { createOptionDropdown } from '../widgets/option_dropdown.js';
import { byId, element, button } from '../widgets/dom.js';
import { showSelectAsToggle } from '../widgets/select_toggle.js';

/** @typedef {import('./settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {import('./settings_options.js').OptionControlId} OptionControlId */

const CUSTOM_VALUE = 'custom';
const VOLUME_DECIMAL_LABELS = ['4 Decimals', '3 Decimals', '2 Decimals', '1 Decimal'];

/**
 * Sets an input's value unless the user is editing it and it already says the same.
 * @param {HTMLInputElement} input
 * @param {number} value
 * @param {string} text
 */
function showNumber(input, value, text) {
  if (document.activeElement === input && Number(input.value) === value) return;
  input.value = text;
}

/** The concrete weight as the field shows it: lb whole, TN with 2 decimals, metric as stored. */
function concreteWeightText(/** @type {GlobalSettings} */ settings) {
  if (settings.unitSystem === 'metric') return { value: settings.metricUnitWeight, text: formatTrimmed(settings.metricUnitWeight) };
  if (settings.weightUnit === 'tn') {
    const tons = settings.unitWeight / LB_PER_TN;
    return { value: Number(tons.toFixed(2)), text: tons.toFixed(2) };
  }
  return { value: Math.round(settings.unitWeight), text: String(Math.round(settings.unitWeight)) };
}

function installConcreteWeight() {
  const input = byId('global-unit-weight', HTMLInputElement);
  const unitSelect = byId('global-unit-weight-unit', HTMLSelectElement);
  const renderToggle = showSelectAsToggle(unitSelect, { onChoose: (unit) => {
    const settings = getSettings();
    if (settings.unitSystem === 'metric') {
      if (unit === settings.metricWeightUnit) return;
      const shown = settings.metricUnitWeight > 0 ? settings.metricUnitWeight : (settings.metricWeightUnit === 't' ? 2.4 : 2400);
      updateSettings({
        metricWeightUnit: /** @type {'kg' | 't'} */ (unit),
        metricUnitWeight: unit === 't' ? shown / 1000 : shown * 1000,
        metricWeightRounding: startingWeightRounding(/** @type {'kg' | 't'} */ (unit)),
      });
    } else if (unit !== settings.weightUnit) {
      updateSettings({ weightUnit: /** @type {'lb' | 'tn'} */ (unit), weightRounding: startingWeightRounding(/** @type {'lb' | 'tn'} */ (unit)) });
    }
  } });
  input.addEventListener('input', () => {
    const settings = getSettings();
    const value = Number(input.value);
    const minimum = Number(input.min);
    if (input.value.trim() === '' || !Number.isFinite(value) || value < minimum) return;
    if (settings.unitSystem === 'metric') updateSettings({ metricUnitWeight: value });
    else updateSettings({ unitWeight: settings.weightUnit === 'tn' ? value * LB_PER_TN : value });
  });
  input.addEventListener('change', () => render(getSettings()));
  stepFromShownValue(input);

  /** @param {GlobalSettings} settings */
  function render(settings) {
    const metric = settings.unitSystem === 'metric';
    const unit = metric ? settings.metricWeightUnit : settings.weightUnit;
    unitSelect.replaceChildren(...SYSTEM_WEIGHT_UNITS[settings.unitSystem].map((u) => new Option(WEIGHT_UNITS[u].label, u)));
    unitSelect.value = unit;
    renderToggle();
    applyUnitWeightInputRules(input, unit);
    const { value, text } = concreteWeightText(settings);
    showNumber(input, value, text);
  }
  return render;
}

function installPrice() {
  const input = byId('global-price-per-cy', HTMLInputElement);
  input.addEventListener('input', () => {
    const value = Number(input.value);
    if (input.value.trim() === '' || !Number.isFinite(value) || value < 0) return;
    updateSettings(getSettings().unitSystem === 'metric' ? { pricePerM3: value } : { pricePerCy: value });
  });
  input.addEventListener('change', () => render(getSettings()));
  stepFromShownValue(input);
  /** @param {GlobalSettings} settings */
  function render(settings) {
    const price = settings.unitSystem === 'metric' ? settings.pricePerM3 : settings.pricePerCy;
    showNumber(input, price, formatTrimmed(price));
  }
  return render;
}

function installVolumeRounding() {
  const select = byId('global-cy-rounding', HTMLSelectElement);
  const dropdown = createOptionDropdown(select);
  select.addEventListener('change', () => {
    const decimals = Number(select.value);
    updateSettings(getSettings().unitSystem === 'metric' ? { m3Decimals: decimals } : { cyDecimals: decimals });
  });
  /** @param {GlobalSettings} settings */
  return (settings) => {
    const metric = settings.unitSystem === 'metric';
    const labels = [...VOLUME_DECIMAL_LABELS, metric ? 'Whole m³' : 'Whole CY'];
    dropdown.render(labels.map((label, index) => ({ value: String(4 - index), label })), String(metric ? settings.m3Decimals : settings.cyDecimals));
  };
}

/**
 * One rounding or jump control: its drop-down, and the custom input with its Add button
 * revealed by "Custom".
 * @param {OptionControlId} controlId
 */
function installOptionControl(controlId) {
  const select = byId(controlId, HTMLSelectElement);
  const customInput = element('input', { className: 'option-custom-input', attributes: { id: `${controlId}-custom`, type: 'number', step: 'any' } });
  const addButton = button({ className: 'btn option-custom-add', text: 'Add', attributes: { id: `${controlId}-custom-add` } });
  const customRow = element('div', { className: 'option-custom-row', children: [customInput, addButton] });
  customRow.hidden = true;
  let customChosen = false;

  const binding = () => optionControlBinding(controlId, getSettings());
  const dropdown = createOptionDropdown(select, {
    onDelete: (value) => updateSettings(deleteCustomOption(binding(), getSettings(), Number(value))),
  });
  dropdown.trigger.after(customRow);

  const refreshAdd = () => { addButton.disabled = acceptedCustomValue(binding(), customInput.value) === null; };
  const add = () => {
    const value = acceptedCustomValue(binding(), customInput.value);
    if (value === null) return;
    customChosen = false;
    updateSettings(addCustomOption(binding(), getSettings(), value));
  };
  select.addEventListener('change', () => {
    if (select.value === CUSTOM_VALUE) {
      customChosen = true;
      customInput.value = '';
      render(getSettings());
      customInput.focus();
      return;
    }
    customChosen = false;
    updateSettings({ [binding().settingKey]: select.value === 'cents' ? 'cents' : Number(select.value) });
  });
  customInput.addEventListener('input', refreshAdd);
  stepFromShownValue(customInput);
  customInput.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    add();
  });
  addButton.addEventListener('click', add);

  /** @param {GlobalSettings} settings */
  function render(settings) {
    const current = optionControlBinding(controlId, settings);
    const options = controlOptions(current, settings);
    const stored = settings[current.settingKey];
    const listed = options.some((option) => option.value === stored);
    const value = customChosen || !listed ? CUSTOM_VALUE : String(stored);
    dropdown.render([
      ...options.map((option) => ({
        value: String(option.value),
        label: option.label,
        deleteLabel: option.custom ? `Delete ${option.label}` : undefined,
      })),
      { value: CUSTOM_VALUE, label: 'Custom' },
    ], value);
    customRow.hidden = value !== CUSTOM_VALUE;
    customInput.placeholder = customPlaceholder(current);
    customInput.min = String(current.minimum);
    if (!customChosen && !listed && document.activeElement !== customInput) customInput.value = String(stored);
    refreshAdd();
    const field = select.closest('.settings-field');
    if (field instanceof HTMLElement && METRIC_ONLY_CONTROL_IDS.includes(controlId)) field.hidden = settings.unitSystem !== 'metric';
  }
  return render;
}

/** @param {GlobalSettings} settings */
function renderLabels(settings) {
  const labels = unitSystemLabels(settings.unitSystem);
  const texts = {
    'global-unit-weight-label': labels.concreteWeight,
    'global-price-per-cy-label': labels.price,
    'global-cy-rounding-label': labels.volumeRounding,
    'global-inch-rounding-label': labels.inchRounding,
    'global-feet-rounding-label': labels.feetRounding,
    'global-feet-step-label': labels.feetJump,
    'global-inch-step-label': labels.inchJump,
  };
  for (const [id, text] of Object.entries(texts)) {
    const label = document.getElementById(id);
    if (label) label.textContent = text;
  }
}

function installTheme() {
  const hidden = byId('global-theme', HTMLInputElement);
  const buttons = document.querySelectorAll('[data-theme-choice]');
  for (const choice of buttons) {
    choice.addEventListener('click', () => updateSettings({ theme: choice.getAttribute('data-theme-choice') === 'light' ? 'light' : 'dark' }));
  }
  /** @param {GlobalSettings} settings */
  return (settings) => {
    hidden.value = settings.theme;
    for (const choice of buttons) {
      const active = choice.getAttribute('data-theme-choice') === settings.theme;
      choice.classList.toggle('active', active);
      choice.setAttribute('aria-pressed', String(active));
    }
  };
}

function installUnitSystem() {
  const select = byId('global-unit-system', HTMLSelectElement);
  const renderToggle = showSelectAsToggle(select, { onChoose: (value) => updateSettings({ unitSystem: value === 'metric' ? 'metric' : 'imperial' }) });
  /** @param {GlobalSettings} settings */
  return (settings) => {
    select.value = settings.unitSystem;
    renderToggle();
  };
}

function installFeetInchEntry() {
  const checkbox = byId('global-feet-inch-entry', HTMLInputElement);
  checkbox.addEventListener('change', () => updateSettings({ feetInchEntry: checkbox.checked }));
  /** @param {GlobalSettings} settings */
  return (settings) => { checkbox.checked = settings.feetInchEntry; };
}

/** Builds the controls from the current settings and redraws them on every change. */
export function installGlobalSettingsControls() {
  const renderers = [
    installTheme(),
    installUnitSystem(),
    installFeetInchEntry(),
    installConcreteWeight(),
    installPrice(),
    installVolumeRounding(),
    ...OPTION_CONTROL_IDS.map(installOptionControl),
    renderLabels,
  ];
  const renderAll = (/** @type {GlobalSettings} */ settings) => { for (const render of renderers) render(settings); };
  renderAll(getSettings());
  onSettingsChanged(({ next }) => renderAll(next));
}
