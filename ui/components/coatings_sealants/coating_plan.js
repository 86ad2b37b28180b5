// Coated surface areas of a rectangular (custom) or round (manhole) structure, per piece and
// in total, and the texts the breakdown shows for them. Openings are not deducted.
import { DEFAULT_COVERAGE } from './catalog_records.js';

/** @typedef {{ insideSqFt: number, outsideSqFt: number }} AreaPair */

/**
 * What the Coatings panel asks for.
 * @typedef {object} CoatingSettings
 * @property {boolean} enabled a coating is selected
 * @property {boolean} inside
 * @property {boolean} outside
 * @property {number} coats whole, at least 1
 * @property {boolean} squareFootageOnly
 * @property {boolean} includeInsideTopUnderside
 * @property {boolean} includeOutsideTop
 * @property {boolean} includeUnderBottom
 * @property {number} coverage square feet per gallon
 */

/**
 * The structure as the workspace describes it, in inches. `tab` is the shared workspace's
 * tab ("customs", "tops", "weir-walls"); the manhole workspace leaves it out.
 * @typedef {object} CoatedStructure
 * @property {'rectangular' | 'round'} shape
 * @property {string} [tab]
 * @property {number} insideLengthIn
 * @property {number} insideWidthIn
 * @property {number} wallThicknessIn
 * @property {number} baseWallHeightIn
 * @property {number} baseSlabThicknessIn
 * @property {number} baseExtensionIn
 * @property {number} topSlabThicknessIn
 * @property {number} topExtensionIn
 * @property {number} monoTopHeightIn
 * @property {{ heightIn: number, quantity?: number }[]} risers bottom riser first
 */

/**
 * @typedef {object} CoatingPlan
 * @property {boolean} enabled
 * @property {AreaPair} total
 * @property {{ slab: AreaPair, walls: AreaPair, total: AreaPair }} top
 * @property {{ walls: AreaPair, slab: AreaPair, total: AreaPair }} base
 * @property {{ walls: AreaPair, total: AreaPair }[]} risers
 */

const SQ_IN_PER_SQ_FT = 144;
const MIN_AREA_SQ_FT = 0.0001;

/** @param {unknown} value */
const finite = (value) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/**
 * @param {number} insideSqIn
 * @param {number} outsideSqIn
 * @param {number} [count]
 * @returns {AreaPair}
 */
export function areaPair(insideSqIn, outsideSqIn, count = 1) {
  const q = Math.max(0, Math.round(finite(count)));
  return {
    insideSqFt: (Math.max(0, finite(insideSqIn)) / SQ_IN_PER_SQ_FT) * q,
    outsideSqFt: (Math.max(0, finite(outsideSqIn)) / SQ_IN_PER_SQ_FT) * q,
  };
}

/** @param {...AreaPair} pairs @returns {AreaPair} */
export function addPairs(...pairs) {
  return pairs.reduce((sum, pair) => ({
    insideSqFt: sum.insideSqFt + pair.insideSqFt,
    outsideSqFt: sum.outsideSqFt + pair.outsideSqFt,
  }), { insideSqFt: 0, outsideSqFt: 0 });
}

/** @returns {AreaPair} */
const zeroPair = () => ({ insideSqFt: 0, outsideSqFt: 0 });

/** @returns {CoatingPlan} */
export function emptyCoatingPlan() {
  return {
    enabled: false,
    total: zeroPair(),
    top: { slab: zeroPair(), walls: zeroPair(), total: zeroPair() },
    base: { walls: zeroPair(), slab: zeroPair(), total: zeroPair() },
    risers: [],
  };
}

/**
 * Perimeter and area of the four outlines (inside, outside, base slab, top slab).
 * @param {CoatedStructure} s
 */
function outlines(s) {
  const t = finite(s.wallThicknessIn);
  const eb = finite(s.baseExtensionIn);
  const et = finite(s.topExtensionIn);
  if (s.shape === 'round') {
    const d = finite(s.insideWidthIn) || finite(s.insideLengthIn);
    const round = (/** @type {number} */ x) => ({ perimeter: Math.PI * Math.max(0, x), area: Math.PI * (Math.max(0, x) / 2) ** 2 });
    return { inside: round(d), outside: round(d + 2 * t), base: round(d + 2 * t + 2 * eb), top: round(d + 2 * t + 2 * et) };
  }
  const l = finite(s.insideLengthIn);
  const w = finite(s.insideWidthIn);
  const rect = (/** @type {number} */ x, /** @type {number} */ y) => ({
    perimeter: 2 * (Math.max(0, x) + Math.max(0, y)),
    area: Math.max(0, x) * Math.max(0, y),
  });
  return {
    inside: rect(l, w),
    outside: rect(l + 2 * t, w + 2 * t),
    base: rect(l + 2 * t + 2 * eb, w + 2 * t + 2 * eb),
    top: rect(l + 2 * t + 2 * et, w + 2 * t + 2 * et),
  };
}

/**
 * Area the panel counts: inside and/or outside.
 * @param {AreaPair | null | undefined} pair
 * @param {Pick<CoatingSettings, 'inside' | 'outside'>} settings
 */
export function chosenArea(pair, settings) {
  if (!pair) return 0;
  return (settings.inside ? pair.insideSqFt : 0) + (settings.outside ? pair.outsideSqFt : 0);
}

/**
 * @param {CoatedStructure} structure
 * @param {CoatingSettings} settings
 * @returns {CoatingPlan}
 */
export function coatingPlan(structure, settings) {
  if (!settings.enabled || structure.tab === 'tops') return emptyCoatingPlan();
  const { inside, outside, base: baseSlab, top: topSlab } = outlines(structure);
  const hb = finite(structure.baseWallHeightIn);
  const tb = finite(structure.baseSlabThicknessIn);
  const tt = finite(structure.topSlabThicknessIn);
  const hm = finite(structure.monoTopHeightIn);
  const weir = structure.tab === 'weir-walls';
  const plan = emptyCoatingPlan();

  const hasBase = weir
    ? finite(structure.insideWidthIn) > 0 && hb > 0 && finite(structure.wallThicknessIn) > 0
    : hb > 0 || tb > 0;
  if (hasBase) {
    const walls = areaPair(inside.perimeter * hb, outside.perimeter * hb);
    const slab = tb > 0
      ? areaPair(inside.area, baseSlab.perimeter * tb + Math.max(0, baseSlab.area - outside.area) + (settings.includeUnderBottom ? baseSlab.area : 0))
      : zeroPair();
    plan.base = { walls, slab, total: addPairs(walls, slab) };
  }

  for (const riser of structure.risers ?? []) {
    const h = finite(riser.heightIn);
    const count = Math.max(0, Math.round(finite(riser.quantity ?? 1)));
    for (let i = 0; i < count; i += 1) {
      const walls = areaPair(inside.perimeter * h, outside.perimeter * h);
      plan.risers.push({ walls, total: walls });
    }
  }

  if (!weir && (tt > 0 || hm > 0)) {
    const walls = areaPair(inside.perimeter * hm, outside.perimeter * hm);
    const slab = tt > 0
      ? areaPair(settings.includeInsideTopUnderside ? inside.area : 0, topSlab.perimeter * tt + (settings.includeOutsideTop ? topSlab.area : 0))
      : zeroPair();
    plan.top = { slab, walls, total: addPairs(walls, slab) };
  }

  plan.total = addPairs(plan.top.total, plan.base.total, ...plan.risers.map((riser) => riser.total));
  plan.enabled = (settings.inside || settings.outside) && chosenArea(plan.total, settings) > MIN_AREA_SQ_FT;
  return plan;
}

/**
 * Number text with the locale's grouping, at most `decimals` decimals, no trailing zeros.
 * @param {number} value
 * @param {number} decimals
 */
export function groupedNumber(value, decimals) {
  const shown = Number.isFinite(value) ? value : 0;
  const text = shown.toLocaleString(undefined, { maximumFractionDigits: decimals });
  return /^-0(\D|$)/.test(text) || text === '-0' ? text.slice(1) : text;
}

/**
 * The breakdown cell of an area pair: gallons, or square feet with "Square Footage Only".
 * @param {AreaPair | null | undefined} pair
 * @param {CoatingSettings} settings
 */
export function coatingCellText(pair, settings) {
  if (!pair || !(settings.inside || settings.outside)) return '-';
  const area = chosenArea(pair, settings);
  if (settings.squareFootageOnly) return `${groupedNumber(area, 1)} SF`;
  const coverage = settings.coverage > 0 ? settings.coverage : DEFAULT_COVERAGE;
  return `${groupedNumber((area * settings.coats) / coverage, 2)} gal`;
}

/** @param {Pick<CoatingSettings, 'squareFootageOnly'>} settings */
export function coatingColumnHeading(settings) {
  return settings.squareFootageOnly ? 'Coating SF' : 'Coating Gal';
}

/**
 * Whether a breakdown row is shown for its coating even when its concrete is zero.
 * @param {AreaPair | null | undefined} pair
 * @param {CoatingSettings} settings
 */
export function rowHasCoating(pair, settings) {
  return chosenArea(pair, settings) > MIN_AREA_SQ_FT;
}
