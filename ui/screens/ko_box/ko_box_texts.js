// What the KO Boxes tab shows: summary texts, the breakdown rows and the "Velmar Knockout
// Input" rows with their clipboard text. No DOM here.
import { M3_PER_CY } from '../../framework/measure/units.js';
import { formatPrice, formatVolume, formatWeight } from '../../framework/measure/formatting.js';
import { weightRoundingFor } from '../../framework/settings/settings_model.js';
import { decimalsText } from '../../components/calculator_fields/field_texts.js';
import { sealantQuantityText } from '../../components/coatings_sealants/sealant_plan.js';

/** @typedef {import('./ko_box_model.js').KoValues} KoValues */
/** @typedef {import('./ko_box_model.js').KoResult} KoResult */
/** @typedef {import('../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */
/** @typedef {'item' | 'weight' | 'volume' | 'coating' | 'sealant' | 'price'} BreakdownColumn */
/**
 * @typedef {object} BreakdownRow
 * @property {'total' | 'detail'} kind
 * @property {string} label
 * @property {'' | 'positive' | 'negative'} tone
 * @property {Record<Exclude<BreakdownColumn, 'item'>, string>} cells
 */

/**
 * A whole number when within 0.001 of one, else at most 2 decimals.
 * @param {number} value
 */
export function wholeOrTwo(value) {
  const whole = Math.round(value);
  return Math.abs(value - whole) < 0.001 ? decimalsText(whole, 0) : decimalsText(value, 2);
}

/** @param {number} feet */
const inchText = (feet) => `${wholeOrTwo(feet * 12)}"`;

/**
 * "Wall Avg": inches (no decimals when whole, else 2), or millimetres in metric.
 * @param {number} averageWallFt @param {boolean} metric
 */
export function wallAverageText(averageWallFt, metric) {
  const inches = averageWallFt * 12;
  if (metric) return `${decimalsText(inches * 25.4, 1)} mm`;
  return `${Number.isInteger(Number(inches.toFixed(10))) ? decimalsText(inches, 0) : inches.toFixed(2)} in`;
}

/**
 * The total row's label: `24"x36"x12" KO Base (6" Walls & 6" Slab)`.
 * @param {KoValues} values @param {KoResult} result
 */
export function totalRowLabel(values, result) {
  const size = [values.insideLengthFt, values.insideWidthFt, values.heightFt].map(inchText).join('x');
  const walls = `${inchText(result.averageWallFt)} Walls`;
  return result.hasFloor
    ? `${size} KO Base (${walls} & ${inchText(values.floorThicknessFt)} Slab)`
    : `${size} KO Riser (${walls})`;
}

/**
 * The coating cell of an area: square feet or gallons, "-" for nothing.
 * @param {number} areaSqFt @param {KoValues} values
 */
export function coatingCellText(areaSqFt, values) {
  if (!values.coating || !(areaSqFt > 0)) return '-';
  if (values.coatingSquareFootageOnly) {
    const whole = Math.round(areaSqFt);
    return `${Math.abs(areaSqFt - whole) < 0.001 ? whole : Number(areaSqFt.toFixed(4))} SF`;
  }
  const gallons = (areaSqFt * values.coatingCoats) / Math.max(1, values.coatingCoverage);
  const shown = Number(gallons.toFixed(2));
  return shown === 0 ? '-' : `${shown} gal`;
}

/**
 * @param {KoValues} values @param {KoResult} result @param {GlobalSettings} settings
 * @param {boolean} expanded whether the detail rows are shown
 * @returns {BreakdownRow[]}
 */
export function breakdownRows(values, result, settings, expanded) {
  const step = weightRoundingFor(values.weightUnit, settings);
  const metric = settings.unitSystem === 'metric';
  const decimals = metric ? settings.m3Decimals : settings.cyDecimals;
  const signed = (/** @type {string} */ shown, /** @type {boolean} */ negative) => (negative && shown !== '-' ? `-${shown}` : shown);
  /**
   * @param {number} cy @param {number} priceCy @param {boolean} negative
   * @param {{ coating?: string, sealant?: string }} [extra]
   */
  const cells = (cy, priceCy, negative, extra = {}) => {
    // Weight and money are formatted with their sign, so a negative unit weight or price
    // per CY on a deduction reads as one sign, never "--".
    const sign = negative ? -1 : 1;
    return {
      weight: formatWeight(sign * Math.abs(cy) * values.unitWeightPoundsPerCy, step, values.weightUnit),
      volume: signed((Math.abs(cy) * (metric ? M3_PER_CY : 1)).toFixed(decimals), negative),
      coating: extra.coating ?? '-',
      sealant: extra.sealant ?? '-',
      price: formatPrice(sign * Math.abs(priceCy) * values.pricePerCy, settings.priceRounding),
    };
  };
  const sealantText = sealantQuantityText(result.sealantLengthFt, values.sealant, values.sealantUnitType);
  /** @type {BreakdownRow[]} */
  const rows = [{
    kind: 'total', label: totalRowLabel(values, result), tone: '',
    cells: cells(result.totalCy, result.priceCy, false, { coating: coatingCellText(result.coatingSqFt, values), sealant: sealantText }),
  }];
  if (!expanded) return rows;
  /** @param {'Top' | 'Bottom'} end @param {number} cy */
  const jointRow = (end, cy) => {
    if (Math.abs(cy) <= 0.000001) return;
    rows.push({ kind: 'detail', label: `${end} Joint ${cy > 0 ? 'Addition' : 'Deduction'}`, tone: cy > 0 ? 'positive' : 'negative', cells: cells(cy, cy, cy < 0) });
  };
  jointRow('Top', result.topJointCy);
  if (result.panelCy > 0) {
    rows.push({ kind: 'detail', label: 'KO Panels', tone: 'negative', cells: cells(result.panelCy, values.deductPanelCyFromPrice ? result.panelCy : 0, true) });
  }
  rows.push({
    kind: 'detail', label: result.hasFloor ? 'Base Walls' : 'Riser Walls', tone: '',
    cells: cells(result.wallCy, result.wallCy, false, { coating: coatingCellText(result.wallsCoatingSqFt, values), sealant: sealantText }),
  });
  if (result.hasFloor && result.floorCy > 0) {
    rows.push({ kind: 'detail', label: 'Base Floor', tone: '', cells: cells(result.floorCy, result.floorCy, false, { coating: coatingCellText(result.floorCoatingSqFt, values) }) });
  }
  jointRow('Bottom', result.bottomJointCy);
  return rows;
}

/** The summary texts. @param {KoValues} values @param {KoResult} result @param {GlobalSettings} settings */
export function summaryTexts(values, result, settings) {
  const step = weightRoundingFor(values.weightUnit, settings);
  return {
    volume: formatVolume(result.totalCy, settings),
    weight: formatWeight(result.weightLb, step, values.weightUnit),
    price: formatPrice(result.price, settings.priceRounding),
    wallAverage: wallAverageText(result.averageWallFt, settings.unitSystem === 'metric'),
  };
}

/** @typedef {{ shape: string, width: number, height: number, angle: number, up: number, depth: number, offset: number, direction: number }} KnockoutRow */

/**
 * One row per panel, the length side first; angles follow the 0° side.
 * @param {KoValues} values @param {KoResult} result @param {string} zeroSide "length" or "width"
 * @returns {KnockoutRow[]}
 */
export function knockoutRows(values, result, zeroSide) {
  const angles = zeroSide === 'width' ? { length: [90, 270], width: [0, 180] } : { length: [0, 180], width: [270, 90] };
  const up = result.hasFloor ? 0 : values.panelBottomClearanceFt * 12;
  /** @type {KnockoutRow[]} */
  const rows = [];
  for (const [side, panel] of /** @type {const} */ ([['length', result.lengthSide], ['width', result.widthSide]])) {
    for (let index = 0; index < panel.quantity; index += 1) {
      rows.push({
        shape: 'SQUARE', width: panel.widthFt * 12, height: result.panelHeightFt * 12, angle: angles[side][index],
        up, depth: panel.thicknessInputFt * 12, offset: 0, direction: 0,
      });
    }
  }
  return rows;
}

/**
 * The cells of a knockout row, with unit marks for the table or bare for the clipboard.
 * @param {KnockoutRow} row @param {boolean} marks
 */
export function knockoutCells(row, marks) {
  const inch = marks ? '"' : '';
  return [
    row.shape, wholeOrTwo(row.width) + inch, wholeOrTwo(row.height) + inch, decimalsText(row.angle, 0) + (marks ? '°' : ''),
    wholeOrTwo(row.up) + inch, wholeOrTwo(row.depth) + inch, decimalsText(row.offset, 0), decimalsText(row.direction, 0),
  ];
}

/**
 * "Copy Table": rows without a header or unit marks, cells joined by tabs.
 * @param {KnockoutRow[]} rows
 */
export function knockoutClipboardText(rows) {
  return rows.map((row) => knockoutCells(row, false).join('\t')).join('\n');
}
