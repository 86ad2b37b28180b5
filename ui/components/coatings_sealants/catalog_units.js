// The Settings page shows coverage, package lengths and laps in imperial or metric units
// while the catalogs keep SF/gal, feet and inches. A text left as it was drawn reads back
// as the stored value exactly, so switching units back and forth changes nothing.
import { LITRES_PER_GALLON } from '../../framework/measure/units.js';
import { numberText } from './catalog_records.js';

/** @typedef {'imperial' | 'metric'} CatalogUnits */

const SQ_M_PER_SQ_FT = 0.09290304;
const M_PER_FT = 0.3048;
const MM_PER_IN = 25.4;

/** How many shown units one stored unit is, per quantity. */
const FACTORS = {
  coverage: SQ_M_PER_SQ_FT / LITRES_PER_GALLON,
  length: M_PER_FT,
  lap: MM_PER_IN,
};

/** @typedef {keyof typeof FACTORS} CatalogQuantity */

/**
 * The stored unit choice, else the global unit system.
 * @param {unknown} stored
 * @param {CatalogUnits} system
 * @returns {CatalogUnits}
 */
export function catalogUnits(stored, system) {
  return stored === 'imperial' || stored === 'metric' ? stored : system;
}

/**
 * @param {number} value in the catalog's unit
 * @param {CatalogQuantity} quantity
 * @param {CatalogUnits} units
 */
export function shownText(value, quantity, units) {
  return numberText(units === 'metric' ? value * FACTORS[quantity] : value);
}

/**
 * A field read back: the stored value while the text is as drawn, else the typed value
 * converted back when `accept` takes it, else the stored value (or `fallback`).
 * @param {{ text: string, drawnText: string, stored: number | undefined, quantity: CatalogQuantity, units: CatalogUnits,
 *   accept: (value: number) => boolean, fallback: number }} field
 */
export function readShownValue({ text, drawnText, stored, quantity, units, accept, fallback }) {
  const kept = typeof stored === 'number' && Number.isFinite(stored) && accept(stored) ? stored : fallback;
  if (text === drawnText) return kept;
  const typed = text.trim() === '' ? Number.NaN : Number(text.trim());
  if (!Number.isFinite(typed)) return kept;
  const value = units === 'metric' ? typed / FACTORS[quantity] : typed;
  return accept(value) ? value : kept;
}

/** @param {number} value */
export const isPositive = (value) => value > 0;
/** @param {number} value */
export const isNotNegative = (value) => value >= 0;
