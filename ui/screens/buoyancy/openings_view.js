// The Buoyancy tab's wall openings: the panel with its toggle, the round/elliptical and the
// rectangular schedules, and on each row the preset list, quantity steppers and the add,
// save-as-preset and clear buttons. Rows are numbered for as long as the app runs.
import { element, button } from '../../framework/widgets/dom.js';
import { iconElement, drawIcons } from '../../framework/widgets/icons.js';
import { enhanceMeasurementField, refreshMeasurementField } from '../../framework/measure/measurement_field.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, inchesPerUnit } from '../../framework/measure/units.js';
import { readLeadingNumber, stepValue } from '../../framework/measure/rounding.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { dimensionText } from './buoyancy_format.js';
import { fieldFeet } from './buoyancy_model.js';
import { selectTextOnEntry } from './field_focus.js';
import { createOpeningPresetPicker } from '../../components/opening_presets/preset_picker.js';
import { loadOpeningPresets, savePreset } from '../../components/opening_presets/preset_store.js';

/** @typedef {'round' | 'rectangular'} OpeningShape */
/** @typedef {import('./buoyancy_model.js').OpeningRowForm} OpeningRowForm */

const SHAPES = /** @type {const} */ ({
  round: { kind: 'wall_round', heading: 'Round/Elliptical Width', add: 'Add round or elliptical wall opening' },
  rectangular: { kind: 'wall_rect', heading: 'Rectangular Width', add: 'Add rectangular wall opening' },
});
const SAVED_FEEDBACK_MS = 1500;

let nextRowNumber = 1;

/**
 * @typedef {object} OpeningRow
 * @property {HTMLElement} node
 * @property {OpeningShape} shape
 * @property {HTMLInputElement} width
 * @property {HTMLInputElement} height
 * @property {HTMLSelectElement} unit
 * @property {HTMLInputElement} quantity
 * @property {HTMLButtonElement} save
 * @property {() => void} dispose
 */

/**
 * The panel; `onChange` runs after any change that the computation must see.
 * @param {() => void} onChange
 */
export function createOpeningsPanel(onChange) {
  const toggle = button({ className: 'btn buoyancy-openings-toggle', attributes: { id: 'buoyancy-wall-openings-toggle', 'aria-expanded': 'false' } });
  const body = element('div', { className: 'buoyancy-openings-body', attributes: { id: 'buoyancy-wall-openings-body' } });
  /** @type {Record<OpeningShape, HTMLElement>} */
  const schedules = {
    round: element('div', { className: 'buoyancy-openings-schedule', attributes: { id: 'buoyancy-round-openings-schedule' } }),
    rectangular: element('div', { className: 'buoyancy-openings-schedule', attributes: { id: 'buoyancy-rect-openings-schedule' } }),
  };
  for (const shape of /** @type {OpeningShape[]} */ (['round', 'rectangular'])) {
    schedules[shape].append(element('div', { className: 'buoyancy-openings-head', children: [
      element('span', { text: SHAPES[shape].heading }), element('span', { text: 'Height' }), element('span', { text: 'Unit' }),
      element('span', { text: 'Qty' }), element('span'),
    ] }));
  }
  body.append(schedules.round, schedules.rectangular);
  const panel = element('section', { className: 'buoyancy-card buoyancy-openings', children: [
    element('div', { className: 'buoyancy-card-head', children: [element('h3', { className: 'buoyancy-card-title', text: 'Wall Openings' }), toggle] }),
    body,
  ] });

  /** @type {OpeningRow[]} */
  let rows = [];

  const system = () => getSettings().unitSystem;
  const smallUnit = () => (system() === 'metric' ? 'millimeters' : 'inches');

  /** @param {boolean} open */
  const setOpen = (open) => {
    body.hidden = !open;
    toggle.textContent = open ? 'Hide wall openings' : 'Show wall openings';
    toggle.title = toggle.textContent;
    toggle.setAttribute('aria-expanded', String(open));
    if (open) {
      for (const shape of /** @type {OpeningShape[]} */ (['round', 'rectangular'])) {
        if (!rows.some((row) => row.shape === shape)) addRow(shape);
      }
    }
  };

  /** @param {OpeningRow} row */
  const refreshRow = (row) => {
    const [width, height, quantity] = [fieldFeet(row.width.value, row.unit.value), fieldFeet(row.height.value, row.unit.value), readLeadingNumber(row.quantity.value)];
    row.node.classList.toggle('is-inactive-row', !(width > 0 && height > 0 && quantity > 0));
    row.save.hidden = !(width > 0 && height > 0);
  };

  /** @param {OpeningRow} row */
  const resetRow = (row) => {
    row.unit.value = smallUnit();
    row.width.value = '0';
    row.height.value = '0';
    row.quantity.value = '0';
    refreshMeasurementField(row.width);
    refreshMeasurementField(row.height);
  };

  /** @param {OpeningShape} shape @returns {OpeningRow} */
  function addRow(shape) {
    const prefix = `buoyancy-${shape}-opening-${nextRowNumber++}`;
    const { kind } = SHAPES[shape];
    const width = element('input', { attributes: { id: `${prefix}-width-value`, type: 'number', 'aria-label': 'Opening width' } });
    const height = element('input', { attributes: { id: `${prefix}-height-value`, type: 'number', 'aria-label': 'Opening height' } });
    const unit = element('select', { attributes: { id: `${prefix}-unit`, 'aria-label': 'Opening unit' } });
    unit.append(...SYSTEM_LENGTH_UNITS[system()].map((unitKey) => new Option(LENGTH_UNITS[unitKey].label, unitKey)));
    const quantity = element('input', { className: 'buoyancy-number buoyancy-qty-input', attributes: { id: `${prefix}-qty`, type: 'text', inputmode: 'numeric', autocomplete: 'off', 'aria-label': 'Quantity' } });
    const quantityStep = (/** @type {-1 | 1} */ direction) => {
      const stepper = button({ className: 'measurement-step-btn', title: direction < 0 ? 'Decrease quantity' : 'Increase quantity', children: [iconElement(direction < 0 ? 'minus' : 'plus', 14)] });
      stepper.tabIndex = -1;
      stepper.addEventListener('click', () => {
        quantity.value = String(stepValue(readLeadingNumber(quantity.value), 1, direction, 0));
        quantity.dispatchEvent(new Event('input', { bubbles: true }));
      });
      return stepper;
    };
    const add = button({ className: 'buoyancy-icon-btn', title: SHAPES[shape].add, children: [iconElement('plus', 15)] });
    const save = button({ className: 'buoyancy-icon-btn', title: 'Save opening preset', label: 'Save wall opening preset', children: [iconElement('pin', 15)] });
    const clear = button({ className: 'buoyancy-icon-btn', title: 'Clear line', label: 'Clear wall opening line', children: [iconElement('x', 15)] });
    const node = element('div', { className: 'buoyancy-opening-row', attributes: { 'data-opening-shape': shape }, children: [
      element('span', { className: 'buoyancy-opening-cell buoyancy-opening-width', children: [width] }),
      element('span', { className: 'buoyancy-opening-cell', children: [height] }),
      element('span', { className: 'buoyancy-opening-cell', children: [unit] }),
      element('span', { className: 'buoyancy-opening-cell buoyancy-qty', children: [quantityStep(-1), quantity, quantityStep(1)] }),
      element('span', { className: 'buoyancy-opening-cell buoyancy-opening-actions', children: [add, save, clear] }),
    ] });
    node.dataset.openingShape = shape;
    schedules[shape].append(node);
    enhanceMeasurementField(width, unit);
    enhanceMeasurementField(height, unit);
    selectTextOnEntry(quantity);

    const picker = createOpeningPresetPicker(kind, {
      onPick: (chosen) => {
        const target = smallUnit();
        unit.value = target;
        width.value = dimensionText(chosen.width_in / inchesPerUnit(target), target);
        height.value = dimensionText(chosen.height_in / inchesPerUnit(target), target);
        if (readLeadingNumber(quantity.value) <= 0) quantity.value = '1';
        refreshMeasurementField(width);
        refreshMeasurementField(height);
        changed();
      },
    });
    picker.trigger.classList.add('buoyancy-preset-trigger');
    width.after(picker.element);

    /** @type {OpeningRow} */
    const row = { node, shape, width, height, unit, quantity, save, dispose: picker.dispose };
    add.addEventListener('click', () => {
      setOpen(true);
      const added = addRow(shape);
      added.width.focus();
      changed();
    });
    save.addEventListener('click', () => {
      const widthIn = fieldFeet(width.value, unit.value) * 12;
      const heightIn = fieldFeet(height.value, unit.value) * 12;
      if (!(widthIn > 0 && heightIn > 0)) return;
      void savePreset(kind, widthIn, heightIn);
      showSaved(save);
    });
    clear.addEventListener('click', () => {
      if (rows.filter((other) => other.shape === shape).length > 1) {
        rows = rows.filter((other) => other !== row);
        row.dispose();
        node.remove();
      } else {
        resetRow(row);
      }
      changed();
    });
    resetRow(row);
    quantity.value = '1';
    refreshRow(row);
    rows.push(row);
    drawIcons(node);
    return row;
  }

  const changed = () => {
    for (const row of rows) refreshRow(row);
    onChange();
  };

  toggle.addEventListener('click', () => {
    setOpen(body.hidden);
    changed();
  });
  void loadOpeningPresets();
  setOpen(false);

  return {
    panel,
    /** @returns {OpeningRowForm[]} */
    read: () => rows.map((row) => ({
      openingType: row.shape, width: row.width.value, height: row.height.value, unit: row.unit.value, quantity: row.quantity.value,
    })),
    /** The row inputs sharing each unit select. @returns {[HTMLSelectElement, HTMLInputElement[]][]} */
    unitFields: () => rows.map((row) => [row.unit, [row.width, row.height]]),
    refreshRows: () => { for (const row of rows) refreshRow(row); },
    /** Every row removed and the panel closed. */
    clear: () => {
      for (const row of rows) {
        row.dispose();
        row.node.remove();
      }
      rows = [];
      setOpen(false);
    },
  };
}

/** The save button says "saved" for a moment. @param {HTMLButtonElement} save */
function showSaved(save) {
  save.classList.add('is-saved');
  save.setAttribute('aria-label', 'Wall opening preset saved');
  save.replaceChildren(iconElement('check', 15));
  setTimeout(() => {
    save.classList.remove('is-saved');
    save.setAttribute('aria-label', 'Save wall opening preset');
    save.replaceChildren(iconElement('pin', 15));
  }, SAVED_FEEDBACK_MS);
}
