// Draws a product breakdown table (the custom and the manhole workspaces): product rows
// that open to their detail rows, joint rows with a design drop-down, a copy button after
// every value, and optional extra columns between the volume and the price.
import { element, button, linkStylesheet, setText } from '../../framework/widgets/dom.js';
import { drawIcons, iconElement } from '../../framework/widgets/icons.js';
import { copyValueButton } from './copy_button.js';
import { jointGapCell } from './joint_gap_cell.js';

/** @typedef {import('./breakdown_rows.js').BreakdownRow} BreakdownRow */
/** @typedef {import('./breakdown_rows.js').ValueRow} ValueRow */
/** @typedef {import('./breakdown_rows.js').CellTexts} CellTexts */

/**
 * A column between the volume and the price (coatings, sealants); rows fill it from `extra`.
 * @typedef {object} ExtraColumn
 * @property {string} key
 * @property {string} heading
 * @property {string} className class of its heading and cells
 * @property {boolean} [hidden]
 */

/**
 * @typedef {object} BreakdownTableSpec
 * @property {string} productHeading "Custom Product", "Manhole Product"…
 * @property {{ weight: string, volume: string }} headings
 * @property {BreakdownRow[]} rows
 * @property {(row: ValueRow) => CellTexts} cells the texts of a row's values
 * @property {ExtraColumn[]} [extraColumns]
 * @property {boolean} [withIds] give the table's parts their element ids (one such table per page)
 * @property {(expandKey: string) => void} onToggle a product's detail button was pressed
 * @property {import('../joint_library/joint_model.js').JointDesign[]} jointDesigns
 * @property {(gapId: string, designId: string) => void} onJointChoose
 */

linkStylesheet(new URL('./breakdown_table.css', import.meta.url).href);
linkStylesheet(new URL('../joint_library/joint_library.css', import.meta.url).href);

/**
 * @param {string} text
 * @param {string} className
 * @param {string | undefined} id
 */
function headingCell(text, className, id) {
  return element('th', { className, text, attributes: id ? { id, scope: 'col' } : { scope: 'col' } });
}

/** @param {BreakdownTableSpec} spec */
function headerRow(spec) {
  const id = (/** @type {string} */ name) => (spec.withIds ? name : undefined);
  return element('tr', {
    children: [
      headingCell(spec.productHeading, 'breakdown-product-heading', id('breakdown-product-heading')),
      headingCell(spec.headings.weight, 'breakdown-weight-heading breakdown-value-heading', id('breakdown-weight-heading')),
      headingCell(spec.headings.volume, 'breakdown-volume-heading breakdown-value-heading', id('breakdown-volume-heading')),
      ...(spec.extraColumns ?? []).map((column) => {
        const cell = headingCell(column.heading, `${column.className} breakdown-value-heading`, id(column.className));
        cell.hidden = !!column.hidden;
        return cell;
      }),
      headingCell('Price', 'breakdown-price-heading breakdown-value-heading', undefined),
    ],
  });
}

/**
 * A value cell and how a redraw puts a new text into it (rows whose values appear or vanish
 * are built anew, so the text stays empty or not).
 * @param {string} text
 * @param {'weight' | 'cubic yards' | 'price'} what
 * @returns {{ cell: HTMLTableCellElement, show: (text: string) => void }}
 */
function valueCell(text, what) {
  // Rows without a value here (the coating/sealant totals) leave the cell empty, no copy button.
  if (text === '') return { cell: element('td', { className: 'breakdown-value-cell' }), show: () => {} };
  const value = element('span', { text });
  const copy = copyValueButton(what, text);
  return {
    cell: element('td', { className: 'breakdown-value-cell', children: [element('span', { className: 'breakdown-value', children: [value, copy] })] }),
    show: (shown) => {
      setText(value, shown);
      copy.showValue(shown);
    },
  };
}

/**
 * A label that may also break after each "x" joining two sizes (48"x48"x48"), so that a
 * narrow table wraps its labels rather than scrolling.
 * @param {string} text
 */
function breakableLabel(text) {
  return text.split(/(?<=[\d"]x)(?=\d)/).flatMap((part, index) => (index ? [element('wbr'), part] : [part]));
}

/**
 * The label cell and how a redraw puts a new label into it.
 * @param {ValueRow} row
 * @returns {{ cell: HTMLTableCellElement, showLabel: (text: string) => void }}
 */
function labelCell(row) {
  const label = element('span', { className: row.kind === 'detail' ? 'breakdown-detail-label' : 'breakdown-product-label', children: breakableLabel(row.label) });
  let shown = row.label;
  const showLabel = (/** @type {string} */ text) => {
    if (text === shown) return;
    shown = text;
    label.replaceChildren(...breakableLabel(text));
  };
  if (row.kind === 'detail') return { cell: element('td', { className: 'breakdown-label-cell', children: [label] }), showLabel };
  const marker = row.marker
    ? element('span', { className: 'breakdown-marker', text: row.marker })
    : element('span', { className: 'breakdown-expand-spacer' });
  if (!row.expandKey) return { cell: element('td', { className: 'breakdown-label-cell', children: [element('span', { className: 'breakdown-product', children: [marker, label] })] }), showLabel };
  const expandKey = row.expandKey;
  // Named by its shown label; the tooltip says what a press does and aria-expanded tells the state.
  const toggle = button({
    className: 'breakdown-expand-btn',
    attributes: { 'aria-expanded': String(!!row.expanded) },
    children: [marker, label, iconElement(row.expanded ? 'chevron-down' : 'chevron-right', 14)],
  });
  toggle.title = `${row.expanded ? 'Hide' : 'Show'} ${row.detailTitle} details`;
  // A kept row outlives the draw that made it: use the handlers of the table's latest draw.
  toggle.addEventListener('click', () => latestSpecs.get(/** @type {Element} */ (toggle.closest('table')))?.onToggle(expandKey));
  return { cell: element('td', { className: 'breakdown-label-cell', children: [toggle] }), showLabel };
}

/**
 * A drawn row: `shape` is all it shows except its value texts, so a redraw whose row has the
 * same shape only puts the new texts in (`show`).
 * @typedef {{ shape: string, element: HTMLTableRowElement, show: (row: BreakdownRow, texts: CellTexts) => void }} DrawnRow
 */

/** The rows of each table body as last drawn. @type {WeakMap<Element, DrawnRow[]>} */
const drawnRows = new WeakMap();
/** What each table's latest draw was given, for the listeners of rows kept from earlier draws. @type {WeakMap<Element, BreakdownTableSpec>} */
const latestSpecs = new WeakMap();

/**
 * @param {BreakdownRow} row
 * @param {CellTexts} texts
 * @param {BreakdownTableSpec} spec
 */
function rowShape(row, texts, spec) {
  // Joint rows hold a drop-down bound to this draw's designs: never kept.
  if (row.kind === 'joint-gap') return '';
  return JSON.stringify([row.kind, row.marker ?? '', row.expandKey ?? '', !!row.expanded, row.detailTitle ?? '', row.sign ?? '',
    [texts.weight, texts.volume, texts.price].map((text) => text === ''),
    (spec.extraColumns ?? []).map((column) => [column.key, column.className, !!column.hidden])]);
}

/**
 * @param {BreakdownRow} row
 * @param {CellTexts} texts
 * @param {BreakdownTableSpec} spec
 * @returns {DrawnRow}
 */
function tableRow(row, texts, spec) {
  const extraColumns = spec.extraColumns ?? [];
  if (row.kind === 'joint-gap') {
    // One cell across the row: the drop-down and its drawing widen no column.
    const cell = element('td', { children: [jointGapCell(row, spec.jointDesigns, spec.onJointChoose)] });
    cell.colSpan = 4 + extraColumns.filter((column) => !column.hidden).length;
    return { shape: '', element: element('tr', { className: 'breakdown-joint-gap-row', children: [cell] }), show: () => {} };
  }
  const classes = [row.kind === 'total' ? 'total-row' : 'detail-row'];
  if (row.expandKey) classes.push('expandable-row');
  if (row.sign) classes.push(row.sign);
  const weight = valueCell(texts.weight, 'weight');
  const volume = valueCell(texts.volume, 'cubic yards');
  const price = valueCell(texts.price, 'price');
  const label = labelCell(row);
  const extras = extraColumns.map((column) => {
    const cell = element('td', { className: `${column.className} breakdown-value-cell`, text: row.extra?.[column.key] ?? '' });
    cell.hidden = !!column.hidden;
    return cell;
  });
  return {
    shape: rowShape(row, texts, spec),
    element: element('tr', { className: classes.join(' '), children: [label.cell, weight.cell, volume.cell, ...extras, price.cell] }),
    show: (shown, now) => {
      if (shown.kind === 'joint-gap') return;
      label.showLabel(shown.label);
      weight.show(now.weight);
      volume.show(now.volume);
      price.show(now.price);
      extraColumns.forEach((column, index) => setText(extras[index], shown.extra?.[column.key] ?? ''));
    },
  };
}

/**
 * Draws the table in `host` (created on the first draw). A redraw keeps the rows whose shape
 * is unchanged and only puts their new values in: typing a dimension rebuilds nothing.
 * @param {HTMLElement} host
 * @param {BreakdownTableSpec} spec
 */
export function renderBreakdownTable(host, spec) {
  const existing = host.querySelector(':scope > table.breakdown-table');
  const table = existing instanceof HTMLTableElement ? existing : host.appendChild(element('table', { className: 'breakdown-table product-breakdown-table' }));
  latestSpecs.set(table, spec);
  const head = headerRow(spec);
  const oldHead = table.tHead?.rows[0];
  if (!oldHead || !oldHead.isEqualNode(head)) table.tHead?.remove();
  if (!table.tHead) table.prepend(element('thead', { children: [head] }));
  let body = table.tBodies[0];
  if (!body) {
    body = element('tbody', { className: 'breakdown-body', attributes: spec.withIds ? { id: 'breakdown-body' } : {} });
    table.append(body);
  }
  const before = drawnRows.get(body) ?? [];
  const drawn = spec.rows.map((row, index) => {
    const texts = row.kind === 'joint-gap' ? { weight: '', volume: '', price: '' } : spec.cells(row);
    const kept = before[index];
    if (kept && kept.shape !== '' && kept.shape === rowShape(row, texts, spec)) {
      kept.show(row, texts);
      return kept;
    }
    return tableRow(row, texts, spec);
  });
  drawnRows.set(body, drawn);
  const elements = drawn.map((row) => row.element);
  if (elements.length !== body.rows.length || elements.some((row, index) => body.rows[index] !== row)) body.replaceChildren(...elements);
  // Layouts that leave the table little room pack it tighter while these columns show.
  table.classList.toggle('breakdown-table-extra-columns', (spec.extraColumns ?? []).some((column) => !column.hidden));
  drawIcons(table);
  return table;
}

/** The nearest ancestor that scrolls vertically. @param {Element} start */
function scrollParent(start) {
  for (let node = start.parentElement; node; node = node.parentElement) {
    const overflow = getComputedStyle(node).overflowY;
    if ((overflow === 'auto' || overflow === 'scroll') && node.scrollHeight > node.clientHeight) return node;
  }
  return document.scrollingElement;
}

/**
 * Runs `redraw` and scrolls so that `anchor` stays where it was on screen, then asks the
 * window to stay visible.
 * @param {Element | null} anchor
 * @param {() => void} redraw
 */
export function redrawKeepingInPlace(anchor, redraw) {
  const before = anchor?.isConnected ? anchor.getBoundingClientRect().top : null;
  redraw();
  if (anchor && before !== null && anchor.isConnected) {
    const moved = anchor.getBoundingClientRect().top - before;
    const scroller = scrollParent(anchor);
    if (moved !== 0 && scroller) scroller.scrollTop += moved;
  }
  requestAnimationFrame(() => window.dispatchEvent(new CustomEvent('dovrin:ensure-window-visible')));
}
