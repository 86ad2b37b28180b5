// The first cell of a joint row between two products: the word "Joint", a drop-down of
// the joint library's designs and the drawing of the design chosen or pointed at.
import { element } from '../../framework/widgets/dom.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { jointDisplayName, sortedByName } from '../joint_library/joint_model.js';
import { pairSvg } from '../joint_library/joint_drawing_view.js';

/** @typedef {import('../joint_library/joint_model.js').JointDesign} JointDesign */
/** @typedef {import('./breakdown_rows.js').JointGapRow} JointGapRow */

/**
 * @param {JointGapRow} row
 * @param {JointDesign[]} designs
 * @param {(gapId: string, designId: string) => void} onChoose
 */
export function jointGapCell(row, designs, onChoose) {
  const preview = element('div', { className: 'breakdown-joint-preview' });
  const showDesign = (/** @type {string | null} */ id) => {
    const design = designs.find((entry) => entry.id === id);
    preview.replaceChildren(...(design ? [pairSvg(design)] : []));
    preview.hidden = !design;
  };

  const select = element('select', { attributes: { 'aria-label': `Joint between ${row.upperLabel} and ${row.lowerLabel}` } });
  const dropdown = element('div', { className: 'breakdown-joint-dropdown', children: [select] });
  const control = createOptionDropdown(select, {
    placeholder: '-',
    onPreview: (value) => showDesign(value ?? row.designId),
  });
  control.render(sortedByName(designs).map((design) => ({ value: design.id, label: jointDisplayName(design) })), row.designId ?? '');
  select.addEventListener('change', () => {
    if (select.value && select.value !== row.designId) onChoose(row.gapId, select.value);
  });
  showDesign(row.designId);

  return element('div', {
    className: 'breakdown-joint-cell',
    children: [element('span', { className: 'breakdown-expand-spacer' }), element('span', { className: 'breakdown-joint-word', text: 'Joint' }), dropdown, preview],
  });
}
