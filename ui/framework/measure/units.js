// Length and weight units shared by every calculator. Engines and host commands work in
// inches, pounds per cubic yard and price per cubic yard; metric is a display convention.

/** @typedef {'feet' | 'inches' | 'meters' | 'centimeters' | 'millimeters'} LengthUnit */
/** @typedef {'imperial' | 'metric'} UnitSystem */
/** @typedef {'lb' | 'tn' | 'kg' | 't'} WeightUnit */

/** @type {Record<LengthUnit, { label: string, symbol: string, inches: number }>} */
export const LENGTH_UNITS = {
  feet: { label: 'ft', symbol: "'", inches: 12 },
  inches: { label: 'in', symbol: '"', inches: 1 },
  meters: { label: 'm', symbol: '', inches: 39.3700787402 },
  centimeters: { label: 'cm', symbol: '', inches: 0.3937007874 },
  millimeters: { label: 'mm', symbol: '', inches: 0.0393700787 },
};

/** @type {Record<UnitSystem, LengthUnit[]>} */
export const SYSTEM_LENGTH_UNITS = {
  imperial: ['feet', 'inches'],
  metric: ['meters', 'centimeters', 'millimeters'],
};

export const CUBIC_INCHES_PER_CF = 1728;
export const CF_PER_CY = 27;
export const LB_PER_TN = 2000;
export const LB_PER_KG = 2.20462262185;
export const M3_PER_CY = 0.764554857984;
export const GALLONS_PER_CF = 7.48;
export const LITRES_PER_GALLON = 3.785411784;

/** @type {Record<WeightUnit, { label: string }>} */
export const WEIGHT_UNITS = {
  lb: { label: 'LB' },
  tn: { label: 'TN' },
  kg: { label: 'KG' },
  t: { label: 't' },
};

/** @type {Record<UnitSystem, WeightUnit[]>} */
export const SYSTEM_WEIGHT_UNITS = {
  imperial: ['lb', 'tn'],
  metric: ['kg', 't'],
};

/**
 * @param {unknown} unit
 * @returns {unit is LengthUnit}
 */
export function isLengthUnit(unit) {
  return typeof unit === 'string' && Object.hasOwn(LENGTH_UNITS, unit);
}

/**
 * Inches in one unit; an unknown unit counts as inches.
 * @param {string} unit
 */
export function inchesPerUnit(unit) {
  return isLengthUnit(unit) ? LENGTH_UNITS[unit].inches : 1;
}

/** @param {string} unit */
export function lengthUnitSymbol(unit) {
  return isLengthUnit(unit) ? LENGTH_UNITS[unit].symbol : '';
}

/**
 * The unit a field keeps when the unit system changes: its own when the new system
 * offers it, else the nearest kind (feet and metres are the large units).
 * @param {string} unit
 * @param {UnitSystem} system
 * @returns {LengthUnit}
 */
export function mapUnitToSystem(unit, system) {
  const offered = SYSTEM_LENGTH_UNITS[system];
  if (offered.includes(/** @type {LengthUnit} */ (unit))) return /** @type {LengthUnit} */ (unit);
  if (system === 'metric') return unit === 'feet' ? 'meters' : 'millimeters';
  return unit === 'meters' ? 'feet' : 'inches';
}

/**
 * Reads a weight unit, accepting the aliases "us-ton", "tonne" and "metric-ton".
 * @param {unknown} text
 * @returns {WeightUnit}
 */
export function normaliseWeightUnit(text) {
  const unit = typeof text === 'string' ? text.trim().toLowerCase() : '';
  if (unit === 'tn' || unit === 'us-ton') return 'tn';
  if (unit === 'kg') return 'kg';
  if (unit === 't' || unit === 'tonne' || unit === 'metric-ton') return 't';
  return 'lb';
}

/**
 * Concrete unit weight in pounds per cubic yard from a value in `unit` (per CY for
 * LB and TN, per m³ for KG and t).
 * @param {number} value
 * @param {string} unit a weight unit or one of its aliases
 */
export function unitWeightToLbPerCy(value, unit) {
  return value * lbPerCyFactor(unit);
}

/**
 * @param {number} lbPerCy
 * @param {string} unit a weight unit or one of its aliases
 */
export function lbPerCyToUnitWeight(lbPerCy, unit) {
  return lbPerCy / lbPerCyFactor(unit);
}

/** @param {string} unit */
function lbPerCyFactor(unit) {
  switch (normaliseWeightUnit(unit)) {
    case 'tn': return LB_PER_TN;
    case 'kg': return LB_PER_KG * M3_PER_CY;
    case 't': return 1000 * LB_PER_KG * M3_PER_CY;
    default: return 1;
  }
}

/**
 * Price per cubic yard from a price per m³.
 * @param {number} pricePerM3
 */
export function pricePerM3ToPerCy(pricePerM3) {
  return pricePerM3 * M3_PER_CY;
}
