// The "Velmar Custom Input" table under the results, with a copy button for the whole table.
import { element, linkStylesheet } from '../../../framework/widgets/dom.js';
import { copyTooltipButton } from '../tops/copy_button.js';
import { ENTRY_COLUMNS, entryRowCells, entryTableText } from './entry_rows.js';

linkStylesheet(new URL('./entry_table.css', import.meta.url).href);

/** @typedef {import('./entry_rows.js').ProductionEntryRow} ProductionEntryRow */
/** @typedef {import('../../../framework/settings/settings_model.js').GlobalSettings} GlobalSettings */

export function createEntryTable() {
  const body = element('tbody', { attributes: { id: 'velmar-output-body' } });
  /** @type {string[][]} */
  let cells = [];
  const table = element('table', { className: 'velmar-output-table', children: [
    element('thead', { children: [element('tr', { children: ENTRY_COLUMNS.map((name) => element('th', { text: name })) })] }),
    body,
  ] });
  const section = element('section', { className: 'velmar-output', attributes: { id: 'velmar-output' }, children: [
    element('div', { className: 'velmar-output-head', children: [
      element('h3', { className: 'velmar-output-title', text: 'Velmar Custom Input' }),
      copyTooltipButton('copy-velmar-output-btn', () => (cells.length ? entryTableText(cells) : '')),
    ] }),
    // Scrolls sideways in a narrow window: focusable so the arrows can scroll it.
    element('div', { className: 'velmar-output-scroll', attributes: { tabindex: '0', role: 'region', 'aria-label': 'Velmar Custom Input table' }, children: [table] }),
  ] });
  return {
    element: section,
    /** @param {ProductionEntryRow[]} rows @param {GlobalSettings} settings */
    render(rows, settings) {
      cells = rows.map((row) => entryRowCells(row, settings));
      body.replaceChildren(...cells.map((row) => element('tr', { children: row.map((text) => element('td', { text })) })));
      section.hidden = cells.length === 0;
    },
  };
}
