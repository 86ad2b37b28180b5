// The Settings page's Default Structure Sizes: a table of company box sizes and one of
// manhole sizes, each with its own display unit, default joint per size, add and delete,
// and arrow-key movement between the fields. A change is saved at once without redrawing.
import { element, button } from '../../framework/widgets/dom.js';
import { drawIcons } from '../../framework/widgets/icons.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { STRUCTURE_SIZE_UNITS_KEY } from '../../framework/settings/company_defaults.js';
import { showLengthEntryError } from '../../framework/measure/length_entry_error.js';
import { newCatalogId } from '../coatings_sealants/catalog_records.js';
import { loadJointDesigns, onJointDesignsUpdated } from '../joint_library/joint_designs.js';
import { tableInput, iconButton, unitToggle, headingCell, plainSelect, linkCatalogStylesheet, selectTextOnEntry } from '../coatings_sealants/table_fields.js';
import { readCompanyBoxSizes, readCompanyManholeSizes, saveBoxSizes, saveManholeSizes, STRUCTURE_SIZES_CHANGED_EVENT } from './size_store.js';
import { SIZE_TABLES, TABLE_UNITS, UNIT_BUTTONS, tableUnits, dimensionText, sizeFromRow, jointOptions, arrowTarget } from './size_table_model.js';

/** @typedef {import('./size_records.js').SizeRecord} SizeRecord */
/** @typedef {import('./size_table_model.js').SizeKind} SizeKind */
/** @typedef {import('./size_table_model.js').TableUnit} TableUnit */
/**
 * @typedef {object} DrawnRow
 * @property {string} id
 * @property {HTMLInputElement} name
 * @property {HTMLSelectElement} joint
 * @property {string} drawnJoint
 * @property {Record<string, HTMLInputElement>} dimensions by record key
 * @property {Record<string, string>} drawnTexts
 */

/**
 * One of the two tables.
 * @param {SizeKind} kind
 */
function createSizeTable(kind) {
  const spec = SIZE_TABLES[kind];
  const toolbar = element('div', { className: 'catalog-toolbar' });
  const body = element('tbody');
  const table = element('table', {
    className: 'catalog-table structure-size-table',
    children: [
      element('thead', { children: [element('tr', { children: [
        headingCell('Structure Name'), headingCell('Default Joint'),
        ...spec.columns.map((column) => headingCell(column.heading, column.subline)), headingCell(''),
      ] })] }),
      body,
    ],
  });
  const root = element('div', {
    className: 'structure-size-block',
    attributes: { 'data-structure-size-table': kind },
    children: [toolbar, element('div', { className: 'catalog-table-scroll', children: [table] })],
  });

  /** @type {DrawnRow[]} */
  let rows = [];
  /** @type {SizeRecord[]} */
  let stored = [];

  const unit = () => tableUnits(readStoredJsonOr(STRUCTURE_SIZE_UNITS_KEY, null))[kind];
  const read = () => (kind === 'boxes' ? readCompanyBoxSizes() : readCompanyManholeSizes());

  /** @param {DrawnRow} row */
  function rowSize(row) {
    const texts = Object.fromEntries(Object.entries(row.dimensions).map(([key, input]) => [key, input.value]));
    return sizeFromRow(stored.find((size) => size.id === row.id), {
      id: row.id, name: row.name.value, texts, drawnTexts: row.drawnTexts, joint: row.joint.value, drawnJoint: row.drawnJoint,
    }, kind, unit());
  }

  /** @param {SizeRecord[]} sizes */
  function save(sizes) {
    if (kind === 'boxes') saveBoxSizes(sizes);
    else void saveManholeSizes(sizes);
    stored = read();
  }

  const saveTable = () => save(rows.map(rowSize));

  /**
   * @param {SizeRecord} size
   * @param {{ id: string, name: string }[]} designs
   */
  function drawRow(size, designs) {
    const label = String(size.label ?? '');
    const name = tableInput('text', spec.nameLabel, { value: label });
    const jointId = typeof size.default_joint_design_id === 'string' ? size.default_joint_design_id : '';
    const joint = plainSelect('Default joint', jointOptions(designs, jointId), jointId);
    /** @type {DrawnRow} */
    const row = { id: String(size.id), name, joint, drawnJoint: jointId, dimensions: {}, drawnTexts: {} };
    const cells = spec.columns.map((column) => {
      const input = tableInput('text', column.name, { inputmode: 'decimal', value: dimensionText(Number(size[column.key]) || 0, unit()) });
      selectTextOnEntry(input);
      row.dimensions[column.key] = input;
      row.drawnTexts[column.key] = input.value;
      input.addEventListener('input', () => showLengthEntryError(input, unit()));
      input.addEventListener('change', () => {
        saveTable();
        const saved = stored.find((other) => other.id === row.id)?.[column.key];
        input.value = dimensionText(Number(saved) || 0, unit());
        row.drawnTexts[column.key] = input.value;
        showLengthEntryError(input, unit());
      });
      return element('td', { children: [input] });
    });
    name.addEventListener('change', saveTable);
    joint.addEventListener('change', () => {
      saveTable();
      row.drawnJoint = joint.value;
    });
    const remove = iconButton('x', `Delete ${label || 'unnamed size'}`, 'catalog-delete-btn');
    remove.addEventListener('click', () => {
      save(rows.filter((other) => other !== row).map(rowSize));
      draw();
    });
    rows.push(row);
    return element('tr', { children: [
      element('td', { children: [name] }), element('td', { children: [joint] }), ...cells,
      element('td', { className: 'catalog-actions', children: [remove] }),
    ] });
  }

  function addSize() {
    const sizes = rows.map(rowSize);
    const last = sizes.at(-1) ?? read()[0];
    const id = newCatalogId(kind === 'boxes' ? 'box-size' : 'manhole-size');
    const extra = kind === 'boxes' ? { source: 'custom', shape: 'rectangular' } : {};
    save([...sizes, { ...last, id, label: spec.newLabel, ...extra }]);
    draw();
    const added = rows.find((row) => row.id === id)?.name;
    added?.focus();
    added?.select();
  }

  /** @param {string} next */
  function chooseUnit(next) {
    saveTable();
    writeStoredJson(STRUCTURE_SIZE_UNITS_KEY, { ...tableUnits(readStoredJsonOr(STRUCTURE_SIZE_UNITS_KEY, null)), [kind]: next });
    draw();
  }

  function draw() {
    stored = read();
    const add = button({ className: 'btn catalog-add-btn', text: spec.addLabel });
    add.addEventListener('click', addSize);
    toolbar.replaceChildren(
      element('h4', { className: 'catalog-table-title', text: spec.title }),
      unitToggle(TABLE_UNITS.map((value) => ({ value, label: UNIT_BUTTONS[value] })), unit(), 'data-structure-size-unit', chooseUnit, `${spec.title} unit`),
      add,
    );
    const designs = loadJointDesigns();
    rows = [];
    body.replaceChildren(...stored.map((size) => drawRow(size, designs)));
    drawIcons(root);
  }

  /**
   * Arrow keys inside the table; answers whether the key was the table's.
   * @param {KeyboardEvent} event
   */
  function onArrow(event) {
    const fields = rows.map((row) => [row.name, row.joint, ...Object.values(row.dimensions)]);
    const rowIndex = fields.findIndex((list) => list.includes(/** @type {any} */ (event.target)));
    if (rowIndex < 0) return false;
    const column = fields[rowIndex].indexOf(/** @type {any} */ (event.target));
    const field = fields[rowIndex][column];
    if (field === rows[rowIndex].name && (event.key === 'ArrowLeft' || event.key === 'ArrowRight')) {
      const input = rows[rowIndex].name;
      const whole = input.selectionStart === 0 && input.selectionEnd === input.value.length && input.value.length > 0;
      const atEdge = event.key === 'ArrowLeft' ? input.selectionStart === 0 && input.selectionEnd === 0
        : input.selectionStart === input.value.length;
      if (!whole && !atEdge) return true;
    }
    const target = arrowTarget(event.key, rowIndex, column, fields.map((list) => list.length));
    event.preventDefault();
    if (!target) return true;
    const next = fields[target[0]][target[1]];
    next.focus();
    if (next instanceof HTMLInputElement) next.select();
    return true;
  }

  return { root, draw, onArrow, table };
}

/**
 * Builds both tables into `container`, keeps them in step with the stored sizes and the
 * joint library, and moves between their fields with the arrow keys.
 * @param {HTMLElement} container
 */
export function createStructureSizesEditor(container) {
  linkCatalogStylesheet();
  const tables = { boxes: createSizeTable('boxes'), manholes: createSizeTable('manholes') };
  container.append(tables.boxes.root, tables.manholes.root);
  // Ahead of the page's own arrow movement, which would leave the row.
  window.addEventListener('keydown', (event) => {
    if (!['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'].includes(event.key) || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (!(event.target instanceof Element) || !container.contains(event.target)) return;
    for (const table of Object.values(tables)) {
      if (table.table.contains(event.target) && table.onArrow(event)) event.stopPropagation();
    }
  }, true);
  window.addEventListener(STRUCTURE_SIZES_CHANGED_EVENT, (event) => {
    const { kind, source } = /** @type {CustomEvent} */ (event).detail ?? {};
    if (source === 'settings') return;
    if (kind === 'boxes' || kind === 'all') tables.boxes.draw();
    if (kind === 'manholes' || kind === 'all') tables.manholes.draw();
  });
  onJointDesignsUpdated(() => { tables.boxes.draw(); tables.manholes.draw(); });
  tables.boxes.draw();
  tables.manholes.draw();
}
