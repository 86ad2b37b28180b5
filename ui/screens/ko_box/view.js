// The KO Boxes tab: inputs, materials, summary, breakdown and the "Velmar Knockout Input"
// table. Every change recomputes and stores the form; the lists follow the joint library
// and the coating and sealant catalogs.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { copyText } from '../../framework/widgets/clipboard.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { refreshMeasurementField, unitSelectOf } from '../../framework/measure/measurement_field.js';
import { stepValue } from '../../framework/measure/rounding.js';
import { WEIGHT_UNITS, inchesPerUnit, isLengthUnit, mapUnitToSystem } from '../../framework/measure/units.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { unitSystemLabels } from '../../framework/settings/settings_options.js';
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import {
  dimensionRow, markZeroMeasurements, setDimension, setUnitWeight, unitWeightControl,
} from '../../components/calculator_fields/calculator_fields.js';
import { convertFieldText, defaultInSystem, fieldText } from '../../components/calculator_fields/field_texts.js';
import { followGlobalPricing } from '../../components/calculator_fields/concrete_pricing.js';
import { KO_BOX_STATE_KEY } from './defaults.js';
import { KO_DIMENSIONS, PANEL_HEIGHT_IDS, computeKoBox, isShowableKoResult, panelQuantity, readKoValues } from './ko_box_model.js';
import { breakdownRows, knockoutCells, knockoutClipboardText, knockoutRows, summaryTexts } from './ko_box_texts.js';
import { FIXED_INCREMENTS, numberText } from '../../components/coatings_sealants/catalog_records.js';
import { COATINGS_CHANGED_EVENT, SEALANTS_CHANGED_EVENT, readCoatings, readSealants } from '../../components/coatings_sealants/catalog_store.js';
import { packageLength } from '../../components/coatings_sealants/sealant_plan.js';
import { loadJointDesigns, onJointDesignsUpdated } from '../../components/joint_library/joint_designs.js';
import { jointDisplayName } from '../../components/joint_library/joint_model.js';
import { pairSvg } from '../../components/joint_library/joint_drawing_view.js';
import { checkBox, collapsiblePanel, fieldRow, flashCopied, stepperField, tooLargeWarning } from '../../components/calculator_fields/panel_controls.js';

/** @typedef {import('../../components/joint_library/joint_model.js').JointDesign} JointDesign */
/** @typedef {import('./ko_box_model.js').KoFields} KoFields */
/** @typedef {{ fields: KoFields, materials: { coatingExpanded: boolean, sealantExpanded: boolean }, breakdownExpanded: boolean }} KoState */

const BOTTOM_JOINT_TITLE = 'Bottom joint applies only when there is no base floor thickness.';
const PANEL_HEIGHT_TITLE = 'Calculated from wall height minus panel top and bottom clearance.';
const PANEL_HEIGHT_STEP_TITLE = 'Panel height is calculated automatically.';
const KNOCKOUT_COLUMNS = ['Shape', 'Width', 'Height', 'Angle', 'Up', 'Depth', 'Offset (VT3000)', 'Offset Direction (VT3000)'];
const INCREMENT_LABELS = { none: 'No rounding', whole: 'Whole', '0.5': '0.5', '0.25': '0.25', '0.1': '0.1', custom: 'Custom' };
const CLEARED_CHECKS = {
  'ko-box-deduct-panels-price': true, 'ko-box-coating-inside': true, 'ko-box-coating-outside': true,
  'ko-box-coating-square-footage-only': false, 'ko-box-coating-include-outside-top': true,
  'ko-box-coating-include-under-bottom': true, 'ko-box-coating-include-inside-top-underside': true,
};
const CLEARED_TEXTS = {
  'ko-box-length-panel-qty': '2', 'ko-box-width-panel-qty': '2', 'ko-box-top-joint': '', 'ko-box-bottom-joint': '',
  'ko-box-coating': '', 'ko-box-coating-coverage': '50', 'ko-box-coating-coats': '1',
  'ko-box-sealant': '', 'ko-box-sealant-unit-type': 'roll', 'ko-box-sealant-lap': '0', 'ko-box-sealant-passes': '1',
  'ko-box-sealant-rounding-method': 'nearest', 'ko-box-sealant-rounding-increment': 'whole', 'ko-box-sealant-rounding-custom': '1',
  'ko-box-velmar-zero-side': 'length',
};

/** @param {JointDesign[]} designs */
const jointOptions = (designs) => [{ value: '', label: 'No Joint' }, ...designs.map((design) => ({ value: design.id, label: jointDisplayName(design) }))];

/**
 * @param {string} id @param {[value: string, label: string][]} options
 */
function plainSelect(id, options) {
  const select = element('select', { className: 'calculator-select', attributes: { id } });
  select.append(...options.map(([value, label]) => new Option(label, value)));
  return select;
}

/**
 * Fills the pane; the stored form is applied at once.
 * @param {HTMLElement} pane
 */
export function buildKoBoxView(pane) {
  linkStylesheet(new URL('../../components/calculator_fields/calculator_fields.css', import.meta.url).href);
  linkStylesheet(new URL('../../components/joint_library/joint_library.css', import.meta.url).href);
  linkStylesheet(new URL('./ko_box.css', import.meta.url).href);
  const system = () => getSettings().unitSystem;

  // Concrete and price.
  const unitWeight = unitWeightControl('ko-box-unit-weight', 'ko-box-weight-unit');
  const price = element('input', { className: 'calculator-number-input', attributes: { id: 'ko-box-price-per-cy', type: 'number', inputmode: 'decimal', min: '0', step: '1' } });
  const deduct = checkBox('ko-box-deduct-panels-price', 'Deduct KO Panel CY From Price', 'ko-box-deduct-panels-price-label');
  const unitWeightRow = fieldRow('Weight per CY', unitWeight.control, 'ko-box-unit-weight', 'ko-box-unit-weight-label');
  const priceRow = fieldRow('Price per CY', element('span', { className: 'currency-input', children: [element('span', { className: 'currency-prefix', text: '$' }), price] }), 'ko-box-price-per-cy', 'ko-box-price-per-cy-label');

  // Dimensions.
  const dimensions = Object.fromEntries(KO_DIMENSIONS.map(([, id, label]) => [id, dimensionRow(id, label)]));
  for (const id of PANEL_HEIGHT_IDS) {
    const { input } = dimensions[id];
    input.readOnly = true;
    input.tabIndex = -1;
    input.title = PANEL_HEIGHT_TITLE;
    for (const stepButton of /** @type {NodeListOf<HTMLButtonElement>} */ (dimensions[id].row.querySelectorAll('.measurement-step-btn'))) {
      stepButton.disabled = true;
      stepButton.title = PANEL_HEIGHT_STEP_TITLE;
      stepButton.setAttribute('aria-label', PANEL_HEIGHT_STEP_TITLE);
    }
  }
  /** @param {'length' | 'width'} side */
  const quantityField = (side) => stepperField(`ko-box-${side}-panel-qty`, {
    decrease: 'Decrease panel quantity', increase: 'Increase panel quantity',
    step: (value, direction) => panelQuantity(Number.isFinite(value) ? value + direction : 2),
  });
  const quantities = { length: quantityField('length'), width: quantityField('width') };
  const row = (/** @type {string} */ id) => dimensions[id].row;

  // Joints.
  const topJoint = plainSelect('ko-box-top-joint', [['', 'No Joint']]);
  const bottomJoint = plainSelect('ko-box-bottom-joint', [['', 'No Joint']]);
  topJoint.setAttribute('aria-label', 'Top Joint');
  bottomJoint.setAttribute('aria-label', 'Bottom Joint (Riser Only)');
  const topJointHolder = element('div', { className: 'ko-box-joint-control', children: [topJoint] });
  const bottomJointHolder = element('div', { className: 'ko-box-joint-control', children: [bottomJoint] });
  const jointRows = [fieldRow('Top Joint', topJointHolder, 'ko-box-top-joint'), fieldRow('Bottom Joint (Riser Only)', bottomJointHolder, 'ko-box-bottom-joint')];
  const topJointList = createOptionDropdown(topJoint);
  const bottomJointList = createOptionDropdown(bottomJoint);
  /**
   * The drawing of the chosen design beside a joint list; hovering or focusing an option
   * of the open list shows that design instead.
   * @param {HTMLSelectElement} select @param {ReturnType<typeof createOptionDropdown>} list @param {HTMLElement} holder
   */
  const jointPreview = (select, list, holder) => {
    const preview = element('figure', { className: 'joint-pair-preview ko-box-joint-preview' });
    holder.append(preview);
    const show = (/** @type {string} */ id) => {
      const design = joints.find((item) => item.id === id);
      preview.hidden = !design;
      preview.replaceChildren(...(design ? [pairSvg(design)] : []));
    };
    const onPointer = (/** @type {Event} */ event) => {
      if (list.trigger.getAttribute('aria-expanded') !== 'true') return;
      const choice = event.target instanceof Element ? event.target.closest('.option-dropdown-choice') : null;
      if (!choice) return;
      const index = [...document.querySelectorAll('.option-dropdown-list .option-dropdown-choice')].indexOf(choice);
      const option = jointOptions(joints)[index];
      if (option) show(option.value);
    };
    document.addEventListener('mouseover', onPointer);
    document.addEventListener('focusin', onPointer);
    new MutationObserver(() => show(select.value)).observe(list.trigger, { attributes: true, attributeFilter: ['aria-expanded'] });
    return () => show(select.value);
  };

  // Coatings.
  const coatingPanel = collapsiblePanel('Coatings', 'ko-box-coating-toggle', 'ko-box-coating-body', 'coatings');
  const coating = plainSelect('ko-box-coating', [['', 'No Coating']]);
  const coverage = element('input', { attributes: { id: 'ko-box-coating-coverage', type: 'hidden', value: '50' } });
  const coverageDisplay = element('output', { className: 'calculator-readout', attributes: { id: 'ko-box-coating-coverage-display' }, text: '50' });
  const coats = stepperField('ko-box-coating-coats', {
    decrease: 'Decrease coats', increase: 'Increase coats',
    step: (value, direction) => Math.max(1, Math.round(Number.isFinite(value) ? value : 1) + direction),
  });
  const coatingChecks = {
    inside: checkBox('ko-box-coating-inside', 'Inside'),
    outside: checkBox('ko-box-coating-outside', 'Outside'),
    squareFeet: checkBox('ko-box-coating-square-footage-only', 'Square Footage Only'),
    top: checkBox('ko-box-coating-include-outside-top', 'Include Top of Top'),
    under: checkBox('ko-box-coating-include-under-bottom', 'Include Underside of Base'),
    underTop: checkBox('ko-box-coating-include-inside-top-underside', 'Include Underside of Top'),
  };
  coatingPanel.body.append(
    fieldRow('Coating', coating, 'ko-box-coating'),
    element('div', { className: 'calculator-inline-control', children: [coverage, coverageDisplay, element('span', { className: 'calculator-muted', text: 'SF per gallon' })] }),
    element('div', { className: 'calculator-checks', children: [coatingChecks.inside.row, coatingChecks.outside.row] }),
    fieldRow('Coats', coats.field, 'ko-box-coating-coats'),
    element('div', { className: 'calculator-checks calculator-checks-column', children: [coatingChecks.squareFeet.row, coatingChecks.top.row, coatingChecks.under.row, coatingChecks.underTop.row] }),
  );

  // Sealants.
  const sealantPanel = collapsiblePanel('Sealants', 'ko-box-sealant-toggle', 'ko-box-sealant-body', 'sealants');
  const sealant = plainSelect('ko-box-sealant', [['', 'No Sealant']]);
  const unitType = plainSelect('ko-box-sealant-unit-type', [['roll', 'Roll'], ['box', 'Box']]);
  unitType.hidden = true;
  const packageButtons = /** @type {const} */ (['roll', 'box']).map((value) => button({
    className: 'unit-toggle-btn', text: value === 'roll' ? 'Roll' : 'Box', attributes: { 'data-ko-box-sealant-package-value': value, 'aria-pressed': 'false' },
  }));
  const lengthDisplay = element('output', { className: 'calculator-readout', attributes: { id: 'ko-box-sealant-length-display' }, text: '-' });
  const unitLabel = element('span', { className: 'calculator-muted', attributes: { id: 'ko-box-sealant-unit-label' }, text: 'ft per roll' });
  const lap = stepperField('ko-box-sealant-lap', { decrease: 'Decrease lap', increase: 'Increase lap', step: (value, direction) => stepValue(Number.isFinite(value) ? value : 0, 1, direction, 0) });
  const passes = stepperField('ko-box-sealant-passes', { decrease: 'Decrease passes', increase: 'Increase passes', step: (value, direction) => stepValue(Number.isFinite(value) ? value : 1, 1, direction, 1) });
  const roundingMethod = plainSelect('ko-box-sealant-rounding-method', [['nearest', 'Nearest'], ['up', 'Up'], ['down', 'Down']]);
  const roundingIncrement = plainSelect('ko-box-sealant-rounding-increment', Object.entries(INCREMENT_LABELS));
  const roundingCustom = element('input', { className: 'calculator-number-input', attributes: { id: 'ko-box-sealant-rounding-custom', type: 'number', min: '0.0001', step: '0.01', 'aria-label': 'Custom rounding increment' } });
  const customRow = fieldRow('Custom Increment', roundingCustom, 'ko-box-sealant-rounding-custom');
  const basis = element('output', { className: 'calculator-readout', attributes: { id: 'ko-box-sealant-basis-display' }, text: 'Midpoint' });
  sealantPanel.body.append(
    fieldRow('Sealant', sealant, 'ko-box-sealant'),
    fieldRow('Unit', element('div', { className: 'calculator-inline-control', children: [element('span', { className: 'unit-toggle', attributes: { role: 'group', 'aria-label': 'Sealant unit' }, children: packageButtons }), unitType] })),
    element('div', { className: 'calculator-inline-control', children: [lengthDisplay, unitLabel] }),
    element('div', { className: 'calculator-grid-2', children: [fieldRow('Lap (in)', lap.field, 'ko-box-sealant-lap'), fieldRow('Passes', passes.field, 'ko-box-sealant-passes')] }),
    element('div', { className: 'calculator-grid-2', children: [fieldRow('Round', roundingMethod, 'ko-box-sealant-rounding-method'), fieldRow('Increment', roundingIncrement, 'ko-box-sealant-rounding-increment')] }),
    customRow,
    fieldRow('Perimeter', basis),
  );

  // Results.
  const tile = (/** @type {string} */ id, /** @type {string} */ label, /** @type {string} */ initial) => {
    const value = element('output', { className: 'calculator-result-value', attributes: { id }, text: initial });
    return { value, tile: element('div', { className: 'calculator-result', children: [element('span', { className: 'calculator-result-label', text: label }), value] }) };
  };
  const totals = {
    weight: tile('ko-box-total-weight', 'Weight', '0 LB'),
    volume: tile('ko-box-total-cy', 'Total Volume', '0.0000 CY'),
    wallAverage: tile('ko-box-taper-label', 'Wall Avg', '0 in'),
    price: tile('ko-box-total-price', 'Structure Price', '$0.00'),
  };
  totals.price.tile.classList.add('calculator-result-main');
  const warning = tooLargeWarning('ko-box-warning');

  const heading = (/** @type {string} */ text, /** @type {string} */ id = '') => element('th', { text, attributes: id ? { id, scope: 'col' } : { scope: 'col' } });
  const headings = {
    weight: heading('Weight (LB)', 'ko-box-breakdown-weight-heading'),
    volume: heading('CY', 'ko-box-breakdown-volume-heading'),
    coating: heading('Coating (GAL)', 'ko-box-breakdown-coating-heading'),
    sealant: heading('Sealant', 'ko-box-breakdown-sealant-heading'),
  };
  const breakdownBody = element('tbody', { attributes: { id: 'ko-box-breakdown-body' } });
  const breakdown = element('table', { className: 'ko-box-table ko-box-breakdown-table', children: [
    element('thead', { children: [element('tr', { children: [heading('KO Box Product'), headings.weight, headings.volume, headings.coating, headings.sealant, heading('Price')] })] }),
    breakdownBody,
  ] });

  const zeroSide = plainSelect('ko-box-velmar-zero-side', [['length', 'Length Side'], ['width', 'Width Side']]);
  const copyTable = button({ className: 'btn calculator-copy-table', title: 'Copy Table', attributes: { id: 'ko-box-copy-velmar-knockout-table-btn' }, children: [iconElement('copy', 14), element('span', { text: 'Copy Table' })] });
  const knockoutBody = element('tbody', { attributes: { id: 'ko-box-velmar-knockout-body' } });
  const knockoutCard = element('section', { className: 'calculator-card', children: [
    element('div', { className: 'calculator-card-heading', children: [
      element('h3', { text: 'Velmar Knockout Input' }),
      element('div', { className: 'calculator-inline-control', children: [element('label', { className: 'calculator-label', text: '0° Side', attributes: { for: 'ko-box-velmar-zero-side' } }), zeroSide, copyTable] }),
    ] }),
    element('div', { className: 'ko-box-table-scroll', children: [element('table', { className: 'ko-box-table ko-box-knockout-table', children: [
      element('thead', { children: [element('tr', { children: KNOCKOUT_COLUMNS.map((text) => heading(text)) })] }), knockoutBody,
    ] })] }),
  ] });

  const clear = button({ className: 'btn calculator-clear', attributes: { id: 'clear-ko-box-btn' }, children: [iconElement('rotate-ccw', 14), element('span', { text: 'Clear All' })] });
  (pane.querySelector('.panel-header-actions') ?? pane.querySelector('.panel-header') ?? pane).append(clear);

  const card = (/** @type {string} */ title, /** @type {HTMLElement[]} */ children, extraClass = '') => element('section', { className: `calculator-card ${extraClass}`.trim(), children: [
    element('div', { className: 'calculator-card-heading', children: [element('h3', { text: title })] }),
    element('div', { className: 'calculator-card-body', children }),
  ] });
  const sideGroup = (/** @type {'length' | 'width'} */ side, /** @type {string} */ title) => element('div', { className: 'ko-box-side-group', children: [
    element('h4', { text: title }),
    row(`ko-box-${side}-panel-width`), row(`ko-box-${side}-panel-height`), row(`ko-box-${side}-panel-thickness`),
    fieldRow(`Panel Quantity (${side === 'length' ? 'Length' : 'Width'})`, quantities[side].field, `ko-box-${side}-panel-qty`),
  ] });

  pane.append(element('div', { className: 'ko-box-layout', children: [
    element('div', { className: 'ko-box-column ko-box-inputs-main', children: [
      card('Concrete', [unitWeightRow, priceRow, deduct.row]),
      card('Box', ['ko-box-inside-length', 'ko-box-inside-width', 'ko-box-height', 'ko-box-top-wall-thickness', 'ko-box-bottom-wall-thickness', 'ko-box-floor-thickness'].map(row), 'ko-box-grid-card'),
      card('Joints', jointRows),
    ] }),
    element('div', { className: 'ko-box-column ko-box-inputs-panels', children: [
      card('Knock-Out Panels', [
        element('div', { className: 'ko-box-grid-3', children: ['ko-box-panel-bottom-clearance', 'ko-box-panel-top-clearance', 'ko-box-panel-transition'].map(row) }),
        element('div', { className: 'ko-box-sides', children: [sideGroup('length', 'Length Side'), sideGroup('width', 'Width Side')] }),
      ]),
      coatingPanel.panel,
      sealantPanel.panel,
    ] }),
    element('div', { className: 'calculator-results ko-box-results', children: [...Object.values(totals).map((item) => item.tile), warning.line] }),
    element('div', { className: 'ko-box-column ko-box-tables', children: [
      element('section', { className: 'calculator-card', children: [element('div', { className: 'ko-box-table-scroll', children: [breakdown] })] }),
      knockoutCard,
    ] }),
  ] }));

  /** @type {Record<string, HTMLInputElement | HTMLSelectElement>} */
  const controls = Object.fromEntries([...pane.querySelectorAll('input[id], select[id]')].map((node) => [node.id, /** @type {HTMLInputElement | HTMLSelectElement} */ (node)]));
  let breakdownExpanded = true;
  let applying = false;
  let coatings = readCoatings();
  let sealants = readSealants();
  /** @type {JointDesign[]} */
  let joints = loadJointDesigns();
  const jointPreviews = [jointPreview(topJoint, topJointList, topJointHolder), jointPreview(bottomJoint, bottomJointList, bottomJointHolder)];

  /** @returns {KoFields} */
  const readFields = () => Object.fromEntries(Object.entries(controls).map(([id, node]) => [id, node instanceof HTMLInputElement && node.type === 'checkbox' ? node.checked : node.value]));

  // Lists.
  const fillJoints = () => {
    const options = jointOptions(joints);
    for (const [select, list] of /** @type {const} */ ([[topJoint, topJointList], [bottomJoint, bottomJointList]])) {
      list.render(options, options.some((option) => option.value === select.value) ? select.value : '');
    }
    for (const showChosen of jointPreviews) showChosen();
  };
  const fillSelect = (/** @type {HTMLSelectElement} */ select, /** @type {string} */ none, /** @type {{ id: string, name: string }[]} */ items) => {
    const current = select.value;
    select.replaceChildren(new Option(none, ''), ...items.map((item) => new Option(item.name, item.id)));
    select.value = items.some((item) => item.id === current) ? current : '';
  };
  const selectedSealant = () => sealants.find((item) => item.id === sealant.value) ?? null;
  /** The increment select and custom field showing a catalog increment. @param {string} increment @param {number} custom */
  const showIncrement = (increment, custom) => {
    if (increment === 'custom' || FIXED_INCREMENTS.includes(increment)) {
      roundingIncrement.value = increment;
      roundingCustom.value = numberText(custom);
    } else {
      roundingIncrement.value = 'custom';
      roundingCustom.value = increment;
    }
  };
  /** The sealant's catalog values into the overrides. */
  const resetSealantOverrides = () => {
    const chosen = selectedSealant();
    unitType.value = chosen?.unitType ?? 'roll';
    lap.input.value = numberText(chosen?.lapInches ?? 0);
    roundingMethod.value = chosen?.roundingMethod ?? 'nearest';
    showIncrement(chosen?.roundingIncrement ?? 'whole', chosen?.customRoundingIncrement ?? 1);
  };
  const refreshMaterials = () => {
    const chosenCoating = coatings.find((item) => item.id === coating.value) ?? null;
    coverage.value = String(chosenCoating?.coverage ?? 50);
    coverageDisplay.textContent = numberText(chosenCoating?.coverage ?? 50);
    const noCoating = !chosenCoating;
    for (const node of [coats.input, ...Object.values(coatingChecks).map((check) => check.input), ...coats.field.querySelectorAll('button')]) {
      /** @type {HTMLInputElement | HTMLButtonElement} */ (node).disabled = noCoating;
    }
    coatingPanel.body.setAttribute('data-material-empty', String(noCoating));
    coating.classList.toggle('is-empty-selection', noCoating);

    const chosen = selectedSealant();
    const noSealant = !chosen;
    for (const node of [unitType, lap.input, passes.input, roundingMethod, roundingIncrement, roundingCustom, ...packageButtons,
      ...lap.field.querySelectorAll('button'), ...passes.field.querySelectorAll('button')]) {
      /** @type {HTMLInputElement} */ (node).disabled = noSealant;
    }
    sealantPanel.body.setAttribute('data-material-empty', String(noSealant));
    sealant.classList.toggle('is-empty-selection', noSealant);
    const unit = unitType.value === 'box' ? 'box' : 'roll';
    const length = packageLength(chosen, unit);
    lengthDisplay.textContent = chosen && length > 0 ? numberText(length) : '-';
    unitLabel.textContent = `ft per ${unit}`;
    for (const packageButton of packageButtons) {
      const active = packageButton.getAttribute('data-ko-box-sealant-package-value') === unit;
      packageButton.classList.toggle('active', active);
      packageButton.setAttribute('aria-pressed', String(active));
    }
    customRow.hidden = roundingIncrement.value !== 'custom';
  };
  const fillLists = () => {
    fillJoints();
    fillSelect(coating, 'No Coating', coatings);
    fillSelect(sealant, 'No Sealant', sealants);
    refreshMaterials();
  };

  const refreshLabels = () => {
    const metric = system() === 'metric';
    const labels = unitSystemLabels(system());
    /** @type {HTMLElement} */ (pane.querySelector('#ko-box-unit-weight-label')).textContent = labels.calculatorUnitWeight;
    /** @type {HTMLElement} */ (pane.querySelector('#ko-box-price-per-cy-label')).textContent = labels.calculatorPrice;
    deduct.caption.textContent = `Deduct KO Panel ${metric ? 'm³' : 'CY'} From Price`;
    headings.volume.textContent = labels.breakdownVolume;
  };

  const setBreakdownExpanded = (/** @type {boolean} */ expanded) => {
    breakdownExpanded = expanded;
    recompute();
    save();
  };

  /** @param {string} text @param {string} word */
  const cellWithCopy = (text, word) => {
    const cell = element('td');
    if (text === '' || text === '-') {
      cell.textContent = '-';
      return cell;
    }
    const copy = button({ className: 'breakdown-copy-btn', title: `Copy ${word}`, children: [iconElement('copy', 12)] });
    copy.addEventListener('click', (event) => {
      event.stopPropagation();
      copyText(text).then(() => flashCopied(copy, 'copy'), () => {});
    });
    cell.append(element('span', { className: 'breakdown-cell-text', text }), copy);
    return cell;
  };

  const recompute = () => {
    const settings = getSettings();
    const fields = readFields();
    const values = readKoValues(fields, { joints, coatings, sealants, unitSystem: settings.unitSystem, globalPricePerCy: settings.unitSystem === 'metric' ? settings.pricePerM3 : settings.pricePerCy });
    const result = computeKoBox(values);
    const showable = isShowableKoResult(values, result);
    warning.show(showable);

    for (const id of PANEL_HEIGHT_IDS) {
      const { input } = dimensions[id];
      const unit = unitSelectOf(input)?.value ?? 'feet';
      input.value = showable ? fieldText((result.panelHeightFt * 12) / inchesPerUnit(unit), unit) : '';
      refreshMeasurementField(input);
    }
    for (const showChosen of jointPreviews) showChosen();
    const floorActive = result.hasFloor;
    bottomJointList.trigger.disabled = floorActive;
    bottomJointList.trigger.title = floorActive ? BOTTOM_JOINT_TITLE : '';
    bottomJoint.title = floorActive ? BOTTOM_JOINT_TITLE : '';

    const texts = showable ? summaryTexts(values, result, settings) : { weight: '-', volume: '-', wallAverage: '-', price: '-' };
    totals.weight.value.textContent = texts.weight;
    totals.volume.value.textContent = texts.volume;
    totals.wallAverage.value.textContent = texts.wallAverage;
    totals.price.value.textContent = texts.price;

    const metric = settings.unitSystem === 'metric';
    headings.weight.textContent = `Weight (${WEIGHT_UNITS[values.weightUnit].label})`;
    const showCoating = Boolean(values.coating);
    const showSealant = Boolean(values.sealant);
    headings.coating.hidden = !showCoating;
    headings.sealant.hidden = !showSealant;
    const words = { weight: 'weight', volume: metric ? 'cubic meters' : 'cubic yards', coating: 'coating', sealant: 'sealant', price: 'price' };
    breakdownBody.replaceChildren(...(showable ? breakdownRows(values, result, settings, breakdownExpanded) : []).map((item) => {
      const tr = element('tr', { className: [item.kind === 'total' ? 'total-row' : 'detail-row', item.tone].filter(Boolean).join(' ') });
      const labelCell = element('td', { className: 'ko-box-product-cell' });
      if (item.kind === 'total') {
        const expand = button({ className: 'breakdown-expand-btn', title: breakdownExpanded ? 'Hide details' : 'Show details', attributes: { 'aria-expanded': String(breakdownExpanded) }, children: [
          element('span', { className: 'breakdown-marker', text: 'A' }), element('span', { text: item.label }),
        ] });
        expand.addEventListener('click', () => setBreakdownExpanded(!breakdownExpanded));
        const copy = cellWithCopy(item.label, 'item');
        labelCell.append(expand, ...[...copy.childNodes].slice(1));
      } else {
        labelCell.replaceChildren(...cellWithCopy(item.label, 'item').childNodes);
      }
      tr.append(labelCell, cellWithCopy(item.cells.weight, words.weight), cellWithCopy(item.cells.volume, words.volume));
      if (showCoating) tr.append(cellWithCopy(item.cells.coating, words.coating));
      if (showSealant) tr.append(cellWithCopy(item.cells.sealant, words.sealant));
      tr.append(cellWithCopy(item.cells.price, words.price));
      return tr;
    }));

    const knockouts = showable ? knockoutRows(values, result, zeroSide.value) : [];
    knockoutBody.replaceChildren(...knockouts.map((knockout) => element('tr', { children: knockoutCells(knockout, true).map((text) => element('td', { text })) })));
    copyTable.disabled = knockouts.length === 0;
    copyTable.dataset.clipboard = knockoutClipboardText(knockouts);
    markZeroMeasurements(pane);
  };

  const save = () => {
    if (applying) return;
    /** @type {KoState} */
    const state = { fields: readFields(), materials: { coatingExpanded: coatingPanel.isOpen(), sealantExpanded: sealantPanel.isOpen() }, breakdownExpanded };
    try {
      writeStoredJson(KO_BOX_STATE_KEY, state);
    } catch {
      // Storage that cannot be written is ignored.
    }
  };

  /** Pricing fields from the global settings, forced or by the follow rule. @param {import('../../framework/settings/settings_model.js').GlobalSettings} previous @param {boolean} force */
  const followPricing = (previous, force) => {
    const next = followGlobalPricing({ unitWeight: unitWeight.input.value, weightUnit: /** @type {any} */ (unitWeight.select.value), price: price.value }, previous, getSettings(), force);
    setUnitWeight(unitWeight.input, unitWeight.select, next.unitWeight, next.weightUnit);
    price.value = next.price;
  };

  /** @param {KoFields} fields */
  const applyFields = (fields) => {
    for (const [id, value] of Object.entries(fields)) {
      const node = controls[id];
      if (!node || id.endsWith('-unit') || id === 'ko-box-unit-weight') continue;
      if (node instanceof HTMLInputElement && node.type === 'checkbox') node.checked = value === true;
      else if (!(id in dimensions)) node.value = String(value);
    }
    // A length stored in the other unit system is converted into this one.
    for (const [, id, , , defaultUnit] of KO_DIMENSIONS) {
      if (!(id in fields)) continue;
      const stored = fields[`${id}-unit`];
      const unit = isLengthUnit(stored) ? stored : defaultUnit;
      const target = mapUnitToSystem(unit, system());
      setDimension(dimensions[id].input, convertFieldText(String(fields[id] ?? ''), unit, target), target);
    }
    if ('ko-box-unit-weight' in fields) setUnitWeight(unitWeight.input, unitWeight.select, String(fields['ko-box-unit-weight']), String(fields['ko-box-weight-unit'] ?? 'lb'));
  };

  /** Every default, the pricing from the global settings, panels closed, breakdown open. */
  const resetForm = () => {
    applying = true;
    for (const [, id, , value, unit] of KO_DIMENSIONS) {
      const shown = defaultInSystem(value, unit, system());
      setDimension(dimensions[id].input, shown.text, shown.unit);
    }
    for (const [id, value] of Object.entries(CLEARED_TEXTS)) controls[id].value = value;
    for (const [id, value] of Object.entries(CLEARED_CHECKS)) /** @type {HTMLInputElement} */ (controls[id]).checked = value;
    fillLists();
    topJointList.render(jointOptions(joints), '');
    bottomJointList.render(jointOptions(joints), '');
    followPricing(getSettings(), true);
    coatingPanel.setOpen(false);
    sealantPanel.setOpen(false);
    breakdownExpanded = true;
    applying = false;
    refreshMaterials();
  };
  const clearAll = () => {
    resetForm();
    recompute();
    save();
  };

  /** @param {Event} event */
  const onChange = (event) => {
    const target = event.target;
    if (!(target instanceof HTMLInputElement || target instanceof HTMLSelectElement) || !target.id || applying) return;
    if (target === coating) refreshMaterials();
    if (target === sealant) {
      resetSealantOverrides();
      refreshMaterials();
    }
    if (target === unitType || target === roundingIncrement) refreshMaterials();
    if ((target === quantities.length.input || target === quantities.width.input) && target.value.trim() !== '') {
      const kept = String(panelQuantity(target.value));
      if (Number.isFinite(Number(target.value)) && target.value !== kept) target.value = kept;
    }
    if (event.type === 'change' && (target === coats.input || target === passes.input)) {
      const number = Number.parseFloat(target.value);
      target.value = String(Math.max(1, Math.round(Number.isFinite(number) ? number : 1)));
    }
    recompute();
    save();
  };
  pane.addEventListener('input', onChange);
  pane.addEventListener('change', onChange);
  lap.input.addEventListener('blur', () => {
    const number = Number(lap.input.value);
    lap.input.value = lap.input.value.trim() !== '' && number >= 0 ? numberText(number) : numberText(selectedSealant()?.lapInches ?? 0);
    recompute();
    save();
  });
  for (const packageButton of packageButtons) {
    packageButton.addEventListener('click', () => {
      unitType.value = /** @type {string} */ (packageButton.getAttribute('data-ko-box-sealant-package-value'));
      unitType.dispatchEvent(new Event('change', { bubbles: true }));
    });
  }
  for (const panel of [coatingPanel, sealantPanel]) {
    panel.toggle.addEventListener('click', () => {
      panel.setOpen(!panel.isOpen());
      save();
    });
  }
  copyTable.addEventListener('click', () => {
    const text = copyTable.dataset.clipboard ?? '';
    if (!text) return;
    copyText(text).then(() => flashCopied(copyTable, 'copy'), () => {});
  });
  clear.addEventListener('click', clearAll);

  onSettingsChanged(({ previous, next }) => {
    applying = true;
    followPricing(previous, false);
    applying = false;
    if (previous.unitSystem !== next.unitSystem) refreshLabels();
    recompute();
    save();
  });
  // A catalog edited elsewhere refills its list, keeping the choice while it exists.
  onJointDesignsUpdated((designs) => {
    joints = designs;
    fillLists();
    recompute();
    save();
  });
  for (const event of [COATINGS_CHANGED_EVENT, SEALANTS_CHANGED_EVENT]) {
    window.addEventListener(event, () => {
      coatings = readCoatings();
      sealants = readSealants();
      fillLists();
      recompute();
      save();
    });
  }

  // Start: lists, then the stored form (or the defaults with the global pricing).
  refreshLabels();
  /** @type {unknown} */
  let stored;
  try {
    stored = readStoredJson(KO_BOX_STATE_KEY);
  } catch {
    stored = undefined;
  }
  resetForm();
  if (stored && typeof stored === 'object' && !Array.isArray(stored) && /** @type {any} */ (stored).fields && typeof /** @type {any} */ (stored).fields === 'object') {
    const state = /** @type {KoState} */ (stored);
    applying = true;
    fillLists();
    applyFields(state.fields);
    fillLists();
    for (const [select, list] of /** @type {const} */ ([[topJoint, topJointList], [bottomJoint, bottomJointList]])) {
      const id = String(state.fields[select.id] ?? '');
      list.render(jointOptions(joints), joints.some((design) => design.id === id) ? id : '');
    }
    coatingPanel.setOpen(state.materials?.coatingExpanded === true);
    sealantPanel.setOpen(state.materials?.sealantExpanded === true);
    breakdownExpanded = state.breakdownExpanded !== false;
    applying = false;
    refreshMaterials();
  }
  recompute();
  save();
}
