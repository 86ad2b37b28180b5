// The Box Culvert tab's arithmetic: the section over the run, the haunches, the wall
// openings, weight and price. No DOM here.
import { inchesPerUnit, normaliseWeightUnit, unitWeightToLbPerCy, pricePerM3ToPerCy } from '../../framework/measure/units.js';
import { leadingNumber } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { isShowableLengthFeet, isShowableRecord } from '../../framework/measure/formatting.js';

/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {import('../../framework/measure/units.js').WeightUnit} WeightUnit */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */
/** @typedef {Record<string, string>} CulvertFields element id → text */
/** @typedef {'top' | 'base' | 'side'} OpeningPart */
/**
 * @typedef {object} OpeningRow
 * @property {string} width
 * @property {string} height
 * @property {string} unit
 * @property {string} part
 * @property {string} allocation
 * @property {string} quantity
 * @property {boolean} roundHeightManual
 * @property {boolean} quantityManual
 */
/** @typedef {{ round: OpeningRow[], rect: OpeningRow[] }} OpeningSchedules */

/**
 * The dimension fields: element id, label, default number and unit.
 * @type {[id: string, label: string, value: number, unit: LengthUnit][]}
 */
export const MAIN_DIMENSIONS = [
  ['box-culvert-length', 'Inside Width', 4, 'feet'],
  ['box-culvert-width', 'Inside Height', 8, 'feet'],
  ['box-culvert-height', 'Length', 8, 'feet'],
  ['box-culvert-wall-thickness', 'Wall Thickness', 8, 'inches'],
  ['box-culvert-haunch-size', 'Haunch Size', 10, 'inches'],
];
/** @type {[id: string, label: string, value: number, unit: LengthUnit][]} */
export const WALL_OVERRIDES = [
  ['box-culvert-wall-left', 'Left Wall', 8, 'inches'],
  ['box-culvert-wall-right', 'Right Wall', 8, 'inches'],
  ['box-culvert-wall-top', 'Top Wall', 8, 'inches'],
  ['box-culvert-wall-bottom', 'Bottom Wall', 8, 'inches'],
];
/** In the order the seeding fills them. @type {[id: string, label: string, value: number, unit: LengthUnit][]} */
export const HAUNCH_OVERRIDES = [
  ['box-culvert-haunch-top-left', 'Top Left', 10, 'inches'],
  ['box-culvert-haunch-top-right', 'Top Right', 10, 'inches'],
  ['box-culvert-haunch-bottom-left', 'Bottom Left', 10, 'inches'],
  ['box-culvert-haunch-bottom-right', 'Bottom Right', 10, 'inches'],
];
export const DEFAULT_HAUNCH_QUANTITY = 4;

/**
 * @typedef {object} CulvertValues
 * @property {number} lengthFeet the inside width
 * @property {number} widthFeet the inside height
 * @property {number} heightFeet the culvert's length
 * @property {number} wallThicknessFeet
 * @property {number} haunchSizeFeet
 * @property {{ left: number, right: number, top: number, bottom: number }} wallThicknessesFeet
 * @property {number[]} haunchSizesFeet top left, top right, bottom left, bottom right; empty without the overrides
 * @property {number} haunchQuantity
 * @property {number} quantity
 * @property {boolean} advancedOverrides
 * @property {WeightUnit} weightUnit
 * @property {number} unitWeightPoundsPerCy
 * @property {number} pricePerCy
 * @property {'ea' | 'ft'} priceBasis
 * @property {boolean} metric
 */

/** Where the stored fields name the unit of the culvert quantity while it is a run length. */
export const RUN_UNIT_KEY = 'box-culvert-quantity-unit';

/**
 * The unit of the culvert quantity when the price is per foot: feet, or metres in metric.
 * @param {UnitSystem} system
 * @returns {LengthUnit}
 */
export function runUnit(system) {
  return system === 'metric' ? 'meters' : 'feet';
}

/**
 * The unit the culvert quantity is read in: the run's length unit when the price is per
 * foot, none for a count.
 * @param {string} priceBasis
 * @param {UnitSystem} system
 */
export function quantityUnit(priceBasis, system) {
  return priceBasis === 'ft' ? runUnit(system) : '';
}

/**
 * A field in feet: its number in its unit; empty, unreadable or negative counts 0.
 * @param {CulvertFields} fields @param {string} id
 */
export function feetOf(fields, id) {
  const unit = fields[`${id}-unit`] ?? 'inches';
  const value = lengthFieldValue(fields[id], unit);
  return Number.isFinite(value) && value > 0 ? (value * inchesPerUnit(unit)) / 12 : 0;
}

/** @param {unknown} text @param {string} [unit] a length's unit; a count has none */
const atLeastZero = (text, unit = '') => {
  const value = lengthFieldValue(text, unit);
  return Number.isFinite(value) && value > 0 ? value : 0;
};

/**
 * @param {CulvertFields} fields
 * @param {{ advancedOverrides: boolean, metric: boolean, globalPrice: number }} context `globalPrice` per CY (per m³ in metric)
 * @returns {CulvertValues}
 */
export function readCulvertValues(fields, { advancedOverrides, metric, globalPrice }) {
  const wallThicknessFeet = feetOf(fields, 'box-culvert-wall-thickness');
  const [left, right, top, bottom] = WALL_OVERRIDES.map(([id]) => feetOf(fields, id));
  const weightUnit = normaliseWeightUnit(fields['box-culvert-weight-unit']);
  const unitWeight = leadingNumber(fields['box-culvert-unit-weight']);
  const price = leadingNumber(fields['box-culvert-price-per-cy']);
  const pricePerUnit = Number.isFinite(price) ? price : globalPrice;
  return {
    lengthFeet: feetOf(fields, 'box-culvert-length'),
    widthFeet: feetOf(fields, 'box-culvert-width'),
    heightFeet: feetOf(fields, 'box-culvert-height'),
    wallThicknessFeet,
    haunchSizeFeet: feetOf(fields, 'box-culvert-haunch-size'),
    wallThicknessesFeet: advancedOverrides ? { left, right, top, bottom }
      : { left: wallThicknessFeet, right: wallThicknessFeet, top: wallThicknessFeet, bottom: wallThicknessFeet },
    haunchSizesFeet: advancedOverrides ? HAUNCH_OVERRIDES.map(([id]) => feetOf(fields, id)) : [],
    haunchQuantity: atLeastZero(fields['box-culvert-haunch-quantity']),
    quantity: atLeastZero(fields['box-culvert-quantity'], quantityUnit(fields['box-culvert-price-basis'], metric ? 'metric' : 'imperial')),
    advancedOverrides,
    weightUnit,
    unitWeightPoundsPerCy: unitWeightToLbPerCy(Number.isFinite(unitWeight) ? unitWeight : 0, weightUnit),
    pricePerCy: metric ? pricePerM3ToPerCy(pricePerUnit) : pricePerUnit,
    priceBasis: fields['box-culvert-price-basis'] === 'ft' ? 'ft' : 'ea',
    metric,
  };
}

/**
 * A row's quantity: rounded, 0 to 99.
 * @param {unknown} text
 */
export function openingQuantity(text) {
  const value = leadingNumber(text);
  return Number.isFinite(value) ? Math.min(99, Math.max(0, Math.round(value))) : 0;
}

/**
 * A row's share in its part: the nearest multiple of 5, 0 to 100; unreadable counts 100.
 * @param {unknown} text
 */
export function openingAllocation(text) {
  const value = leadingNumber(text);
  return Number.isFinite(value) ? Math.min(100, Math.max(0, Math.round(value / 5) * 5)) : 100;
}

/**
 * @typedef {object} CulvertResult
 * @property {number} outsideWidthFeet
 * @property {number} outsideHeightFeet
 * @property {number} sectionSqFt
 * @property {number} runFeet
 * @property {number} openingQuantityMultiplier
 * @property {number} wallCy
 * @property {number} haunchCy
 * @property {number} openingCy
 * @property {number} totalCy
 * @property {number} weightLb
 * @property {number} price of one piece (EA) or one foot or metre (FT)
 */

/**
 * @param {CulvertValues} values @param {OpeningSchedules} openings
 * @returns {CulvertResult}
 */
export function computeCulvert(values, openings) {
  const walls = values.wallThicknessesFeet;
  const outsideWidthFeet = values.lengthFeet + walls.left + walls.right;
  const outsideHeightFeet = values.widthFeet + walls.top + walls.bottom;
  const sectionSqFt = Math.max(0, outsideWidthFeet * outsideHeightFeet - values.lengthFeet * values.widthFeet);
  const feetBasis = values.priceBasis === 'ft';
  const runFeet = feetBasis ? (values.metric ? values.quantity / 0.3048 : values.quantity) : values.heightFeet * values.quantity;
  const openingQuantityMultiplier = feetBasis ? 1 : values.quantity;
  const wallCy = (sectionSqFt * runFeet) / 27;
  const haunchArea = values.advancedOverrides
    ? values.haunchSizesFeet.reduce((sum, size) => sum + (size * size) / 2, 0)
    : ((values.haunchSizeFeet * values.haunchSizeFeet) / 2) * values.haunchQuantity;
  const haunchCy = (haunchArea * runFeet) / 27;
  /** @type {Record<string, number>} */
  const partThickness = { top: walls.top, base: walls.bottom, side: (walls.left + walls.right) / 2 };
  let openingCy = 0;
  for (const [kind, rows] of /** @type {const} */ ([['round', openings.round], ['rect', openings.rect]])) {
    for (const row of rows) {
      const scale = inchesPerUnit(row.unit) / 12;
      const width = atLeastZero(row.width, row.unit) * scale;
      const height = atLeastZero(row.height, row.unit) * scale;
      const area = kind === 'round' ? Math.PI * (width / 2) * (height / 2) : width * height;
      const thickness = partThickness[row.part] ?? partThickness.base;
      openingCy += (area * thickness * openingQuantity(row.quantity) * (openingAllocation(row.allocation) / 100) * openingQuantityMultiplier) / 27;
    }
  }
  const totalCy = Math.max(0, wallCy + haunchCy - openingCy);
  return {
    outsideWidthFeet, outsideHeightFeet, sectionSqFt, runFeet, openingQuantityMultiplier, wallCy, haunchCy, openingCy, totalCy,
    weightLb: totalCy * values.unitWeightPoundsPerCy,
    price: (totalCy * values.pricePerCy) / Math.max(1, values.quantity),
  };
}

/**
 * How many corners the advanced panel seeds with the haunch size: the haunch quantity
 * rounded, 0 to 4.
 * @param {unknown} haunchQuantity
 */
export function seededCornerCount(haunchQuantity) {
  const value = leadingNumber(haunchQuantity);
  return Number.isFinite(value) ? Math.min(4, Math.max(0, Math.round(value))) : 0;
}

/**
 * Texts that follow the unit system and the price basis.
 * @param {boolean} metric @param {'ea' | 'ft'} basis
 */
export function culvertLabels(metric, basis) {
  const volume = metric ? 'm³' : 'CY';
  const foot = metric ? 'M' : 'FT';
  return {
    unitWeight: metric ? 'Weight per m³' : 'Weight per CY',
    price: metric ? 'Price per m³' : 'Price per CY',
    wall: `Wall ${volume}`,
    haunch: `Haunch ${volume}`,
    total: `Total ${volume}`,
    priceResult: basis === 'ft' ? `Price / ${foot}` : 'Price / EA',
    quantitySuffix: basis === 'ft' ? foot : 'EA',
    feetButton: foot,
  };
}

/**
 * Whether the tab can show a result: its figures and the sizes its drawing names are all
 * plain digits (huge inputs overflow them).
 * @param {CulvertValues} values @param {CulvertResult} result
 */
export function isShowableCulvertResult(values, result) {
  const sizes = [values.lengthFeet, values.widthFeet, values.heightFeet, values.wallThicknessFeet, values.haunchSizeFeet, ...values.haunchSizesFeet, ...Object.values(values.wallThicknessesFeet)];
  return isShowableRecord(result) && sizes.every(isShowableLengthFeet);
}
