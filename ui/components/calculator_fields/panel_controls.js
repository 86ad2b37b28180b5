// Small controls of the box calculators: labelled rows, check boxes, steppers, panels that
// open and close, and copy buttons with their short check mark. Styles in calculator_fields.css.
import { element, button } from '../../framework/widgets/dom.js';
import { iconElement, setIcon } from '../../framework/widgets/icons.js';
import { TOO_LARGE_TO_COMPUTE } from '../../framework/measure/formatting.js';

const COPIED_MS = 900;

/**
 * A labelled row around `control`.
 * @param {string} label @param {HTMLElement} control @param {string} [forId] @param {string} [labelId]
 */
export function fieldRow(label, control, forId, labelId) {
  const attributes = /** @type {Record<string, string>} */ ({});
  if (forId) attributes.for = forId;
  if (labelId) attributes.id = labelId;
  return element('div', { className: 'calculator-field', children: [element('label', { className: 'calculator-label', text: label, attributes }), control] });
}

/**
 * A check box with its label.
 * @param {string} id @param {string} label @param {string} [labelId]
 */
export function checkBox(id, label, labelId) {
  const input = element('input', { attributes: { id, type: 'checkbox' } });
  const caption = element('span', { text: label, attributes: labelId ? { id: labelId } : {} });
  return { input, caption, row: element('label', { className: 'calculator-check', children: [input, caption] }) };
}

/**
 * A whole-number field between minus and plus buttons; the buttons fire "input" on the field.
 * @param {string} id @param {{ decrease: string, increase: string, step: (value: number, direction: -1 | 1) => number }} options
 */
export function stepperField(id, { decrease, increase, step }) {
  const input = element('input', { className: 'calculator-stepper-input', attributes: { id, type: 'text', inputmode: 'decimal', autocomplete: 'off' } });
  const stepButton = (/** @type {string} */ title, /** @type {-1 | 1} */ direction) => {
    const node = button({ className: 'measurement-step-btn', title, children: [iconElement(direction < 0 ? 'minus' : 'plus', 14)] });
    node.tabIndex = -1;
    node.addEventListener('click', () => {
      if (input.disabled) return;
      input.value = String(step(Number.parseFloat(input.value), direction));
      input.dispatchEvent(new Event('input', { bubbles: true }));
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    return node;
  };
  const box = element('span', { className: 'measurement-box', children: [input] });
  return { input, field: element('span', { className: 'measurement-field calculator-stepper', children: [stepButton(decrease, -1), box, stepButton(increase, 1)] }) };
}

/**
 * A collapsible card: heading, toggle button (title "Show …"/"Hide …", also its text when
 * `showTitle`) and body.
 * @param {string} heading @param {string} toggleId @param {string} bodyId @param {string} noun
 * @param {{ showTitle?: boolean }} [options]
 */
export function collapsiblePanel(heading, toggleId, bodyId, noun, { showTitle = false } = {}) {
  const caption = element('span', { className: 'calculator-panel-toggle-text' });
  const toggle = button({ className: 'calculator-panel-toggle', attributes: { id: toggleId, 'aria-controls': bodyId, 'aria-expanded': 'false' }, children: [iconElement('plus', 14), ...(showTitle ? [caption] : [])] });
  const body = element('div', { className: 'calculator-panel-body', attributes: { id: bodyId } });
  const panel = element('section', { className: 'calculator-card', children: [
    element('div', { className: 'calculator-card-heading', children: [element('h3', { text: heading }), toggle] }), body,
  ] });
  /** @param {boolean} open */
  const setOpen = (open) => {
    body.hidden = !open;
    toggle.title = `${open ? 'Hide' : 'Show'} ${noun}`;
    caption.textContent = toggle.title;
    toggle.setAttribute('aria-label', toggle.title);
    toggle.setAttribute('aria-expanded', String(open));
    setIcon(/** @type {HTMLElement} */ (toggle.firstElementChild), open ? 'minus' : 'plus');
  };
  setOpen(false);
  return { panel, body, toggle, setOpen, isOpen: () => !body.hidden };
}

/**
 * Shows a check mark (and the class "copied") on a copy button for a moment.
 * @param {HTMLButtonElement} copyButton @param {string} icon the icon to put back
 */
export function flashCopied(copyButton, icon) {
  const holder = copyButton.querySelector('[data-lucide-icon]');
  if (holder) setIcon(holder, 'check');
  copyButton.classList.add('copied');
  setTimeout(() => {
    if (holder) setIcon(holder, icon);
    copyButton.classList.remove('copied');
  }, COPIED_MS);
}

/**
 * The line under the results that says the inputs are too large to compute; hidden while
 * every figure can be shown.
 * @param {string} id
 */
export function tooLargeWarning(id) {
  const line = element('p', { className: 'calculator-warning', attributes: { id, role: 'status' } });
  line.hidden = true;
  return {
    line,
    /** @param {boolean} showable */
    show(showable) {
      line.hidden = showable;
      line.textContent = showable ? '' : TOO_LARGE_TO_COMPUTE;
    },
  };
}
