// What a breakdown table shows for coatings and sealants: the two columns (only while their
// plan is enabled), each piece's cells and the totals row after the pieces.
import { coatingCellText, coatingColumnHeading, rowHasCoating } from './coating_plan.js';
import { sealantCellText, sealantQuantityText } from './sealant_plan.js';

/** @typedef {import('./coating_plan.js').CoatingPlan} CoatingPlan */
/** @typedef {import('./coating_plan.js').CoatingSettings} CoatingSettings */
/** @typedef {import('./coating_plan.js').AreaPair} AreaPair */
/** @typedef {import('./sealant_plan.js').SealantPlan} SealantPlan */

/**
 * @typedef {object} EstimateColumns
 * @property {string | null} coatingHeading null while the coating column is hidden
 * @property {string | null} sealantHeading "Sealant", null while hidden
 * @property {(pieceId: string) => string} coatingCell "base", "riser-" + index, "top"
 * @property {(pieceId: string) => string} sealantCell
 * @property {(pieceId: string) => boolean} showsCoating a row kept for its coating even without concrete
 * @property {{ label: string, coating: string, sealant: string } | null} totals
 */

/**
 * The area pair of a piece of the plan.
 * @param {CoatingPlan} plan
 * @param {string} pieceId
 * @returns {AreaPair | null}
 */
export function pieceCoating(plan, pieceId) {
  const id = String(pieceId).trim().toLowerCase();
  if (id === 'base') return plan.base.total;
  if (['top', 'mono-top', 'mono top', 'mono_top', 'monotop'].includes(id)) return plan.top.total;
  const riser = /^riser-(\d+)$/.exec(id);
  return riser ? plan.risers[Number(riser[1])]?.total ?? null : null;
}

/**
 * The totals row's label, or null when neither plan is enabled.
 * @param {boolean} coating
 * @param {boolean} sealant
 */
export function totalsLabel(coating, sealant) {
  if (coating && sealant) return 'Coating / Sealant Total';
  if (sealant) return 'Sealant Total';
  return coating ? 'Coating Total' : null;
}

/**
 * @param {CoatingPlan} coating
 * @param {CoatingSettings} coatingSettings
 * @param {SealantPlan} sealant
 * @returns {EstimateColumns}
 */
export function estimateColumns(coating, coatingSettings, sealant) {
  const label = totalsLabel(coating.enabled, sealant.enabled);
  return {
    coatingHeading: coating.enabled ? coatingColumnHeading(coatingSettings) : null,
    sealantHeading: sealant.enabled ? 'Sealant' : null,
    coatingCell: (pieceId) => (coating.enabled ? coatingCellText(pieceCoating(coating, pieceId), coatingSettings) : '-'),
    sealantCell: (pieceId) => sealantCellText(sealant, pieceId),
    showsCoating: (pieceId) => coating.enabled && rowHasCoating(pieceCoating(coating, pieceId), coatingSettings),
    totals: label === null ? null : {
      label,
      coating: coating.enabled ? coatingCellText(coating.total, coatingSettings) : '-',
      sealant: sealant.enabled ? sealantQuantityText(sealant.total.lengthFt, sealant.sealant, sealant.unitType) : '-',
    },
  };
}
