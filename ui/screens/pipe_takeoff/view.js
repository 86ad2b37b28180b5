// The Pipe Qty tab: the category strip, the list of runs, the totals per pipe and the CSV
// exchange. The list draws only the rows in and near its scrolled view, reusing each
// line's row while the line is unchanged, so that a takeoff of thousands of runs stays quick.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement, drawIcons } from '../../framework/widgets/icons.js';
import { hasHost, invoke } from '../../framework/host/host.js';
import { onPageLeave } from '../../framework/host/page_leave.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { showLengthEntryError } from '../../framework/measure/length_entry_error.js';
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import { PIPE_TAKEOFF_STATE_KEY } from './defaults.js';
import { PIPE_CATALOG_CHANGED_EVENT, readCatalog, storeCatalog } from './catalog_store.js';
import {
  catalogCategories, checkActiveCategory, firstPipeOf, normaliseCatalog, sizeInUnit, snapSize, stepSize,
  suffixFor, typedSizeToInches, warningSize,
} from './pipe_catalog.js';
import {
  blankEntry, formatLength, isMissingSize, lengthFieldText, nextMissingSizeAt, normaliseState, pipeTotals, readTypedLength,
  storedState, withMissingSizeRecord, withSize,
} from './pipe_entries.js';
import { decodeCsvBytes, importedTakeoff, readPipeCsv, writePipeCsv } from './pipe_csv.js';
import { categoryKey, toggleCategoryList } from './category_dropdown.js';

/** @typedef {import('./pipe_entries.js').PipeEntry} PipeEntry */
/** @typedef {import('./pipe_entries.js').TakeoffState} TakeoffState */
/** @typedef {import('./pipe_entries.js').LengthUnit} LengthUnit */
/** @typedef {import('./pipe_catalog.js').PipeCatalog} PipeCatalog */
/**
 * @typedef {object} LineRow
 * @property {HTMLTableRowElement} row
 * @property {HTMLButtonElement} reviewed
 * @property {HTMLInputElement} page
 * @property {HTMLInputElement} length
 * @property {HTMLElement} lengthMark
 * @property {HTMLInputElement} size
 * @property {HTMLElement} sizeMark
 * @property {HTMLButtonElement} previousSize
 * @property {HTMLButtonElement} nextSize
 * @property {HTMLInputElement} category
 * @property {HTMLButtonElement} categoryTrigger
 * @property {HTMLElement} categoryLabel
 * @property {HTMLButtonElement} insertBefore
 * @property {HTMLButtonElement} insertAfter
 * @property {HTMLButtonElement} remove
 * @property {PipeEntry | null} entry the entry it shows
 * @property {number} index
 * @property {number} version the drawing version it was drawn with
 */

const WIDE_WINDOW_PX = 1500;
const WARNING_MS = 6000;
const SAVE_DELAY_MS = 350;
const OVERSCAN_ROWS = 12;
const FALLBACK_ROW_HEIGHT = 42;
const FIELD_ATTRIBUTE = 'data-pipe-takeoff-field';
const ACTION_ATTRIBUTE = 'data-pipe-takeoff-action';

/** @param {LengthUnit} unit */
const unitMark = (unit) => (unit === 'meters' ? 'm' : 'ft');

/**
 * Builds the tab in its pane and restores the stored takeoff.
 * @param {HTMLElement} pane
 */
export function buildPipeTakeoffView(pane) {
  linkStylesheet(new URL('./pipe_takeoff.css', import.meta.url).href);

  /** @type {TakeoffState} */
  let state = loadState();
  let catalog = readCatalog();
  let version = 0;
  /** @type {Map<string, LineRow>} */
  const rows = new Map();
  let rowHeight = 0;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let saveTimer;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let missingTimer;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let statusTimer;
  let frameRequested = false;

  // ----- markup -----
  const typeButtons = element('div', { className: 'pipe-takeoff-type-buttons', attributes: { id: 'pipe-takeoff-type-buttons', role: 'group', 'aria-label': 'Pipe categories' } });
  const unitButtons = /** @type {const} */ (['feet', 'meters']).map((unit) => button({
    className: 'unit-toggle-btn', text: unitMark(unit), attributes: { 'data-pipe-takeoff-length-unit': unit, 'aria-pressed': 'false' },
  }));
  const importButton = button({ className: 'btn', children: [iconElement('upload', 14), 'Import Pipes'], attributes: { id: 'load-pipe-takeoff-btn' } });
  const exportButton = button({ className: 'btn', children: [iconElement('download', 14), 'Export Pipes'], attributes: { id: 'save-pipe-takeoff-btn' } });
  const clearButton = button({ className: 'btn', children: [iconElement('eraser', 14), 'Clear All'], attributes: { id: 'clear-pipe-takeoff-btn' } });
  const status = element('div', { className: 'pipe-takeoff-file-status', attributes: { id: 'pipe-takeoff-file-status', role: 'status', 'aria-live': 'polite' } });
  const toolbar = element('div', {
    className: 'pipe-takeoff-toolbar',
    children: [
      typeButtons,
      element('div', { className: 'pipe-takeoff-actions', children: [
        element('div', { className: 'unit-toggle', attributes: { role: 'group', 'aria-label': 'Length unit' }, children: unitButtons }),
        importButton, exportButton, clearButton,
      ] }),
    ],
  });

  const lengthHeadingUnit = element('span', { attributes: { id: 'pipe-takeoff-length-heading-unit' } });
  const totalHeadingUnit = element('span', { attributes: { id: 'pipe-takeoff-total-length-heading-unit' } });
  // Tab walks every control of a line, its Reviewed button and line tools included.
  const entryBody = element('tbody', { attributes: { id: 'pipe-takeoff-entry-body' } });
  const topSpacer = spacerRow();
  const bottomSpacer = spacerRow();
  entryBody.append(topSpacer, bottomSpacer);
  const headings = (/** @type {(string | Node)[][]} */ cells) => element('thead', {
    children: [element('tr', { children: cells.map((cell) => element('th', { children: cell })) })],
  });
  const listScroll = element('div', {
    className: 'pipe-takeoff-list-scroll',
    children: [element('table', { className: 'pipe-takeoff-table pipe-takeoff-entry-table', children: [
      headings([['Reviewed'], ['Page'], ['Pipe Length (', lengthHeadingUnit, ')'], ['Pipe Size'], ['Pipe Type'], ['Line Tools']]),
      entryBody,
    ] })],
  });
  const keyboardNote = element('p', { className: 'pipe-takeoff-keyboard-note', text: 'Press Down Arrow to add next pipe.', attributes: { id: 'pipe-takeoff-keyboard-note' } });
  const totalBody = element('tbody', { attributes: { id: 'pipe-takeoff-size-total-body' } });
  const listToggle = button({ className: 'pipe-takeoff-panel-toggle', attributes: { id: 'pipe-takeoff-list-toggle' } });
  const totalsToggle = button({ className: 'pipe-takeoff-panel-toggle', attributes: { id: 'pipe-takeoff-totals-toggle' } });
  const listPanel = element('section', { className: 'pipe-takeoff-panel pipe-takeoff-list-panel', children: [
    element('div', { className: 'pipe-takeoff-panel-header', children: [element('h3', { text: 'Pipe List' }), listToggle] }),
    element('div', { className: 'pipe-takeoff-panel-body', children: [listScroll, keyboardNote] }),
  ] });
  const totalsPanel = element('section', { className: 'pipe-takeoff-panel pipe-takeoff-totals-panel', children: [
    element('div', { className: 'pipe-takeoff-panel-header', children: [element('h3', { text: 'Pipe Totals' }), totalsToggle] }),
    element('div', { className: 'pipe-takeoff-panel-body pipe-takeoff-totals-scroll', children: [
      element('table', { className: 'pipe-takeoff-table pipe-takeoff-total-table', children: [
        headings([['Pipe'], ['Total Length (', totalHeadingUnit, ')'], ['Run Count'], ['Longest Run'], ['Shortest Run']]),
        totalBody,
      ] }),
    ] }),
  ] });
  const layout = element('div', { className: 'pipe-takeoff-layout', children: [listPanel, totalsPanel] });
  pane.append(toolbar, status, layout);

  // ----- state -----
  function loadState() {
    const unitSystemDefault = getSettings().unitSystem === 'metric' ? 'meters' : 'feet';
    let raw;
    try {
      raw = readStoredJson(PIPE_TAKEOFF_STATE_KEY);
    } catch (error) {
      console.error('Failed to load pipe takeoff state:', error);
    }
    return normaliseState(raw, { unitSystemDefault, nowMs: Date.now() });
  }

  function saveNow() {
    clearTimeout(saveTimer);
    saveTimer = undefined;
    try {
      writeStoredJson(PIPE_TAKEOFF_STATE_KEY, storedState(state));
    } catch (error) {
      console.error('Failed to save pipe takeoff state:', error);
    }
  }
  // Local storage takes a long time over a takeoff of thousands of runs (150 ms for 10,000),
  // so a burst of keys is written once, when the typing pauses, and at the latest on leaving.
  function save() {
    clearTimeout(saveTimer);
    saveTimer = setTimeout(saveNow, SAVE_DELAY_MS);
  }
  onPageLeave(() => {
    if (saveTimer !== undefined) saveNow();
  });

  function checkActive() {
    const active = checkActiveCategory(catalog, { category: state.activeCategory, size: state.activeSize, suffix: state.activeSuffix });
    state.activeCategory = active.category;
    state.activeSize = active.size;
    state.activeSuffix = active.suffix;
  }

  /** @param {number} index @param {PipeEntry} entry */
  function replaceEntry(index, entry) {
    state.entries[index] = entry;
  }

  /** @param {string} id */
  const indexOf = (id) => state.entries.findIndex((entry) => entry.id === id);

  // ----- status line -----
  /**
   * @param {string} message
   * @param {{ warning?: boolean, expiresMs?: number }} [options]
   */
  function setStatus(message, { warning = false, expiresMs } = {}) {
    clearTimeout(statusTimer);
    status.classList.toggle('is-warning', warning);
    status.replaceChildren(...(warning && message ? [iconElement('triangle-alert', 14), element('span', { text: message }), iconElement('triangle-alert', 14)] : [message]));
    if (expiresMs) statusTimer = setTimeout(() => setStatus(''), expiresMs);
  }

  // ----- drawing -----
  function renderStrip() {
    const categories = catalogCategories(catalog);
    typeButtons.replaceChildren(...categories.map((category) => button({
      className: `pipe-takeoff-choice-btn${category.toLowerCase() === state.activeCategory.toLowerCase() ? ' active' : ''}`,
      text: category,
      attributes: { 'data-pipe-takeoff-category': category, 'data-pipe-takeoff-type': category, 'aria-pressed': String(category.toLowerCase() === state.activeCategory.toLowerCase()) },
    })));
  }

  function renderUnits() {
    const mark = unitMark(state.pipeLengthUnit);
    lengthHeadingUnit.textContent = mark;
    totalHeadingUnit.textContent = mark;
    for (const unitButton of unitButtons) {
      const active = unitButton.dataset.pipeTakeoffLengthUnit === state.pipeLengthUnit;
      unitButton.classList.toggle('active', active);
      unitButton.setAttribute('aria-pressed', String(active));
    }
  }

  function renderPanels() {
    layout.classList.toggle('pipe-list-collapsed', state.pipeListCollapsed);
    layout.classList.toggle('pipe-totals-collapsed', state.pipeTotalsCollapsed);
    listPanel.classList.toggle('is-collapsed', state.pipeListCollapsed);
    totalsPanel.classList.toggle('is-collapsed', state.pipeTotalsCollapsed);
    for (const [toggle, collapsed, words] of /** @type {const} */ ([[listToggle, state.pipeListCollapsed, 'pipe list'], [totalsToggle, state.pipeTotalsCollapsed, 'pipe totals']])) {
      const label = `${collapsed ? 'Show' : 'Hide'} ${words}`;
      toggle.title = label;
      toggle.setAttribute('aria-label', label);
      toggle.setAttribute('aria-expanded', String(!collapsed));
      toggle.replaceChildren(iconElement(collapsed ? 'plus' : 'minus', 14));
    }
  }

  /**
   * The totals table, redrawn only while the panel is open; rows are reused and only texts
   * that changed are written.
   */
  function renderTotals() {
    const nowMs = Date.now();
    scheduleMissingSizeCheck(nowMs);
    if (state.pipeTotalsCollapsed) return;
    const unit = state.pipeLengthUnit;
    /** @type {{ className: string, cells: string[] }[]} */
    const lines = [];
    let group = null;
    for (const total of pipeTotals(state.entries, { nowMs, sizeUnit: catalog.sizeUnit })) {
      if (total.group !== group) {
        group = total.group;
        lines.push({ className: 'pipe-takeoff-total-group-row', cells: [group] });
      }
      lines.push({ className: total.missing ? 'is-missing-size' : '', cells: [
        total.label, formatLength(total.totalFt, unit), String(total.count), formatLength(total.longestFt, unit), formatLength(total.shortestFt, unit),
      ] });
    }
    if (!lines.length) lines.push({ className: 'pipe-takeoff-total-empty', cells: ['No pipe runs with a size and length yet.'] });
    lines.forEach((line, index) => {
      let row = totalBody.rows[index];
      if (!row || row.cells.length !== line.cells.length) {
        const fresh = totalRow(line.cells.length);
        if (row) row.replaceWith(fresh);
        else totalBody.append(fresh);
        row = fresh;
      }
      if (row.className !== line.className) row.className = line.className;
      line.cells.forEach((text, cell) => {
        if (row.cells[cell].textContent !== text) row.cells[cell].textContent = text;
      });
    });
    while (totalBody.rows.length > lines.length) totalBody.deleteRow(-1);
  }

  /** A totals row of five cells, or a heading row of one spanning them. @param {number} cellCount */
  function totalRow(cellCount) {
    const classes = ['', 'pipe-takeoff-total-value', 'pipe-takeoff-total-count', 'pipe-takeoff-total-range', 'pipe-takeoff-total-range'];
    return element('tr', { children: cellCount === 1
      ? [element('td', { attributes: { colspan: '5' } })]
      : classes.map((className) => element('td', { className })) });
  }

  /** @param {number} nowMs */
  function scheduleMissingSizeCheck(nowMs) {
    clearTimeout(missingTimer);
    const due = nextMissingSizeAt(state.entries, nowMs);
    if (due !== null) missingTimer = setTimeout(() => renderAll(), Math.min(due - nowMs + 5, 2 ** 31 - 1));
  }

  /** @param {LineRow} line @param {PipeEntry} entry @param {number} index */
  function fillRow(line, entry, index) {
    const n = index + 1;
    const unit = state.pipeLengthUnit;
    line.row.dataset.pipeTakeoffEntryId = entry.id;
    line.row.classList.toggle('is-reviewed', entry.reviewed);
    line.row.classList.toggle('is-missing-size', isMissingSize(entry, Date.now()));
    line.reviewed.setAttribute('aria-pressed', String(entry.reviewed));
    const reviewedLabel = entry.reviewed ? `Line ${n} reviewed` : `Mark line ${n} reviewed`;
    line.reviewed.title = reviewedLabel;
    line.reviewed.setAttribute('aria-label', reviewedLabel);
    line.reviewed.classList.toggle('active', entry.reviewed);
    setValue(line.page, entry.page);
    line.page.setAttribute('aria-label', `Line ${n} page`);
    setValue(line.length, lengthFieldText(entry.lengthFt, unit));
    line.length.setAttribute('aria-label', `Line ${n} length in ${unitMark(unit)}`);
    line.lengthMark.textContent = unit === 'meters' ? '' : "'";
    line.lengthMark.hidden = unit === 'meters';
    showLengthEntryError(line.length, unit);
    setValue(line.size, entry.size ? sizeInUnit(entry.size, catalog.sizeUnit) : '');
    line.size.setAttribute('aria-label', `Line ${n} pipe size`);
    line.sizeMark.hidden = catalog.sizeUnit !== 'inches';
    line.previousSize.title = `Previous pipe size for line ${n}`;
    line.previousSize.setAttribute('aria-label', line.previousSize.title);
    line.nextSize.title = `Next pipe size for line ${n}`;
    line.nextSize.setAttribute('aria-label', line.nextSize.title);
    line.category.value = entry.category;
    line.categoryLabel.textContent = entry.category;
    line.categoryTrigger.setAttribute('aria-label', `Line ${n} pipe type`);
    line.insertBefore.title = `Insert above line ${n}`;
    line.insertBefore.setAttribute('aria-label', line.insertBefore.title);
    line.insertAfter.title = `Insert below line ${n}`;
    line.insertAfter.setAttribute('aria-label', line.insertAfter.title);
    line.remove.title = `Delete line ${n}`;
    line.remove.setAttribute('aria-label', line.remove.title);
    const last = index === state.entries.length - 1;
    line.length.toggleAttribute('data-own-arrow-down', last);
    line.entry = entry;
    line.index = index;
    line.version = version;
  }

  /** Rewrites a field unless the user is typing in it. @param {HTMLInputElement} input @param {string} value */
  function setValue(input, value) {
    if (input !== document.activeElement && input.value !== value) input.value = value;
  }

  function measuredRowHeight() {
    if (rowHeight) return rowHeight;
    const sample = rows.values().next().value;
    const height = sample?.row.getBoundingClientRect().height ?? 0;
    if (height > 0) rowHeight = height;
    return rowHeight || FALLBACK_ROW_HEIGHT;
  }

  /** The lines to draw: those in the scrolled view and a margin around it. */
  function visibleRange() {
    const height = measuredRowHeight();
    const viewHeight = listScroll.clientHeight || height * 20;
    const first = Math.max(0, Math.floor(listScroll.scrollTop / height) - OVERSCAN_ROWS);
    const last = Math.min(state.entries.length, Math.ceil((listScroll.scrollTop + viewHeight) / height) + OVERSCAN_ROWS);
    return { first, last: Math.max(last, Math.min(state.entries.length, first + 1)) };
  }

  function renderRows() {
    const { first, last } = visibleRange();
    /** @type {Set<string>} */
    const wanted = new Set();
    /** @type {HTMLTableRowElement[]} */
    const ordered = [];
    for (let index = first; index < last; index++) {
      const entry = state.entries[index];
      wanted.add(entry.id);
      let line = rows.get(entry.id);
      if (!line) {
        line = newRow();
        rows.set(entry.id, line);
      }
      if (line.entry !== entry || line.index !== index || line.version !== version) fillRow(line, entry, index);
      ordered.push(line.row);
    }
    for (const [id, line] of rows) {
      if (wanted.has(id)) continue;
      line.row.remove();
      rows.delete(id);
    }
    let cursor = topSpacer.nextSibling;
    for (const row of ordered) {
      if (row === cursor) cursor = cursor.nextSibling;
      else entryBody.insertBefore(row, cursor);
    }
    const height = measuredRowHeight();
    topSpacer.hidden = first === 0;
    bottomSpacer.hidden = last >= state.entries.length;
    /** @type {HTMLElement} */ (topSpacer.firstChild).style.height = `${first * height}px`;
    /** @type {HTMLElement} */ (bottomSpacer.firstChild).style.height = `${(state.entries.length - last) * height}px`;
    updateKeyboardNote();
  }

  function renderAll() {
    catalog = readCatalog();
    checkActive();
    version += 1;
    renderStrip();
    renderUnits();
    renderPanels();
    renderRows();
    renderTotals();
  }

  /** After a change of lines: the rows that changed and the totals. */
  function renderChange() {
    renderRows();
    renderTotals();
  }

  function updateKeyboardNote() {
    const focused = document.activeElement;
    const lastLine = rows.get(state.entries[state.entries.length - 1]?.id ?? '');
    keyboardNote.classList.toggle('is-ready', Boolean(lastLine && focused === lastLine.length && lastLine.length.value.trim()));
  }

  // ----- rows -----
  function newRow() {
    const iconButton = (/** @type {string} */ action, /** @type {HTMLElement} */ icon, /** @type {string} */ className) => button({
      className: `pipe-takeoff-icon-btn ${className}`, children: [icon], attributes: { [ACTION_ATTRIBUTE]: action },
    });
    const field = (/** @type {string} */ name, /** @type {string} */ className, /** @type {string} */ inputmode) => element('input', {
      className: `pipe-takeoff-input ${className}`,
      attributes: { type: 'text', [FIELD_ATTRIBUTE]: name, autocomplete: 'off', spellcheck: 'false', inputmode },
    });
    const reviewed = iconButton('toggle-reviewed', iconElement('check', 14), 'pipe-takeoff-reviewed-btn');
    const page = field('page', 'pipe-takeoff-page-input', 'text');
    const length = field('lengthFt', 'pipe-takeoff-length-input', 'decimal');
    const lengthMark = element('span', { className: 'pipe-takeoff-unit-mark', attributes: { 'aria-hidden': 'true' } });
    const size = field('size', 'pipe-takeoff-size-input', 'decimal');
    const sizeMark = element('span', { className: 'pipe-takeoff-unit-mark', text: '"', attributes: { 'aria-hidden': 'true' } });
    const previousSize = iconButton('step-size', iconElement('chevron-left', 14), 'pipe-takeoff-step-btn');
    previousSize.setAttribute('data-pipe-takeoff-size-direction', '-1');
    previousSize.tabIndex = -1;
    const nextSize = iconButton('step-size', iconElement('chevron-right', 14), 'pipe-takeoff-step-btn');
    nextSize.setAttribute('data-pipe-takeoff-size-direction', '1');
    nextSize.tabIndex = -1;
    const category = element('input', { attributes: { type: 'hidden', [FIELD_ATTRIBUTE]: 'category' } });
    const categoryLabel = element('span', { className: 'pipe-takeoff-category-label' });
    const categoryTrigger = button({
      className: 'pipe-takeoff-category-trigger',
      children: [categoryLabel, iconElement('chevron-down', 14)],
      attributes: { 'aria-haspopup': 'listbox', 'aria-expanded': 'false', 'data-pipe-takeoff-category-trigger': '' },
    });
    const insertBeforeButton = iconButton('insert-before', iconElement('arrow-up-to-line', 14), 'pipe-takeoff-tool-btn');
    const insertAfterButton = iconButton('insert-after', iconElement('arrow-down-to-line', 14), 'pipe-takeoff-tool-btn');
    const remove = iconButton('delete', iconElement('trash-2', 14), 'pipe-takeoff-tool-btn pipe-takeoff-delete-btn');
    const row = element('tr', { className: 'pipe-takeoff-entry-row', children: [
      element('td', { className: 'pipe-takeoff-reviewed-cell', children: [reviewed] }),
      element('td', { children: [page] }),
      element('td', { children: [element('span', { className: 'pipe-takeoff-field-box', children: [length, lengthMark] })] }),
      element('td', { children: [element('span', { className: 'pipe-takeoff-size-control', children: [
        previousSize, element('span', { className: 'pipe-takeoff-field-box', children: [size, sizeMark] }), nextSize,
      ] })] }),
      element('td', { children: [category, categoryTrigger] }),
      element('td', { className: 'pipe-takeoff-tools-cell', children: [insertBeforeButton, insertAfterButton, remove] }),
    ] });
    return /** @type {LineRow} */ ({
      row, reviewed, page, length, lengthMark, size, sizeMark, previousSize, nextSize, category, categoryTrigger, categoryLabel,
      insertBefore: insertBeforeButton, insertAfter: insertAfterButton, remove, entry: null, index: -1, version: -1,
    });
  }

  /**
   * Scrolls line `index` into the list's view, draws it and focuses one of its fields.
   * @param {number} index
   * @param {'page' | 'lengthFt' | 'size' | 'category'} name
   */
  function focusLine(index, name) {
    const height = measuredRowHeight();
    const top = index * height;
    if (top < listScroll.scrollTop) listScroll.scrollTop = top;
    else if (top + height > listScroll.scrollTop + listScroll.clientHeight) listScroll.scrollTop = top + height - listScroll.clientHeight;
    renderRows();
    const line = rows.get(state.entries[index]?.id ?? '');
    if (!line) return;
    const target = name === 'category' ? line.categoryTrigger : name === 'page' ? line.page : name === 'size' ? line.size : line.length;
    target.focus();
    if (target instanceof HTMLInputElement) target.select();
    updateKeyboardNote();
  }

  /** @param {number} index */
  function insertLine(index) {
    state.entries.splice(index, 0, blankEntry(state.activeCategory, Date.now()));
    setStatus('');
    renderChange();
    save();
    focusLine(index, 'lengthFt');
  }

  /** @param {Element} target */
  function lineOf(target) {
    const row = target.closest('tr[data-pipe-takeoff-entry-id]');
    const id = row instanceof HTMLElement ? row.dataset.pipeTakeoffEntryId ?? '' : '';
    const index = indexOf(id);
    return index < 0 ? null : { index, entry: state.entries[index], line: /** @type {LineRow} */ (rows.get(id)) };
  }

  /**
   * The size snapped into the line's category; warns when it changed.
   * @param {number} index
   */
  function snapLine(index) {
    const entry = state.entries[index];
    if (!entry.size) return;
    const snapped = snapSize(catalog, entry.category, entry.size);
    if (snapped !== entry.size) {
      setStatus(`${warningSize(entry.size, catalog.sizeUnit)} Not Valid. Upsized to ${warningSize(snapped, catalog.sizeUnit)}`, { warning: true, expiresMs: WARNING_MS });
    }
    const next = withSize(entry, snapped, catalog, Date.now());
    replaceEntry(index, next);
    state.activeSize = next.size;
    state.activeSuffix = next.suffix;
  }

  /** Commits the size field of a line: snapped, redrawn with its text rewritten. @param {LineRow} line */
  function commitSize(line) {
    const index = line ? indexOf(line.entry?.id ?? '') : -1;
    if (index < 0) return;
    snapLine(index);
    renderChange();
    line.size.value = state.entries[index].size ? sizeInUnit(state.entries[index].size, catalog.sizeUnit) : '';
    save();
  }

  /** @param {LineRow} line */
  function commitLength(line) {
    const entry = line.entry;
    if (entry) line.length.value = lengthFieldText(entry.lengthFt, state.pipeLengthUnit);
    showLengthEntryError(line.length, state.pipeLengthUnit);
  }

  entryBody.addEventListener('input', (event) => {
    const input = event.target;
    if (!(input instanceof HTMLInputElement)) return;
    const found = lineOf(input);
    if (!found) return;
    const { index, entry } = found;
    const field = input.getAttribute(FIELD_ATTRIBUTE);
    const nowMs = Date.now();
    if (field === 'page') {
      replaceEntry(index, { ...entry, page: input.value.trim() });
      found.line.entry = state.entries[index];
      save();
      return;
    }
    if (field === 'lengthFt') {
      showLengthEntryError(input, state.pipeLengthUnit);
      const feet = readTypedLength(input.value, state.pipeLengthUnit);
      if (feet !== null && feet !== entry.lengthFt) replaceEntry(index, withMissingSizeRecord({ ...entry, lengthFt: feet }, nowMs));
    } else if (field === 'size') {
      const size = typedSizeToInches(input.value, catalog.sizeUnit);
      replaceEntry(index, withSize(entry, size, catalog, nowMs));
      if (size) {
        state.activeSize = size;
        state.activeSuffix = suffixFor(catalog, entry.category, size);
      }
    } else return;
    renderChange();
    save();
  });

  entryBody.addEventListener('change', (event) => {
    const input = event.target;
    if (!(input instanceof HTMLInputElement)) return;
    const found = lineOf(input);
    if (!found) return;
    const field = input.getAttribute(FIELD_ATTRIBUTE);
    if (field === 'lengthFt') commitLength(found.line);
    else if (field === 'size') commitSize(found.line);
    else if (field === 'page') input.value = found.entry.page;
  });

  entryBody.addEventListener('keydown', (event) => {
    const target = event.target;
    if (!(target instanceof HTMLElement)) return;
    const found = lineOf(target);
    if (!found) return;
    if (target === found.line.categoryTrigger) {
      categoryKey(event, found.line.categoryTrigger, () => categoryListOf(found.entry.id));
      return;
    }
    if (!(target instanceof HTMLInputElement) || event.altKey || event.ctrlKey || event.metaKey) return;
    const field = target.getAttribute(FIELD_ATTRIBUTE);
    const isLast = found.index === state.entries.length - 1;
    if (event.key === 'Enter' && field === 'size') {
      event.preventDefault();
      commitSize(found.line);
    } else if (event.key === 'Enter' && (field === 'page' || field === 'lengthFt')) {
      event.preventDefault();
      if (field === 'lengthFt') commitLength(found.line);
      else target.value = found.entry.page;
      insertLine(found.index + 1);
    } else if (event.key === 'ArrowDown' && field === 'lengthFt' && isLast && target.value.trim() && !event.shiftKey) {
      event.preventDefault();
      commitLength(found.line);
      insertLine(found.index + 1);
    }
  });

  entryBody.addEventListener('focusin', (event) => {
    if (event.target instanceof HTMLInputElement) event.target.select();
    updateKeyboardNote();
  });
  entryBody.addEventListener('focusout', () => setTimeout(updateKeyboardNote, 0));
  entryBody.addEventListener('keyup', updateKeyboardNote);

  entryBody.addEventListener('click', (event) => {
    const target = event.target instanceof Element ? event.target.closest(`[${ACTION_ATTRIBUTE}], [data-pipe-takeoff-category-trigger]`) : null;
    if (!(target instanceof HTMLButtonElement)) return;
    const found = lineOf(target);
    if (!found) return;
    if (target === found.line.categoryTrigger) {
      toggleCategoryList(target, () => categoryListOf(found.entry.id));
      return;
    }
    const { index, entry } = found;
    const action = target.getAttribute(ACTION_ATTRIBUTE);
    if (action === 'toggle-reviewed') {
      replaceEntry(index, { ...entry, reviewed: !entry.reviewed });
      renderRows();
      save();
    } else if (action === 'step-size') {
      const direction = target.getAttribute('data-pipe-takeoff-size-direction') === '-1' ? -1 : 1;
      const size = stepSize(catalog, entry.category, entry.size, direction);
      const next = withSize(entry, size, catalog, Date.now());
      replaceEntry(index, next);
      if (next.size) {
        state.activeSize = next.size;
        state.activeSuffix = next.suffix;
      }
      renderChange();
      save();
      found.line.size.value = next.size ? sizeInUnit(next.size, catalog.sizeUnit) : '';
      focusLine(index, 'size');
    } else if (action === 'insert-before') insertLine(index);
    else if (action === 'insert-after') insertLine(index + 1);
    else if (action === 'delete') {
      state.entries.splice(index, 1);
      if (!state.entries.length) state.entries.push(blankEntry(state.activeCategory, Date.now()));
      renderChange();
      save();
      focusLine(Math.min(index, state.entries.length - 1), 'lengthFt');
    }
  });

  /**
   * The pipe-type list of a line: every catalog category, the line's own first when the
   * catalog lacks it.
   * @param {string} id
   */
  function categoryListOf(id) {
    const entry = state.entries[indexOf(id)];
    const categories = catalogCategories(catalog);
    const own = entry?.category ?? '';
    const options = own && !categories.some((category) => category.toLowerCase() === own.toLowerCase()) ? [own, ...categories] : categories;
    return { options, current: own, onPick: (/** @type {string} */ category) => chooseCategory(id, category) };
  }

  /** @param {string} id @param {string} category */
  function chooseCategory(id, category) {
    const index = indexOf(id);
    if (index < 0) return;
    const entry = state.entries[index];
    if (entry.size) {
      replaceEntry(index, { ...entry, category });
      snapLine(index);
    } else {
      replaceEntry(index, { ...entry, category });
    }
    renderChange();
    save();
  }

  // ----- toolbar -----
  typeButtons.addEventListener('click', (event) => {
    const target = event.target instanceof Element ? event.target.closest('[data-pipe-takeoff-category]') : null;
    if (!(target instanceof HTMLElement)) return;
    const category = target.dataset.pipeTakeoffCategory ?? '';
    const first = firstPipeOf(catalog, category);
    state.activeCategory = category;
    state.activeSize = first.size;
    state.activeSuffix = first.suffix;
    state.entries = state.entries.map((entry) => (entry.size ? entry : { ...entry, category, suffix: '' }));
    renderAll();
    save();
    const firstWithoutSize = state.entries.findIndex((entry) => !entry.size);
    if (firstWithoutSize >= 0) focusLine(firstWithoutSize, 'size');
  });

  for (const unitButton of unitButtons) {
    unitButton.addEventListener('click', () => {
      state.pipeLengthUnit = unitButton.dataset.pipeTakeoffLengthUnit === 'meters' ? 'meters' : 'feet';
      renderAll();
      save();
    });
  }

  listToggle.addEventListener('click', () => {
    state.pipeListCollapsed = !state.pipeListCollapsed;
    renderPanels();
    renderRows();
    save();
  });
  totalsToggle.addEventListener('click', () => {
    state.pipeTotalsCollapsed = !state.pipeTotalsCollapsed;
    renderPanels();
    renderTotals();
    save();
  });

  clearButton.addEventListener('click', () => {
    state.entries = [blankEntry(state.activeCategory, Date.now())];
    state.currentFilePath = '';
    listScroll.scrollTop = 0;
    renderChange();
    saveNow();
    setStatus('Cleared.');
    focusLine(0, 'lengthFt');
  });

  exportButton.addEventListener('click', () => { void exportPipes(); });
  importButton.addEventListener('click', () => { void importPipes(); });

  async function exportPipes() {
    const csvText = writePipeCsv({ entries: state.entries, activeCategory: state.activeCategory, lengthUnit: state.pipeLengthUnit, catalog });
    const defaultFileName = '(Project) - Pipe Totals';
    if (!hasHost()) {
      const link = element('a', { attributes: { download: `${defaultFileName}.csv` } });
      link.href = URL.createObjectURL(new Blob([csvText], { type: 'text/csv;charset=utf-8' }));
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
      setStatus('Exported pipes.');
      return;
    }
    try {
      const path = await invoke('cmd_save_pipe_takeoff_csv', { defaultFileName, csvText });
      if (path === null || path === undefined) return;
      state.currentFilePath = String(path);
      save();
      setStatus('Exported pipes.');
    } catch (error) {
      console.error('Failed to save pipe takeoff CSV:', error);
      setStatus('Pipe export failed.');
    }
  }

  /** @returns {Promise<{ path: string, text: string } | null>} */
  function pickBrowserFile() {
    return new Promise((resolve, reject) => {
      const input = element('input', { attributes: { type: 'file', accept: '.csv,text/csv' } });
      input.addEventListener('change', () => {
        const file = input.files?.[0];
        if (!file) resolve(null);
        else file.arrayBuffer().then((buffer) => ({ path: file.name, text: decodeCsvBytes(new Uint8Array(buffer)) })).then(resolve, reject);
      });
      input.click();
    });
  }

  async function importPipes() {
    /** @type {{ path: string, text: string } | null} */
    let picked;
    try {
      if (hasHost()) {
        const answer = await invoke('cmd_load_pipe_takeoff_csv');
        picked = answer ? { path: String(answer.file_path ?? ''), text: String(answer.csv_text ?? '') } : null;
      } else picked = await pickBrowserFile();
    } catch (error) {
      console.error('Failed to load pipe takeoff CSV:', error);
      setStatus('Pipe import failed.');
      return;
    }
    if (!picked || !picked.text) return;
    applyImport(picked.text, picked.path);
  }

  /**
   * Replaces the takeoff with a file's runs and merges its pipes into the catalog. Nothing
   * changes unless the new takeoff could be stored.
   * @param {string} csvText
   * @param {string} path
   */
  function applyImport(csvText, path) {
    const nowMs = Date.now();
    const read = readPipeCsv(csvText, { activeCategory: state.activeCategory, activeSize: state.activeSize, nowMs });
    if (read.error) {
      setStatus(`Pipe import failed: ${read.error}`, { warning: true });
      return;
    }
    const imported = importedTakeoff(read, { catalog, activeCategory: state.activeCategory, lengthUnit: state.pipeLengthUnit, nowMs });
    const first = imported.firstRun ?? firstPipeOf(normaliseCatalog(imported.catalogRecord, nowMs), imported.activeCategory);
    /** @type {TakeoffState} */
    const next = {
      ...state,
      entries: imported.runs.length ? imported.runs : [blankEntry(imported.activeCategory, nowMs)],
      activeCategory: imported.activeCategory,
      activeSize: first.size,
      activeSuffix: first.suffix,
      pipeLengthUnit: imported.lengthUnit,
      currentFilePath: path,
    };
    try {
      writeStoredJson(PIPE_TAKEOFF_STATE_KEY, storedState(next));
    } catch (error) {
      console.error('Failed to load pipe takeoff CSV:', error);
      setStatus('Pipe import failed: the takeoff is too large to keep.', { warning: true });
      return;
    }
    clearTimeout(saveTimer);
    saveTimer = undefined;
    state = next;
    catalog = storeCatalog(imported.catalogRecord, 'import');
    for (const line of rows.values()) line.row.remove();
    rows.clear();
    listScroll.scrollTop = 0;
    renderAll();
    setStatus('Imported pipes.');
  }

  // ----- outside events -----
  listScroll.addEventListener('scroll', () => {
    if (frameRequested) return;
    frameRequested = true;
    requestAnimationFrame(() => {
      frameRequested = false;
      renderRows();
    });
  });

  window.addEventListener(PIPE_CATALOG_CHANGED_EVENT, (event) => {
    const source = /** @type {CustomEvent<{ source?: string }>} */ (event).detail?.source;
    if (source === 'import') return;
    renderAll();
    save();
  });

  function openTotalsOnWideWindow() {
    if (window.innerWidth >= WIDE_WINDOW_PX && !state.pipeListCollapsed && state.pipeTotalsCollapsed) {
      state.pipeTotalsCollapsed = false;
      renderPanels();
      renderTotals();
      save();
    }
  }
  window.addEventListener('resize', () => {
    openTotalsOnWideWindow();
    renderRows();
  });

  renderAll();
  openTotalsOnWideWindow();
  drawIcons(pane);
  // Row heights are known once the rows are laid out.
  requestAnimationFrame(() => {
    rowHeight = 0;
    renderRows();
  });
}

/** A table row that stands in for the lines scrolled out of view. */
function spacerRow() {
  const cell = element('td', { attributes: { colspan: '6' } });
  const row = element('tr', { className: 'pipe-takeoff-spacer-row', attributes: { 'aria-hidden': 'true' }, children: [cell] });
  row.hidden = true;
  return row;
}
