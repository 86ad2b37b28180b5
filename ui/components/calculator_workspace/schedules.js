// The workspace's row tables: risers, top openings and wall openings, with their row
// rules (quantities, one piece per row, riser order and letters, wall-opening parts and
// the continuation rows of an opening that runs into the next riser).
import { element, button, setText } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { enhanceMeasurementField, measurementInches, refreshMeasurementField, unitSelectOf } from '../../framework/measure/measurement_field.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, mapUnitToSystem } from '../../framework/measure/units.js';
import { ROW_ATTRIBUTES } from '../../framework/state/form_state_model.js';
import { clampPercent, clampQuantity, planContinuations, quantityAfterResize, PERCENT_STEP } from './schedule_rules.js';
import { riserLetters, wallOpeningParts } from './workspace_form.js';

/** @typedef {'risers' | 'round_openings' | 'rect_openings' | 'wall_round_openings' | 'wall_rect_openings'} ScheduleTable */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

/**
 * Each table: its container id, row marker, the fields of a row (sizes first) and how many
 * pieces a row holds.
 */
const TABLES = {
  risers: { id: 'riser-schedule', marker: 'data-riser-row', sizes: ['riser-height'], quantity: 'riser-quantity', onePerRow: true },
  round_openings: { id: 'round-openings-schedule', marker: 'data-round-opening-row', sizes: ['round-diameter'], quantity: 'round-quantity', onePerRow: true },
  rect_openings: { id: 'rect-openings-schedule', marker: 'data-rect-opening-row', sizes: ['rect-width', 'rect-length'], quantity: 'rect-quantity', onePerRow: true },
  wall_round_openings: { id: 'wall-round-openings-schedule', marker: 'data-wall-round-opening-row', sizes: ['wall-round-width', 'wall-round-height'], quantity: 'wall-round-quantity', onePerRow: false },
  wall_rect_openings: { id: 'wall-rect-openings-schedule', marker: 'data-wall-rect-opening-row', sizes: ['wall-rect-width', 'wall-rect-height'], quantity: 'wall-rect-quantity', onePerRow: false },
};

export const SCHEDULE_TABLES = /** @type {ScheduleTable[]} */ (Object.keys(TABLES));
export const WALL_TABLES = /** @type {ScheduleTable[]} */ (['wall_round_openings', 'wall_rect_openings']);

/** Column headings of each table; the first sizes column may name several fields. */
const HEADINGS = {
  risers: [[''], [''], ['Riser Height'], ['Qty'], ['']],
  round_openings: [['Round Diameter'], ['Qty'], ['']],
  rect_openings: [['Rectangular Width', 'Length'], ['Qty'], ['']],
  wall_round_openings: [['Round Width', 'Height'], ['Part'], ['% In Part'], ['Qty'], ['']],
  wall_rect_openings: [['Rectangular Width', 'Height'], ['Part'], ['% In Part'], ['Qty'], ['']],
};

let groupCounter = 0;
const newGroupId = () => `opening-${Date.now().toString(36)}-${(groupCounter++).toString(36)}`;

/**
 * @param {HTMLElement} row
 * @param {string} field
 */
function control(row, field) {
  return /** @type {HTMLInputElement | HTMLSelectElement} */ (row.querySelector(`[data-field="${field}"]`));
}

/**
 * A length input with its unit select (one select may serve several inputs).
 * @param {string} field
 * @param {string} label
 */
function lengthInput(field, label) {
  return element('input', { className: 'schedule-length', attributes: { type: 'number', 'data-field': field, 'aria-label': label, value: '0' } });
}

/**
 * @param {string} field
 * @param {UnitSystem} system
 * @param {'feet' | 'inches'} unit
 */
function unitSelect(field, system, unit) {
  const select = element('select', { attributes: { 'data-field': field, 'aria-label': 'Unit' } });
  select.append(...SYSTEM_LENGTH_UNITS[system].map((key) => new Option(LENGTH_UNITS[key].label, key)));
  select.value = mapUnitToSystem(unit, system);
  return select;
}

/**
 * A whole-number field between minus and plus buttons.
 * @param {string} field
 * @param {string} label
 * @param {string} value
 * @param {number} step
 * @param {string} [suffix]
 */
function stepper(field, label, value, step, suffix = '') {
  const input = element('input', {
    className: 'schedule-stepper-input',
    attributes: { type: 'text', inputmode: 'numeric', autocomplete: 'off', 'data-field': field, 'aria-label': label, value },
  });
  const stepButton = (/** @type {-1 | 1} */ direction) => {
    const node = button({
      className: 'schedule-step-btn',
      title: `${direction < 0 ? 'Decrease' : 'Increase'} ${label.toLowerCase()}`,
      attributes: { 'data-step-field': field, 'data-step': String(direction * step) },
      children: [iconElement(direction < 0 ? 'minus' : 'plus', 12)],
    });
    node.tabIndex = -1;
    return node;
  };
  return element('span', { className: 'schedule-stepper', children: [
    stepButton(-1), input, ...(suffix ? [element('span', { className: 'schedule-stepper-suffix', text: suffix })] : []), stepButton(1),
  ] });
}

const clearButton = () => button({ className: 'schedule-clear-btn', title: 'Clear line', children: [iconElement('x', 14)] });

/**
 * @param {ScheduleTable} table
 * @param {UnitSystem} system
 */
function rowElement(table, system) {
  const row = element('div', { className: 'schedule-row', attributes: { [TABLES[table].marker]: '' } });
  /** @type {[HTMLInputElement, HTMLSelectElement][]} */
  const measured = [];
  if (table === 'risers') {
    const height = lengthInput('riser-height', 'Riser height');
    const unit = unitSelect('riser-height-unit', system, 'feet');
    const handle = element('span', { className: 'riser-drag-handle', attributes: { title: 'Drag riser to reorder', 'aria-label': 'Drag riser to reorder, or press Arrow Up or Arrow Down', role: 'button', tabindex: '0' } });
    row.append(handle, element('span', { className: 'riser-letter' }), element('span', { className: 'schedule-cell', children: [height, unit] }),
      stepper('riser-quantity', 'Riser quantity', '0', 1), clearButton());
    measured.push([height, unit]);
  } else if (table === 'round_openings') {
    const diameter = lengthInput('round-diameter', 'Round diameter');
    const unit = unitSelect('round-diameter-unit', system, 'inches');
    row.append(element('span', { className: 'schedule-cell', children: [diameter, unit] }), stepper('round-quantity', 'Round quantity', '0', 1),
      element('div', { className: 'top-hole-placement' }), clearButton());
    measured.push([diameter, unit]);
  } else if (table === 'rect_openings') {
    const width = lengthInput('rect-width', 'Rectangular width');
    const length = lengthInput('rect-length', 'Rectangular length');
    const unit = unitSelect('rect-unit', system, 'inches');
    row.append(element('span', { className: 'schedule-cell', children: [width, length, unit] }),
      stepper('rect-quantity', 'Rectangular quantity', '0', 1), element('div', { className: 'top-hole-placement' }), clearButton());
    measured.push([width, unit], [length, unit]);
  } else {
    const prefix = table === 'wall_round_openings' ? 'wall-round' : 'wall-rect';
    const kind = table === 'wall_round_openings' ? 'Round' : 'Rectangular';
    const width = lengthInput(`${prefix}-width`, `${kind} wall opening width`);
    const height = lengthInput(`${prefix}-height`, `${kind} wall opening height`);
    const unit = unitSelect(`${prefix}-unit`, system, 'inches');
    const part = element('select', { className: 'schedule-part', attributes: { 'data-field': `${prefix}-part`, 'aria-label': 'Part' } });
    part.append(new Option('Base', 'base'));
    row.append(element('span', { className: 'schedule-cell', children: [width, height, unit] }),
      part, stepper(`${prefix}-allocation`, '% In Part', '100', PERCENT_STEP, '%'), stepper(`${prefix}-quantity`, `${kind} wall opening quantity`, '0', 1), clearButton());
    measured.push([width, unit], [height, unit]);
  }
  for (const [input, select] of measured) enhanceMeasurementField(input, select);
  return row;
}

/**
 * @param {HTMLElement} row
 * @param {ScheduleTable} table
 */
const sizesPositive = (row, table) => TABLES[table].sizes.every((field) => measurementInches(/** @type {HTMLInputElement} */ (control(row, field))) > 0);

/**
 * Puts a row back to the values of a new row, keeping its units.
 * @param {HTMLElement} row
 * @param {ScheduleTable} table
 */
function resetRow(row, table) {
  for (const field of TABLES[table].sizes) control(row, field).value = '0';
  control(row, TABLES[table].quantity).value = '0';
  const allocation = row.querySelector('[data-field$="-allocation"]');
  if (allocation instanceof HTMLInputElement) allocation.value = '100';
  const part = row.querySelector('[data-field$="-part"]');
  if (part instanceof HTMLSelectElement) part.value = 'base';
  for (const attribute of Object.values(ROW_ATTRIBUTES)) row.removeAttribute(attribute);
  refreshRow(row);
}

/** @param {HTMLElement} row */
function refreshRow(row) {
  for (const input of row.querySelectorAll('input.measurement-input')) refreshMeasurementField(/** @type {HTMLInputElement} */ (input));
}

/**
 * Copies the size fields (and their unit) of one row into another.
 * @param {HTMLElement} from
 * @param {HTMLElement} to
 * @param {ScheduleTable} table
 */
function copySizes(from, to, table) {
  for (const field of TABLES[table].sizes) {
    const source = /** @type {HTMLInputElement} */ (control(from, field));
    const target = /** @type {HTMLInputElement} */ (control(to, field));
    const sourceUnit = unitSelectOf(source);
    const targetUnit = unitSelectOf(target);
    const unitChanged = Boolean(sourceUnit && targetUnit && targetUnit.value !== sourceUnit.value);
    if (unitChanged && sourceUnit && targetUnit) targetUnit.value = sourceUnit.value;
    if (target.value !== source.value) target.value = source.value;
    else if (!unitChanged) continue;
    refreshMeasurementField(target);
  }
}

/**
 * Builds the five schedules and answers their controls.
 * @param {object} options
 * @param {() => UnitSystem} options.system
 * @param {() => { hasBase: boolean, monoTop: boolean, risers: boolean }} options.structure what the tab stacks: a base, a mono top, risers
 * @param {() => void} options.onChange a row rule changed the rows (the workspace recalculates)
 */
export function createSchedules({ system, structure, onChange }) {
  /** @type {Record<ScheduleTable, HTMLElement>} */
  const bodies = /** @type {Record<ScheduleTable, HTMLElement>} */ ({});
  /** @type {Record<ScheduleTable, HTMLElement>} */
  const sections = /** @type {Record<ScheduleTable, HTMLElement>} */ ({});
  for (const table of SCHEDULE_TABLES) {
    const body = element('div', { className: 'schedule-body', attributes: { id: TABLES[table].id } });
    const head = element('div', { className: 'schedule-head', children: HEADINGS[table].map((names) => element('span', {
      className: 'schedule-heading', children: names.flatMap((text, index) => [...(index ? [' × '] : []), element('span', { text })]),
    })) });
    bodies[table] = body;
    sections[table] = element('div', { className: `schedule schedule-${table.replaceAll('_', '-')}`, children: [head, body] });
    body.append(rowElement(table, system()));
  }

  /** @param {ScheduleTable} table */
  const rows = (table) => /** @type {HTMLElement[]} */ ([...bodies[table].querySelectorAll(`[${TABLES[table].marker}]`)]);

  /**
   * @param {ScheduleTable} table
   * @param {HTMLElement | null} [before]
   */
  function addRow(table, before = null) {
    const row = rowElement(table, system());
    bodies[table].insertBefore(row, before);
    if (WALL_TABLES.includes(table)) fillPartSelect(/** @type {HTMLSelectElement} */ (row.querySelector('.schedule-part')));
    return row;
  }

  /**
   * Removes a row, or resets it when it is the last one.
   * @param {HTMLElement} row
   * @param {ScheduleTable} table
   */
  function clearLine(row, table) {
    if (rows(table).length > 1) row.remove();
    else resetRow(row, table);
  }

  // The parts a wall opening can go through, from the riser rows.
  const riserHeights = () => rows('risers').map((row) => measurementInches(/** @type {HTMLInputElement} */ (control(row, 'riser-height'))));
  const parts = () => {
    const shape = structure();
    return wallOpeningParts(shape.risers ? riserHeights() : [], shape);
  };

  /** @param {HTMLSelectElement} select */
  function fillPartSelect(select, options = parts()) {
    const value = select.value || 'base';
    const drawn = [...select.options].map((option) => `${option.value}=${option.text}`).join('|');
    const wanted = options.map((option) => `${option.value}=${option.label}`).join('|');
    if (drawn !== wanted) select.replaceChildren(...options.map((option) => new Option(option.label, option.value)));
    // A part that went away (a riser cleared) stays chosen until the user picks another.
    if (!options.some((option) => option.value === value)) select.append(new Option(value, value));
    if (select.value !== value) select.value = value;
  }

  function refreshRiserLetters() {
    const letters = riserLetters(riserHeights(), structure().hasBase);
    rows('risers').forEach((row, index) => {
      const marker = /** @type {HTMLElement} */ (row.querySelector('.riser-letter'));
      setText(marker, letters[index]);
    });
  }

  function refreshPartOptions() {
    const options = parts();
    for (const table of WALL_TABLES) {
      for (const row of rows(table)) fillPartSelect(/** @type {HTMLSelectElement} */ (row.querySelector('.schedule-part')), options);
    }
  }

  /**
   * Adds, updates or removes continuation rows; answers whether an opening is left short.
   */
  function applyContinuations() {
    const riserParts = parts().filter((part) => part.value.startsWith('riser-')).map((part) => part.value);
    let split = false;
    for (const table of WALL_TABLES) {
      const prefix = table === 'wall_round_openings' ? 'wall-round' : 'wall-rect';
      const list = rows(table);
      for (const row of list) {
        if (!row.getAttribute(ROW_ATTRIBUTES.wall_opening_group_id)) row.setAttribute(ROW_ATTRIBUTES.wall_opening_group_id, newGroupId());
      }
      const plan = planContinuations(list.map((row) => ({
        group: /** @type {string} */ (row.getAttribute(ROW_ATTRIBUTES.wall_opening_group_id)),
        part: control(row, `${prefix}-part`).value,
        percent: clampPercent(control(row, `${prefix}-allocation`).value),
        complete: sizesPositive(row, table) && clampQuantity(control(row, `${prefix}-quantity`).value) > 0,
        autoFilled: row.getAttribute(ROW_ATTRIBUTES.wall_opening_auto_fill) === 'true',
      })), riserParts);
      split ||= plan.split;
      for (const change of plan.changes) {
        if (change.type === 'remove') {
          list[change.index].remove();
          continue;
        }
        const source = list[change.source];
        const target = change.type === 'update' ? list[change.index] : addRow(table, list[change.after].nextElementSibling instanceof HTMLElement ? /** @type {HTMLElement} */ (list[change.after].nextElementSibling) : null);
        if (change.type === 'add') {
          target.setAttribute(ROW_ATTRIBUTES.wall_opening_group_id, /** @type {string} */ (source.getAttribute(ROW_ATTRIBUTES.wall_opening_group_id)));
          target.setAttribute(ROW_ATTRIBUTES.wall_opening_auto_fill, 'true');
          target.setAttribute(ROW_ATTRIBUTES.wall_opening_continuation, 'true');
          control(target, `${prefix}-part`).value = change.part;
        }
        copySizes(source, target, table);
        for (const [name, value] of [['quantity', control(source, `${prefix}-quantity`).value], ['allocation', String(change.percent)]]) {
          const input = control(target, `${prefix}-${name}`);
          if (input.value !== value) input.value = value;
        }
      }
    }
    return split;
  }

  /**
   * One piece per row: a quantity n > 1 leaves 1 here and n − 1 copies (risers on top of
   * the schedule, openings after the row); 0 clears the line.
   * @param {HTMLElement} row
   * @param {ScheduleTable} table
   * @param {number} quantity
   */
  function splitRow(row, table, quantity) {
    if (quantity === 0) {
      clearLine(row, table);
      return;
    }
    control(row, TABLES[table].quantity).value = '1';
    for (let copy = 1; copy < quantity; copy++) {
      const added = addRow(table, table === 'risers' ? rows(table)[0] : /** @type {HTMLElement | null} */ (row.nextElementSibling));
      copySizes(row, added, table);
      control(added, TABLES[table].quantity).value = '1';
    }
  }

  /**
   * @param {HTMLElement} row
   * @param {ScheduleTable} table
   * @param {string} field
   * @param {boolean} committed a change event (the field was left), not a keystroke
   */
  function onFieldEdited(row, table, field, committed) {
    const config = TABLES[table];
    const quantityInput = control(row, config.quantity);
    if (config.sizes.includes(field)) {
      if (field === 'wall-round-width') {
        const height = /** @type {HTMLInputElement} */ (control(row, 'wall-round-height'));
        height.value = control(row, field).value;
        refreshMeasurementField(height);
      }
      quantityInput.value = String(quantityAfterResize(sizesPositive(row, table), clampQuantity(quantityInput.value)));
    } else if (field === config.quantity) {
      // An emptied field waits for the user to leave it.
      if (!committed && quantityInput.value.trim() === '') return;
      const quantity = clampQuantity(quantityInput.value);
      if (config.onePerRow && quantity !== 1) splitRow(row, table, quantity);
      else quantityInput.value = String(quantity);
    } else if (field.endsWith('-allocation')) {
      if (committed || control(row, field).value.trim() !== '') {
        if (committed) control(row, field).value = String(clampPercent(control(row, field).value));
        row.removeAttribute(ROW_ATTRIBUTES.wall_opening_auto_fill);
      }
    }
  }

  for (const table of SCHEDULE_TABLES) {
    const body = bodies[table];
    for (const [type, committed] of /** @type {const} */ ([['input', false], ['change', true]])) {
      body.addEventListener(type, (event) => {
        const target = event.target;
        if (!(target instanceof HTMLInputElement || target instanceof HTMLSelectElement)) return;
        const row = target.closest(`[${TABLES[table].marker}]`);
        const field = target.getAttribute('data-field');
        if (!(row instanceof HTMLElement) || !field) return;
        onFieldEdited(row, table, field, committed);
        onChange();
      });
    }
    body.addEventListener('click', (event) => {
      const target = event.target instanceof Element ? event.target : null;
      const row = target?.closest(`[${TABLES[table].marker}]`);
      if (!(row instanceof HTMLElement) || !target) return;
      const stepButton = target.closest('[data-step-field]');
      if (stepButton) {
        const field = /** @type {string} */ (stepButton.getAttribute('data-step-field'));
        const input = control(row, field);
        const step = Number(stepButton.getAttribute('data-step'));
        input.value = String(field.endsWith('-allocation') ? clampPercent(String(clampPercent(input.value) + step)) : clampQuantity(String(clampQuantity(input.value) + step)));
        input.dispatchEvent(new Event('input', { bubbles: true }));
        input.dispatchEvent(new Event('change', { bubbles: true }));
      } else if (target.closest('.schedule-clear-btn')) {
        clearLine(row, table);
        onChange();
      }
    });
  }
  wireRiserDragging(bodies.risers, () => rows('risers'));

  return {
    sections,
    bodies,
    rows,
    /** @param {ScheduleTable} table */
    addRow: (table) => { addRow(table, table === 'risers' ? rows(table)[0] : null); onChange(); },
    /**
     * Adds or removes rows at the end (form-state apply). Wall tables take the riser
     * parts first: the risers are filled before them.
     * @param {ScheduleTable} table
     * @param {number} count
     */
    setRowCount(table, count) {
      if (WALL_TABLES.includes(table)) refreshPartOptions();
      let list = rows(table);
      while (list.length < count) { addRow(table); list = rows(table); }
      while (list.length > Math.max(1, count)) { /** @type {HTMLElement} */ (list.pop()).remove(); }
    },
    /** One new row, keeping the units of the system. @param {ScheduleTable} table */
    resetTable(table) {
      const [first, ...rest] = rows(table);
      for (const row of rest) row.remove();
      first.replaceWith(rowElement(table, system()));
      if (WALL_TABLES.includes(table)) refreshPartOptions();
    },
    refreshRiserLetters,
    refreshPartOptions,
    applyContinuations,
  };
}

/**
 * Riser rows move by dragging their handle: the row follows the pointer among its
 * neighbours and the stack is recalculated when it is dropped. Arrow Up and Arrow Down on
 * a focused handle move its row one place.
 * @param {HTMLElement} body
 * @param {() => HTMLElement[]} rows
 */
function wireRiserDragging(body, rows) {
  /** @param {Element} row announced as a change of the row, which recalculates and autosaves */
  const announceMove = (row) => row.querySelector('[data-field="riser-height"]')?.dispatchEvent(new Event('change', { bubbles: true }));
  body.addEventListener('keydown', (event) => {
    const handle = event.target instanceof HTMLElement && event.target.matches('.riser-drag-handle') ? event.target : null;
    const row = handle?.closest('.schedule-row');
    if (!handle || !row || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    const risers = rows();
    const neighbour = risers[risers.indexOf(/** @type {HTMLElement} */ (row)) + (event.key === 'ArrowUp' ? -1 : 1)];
    if (!neighbour) return;
    if (event.key === 'ArrowUp') neighbour.before(row);
    else neighbour.after(row);
    handle.focus();
    announceMove(row);
  });
  body.addEventListener('pointerdown', (event) => {
    const handle = event.target instanceof Element ? event.target.closest('.riser-drag-handle') : null;
    const row = handle?.closest('.schedule-row');
    if (!handle || !(row instanceof HTMLElement) || event.button !== 0) return;
    event.preventDefault();
    row.classList.add('is-dragging');
    // Moving the row drops any pointer capture, so the window follows the pointer.
    const move = (/** @type {PointerEvent} */ moveEvent) => {
      for (const other of rows()) {
        if (other === row) continue;
        const box = other.getBoundingClientRect();
        const middle = box.top + box.height / 2;
        const isAbove = Boolean(other.compareDocumentPosition(row) & Node.DOCUMENT_POSITION_FOLLOWING);
        if (isAbove && moveEvent.clientY < middle) { other.before(row); break; }
        if (!isAbove && moveEvent.clientY > middle) other.after(row);
      }
    };
    const end = () => {
      window.removeEventListener('pointermove', move);
      window.removeEventListener('pointerup', end);
      window.removeEventListener('pointercancel', end);
      row.classList.remove('is-dragging');
      announceMove(row);
    };
    window.addEventListener('pointermove', move);
    window.addEventListener('pointerup', end);
    window.addEventListener('pointercancel', end);
  });
}
