// The one template of the structure workspaces (Customs, Tops, Weir Walls and Manholes):
// preferences, measurement fields, the riser and opening cards, the results column and the
// "Clear All" button. Each workspace adds its own parts and behaviour to what this returns.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, mapUnitToSystem } from '../../framework/measure/units.js';
import { refreshUnitWeightToggle, setWeightUnitSystem } from '../../framework/measure/unit_weight_field.js';
import { normaliseWeightUnit } from '../../framework/measure/units.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { jointDisplayName, sortedByName } from '../joint_library/joint_model.js';
import { followGlobalPricing } from '../calculator_fields/concrete_pricing.js';

linkStylesheet(new URL('./workspace.css', import.meta.url).href);

/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */
/** @typedef {{ input: HTMLInputElement, select: HTMLSelectElement, group: HTMLElement }} DimensionField */
/** @typedef {readonly [string, string, string, string, string, string]} DimensionRow key, input id, unit select id, label, default value, default unit */
/**
 * @typedef {object} ScheduleRows the part of the schedules the workspaces read
 * @property {Record<string, HTMLElement>} sections
 * @property {(table: any) => HTMLElement[]} rows
 * @property {(table: any) => void} addRow
 */

const JOINT_MODES = /** @type {const} */ ([['none', 'None'], ['add', 'Add'], ['subtract', 'Subtract']]);

/**
 * @param {string} id
 * @param {readonly (readonly [string, string])[]} options
 * @param {string} value
 * @param {Record<string, string>} [attributes]
 */
export function selectElement(id, options, value, attributes = {}) {
  const select = element('select', { attributes: { id, ...attributes } });
  select.append(...options.map(([optionValue, text]) => new Option(text, optionValue)));
  select.value = value;
  return select;
}

/**
 * @param {string} id the control's id
 * @param {string} text
 */
export const labelFor = (id, text) => element('label', { className: 'custom-label', text, attributes: { for: id, id: `${id}-label` } });

/**
 * A labelled control group; its part name lets a workspace show or hide it.
 * @param {string} part
 * @param {HTMLElement} label
 * @param {(Node | string)[]} controls
 */
export function fieldGroup(part, label, controls) {
  return element('div', { className: 'custom-field', attributes: { 'data-custom-part': part }, children: [label, element('div', { className: 'custom-control', children: controls })] });
}

/**
 * @param {string} id
 * @param {string} text
 */
export function checkbox(id, text, checked = true) {
  const input = element('input', { attributes: { id, type: 'checkbox' } });
  input.checked = checked;
  return element('label', { className: 'custom-check', attributes: { 'data-custom-part': id }, children: [input, element('span', { text, attributes: { id: `${id}-label` } })] });
}

/**
 * @param {string | HTMLElement} title
 * @param {(Node | string)[]} children
 * @param {string} [part]
 */
export function card(title, children, part) {
  return element('section', {
    className: 'custom-card',
    attributes: part ? { 'data-custom-part': part } : {},
    children: [typeof title === 'string' ? element('h3', { className: 'custom-card-title', text: title }) : title, ...children],
  });
}

/**
 * The measurement fields of a workspace, each with its unit select in the given system.
 * @template {string} K
 * @param {readonly (readonly [K, string, string, string, string, string])[]} dimensions
 * @param {UnitSystem} system
 * @returns {Record<K, DimensionField>}
 */
export function dimensionFields(dimensions, system) {
  const dims = /** @type {Record<K, DimensionField>} */ ({});
  for (const [key, id, unitId, label, value, unit] of dimensions) {
    const input = element('input', { attributes: { id, type: 'number', value } });
    const select = element('select', { attributes: { id: unitId, 'aria-label': `${label} unit` } });
    select.append(...SYSTEM_LENGTH_UNITS[system].map((option) => new Option(LENGTH_UNITS[option].label, option)));
    select.value = mapUnitToSystem(unit, system);
    dims[key] = { input, select, group: fieldGroup(id, labelFor(id, label), [input, select]) };
  }
  return dims;
}

/** Weight, price, the default joint and the hidden joint selects of each side. */
export function pricingAndJointFields() {
  const topJointDesign = element('select', { attributes: { id: 'top-joint-design', 'aria-label': 'Top joint design' } });
  const bottomJointDesign = element('select', { attributes: { id: 'bottom-joint-design', 'aria-label': 'Bottom joint design' } });
  const topJointMode = selectElement('top-joint-mode', JOINT_MODES, 'none', { 'aria-label': 'Top joint mode' });
  const bottomJointMode = selectElement('bottom-joint-mode', JOINT_MODES, 'none', { 'aria-label': 'Bottom joint mode' });
  const hiddenJoints = element('div', { className: 'custom-hidden-joints', children: [topJointDesign, bottomJointDesign, topJointMode, bottomJointMode] });
  hiddenJoints.hidden = true;
  const unitWeight = element('input', { attributes: { id: 'unit-weight', type: 'number', value: '4000' } });
  const weightUnit = element('select', { attributes: { id: 'weight-unit', 'aria-label': 'Weight unit' } });
  const price = element('input', { attributes: { id: 'price-per-cy', type: 'number', min: '0', value: '800' } });
  const defaultJoint = element('select', { attributes: { id: 'default-joint-design' } });
  return {
    unitWeight, weightUnit, price, defaultJoint, topJointDesign, bottomJointDesign, topJointMode, bottomJointMode, hiddenJoints,
    groups: [
      fieldGroup('unit-weight', labelFor('unit-weight', 'Weight per CY'), [unitWeight, weightUnit]),
      fieldGroup('price-per-cy', labelFor('price-per-cy', 'Price per CY'), [element('span', { className: 'custom-prefix', text: '$' }), price]),
      fieldGroup('default-joint-design', labelFor('default-joint-design', 'Default Joint'), [defaultJoint]),
    ],
    checks: element('div', { className: 'custom-checks', children: [
      checkbox('subtract-top-opening-price', 'Deduct Top Opening CY From Price'),
      checkbox('subtract-wall-opening-price', 'Deduct Wall Opening CY From Price'),
    ] }),
  };
}

/** @typedef {{ unitWeight: HTMLInputElement, weightUnit: HTMLSelectElement, price: HTMLInputElement }} PricingInputs */

/**
 * The weight unit, unit weight and price follow a change of the global settings.
 * @param {PricingInputs} fields
 * @param {import('../../framework/settings/settings_model.js').GlobalSettings} previous
 * @param {import('../../framework/settings/settings_model.js').GlobalSettings} next
 * @param {boolean} [reset] take the global values whatever the fields hold
 */
export function followPricingSettings({ unitWeight, weightUnit, price }, previous, next, reset = false) {
  const pricing = followGlobalPricing({ unitWeight: unitWeight.value, weightUnit: normaliseWeightUnit(weightUnit.value), price: price.value }, previous, next, reset);
  if (reset || previous.unitSystem !== next.unitSystem) setWeightUnitSystem(weightUnit, next);
  weightUnit.value = pricing.weightUnit;
  unitWeight.value = pricing.unitWeight;
  price.value = pricing.price;
  refreshUnitWeightToggle(weightUnit);
}

/** "Clear All": weight unit, unit weight and price back to the global settings. @param {PricingInputs} fields */
export const resetPricing = (fields) => followPricingSettings(fields, getSettings(), getSettings(), true);

/**
 * The riser, top opening and wall opening cards around the schedules' tables.
 * @param {ScheduleRows} schedules
 * @param {{ topOpeningNotices?: HTMLElement[] }} [extras] shown above the top opening tables
 */
export function scheduleCards(schedules, { topOpeningNotices = [] } = {}) {
  const addButton = (/** @type {string} */ table, /** @type {string} */ text) => {
    const node = button({ className: 'btn custom-add-row', children: [iconElement('plus', 14), element('span', { text })] });
    node.addEventListener('click', () => schedules.addRow(table));
    return node;
  };
  const splitWarning = element('p', { className: 'custom-warning', text: 'No Riser Available. Add a Riser if This Opening Continues Into Another Part.', attributes: { id: 'wall-opening-split-warning', role: 'status' } });
  splitWarning.hidden = true;
  const wallOpeningsBody = element('div', { className: 'custom-collapsible-body', children: [
    schedules.sections.wall_round_openings, addButton('wall_round_openings', 'Add round wall opening'),
    schedules.sections.wall_rect_openings, addButton('wall_rect_openings', 'Add rectangular wall opening'),
    splitWarning,
  ] });
  const wallOpeningsToggle = button({ className: 'custom-collapse-btn', attributes: { 'aria-expanded': 'false', id: 'wall-openings-toggle' }, children: [
    iconElement('chevron-right', 16), element('span', { text: 'Wall Openings' }),
  ] });
  return {
    splitWarning,
    wallOpeningsBody,
    wallOpeningsToggle,
    risers: card('Risers', [schedules.sections.risers, addButton('risers', 'Add riser')], 'riser-schedule'),
    topOpenings: card('Top Openings', [
      ...topOpeningNotices,
      schedules.sections.round_openings, addButton('round_openings', 'Add round opening'),
      schedules.sections.rect_openings, addButton('rect_openings', 'Add rectangular opening'),
    ], 'top-openings'),
    wallOpenings: card(element('h3', { className: 'custom-card-title', children: [wallOpeningsToggle] }), [wallOpeningsBody], 'wall-openings'),
  };
}

/**
 * A result tile: caption and value.
 * @param {string} id
 * @param {string} label
 * @param {string} [part]
 */
export function resultTile(id, label, part) {
  const caption = element('span', { className: 'custom-result-label', text: label, attributes: { id: `${id}-label` } });
  const value = element('output', { className: 'custom-result-value', attributes: { id } });
  return { caption, value, tile: element('div', { className: 'custom-result', attributes: part ? { 'data-custom-part': part } : {}, children: [caption, value] }) };
}

/**
 * The results column: the tiles with the warnings under them, then the breakdown card.
 * @param {HTMLElement[]} tiles
 * @param {HTMLElement[]} [after] more cards under the breakdown
 */
export function resultsColumn(tiles, after = []) {
  const warningsList = element('ul', { className: 'custom-warnings', attributes: { id: 'warnings-list' } });
  warningsList.hidden = true;
  const breakdownHeading = element('h3', { className: 'custom-card-title custom-breakdown-heading', text: 'Breakdown' });
  const breakdown = element('div', { className: 'custom-breakdown', attributes: { id: 'custom-breakdown' } });
  const column = element('div', { className: 'custom-results-column', children: [
    element('section', { className: 'custom-card custom-results', children: [element('div', { className: 'custom-result-grid', children: tiles }), warningsList] }),
    element('section', { className: 'custom-card', children: [breakdownHeading, breakdown] }),
    ...after,
  ] });
  return { column, warningsList, breakdownHeading, breakdown };
}

/**
 * The "Clear All" button, placed in the pane's header.
 * @param {HTMLElement} pane
 * @param {string} id
 */
export function mountClearButton(pane, id) {
  const clear = button({ className: 'btn custom-clear', attributes: { id }, children: [iconElement('rotate-ccw', 14), element('span', { text: 'Clear All' })] });
  (pane.querySelector('.panel-header-actions') ?? pane.querySelector('.panel-header') ?? pane).append(clear);
  return clear;
}

/**
 * The texts of the riser and opening rows, in screen order.
 * @param {ScheduleRows} schedules
 */
export function readScheduleTexts(schedules) {
  /** @param {HTMLElement} row @param {string} name */
  const value = (row, name) => /** @type {HTMLInputElement} */ (row.querySelector(`[data-field="${name}"]`)).value;
  /** @param {'wall-round' | 'wall-rect'} prefix */
  const wallRows = (prefix) => schedules.rows(prefix === 'wall-round' ? 'wall_round_openings' : 'wall_rect_openings').map((row) => ({
    width: value(row, `${prefix}-width`), height: value(row, `${prefix}-height`), unit: value(row, `${prefix}-unit`),
    part: value(row, `${prefix}-part`), allocation: value(row, `${prefix}-allocation`), quantity: value(row, `${prefix}-quantity`),
  }));
  return {
    risers: schedules.rows('risers').map((row) => ({ text: value(row, 'riser-height'), unit: value(row, 'riser-height-unit') })),
    roundOpenings: schedules.rows('round_openings').map((row) => ({ diameter: { text: value(row, 'round-diameter'), unit: value(row, 'round-diameter-unit') }, quantity: value(row, 'round-quantity') })),
    rectOpenings: schedules.rows('rect_openings').map((row) => ({ width: value(row, 'rect-width'), length: value(row, 'rect-length'), unit: value(row, 'rect-unit'), quantity: value(row, 'rect-quantity') })),
    wallRoundOpenings: wallRows('wall-round'),
    wallRectOpenings: wallRows('wall-rect'),
  };
}

/**
 * Refills the default and side joint selects from the library; a design that left it
 * leaves its select unset.
 * @param {import('../joint_library/joint_model.js').JointDesign[]} designs
 * @param {{ defaultJoint: HTMLSelectElement, topJointDesign: HTMLSelectElement, bottomJointDesign: HTMLSelectElement }} selects
 */
export function fillJointSelects(designs, { defaultJoint, topJointDesign, bottomJointDesign }) {
  const sorted = sortedByName(designs);
  /** @param {HTMLSelectElement} select @param {string} first */
  const fill = (select, first) => {
    const value = select.value;
    select.replaceChildren(new Option(first, ''), ...sorted.map((design) => new Option(jointDisplayName(design), design.id)));
    select.value = sorted.some((design) => design.id === value) ? value : '';
  };
  fill(defaultJoint, 'Select Joint');
  fill(topJointDesign, 'None');
  fill(bottomJointDesign, 'None');
}
