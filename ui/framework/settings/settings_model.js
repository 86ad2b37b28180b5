// The global settings record: defaults, first-run values and normalisation. Pure data;
// storage and change events live in settings_store.js.
import { normaliseWeightUnit } from '../measure/units.js';

/**
 * @typedef {object} GlobalSettings
 * @property {'dark' | 'light'} theme
 * @property {import('../measure/units.js').UnitSystem} unitSystem
 * @property {number} unitWeight lb per CY
 * @property {'lb' | 'tn'} weightUnit
 * @property {number} pricePerCy
 * @property {number} cyDecimals
 * @property {'cents' | number} priceRounding
 * @property {number} weightRounding
 * @property {number} inchRounding
 * @property {number} feetRounding
 * @property {number} feetStep
 * @property {number} inchStep
 * @property {number} metricUnitWeight in the metric weight unit per m³
 * @property {'kg' | 't'} metricWeightUnit
 * @property {number} pricePerM3
 * @property {number} m3Decimals
 * @property {number} metricWeightRounding
 * @property {number} millimeterRounding
 * @property {number} centimeterRounding
 * @property {number} meterRounding
 * @property {number} millimeterStep
 * @property {number} centimeterStep
 * @property {number} meterStep
 * @property {Record<CustomOptionList, number[]>} customOptions
 * @property {boolean} feetInchEntry imperial length fields also read feet-inch-fraction texts (5'-6 1/2")
 */

/**
 * @typedef {'priceRounding' | 'weightRoundingLb' | 'weightRoundingTn' | 'weightRoundingKg'
 *   | 'weightRoundingT' | 'inchRounding' | 'inchStep' | 'feetRounding' | 'feetStep'
 *   | 'millimeterRounding' | 'millimeterStep' | 'centimeterRounding' | 'centimeterStep'
 *   | 'meterRounding' | 'meterStep' | 'sealantRoundingIncrement'} CustomOptionList
 */

const WHOLE_INCHES = Array.from({ length: 12 }, (_, index) => index + 1);

/** Built-in values of each option list, in display order. @type {Record<CustomOptionList, (number | string)[]>} */
export const BUILT_IN_OPTIONS = {
  priceRounding: ['cents', 1, 10, 100],
  weightRoundingLb: [1, 10, 100],
  weightRoundingTn: [0.01, 0.1, 1],
  weightRoundingKg: [1, 10, 100],
  weightRoundingT: [0.01, 0.1, 1],
  inchRounding: [0.25, 0.5, ...WHOLE_INCHES],
  inchStep: [0.25, 0.5, ...WHOLE_INCHES],
  feetRounding: [0.01, 0.25, 0.5, 1, 2, 3, 4, 5],
  feetStep: [0.01, 0.25, 0.5, 1, 2, 3, 4, 5],
  millimeterRounding: [1, 5, 10, 25, 50, 100],
  millimeterStep: [1, 5, 10, 25, 50, 100],
  centimeterRounding: [0.1, 0.5, 1, 2.5, 5, 10],
  centimeterStep: [0.1, 0.5, 1, 2.5, 5, 10],
  meterRounding: [0.01, 0.05, 0.1, 0.25, 0.5, 1],
  meterStep: [0.01, 0.05, 0.1, 0.25, 0.5, 1],
  sealantRoundingIncrement: ['none', 'whole', 0.5, 0.25, 0.1],
};

export const CUSTOM_OPTION_LISTS = /** @type {CustomOptionList[]} */ (Object.keys(BUILT_IN_OPTIONS));

/** @returns {Record<CustomOptionList, number[]>} */
function emptyCustomOptions() {
  /** @type {Partial<Record<CustomOptionList, number[]>>} */
  const options = {};
  for (const list of CUSTOM_OPTION_LISTS) options[list] = [];
  return /** @type {Record<CustomOptionList, number[]>} */ (options);
}

/** @type {Readonly<GlobalSettings>} */
export const DEFAULT_SETTINGS = Object.freeze({
  theme: 'dark',
  unitSystem: 'imperial',
  unitWeight: 4000,
  weightUnit: 'lb',
  pricePerCy: 800,
  cyDecimals: 4,
  priceRounding: 'cents',
  weightRounding: 1,
  inchRounding: 1,
  feetRounding: 1,
  feetStep: 1,
  inchStep: 1,
  metricUnitWeight: 2400,
  metricWeightUnit: 'kg',
  pricePerM3: 800,
  m3Decimals: 4,
  metricWeightRounding: 1,
  millimeterRounding: 1,
  centimeterRounding: 1,
  meterRounding: 0.01,
  millimeterStep: 1,
  centimeterStep: 1,
  meterStep: 0.01,
  customOptions: emptyCustomOptions(),
  feetInchEntry: false,
});

/** The record a fresh installation starts with. @returns {GlobalSettings} */
export function firstRunSettings() {
  return normaliseSettings({
    pricePerCy: 1000,
    priceRounding: 1,
    inchRounding: 0.25,
    feetRounding: 0.01,
    feetStep: 0.5,
    inchStep: 1,
  });
}

/**
 * A finite number from a number or a numeric text; NaN otherwise.
 * @param {unknown} value
 */
function readNumber(value) {
  if (typeof value === 'number') return value;
  if (typeof value === 'string' && value.trim() !== '') return Number(value);
  return Number.NaN;
}

/**
 * @param {unknown} value
 * @param {number} minimum
 * @param {number} fallback
 */
function numberAtLeast(value, minimum, fallback) {
  const number = readNumber(value);
  return Number.isFinite(number) && number >= minimum ? number : fallback;
}

/**
 * @param {unknown} value
 * @param {number} fallback
 */
function decimals(value, fallback) {
  const number = readNumber(value);
  return Number.isInteger(number) && number >= 0 && number <= 4 ? number : fallback;
}

/**
 * A value kept with at most 4 decimals.
 * @param {number} value
 */
export function fourDecimals(value) {
  return Math.round(value * 10000) / 10000;
}

/**
 * @param {unknown} values
 * @param {CustomOptionList} list
 * @returns {number[]}
 */
function normaliseCustomList(values, list) {
  if (!Array.isArray(values)) return [];
  const builtIn = BUILT_IN_OPTIONS[list];
  /** @type {number[]} */
  const kept = [];
  for (const raw of values) {
    const number = readNumber(raw);
    if (!Number.isFinite(number)) continue;
    const value = fourDecimals(number);
    if (value <= 0 || builtIn.includes(value) || kept.includes(value)) continue;
    kept.push(value);
  }
  return kept.sort((a, b) => a - b);
}

/**
 * @param {unknown} raw
 * @returns {Record<CustomOptionList, number[]>}
 */
function normaliseCustomOptions(raw) {
  const source = raw !== null && typeof raw === 'object' ? /** @type {Record<string, unknown>} */ (raw) : {};
  const options = emptyCustomOptions();
  for (const list of CUSTOM_OPTION_LISTS) options[list] = normaliseCustomList(source[list], list);
  return options;
}

/**
 * The weight rounding a weight unit starts with: 0.01 for TN and t, whole LB and KG.
 * @param {'lb' | 'tn' | 'kg' | 't'} unit
 */
export function startingWeightRounding(unit) {
  return unit === 'tn' || unit === 't' ? 0.01 : 1;
}

/**
 * Normalises a stored or edited record: every missing or invalid field takes its default.
 * @param {unknown} raw
 * @returns {GlobalSettings}
 */
export function normaliseSettings(raw) {
  const source = raw !== null && typeof raw === 'object' ? /** @type {Record<string, unknown>} */ (raw) : {};
  const defaults = DEFAULT_SETTINGS;
  // Each unit system keeps its own weight unit: a metric unit stored as the imperial one reads LB, and the other way round.
  const weightUnit = normaliseWeightUnit(source.weightUnit) === 'tn' ? 'tn' : 'lb';
  const metricWeightUnit = normaliseWeightUnit(source.metricWeightUnit) === 't' ? 't' : 'kg';
  const weightRoundingSource = weightUnit === 'tn' && source.weightTonRounding !== undefined
    ? source.weightTonRounding : source.weightRounding;
  const priceRounding = source.priceRounding === 'cents' ? 'cents' : numberAtLeast(source.priceRounding, 0.01, Number.NaN);
  return {
    theme: source.theme === 'light' ? 'light' : 'dark',
    unitSystem: source.unitSystem === 'metric' ? 'metric' : 'imperial',
    unitWeight: numberAtLeast(source.unitWeight, 0.01, defaults.unitWeight),
    weightUnit,
    pricePerCy: numberAtLeast(source.pricePerCy, 0, defaults.pricePerCy),
    cyDecimals: decimals(source.cyDecimals, defaults.cyDecimals),
    priceRounding: Number.isNaN(priceRounding) ? 'cents' : priceRounding,
    weightRounding: numberAtLeast(weightRoundingSource, 0.0001, startingWeightRounding(weightUnit)),
    inchRounding: numberAtLeast(source.inchRounding, 0.0001, defaults.inchRounding),
    feetRounding: numberAtLeast(source.feetRounding, 0.0001, defaults.feetRounding),
    feetStep: numberAtLeast(source.feetStep, 0.0001, defaults.feetStep),
    inchStep: numberAtLeast(source.inchStep, 0.0001, defaults.inchStep),
    metricUnitWeight: numberAtLeast(source.metricUnitWeight, 0.01, metricWeightUnit === 't' ? 2.4 : 2400),
    metricWeightUnit,
    pricePerM3: numberAtLeast(source.pricePerM3, 0, defaults.pricePerM3),
    m3Decimals: decimals(source.m3Decimals, defaults.m3Decimals),
    metricWeightRounding: numberAtLeast(source.metricWeightRounding, 0.0001, startingWeightRounding(metricWeightUnit)),
    millimeterRounding: numberAtLeast(source.millimeterRounding, 0.0001, defaults.millimeterRounding),
    centimeterRounding: numberAtLeast(source.centimeterRounding, 0.0001, defaults.centimeterRounding),
    meterRounding: numberAtLeast(source.meterRounding, 0.0001, defaults.meterRounding),
    millimeterStep: numberAtLeast(source.millimeterStep, 0.0001, defaults.millimeterStep),
    centimeterStep: numberAtLeast(source.centimeterStep, 0.0001, defaults.centimeterStep),
    meterStep: numberAtLeast(source.meterStep, 0.0001, defaults.meterStep),
    customOptions: normaliseCustomOptions(source.customOptions),
    feetInchEntry: source.feetInchEntry === true,
  };
}

/**
 * The rounding step for lengths shown in `unit`.
 * @param {GlobalSettings} settings
 * @param {string} unit
 */
export function lengthRoundingStep(settings, unit) {
  switch (unit) {
    case 'feet': return settings.feetRounding;
    case 'inches': return settings.inchRounding;
    case 'meters': return settings.meterRounding;
    case 'centimeters': return settings.centimeterRounding;
    case 'millimeters': return settings.millimeterRounding;
    default: return 1;
  }
}

/**
 * The plus/minus jump of a measurement field in `unit`.
 * @param {GlobalSettings} settings
 * @param {string} unit
 */
export function lengthJump(settings, unit) {
  switch (unit) {
    case 'feet': return settings.feetStep;
    case 'inches': return settings.inchStep;
    case 'meters': return settings.meterStep;
    case 'centimeters': return settings.centimeterStep;
    case 'millimeters': return settings.millimeterStep;
    default: return 1;
  }
}

/**
 * The weight unit, rounding step and unit weight shown in the current unit system.
 * @param {GlobalSettings} settings
 * @returns {{ unit: import('../measure/units.js').WeightUnit, step: number }}
 */
export function displayWeight(settings) {
  return settings.unitSystem === 'metric'
    ? { unit: settings.metricWeightUnit, step: settings.metricWeightRounding }
    : { unit: settings.weightUnit, step: settings.weightRounding };
}

/**
 * The rounding step of weights shown in `unit`: the company's rounding when `unit` is the
 * company's weight unit, else the unit's starting rounding (a calculator can show its own
 * unit, and a whole-pound step must not turn into a whole-ton one).
 * @param {import('../measure/units.js').WeightUnit} unit
 * @param {GlobalSettings} settings
 */
export function weightRoundingFor(unit, settings) {
  const shown = displayWeight(settings);
  return unit === shown.unit ? shown.step : startingWeightRounding(unit);
}
