// The placement fields of one top-opening row on the Tops tab: the location drop-down with
// its preset buttons, the two "from" fields with units, the hidden step offsets and the
// step pills. Built into the row's placement slot; the Tops controller fills them.
import { element, button } from '../../../framework/widgets/dom.js';
import { iconElement, drawIcons } from '../../../framework/widgets/icons.js';
import { createOptionDropdown } from '../../../framework/widgets/option_dropdown.js';
import { enhanceMeasurementField } from '../../../framework/measure/measurement_field.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS } from '../../../framework/measure/units.js';

export const STEP_WALLS = /** @type {const} */ (['top', 'right', 'bottom', 'left', 'round']);

let rowCount = 0;

/**
 * @typedef {object} PlacementControls
 * @property {HTMLSelectElement} location
 * @property {{ render: (options: { value: string, label: string, deleteLabel?: string }[], value: string) => void, trigger: HTMLButtonElement }} dropdown
 * @property {HTMLElement} locationLabel
 * @property {HTMLInputElement} fromTop
 * @property {HTMLInputElement} fromLeft
 * @property {HTMLElement} fromTopLabel
 * @property {HTMLElement} fromLeftLabel
 * @property {Record<typeof STEP_WALLS[number], HTMLInputElement>} stepOffsets
 * @property {HTMLElement} stepResults
 * @property {HTMLButtonElement} add
 * @property {HTMLButtonElement} save
 * @property {HTMLButtonElement} rename
 */

/** @param {string} field @param {string} unit @param {'imperial' | 'metric'} system */
function unitSelect(field, unit, system) {
  const select = element('select', { attributes: { 'data-field': field, 'aria-label': 'Unit' } });
  select.append(...SYSTEM_LENGTH_UNITS[system].map((key) => new Option(LENGTH_UNITS[key].label, key)));
  select.value = unit;
  return select;
}

/**
 * Builds the controls into the row's slot (once) and returns them.
 * @param {HTMLElement} row @param {'round' | 'rect'} kind @param {'imperial' | 'metric'} system
 * @param {{ onDeleteLocation: (id: string) => void }} hooks
 * @returns {PlacementControls}
 */
export function placementControls(row, kind, system, hooks) {
  const existing = /** @type {PlacementControls | undefined} */ (/** @type {any} */ (row).topsPlacement);
  if (existing) return existing;
  if (!row.id) row.id = `tops-opening-${++rowCount}`;
  const slot = /** @type {HTMLElement} */ (row.querySelector('.top-hole-placement') ?? row.appendChild(element('div', { className: 'top-hole-placement' })));
  const id = (/** @type {string} */ field) => `${row.id}-${field}`;
  const shapeWord = kind === 'round' ? 'Round' : 'Rectangular';
  const location = element('select', { attributes: { id: id('top-hole-location'), 'data-field': 'top-hole-location', 'aria-label': `${shapeWord} Opening Location` } });
  location.append(new Option('Offset Top', 'offset-top'));
  const locationLabel = element('label', { className: 'tops-placement-label', text: `${shapeWord} Opening Location`, attributes: { for: id('top-hole-location') } });
  const locationBox = element('span', { className: 'tops-location-box', children: [location] });
  const small = system === 'metric' ? 'millimeters' : 'inches';
  const fromTop = element('input', { attributes: { id: id('top-hole-from-top'), 'data-field': 'top-hole-from-top', type: 'number', value: '0' } });
  const fromTopUnit = unitSelect('top-hole-from-top-unit', small, system);
  fromTopUnit.id = id('top-hole-from-top-unit');
  const fromLeft = element('input', { attributes: { id: id('top-hole-from-left'), 'data-field': 'top-hole-from-left', type: 'number', value: '0' } });
  const fromLeftUnit = unitSelect('top-hole-from-left-unit', small, system);
  fromLeftUnit.id = id('top-hole-from-left-unit');
  const fromTopLabel = element('label', { className: 'tops-placement-label', attributes: { for: fromTop.id } });
  const fromLeftLabel = element('label', { className: 'tops-placement-label', attributes: { for: fromLeft.id } });
  const stepOffsets = /** @type {Record<typeof STEP_WALLS[number], HTMLInputElement>} */ (Object.fromEntries(STEP_WALLS.map((wall) => [wall,
    element('input', { attributes: { type: 'hidden', id: id(`top-hole-step-offset-${wall}`), 'data-field': `top-hole-step-offset-${wall}`, value: '0' } })])));
  const stepResults = element('div', { className: 'tops-step-results', attributes: { id: id('top-hole-step-results'), 'data-field': 'top-hole-step-results' } });
  stepResults.hidden = true;
  const add = button({ className: 'tops-icon-btn', title: 'Add opening location preset', children: [iconElement('plus', 14)] });
  const save = button({ className: 'tops-icon-btn', title: 'Save opening location preset', children: [iconElement('save', 14)] });
  const rename = button({ className: 'tops-icon-btn', title: 'Rename opening location preset', children: [iconElement('pencil', 14)] });
  slot.replaceChildren(
    element('div', { className: 'tops-placement-field tops-placement-location', children: [locationLabel, element('span', { className: 'tops-location-row', children: [locationBox, add, save, rename] })] }),
    element('div', { className: 'tops-placement-field', children: [fromTopLabel, element('span', { className: 'schedule-cell', children: [fromTop, fromTopUnit] })] }),
    element('div', { className: 'tops-placement-field', children: [fromLeftLabel, element('span', { className: 'schedule-cell', children: [fromLeft, fromLeftUnit] })] }),
    ...Object.values(stepOffsets), stepResults,
  );
  const dropdown = createOptionDropdown(location, { onDelete: hooks.onDeleteLocation });
  dropdown.trigger.title = 'Opening Location';
  enhanceMeasurementField(fromTop, fromTopUnit);
  enhanceMeasurementField(fromLeft, fromLeftUnit);
  drawIcons(slot);
  /** @type {PlacementControls} */
  const controls = { location, dropdown, locationLabel, fromTop, fromLeft, fromTopLabel, fromLeftLabel, stepOffsets, stepResults, add, save, rename };
  /** @type {any} */ (row).topsPlacement = controls;
  return controls;
}
