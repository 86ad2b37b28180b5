// The manhole workspace: the custom workspace's cards and schedules under ids prefixed
// "manhole-clone-", with a manhole size list in place of the inside length. Every input
// recalculates 300 ms after the last keystroke through `calculate_manhole_cy`.
import { element, linkStylesheet, setText } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { enhanceMeasurementField, isSwitchingUnitSystem, measurementInches, refreshMeasurementFields } from '../../framework/measure/measurement_field.js';
import { enhanceUnitWeightField, refreshUnitWeightToggle } from '../../framework/measure/unit_weight_field.js';
import { TOO_LARGE_TO_COMPUTE, formatMeasurement, isShowableRecord, measurementToInches } from '../../framework/measure/formatting.js';
import { readLeadingNumber } from '../../framework/measure/rounding.js';
import { mapUnitToSystem, normaliseWeightUnit, unitWeightToLbPerCy } from '../../framework/measure/units.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { bindFormRecord } from '../../framework/state/form_state.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { hasHost, invoke } from '../../framework/host/host.js';
import { followGlobalPricing } from '../../components/calculator_fields/concrete_pricing.js';
import { loadJointDesigns, onJointDesignsUpdated } from '../../components/joint_library/joint_designs.js';
import { createCalculationLoop } from '../../components/calculator_workspace/calculation_loop.js';
import { lengthInches, readExpansion, readGapSelections } from '../../components/calculator_workspace/workspace_form.js';
import { card, dimensionFields, fieldGroup, fillJointSelects, labelFor, followPricingSettings, mountClearButton, pricingAndJointFields, readScheduleTexts, resetPricing, resultTile, resultsColumn, scheduleCards, selectElement } from '../../components/calculator_workspace/workspace_template.js';
import { EMPTY_RESULT, resultTexts } from '../../components/calculator_workspace/results_model.js';
import { createSchedules, WALL_TABLES } from '../../components/calculator_workspace/schedules.js';
import { designOperation, findDesign, gapDesign, outsideThicknessJointIn } from '../../components/calculator_workspace/joint_inputs.js';
import { buildManholeRequest, manholePieces } from './request.js';
import { asPanelResult, capacityCaption, topOpeningNotice, TOP_OPENING_NOTICES } from './results_model.js';
import { createManholeSizeControl } from './size_control.js';
import { sizeFieldsOfSnapshot } from './sizes_model.js';
import { renderManholeBreakdown } from './breakdown_view.js';
import { mountEstimatePanels } from '../../components/coatings_sealants/panels.js';
import { attachRowPresets } from '../../components/opening_presets/row_presets.js';
import { loadOpeningPresets } from '../../components/opening_presets/preset_store.js';

/** @typedef {import('./request.js').ManholeForm} ManholeForm */
/** @typedef {import('./results_model.js').ManholeResult} ManholeResult */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').DimensionKey} DimensionKey */
/** @typedef {import('../../components/calculator_workspace/workspace_form.js').BreakdownExpansion} BreakdownExpansion */

export const ID_PREFIX = 'manhole-clone-';
const DEFAULT_JOINT_KEY = 'dovrin.defaultJointDesignId.v1';
/** Fired on the pane after each results draw: `detail.startedAt` is when that calculation began, `detail.request` what was sent (null when nothing was computed). */
export const MANHOLE_RESULTS_DRAWN_EVENT = 'manhole-results-drawn';

/** Dimension fields: key, input id, unit select id, label, default value and unit. */
const DIMENSIONS = /** @type {const} */ ([
  ['insideLength', 'inside-length', 'length-unit', 'Manhole Size', '48', 'inches'],
  ['insideWidth', 'inside-width', 'width-unit', 'Inside Diameter', '48', 'inches'],
  ['wallThickness', 'wall-thickness', 'wall-thickness-unit', 'Wall Thickness', '5', 'inches'],
  ['baseHeight', 'base-height', 'base-height-unit', 'Base Wall Height', '4', 'feet'],
  ['bottomThickness', 'bottom-thickness', 'bottom-thickness-unit', 'Base Slab Thickness', '6', 'inches'],
  ['baseExtension', 'base-extension', 'base-extension-unit', 'Base Extension', '4', 'inches'],
  ['topThickness', 'top-thickness', 'top-thickness-unit', 'Top Slab Thickness (No Joint)', '8', 'inches'],
  ['topExtension', 'top-extension', 'top-extension-unit', 'Top Extension', '0', 'inches'],
  ['monoTopHeight', 'mono-top-height', 'mono-top-height-unit', 'Mono Top Wall Height', '0', 'feet'],
  ['capacityDeduction', 'capacity-deduction', 'capacity-deduction-unit', 'Structure Gallons Deduction', '0', 'feet'],
]);

/** "Clear All" empties the diameter (and the hidden length) in feet, not in the inches a size fills. */
const CLEARED_UNITS = /** @type {Partial<Record<DimensionKey, string>>} */ ({ insideLength: 'feet', insideWidth: 'feet' });

/**
 * Every id under `root` and every reference to one gets the workspace's prefix, so the
 * workspace can sit beside the custom one in the same document.
 * @param {HTMLElement} root
 */
function prefixIds(root) {
  const refs = ['for', 'aria-controls', 'aria-describedby', 'aria-labelledby', 'aria-owns'];
  for (const node of [root, ...root.querySelectorAll('*')]) {
    if (node.id && !node.id.startsWith(ID_PREFIX)) node.id = ID_PREFIX + node.id;
    for (const name of refs) {
      const value = node.getAttribute(name);
      if (value) node.setAttribute(name, value.split(/\s+/).map((ref) => (ref.startsWith(ID_PREFIX) ? ref : ID_PREFIX + ref)).join(' '));
    }
  }
}

/**
 * Fills the pane and shows the form record in it; `firstResults` settles when its results are
 * drawn.
 * @param {HTMLElement} pane
 * @param {import('../../framework/state/form_record.js').FormRecord} formRecord
 */
export function buildManholeWorkspace(pane, formRecord) {
  linkStylesheet(new URL('../../components/structure_size_presets/size_presets.css', import.meta.url).href);
  linkStylesheet(new URL('./manhole.css', import.meta.url).href);
  const system = () => getSettings().unitSystem;

  const fields = pricingAndJointFields();
  const { unitWeight, weightUnit, price, defaultJoint, topJointDesign, bottomJointDesign, topJointMode, bottomJointMode } = fields;
  const basis = selectElement('joint-height-basis', [['outside', 'Outside Height'], ['inside', 'Inside Height']], 'outside');
  const dims = dimensionFields(DIMENSIONS, system());
  // The size list stands where the inside length was; the length itself follows the diameter.
  const lengthControls = /** @type {HTMLElement} */ (dims.insideLength.group.querySelector('.custom-control'));
  lengthControls.classList.add('manhole-hidden-dimension');
  lengthControls.hidden = true;
  const otText = element('span', { className: 'custom-ot', attributes: { id: 'top-thickness-ot' } });
  dims.topThickness.group.append(element('div', { className: 'custom-ot-line', children: [otText, element('span', { className: 'custom-ot-note', text: 'OT = outside thickness' })] }));

  const preferences = card('Preferences', [
    element('div', { className: 'custom-grid', children: [
      ...fields.groups,
      fieldGroup('joint-height-basis', labelFor('joint-height-basis', 'Height Represents'), [basis]),
      dims.capacityDeduction.group,
    ] }),
    fields.checks,
    fields.hiddenJoints,
  ]);
  const structure = card('Structure', [
    element('div', { className: 'custom-grid', children: DIMENSIONS.filter(([key]) => key !== 'capacityDeduction').map(([key]) => dims[key].group) }),
  ]);

  const schedules = createSchedules({ system, structure: () => ({ hasBase: hasBase(), monoTop: measurementInches(dims.monoTopHeight.input) > 0, risers: true }), onChange: () => onEdited() });
  const notices = Object.keys(TOP_OPENING_NOTICES).map((id) => {
    const notice = element('p', { className: 'custom-warning manhole-opening-notice', attributes: { id, role: 'status' } });
    notice.hidden = true;
    return notice;
  });
  const { risers, topOpenings, wallOpenings, wallOpeningsBody, wallOpeningsToggle, splitWarning } = scheduleCards(schedules, { topOpeningNotices: notices });

  const weightTile = resultTile('total-weight', 'Weight');
  const volumeTile = resultTile('total-cy', 'Total Volume');
  const priceTile = resultTile('price-per-cy-result', 'Structure Price');
  priceTile.tile.classList.add('custom-result-main');
  const gallonsTile = resultTile('base-gallons-detail', 'Structure Gallons');
  gallonsTile.caption.id = 'structure-gallons-label';
  const { column: results, warningsList, breakdownHeading, breakdown } = resultsColumn([weightTile.tile, volumeTile.tile, priceTile.tile, gallonsTile.tile]);

  const estimatePanels = element('div', { className: 'custom-estimate-panels' });
  const clear = mountClearButton(pane, 'clear-custom-structure-btn');
  const root = element('div', { className: 'custom-layout calculator-layout manhole-layout', children: [
    element('div', { className: 'custom-inputs-column', children: [preferences, structure, risers, topOpenings, wallOpenings, estimatePanels] }),
    results,
  ] });
  pane.append(root);

  // The diameter comes from the size list or is typed; it has no − / + buttons.
  for (const dim of Object.values(dims)) enhanceMeasurementField(dim.input, dim.select, { steppers: dim !== dims.insideWidth });
  enhanceUnitWeightField(unitWeight, weightUnit);
  const pricing = followGlobalPricing({ unitWeight: '', weightUnit: normaliseWeightUnit(weightUnit.value), price: '' }, getSettings(), getSettings(), true);
  unitWeight.value = pricing.unitWeight;
  price.value = pricing.price;

  let designs = loadJointDesigns();
  /** @type {Record<string, string>} */
  let gapSelections = {};
  /** @type {BreakdownExpansion} */
  let expansion = { top_expanded: false, base_expanded: false, risers_expanded: [] };
  const sectionFlags = { wall_openings_expanded: false };
  /** @type {ManholeResult | null} */
  let lastResult = null;
  /** @type {Record<string, unknown> | null} */
  let lastRequest = null;
  const loop = createCalculationLoop(calculate);

  const sizes = createManholeSizeControl({
    dims, jointFields: { defaultJoint, basis, topJointDesign, topJointMode, bottomJointDesign, bottomJointMode },
    designs: () => designs,
    onDefaultJoint: () => applyDefaultJoint(),
    onApplied: () => onEdited(),
  });
  dims.insideLength.group.append(sizes.control);
  prefixIds(root);
  prefixIds(/** @type {HTMLElement} */ (clear));
  attachRowPresets(root, { isContinuation: (row) => row.hasAttribute('data-wall-opening-auto-fill') });
  void loadOpeningPresets();
  // Coatings and sealants change only the breakdown's columns: a redraw, no new calculation.
  const panels = mountEstimatePanels(estimatePanels, { idPrefix: ID_PREFIX, onChange: () => { if (!loop.isQuiet()) drawResults(lastResult); } });

  function hasBase() {
    return measurementInches(dims.baseHeight.input) > 0 || measurementInches(dims.bottomThickness.input) > 0;
  }

  /** @param {HTMLInputElement} input */
  const checked = (input) => input.checked;
  const deductTop = /** @type {HTMLInputElement} */ (root.querySelector(`#${ID_PREFIX}subtract-top-opening-price`));
  const deductWall = /** @type {HTMLInputElement} */ (root.querySelector(`#${ID_PREFIX}subtract-wall-opening-price`));

  /** @returns {ManholeForm} */
  function readForm() {
    const settings = getSettings();
    return {
      unitSystem: system(),
      dims: /** @type {ManholeForm['dims']} */ (Object.fromEntries(DIMENSIONS.map(([key]) => [key, { text: dims[key].input.value, unit: dims[key].select.value }]))),
      jointHeightBasis: basis.value,
      unitWeight: unitWeight.value,
      weightUnit: weightUnit.value,
      price: price.value,
      ...readScheduleTexts(schedules),
      topJoint: { design: topJointDesign.value, mode: topJointMode.value },
      bottomJoint: { design: bottomJointDesign.value, mode: bottomJointMode.value },
      defaultJointDesign: defaultJoint.value,
      jointDesigns: designs,
      jointGapSelections: gapSelections,
      defaultUnitWeight: settings.unitSystem === 'metric' ? unitWeightToLbPerCy(settings.metricUnitWeight, settings.metricWeightUnit) : settings.unitWeight,
    };
  }

  function refreshJointSelects() {
    fillJointSelects(designs, fields);
    // Equal sides show their design as the default; otherwise the remembered default.
    const stored = readStoredJsonOr(DEFAULT_JOINT_KEY, '');
    const shown = topJointDesign.value && topJointDesign.value === bottomJointDesign.value ? topJointDesign.value : typeof stored === 'string' ? stored : '';
    if (!defaultJoint.value && findDesign(designs, shown)) defaultJoint.value = shown;
  }

  function applyDefaultJoint() {
    const design = findDesign(designs, defaultJoint.value);
    topJointDesign.value = design ? design.id : '';
    bottomJointDesign.value = design ? design.id : '';
    topJointMode.value = designOperation(design, 'top');
    bottomJointMode.value = designOperation(design, 'bottom');
    gapSelections = {};
    if (design) {
      try {
        writeStoredJson(DEFAULT_JOINT_KEY, design.id);
      } catch {
        // The remembered default is a convenience; the form state keeps the choice.
      }
    }
  }

  /** The joint under the top: the default joint, else the one chosen for the gap under the top. @param {ManholeForm} form */
  function jointUnderTop(form) {
    const byDefault = findDesign(designs, defaultJoint.value);
    if (byDefault) return byDefault;
    const [top, below] = manholePieces(form);
    return top?.id === 'top' && below ? gapDesign(designs, gapSelections, `top__${below.id}`, '') : null;
  }

  /** @param {ManholeForm} form */
  function refreshOtDisplay(form) {
    const thickness = measurementInches(dims.topThickness.input);
    const jointIn = thickness > 0 ? outsideThicknessJointIn(jointUnderTop(form)) : 0;
    setText(otText, jointIn > 0 ? `(${formatMeasurement(thickness + jointIn, dims.topThickness.select.value, getSettings())} OT)` : '');
    /** @type {HTMLElement} */ (otText.parentElement).hidden = jointIn <= 0;
    return jointIn;
  }

  function refreshNotices() {
    const form = readForm();
    const round = form.roundOpenings.filter((row) => lengthInches(row.diameter) > 0).length;
    const rect = form.rectOpenings.filter((row) => measurementToInches(row.width, row.unit) > 0 && measurementToInches(row.length, row.unit) > 0).length;
    const shown = topOpeningNotice(round, rect);
    for (const notice of notices) {
      const key = /** @type {keyof typeof TOP_OPENING_NOTICES} */ (notice.id.slice(ID_PREFIX.length));
      notice.hidden = key !== shown;
      notice.replaceChildren(...(key === shown ? [iconElement('triangle-alert', 14), element('span', { text: TOP_OPENING_NOTICES[key] })] : []));
    }
  }

  function refreshLayout() {
    const metric = system() === 'metric';
    setText(/** @type {HTMLElement} */ (root.querySelector(`#${ID_PREFIX}unit-weight-label`)), metric ? 'Weight per m³' : 'Weight per CY');
    setText(/** @type {HTMLElement} */ (root.querySelector(`#${ID_PREFIX}price-per-cy-label`)), metric ? 'Price per m³' : 'Price per CY');
    setText(/** @type {HTMLElement} */ (root.querySelector(`#${ID_PREFIX}subtract-top-opening-price-label`)), `Deduct Top Opening ${metric ? 'm³' : 'CY'} From Price`);
    setText(/** @type {HTMLElement} */ (root.querySelector(`#${ID_PREFIX}subtract-wall-opening-price-label`)), `Deduct Wall Opening ${metric ? 'm³' : 'CY'} From Price`);
    setText(/** @type {HTMLElement} */ (root.querySelector(`#${ID_PREFIX}capacity-deduction-label`)), metric ? 'Structure Liters Deduction' : 'Structure Gallons Deduction');
    wallOpeningsBody.hidden = !sectionFlags.wall_openings_expanded;
    wallOpeningsToggle.setAttribute('aria-expanded', String(sectionFlags.wall_openings_expanded));
  }

  function refreshSchedules() {
    schedules.refreshRiserLetters();
    schedules.refreshPartOptions();
    splitWarning.hidden = !schedules.applyContinuations();
    refreshNotices();
  }

  /** @param {ManholeResult | null} result */
  function drawResults(result) {
    const form = readForm();
    const texts = resultTexts(result ? asPanelResult(result) : EMPTY_RESULT, {
      settings: getSettings(),
      weightUnit: weightUnit.value,
      price: readLeadingNumber(price.value),
      deductTopOpenings: checked(deductTop),
      deductWallOpenings: checked(deductWall),
      capacityDeduction: form.dims.capacityDeduction,
    });
    setText(weightTile.value, texts.weight);
    setText(volumeTile.value, texts.volume);
    setText(priceTile.value, texts.price);
    setText(gallonsTile.caption, capacityCaption(form.dims.capacityDeduction, getSettings()));
    setText(gallonsTile.value, texts.gallons);
    warningsList.replaceChildren(...texts.warnings.map((warning) => element('li', { text: warning })));
    warningsList.hidden = texts.warnings.length === 0;
    refreshOtDisplay(form);
    renderManholeBreakdown(breakdown, {
      result,
      request: result ? lastRequest : null,
      form,
      settings: getSettings(),
      deductTopOpenings: checked(deductTop),
      deductWallOpenings: checked(deductWall),
      expansion,
      onExpansionChange: (next) => {
        expansion = next;
        drawResults(lastResult);
      },
      onJointGapChange: (gapId, designId) => {
        gapSelections = { ...gapSelections, [gapId]: designId };
        loop.soon(0);
      },
      estimate: result && lastRequest ? estimateColumns(result, lastRequest) : null,
      heading: breakdownHeading,
      redraw: () => (lastResult ? drawResults(lastResult) : loop.soon(0)),
    });
  }

  /**
   * The coating and sealant columns of the last result's pieces, from the sizes sent.
   * @param {ManholeResult} result
   * @param {Record<string, any>} request
   */
  function estimateColumns(result, request) {
    const products = /** @type {{ height_in?: number }[]} */ (/** @type {Record<string, any>} */ (result.breakdown).riser_products ?? []);
    return panels.estimate({
      shape: 'round',
      insideLengthIn: request.inside_diameter_in,
      insideWidthIn: request.inside_diameter_in,
      wallThicknessIn: request.wall_thickness_in,
      baseWallHeightIn: request.base_wall_height_in,
      baseSlabThicknessIn: request.base_slab_thickness_in,
      baseExtensionIn: request.base_extension_in,
      topSlabThicknessIn: request.top_slab_thickness_in,
      topExtensionIn: request.top_extension_in,
      monoTopHeightIn: request.mono_top_height_in,
      risers: products.map((entry) => ({ heightIn: Number(entry?.height_in) || 0 })),
      jointGapIds: (request.joint_gaps ?? []).map((/** @type {{ id: string }} */ gap) => gap.id),
    });
  }

  /** @param {number} startedAt */
  function announceDrawn(startedAt) {
    pane.dispatchEvent(new CustomEvent(MANHOLE_RESULTS_DRAWN_EVENT, { detail: { startedAt, request: lastRequest } }));
  }

  let clearing = false;
  /** @param {() => boolean} isCurrent */
  async function calculate(isCurrent) {
    const startedAt = performance.now();
    // Whatever changed the form (an edit, a setting it follows) is in the record from here on.
    formRecord.viewChanged();
    refreshSchedules();
    const request = clearing ? { kind: 'unusable' } : buildManholeRequest(readForm());
    if (request.kind === 'unusable' || !hasHost()) {
      lastResult = null;
      lastRequest = null;
      drawResults(null);
      announceDrawn(startedAt);
      return;
    }
    const params = /** @type {{ params: Record<string, unknown> }} */ (request).params;
    try {
      const result = /** @type {ManholeResult} */ (await invoke('calculate_manhole_cy', { params }));
      if (!isCurrent()) return;
      // Finite but too large for plain digits: the previous results stay.
      if (!isShowableRecord(result)) {
        loop.showError(TOO_LARGE_TO_COMPUTE);
        return;
      }
      lastResult = result;
      lastRequest = params;
      drawResults(result);
      announceDrawn(startedAt);
    } catch (error) {
      if (!isCurrent()) return;
      console.error('Calculation error:', error);
      loop.showError(error instanceof Error ? error.message : String(error));
    }
  }

  function onEdited() {
    if (loop.isQuiet()) return;
    refreshSchedules();
    refreshLayout();
    loop.soon();
  }

  const displayOnly = new Set([deductTop.id, deductWall.id]);
  const sizeBound = new Set(['insideWidth', 'wallThickness', 'bottomThickness', 'baseExtension', 'topThickness', 'topExtension']
    .flatMap((key) => [dims[/** @type {DimensionKey} */ (key)].input, dims[/** @type {DimensionKey} */ (key)].select]));
  root.addEventListener('input', (event) => {
    const target = /** @type {HTMLElement} */ (event.target);
    if (loop.isQuiet() || breakdown.contains(target) || estimatePanels.contains(target) || displayOnly.has(target.id) || sizes.control.contains(target)) return;
    if (target === dims.insideWidth.input) syncLength();
    if (sizeBound.has(/** @type {any} */ (target)) && !isSwitchingUnitSystem()) sizes.followFields();
    if (target.closest('.schedule-body')) return;
    onEdited();
  });
  root.addEventListener('change', (event) => {
    const target = /** @type {HTMLElement} */ (event.target);
    if (loop.isQuiet() || breakdown.contains(target) || estimatePanels.contains(target) || sizes.control.contains(target)) return;
    if (displayOnly.has(target.id)) drawResults(lastResult);
    else if (target === defaultJoint) {
      applyDefaultJoint();
      sizes.followFields();
      onEdited();
    } else if (target === topJointDesign || target === bottomJointDesign) {
      const side = target === topJointDesign ? 'top' : 'bottom';
      (side === 'top' ? topJointMode : bottomJointMode).value = designOperation(findDesign(designs, /** @type {HTMLSelectElement} */ (target).value), side);
      onEdited();
    } else if (!target.closest('.schedule-body')) {
      // Converted units are no edit of a size's values: the size is shown again after the switch.
      if (sizeBound.has(/** @type {any} */ (target)) && !isSwitchingUnitSystem()) sizes.followFields();
      onEdited();
    }
  });
  wallOpeningsToggle.addEventListener('click', () => {
    sectionFlags.wall_openings_expanded = !sectionFlags.wall_openings_expanded;
    refreshLayout();
  });

  /** The hidden inside length mirrors the diameter. */
  function syncLength() {
    dims.insideLength.input.value = dims.insideWidth.input.value;
    dims.insideLength.select.value = dims.insideWidth.select.value;
  }

  const formState = bindFormRecord({
    root,
    captureExtras: () => ({ ...sectionFlags, ...panels.openStates(), joint_gap_selections: { ...gapSelections }, breakdown: structuredClone(expansion) }),
    setRowCount: (table, count) => schedules.setRowCount(/** @type {import('../../components/calculator_workspace/schedules.js').ScheduleTable} */ (table), count),
    applyExtras: (snapshot) => {
      const record = /** @type {Record<string, unknown>} */ (/** @type {unknown} */ (snapshot));
      for (const flag of /** @type {(keyof typeof sectionFlags)[]} */ (Object.keys(sectionFlags))) sectionFlags[flag] = record[flag] === true;
      gapSelections = readGapSelections(record.joint_gap_selections);
      expansion = readExpansion(record.breakdown);
      panels.applySnapshot(snapshot);
      refreshJointSelects();
      refreshUnitWeightToggle(weightUnit);
      refreshMeasurementFields(root);
      refreshSchedules();
      refreshLayout();
    },
  }, formRecord, showRecord);

  /**
   * Puts a snapshot on screen with the size it shows selected (as saved, in the units in use).
   * @param {import('../../framework/state/form_state_model.js').FormStateSnapshot} snapshot
   */
  function showSnapshot(snapshot) {
    const savedChoice = /** @type {{ value?: unknown } | undefined} */ (snapshot.fields['manhole-size'])?.value;
    const savedFields = sizeFieldsOfSnapshot(snapshot);
    if (!formState.apply(snapshot)) return false;
    sizes.restoreChoice(typeof savedChoice === 'string' ? savedChoice : '', savedFields);
    syncLength();
    return true;
  }

  /** A replaced record (a profile's) on screen; the record saves it. @param {import('../../framework/state/form_state_model.js').FormStateSnapshot} snapshot */
  function showRecord(snapshot) {
    loop.quietly(() => {
      showSnapshot(snapshot);
      refreshSchedules();
      refreshLayout();
    });
    loop.soon(0);
  }

  function clearAll() {
    for (const [key, , , , , unit] of DIMENSIONS) {
      dims[key].select.value = mapUnitToSystem(CLEARED_UNITS[key] ?? unit, system());
      dims[key].input.value = key === 'capacityDeduction' ? (system() === 'metric' ? '0.3' : '1') : '0';
    }
    basis.value = 'outside';
    resetPricing(fields);
    defaultJoint.value = '';
    applyDefaultJoint();
    sectionFlags.wall_openings_expanded = false;
    sizes.clearMarks();
    for (const table of /** @type {import('../../components/calculator_workspace/schedules.js').ScheduleTable[]} */ (['risers', 'round_openings', 'rect_openings', ...WALL_TABLES])) schedules.resetTable(table);
    gapSelections = {};
    expansion = { top_expanded: false, base_expanded: false, risers_expanded: [] };
    panels.clearAll();
    refreshMeasurementFields(root);
    refreshSchedules();
    refreshLayout();
  }

  clear.addEventListener('click', () => {
    clearing = true;
    try {
      loop.quietly(clearAll);
    } finally {
      clearing = false;
    }
    loop.cancel();
    lastResult = null;
    lastRequest = null;
    drawResults(null);
    void formRecord.saveNow();
  });

  onJointDesignsUpdated(() => {
    designs = loadJointDesigns();
    refreshJointSelects();
    loop.soon(0);
  });
  onSettingsChanged(({ previous, next }) => {
    followPricingSettings(fields, previous, next);
    if (previous.unitSystem !== next.unitSystem) {
      sizes.followUnitSystem();
      syncLength();
    }
    refreshMeasurementFields(root);
    refreshLayout();
    loop.soon(0);
  });

  refreshJointSelects();
  refreshSchedules();
  refreshLayout();
  drawResults(null);

  // The record shows at once, so nothing restored later lands on the user's first action.
  loop.quietly(() => {
    const saved = formRecord.current();
    if (!saved || !showSnapshot(saved)) {
      sizes.applySelected();
      syncLength();
    }
  });
  refreshSchedules();
  refreshLayout();

  return {
    /** Settles when the results of the shown record are drawn (start-up's ready waits for it). */
    firstResults: loop.now(),
  };
}
