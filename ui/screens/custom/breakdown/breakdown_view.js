// The custom workspace's breakdown table: products with their detail rows, the joints
// between them with a design drop-down each, and the Show Joints switch.
import { element } from '../../../framework/widgets/dom.js';
import { readStoredJsonOr, writeStoredJson } from '../../../framework/state/local_store.js';
import { renderBreakdownTable, redrawKeepingInPlace } from '../../../components/breakdown_table/breakdown_table_view.js';
import { ZERO, cellTexts, unitHeadings } from '../../../components/breakdown_table/breakdown_rows.js';
import { customBreakdownRows, gapDesignResolver, PRODUCT_HEADINGS } from './custom_breakdown_rows.js';

/** @typedef {import('./breakdown_types.js').CustomBreakdownContext} CustomBreakdownContext */
/** @typedef {import('../../../components/calculator_workspace/workspace_form.js').BreakdownExpansion} BreakdownExpansion */

export const SHOW_BREAKDOWN_JOINTS_KEY = 'dovrin.showBreakdownJoints.v1';

/** The context of each container's last draw, for the redraws the table does itself. */
const lastContexts = new WeakMap();

/** @param {HTMLElement} container */
function showJointsSwitch(container) {
  const existing = container.querySelector(':scope > .breakdown-toolbar');
  if (existing) return /** @type {HTMLInputElement} */ (existing.querySelector('#show-breakdown-joints'));
  const input = element('input', { attributes: { id: 'show-breakdown-joints', type: 'checkbox' } });
  input.checked = readStoredJsonOr(SHOW_BREAKDOWN_JOINTS_KEY, true) !== false;
  input.addEventListener('change', () => {
    try {
      writeStoredJson(SHOW_BREAKDOWN_JOINTS_KEY, input.checked);
    } catch (error) {
      console.error('Failed to save the Show Joints choice:', error);
    }
    const context = lastContexts.get(container);
    if (context) draw(container, { ...context, keepHeadingInPlace: true });
  });
  const label = element('label', { className: 'toggle-label breakdown-show-joints', attributes: { for: 'show-breakdown-joints' }, children: [input, element('span', { text: 'Show Joints' })] });
  container.prepend(element('div', { className: 'breakdown-toolbar', children: [label] }));
  return input;
}

/**
 * @param {BreakdownExpansion} expansion
 * @param {string} key "top", "base" or "riser-" + N
 * @returns {BreakdownExpansion}
 */
export function toggledExpansion(expansion, key) {
  if (key === 'top') return { ...expansion, top_expanded: !expansion.top_expanded };
  if (key === 'base') return { ...expansion, base_expanded: !expansion.base_expanded };
  const risers = expansion.risers_expanded.includes(key)
    ? expansion.risers_expanded.filter((entry) => entry !== key)
    : [...expansion.risers_expanded, key];
  return { ...expansion, risers_expanded: risers };
}

/**
 * The coating/sealant totals row after the pieces: its label and the two totals, no
 * weight, volume or price.
 * @param {import('../../../components/coatings_sealants/breakdown_columns.js').EstimateColumns | null | undefined} estimate
 * @returns {import('../../../components/breakdown_table/breakdown_rows.js').ValueRow | null}
 */
function estimateTotalsRow(estimate) {
  if (!estimate?.totals) return null;
  const { label, coating, sealant } = estimate.totals;
  return { kind: 'total', label, component: ZERO, priceComponent: ZERO, sign: '', extra: { coating, sealant } };
}

/**
 * @param {HTMLElement} container
 * @param {CustomBreakdownContext} context
 */
function draw(container, context) {
  lastContexts.set(container, context);
  const showJoints = showJointsSwitch(container);
  showJoints.closest('.breakdown-toolbar')?.toggleAttribute('hidden', context.tab === 'weir-walls');
  const { result, request, settings } = context;
  const rows = result && request
    ? customBreakdownRows({
      tab: context.tab,
      breakdown: result.breakdown,
      request,
      settings,
      deductTopOpenings: context.deductTopOpenings,
      deductWallOpenings: context.deductWallOpenings,
      otJointHeightIn: context.otJointHeightIn,
      expansion: context.expansion,
      showJoints: showJoints.checked,
      gapDesignId: gapDesignResolver(context.jointGapSelections, context.defaultJointDesignId, context.jointDesigns),
      estimate: context.estimate,
    })
    : [];
  const estimate = rows.length ? context.estimate : null;
  const totals = estimateTotalsRow(estimate);
  if (totals) rows.push(totals);
  const pricing = { price: context.price, weightUnit: context.weightUnit, settings };
  const paint = () => renderBreakdownTable(container, {
    productHeading: PRODUCT_HEADINGS[context.tab],
    headings: unitHeadings(context.weightUnit, settings),
    rows,
    cells: (row) => (row === totals ? { weight: '', volume: '', price: '' } : cellTexts(row, pricing)),
    // A caller without the panels (estimate left out) gets no such columns, not even hidden ones.
    extraColumns: context.estimate === undefined ? [] : [
      { key: 'coating', heading: estimate?.coatingHeading ?? 'Coating Gal', className: 'breakdown-coating-heading', hidden: !estimate?.coatingHeading },
      { key: 'sealant', heading: estimate?.sealantHeading ?? 'Sealant', className: 'breakdown-sealant-heading', hidden: !estimate?.sealantHeading },
    ],
    withIds: true,
    jointDesigns: context.jointDesigns,
    onJointChoose: context.onJointGapChange,
    onToggle: (key) => {
      const expansion = toggledExpansion(context.expansion, key);
      draw(container, { ...context, expansion, keepHeadingInPlace: true });
      context.onExpansionChange(expansion);
    },
  });
  if (!context.keepHeadingInPlace) {
    paint();
    return;
  }
  const anchor = context.heading ?? container.querySelector(':scope > table.breakdown-table') ?? container;
  redrawKeepingInPlace(anchor, paint);
}

/**
 * Draws (or redraws) the breakdown into `container`: the "Show Joints" switch
 * (`show-breakdown-joints`, kept in local storage; hidden on Weir Walls; the table redraws
 * itself when it changes) and the table `breakdown-table product-breakdown-table` with its
 * body `breakdown-body`. Opening a product redraws at once and then reports the new
 * expansion through `onExpansionChange`.
 * @param {HTMLElement} container owned by the workspace; its content is the table's
 * @param {CustomBreakdownContext} context
 */
export function renderCustomBreakdown(container, context) {
  container.classList.add('breakdown-container');
  draw(container, context);
}
