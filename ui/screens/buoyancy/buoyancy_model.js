// The buoyancy check: reading the form into the values record, the geometry of a round or
// rectangular structure with its base extension, wall openings (radially through a curved
// wall), the In Water and In Ground forces, and the breakdown rows. No DOM here.
import { inchesPerUnit } from '../../framework/measure/units.js';
import { readLeadingNumber } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';

/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {'round' | 'rectangular'} BuoyancyShape */
/** @typedef {'water' | 'ground'} BuoyancyEnvironment */
/** @typedef {'length' | 'area' | 'volume' | 'weight' | 'pcf' | 'lbcy' | 'ratio' | 'percent' | 'text'} ValueKind */

export const CF_PER_CY = 27;
export const KG_M3_PER_PCF = 16.01846337396;
const LB_PER_KG = 2.20462262185;
const M3_PER_CY = 0.764554857984;
/** lb/CY in one kg/m³. */
export const LB_CY_PER_KG_M3 = LB_PER_KG * M3_PER_CY;
const SIMPSON_INTERVALS = 256;

/**
 * The dimension fields: values-record key, element id, label, default and its unit.
 * @type {{ key: DimensionKey, id: string, label: string, value: number, unit: LengthUnit }[]}
 */
export const DIMENSIONS = [
  { key: 'diameter', id: 'buoyancy-diameter', label: 'Inside Diameter', value: 8, unit: 'feet' },
  { key: 'length', id: 'buoyancy-length', label: 'Inside Length', value: 8, unit: 'feet' },
  { key: 'width', id: 'buoyancy-width', label: 'Inside Width', value: 8, unit: 'feet' },
  { key: 'wallThickness', id: 'buoyancy-wall-thickness', label: 'Wall Thickness', value: 9, unit: 'inches' },
  { key: 'baseThickness', id: 'buoyancy-base-thickness', label: 'Base Thickness', value: 12, unit: 'inches' },
  { key: 'baseExtension', id: 'buoyancy-base-extension', label: 'Base Extension', value: 12, unit: 'inches' },
  { key: 'waterHeight', id: 'buoyancy-water-height', label: 'Structure Height', value: 8, unit: 'feet' },
  { key: 'waterTableDepth', id: 'buoyancy-water-table-depth', label: 'Water Table Depth Below Top', value: 0, unit: 'feet' },
  { key: 'concreteFill', id: 'buoyancy-concrete-fill', label: 'Concrete Fill', value: 0, unit: 'inches' },
];
/** @typedef {'diameter' | 'length' | 'width' | 'wallThickness' | 'baseThickness' | 'baseExtension' | 'waterHeight' | 'waterTableDepth' | 'concreteFill'} DimensionKey */

export const DEFAULT_WATER_PCF = 62.4;
export const DEFAULT_SOIL_PCF = 100;
export const DEFAULT_CONCRETE_LB_CY = 4000;
export const DEFAULT_SAFETY_FACTOR = 10;

/**
 * What the form holds, as texts and units.
 * @typedef {object} BuoyancyForm
 * @property {string} jobName
 * @property {string} structureNumber
 * @property {BuoyancyShape} shape
 * @property {BuoyancyEnvironment} environment
 * @property {'imperial' | 'metric'} unitSystem
 * @property {Record<DimensionKey, { text: string, unit: string }>} dimensions
 * @property {string} waterWeight pcf, or kg/m³ in metric
 * @property {string} concreteWeight lb/CY, or kg/m³ in metric
 * @property {string} soilWeight pcf, or kg/m³ in metric
 * @property {string} safetyFactor percent
 * @property {OpeningRowForm[]} openings
 */

/** @typedef {{ openingType: 'round' | 'rectangular', width: string, height: string, unit: string, quantity: string }} OpeningRowForm */

/**
 * @typedef {object} WallOpening
 * @property {'round' | 'rectangular'} openingType
 * @property {BuoyancyShape} structureShape
 * @property {number} width feet
 * @property {number} height feet
 * @property {number} quantity as typed
 * @property {number} area square feet of one opening
 * @property {number} volume cubic feet of the whole quantity
 */

/**
 * @typedef {object} BuoyancyValues
 * @property {string} jobName
 * @property {string} structureNumber
 * @property {BuoyancyShape} shape
 * @property {BuoyancyEnvironment} environment
 * @property {number} diameter
 * @property {number} length
 * @property {number} width
 * @property {number} wallThickness
 * @property {number} baseThickness
 * @property {number} baseExtension
 * @property {number} waterHeight the structure height above the base slab
 * @property {number} waterTableDepth below the top
 * @property {number} concreteFill
 * @property {number} structureDepth
 * @property {number} soilDepth
 * @property {number} effectiveSubmergedHeight
 * @property {number} baseSubmergedHeight
 * @property {number} waterWeight pcf
 * @property {number} soilWeight pcf
 * @property {number} concreteWeightCy lb/CY
 * @property {number} safetyFactor percent
 * @property {WallOpening[]} wallOpenings
 * @property {number} wallOpeningVolume cubic feet
 */

/**
 * A length field in feet; empty, non-numeric or negative counts as 0.
 * @param {string} text @param {string} unit
 */
export function fieldFeet(text, unit) {
  const value = lengthFieldValue(text, unit, readLeadingNumber);
  return value > 0 ? (value * inchesPerUnit(unit)) / 12 : 0;
}

/**
 * A number field that counts as `fallback` when empty or not a number.
 * @param {string} text @param {number} fallback
 */
function numberOr(text, fallback) {
  const trimmed = String(text ?? '').trim();
  const value = Number(trimmed);
  return trimmed === '' || !Number.isFinite(value) ? fallback : value;
}

/**
 * The area of one opening in square feet.
 * @param {'round' | 'rectangular'} openingType @param {number} width @param {number} height
 */
export function openingArea(openingType, width, height) {
  return openingType === 'round' ? (Math.PI * width * height) / 4 : width * height;
}

/**
 * The concrete an opening takes out of a round wall, passing radially through it: the
 * opening's height times the wall depth, integrated across the opening (Simpson, 256
 * intervals) but never wider than the inside diameter.
 * @param {'round' | 'rectangular'} openingType
 * @param {number} width feet @param {number} height feet
 * @param {number} diameter inside diameter, feet @param {number} wall wall thickness, feet
 */
export function curvedWallOpeningVolume(openingType, width, height, diameter, wall) {
  if (!(diameter > 0 && wall > 0 && width > 0)) return 0;
  const r = diameter / 2;
  const outer = r + wall;
  const halfWidth = width / 2;
  const reach = Math.min(halfWidth, r);
  const depth = (/** @type {number} */ x) => (Math.abs(x) <= r
    ? Math.max(0, Math.sqrt(Math.max(0, outer * outer - x * x)) - Math.sqrt(Math.max(0, r * r - x * x))) : 0);
  const heightAt = (/** @type {number} */ x) => (openingType === 'round'
    ? height * Math.sqrt(Math.max(0, 1 - (x / halfWidth) ** 2)) : height);
  const step = (2 * reach) / SIMPSON_INTERVALS;
  let sum = 0;
  for (let i = 0; i <= SIMPSON_INTERVALS; i += 1) {
    const x = -reach + i * step;
    const weight = i === 0 || i === SIMPSON_INTERVALS ? 1 : i % 2 === 1 ? 4 : 2;
    sum += weight * heightAt(x) * depth(x);
  }
  return (sum * step) / 3;
}

/**
 * The values record of one computation.
 * @param {BuoyancyForm} form
 * @returns {BuoyancyValues}
 */
export function readBuoyancyValues(form) {
  const feet = /** @type {Record<DimensionKey, number>} */ (Object.fromEntries(DIMENSIONS.map(({ key }) => {
    const field = form.dimensions[key];
    return [key, field ? fieldFeet(field.text, field.unit) : 0];
  })));
  const shape = form.shape === 'rectangular' ? 'rectangular' : 'round';
  const metric = form.unitSystem === 'metric';
  const pcf = (/** @type {string} */ text, /** @type {number} */ fallback) => {
    const value = numberOr(text, Number.NaN);
    if (Number.isNaN(value)) return fallback;
    return metric ? value / KG_M3_PER_PCF : value;
  };
  const concrete = numberOr(form.concreteWeight, Number.NaN);
  const values = {
    jobName: String(form.jobName ?? '').trim(),
    structureNumber: String(form.structureNumber ?? '').trim(),
    shape,
    environment: form.environment === 'ground' ? 'ground' : 'water',
    ...feet,
    diameter: shape === 'round' ? feet.diameter : 0,
    structureDepth: feet.waterHeight,
    soilDepth: feet.waterHeight,
    effectiveSubmergedHeight: Math.max(0, feet.waterHeight - feet.waterTableDepth),
    baseSubmergedHeight: Math.min(feet.baseThickness, Math.max(0, feet.waterHeight + feet.baseThickness - feet.waterTableDepth)),
    waterWeight: pcf(form.waterWeight, DEFAULT_WATER_PCF),
    soilWeight: pcf(form.soilWeight, DEFAULT_SOIL_PCF),
    concreteWeightCy: Number.isNaN(concrete) ? DEFAULT_CONCRETE_LB_CY : metric ? concrete * LB_CY_PER_KG_M3 : concrete,
    safetyFactor: numberOr(form.safetyFactor, DEFAULT_SAFETY_FACTOR),
  };
  const wallOpenings = form.openings.flatMap((row) => {
    const width = fieldFeet(row.width, row.unit);
    const height = fieldFeet(row.height, row.unit);
    const quantity = numberOr(row.quantity, 0);
    if (!(width > 0 && height > 0 && quantity > 0)) return [];
    const area = openingArea(row.openingType, width, height);
    const one = shape === 'rectangular' ? area * values.wallThickness
      : curvedWallOpeningVolume(row.openingType, width, height, values.diameter, values.wallThickness);
    return [{ openingType: row.openingType, structureShape: shape, width, height, quantity, area, volume: one * quantity }];
  });
  return /** @type {BuoyancyValues} */ ({
    ...values,
    wallOpenings,
    wallOpeningVolume: wallOpenings.reduce((sum, opening) => sum + opening.volume, 0),
  });
}

/**
 * @typedef {object} BuoyancyGeometry
 * @property {number} outsideLength the outside diameter of a round structure
 * @property {number} outsideWidth
 * @property {number} baseLength the base diameter of a round structure
 * @property {number} baseWidth
 * @property {number} insideArea
 * @property {number} wetWellArea the displaced (outside) plan area
 * @property {number} baseArea
 * @property {number} insidePerimeter
 * @property {number} wallVolume
 * @property {number} openingDeduction
 * @property {number} netWallVolume
 * @property {number} baseConcreteVolume
 */

/** @param {BuoyancyValues} values @returns {BuoyancyGeometry} */
export function buoyancyGeometry(values) {
  const wall = values.wallThickness;
  const extension = values.baseExtension;
  const round = values.shape === 'round';
  const outsideLength = (round ? values.diameter : values.length) + 2 * wall;
  const outsideWidth = round ? outsideLength : values.width + 2 * wall;
  const baseLength = outsideLength + 2 * extension;
  const baseWidth = outsideWidth + 2 * extension;
  const insideArea = round ? (Math.PI * values.diameter ** 2) / 4 : values.length * values.width;
  const wetWellArea = round ? (Math.PI * outsideLength ** 2) / 4 : outsideLength * outsideWidth;
  const baseArea = round ? (Math.PI * baseLength ** 2) / 4 : baseLength * baseWidth;
  const wallVolume = Math.max(0, wetWellArea - insideArea) * values.structureDepth;
  const openingDeduction = Math.min(wallVolume, values.wallOpeningVolume);
  return {
    outsideLength, outsideWidth, baseLength, baseWidth, insideArea, wetWellArea, baseArea,
    insidePerimeter: round ? Math.PI * values.diameter : 2 * (values.length + values.width),
    wallVolume, openingDeduction,
    netWallVolume: wallVolume - openingDeduction,
    baseConcreteVolume: baseArea * (values.baseThickness + values.concreteFill),
  };
}

/**
 * @typedef {object} BuoyancyResult
 * @property {BuoyancyGeometry} geometry
 * @property {number} displacement cubic feet of water pushing up
 * @property {number} concreteVolume cubic feet of concrete
 * @property {number} concreteWeight pounds
 * @property {number} overburdenVolume cubic feet of soil over the base extension (0 in water)
 * @property {number} overburdenForce pounds
 * @property {number} uplift pounds
 * @property {number} downward pounds
 * @property {number} required pounds
 * @property {number} margin pounds, negative when failed
 * @property {number} marginPercent
 * @property {number} factorOfSafety
 * @property {boolean} passed
 */

/** @param {BuoyancyValues} values @returns {BuoyancyResult} */
export function computeBuoyancy(values) {
  const geometry = buoyancyGeometry(values);
  const ground = values.environment === 'ground';
  const displacement = ground
    ? geometry.wetWellArea * values.effectiveSubmergedHeight + geometry.baseArea * values.baseSubmergedHeight
    : geometry.wetWellArea * values.effectiveSubmergedHeight;
  const uplift = displacement * values.waterWeight;
  const concreteVolume = geometry.netWallVolume + geometry.baseConcreteVolume;
  const concreteWeight = (concreteVolume / CF_PER_CY) * values.concreteWeightCy;
  const overburdenVolume = ground ? Math.max(0, geometry.baseArea - geometry.wetWellArea) * values.structureDepth : 0;
  const overburdenForce = overburdenVolume * values.soilWeight;
  const downward = concreteWeight + overburdenForce;
  const required = uplift * (1 + values.safetyFactor / 100);
  const margin = downward - required;
  const ratio = Math.abs(margin / required) * 100;
  return {
    geometry, displacement, concreteVolume, concreteWeight, overburdenVolume, overburdenForce,
    uplift, downward, required, margin,
    marginPercent: required !== 0 && Number.isFinite(ratio) ? ratio : 0,
    factorOfSafety: uplift !== 0 ? downward / uplift : 0,
    passed: downward >= required,
  };
}

/** Whether every figure of a result can be shown (dimensions too large overflow). @param {BuoyancyResult} result */
export function isShowableResult(result) {
  return [result.uplift, result.downward, result.required, result.margin, result.factorOfSafety, result.concreteVolume, result.displacement]
    .every(Number.isFinite);
}

/** @typedef {{ label: string, formula: string, value: number | string, kind: ValueKind }} BreakdownRow */

/**
 * The breakdown table in the order shown; lengths of the text rows come from `lengthText`.
 * @param {BuoyancyValues} values
 * @param {BuoyancyResult} result
 * @param {{ lengthText: (feet: number) => string, volumeUnit: string }} texts
 * @returns {BreakdownRow[]}
 */
export function breakdownRows(values, result, { lengthText, volumeUnit }) {
  const { geometry } = result;
  /** @param {string} label @param {string} formula @param {number | string} value @param {ValueKind} kind @returns {BreakdownRow} */
  const row = (label, formula, value, kind) => ({ label, formula, value, kind });
  const round = values.shape === 'round';
  const ground = values.environment === 'ground';
  const size = (/** @type {number} */ a, /** @type {number} */ b) => (round ? lengthText(a) : `${lengthText(a)} x ${lengthText(b)}`);
  /** @type {BreakdownRow[]} */
  const shapeRows = [
    round
      ? row('Outside Diameter', 'Inside diameter + 2 x wall thickness', size(geometry.outsideLength, 0), 'text')
      : row('Outside Size', 'Inside length/width + 2 x wall thickness', size(geometry.outsideLength, geometry.outsideWidth), 'text'),
    round
      ? row('Base Diameter', 'Outside diameter + 2 x base extension', size(geometry.baseLength, 0), 'text')
      : row('Base Size', 'Outside length/width + 2 x base extension', size(geometry.baseLength, geometry.baseWidth), 'text'),
  ];
  const wetWellFormula = round ? 'pi x outside diameter^2 / 4' : 'Outside length x outside width';
  const baseAreaFormula = round ? 'pi x base diameter^2 / 4' : 'Base length x base width';
  const effective = row('Effective Submerged Height', 'Structure height - water table depth below top', values.effectiveSubmergedHeight, 'length');
  const deducted = geometry.openingDeduction > 0;
  /** @type {BreakdownRow[]} */
  const wallRows = [
    row(round ? 'Inside Circumference' : 'Inside Perimeter', 'Shape perimeter at inside dimension', geometry.insidePerimeter, 'length'),
    row('Wall Concrete Volume', '(Outside area - inside area) x depth', geometry.wallVolume, 'volume'),
    ...(deducted ? [
      row('Wall Opening Deduction', round ? 'Opening geometry integrated through curved wall depth x quantity' : 'Opening area x wall thickness x quantity', geometry.openingDeduction, 'volume'),
      row('Net Wall Concrete Volume', 'Wall concrete volume - wall opening deduction', geometry.netWallVolume, 'volume'),
    ] : []),
    row('Base Concrete Volume', 'Base area x (base thickness + concrete fill)', geometry.baseConcreteVolume, 'volume'),
  ];
  const concreteSum = `${deducted ? 'Net wall' : 'Wall'} concrete volume + base concrete volume`;
  if (!ground) {
    return [
      ...shapeRows,
      effective,
      row('Displaced Area', wetWellFormula, geometry.wetWellArea, 'area'),
      row('Water Displacement', 'Displaced area x effective submerged height', result.displacement, 'volume'),
      row('Water Force', 'Water displacement x water unit weight', result.uplift, 'weight'),
      ...wallRows,
      row('Total Concrete Volume', concreteSum, result.concreteVolume, 'volume'),
      row('Concrete Weight', `Total concrete ${volumeUnit} x concrete unit weight per ${volumeUnit}`, result.concreteWeight, 'weight'),
      row('Required Weight', 'Water force x (1 + safety factor)', result.required, 'weight'),
    ];
  }
  return [
    ...shapeRows,
    row('Structure Height', 'Input structure height', values.waterHeight, 'length'),
    row('Water Table Depth Below Top', 'Input water table depth below top', values.waterTableDepth, 'length'),
    effective,
    row('Base Submerged Height', 'Limited to base thickness below water table', values.baseSubmergedHeight, 'length'),
    row('Wet Well Displaced Area', wetWellFormula, geometry.wetWellArea, 'area'),
    row('Extended Base Area', baseAreaFormula, geometry.baseArea, 'area'),
    row('Submerged Volume', '(Wet well area x effective submerged height) + (base area x base submerged height)', result.displacement, 'volume'),
    row('Uplift Force', 'Submerged volume x water unit weight', result.uplift, 'weight'),
    ...wallRows,
    row('Station Concrete Volume', concreteSum, result.concreteVolume, 'volume'),
    row('Station Weight', `Station concrete ${volumeUnit} x concrete unit weight per ${volumeUnit}`, result.concreteWeight, 'weight'),
    row('Overburden Volume', '(Base area - wet well area) x soil depth', result.overburdenVolume, 'volume'),
    row('Overburden Force', 'Overburden volume x soil unit weight', result.overburdenForce, 'weight'),
    row('Total Downward Force', 'Station weight + overburden force', result.downward, 'weight'),
    row('Required Downward Force', 'Uplift force x (1 + safety factor)', result.required, 'weight'),
    row('Factor of Safety', 'Total downward force / uplift force', result.factorOfSafety, 'ratio'),
  ];
}
