// Sealant per joint, per piece and in total, the package lengths and rounding, and the
// quantity texts ("1.5 rolls") the breakdowns and the KO box calculator show.
import { FIXED_INCREMENTS, ROUNDING_METHODS, normaliseIncrement, numberText, storedNumber } from './catalog_records.js';
import { groupedNumber } from './coating_plan.js';

/** @typedef {import('./catalog_records.js').Sealant} Sealant */
/** @typedef {import('./catalog_records.js').RoundingMethod} RoundingMethod */

/**
 * What the Sealants panel lays over the catalog record.
 * @typedef {object} SealantOverrides
 * @property {unknown} [roundingMethod]
 * @property {unknown} [roundingIncrement]
 * @property {unknown} [lapInches]
 * @property {unknown} [passes]
 */

/**
 * The joints of a structure, in inches. `jointGapIds` are the workspace's joint gaps
 * ("upper__lower"), one between each pair of adjacent pieces.
 * @typedef {object} SealedStructure
 * @property {'rectangular' | 'round'} shape
 * @property {string} [tab]
 * @property {number} insideLengthIn
 * @property {number} insideWidthIn
 * @property {number} wallThicknessIn
 * @property {string[]} jointGapIds
 */

/**
 * @typedef {object} SealantPlan
 * @property {boolean} enabled
 * @property {Sealant | null} sealant the effective sealant
 * @property {string} unitType
 * @property {{ lengthFt: number }} total
 * @property {Record<string, { lengthFt: number }>} parts by lower piece id
 */

const MIN_LENGTH_FT = 0.0001;
const MIN_STEP = 0.0001;
// Keeps binary noise (0.3 / 0.1 = 2.9999999999999996) from crossing a whole number.
const GRID_TOLERANCE = 1e-9;

/** @param {unknown} value */
const finite = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * The catalog record with the panel's values laid over it.
 * @param {Sealant} record
 * @param {SealantOverrides} overrides
 * @returns {Sealant & { passes: number }}
 */
export function effectiveSealant(record, overrides) {
  const method = String(overrides.roundingMethod ?? '');
  const lap = storedNumber(overrides.lapInches);
  const passes = Math.round(storedNumber(overrides.passes));
  const increment = overrides.roundingIncrement === undefined || overrides.roundingIncrement === ''
    ? record.roundingIncrement
    : normaliseIncrement(overrides.roundingIncrement, record.customRoundingIncrement);
  return {
    ...record,
    roundingMethod: /** @type {RoundingMethod[]} */ (ROUNDING_METHODS).find((m) => m === method) ?? record.roundingMethod,
    roundingIncrement: increment,
    lapInches: Number.isFinite(lap) && lap >= 0 ? lap : record.lapInches,
    passes: Number.isFinite(passes) && passes >= 1 ? passes : 1,
  };
}

/**
 * Length of one package of `unitType`, in feet, at least 0.
 * @param {Partial<Sealant> | null | undefined} sealant
 * @param {string} unitType
 */
export function packageLength(sealant, unitType) {
  if (!sealant) return 0;
  const length = unitType === 'roll' ? sealant.rollLengthFeet : sealant.boxLengthFeet;
  return Math.max(0, finite(length ?? sealant.lengthFeet));
}

/**
 * The length display of the panel: at most 4 decimals, "-" without a length.
 * @param {Partial<Sealant> | null | undefined} sealant
 * @param {string} unitType
 */
export function packageLengthText(sealant, unitType) {
  const length = packageLength(sealant, unitType);
  return length > 0 ? groupedNumber(length, 4) : '-';
}

/**
 * The step the package count is rounded to; 0 means no rounding.
 * @param {Pick<Sealant, 'roundingIncrement' | 'customRoundingIncrement'>} sealant
 */
export function roundingStep(sealant) {
  const increment = String(sealant.roundingIncrement ?? '').trim().toLowerCase();
  if (increment === 'none') return 0;
  if (increment === 'whole') return 1;
  const value = increment === 'custom' ? (finite(sealant.customRoundingIncrement) || 1)
    : increment === '' ? 1 : storedNumber(increment);
  return Number.isFinite(value) ? Math.max(MIN_STEP, value) : 1;
}

/**
 * "1.5 rolls", "1 box", "0.13 boxes": packages for `lengthFt` feet of sealant.
 * @param {number} lengthFt
 * @param {(Pick<Sealant, 'roundingIncrement' | 'customRoundingIncrement' | 'roundingMethod'> & Partial<Sealant>) | null | undefined} sealant
 * @param {string} unitType
 */
export function sealantQuantityText(lengthFt, sealant, unitType) {
  const packageFt = packageLength(sealant, unitType);
  if (!sealant || !(finite(lengthFt) > 0) || packageFt <= 0) return '-';
  const exact = lengthFt / packageFt;
  const step = roundingStep(sealant);
  let rounded = exact;
  if (step > 0) {
    const steps = exact / step;
    const whole = sealant.roundingMethod === 'up' ? Math.ceil(steps - GRID_TOLERANCE)
      : sealant.roundingMethod === 'down' ? Math.floor(steps + GRID_TOLERANCE)
        : Math.floor(steps + 0.5 + GRID_TOLERANCE);
    rounded = Math.max(0, whole * step);
  }
  const shown = rounded || exact;
  const roll = unitType === 'roll';
  const one = Math.abs(shown - 1) < GRID_TOLERANCE;
  return `${groupedNumber(shown, 2)} ${roll ? (one ? 'roll' : 'rolls') : (one ? 'box' : 'boxes')}`;
}

/**
 * Length of one joint's perimeter, in inches, on the sealant's basis.
 * @param {SealedStructure} s
 * @param {string} basis
 */
export function jointPerimeterIn(s, basis) {
  const t = finite(s.wallThicknessIn);
  const offset = basis === 'inside' ? 0 : basis === 'outside' ? 2 * t : t;
  if (s.shape === 'round') {
    const d = finite(s.insideWidthIn) || finite(s.insideLengthIn);
    return Math.PI * (d + offset);
  }
  return 2 * ((finite(s.insideLengthIn) + offset) + (finite(s.insideWidthIn) + offset));
}

/**
 * The lower piece of a joint gap that carries sealant ("base" or a riser), else null.
 * @param {string} gapId
 */
export function sealedPieceOf(gapId) {
  const lower = String(gapId).split('__')[1]?.trim().toLowerCase() ?? '';
  return lower === 'base' || /^riser-\d+$/.test(lower) ? lower : null;
}

/** @param {string} [unitType] @returns {SealantPlan} */
export function emptySealantPlan(unitType = 'roll') {
  return { enabled: false, sealant: null, unitType, total: { lengthFt: 0 }, parts: {} };
}

/**
 * @param {SealedStructure} structure
 * @param {(Sealant & { passes?: number }) | null} sealant the effective sealant
 * @param {string} unitType
 * @returns {SealantPlan}
 */
export function sealantPlan(structure, sealant, unitType) {
  if (!sealant || structure.tab === 'tops' || structure.tab === 'weir-walls') return emptySealantPlan(unitType);
  const jointFt = ((jointPerimeterIn(structure, sealant.perimeterBasis) + finite(sealant.lapInches)) * (sealant.passes ?? 1)) / 12;
  /** @type {Record<string, { lengthFt: number }>} */
  const parts = {};
  let total = 0;
  for (const gapId of structure.jointGapIds ?? []) {
    const piece = sealedPieceOf(gapId);
    if (!piece) continue;
    parts[piece] = { lengthFt: (parts[piece]?.lengthFt ?? 0) + jointFt };
    total += jointFt;
  }
  return {
    enabled: total > MIN_LENGTH_FT && packageLength(sealant, unitType) > 0,
    sealant,
    unitType,
    total: { lengthFt: total },
    parts,
  };
}

/**
 * The sealant cell of a piece; the top never carries sealant.
 * @param {SealantPlan} plan
 * @param {string} pieceId
 */
export function sealantCellText(plan, pieceId) {
  const lengthFt = plan.parts[String(pieceId).trim().toLowerCase()]?.lengthFt ?? 0;
  if (!plan.enabled || lengthFt <= MIN_LENGTH_FT) return '-';
  return sealantQuantityText(lengthFt, plan.sealant, plan.unitType);
}

/** @type {Record<string, string>} */
const FIXED_INCREMENT_LABELS = { none: 'No rounding', whole: 'Whole' };

/**
 * A sealant's increment as a number text, "custom" standing for its custom increment.
 * @param {Pick<Sealant, 'roundingIncrement' | 'customRoundingIncrement'>} sealant
 */
function incrementValue(sealant) {
  return String(sealant.roundingIncrement).toLowerCase() === 'custom' ? numberText(sealant.customRoundingIncrement) : sealant.roundingIncrement;
}

/**
 * Positive number texts of `values`, first occurrence kept, leaving out `taken`.
 * @param {unknown[]} values
 * @param {Set<string>} taken
 */
function extraIncrements(values, taken) {
  /** @type {string[]} */
  const extras = [];
  for (const raw of values) {
    const value = storedNumber(raw);
    if (!Number.isFinite(value) || value <= 0) continue;
    const text = numberText(value);
    if (taken.has(text)) continue;
    taken.add(text);
    extras.push(text);
  }
  return extras;
}

/**
 * The options of the panel's increment select and the value it shows.
 * @param {{ globalIncrements: number[], catalog: Sealant[], selected: Sealant | null, current: string }} input
 */
export function panelIncrementOptions({ globalIncrements, catalog, selected, current }) {
  const extras = extraIncrements([
    ...globalIncrements,
    ...catalog.map(incrementValue),
    ...(selected ? [incrementValue(selected)] : []),
    current,
  ], new Set(FIXED_INCREMENTS));
  const options = [...FIXED_INCREMENTS, ...extras].map((value) => ({ value, label: FIXED_INCREMENT_LABELS[value] ?? value }));
  const value = options.some((option) => option.value === current) ? current : options[0].value;
  return { options, value };
}

/**
 * The numeric increments a Settings row offers besides the fixed ones, ascending.
 * @param {{ globalIncrements: number[], catalog: Sealant[], own: string }} input
 */
export function editorExtraIncrements({ globalIncrements, catalog, own }) {
  const shared = extraIncrements([...globalIncrements, ...catalog.map(incrementValue)], new Set(FIXED_INCREMENTS))
    .sort((a, b) => Number(a) - Number(b));
  return [...shared, ...extraIncrements([own], new Set([...FIXED_INCREMENTS, ...shared]))];
}
