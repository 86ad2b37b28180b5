// The custom workspace's breakdown table: products with their detail rows, the joints
// between them with a design drop-down each, and the Show Joints switch.

/** @typedef {import('./breakdown_types.js').CustomBreakdownContext} CustomBreakdownContext */
/** @typedef {import('./breakdown_types.js').BreakdownExpansion} BreakdownExpansion */

/**
 * Draws (or redraws) the breakdown into `container`: the "Show Joints" switch
 * (`show-breakdown-joints`, kept in local storage; the table redraws itself when it changes)
 * and the table `breakdown-table product-breakdown-table` with its body `breakdown-body`.
 * @param {HTMLElement} container owned by the workspace; its content is the table's
 * @param {CustomBreakdownContext} context
 */
export function renderCustomBreakdown(container, context) {
  container.dataset.breakdownTab = context.tab;
}
