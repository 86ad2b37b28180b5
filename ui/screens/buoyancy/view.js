// The Buoyancy tab: inputs, shape and condition toggles, wall openings, the summary with
// PASSED or FAILED and the extension or fill that would pass, the breakdown table, and the Copy / PDF / Printable exports. Nothing is
// stored: every build shows the defaults. Each computation also rebuilds the text report and
// both PDF documents so that the exports match the screen.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { enhanceMeasurementField, refreshMeasurementField, unitSelectOf } from '../../framework/measure/measurement_field.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, inchesPerUnit, mapUnitToSystem, unitWeightToLbPerCy } from '../../framework/measure/units.js';
import { readLeadingNumber, stepValue } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { TOO_LARGE_TO_COMPUTE } from '../../framework/measure/formatting.js';
import { displayWeight, lengthJump } from '../../framework/settings/settings_model.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import {
  DIMENSIONS, DEFAULT_CONCRETE_LB_CY, DEFAULT_SAFETY_FACTOR, DEFAULT_SOIL_PCF, DEFAULT_WATER_PCF, KG_M3_PER_PCF, LB_CY_PER_KG_M3,
  breakdownRows, computeBuoyancy, isShowableResult, readBuoyancyValues,
} from './buoyancy_model.js';
import { buoyancyFormats, convertDimensionText, dimensionText, perCubicFootText, perCubicYardText } from './buoyancy_format.js';
import { buoyancyPdfFileName, buoyancyReportName, buoyancyReportSections, buoyancyTextReport } from './buoyancy_report.js';
import { buoyancyPdf } from './buoyancy_pdf.js';
import { createOpeningsPanel } from './openings_view.js';
import { createReportExports } from './report_export.js';
import { sizeToPass } from './fix_sizing.js';
import { createToPassPanel } from './to_pass_view.js';
import { selectTextOnEntry } from './field_focus.js';

/** @typedef {import('./buoyancy_model.js').DimensionKey} DimensionKey */
/** @typedef {import('./buoyancy_model.js').BuoyancyShape} BuoyancyShape */
/** @typedef {import('./buoyancy_model.js').BuoyancyEnvironment} BuoyancyEnvironment */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

const ROUND_ONLY = new Set(['diameter']);
const RECTANGULAR_ONLY = new Set(['length', 'width']);

/**
 * A labelled field of the input card.
 * @param {string} id @param {string} label @param {Node[]} controls
 */
function field(id, label, controls) {
  return element('div', { className: 'buoyancy-field', children: [
    element('label', { className: 'buoyancy-label', text: label, attributes: { for: id } }),
    element('div', { className: 'buoyancy-control', children: controls }),
  ] });
}

/**
 * Two buttons over a hidden input holding the choice.
 * @param {string} id @param {string} attribute @param {[string, string][]} choices value, label
 */
function choiceToggle(id, attribute, choices) {
  const input = element('input', { attributes: { id, type: 'hidden' } });
  const buttons = choices.map(([value, label]) => button({ className: 'segmented-btn', text: label, attributes: { [attribute]: value, 'aria-pressed': 'false' } }));
  const group = element('div', { className: 'segmented-toggle buoyancy-toggle', attributes: { role: 'group' }, children: [...buttons, input] });
  const show = () => {
    for (const choice of buttons) {
      const active = choice.getAttribute(attribute) === input.value;
      choice.classList.toggle('active', active);
      choice.setAttribute('aria-pressed', String(active));
    }
  };
  return { input, group, buttons, show };
}

/**
 * A unit-weight or percent field: a plain number box with its unit beside it.
 * @param {string} id @param {string} label
 */
function numberField(id, label) {
  const input = element('input', { className: 'buoyancy-number', attributes: { id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false' } });
  const unit = element('span', { className: 'buoyancy-unit-label', attributes: { id: `${id}-unit-label` } });
  selectTextOnEntry(input);
  return { input, unit, row: field(id, label, [input, unit]) };
}

/**
 * @param {string} id @param {string} labelId @param {string} label
 */
function summaryTile(id, labelId, label) {
  const caption = element('span', { className: 'buoyancy-summary-label', text: label, attributes: { id: labelId } });
  const value = element('output', { className: 'buoyancy-summary-value', attributes: { id } });
  return { caption, value, tile: element('div', { className: 'buoyancy-summary-tile', children: [caption, value] }) };
}

/**
 * Fills the pane.
 * @param {HTMLElement} pane
 */
export function buildBuoyancyView(pane) {
  linkStylesheet(new URL('./buoyancy.css', import.meta.url).href);
  const system = () => getSettings().unitSystem;

  const jobName = element('input', { className: 'buoyancy-text', attributes: { id: 'buoyancy-job-name', type: 'text', placeholder: 'Project or job name', autocomplete: 'off' } });
  const structureNumber = element('input', { className: 'buoyancy-text', attributes: { id: 'buoyancy-structure-number', type: 'text', placeholder: 'Example: PS-1', autocomplete: 'off' } });
  const shape = choiceToggle('buoyancy-shape', 'data-buoyancy-shape-value', [['round', 'Round'], ['rectangular', 'Rectangular']]);
  const environment = choiceToggle('buoyancy-environment', 'data-buoyancy-environment-value', [['water', 'In Water'], ['ground', 'In Ground']]);

  const dimensions = DIMENSIONS.map((dimension) => {
    const input = element('input', { attributes: { id: dimension.id, type: 'number' } });
    const select = element('select', { attributes: { id: `${dimension.id}-unit`, 'aria-label': `${dimension.label} unit` } });
    return { ...dimension, input, select, row: field(dimension.id, dimension.label, [input, select]) };
  });
  const water = numberField('buoyancy-water-weight', 'Water Weight');
  const concrete = numberField('buoyancy-concrete-weight-cy', 'Concrete Weight');
  const soil = numberField('buoyancy-soil-weight', 'Soil Weight');
  const safety = numberField('buoyancy-safety-factor', 'Safety Factor');
  safety.unit.textContent = '%';

  const openings = createOpeningsPanel(() => recompute());

  const inputs = element('div', { className: 'buoyancy-inputs', children: [
    element('section', { className: 'buoyancy-card', children: [
      element('div', { className: 'buoyancy-grid', children: [field('buoyancy-job-name', 'Job Name', [jobName]), field('buoyancy-structure-number', 'Structure No.', [structureNumber])] }),
      element('div', { className: 'buoyancy-toggles', children: [shape.group, environment.group] }),
    ] }),
    element('section', { className: 'buoyancy-card', children: [
      element('h3', { className: 'buoyancy-card-title', text: 'Structure' }),
      element('div', { className: 'buoyancy-grid', children: dimensions.map((dimension) => dimension.row) }),
    ] }),
    element('section', { className: 'buoyancy-card', children: [
      element('h3', { className: 'buoyancy-card-title', text: 'Unit Weights and Safety' }),
      element('div', { className: 'buoyancy-grid', children: [water.row, concrete.row, soil.row, safety.row] }),
    ] }),
    openings.panel,
  ] });

  const status = element('div', { className: 'buoyancy-status', attributes: { id: 'buoyancy-status', role: 'status' } });
  const uplift = summaryTile('buoyancy-uplift', 'buoyancy-uplift-label', 'Uplift Force');
  const downward = summaryTile('buoyancy-downward', 'buoyancy-downward-label', 'Structure Weight');
  const margin = summaryTile('buoyancy-margin', 'buoyancy-margin-label', 'PASSED BY');
  const toPass = createToPassPanel((key, fix) => {
    const dimension = dimensions.find((candidate) => candidate.key === key);
    if (!dimension) return;
    dimension.input.value = fix.text;
    refreshMeasurementField(dimension.input);
    dimension.input.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const warning = element('p', { className: 'buoyancy-warning', attributes: { id: 'buoyancy-warning' } });
  const exportButton = (/** @type {string} */ id, /** @type {string} */ text, /** @type {string} */ icon) => button({
    className: 'btn buoyancy-export-btn', attributes: { id }, children: [...(icon ? [iconElement(icon, 14)] : []), element('span', { text })],
  });
  const copy = exportButton('copy-buoyancy-report-btn', 'Copy', 'copy');
  const pdf = exportButton('export-buoyancy-report-btn', 'PDF', '');
  const printable = exportButton('export-buoyancy-print-report-btn', 'Printable', '');
  const exportStatus = element('p', { className: 'buoyancy-export-status', attributes: { id: 'buoyancy-export-status', role: 'status' } });
  const exports = createReportExports(exportStatus);
  const breakdownBody = element('tbody', { attributes: { id: 'buoyancy-breakdown-body' } });
  const summary = element('section', { className: 'buoyancy-card buoyancy-summary', children: [
    status,
    element('div', { className: 'buoyancy-summary-tiles', children: [uplift.tile, downward.tile, margin.tile] }),
    toPass.panel,
    warning,
    element('div', { className: 'buoyancy-exports', children: [copy, pdf, printable] }),
    exportStatus,
  ] });
  const breakdown = element('section', { className: 'buoyancy-card buoyancy-breakdown', children: [
    element('table', { className: 'buoyancy-breakdown-table', children: [
      element('thead', { children: [element('tr', { children: ['Calculation', 'Formula', 'Value'].map((text) => element('th', { text, attributes: { scope: 'col' } })) })] }),
      breakdownBody,
    ] }),
  ] });

  const clear = button({ className: 'btn buoyancy-clear', attributes: { id: 'clear-buoyancy-btn' }, children: [iconElement('rotate-ccw', 14), element('span', { text: 'Clear All' })] });
  (pane.querySelector('.panel-header-actions') ?? pane.querySelector('.panel-header') ?? pane).append(clear);
  pane.append(element('div', { className: 'buoyancy-layout', children: [inputs, summary, breakdown] }));

  for (const dimension of dimensions) {
    dimension.select.append(...SYSTEM_LENGTH_UNITS[system()].map((unit) => new Option(LENGTH_UNITS[unit].label, unit)));
    enhanceMeasurementField(dimension.input, dimension.select);
  }

  /** What each length field showed at the last computation: a unit change converts from it. @type {Map<HTMLInputElement, { text: string, unit: string }>} */
  const shown = new Map();
  const lengthFields = () => /** @type {[HTMLSelectElement, HTMLInputElement[]][]} */ ([
    ...dimensions.map((dimension) => /** @type {[HTMLSelectElement, HTMLInputElement[]]} */ ([dimension.select, [dimension.input]])),
    ...openings.unitFields(),
  ]);
  const remember = () => {
    shown.clear();
    for (const [select, fields] of lengthFields()) for (const input of fields) shown.set(input, { text: input.value, unit: select.value });
  };

  /** The documents of the last computation. */
  let latest = { text: '', name: 'Buoyancy Report', documents: /** @type {[Uint8Array, Uint8Array] | null} */ (null) };

  const recompute = () => {
    const settings = getSettings();
    const metric = settings.unitSystem === 'metric';
    pane.setAttribute('data-shape', shape.input.value);
    pane.setAttribute('data-environment', environment.input.value);
    shape.show();
    environment.show();
    const round = shape.input.value === 'round';
    const ground = environment.input.value === 'ground';
    for (const dimension of dimensions) {
      dimension.row.hidden = round ? RECTANGULAR_ONLY.has(dimension.key) : ROUND_ONLY.has(dimension.key);
    }
    soil.row.hidden = !ground;
    water.unit.textContent = metric ? 'kg/m³' : 'pcf';
    soil.unit.textContent = metric ? 'kg/m³' : 'pcf';
    concrete.unit.textContent = metric ? 'kg/m³' : 'lb/CY';

    /** @type {import('./buoyancy_model.js').BuoyancyForm} */
    const form = {
      jobName: jobName.value, structureNumber: structureNumber.value,
      shape: /** @type {BuoyancyShape} */ (shape.input.value), environment: /** @type {BuoyancyEnvironment} */ (environment.input.value),
      unitSystem: settings.unitSystem,
      dimensions: /** @type {Record<DimensionKey, { text: string, unit: string }>} */ (Object.fromEntries(dimensions.map((dimension) => [dimension.key, { text: dimension.input.value, unit: dimension.select.value }]))),
      waterWeight: water.input.value, concreteWeight: concrete.input.value, soilWeight: soil.input.value, safetyFactor: safety.input.value,
      openings: openings.read(),
    };
    const values = readBuoyancyValues(form);
    const result = computeBuoyancy(values);
    const fixes = sizeToPass(form);
    const { unit, step } = displayWeight(settings);
    const formats = buoyancyFormats({ unitSystem: settings.unitSystem, weightUnit: unit, weightStep: step });
    const rows = breakdownRows(values, result, { lengthText: formats.length, volumeUnit: formats.volumeUnit });
    const showable = isShowableResult(result);

    status.textContent = result.passed ? 'PASSED' : 'FAILED';
    status.classList.toggle('good', result.passed);
    status.classList.toggle('failed', !result.passed);
    uplift.value.textContent = formats.weight(result.uplift);
    downward.caption.textContent = ground ? 'Downward Force' : 'Structure Weight';
    downward.value.textContent = formats.weight(result.downward);
    margin.caption.textContent = result.passed ? 'PASSED BY' : 'FAILED BY';
    margin.value.textContent = formats.margin(result);
    margin.tile.classList.toggle('failed', !result.passed);
    toPass.show(fixes);
    warning.textContent = showable ? '' : TOO_LARGE_TO_COMPUTE;
    warning.hidden = showable;
    breakdownBody.replaceChildren(...rows.map((row) => element('tr', { children: [
      element('th', { text: row.label, attributes: { scope: 'row' } }),
      element('td', { className: 'buoyancy-formula', text: row.formula }),
      element('td', { className: 'buoyancy-value', text: formats.value(row.value, row.kind) }),
    ] })));
    openings.refreshRows();
    remember();

    const input = { values, result, rows, formats, toPass: fixes, date: new Date().toLocaleDateString() };
    /** @type {import('./buoyancy_pdf.js').BuoyancyPdfInput} */
    const report = {
      jobName: values.jobName, structureNumber: values.structureNumber, passed: result.passed,
      marginPercent: formats.percent(result.marginPercent), sections: buoyancyReportSections(input),
    };
    latest = {
      text: buoyancyTextReport(input),
      name: buoyancyReportName(values.jobName, values.structureNumber),
      documents: [buoyancyPdf(report, false), buoyancyPdf(report, true)],
    };
  };

  /** Water and soil through pcf, concrete through lb/CY, written for `next`. @param {UnitSystem} previous @param {UnitSystem} next */
  const reexpressUnitWeights = (previous, next) => {
    const fromMetric = previous === 'metric';
    for (const [fieldOf, fallback] of /** @type {const} */ ([[water, DEFAULT_WATER_PCF], [soil, DEFAULT_SOIL_PCF]])) {
      const typed = Number(fieldOf.input.value);
      const pcf = fieldOf.input.value.trim() === '' || !Number.isFinite(typed) ? fallback : fromMetric ? typed / KG_M3_PER_PCF : typed;
      fieldOf.input.value = perCubicFootText(pcf, next);
    }
    const typed = Number(concrete.input.value);
    const lbPerCy = concrete.input.value.trim() === '' || !Number.isFinite(typed) ? DEFAULT_CONCRETE_LB_CY : fromMetric ? typed * LB_CY_PER_KG_M3 : typed;
    concrete.input.value = perCubicYardText(lbPerCy, next);
  };

  const resetForm = () => {
    const settings = getSettings();
    jobName.value = '';
    structureNumber.value = '';
    shape.input.value = 'round';
    environment.input.value = 'water';
    for (const dimension of dimensions) {
      const unit = mapUnitToSystem(dimension.unit, settings.unitSystem);
      dimension.select.value = unit;
      dimension.input.value = dimensionText((dimension.value * inchesPerUnit(dimension.unit)) / inchesPerUnit(unit), unit);
      refreshMeasurementField(dimension.input);
    }
    openings.clear();
    water.input.value = perCubicFootText(DEFAULT_WATER_PCF, settings.unitSystem);
    soil.input.value = perCubicFootText(DEFAULT_SOIL_PCF, settings.unitSystem);
    const concreteLbPerCy = settings.unitSystem === 'metric'
      ? unitWeightToLbPerCy(settings.metricUnitWeight, settings.metricWeightUnit) : settings.unitWeight;
    concrete.input.value = perCubicYardText(concreteLbPerCy, settings.unitSystem);
    safety.input.value = String(DEFAULT_SAFETY_FACTOR);
  };

  for (const toggle of [shape, environment]) {
    toggle.group.addEventListener('click', (event) => {
      const choice = event.target instanceof Element ? event.target.closest('button') : null;
      if (!choice) return;
      toggle.input.value = /** @type {string} */ (choice.getAttribute(toggle === shape ? 'data-buoyancy-shape-value' : 'data-buoyancy-environment-value'));
      recompute();
    });
  }
  // Minus/plus on a length step by its unit's jump and write the tab's decimals (the shared
  // field would write 4).
  pane.addEventListener('click', (event) => {
    const stepper = event.target instanceof Element ? event.target.closest('.measurement-field .measurement-step-btn') : null;
    const input = stepper?.closest('.measurement-field')?.querySelector('input.measurement-input');
    if (!stepper || !(input instanceof HTMLInputElement)) return;
    event.stopPropagation();
    const unit = unitSelectOf(input)?.value ?? 'inches';
    const direction = stepper === stepper.parentElement?.firstElementChild ? -1 : 1;
    input.value = dimensionText(stepValue(lengthFieldValue(input.value, unit, readLeadingNumber), lengthJump(getSettings(), unit), direction, 0), unit);
    refreshMeasurementField(input);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, true);
  pane.addEventListener('input', (event) => {
    if (event.target instanceof HTMLInputElement && event.target.closest('.buoyancy-inputs')) recompute();
  });
  // The shared field converts with the Settings rounding; this tab converts what it showed
  // with its own decimals.
  pane.addEventListener('change', (event) => {
    const entry = lengthFields().find(([select]) => select === event.target);
    if (!entry) return;
    const [select, fields] = entry;
    for (const input of fields) {
      const before = shown.get(input);
      if (!before) continue;
      input.value = convertDimensionText(before.text, before.unit, select.value);
      refreshMeasurementField(input);
    }
    recompute();
  });
  copy.addEventListener('click', () => { void exports.copy(latest.text); });
  for (const [control, printFriendly] of /** @type {const} */ ([[pdf, false], [printable, true]])) {
    control.addEventListener('click', () => {
      if (!latest.documents) return;
      void exports.savePdf(latest.documents[printFriendly ? 1 : 0], buoyancyPdfFileName(latest.name, printFriendly));
    });
  }
  clear.addEventListener('click', () => {
    resetForm();
    recompute();
  });
  onSettingsChanged(({ previous, next }) => {
    if (previous.unitSystem !== next.unitSystem) reexpressUnitWeights(previous.unitSystem, next.unitSystem);
    recompute();
  });
  resetForm();
  recompute();
}
