// The "Pipe Takeoff" section of the Settings page: the catalog as a paged grid of columns,
// one per category and suffix, edited in place and saved as the user goes.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { confirmDialog } from '../../framework/widgets/dialog.js';
import { TAB_CHANGED_EVENT } from '../../framework/shell/tabs_model.js';
import { SECTION_TOGGLED_EVENT } from '../../framework/settings/settings_page.js';
import { PIPE_CATALOG_CHANGED_EVENT, readCatalog, storeCatalog } from './catalog_store.js';
import { newRecordId } from './pipe_catalog.js';
import {
  catalogColumns, columnNeedsRedraw, columnWidth, gridSizeText, missingDefaults, pagerLayout, readGrid, restoreQuestion,
  restoredDefaults,
} from './catalog_grid.js';

/** @typedef {import('./pipe_catalog.js').CatalogPipe} CatalogPipe */
/** @typedef {import('./pipe_catalog.js').SizeUnit} SizeUnit */
/** @typedef {{ drawnCategory: string, drawnSuffix: string, isNew: boolean }} ColumnRecord */

const PAGE_OFFSET_PX = 8;
const HINT = 'Arrow down on last pipe size to add more.';

/**
 * Builds the editor inside its Settings section.
 * @param {HTMLElement} section
 */
export function buildCatalogEditor(section) {
  const host = section.querySelector('.settings-section-collapsible-body') ?? section;
  linkStylesheet(new URL('./catalog_editor.css', import.meta.url).href);

  /** @type {WeakMap<HTMLElement, ColumnRecord>} */
  const columnRecords = new WeakMap();
  /** @type {WeakMap<HTMLInputElement, { drawnText: string, pipe: CatalogPipe | null }>} */
  const sizeRecords = new WeakMap();
  let firstVisible = 0;
  let sizeUnit = readCatalog().sizeUnit;

  const grid = element('div', { className: 'settings-pipe-catalog-grid', attributes: { id: 'settings-pipe-takeoff-body' } });
  const wrapper = element('div', { className: 'settings-pipe-catalog-wrapper', attributes: { 'data-settings-pipe-takeoff-table': '' }, children: [grid] });
  const previous = button({ className: 'settings-pipe-catalog-page-btn', title: 'Previous pipe categories', children: [iconElement('chevron-left', 16)], attributes: { 'data-pipe-takeoff-page': 'prev' } });
  const next = button({ className: 'settings-pipe-catalog-page-btn', title: 'Next pipe categories', children: [iconElement('chevron-right', 16)], attributes: { 'data-pipe-takeoff-page': 'next' } });
  // Out of the Tab order: Tab through the columns scrolls them into view, which turns the pages.
  previous.tabIndex = -1;
  next.tabIndex = -1;
  const restore = button({ className: 'btn', children: [iconElement('rotate-ccw', 14), 'Restore Default Pipe Categories'], attributes: { 'data-pipe-takeoff-restore-defaults': '' } });
  const unitOptions = /** @type {const} */ ([['inches', 'IN'], ['millimeters', 'MM']]).map(([unit, label]) => button({
    className: 'unit-toggle-btn', text: label, attributes: { 'data-pipe-takeoff-size-unit-option': unit, 'aria-pressed': 'false' },
  }));
  const add = button({ className: 'btn', children: [iconElement('plus', 14), 'Add Pipe Type'], attributes: { 'data-pipe-takeoff-add': '' } });
  host.append(
    element('div', { className: 'settings-pipe-catalog-pager', children: [previous, wrapper, next] }),
    element('div', { className: 'settings-row settings-actions', children: [
      restore,
      element('span', { className: 'settings-pipe-catalog-unit', children: [
        element('span', { className: 'settings-label', text: 'Pipe Size Unit' }),
        element('span', { className: 'unit-toggle', attributes: { role: 'group', 'aria-label': 'Pipe Size Unit' }, children: unitOptions }),
      ] }),
      add,
    ] }),
  );

  // ----- drawing -----
  /** @param {string} label @param {HTMLElement} control */
  const labelled = (label, control) => element('div', { className: 'settings-pipe-catalog-field', children: [element('span', { className: 'settings-label', text: label }), control] });

  /** @param {{ className?: string, value: string, label: string, placeholder?: string }} field */
  function textField({ className = '', value, label, placeholder }) {
    const input = element('input', {
      className: `settings-pipe-catalog-input ${className}`,
      attributes: { type: 'text', 'aria-label': label, 'data-skip-input-navigation': 'true', autocomplete: 'off', spellcheck: 'false' },
    });
    if (placeholder) input.placeholder = placeholder;
    input.value = value;
    return input;
  }

  /** @param {string} category @param {string} text @param {CatalogPipe | null} pipe */
  function sizeRow(category, text, pipe) {
    const input = textField({ className: 'settings-pipe-size-input', value: text, label: `${category} size` });
    sizeRecords.set(input, { drawnText: text, pipe });
    const remove = button({ className: 'settings-pipe-catalog-delete', title: `Delete ${text || 'size'}`, children: [iconElement('x', 12)], attributes: { 'data-pipe-takeoff-delete-size': '' } });
    const mark = element('span', { className: 'settings-pipe-size-mark', text: sizeUnit === 'inches' ? '"' : '', attributes: { 'aria-hidden': 'true' } });
    return element('div', { className: 'settings-pipe-size-row', children: [input, mark, remove] });
  }

  /**
   * @param {{ category: string, suffix: string, pipes: CatalogPipe[] }} column
   * @param {boolean} isNew
   */
  function columnElement({ category, suffix, pipes }, isNew) {
    const categoryInput = textField({ className: 'settings-pipe-category-input', value: category, label: 'Pipe category', placeholder: 'Category' });
    const remove = button({ className: 'settings-pipe-catalog-delete', title: `Delete ${category}`, children: [iconElement('trash-2', 14)], attributes: { 'data-pipe-takeoff-delete-column': '' } });
    const suffixInput = textField({ className: 'settings-pipe-suffix-input', value: suffix, label: `${category} pipe suffix` });
    const sizes = element('div', { className: 'settings-pipe-size-list', children: pipes.map((pipe) => sizeRow(category, gridSizeText(pipe.size, sizeUnit), pipe)) });
    const column = element('div', { className: 'settings-pipe-catalog-column', children: [
      labelled('Pipe Category', element('div', { className: 'settings-pipe-catalog-category-row', children: [categoryInput, remove] })),
      labelled('Pipe Suffix', suffixInput),
      labelled('Available Sizes', sizes),
      element('p', { className: 'settings-pipe-catalog-hint', text: HINT }),
    ] });
    column.style.width = `${columnWidth(category, suffix)}px`;
    columnRecords.set(column, { drawnCategory: category, drawnSuffix: suffix, isNew });
    return column;
  }

  function draw() {
    const catalog = readCatalog();
    sizeUnit = catalog.sizeUnit;
    grid.replaceChildren(...catalogColumns(catalog).map((column) => columnElement(column, false)));
    for (const option of unitOptions) {
      const active = option.dataset.pipeTakeoffSizeUnitOption === sizeUnit;
      option.classList.toggle('active', active);
      option.setAttribute('aria-pressed', String(active));
    }
    layPager();
  }

  // ----- reading back and saving -----
  const columns = () => /** @type {HTMLElement[]} */ ([...grid.querySelectorAll('.settings-pipe-catalog-column')]);
  /** @param {HTMLElement} column */
  const sizeInputs = (column) => /** @type {HTMLInputElement[]} */ ([...column.querySelectorAll('.settings-pipe-size-input')]);
  /** @param {HTMLElement} column @param {string} selector */
  const input = (column, selector) => /** @type {HTMLInputElement} */ (column.querySelector(selector));

  function gridRecord() {
    return readGrid(columns().map((column) => ({
      category: input(column, '.settings-pipe-category-input').value,
      suffix: input(column, '.settings-pipe-suffix-input').value,
      drawnSuffix: columnRecords.get(column)?.drawnSuffix ?? '',
      sizes: sizeInputs(column).map((field) => ({ text: field.value, drawnText: sizeRecords.get(field)?.drawnText ?? '', pipe: sizeRecords.get(field)?.pipe ?? null })),
    })), { defaultCategory: readCatalog().defaultCategory, sizeUnit, nowMs: Date.now() });
  }

  /** @param {{ redraw?: boolean }} [options] */
  function save({ redraw = false } = {}) {
    storeCatalog(gridRecord(), 'settings');
    if (redraw) draw();
  }

  // ----- pager -----
  function layPager() {
    const style = getComputedStyle(grid);
    const gap = Number.parseFloat(style.columnGap) || 10;
    const padding = (Number.parseFloat(style.paddingLeft) || 0) + (Number.parseFloat(style.paddingRight) || 0);
    const all = columns();
    const layout = pagerLayout({ availableWidth: wrapper.clientWidth - padding, gap, columnCount: all.length, first: firstVisible });
    if (!wrapper.clientWidth) return;
    for (const column of all) column.style.width = `${layout.columnWidth}px`;
    firstVisible = layout.first;
    previous.disabled = layout.atStart;
    next.disabled = layout.atEnd;
    const target = all[firstVisible];
    wrapper.scrollLeft = target ? Math.max(0, target.offsetLeft - grid.offsetLeft - PAGE_OFFSET_PX) : 0;
  }

  /** @param {-1 | 1} direction */
  function turnPage(direction) {
    const gap = Number.parseFloat(getComputedStyle(grid).columnGap) || 10;
    const layout = pagerLayout({ availableWidth: wrapper.clientWidth, gap, columnCount: columns().length, first: firstVisible });
    firstVisible = layout.first + direction * layout.pageSize;
    layPager();
  }

  previous.addEventListener('click', () => turnPage(-1));
  next.addEventListener('click', () => turnPage(1));
  wrapper.addEventListener('scroll', () => {
    const all = columns();
    const step = (all[1]?.offsetLeft ?? 0) - (all[0]?.offsetLeft ?? 0);
    if (step <= 0) return;
    const gap = Number.parseFloat(getComputedStyle(grid).columnGap) || 10;
    const layout = pagerLayout({ availableWidth: wrapper.clientWidth, gap, columnCount: all.length, first: Math.round(wrapper.scrollLeft / step) });
    firstVisible = layout.first;
    previous.disabled = layout.atStart;
    next.disabled = layout.atEnd;
  });
  window.addEventListener('resize', layPager);
  window.addEventListener(SECTION_TOGGLED_EVENT, (event) => {
    const { key, collapsed } = /** @type {CustomEvent<{ key: string, collapsed: boolean }>} */ (event).detail;
    if (key === section.id && !collapsed) layPager();
  });
  window.addEventListener(TAB_CHANGED_EVENT, (event) => {
    if (/** @type {CustomEvent<{ panelId: string }>} */ (event).detail.panelId === 'settings') layPager();
  });

  // ----- editing -----
  grid.addEventListener('change', () => save());

  grid.addEventListener('focusout', (event) => {
    const column = event.target instanceof Element ? event.target.closest('.settings-pipe-catalog-column') : null;
    if (!(column instanceof HTMLElement)) return;
    if (event.relatedTarget instanceof Node && column.contains(event.relatedTarget)) return;
    const record = columnRecords.get(column);
    if (!record || !column.isConnected) return;
    const needsRedraw = columnNeedsRedraw({
      category: input(column, '.settings-pipe-category-input').value,
      suffix: input(column, '.settings-pipe-suffix-input').value,
      drawnCategory: record.drawnCategory,
      drawnSuffix: record.drawnSuffix,
      isNew: record.isNew,
      sizes: sizeInputs(column).map((field) => field.value),
    });
    if (!needsRedraw) return;
    const focused = event.relatedTarget instanceof HTMLInputElement && grid.contains(event.relatedTarget) ? event.relatedTarget : null;
    const place = focused ? fieldPlace(focused) : null;
    save({ redraw: true });
    if (place) refocus(place);
  });

  /** Where a field sits, to find it again after a redraw. @param {HTMLInputElement} field */
  function fieldPlace(field) {
    const column = /** @type {HTMLElement} */ (field.closest('.settings-pipe-catalog-column'));
    return { column: columns().indexOf(column), kind: fieldKind(field), size: sizeInputs(column).indexOf(field) };
  }
  /** @param {{ column: number, kind: string, size: number }} place */
  function refocus({ column, kind, size }) {
    const target = columns()[column];
    if (!target) return;
    const field = kind === 'size' ? sizeInputs(target)[size] : input(target, kind === 'category' ? '.settings-pipe-category-input' : '.settings-pipe-suffix-input');
    field?.focus();
    field?.select();
  }
  /** @param {HTMLInputElement} field */
  const fieldKind = (field) => (field.classList.contains('settings-pipe-category-input') ? 'category'
    : field.classList.contains('settings-pipe-suffix-input') ? 'suffix' : 'size');

  /** @param {HTMLElement} column */
  function addSizeRow(column) {
    const category = input(column, '.settings-pipe-category-input').value.trim();
    const row = sizeRow(category, '', null);
    /** @type {HTMLElement} */ (column.querySelector('.settings-pipe-size-list')).append(row);
    return /** @type {HTMLInputElement} */ (row.querySelector('input'));
  }

  /** @param {HTMLInputElement | undefined} field */
  function moveTo(field) {
    if (!field) return;
    field.focus();
    field.select();
    field.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }

  grid.addEventListener('keydown', (event) => {
    const field = event.target;
    if (!(field instanceof HTMLInputElement) || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (!['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'].includes(event.key)) return;
    const column = /** @type {HTMLElement} */ (field.closest('.settings-pipe-catalog-column'));
    const kind = fieldKind(field);
    const sizes = sizeInputs(column);
    /** @type {() => HTMLInputElement | undefined} */
    let target = () => undefined;
    if (kind === 'category' && event.key === 'ArrowDown') target = () => input(column, '.settings-pipe-suffix-input');
    else if (kind === 'suffix' && event.key === 'ArrowUp') target = () => input(column, '.settings-pipe-category-input');
    else if (kind === 'suffix' && event.key === 'ArrowDown') target = () => sizes[0] ?? addSizeRow(column);
    else if (kind === 'size') {
      const index = sizes.indexOf(field);
      if (event.key === 'ArrowUp') target = () => (index > 0 ? sizes[index - 1] : input(column, '.settings-pipe-suffix-input'));
      else if (event.key === 'ArrowDown') target = () => sizes[index + 1] ?? addSizeRow(column);
      else {
        const all = columns();
        const neighbour = all[all.indexOf(column) + (event.key === 'ArrowLeft' ? -1 : 1)];
        if (!neighbour) return;
        target = () => {
          const theirs = sizeInputs(neighbour);
          return theirs[Math.min(index, theirs.length - 1)] ?? input(neighbour, '.settings-pipe-suffix-input');
        };
      }
    } else return;
    event.preventDefault();
    save();
    moveTo(target());
  });

  grid.addEventListener('focusin', (event) => {
    if (event.target instanceof HTMLInputElement) event.target.select();
  });

  grid.addEventListener('click', (event) => {
    const target = event.target instanceof Element ? event.target.closest('button') : null;
    if (!target) return;
    const column = /** @type {HTMLElement} */ (target.closest('.settings-pipe-catalog-column'));
    if (target.hasAttribute('data-pipe-takeoff-delete-size')) {
      target.closest('.settings-pipe-size-row')?.remove();
      save();
    } else if (target.hasAttribute('data-pipe-takeoff-delete-column')) {
      void deleteColumn(column);
    }
  });

  /** @param {HTMLElement} column */
  async function deleteColumn(column) {
    const category = input(column, '.settings-pipe-category-input').value.trim();
    const answer = confirmDialog({
      title: 'Delete pipe series?',
      message: `This will delete ${category || 'this pipe type'} and all of its available sizes.`,
      confirmLabel: 'Delete',
      cancelLabel: 'Cancel',
    });
    // Deleting a whole series is not the default choice.
    /** @type {HTMLElement | null} */ ([...document.querySelectorAll('.confirm-dialog-cancel')].at(-1) ?? null)?.focus();
    const confirmed = await answer;
    if (!confirmed) return;
    column.remove();
    save({ redraw: true });
  }

  for (const option of unitOptions) {
    option.addEventListener('click', () => {
      const unit = /** @type {SizeUnit} */ (option.dataset.pipeTakeoffSizeUnitOption);
      if (unit === sizeUnit) return;
      const record = gridRecord();
      sizeUnit = unit;
      storeCatalog({ ...record, sizeUnit: unit }, 'settings');
      draw();
    });
  }

  add.addEventListener('click', () => {
    const pipe = { id: newRecordId('pipe-', Date.now()), category: 'New Pipe Type', size: '15', suffix: 'PIPE' };
    const column = columnElement({ category: pipe.category, suffix: pipe.suffix, pipes: [pipe] }, true);
    grid.prepend(column);
    save();
    firstVisible = 0;
    layPager();
    wrapper.scrollLeft = 0;
    const categoryInput = input(column, '.settings-pipe-category-input');
    categoryInput.focus();
    categoryInput.select();
  });

  restore.addEventListener('click', async () => {
    const record = gridRecord();
    const missing = missingDefaults(record.pipes);
    if (!missing.length) {
      await confirmDialog({ title: 'Pipe Categories Are Current', message: 'All default pipe categories and sizes are already present. You are good to go.' });
      return;
    }
    const confirmed = await confirmDialog({ title: 'Restore Pipe Categories', message: restoreQuestion(missing.length), confirmLabel: 'Restore', cancelLabel: 'Cancel' });
    if (!confirmed) return;
    const restored = restoredDefaults(record.pipes, record.defaultCategory);
    storeCatalog({ ...record, ...restored }, 'settings');
    draw();
  });

  window.addEventListener(PIPE_CATALOG_CHANGED_EVENT, (event) => {
    if (/** @type {CustomEvent<{ source?: string }>} */ (event).detail?.source !== 'settings') draw();
  });

  draw();
  requestAnimationFrame(layPager);
}
