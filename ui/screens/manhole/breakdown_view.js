// The manhole breakdown under the results: the "Show Joints" switch and the table of pieces.
import { element } from '../../framework/widgets/dom.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { renderBreakdownTable, redrawKeepingInPlace } from '../../components/breakdown_table/breakdown_table_view.js';
import { ZERO, cellTexts, unitHeadings } from '../../components/breakdown_table/breakdown_rows.js';
import { normaliseWeightUnit } from '../../framework/measure/units.js';
import { readLeadingNumber } from '../../framework/measure/rounding.js';
import { outsideThicknessJointIn, gapDesign } from '../../components/calculator_workspace/joint_inputs.js';
import { manholeBreakdownRows } from './breakdown_rows.js';
import { manholePieces } from './request.js';

/** @typedef {import('./request.js').ManholeForm} ManholeForm */
/** @typedef {import('./results_model.js').ManholeResult} ManholeResult */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').BreakdownExpansion} BreakdownExpansion */

const SHOW_JOINTS_KEY = 'dovrin.showBreakdownJoints.v1';
const SWITCH_ID = 'manhole-clone-show-breakdown-joints';

/**
 * @typedef {object} ManholeBreakdownContext
 * @property {ManholeResult | null} result
 * @property {Record<string, unknown> | null} request
 * @property {ManholeForm} form
 * @property {import('../../framework/settings/settings_model.js').GlobalSettings} settings
 * @property {boolean} deductTopOpenings
 * @property {boolean} deductWallOpenings
 * @property {BreakdownExpansion} expansion
 * @property {(next: BreakdownExpansion) => void} onExpansionChange
 * @property {(gapId: string, designId: string) => void} onJointGapChange
 * @property {import('../../components/coatings_sealants/breakdown_columns.js').EstimateColumns | null} estimate
 * @property {HTMLElement} heading the breakdown's heading, kept in place on screen by the switch's redraw
 * @property {() => void} redraw draws the last result with the current inputs, or asks for a calculation without one
 */

/** The context of each container's last draw, for the switch's redraw. */
const lastContexts = new WeakMap();

/** @param {HTMLElement} container */
function showJointsSwitch(container) {
  const existing = /** @type {HTMLInputElement | null} */ (container.querySelector(`#${SWITCH_ID}`));
  if (existing) return existing;
  const input = element('input', { attributes: { id: SWITCH_ID, type: 'checkbox' } });
  input.checked = readStoredJsonOr(SHOW_JOINTS_KEY, true) !== false;
  input.addEventListener('change', () => {
    try {
      writeStoredJson(SHOW_JOINTS_KEY, input.checked);
    } catch (error) {
      console.error('Failed to save the Show Joints choice:', error);
    }
    const context = lastContexts.get(container);
    if (context) redrawKeepingInPlace(context.heading, context.redraw);
  });
  container.prepend(element('div', { className: 'breakdown-toolbar', children: [
    element('label', { className: 'toggle-label breakdown-show-joints', attributes: { for: SWITCH_ID }, children: [input, element('span', { text: 'Show Joints' })] }),
  ] }));
  return input;
}

/**
 * Draws the breakdown of the last result (an empty body without one).
 * @param {HTMLElement} container
 * @param {ManholeBreakdownContext} context
 */
export function renderManholeBreakdown(container, context) {
  lastContexts.set(container, context);
  const showJoints = showJointsSwitch(container);
  const { result, request, form, settings } = context;
  const weightUnit = normaliseWeightUnit(form.weightUnit);
  const pieces = manholePieces(form);
  const gapIds = pieces.slice(1).map((lower, index) => `${pieces[index].id}__${lower.id}`);
  const designOf = (/** @type {string} */ id) => gapDesign(form.jointDesigns, form.jointGapSelections, id, form.defaultJointDesign);
  const rows = result && request
    ? manholeBreakdownRows({
      breakdown: /** @type {Record<string, any>} */ (result.breakdown),
      request,
      pieces,
      gaps: gapIds.map((id) => ({ id, design: designOf(id)?.id ?? null })),
      settings,
      deductTopOpenings: context.deductTopOpenings,
      deductWallOpenings: context.deductWallOpenings,
      otJointHeightIn: gapIds[0]?.startsWith('top__') ? outsideThicknessJointIn(designOf(gapIds[0])) : 0,
      expansion: context.expansion,
      showJoints: showJoints.checked,
      estimate: context.estimate,
    })
    : [];
  const estimate = rows.length ? context.estimate : null;
  /** @type {import('../../components/breakdown_table/breakdown_rows.js').ValueRow | null} */
  const totals = estimate?.totals
    ? { kind: 'total', label: estimate.totals.label, component: ZERO, priceComponent: ZERO, sign: '', extra: { coating: estimate.totals.coating, sealant: estimate.totals.sealant } }
    : null;
  if (totals) rows.push(totals);
  const pricing = { price: readLeadingNumber(form.price), weightUnit, settings };
  renderBreakdownTable(container, {
    productHeading: 'Manhole Product',
    headings: unitHeadings(weightUnit, settings),
    rows,
    cells: (row) => (row === totals ? { weight: '', volume: '', price: '' } : cellTexts(row, pricing)),
    extraColumns: [
      { key: 'coating', heading: estimate?.coatingHeading ?? 'Coating Gal', className: 'breakdown-coating-heading', hidden: !estimate?.coatingHeading },
      { key: 'sealant', heading: estimate?.sealantHeading ?? 'Sealant', className: 'breakdown-sealant-heading', hidden: !estimate?.sealantHeading },
    ],
    withIds: false,
    // The library's records; the form holds the same list read loosely.
    jointDesigns: /** @type {import('../../components/joint_library/joint_model.js').JointDesign[]} */ (/** @type {unknown} */ (form.jointDesigns)),
    onJointChoose: context.onJointGapChange,
    onToggle: (key) => {
      const { expansion } = context;
      const next = key === 'top' ? { ...expansion, top_expanded: !expansion.top_expanded }
        : key === 'base' ? { ...expansion, base_expanded: !expansion.base_expanded }
          : { ...expansion, risers_expanded: expansion.risers_expanded.includes(key) ? expansion.risers_expanded.filter((entry) => entry !== key) : [...expansion.risers_expanded, key] };
      context.onExpansionChange(next);
    },
  });
}
