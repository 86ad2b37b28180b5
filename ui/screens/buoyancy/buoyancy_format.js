// How the Buoyancy tab writes its numbers: the value kinds of the breakdown in imperial or
// metric, the signed margin, and the texts of its dimension and unit-weight fields. No DOM here.
import { formatWeight } from '../../framework/measure/formatting.js';
import { inchesPerUnit } from '../../framework/measure/units.js';
import { readLeadingNumber } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { KG_M3_PER_PCF, LB_CY_PER_KG_M3 } from './buoyancy_model.js';

/** @typedef {import('./buoyancy_model.js').ValueKind} ValueKind */
/** @typedef {import('./buoyancy_model.js').BuoyancyResult} BuoyancyResult */

const M_PER_FT = 0.3048;
const M2_PER_SF = 0.09290304;
const M3_PER_CF = 0.028316846592;

/**
 * What the formats depend on: the unit system and the weight unit and rounding shown in it.
 * @typedef {{ unitSystem: 'imperial' | 'metric', weightUnit: string, weightStep: number }} BuoyancyUnits
 */

/** One formatter per count of decimals: building one costs more than a whole report. @type {Map<number, Intl.NumberFormat>} */
const numberFormats = new Map();

/**
 * A number with `decimals` decimals and the system's grouping; never "NaN", "∞" or "-0".
 * @param {number} value @param {number} decimals
 */
export function groupedFixed(value, decimals) {
  const finite = Number.isFinite(value) ? value : 0;
  const shown = Number(finite.toFixed(decimals)) === 0 ? 0 : finite;
  let format = numberFormats.get(decimals);
  if (!format) {
    format = new Intl.NumberFormat(undefined, { minimumFractionDigits: decimals, maximumFractionDigits: decimals });
    numberFormats.set(decimals, format);
  }
  return format.format(shown);
}

/**
 * The formatter of every value kind for `units`.
 * @param {BuoyancyUnits} units
 */
export function buoyancyFormats(units) {
  const metric = units.unitSystem === 'metric';
  /** @type {Record<Exclude<ValueKind, 'text'>, (value: number) => string>} */
  const kinds = {
    length: (ft) => (metric ? `${groupedFixed(ft * M_PER_FT, 2)} m` : `${groupedFixed(ft, 2)} ft`),
    area: (sf) => (metric ? `${groupedFixed(sf * M2_PER_SF, 2)} m²` : `${groupedFixed(sf, 2)} sf`),
    volume: (cf) => (metric ? `${groupedFixed(cf * M3_PER_CF, 2)} m³` : `${groupedFixed(cf, 2)} cf`),
    weight: (lb) => formatWeight(lb, units.weightStep, units.weightUnit),
    pcf: (pcf) => (metric ? `${groupedFixed(pcf * KG_M3_PER_PCF, 1)} kg/m³` : `${groupedFixed(pcf, 1)} pcf`),
    lbcy: (lbCy) => (metric ? `${groupedFixed(lbCy / LB_CY_PER_KG_M3, 0)} kg/m³` : `${groupedFixed(lbCy, 0)} lb/CY`),
    ratio: (ratio) => groupedFixed(ratio, 2),
    percent: (percent) => `${groupedFixed(percent, 1)}%`,
  };
  return {
    ...kinds,
    /** "CY", or "m³" in metric: the volume named in the concrete weight formulas. */
    volumeUnit: metric ? 'm³' : 'CY',
    /** @param {number | string} value @param {ValueKind} kind */
    value: (value, kind) => (kind === 'text' || typeof value === 'string' ? String(value) : kinds[kind](value)),
    /**
     * The margin as "+2.3% / +900 LB" when passed, "-…" when failed.
     * @param {BuoyancyResult} result
     */
    margin: (result) => {
      const sign = result.passed ? '+' : '-';
      return `${sign}${kinds.percent(result.marginPercent)} / ${sign}${kinds.weight(Math.abs(result.margin))}`;
    },
  };
}
/** @typedef {ReturnType<typeof buoyancyFormats>} BuoyancyFormats */

/** @param {string} unit */
const isLargeUnit = (unit) => unit === 'feet' || unit === 'meters';

/**
 * The text of a dimension field: at most 3 decimals in ft and m (whole within 0.002), 1 in
 * in, cm and mm (whole within 0.01).
 * @param {number} value @param {string} unit
 */
export function dimensionText(value, unit) {
  if (!Number.isFinite(value)) return '0';
  const whole = Math.round(value);
  if (Math.abs(value - whole) <= (isLargeUnit(unit) ? 0.002 : 0.01)) return String(whole === 0 ? 0 : whole);
  return String(Number(value.toFixed(isLargeUnit(unit) ? 3 : 1)));
}

/**
 * A field's text after its unit changes: the same length in the new unit; empty stays empty.
 * @param {string} text @param {string} fromUnit @param {string} toUnit
 */
export function convertDimensionText(text, fromUnit, toUnit) {
  if (String(text).trim() === '' || fromUnit === toUnit) return text;
  return dimensionText((lengthFieldValue(text, fromUnit, readLeadingNumber) * inchesPerUnit(fromUnit)) / inchesPerUnit(toUnit), toUnit);
}

/**
 * The water or soil weight field's text for `pcf` in a unit system (1 decimal).
 * @param {number} pcf @param {'imperial' | 'metric'} system
 */
export function perCubicFootText(pcf, system) {
  return (system === 'metric' ? pcf * KG_M3_PER_PCF : pcf).toFixed(1);
}

/**
 * The concrete weight field's text for `lbPerCy` in a unit system (whole).
 * @param {number} lbPerCy @param {'imperial' | 'metric'} system
 */
export function perCubicYardText(lbPerCy, system) {
  return String(Math.round(system === 'metric' ? lbPerCy / LB_CY_PER_KG_M3 : lbPerCy));
}
