// The answers under the margin: the base extension and the concrete fill that would each
// make a failing structure pass, with a "Use" button that types the value into its field.
import { element, button, setText } from '../../framework/widgets/dom.js';
import { fixValueText } from './fix_sizing.js';

/** @typedef {import('./fix_sizing.js').FixKey} FixKey */
/** @typedef {import('./fix_sizing.js').FixSize} FixSize */
/** @typedef {import('./fix_sizing.js').ToPass} ToPass */

/** @type {{ key: FixKey, label: string, id: string, useId: string, field: string }[]} */
const FIXES = [
  { key: 'baseExtension', label: 'Base Extension to Pass', id: 'buoyancy-required-extension', useId: 'use-buoyancy-extension-btn', field: 'Base Extension' },
  { key: 'concreteFill', label: 'Concrete Fill to Pass', id: 'buoyancy-required-fill', useId: 'use-buoyancy-fill-btn', field: 'Concrete Fill' },
];

/**
 * @param {(key: FixKey, fix: FixSize & { found: true }) => void} use puts an answer into its field
 */
export function createToPassPanel(use) {
  /** @type {ToPass} */
  let shown = { passes: true };
  const rows = FIXES.map((fix) => {
    const value = element('output', { className: 'buoyancy-to-pass-value', attributes: { id: fix.id } });
    const reason = element('span', { className: 'buoyancy-to-pass-reason', attributes: { id: `${fix.id}-reason` } });
    const useButton = button({ className: 'btn buoyancy-use-btn', text: 'Use', title: `Put this value into ${fix.field}`, label: `Use for ${fix.field}`, attributes: { id: fix.useId } });
    useButton.addEventListener('click', () => {
      const answer = shown.passes ? null : shown[fix.key];
      if (answer?.found) use(fix.key, answer);
    });
    const row = element('div', { className: 'buoyancy-to-pass-row', children: [
      element('div', { className: 'buoyancy-to-pass-text', children: [
        element('span', { className: 'buoyancy-summary-label', text: fix.label, attributes: { id: `${fix.id}-label` } }), value, reason,
      ] }),
      useButton,
    ] });
    return { ...fix, value, reason, useButton, row };
  });

  return {
    panel: element('div', { className: 'buoyancy-to-pass', children: rows.map((row) => row.row) }),
    /** @param {ToPass} toPass */
    show(toPass) {
      shown = toPass;
      for (const row of rows) {
        const answer = toPass.passes ? null : toPass[row.key];
        setText(row.value, answer ? fixValueText(answer) : '—');
        const reason = answer && !answer.found ? answer.reason.charAt(0).toUpperCase() + answer.reason.slice(1) : '';
        setText(row.reason, reason);
        row.reason.hidden = !reason;
        row.value.classList.toggle('unreachable', Boolean(answer && !answer.found));
        row.useButton.disabled = !answer?.found;
      }
    },
  };
}
