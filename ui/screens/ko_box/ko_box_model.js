// The KO Boxes tab's arithmetic: the values read from the form, the concrete of walls,
// floor, joints and knock-out panels, coating areas and sealant length. No DOM here.
import { inchesPerUnit, normaliseWeightUnit, unitWeightToLbPerCy, pricePerM3ToPerCy } from '../../framework/measure/units.js';
import { leadingNumber } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { isShowableLengthFeet, isShowableRecord } from '../../framework/measure/formatting.js';
import { FIXED_INCREMENTS, ROUNDING_METHODS, numberText } from '../../components/coatings_sealants/catalog_records.js';

/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {import('../../framework/measure/units.js').WeightUnit} WeightUnit */
/** @typedef {import('../../components/coatings_sealants/catalog_records.js').Coating} Coating */
/** @typedef {import('../../components/coatings_sealants/catalog_records.js').Sealant} Sealant */
/** @typedef {Record<string, string | boolean>} KoFields the form: element id → text or check box state */

/**
 * @typedef {object} JointDesign
 * @property {string} id
 * @property {string} [name]
 * @property {string} [lower_operation]
 * @property {number} [lower_height_in]
 * @property {number} [lower_width_in]
 * @property {string} [upper_operation]
 * @property {number} [upper_height_in]
 * @property {number} [upper_width_in]
 */

/**
 * The dimension fields: value key, element id, label, default number and unit.
 * @type {[key: string, id: string, label: string, value: number, unit: LengthUnit][]}
 */
export const KO_DIMENSIONS = [
  ['insideLengthFt', 'ko-box-inside-length', 'Inside Length', 2, 'feet'],
  ['insideWidthFt', 'ko-box-inside-width', 'Inside Width', 3, 'feet'],
  ['heightFt', 'ko-box-height', 'Wall Height', 1, 'feet'],
  ['topWallThicknessFt', 'ko-box-top-wall-thickness', 'Top Wall Thickness', 6, 'inches'],
  ['bottomWallThicknessFt', 'ko-box-bottom-wall-thickness', 'Bottom Wall Thickness', 6, 'inches'],
  ['floorThicknessFt', 'ko-box-floor-thickness', 'Base Floor Thickness', 6, 'inches'],
  ['panelBottomClearanceFt', 'ko-box-panel-bottom-clearance', 'Panel Bottom Clearance', 6, 'inches'],
  ['panelTopClearanceFt', 'ko-box-panel-top-clearance', 'Panel Top Clearance', 6, 'inches'],
  ['panelTransitionFt', 'ko-box-panel-transition', 'Panel Transition', 0, 'inches'],
  ['lengthPanelWidthFt', 'ko-box-length-panel-width', 'Panel Width (Length)', 2, 'feet'],
  ['lengthPanelHeightFt', 'ko-box-length-panel-height', 'Panel Height (Length)', 0, 'feet'],
  ['lengthPanelThicknessFt', 'ko-box-length-panel-thickness', 'Panel Thickness (Length)', 3, 'inches'],
  ['widthPanelWidthFt', 'ko-box-width-panel-width', 'Panel Width (Width)', 3, 'feet'],
  ['widthPanelHeightFt', 'ko-box-width-panel-height', 'Panel Height (Width)', 0, 'feet'],
  ['widthPanelThicknessFt', 'ko-box-width-panel-thickness', 'Panel Thickness (Width)', 3, 'inches'],
];

/** The two computed panel height fields. */
export const PANEL_HEIGHT_IDS = ['ko-box-length-panel-height', 'ko-box-width-panel-height'];

export const KO_DEFAULT_QUANTITY = 2;

/**
 * @typedef {object} KoValues
 * @property {number} insideLengthFt
 * @property {number} insideWidthFt
 * @property {number} heightFt
 * @property {number} topWallThicknessFt
 * @property {number} bottomWallThicknessFt
 * @property {number} floorThicknessFt
 * @property {number} panelBottomClearanceFt
 * @property {number} panelTopClearanceFt
 * @property {number} panelTransitionFt
 * @property {number} lengthPanelWidthFt
 * @property {number} lengthPanelThicknessFt
 * @property {number} widthPanelWidthFt
 * @property {number} widthPanelThicknessFt
 * @property {number} lengthPanelQty
 * @property {number} widthPanelQty
 * @property {JointDesign | null} topJoint
 * @property {JointDesign | null} bottomJoint
 * @property {Coating | null} coating
 * @property {number} coatingCoverage
 * @property {number} coatingCoats
 * @property {boolean} coatingInside
 * @property {boolean} coatingOutside
 * @property {boolean} coatingSquareFootageOnly
 * @property {boolean} coatingIncludeOutsideTop
 * @property {boolean} coatingIncludeUnderBottom
 * @property {boolean} coatingIncludeInsideTopUnderside
 * @property {Sealant | null} sealant the catalog sealant with the tab's overrides
 * @property {'roll' | 'box'} sealantUnitType
 * @property {number} sealantPasses
 * @property {boolean} deductPanelCyFromPrice
 * @property {WeightUnit} weightUnit
 * @property {number} unitWeightPoundsPerCy
 * @property {number} pricePerCy
 */

/** @param {KoFields} fields @param {string} id */
const text = (fields, id) => String(fields[id] ?? '');
/** @param {KoFields} fields @param {string} id */
const checked = (fields, id) => fields[id] === true;

/**
 * A whole number of panels, 0 to 2; an unreadable field counts as the default.
 * @param {unknown} value
 */
export function panelQuantity(value) {
  const number = leadingNumber(value);
  return Number.isFinite(number) ? Math.min(2, Math.max(0, Math.round(number))) : KO_DEFAULT_QUANTITY;
}

/**
 * A dimension in feet: the field's number in its unit, or the default number in the
 * field's unit when it is empty or not a number; never below 0.
 * @param {KoFields} fields @param {string} id @param {number} fallback
 */
function dimensionFeet(fields, id, fallback) {
  const unit = text(fields, `${id}-unit`);
  const number = lengthFieldValue(fields[id], unit);
  const value = Number.isFinite(number) ? number : fallback;
  return Math.max(0, (value * inchesPerUnit(unit)) / 12);
}

/**
 * @param {KoFields} fields
 * @param {{ joints: JointDesign[], coatings: Coating[], sealants: Sealant[], unitSystem: 'imperial' | 'metric', globalPricePerCy: number }} context
 *   `globalPricePerCy` is the global price per CY (per m³ in metric), used when the price field is unreadable
 * @returns {KoValues}
 */
export function readKoValues(fields, { joints, coatings, sealants, unitSystem, globalPricePerCy }) {
  const dimensions = Object.fromEntries(KO_DIMENSIONS.map(([key, id, , value]) => [key, dimensionFeet(fields, id, value)]));
  const joint = (/** @type {string} */ id) => joints.find((design) => design.id === text(fields, id)) ?? null;
  const coating = coatings.find((item) => item.id === text(fields, 'ko-box-coating')) ?? null;
  const catalogSealant = sealants.find((item) => item.id === text(fields, 'ko-box-sealant')) ?? null;
  const weightUnit = normaliseWeightUnit(text(fields, 'ko-box-weight-unit'));
  const unitWeight = leadingNumber(fields['ko-box-unit-weight']);
  const price = leadingNumber(fields['ko-box-price-per-cy']);
  const pricePerUnit = Number.isFinite(price) ? price : globalPricePerCy;
  const coverage = leadingNumber(fields['ko-box-coating-coverage']);
  const coats = leadingNumber(fields['ko-box-coating-coats']);
  const passes = leadingNumber(fields['ko-box-sealant-passes']);
  const unitType = text(fields, 'ko-box-sealant-unit-type');
  return {
    .../** @type {any} */ (dimensions),
    lengthPanelQty: panelQuantity(fields['ko-box-length-panel-qty']),
    widthPanelQty: panelQuantity(fields['ko-box-width-panel-qty']),
    topJoint: joint('ko-box-top-joint'),
    bottomJoint: joint('ko-box-bottom-joint'),
    coating,
    coatingCoverage: coverage > 0 ? coverage : 50,
    coatingCoats: Number.isFinite(coats) ? Math.max(1, Math.round(coats)) : 1,
    coatingInside: checked(fields, 'ko-box-coating-inside'),
    coatingOutside: checked(fields, 'ko-box-coating-outside'),
    coatingSquareFootageOnly: checked(fields, 'ko-box-coating-square-footage-only'),
    coatingIncludeOutsideTop: checked(fields, 'ko-box-coating-include-outside-top'),
    coatingIncludeUnderBottom: checked(fields, 'ko-box-coating-include-under-bottom'),
    coatingIncludeInsideTopUnderside: checked(fields, 'ko-box-coating-include-inside-top-underside'),
    sealant: catalogSealant && effectiveSealant(catalogSealant, fields),
    sealantUnitType: unitType === 'roll' || unitType === 'box' ? unitType : catalogSealant?.unitType ?? 'roll',
    sealantPasses: Number.isFinite(passes) ? Math.max(1, Math.round(passes)) : 1,
    deductPanelCyFromPrice: checked(fields, 'ko-box-deduct-panels-price'),
    weightUnit,
    unitWeightPoundsPerCy: unitWeightToLbPerCy(Number.isFinite(unitWeight) ? unitWeight : 4000, weightUnit),
    pricePerCy: unitSystem === 'metric' ? pricePerM3ToPerCy(pricePerUnit) : pricePerUnit,
  };
}

/**
 * The tab's rounding increment: a listed one, "custom", or a positive number (4 decimals);
 * null for anything else.
 * @param {unknown} value
 */
export function koIncrement(value) {
  const text = String(value ?? '').trim().toLowerCase();
  if (text === 'custom' || FIXED_INCREMENTS.includes(text)) return text;
  const number = leadingNumber(text);
  return number > 0 ? numberText(Number(number.toFixed(4))) : null;
}

/**
 * The catalog sealant with the tab's lap and rounding laid over it.
 * @param {Sealant} sealant @param {KoFields} fields
 * @returns {Sealant}
 */
export function effectiveSealant(sealant, fields) {
  const lap = leadingNumber(fields['ko-box-sealant-lap']);
  const method = text(fields, 'ko-box-sealant-rounding-method');
  const custom = leadingNumber(fields['ko-box-sealant-rounding-custom']);
  const increment = koIncrement(fields['ko-box-sealant-rounding-increment']);
  return {
    ...sealant,
    lapInches: Number.isFinite(lap) && lap >= 0 ? lap : sealant.lapInches,
    roundingMethod: ROUNDING_METHODS.find((known) => known === method) ?? sealant.roundingMethod,
    roundingIncrement: increment ?? sealant.roundingIncrement ?? 'whole',
    customRoundingIncrement: custom > 0 ? Number(custom.toFixed(4)) : sealant.customRoundingIncrement || 1,
  };
}

/**
 * @typedef {object} PanelSide
 * @property {number} quantity
 * @property {number} widthFt
 * @property {number} thicknessInputFt the panel thickness typed (its thickness where the wall is the top wall's)
 * @property {number} topThicknessFt
 * @property {number} bottomThicknessFt
 * @property {number} averageThicknessFt
 * @property {number} cy
 */

/**
 * @typedef {object} KoResult
 * @property {number} averageWallFt
 * @property {number} outsideLengthFt
 * @property {number} outsideWidthFt
 * @property {boolean} hasFloor
 * @property {number} wallCy
 * @property {number} floorCy
 * @property {number} panelBottomFt
 * @property {number} panelTopFt
 * @property {number} panelHeightFt
 * @property {PanelSide} lengthSide
 * @property {PanelSide} widthSide
 * @property {number} panelCy
 * @property {number} topJointCy
 * @property {number} bottomJointCy
 * @property {number} totalCy
 * @property {number} priceCy
 * @property {number} weightLb
 * @property {number} price
 * @property {number} wallsCoatingSqFt
 * @property {number} floorCoatingSqFt
 * @property {number} coatingSqFt
 * @property {number} sealantLengthFt
 */

/** @param {number} value @param {number} low @param {number} high */
const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

/**
 * Cubic yards of one half of a joint design around the wall's centre line.
 * @param {JointDesign | null} design @param {'lower' | 'upper'} half @param {number} centrePerimeterFt
 */
export function jointCy(design, half, centrePerimeterFt) {
  if (!design) return 0;
  const operation = design[`${half}_operation`];
  const heightIn = Number(design[`${half}_height_in`]);
  const widthIn = Number(design[`${half}_width_in`]);
  if ((operation !== 'add' && operation !== 'subtract') || !(heightIn > 0) || !(widthIn > 0)) return 0;
  const cy = (centrePerimeterFt * 12 * heightIn * widthIn) / 46656;
  return operation === 'subtract' ? -cy : cy;
}

/**
 * @param {KoValues} values
 * @returns {KoResult}
 */
export function computeKoBox(values) {
  const {
    insideLengthFt: length, insideWidthFt: width, heightFt: height, topWallThicknessFt: topWall,
    bottomWallThicknessFt: bottomWall, floorThicknessFt: floor,
  } = values;
  const averageWallFt = (topWall + bottomWall) / 2;
  const outsideLengthFt = length + 2 * averageWallFt;
  const outsideWidthFt = width + 2 * averageWallFt;
  const wallCy = Math.max(0, (outsideLengthFt * outsideWidthFt - length * width) * height) / 27;
  const hasFloor = floor > 0;
  const floorCy = hasFloor ? ((length + 2 * bottomWall) * (width + 2 * bottomWall) * floor) / 27 : 0;

  const panelBottomFt = clamp(Math.max(0, values.panelBottomClearanceFt - (hasFloor ? floor : 0)), 0, height);
  const panelTopFt = clamp(height - values.panelTopClearanceFt, panelBottomFt, height);
  const panelHeightFt = Math.max(0, panelTopFt - panelBottomFt);
  const wallAt = (/** @type {number} */ z) => (height <= 0 ? (bottomWall + topWall) / 2 : bottomWall + (topWall - bottomWall) * clamp(z / height, 0, 1));

  /** @param {number} quantity @param {number} panelWidth @param {number} thicknessInput @returns {PanelSide} */
  const side = (quantity, panelWidth, thicknessInput) => {
    const thicknessAt = (/** @type {number} */ z) => clamp(thicknessInput + (wallAt(z) - topWall), 0, wallAt(z));
    const topThicknessFt = thicknessAt(panelTopFt);
    const bottomThicknessFt = thicknessAt(panelBottomFt);
    const average = (topThicknessFt + bottomThicknessFt) / 2;
    const one = panelWidth * panelHeightFt * average + 2 * (panelWidth + panelHeightFt) * values.panelTransitionFt * average / 2;
    return { quantity, widthFt: panelWidth, thicknessInputFt: thicknessInput, topThicknessFt, bottomThicknessFt, averageThicknessFt: average, cy: (quantity * one) / 27 };
  };
  const lengthSide = side(values.lengthPanelQty, values.lengthPanelWidthFt, values.lengthPanelThicknessFt);
  const widthSide = side(values.widthPanelQty, values.widthPanelWidthFt, values.widthPanelThicknessFt);
  const panelCy = lengthSide.cy + widthSide.cy;

  const centrePerimeterFt = (length + averageWallFt + width + averageWallFt) * 2;
  const topJointCy = jointCy(values.topJoint, 'lower', centrePerimeterFt);
  const bottomJointCy = hasFloor ? 0 : jointCy(values.bottomJoint, 'upper', centrePerimeterFt);

  const totalCy = Math.max(0, wallCy + floorCy - panelCy + topJointCy + bottomJointCy);
  const priceCy = Math.max(0, wallCy + floorCy + topJointCy + bottomJointCy - (values.deductPanelCyFromPrice ? panelCy : 0));

  let wallsCoatingSqFt = 0;
  let floorCoatingSqFt = 0;
  if (values.coating) {
    if (values.coatingInside) wallsCoatingSqFt += 2 * (length + width) * height;
    if (values.coatingOutside) wallsCoatingSqFt += 2 * (outsideLengthFt + outsideWidthFt) * height;
    if (values.coatingIncludeOutsideTop) wallsCoatingSqFt += outsideLengthFt * outsideWidthFt;
    if (values.coatingIncludeInsideTopUnderside) wallsCoatingSqFt += length * width;
    if (values.coatingIncludeUnderBottom && hasFloor) floorCoatingSqFt = outsideLengthFt * outsideWidthFt;
  }
  const lapInches = values.sealant?.lapInches ?? 0;
  const sealantLengthFt = values.sealant ? (centrePerimeterFt + lapInches / 12) * values.sealantPasses : 0;

  return {
    averageWallFt, outsideLengthFt, outsideWidthFt, hasFloor, wallCy, floorCy, panelBottomFt, panelTopFt, panelHeightFt,
    lengthSide, widthSide, panelCy, topJointCy, bottomJointCy, totalCy, priceCy,
    weightLb: totalCy * values.unitWeightPoundsPerCy,
    price: priceCy * values.pricePerCy,
    wallsCoatingSqFt, floorCoatingSqFt, coatingSqFt: wallsCoatingSqFt + floorCoatingSqFt, sealantLengthFt,
  };
}

/**
 * Whether the tab can show a result: its figures, the weight and price of its largest row
 * and the sizes its labels name are all plain digits (huge inputs overflow them).
 * @param {KoValues} values @param {KoResult} result
 */
export function isShowableKoResult(values, result) {
  const largestCy = Math.max(...[result.totalCy, result.wallCy, result.floorCy, result.panelCy, result.topJointCy, result.bottomJointCy].map(Math.abs));
  return isShowableRecord([result, largestCy * values.unitWeightPoundsPerCy, largestCy * values.pricePerCy])
    && KO_DIMENSIONS.every(([key]) => isShowableLengthFeet(Number(/** @type {Record<string, unknown>} */ (values)[key])));
}
