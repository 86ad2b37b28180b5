// What each of the three tabs of the custom workspace shows and how it names its fields.

/** @typedef {'custom-structure' | 'tops' | 'weir-walls'} CustomTab */

/**
 * @param {unknown} tab
 * @returns {CustomTab}
 */
export function normaliseTab(tab) {
  return tab === 'tops' || tab === 'weir-walls' ? tab : 'custom-structure';
}

/** Element ids (fields, groups and results) and the tabs they are shown on. */
const SHOWN_ON = {
  'inside-length': ['custom-structure', 'tops'],
  'inside-width': ['custom-structure', 'tops', 'weir-walls'],
  'wall-thickness': ['custom-structure', 'tops', 'weir-walls'],
  'base-height': ['custom-structure', 'weir-walls'],
  'bottom-thickness': ['custom-structure'],
  'base-extension': ['custom-structure'],
  'top-thickness': ['custom-structure', 'tops'],
  'top-extension': ['custom-structure', 'tops'],
  'mono-top-height': ['custom-structure', 'tops'],
  'structure-size': ['custom-structure', 'tops'],
  'load-top-from': ['tops'],
  'tops-top-shape': ['tops'],
  'tops-use-outside-dimensions': ['tops'],
  'joint-height-basis': ['custom-structure'],
  'tops-hole-rounding': ['tops'],
  'tops-vt3000-zero-side': ['tops'],
  'tops-hole-entry-mode': ['tops'],
  'subtract-top-opening-price': ['custom-structure', 'tops'],
  'subtract-wall-opening-price': ['custom-structure', 'weir-walls'],
  'capacity-deduction': ['custom-structure'],
  'default-joint-design': ['custom-structure', 'tops'],
  'riser-schedule': ['custom-structure'],
  'top-openings': ['custom-structure', 'tops'],
  'wall-openings': ['custom-structure', 'weir-walls'],
  'estimate-panels': ['custom-structure', 'weir-walls'],
  'base-gallons-detail': ['custom-structure'],
  'wall-opening-weight-result': ['weir-walls'],
};

/** @typedef {keyof typeof SHOWN_ON} ShownPart */
export const SHOWN_PARTS = /** @type {ShownPart[]} */ (Object.keys(SHOWN_ON));

/**
 * Whether a part of the workspace is shown; the width is hidden for a round top.
 * @param {ShownPart} part
 * @param {CustomTab} tab
 * @param {{ roundTop: boolean }} state
 */
export function isShown(part, tab, { roundTop }) {
  if (part === 'inside-width' && tab === 'tops' && roundTop) return false;
  return /** @type {readonly string[]} */ (SHOWN_ON[part]).includes(tab);
}

/**
 * The labels that change with the tab, the top's shape and the unit system.
 * @param {CustomTab} tab
 * @param {{ roundTop: boolean, outsideDimensions: boolean, metric: boolean }} state
 */
export function tabLabels(tab, { roundTop, outsideDimensions, metric }) {
  const volume = metric ? 'm³' : 'CY';
  let length = 'Inside Length (Side 1)';
  let width = 'Inside Width (Side 2)';
  if (tab === 'weir-walls') {
    length = 'Inside Width';
    width = 'Inside Width';
  } else if (tab === 'tops') {
    if (roundTop) length = outsideDimensions ? 'Outside Top Diameter' : 'Inside Structure Diameter';
    else length = outsideDimensions ? 'Outside Top Side 1' : 'Inside Structure Side 1';
    width = outsideDimensions ? 'Outside Top Side 2' : 'Inside Structure Side 2';
  }
  return {
    'structure-section-title': { 'custom-structure': 'Structure', tops: 'Top', 'weir-walls': 'Weir Wall' }[tab],
    'inside-length': length,
    'inside-width': width,
    'base-height': tab === 'weir-walls' ? 'Height' : 'Base Wall Height',
    'top-thickness': 'Top Slab Thickness (No Joint)',
    'unit-weight': `Weight per ${volume}`,
    'price-per-cy': `Price per ${volume}`,
    'capacity-deduction': `${metric ? 'Structure Liters' : 'Structure Gallons'} Deduction`,
    'subtract-top-opening-price': `Deduct Top Opening ${volume} From Price`,
    'subtract-wall-opening-price': `Deduct Wall Opening ${volume} From Price`,
  };
}
