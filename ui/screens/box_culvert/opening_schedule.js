// The two wall-opening schedules of the Box Culvert tab: rows with size, unit, part, share
// and quantity, a preset list on the width, "Clear line" and "Save opening".
import { element, button } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS } from '../../framework/measure/units.js';
import { stepValue } from '../../framework/measure/rounding.js';
import { stepperField, flashCopied } from '../../components/calculator_fields/panel_controls.js';
import { openingAllocation, openingQuantity } from './box_culvert_model.js';
import { afterTyping, emptyOpeningRow, isInactiveRow, savableSize, withPreset, withUnit } from './wall_openings.js';
import { presetList as listedPresets } from '../../components/opening_presets/preset_records.js';

/** @typedef {import('./box_culvert_model.js').OpeningRow} OpeningRow */
/** @typedef {import('../../components/opening_presets/preset_records.js').OpeningPresetSet} OpeningPresetSet */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */
/** @typedef {'round' | 'rect'} ScheduleKind */

const PRESET_LIST_WIDTH_PX = 280;
const PARTS = [['base', 'Base'], ['top', 'Top'], ['side', 'Side']];
const TEXTS = {
  round: { heading: 'Round/Elliptical Width', phrase: 'choose a round wall opening', add: 'Add round or elliptical wall opening', noun: 'round', preset: /** @type {const} */ ('wall_round') },
  rect: { heading: 'Rectangular Width', phrase: 'choose a rectangular wall opening', add: 'Add rectangular wall opening', noun: 'rectangular', preset: /** @type {const} */ ('wall_rect') },
};

/** "choose a round wall opening" → "Choose a Round Wall Opening": every word capitalised but "a". @param {string} phrase */
function listTitle(phrase) {
  return phrase.split(' ').map((word, index) => (word === 'a' && index > 0 ? word : word[0].toUpperCase() + word.slice(1))).join(' ');
}

/**
 * @param {ScheduleKind} kind
 * @param {{ system: () => UnitSystem, presets: () => OpeningPresetSet, onChange: () => void, onSavePreset: (kind: 'wall_round' | 'wall_rect', size: { width_in: number, height_in: number }) => void, onDeletePreset: (kind: 'wall_round' | 'wall_rect', key: string) => void }} hooks
 */
export function createOpeningSchedule(kind, hooks) {
  const texts = TEXTS[kind];
  const body = element('tbody');
  const table = element('table', { className: 'box-culvert-openings-table', attributes: { id: `box-culvert-${kind}-openings-schedule` }, children: [
    element('thead', { children: [element('tr', { children: [texts.heading, 'Height', 'Unit', 'Part', '% In Part', 'Qty', ''].map((text) => element('th', { text, attributes: { scope: 'col' } })) })] }),
    body,
  ] });
  const add = button({ className: 'btn box-culvert-add-opening', title: texts.add, attributes: { id: `add-box-culvert-${kind}-opening-btn` }, children: [iconElement('plus', 14), element('span', { text: texts.add })] });
  /** @type {{ row: OpeningRow, tr: HTMLTableRowElement, refresh: () => void, refreshPresets: () => void }[]} */
  let lines = [];

  const field = (/** @type {string} */ name) => `box-culvert-${kind}-${name}`;

  /** @param {OpeningRow} initial */
  const line = (initial) => {
    const n = lines.length + 1;
    const entry = { row: { ...initial }, tr: element('tr', { attributes: { [`data-box-culvert-${kind}-opening-row`]: '' } }), refresh: () => {}, refreshPresets: () => {} };
    const numberInput = (/** @type {string} */ name, /** @type {string} */ label) => element('input', { className: 'box-culvert-size-input', attributes: {
      id: `box-culvert-${kind}-${n}-${name}`, type: 'text', inputmode: 'decimal', autocomplete: 'off', 'data-field': field(name), 'aria-label': label,
    } });
    const width = numberInput('width', texts.heading);
    const height = numberInput('height', 'Height');
    const unit = element('select', { className: 'box-culvert-row-select', attributes: { id: `box-culvert-${kind}-${n}-unit`, 'data-field': field('unit'), 'aria-label': 'Unit' } });
    const part = element('select', { className: 'box-culvert-row-select', attributes: { id: `box-culvert-${kind}-${n}-part`, 'data-field': field('part'), 'aria-label': 'Part' } });
    part.append(...PARTS.map(([value, label]) => new Option(label, value)));
    const allocation = stepperField(`box-culvert-${kind}-${n}-allocation`, {
      decrease: 'Decrease percent in part', increase: 'Increase percent in part',
      step: (value, direction) => stepValue(Number.isFinite(value) ? value : 100, 5, direction, 0, 100),
    });
    allocation.input.setAttribute('data-field', field('allocation'));
    allocation.input.setAttribute('aria-label', '% In Part');
    const quantity = stepperField(`box-culvert-${kind}-${n}-quantity`, {
      decrease: 'Decrease quantity', increase: 'Increase quantity',
      step: (value, direction) => stepValue(Number.isFinite(value) ? value : 0, 1, direction, 0, 99),
    });
    quantity.input.setAttribute('data-field', field('quantity'));
    quantity.input.setAttribute('aria-label', 'Qty');

    const phrase = texts.phrase;
    const presetSelect = element('select', { attributes: { 'aria-label': phrase[0].toUpperCase() + phrase.slice(1) } });
    const presetHolder = element('span', { className: 'box-culvert-preset', children: [presetSelect] });
    const presetList = createOptionDropdown(presetSelect, { onDelete: (key) => hooks.onDeletePreset(texts.preset, key) });
    presetList.trigger.title = phrase[0].toUpperCase() + phrase.slice(1);
    // The trigger is only a chevron: the list opens wide enough for its labels.
    presetList.trigger.addEventListener('click', () => {
      const list = /** @type {HTMLElement | null} */ (document.querySelector('.option-dropdown-list'));
      if (!list || presetList.trigger.getAttribute('aria-expanded') !== 'true') return;
      const left = presetList.trigger.getBoundingClientRect().left;
      list.style.width = `${PRESET_LIST_WIDTH_PX}px`;
      list.style.left = `${Math.max(4, Math.min(left, window.innerWidth - PRESET_LIST_WIDTH_PX - 4))}px`;
    });
    entry.refreshPresets = () => {
      const presets = listedPresets(hooks.presets(), texts.preset);
      presetList.render([{ value: '', label: listTitle(phrase) }, ...presets.map((preset) => ({ value: preset.key, label: preset.label, deleteLabel: 'Delete opening preset' }))], '');
    };
    presetSelect.addEventListener('change', () => {
      const preset = listedPresets(hooks.presets(), texts.preset).find((item) => item.key === presetSelect.value);
      presetSelect.value = '';
      if (!preset) return;
      entry.row = withPreset(entry.row, preset, hooks.system());
      write();
      hooks.onChange();
    });

    const clear = button({ className: 'calculator-panel-toggle', title: 'Clear line', children: [iconElement('rotate-ccw', 14)] });
    const save = button({ className: 'calculator-panel-toggle', title: 'Save opening', label: `Save ${texts.noun} opening preset`, children: [iconElement('pin', 14)] });
    clear.addEventListener('click', () => {
      entry.row = emptyOpeningRow(hooks.system());
      write();
      hooks.onChange();
    });
    save.addEventListener('click', () => {
      const size = savableSize(entry.row);
      if (!size) return;
      hooks.onSavePreset(texts.preset, size);
      save.setAttribute('aria-label', 'Wall opening preset saved');
      flashCopied(save, 'pin');
      setTimeout(() => save.setAttribute('aria-label', `Save ${texts.noun} opening preset`), 900);
    });

    const fillUnits = () => {
      const units = SYSTEM_LENGTH_UNITS[hooks.system()];
      unit.replaceChildren(...units.map((choice) => new Option(LENGTH_UNITS[choice].label, choice)));
      if (!units.includes(/** @type {any} */ (entry.row.unit))) unit.append(new Option(LENGTH_UNITS[/** @type {'feet'} */ (entry.row.unit)]?.label ?? entry.row.unit, entry.row.unit));
    };
    /** Writes the row into its fields (all but `except`). @param {HTMLElement | null} [except] */
    const write = (except = null) => {
      fillUnits();
      const { row } = entry;
      for (const [input, value] of /** @type {const} */ ([[width, row.width], [height, row.height], [allocation.input, row.allocation], [quantity.input, row.quantity]])) {
        if (input !== except) input.value = value;
      }
      unit.value = row.unit;
      part.value = row.part;
      entry.refresh();
    };
    entry.refresh = () => {
      entry.tr.classList.toggle('is-inactive-row', isInactiveRow(entry.row));
      save.hidden = !savableSize(entry.row);
    };

    entry.tr.addEventListener('input', (event) => {
      const target = event.target;
      if (!(target instanceof HTMLInputElement)) return;
      const name = /** @type {'width' | 'height' | 'quantity' | 'allocation'} */ (target.getAttribute('data-field')?.slice(field('').length));
      entry.row = afterTyping({ ...entry.row, [name]: target.value }, name, kind === 'round');
      write(target);
    });
    entry.tr.addEventListener('change', (event) => {
      const target = event.target;
      if (target === unit) {
        entry.row = withUnit(entry.row, unit.value, kind === 'round');
        write();
      } else if (target === part) {
        entry.row = { ...entry.row, part: part.value };
      } else if (target === allocation.input) {
        allocation.input.value = String(openingAllocation(allocation.input.value));
        entry.row = { ...entry.row, allocation: allocation.input.value };
      } else if (target === quantity.input) {
        quantity.input.value = String(openingQuantity(quantity.input.value));
        entry.row = { ...entry.row, quantity: quantity.input.value, quantityManual: true };
      }
      entry.refresh();
    });

    const cell = (/** @type {(Node | string)[]} */ children, className = '') => element('td', { className, children });
    entry.tr.append(
      cell([element('span', { className: 'box-culvert-width-cell', children: [width, presetHolder] })]),
      cell([height]), cell([unit]), cell([part]), cell([allocation.field]), cell([quantity.field]),
      cell([element('div', { className: 'box-culvert-row-actions', children: [clear, save] })]),
    );
    write();
    entry.refreshPresets();
    return entry;
  };

  return {
    table,
    add,
    /** @returns {OpeningRow[]} */
    rows: () => lines.map((entry) => ({ ...entry.row })),
    /** @param {OpeningRow[]} rows at least one is kept */
    setRows(rows) {
      lines = [];
      body.replaceChildren();
      for (const row of rows.length ? rows : [emptyOpeningRow(hooks.system())]) {
        const entry = line(row);
        lines.push(entry);
        body.append(entry.tr);
      }
    },
    append() {
      const entry = line(emptyOpeningRow(hooks.system()));
      lines.push(entry);
      body.append(entry.tr);
    },
    /** Converts every row into the unit system. @param {(row: OpeningRow) => OpeningRow} convert */
    convertRows(convert) {
      this.setRows(lines.map((entry) => convert(entry.row)));
    },
    refreshPresets() {
      for (const entry of lines) entry.refreshPresets();
    },
  };
}
