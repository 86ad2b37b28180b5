// The custom workspace shared by the Customs, Tops and Weir Walls tabs: preferences,
// structure sizes, schedules, results and the breakdown. Every input recalculates 300 ms
// after the last keystroke; display choices redraw without a new calculation.
import { element, button, setText } from '../../framework/widgets/dom.js';
import { enhanceMeasurementField, measurementInches, refreshMeasurementField, refreshMeasurementFields } from '../../framework/measure/measurement_field.js';
import { enhanceUnitWeightField, refreshUnitWeightToggle, setWeightUnitSystem } from '../../framework/measure/unit_weight_field.js';
import { TOO_LARGE_TO_COMPUTE, formatMeasurement, isShowableRecord } from '../../framework/measure/formatting.js';
import { formatTrimmed, readLeadingNumber } from '../../framework/measure/rounding.js';
import { inchesPerUnit, mapUnitToSystem, normaliseWeightUnit } from '../../framework/measure/units.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { bindFormRecord } from '../../framework/state/form_state.js';
import { readSharedTabSnapshots } from '../../framework/state/form_record.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { hasHost, invoke } from '../../framework/host/host.js';
import { TAB_CHANGED_EVENT } from '../../framework/shell/tabs_model.js';
import { followGlobalPricing } from '../../components/calculator_fields/concrete_pricing.js';
import { loadJointDesigns, onJointDesignsUpdated } from '../../components/joint_library/joint_designs.js';
import { createCalculationLoop } from '../../components/calculator_workspace/calculation_loop.js';
import { readExpansion, readGapSelections } from '../../components/calculator_workspace/workspace_form.js';
import { card, checkbox, dimensionFields, fieldGroup, fillJointSelects, labelFor, followPricingSettings, mountClearButton, pricingAndJointFields, readScheduleTexts, resetPricing, resultTile, resultsColumn, scheduleCards, selectElement } from '../../components/calculator_workspace/workspace_template.js';
import { mountEstimatePanels } from '../../components/coatings_sealants/panels.js';
import { renderCustomBreakdown } from './breakdown/breakdown_view.js';
import { attachTopsPlacement } from './tops/attach.js';
import { createLoadTopButtons } from './tops/load_top_buttons.js';
import { createSizePresetControl } from '../../components/structure_size_presets/size_preset_control.js';
import { createEntryTable } from './production_entry/entry_table_view.js';
import { shownEntryRows } from './production_entry/entry_rows.js';
import { attachRowPresets } from '../../components/opening_presets/row_presets.js';
import { loadOpeningPresets } from '../../components/opening_presets/preset_store.js';
import { CUSTOM_FORM_STATE } from '../../components/calculator_workspace/form_places.js';
import { buildCustomRequest, formJointGaps } from './request.js';
import { EMPTY_RESULT, resultTexts } from '../../components/calculator_workspace/results_model.js';
import { createSchedules, SCHEDULE_TABLES, WALL_TABLES } from '../../components/calculator_workspace/schedules.js';
import { SHOWN_PARTS, isShown, normaliseTab, tabLabels } from './tab_layout.js';
import { designOperation, findDesign, gapDesign, outsideThicknessJointIn } from '../../components/calculator_workspace/joint_inputs.js';

/** @typedef {import('./tab_layout.js').CustomTab} CustomTab */
/** @typedef {import('./request.js').CustomForm} CustomForm */
/** @typedef {import('./request.js').DimensionKey} DimensionKey */
/** @typedef {import('../../components/calculator_workspace/results_model.js').CustomResult} CustomResult */
/** @typedef {import('./breakdown/breakdown_types.js').BreakdownExpansion} BreakdownExpansion */
/** @typedef {import('./breakdown/breakdown_types.js').CustomStructureResult} CustomStructureResult */
/** @typedef {import('./breakdown/breakdown_types.js').CustomStructureRequest} CustomStructureRequest */
/** @typedef {import('../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */

const DEFAULT_JOINT_KEY = 'dovrin.defaultJointDesignId.v1';
/**
 * Fired on the pane after each results draw: `detail.startedAt` is when that calculation
 * began, `detail.request` what was sent (null when nothing could be computed) and
 * `detail.phases` the milliseconds of request building, host call and redraw.
 */
export const RESULTS_DRAWN_EVENT = 'custom-results-drawn';

/** Dimension fields: key, input id, unit select id, label, default value and unit. */
const DIMENSIONS = /** @type {const} */ ([
  ['insideLength', 'inside-length', 'length-unit', 'Inside Length (Side 1)', '5', 'feet'],
  ['insideWidth', 'inside-width', 'width-unit', 'Inside Width (Side 2)', '8', 'feet'],
  ['wallThickness', 'wall-thickness', 'wall-thickness-unit', 'Wall Thickness', '6', 'inches'],
  ['baseHeight', 'base-height', 'base-height-unit', 'Base Wall Height', '6', 'feet'],
  ['bottomThickness', 'bottom-thickness', 'bottom-thickness-unit', 'Base Slab Thickness', '6', 'inches'],
  ['baseExtension', 'base-extension', 'base-extension-unit', 'Base Extension', '6', 'inches'],
  ['topThickness', 'top-thickness', 'top-thickness-unit', 'Top Slab Thickness', '6', 'inches'],
  ['topExtension', 'top-extension', 'top-extension-unit', 'Top Extension', '0', 'inches'],
  ['monoTopHeight', 'mono-top-height', 'mono-top-height-unit', 'Mono Top Wall Height', '0', 'feet'],
  ['capacityDeduction', 'capacity-deduction', 'capacity-deduction-unit', 'Structure Gallons Deduction', '1', 'feet'],
]);

/** Plain selects of the preferences: id, label, options, default. */
const PREFERENCE_SELECTS = /** @type {const} */ ([
  ['joint-height-basis', 'Height Represents', [['outside', 'Outside Height'], ['inside', 'Inside Height']], 'outside'],
  ['tops-hole-rounding', 'Hole Offset Rounding', [['0', '0.00 in'], ['0.1', '0.1 in'], ['0.25', '0.25 in'], ['0.5', '0.5 in'], ['1', '1 in'], ['custom', 'Custom']], '1'],
  ['tops-vt3000-zero-side', 'VT3000 Zero Side', [['12', '12:00 (Top)'], ['3', '3:00 (Right)'], ['6', '6:00 (Bottom)'], ['9', '9:00 (Left)']], '9'],
  ['tops-hole-entry-mode', 'Hole Entry Mode', [['vt3000', 'VT3000'], ['velmar', 'Velmar Input']], 'vt3000'],
]);

/**
 * Fills the pane and shows the form record in it; `firstResults` settles when its results are
 * drawn.
 * @param {HTMLElement} pane
 * @param {import('../../framework/state/form_record.js').FormRecord} formRecord
 */
export function buildCustomWorkspace(pane, formRecord) {
  const system = () => getSettings().unitSystem;

  // Preferences.
  const holeRoundingCustom = element('input', { attributes: { id: 'tops-hole-rounding-custom', type: 'number', min: '0', 'aria-label': 'Custom hole offset rounding' } });
  const fields = pricingAndJointFields();
  const { unitWeight, weightUnit, price, defaultJoint } = fields;
  const dims = dimensionFields(DIMENSIONS, system());
  const otText = element('span', { className: 'custom-ot', attributes: { id: 'top-thickness-ot' } });
  const otNote = element('span', { className: 'custom-ot-note', text: 'OT = outside thickness' });
  dims.topThickness.group.append(element('div', { className: 'custom-ot-line', children: [otText, otNote] }));

  const preferenceSelects = PREFERENCE_SELECTS.map(([id, label, options, value]) => fieldGroup(id, labelFor(id, label), [selectElement(id, options, value)]));
  preferenceSelects[1].querySelector('.custom-control')?.append(holeRoundingCustom);
  const preferences = card('Preferences', [
    element('div', { className: 'custom-grid', children: [
      ...fields.groups,
      ...preferenceSelects,
      dims.capacityDeduction.group,
    ] }),
    fields.checks,
    fields.hiddenJoints,
  ]);

  // Structure.
  const shapeInput = element('input', { attributes: { id: 'tops-top-shape', type: 'hidden', value: 'rectangular' } });
  const shapeButtons = element('span', { className: 'segmented-toggle custom-shape-toggle', attributes: { role: 'group', 'aria-label': 'Top shape' }, children: [
    button({ className: 'segmented-btn', text: 'Round', attributes: { 'data-tops-shape-value': 'round' } }),
    button({ className: 'segmented-btn', text: 'Rectangular', attributes: { 'data-tops-shape-value': 'rectangular' } }),
  ] });
  const structureTitle = element('h3', { className: 'custom-card-title structure-section-title', text: 'Structure' });
  const sizeControlSlot = element('div', { className: 'custom-size-presets', attributes: { 'data-custom-part': 'structure-size' } });
  const structure = element('section', { className: 'custom-card', children: [
    structureTitle,
    sizeControlSlot,
    element('div', { className: 'custom-field', attributes: { 'data-custom-part': 'tops-top-shape' }, children: [shapeButtons, shapeInput] }),
    checkbox('tops-use-outside-dimensions', 'Use Outside Top Dimensions', false),
    element('div', { className: 'custom-grid', children: DIMENSIONS.filter(([key]) => key !== 'capacityDeduction').map(([key]) => dims[key].group) }),
  ] });

  // Schedules.
  const schedules = createSchedules({ system, structure: () => structureShape(), onChange: () => onWorkspaceEdited() });
  const { risers, topOpenings, wallOpenings, wallOpeningsBody, wallOpeningsToggle, splitWarning } = scheduleCards(schedules);

  // Results.
  const weightTile = resultTile('total-weight', 'Weight');
  const wallWeightTile = resultTile('wall-opening-weight-result', 'Wall Openings', 'wall-opening-weight-result');
  const volumeTile = resultTile('total-cy', 'Total Volume');
  const priceTile = resultTile('price-per-cy-result', 'Structure Price');
  priceTile.tile.classList.add('custom-result-main');
  const gallonsTile = resultTile('base-gallons-detail', 'Structure Gallons (-1\')', 'base-gallons-detail');
  const entryTable = createEntryTable();
  const { column: results, warningsList, breakdownHeading, breakdown } = resultsColumn(
    [weightTile.tile, wallWeightTile.tile, volumeTile.tile, priceTile.tile, gallonsTile.tile], [entryTable.element]);

  const clear = mountClearButton(pane, 'clear-custom-structure-btn');

  const estimatePanels = element('div', { className: 'custom-estimate-panels', attributes: { 'data-custom-part': 'estimate-panels' } });
  const inputs = element('div', { className: 'custom-inputs-column', children: [preferences, structure, risers, topOpenings, wallOpenings, estimatePanels] });
  const root = element('div', { className: 'custom-layout', children: [inputs, results] });
  pane.append(root);
  // Top-opening placement (Tops tab) and the opening presets on every opening row.
  const tops = attachTopsPlacement(pane, { onChange: () => loop.soon() });
  attachRowPresets(pane, { isContinuation: (row) => row.hasAttribute('data-wall-opening-auto-fill') });
  void loadOpeningPresets();
  /** One of the workspace's own controls. @param {string} id */
  const field = (id) => /** @type {HTMLInputElement} */ (root.querySelector(`#${id}`));

  for (const { input, select } of Object.values(dims)) enhanceMeasurementField(input, select);
  enhanceUnitWeightField(unitWeight, weightUnit);
  const pricing = followGlobalPricing({ unitWeight: '', weightUnit: normaliseWeightUnit(weightUnit.value), price: '' }, getSettings(), getSettings(), true);
  unitWeight.value = pricing.unitWeight;
  price.value = pricing.price;

  // Workspace state.
  /** @type {CustomTab} */
  let tab = normaliseTab(pane.getAttribute('data-shared-custom-tab'));
  let designs = loadJointDesigns();
  /** @type {Record<string, string>} */
  let gapSelections = {};
  /** @type {BreakdownExpansion} */
  let expansion = { top_expanded: false, base_expanded: false, risers_expanded: [] };
  const sectionFlags = { wall_openings_expanded: false };
  /** @type {CustomStructureResult | null} */
  let lastResult = null;
  /** @type {CustomStructureRequest | null} */
  let lastRequest = null;
  const loop = createCalculationLoop(calculate);
  // Coatings and sealants change only the breakdown's columns: a redraw, no new calculation.
  const panels = mountEstimatePanels(estimatePanels, { idPrefix: '', onChange: () => { if (!loop.isQuiet()) drawResults(lastResult); } });

  function structureShape() {
    return {
      hasBase: measurementInches(dims.baseHeight.input) > 0 || measurementInches(dims.bottomThickness.input) > 0,
      monoTop: tab === 'custom-structure' && measurementInches(dims.monoTopHeight.input) > 0,
      risers: tab === 'custom-structure',
    };
  }

  /** @returns {CustomForm} */
  function readForm() {
    const dimensionTexts = /** @type {CustomForm['dims']} */ (Object.fromEntries(DIMENSIONS.map(([key]) => [key, { text: dims[key].input.value, unit: dims[key].select.value }])));
    return {
      tab,
      unitSystem: system(),
      dims: dimensionTexts,
      topShape: shapeInput.value,
      outsideDimensions: field('tops-use-outside-dimensions').checked,
      jointHeightBasis: field('joint-height-basis').value,
      unitWeight: unitWeight.value,
      weightUnit: weightUnit.value,
      price: price.value,
      ...readScheduleTexts(schedules),
      topJoint: { design: field('top-joint-design').value, mode: field('top-joint-mode').value },
      bottomJoint: { design: field('bottom-joint-design').value, mode: field('bottom-joint-mode').value },
      defaultJointDesign: defaultJoint.value,
      jointDesigns: designs,
      jointGapSelections: gapSelections,
    };
  }

  // Joint selects follow the library; a design that left it leaves its select unset.
  function refreshJointSelects() {
    fillJointSelects(designs, fields);
  }

  function applyDefaultJoint() {
    const design = findDesign(designs, defaultJoint.value);
    field('top-joint-design').value = design ? design.id : '';
    field('bottom-joint-design').value = design ? design.id : '';
    field('top-joint-mode').value = designOperation(design, 'top');
    field('bottom-joint-mode').value = designOperation(design, 'bottom');
    if (design) {
      try {
        writeStoredJson(DEFAULT_JOINT_KEY, design.id);
      } catch {
        // The remembered default is a convenience; the form state keeps the choice.
      }
    }
  }

  /** The default shown: the design both hidden selects hold, else the remembered default. */
  function showDefaultJoint() {
    const top = field('top-joint-design').value;
    const shown = top === field('bottom-joint-design').value ? top : readStoredJsonOr(DEFAULT_JOINT_KEY, '');
    defaultJoint.value = typeof shown === 'string' && findDesign(designs, shown) ? shown : '';
  }

  /** The joint height the top's outside thickness adds, from the default or the gap under the top. */
  function otJointHeightIn(/** @type {CustomForm} */ form) {
    if (tab === 'weir-walls') return 0;
    const byDefault = findDesign(designs, defaultJoint.value);
    if (byDefault) return outsideThicknessJointIn(byDefault);
    const [gap] = formJointGaps(form);
    return gap && gap.upper_part === 'top' ? outsideThicknessJointIn(gapDesign(designs, gapSelections, gap.id, '')) : 0;
  }

  function refreshOtDisplay(/** @type {CustomForm} */ form) {
    const thickness = measurementInches(dims.topThickness.input);
    const jointIn = thickness > 0 ? otJointHeightIn(form) : 0;
    setText(otText, jointIn > 0 ? `(${formatMeasurement(thickness + jointIn, dims.topThickness.select.value, getSettings())} OT)` : '');
    /** @type {HTMLElement} */ (otText.parentElement).hidden = jointIn <= 0;
    return jointIn;
  }

  // Shown parts and labels of the tab.
  function refreshLayout() {
    const roundTop = shapeInput.value === 'round';
    const state = { roundTop, outsideDimensions: field('tops-use-outside-dimensions').checked, metric: system() === 'metric' };
    for (const node of root.querySelectorAll('[data-custom-part]')) {
      const part = /** @type {import('./tab_layout.js').ShownPart} */ (node.getAttribute('data-custom-part'));
      if (SHOWN_PARTS.includes(part)) /** @type {HTMLElement} */ (node).hidden = !isShown(part, tab, state);
    }
    const labels = tabLabels(tab, state);
    setText(structureTitle, labels['structure-section-title']);
    for (const [id, text] of Object.entries(labels)) {
      const label = root.querySelector(`#${id}-label`);
      if (label && id !== 'structure-section-title') setText(label, text);
    }
    for (const choice of shapeButtons.querySelectorAll('[data-tops-shape-value]')) {
      const active = choice.getAttribute('data-tops-shape-value') === shapeInput.value;
      choice.classList.toggle('active', active);
      choice.setAttribute('aria-pressed', String(active));
    }
    holeRoundingCustom.hidden = field('tops-hole-rounding').value !== 'custom';
    wallOpeningsBody.hidden = !sectionFlags.wall_openings_expanded;
    wallOpeningsToggle.setAttribute('aria-expanded', String(sectionFlags.wall_openings_expanded));
  }

  /** Letters, parts, continuation rows and the split warning follow the rows. */
  function refreshSchedules() {
    schedules.refreshRiserLetters();
    schedules.refreshPartOptions();
    splitWarning.hidden = !schedules.applyContinuations();
  }

  /** @param {CustomStructureResult | null} result @param {boolean} [keepHeadingInPlace] */
  function drawResults(result, keepHeadingInPlace = false) {
    const form = readForm();
    const texts = resultTexts(/** @type {CustomResult} */ (/** @type {unknown} */ (result ?? EMPTY_RESULT)), {
      settings: getSettings(),
      weightUnit: weightUnit.value,
      price: readLeadingNumber(price.value),
      deductTopOpenings: field('subtract-top-opening-price').checked,
      deductWallOpenings: field('subtract-wall-opening-price').checked,
      capacityDeduction: form.dims.capacityDeduction,
    });
    setText(weightTile.value, texts.weight);
    setText(wallWeightTile.value, texts.wallOpenings);
    setText(volumeTile.value, texts.volume);
    setText(priceTile.value, texts.price);
    setText(gallonsTile.caption, texts.gallonsLabel);
    setText(gallonsTile.value, texts.gallons);
    if ([...warningsList.children].map((item) => item.textContent).join('\n') !== texts.warnings.join('\n')) {
      warningsList.replaceChildren(...texts.warnings.map((warning) => element('li', { text: warning })));
    }
    warningsList.hidden = texts.warnings.length === 0;
    const weir = tab === 'weir-walls' && result && lastRequest
      ? { weir: { widthIn: lastRequest.l_in, heightIn: lastRequest.w_in, thicknessIn: lastRequest.wall_thickness_in, pricePerCy: Number(/** @type {Record<string, unknown>} */ (/** @type {unknown} */ (lastRequest)).price_per_cy) || 0 } } : null;
    entryTable.render(result ? shownEntryRows(result.velmar_rows, weir) : [], getSettings());
    renderCustomBreakdown(breakdown, {
      tab,
      result,
      request: result ? lastRequest : null,
      price: readLeadingNumber(price.value),
      weightUnit: normaliseWeightUnit(weightUnit.value),
      settings: getSettings(),
      deductTopOpenings: field('subtract-top-opening-price').checked,
      deductWallOpenings: field('subtract-wall-opening-price').checked,
      otJointHeightIn: refreshOtDisplay(form),
      jointGapSelections: { ...gapSelections },
      defaultJointDesignId: defaultJoint.value,
      jointDesigns: designs,
      onJointGapChange: (gapId, designId) => {
        gapSelections = { ...gapSelections, [gapId]: designId };
        loop.soon(0);
      },
      expansion,
      onExpansionChange: (next) => { expansion = next; },
      keepHeadingInPlace,
      heading: breakdownHeading,
      estimate: result && lastRequest ? estimateColumns(result, lastRequest) : null,
    });
  }

  /**
   * The coating and sealant columns for the pieces of the last result, from the sizes the
   * request sent (so fields a tab hides count as it counted them) and the engine's riser
   * pieces. A weir wall is sent as its length by its height; here it is a wall of that length.
   * @param {CustomStructureResult} result
   * @param {CustomStructureRequest} request
   */
  function estimateColumns(result, request) {
    const riserProducts = Array.isArray(result.breakdown?.riser_products) ? result.breakdown.riser_products : [];
    const weir = tab === 'weir-walls';
    return panels.estimate({
      shape: 'rectangular',
      tab,
      insideLengthIn: weir ? 0 : request.l_in,
      insideWidthIn: weir ? request.l_in : request.w_in,
      wallThicknessIn: request.wall_thickness_in,
      baseWallHeightIn: request.base_height_in ?? 0,
      baseSlabThicknessIn: request.bottom_thickness_in ?? 0,
      baseExtensionIn: request.base_extension_in ?? 0,
      topSlabThicknessIn: request.top_thickness_in ?? 0,
      topExtensionIn: request.top_extension_in ?? 0,
      monoTopHeightIn: request.mono_top_height_in ?? 0,
      risers: riserProducts.map((entry) => ({ heightIn: Number(entry?.height_in) || 0 })),
      jointGapIds: (request.joint_gaps ?? []).map((gap) => gap.id),
    });
  }

  /**
   * @param {number} startedAt
   * @param {{ requestMs: number, hostMs: number }} [phases] how long the request and the host call took
   */
  function announceDrawn(startedAt, phases = { requestMs: 0, hostMs: 0 }) {
    const drawMs = performance.now() - startedAt - phases.requestMs - phases.hostMs;
    pane.dispatchEvent(new CustomEvent(RESULTS_DRAWN_EVENT, { detail: { startedAt, request: lastRequest, phases: { ...phases, drawMs } } }));
  }

  /** @param {() => boolean} isCurrent */
  async function calculate(isCurrent) {
    const startedAt = performance.now();
    // Whatever changed the form (an edit, a setting it follows) is in the record from here on.
    formRecord.viewChanged();
    // Letters, parts and continuation rows were brought up to date by the edit itself.
    const request = buildCustomRequest(readForm());
    const requestMs = performance.now() - startedAt;
    if (request.kind === 'unusable' || !hasHost()) {
      lastResult = null;
      lastRequest = null;
      drawResults(null);
      announceDrawn(startedAt, { requestMs, hostMs: 0 });
      return;
    }
    if (request.kind === 'invalid') {
      loop.showError(request.message);
      return;
    }
    try {
      const result = /** @type {CustomStructureResult} */ (await invoke('calculate_custom', { params: request.params }));
      if (!isCurrent()) return;
      // Finite but too large for plain digits: the previous results stay.
      if (!isShowableRecord(result)) {
        loop.showError(TOO_LARGE_TO_COMPUTE);
        return;
      }
      const hostMs = performance.now() - startedAt - requestMs;
      lastResult = result;
      lastRequest = /** @type {CustomStructureRequest} */ (/** @type {unknown} */ (request.params));
      drawResults(result);
      announceDrawn(startedAt, { requestMs, hostMs });
    } catch (error) {
      if (!isCurrent()) return;
      console.error('Failed to calculate custom structure:', error);
      loop.showError(error instanceof Error ? error.message : String(error));
    }
  }

  function onWorkspaceEdited() {
    if (loop.isQuiet()) return;
    refreshSchedules();
    refreshLayout();
    loop.soon();
  }

  // Display choices redraw from the last result.
  const displayOnly = new Set(['subtract-top-opening-price', 'subtract-wall-opening-price']);
  root.addEventListener('input', (event) => {
    const target = /** @type {HTMLElement} */ (event.target);
    if (loop.isQuiet() || breakdown.contains(target) || estimatePanels.contains(target) || displayOnly.has(target.id) || target.closest('.schedule-body')) return;
    onWorkspaceEdited();
  });
  root.addEventListener('change', (event) => {
    const target = /** @type {HTMLElement} */ (event.target);
    if (loop.isQuiet() || breakdown.contains(target) || estimatePanels.contains(target) || target.closest('.schedule-body')) return;
    if (displayOnly.has(target.id)) drawResults(lastResult, true);
    else if (target === defaultJoint) {
      applyDefaultJoint();
      onWorkspaceEdited();
    } else if (target.id === 'tops-use-outside-dimensions') {
      convertOutsideDimensions(/** @type {HTMLInputElement} */ (target).checked);
      onWorkspaceEdited();
    } else if (!(target instanceof HTMLInputElement && target.type !== 'checkbox' && target.type !== 'hidden')) {
      onWorkspaceEdited();
    }
  });
  shapeButtons.addEventListener('click', (event) => {
    const choice = event.target instanceof Element ? event.target.closest('[data-tops-shape-value]') : null;
    if (!choice) return;
    shapeInput.value = /** @type {string} */ (choice.getAttribute('data-tops-shape-value'));
    shapeInput.dispatchEvent(new Event('input', { bubbles: true }));
  });
  wallOpeningsToggle.addEventListener('click', () => {
    sectionFlags.wall_openings_expanded = !sectionFlags.wall_openings_expanded;
    refreshLayout();
  });

  /** Entered sides switch between the structure's inside and the top's outside. @param {boolean} outside */
  function convertOutsideDimensions(outside) {
    const amount = 2 * (measurementInches(dims.wallThickness.input) + measurementInches(dims.topExtension.input));
    for (const { input, select } of [dims.insideLength, dims.insideWidth]) {
      const inches = Math.max(0, measurementInches(input) + (outside ? amount : -amount));
      input.value = formatTrimmed(inches / inchesPerUnit(select.value));
      refreshMeasurementField(input);
    }
  }

  // Form state.
  const formState = bindFormRecord({
    root,
    captureExtras: () => ({ ...sectionFlags, ...panels.openStates(), joint_gap_selections: { ...gapSelections }, breakdown: structuredClone(expansion) }),
    setRowCount: (table, count) => schedules.setRowCount(/** @type {import('../../components/calculator_workspace/schedules.js').ScheduleTable} */ (table), count),
    applyExtras: (snapshot) => {
      const record = /** @type {Record<string, unknown>} */ (/** @type {unknown} */ (snapshot));
      for (const flag of /** @type {(keyof typeof sectionFlags)[]} */ (Object.keys(sectionFlags))) sectionFlags[flag] = record[flag] === true;
      gapSelections = readGapSelections(record.joint_gap_selections);
      expansion = readExpansion(record.breakdown);
      panels.applySnapshot(record);
      sizeControl.restore(String(/** @type {{ value?: unknown } | undefined} */ (snapshot.fields['tops-size-preset'])?.value ?? ''));
      tops.restoreRows(snapshot.rows);
      redrawAfterApply();
    },
    activeSharedTab: () => tab,
  }, formRecord, showReplacedRecord);

  // Structure sizes (Customs and Tops); on Tops also the top of another workspace's form.
  const sizeControl = createSizePresetControl(pane, { tab: () => (tab === 'tops' ? 'tops' : 'custom'), onApplied: () => {} });
  sizeControlSlot.append(sizeControl.element, createLoadTopButtons({
    capture: formState.capture,
    apply: (snapshot) => {
      loop.quietly(() => formState.apply(snapshot));
      // As after an edit: recalculation, autosave and the size selection follow.
      field('inside-length').dispatchEvent(new Event('input', { bubbles: true }));
    },
  }));

  function redrawAfterApply() {
    refreshJointSelects();
    showDefaultJoint();
    const metric = system() === 'metric';
    if (metric !== (normaliseWeightUnit(weightUnit.value) === 'kg' || normaliseWeightUnit(weightUnit.value) === 't')) {
      const pricing = followGlobalPricing({ unitWeight: unitWeight.value, weightUnit: normaliseWeightUnit(weightUnit.value), price: price.value }, getSettings(), getSettings(), true);
      setWeightUnitSystem(weightUnit, getSettings());
      unitWeight.value = pricing.unitWeight;
      price.value = pricing.price;
    }
    refreshUnitWeightToggle(weightUnit);
    refreshMeasurementFields(root);
    refreshSchedules();
    refreshLayout();
  }

  /** An empty opening table per wall schedule, the section closed. */
  function resetWallOpenings() {
    for (const table of WALL_TABLES) schedules.resetTable(table);
    sectionFlags.wall_openings_expanded = false;
    refreshLayout();
  }

  window.addEventListener(TAB_CHANGED_EVENT, (event) => {
    const { tabId, panelId } = /** @type {CustomEvent<{ tabId: string, panelId: string }>} */ (event).detail;
    if (panelId !== pane.id) return;
    const entered = normaliseTab(tabId);
    if (entered === tab) return;
    formRecord.storeTabSnapshot(tab);
    const stored = readSharedTabSnapshots(/** @type {string} */ (CUSTOM_FORM_STATE.tabSnapshotsKey))[entered];
    tab = entered;
    loop.quietly(() => {
      if (!formState.apply(stored) && entered === 'weir-walls') resetWallOpenings();
      refreshSchedules();
      refreshLayout();
    });
    // The workspace's own snapshot follows the tab shown, so a restart restores what it showed.
    void formRecord.saveNow();
    loop.soon(0);
  });

  clear.addEventListener('click', () => {
    loop.quietly(() => clearAll());
    loop.cancel();
    lastResult = null;
    lastRequest = null;
    drawResults(null);
    void formRecord.saveNow();
  });

  function clearAll() {
    const metric = system() === 'metric';
    for (const [key, , , , , unit] of DIMENSIONS) {
      dims[key].select.value = mapUnitToSystem(unit, system());
      dims[key].input.value = key === 'capacityDeduction' ? (metric ? '0.3' : '1') : '0';
    }
    shapeInput.value = 'rectangular';
    field('tops-hole-rounding').value = '1';
    holeRoundingCustom.value = '';
    field('tops-hole-entry-mode').value = 'vt3000';
    field('tops-vt3000-zero-side').value = '9';
    field('tops-use-outside-dimensions').checked = false;
    field('joint-height-basis').value = 'outside';
    resetPricing(fields);
    for (const table of SCHEDULE_TABLES) schedules.resetTable(table);
    defaultJoint.value = '';
    applyDefaultJoint();
    gapSelections = {};
    panels.clearAll();
    sizeControl.restore('');
    refreshMeasurementFields(root);
    refreshSchedules();
    refreshLayout();
  }

  onSettingsChanged(({ previous, next }) => {
    followPricingSettings(fields, previous, next);
    refreshLayout();
    loop.soon(0);
  });
  onJointDesignsUpdated((updated) => {
    designs = updated;
    refreshJointSelects();
    loop.soon(0);
  });

  refreshJointSelects();
  refreshSchedules();
  refreshLayout();
  drawResults(null);

  /** A profile's snapshot, put on screen as the record; the record saves it. @param {FormStateSnapshot} snapshot */
  function showReplacedRecord(snapshot) {
    loop.quietly(() => {
      formState.apply(snapshot);
      refreshSchedules();
      refreshLayout();
    });
    loop.soon(0);
  }

  // The record shows at once, so nothing restored later lands on the user's first action.
  loop.quietly(() => {
    const saved = formRecord.current();
    if (saved) formState.apply(saved);
    if (tab === 'weir-walls' && !readSharedTabSnapshots(/** @type {string} */ (CUSTOM_FORM_STATE.tabSnapshotsKey))['weir-walls']) resetWallOpenings();
    refreshSchedules();
    refreshLayout();
  });
  pane.setAttribute('data-form-state-loaded', 'true');

  return {
    /** Settles when the results of the shown record are drawn (start-up's ready waits for it). */
    firstResults: loop.now(),
    /**
     * Fills the Customs tab from a legacy profile's request and keeps it as the record.
     * @param {ReturnType<typeof import('../../components/profile_manager/profile_record.js').legacyRequestControls>} controls
     */
    async applyLegacyRequest(controls) {
      // Only old profiles need the mapping, so it loads when one is applied.
      const { legacyFormSnapshot } = await import('./legacy_form.js');
      loop.quietly(() => {
        // Fresh rows, so that nothing of the rows before stays in them.
        for (const table of SCHEDULE_TABLES) schedules.resetTable(table);
        formState.apply(legacyFormSnapshot(formState.capture(), controls, getSettings()));
        refreshSchedules();
        refreshLayout();
      });
      await formRecord.saveNow();
      loop.soon(0);
    },
  };
}
