// Draws a product breakdown table (the custom and the manhole workspaces): product rows
// that open to their detail rows, joint rows with a design drop-down, a copy button after
// every value, and optional extra columns between the volume and the price.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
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
 * @param {string} text
 * @param {'weight' | 'cubic yards' | 'price'} what
 */
function valueCell(text, what) {
  // Rows without a value here (the coating/sealant totals) leave the cell empty, no copy button.
  if (text === '') return element('td', { className: 'breakdown-value-cell' });
  return element('td', {
    className: 'breakdown-value-cell',
    children: [element('span', { className: 'breakdown-value', children: [element('span', { text }), copyValueButton(what, text)] })],
  });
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
 * @param {ValueRow} row
 * @param {BreakdownTableSpec} spec
 */
function labelCell(row, spec) {
  if (row.kind === 'detail') return element('td', { className: 'breakdown-label-cell', children: [element('span', { className: 'breakdown-detail-label', children: breakableLabel(row.label) })] });
  const marker = row.marker
    ? element('span', { className: 'breakdown-marker', text: row.marker })
    : element('span', { className: 'breakdown-expand-spacer' });
  const label = element('span', { className: 'breakdown-product-label', children: breakableLabel(row.label) });
  if (!row.expandKey) return element('td', { className: 'breakdown-label-cell', children: [element('span', { className: 'breakdown-product', children: [marker, label] })] });
  const expandKey = row.expandKey;
  const toggle = button({
    className: 'breakdown-expand-btn',
    title: `${row.expanded ? 'Hide' : 'Show'} ${row.detailTitle} details`,
    attributes: { 'aria-expanded': String(!!row.expanded) },
    children: [marker, label, iconElement(row.expanded ? 'chevron-down' : 'chevron-right', 14)],
  });
  toggle.addEventListener('click', () => spec.onToggle(expandKey));
  return element('td', { className: 'breakdown-label-cell', children: [toggle] });
}

/**
 * @param {BreakdownRow} row
 * @param {BreakdownTableSpec} spec
 */
function tableRow(row, spec) {
  const extraColumns = spec.extraColumns ?? [];
  if (row.kind === 'joint-gap') {
    // One cell across the row: the drop-down and its drawing widen no column.
    const cell = element('td', { children: [jointGapCell(row, spec.jointDesigns, spec.onJointChoose)] });
    cell.colSpan = 4 + extraColumns.filter((column) => !column.hidden).length;
    return element('tr', { className: 'breakdown-joint-gap-row', children: [cell] });
  }
  const texts = spec.cells(row);
  const classes = [row.kind === 'total' ? 'total-row' : 'detail-row'];
  if (row.expandKey) classes.push('expandable-row');
  if (row.sign) classes.push(row.sign);
  return element('tr', {
    className: classes.join(' '),
    children: [
      labelCell(row, spec),
      valueCell(texts.weight, 'weight'),
      valueCell(texts.volume, 'cubic yards'),
      ...extraColumns.map((column) => {
        const cell = element('td', { className: `${column.className} breakdown-value-cell`, text: row.extra?.[column.key] ?? '' });
        cell.hidden = !!column.hidden;
        return cell;
      }),
      valueCell(texts.price, 'price'),
    ],
  });
}

/**
 * Replaces the table in `host` (created on the first draw, then its head and body redrawn).
 * @param {HTMLElement} host
 * @param {BreakdownTableSpec} spec
 */
export function renderBreakdownTable(host, spec) {
  let table = host.querySelector(':scope > table.breakdown-table');
  if (!(table instanceof HTMLTableElement)) {
    table = element('table', { className: 'breakdown-table product-breakdown-table' });
    host.append(table);
  }
  const head = element('thead', { children: [headerRow(spec)] });
  const body = element('tbody', { className: 'breakdown-body', attributes: spec.withIds ? { id: 'breakdown-body' } : {} });
  body.append(...spec.rows.map((row) => tableRow(row, spec)));
  table.replaceChildren(head, body);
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
