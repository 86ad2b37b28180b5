// What each rounding and jump control of the Settings page edits in each unit system, its
// option labels, and the labels that follow the unit system.
import { BUILT_IN_OPTIONS, fourDecimals } from './settings_model.js';
import { formatTrimmed } from '../measure/rounding.js';
import { WEIGHT_UNITS } from '../measure/units.js';

/** @typedef {import('./settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {import('./settings_model.js').CustomOptionList} CustomOptionList */
/** @typedef {'price' | 'weight' | 'rounding' | 'jump'} OptionKind */
/**
 * @typedef {'priceRounding' | 'weightRounding' | 'metricWeightRounding' | 'inchRounding'
 *   | 'feetRounding' | 'meterRounding' | 'millimeterRounding' | 'centimeterRounding'
 *   | 'feetStep' | 'inchStep' | 'meterStep' | 'millimeterStep' | 'centimeterStep'} OptionSettingKey
 */
/**
 * @typedef {object} OptionControlBinding
 * @property {OptionSettingKey} settingKey the settings field the control edits
 * @property {CustomOptionList} list the option list its custom values go to
 * @property {OptionKind} kind
 * @property {string} unitLabel
 * @property {number} minimum smallest value the custom input accepts
 */

/** @typedef {'global-price-rounding' | 'global-weight-rounding' | 'global-inch-rounding' | 'global-feet-rounding' | 'global-meter-rounding' | 'global-feet-step' | 'global-inch-step' | 'global-meter-step'} OptionControlId */

/** @type {OptionControlId[]} */
export const OPTION_CONTROL_IDS = [
  'global-price-rounding', 'global-weight-rounding', 'global-inch-rounding', 'global-feet-rounding',
  'global-meter-rounding', 'global-feet-step', 'global-inch-step', 'global-meter-step',
];

/** Controls shown only in metric mode. */
export const METRIC_ONLY_CONTROL_IDS = ['global-meter-rounding', 'global-meter-step'];

/**
 * @param {OptionSettingKey & CustomOptionList} key
 * @param {OptionKind} kind
 * @param {string} unitLabel
 * @returns {OptionControlBinding}
 */
function lengthBinding(key, kind, unitLabel) {
  return { settingKey: key, list: key, kind, unitLabel, minimum: 0.0001 };
}

/**
 * What a control edits under the settings' current unit system and weight unit.
 * @param {OptionControlId} controlId
 * @param {GlobalSettings} settings
 * @returns {OptionControlBinding}
 */
export function optionControlBinding(controlId, settings) {
  const metric = settings.unitSystem === 'metric';
  switch (controlId) {
    case 'global-price-rounding':
      return { settingKey: 'priceRounding', list: 'priceRounding', kind: 'price', unitLabel: '$', minimum: 0.01 };
    case 'global-weight-rounding': {
      if (metric) {
        const tonne = settings.metricWeightUnit === 't';
        return { settingKey: 'metricWeightRounding', list: tonne ? 'weightRoundingT' : 'weightRoundingKg', kind: 'weight', unitLabel: WEIGHT_UNITS[settings.metricWeightUnit].label, minimum: 0.0001 };
      }
      const ton = settings.weightUnit === 'tn';
      return { settingKey: 'weightRounding', list: ton ? 'weightRoundingTn' : 'weightRoundingLb', kind: 'weight', unitLabel: WEIGHT_UNITS[settings.weightUnit].label, minimum: 0.0001 };
    }
    case 'global-inch-rounding':
      return metric ? lengthBinding('millimeterRounding', 'rounding', 'mm') : lengthBinding('inchRounding', 'rounding', 'in');
    case 'global-feet-rounding':
      return metric ? lengthBinding('centimeterRounding', 'rounding', 'cm') : lengthBinding('feetRounding', 'rounding', 'ft');
    case 'global-meter-rounding':
      return lengthBinding('meterRounding', 'rounding', 'm');
    case 'global-feet-step':
      return metric ? lengthBinding('millimeterStep', 'jump', 'mm') : lengthBinding('feetStep', 'jump', 'ft');
    case 'global-inch-step':
      return metric ? lengthBinding('centimeterStep', 'jump', 'cm') : lengthBinding('inchStep', 'jump', 'in');
    default:
      return lengthBinding('meterStep', 'jump', 'm');
  }
}

/**
 * The label of one option value of a control.
 * @param {OptionControlBinding} binding
 * @param {number | string} value
 */
export function optionLabel(binding, value) {
  const text = typeof value === 'number' ? formatTrimmed(value) : value;
  switch (binding.kind) {
    case 'price': return value === 'cents' ? 'Exact Cents' : `Round Up to $${text}`;
    case 'weight':
      if (value !== 1) return `Nearest ${text} ${binding.unitLabel}`;
      return binding.unitLabel === 'LB' ? 'Whole Pound' : `Whole ${binding.unitLabel}`;
    case 'rounding': return `Nearest ${text} ${binding.unitLabel}`;
    default: return `${text} ${binding.unitLabel}`;
  }
}

/** @param {OptionControlBinding} binding */
export function customPlaceholder(binding) {
  return binding.kind === 'price' ? 'Custom $' : `Custom ${binding.unitLabel}`;
}

/**
 * The options of a control: built-in values, then the custom ones.
 * @param {OptionControlBinding} binding
 * @param {GlobalSettings} settings
 * @returns {{ value: number | string, label: string, custom: boolean }[]}
 */
export function controlOptions(binding, settings) {
  return [
    ...BUILT_IN_OPTIONS[binding.list].map((value) => ({ value, label: optionLabel(binding, value), custom: false })),
    ...settings.customOptions[binding.list].map((value) => ({ value, label: optionLabel(binding, value), custom: true })),
  ];
}

/**
 * A custom value typed by the user, when it can be added: finite, not below the
 * control's minimum, and positive once kept to 4 decimals.
 * @param {OptionControlBinding} binding
 * @param {string} text
 * @returns {number | null}
 */
export function acceptedCustomValue(binding, text) {
  const number = text.trim() === '' ? Number.NaN : Number(text);
  if (!Number.isFinite(number) || number < binding.minimum) return null;
  const value = fourDecimals(number);
  return value > 0 ? value : null;
}

/**
 * The settings change that adds a custom value to a control's list and selects it.
 * @param {OptionControlBinding} binding
 * @param {GlobalSettings} settings
 * @param {number} value
 * @returns {Partial<GlobalSettings>}
 */
export function addCustomOption(binding, settings, value) {
  return {
    customOptions: { ...settings.customOptions, [binding.list]: [...settings.customOptions[binding.list], value] },
    [binding.settingKey]: value,
  };
}

/**
 * The settings change that deletes a custom value; a control that used it falls back
 * to the list's first built-in value.
 * @param {OptionControlBinding} binding
 * @param {GlobalSettings} settings
 * @param {number} value
 * @returns {Partial<GlobalSettings>}
 */
export function deleteCustomOption(binding, settings, value) {
  /** @type {Partial<GlobalSettings>} */
  const change = {
    customOptions: { ...settings.customOptions, [binding.list]: settings.customOptions[binding.list].filter((v) => v !== value) },
  };
  if (settings[binding.settingKey] === value) {
    Object.assign(change, { [binding.settingKey]: BUILT_IN_OPTIONS[binding.list][0] });
  }
  return change;
}

/**
 * Texts that change with the unit system.
 * @param {import('../measure/units.js').UnitSystem} system
 */
export function unitSystemLabels(system) {
  const metric = system === 'metric';
  return {
    concreteWeight: metric ? 'Weight of Concrete/m³' : 'Weight of Concrete/CY',
    price: metric ? 'Price per m³ ($)' : 'Price per CY ($)',
    volumeRounding: metric ? 'm³ Rounding' : 'CY Rounding',
    inchRounding: metric ? 'Millimeter Rounding' : 'Inch Rounding',
    feetRounding: metric ? 'Centimeter Rounding' : 'Feet Rounding',
    feetJump: metric ? 'Millimeter Plus/Minus Jump' : 'Feet Plus/Minus Jump',
    inchJump: metric ? 'Centimeter Plus/Minus Jump' : 'Inch Plus/Minus Jump',
    calculatorUnitWeight: metric ? 'Weight per m³' : 'Weight per CY',
    calculatorPrice: metric ? 'Price per m³' : 'Price per CY',
    breakdownVolume: metric ? 'm³' : 'CY',
  };
}
