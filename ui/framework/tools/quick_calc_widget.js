// The quick calculator in the header of every calculator panel.
import { evaluateExpression, normaliseHistory, addHistoryEntry } from './quick_calc.js';
import { readStoredJsonOr, writeStoredJson } from '../state/local_store.js';
import { isFeetInchEntry } from '../measure/length_entry.js';
import { copyText } from '../widgets/clipboard.js';
import { element, button } from '../widgets/dom.js';
import { iconElement, setIcon } from '../widgets/icons.js';
import { TAB_CHANGED_EVENT } from '../shell/tabs_model.js';

export const QUICK_CALC_HISTORY_KEY = 'dovrin.quickCalcHistory.v1';
const COPIED_MS = 1200;

/** @type {Set<() => void>} */
const historyClosers = new Set();

function closeAllHistories() {
  for (const close of historyClosers) close();
}

function readHistory() {
  return normaliseHistory(readStoredJsonOr(QUICK_CALC_HISTORY_KEY, []));
}

/** @param {import('./quick_calc.js').HistoryEntry} entry */
function rememberCalculation(entry) {
  try {
    writeStoredJson(QUICK_CALC_HISTORY_KEY, addHistoryEntry(readHistory(), entry));
  } catch {
    // Without storage the history simply stays empty.
  }
}

/** @param {Node} node */
function selectContents(node) {
  const selection = window.getSelection();
  if (!selection) return;
  const range = document.createRange();
  range.selectNodeContents(node);
  selection.removeAllRanges();
  selection.addRange(range);
}

function helpTip() {
  return element('div', {
    className: 'quick-calc-help',
    attributes: { role: 'tooltip' },
    children: [
      element('strong', { text: 'Quick Calc' }),
      element('span', { text: 'Enter a calculation, then press Enter.' }),
      element('span', { text: 'Use: + − × ÷ ( ) ^ %' }),
      element('span', { text: 'Fractions: Enter 3/8 for 0.375.' }),
      element('span', { className: 'quick-calc-help-lengths', text: 'Lengths: 5\'6" + 3\'4 1/2", 12\' / 3, 5\'6" * 3\' (sq ft).' }),
    ],
  });
}

function createQuickCalculator() {
  const input = element('input', {
    className: 'quick-calc-input',
    attributes: {
      type: 'text', placeholder: 'Quick Calc', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false',
      'aria-label': 'Quick Calc', 'data-skip-input-navigation': 'true',
    },
  });
  const clear = button({ className: 'quick-calc-btn quick-calc-clear', title: 'Clear calculation', children: [iconElement('x', 14)] });
  const historyButton = button({ className: 'quick-calc-btn quick-calc-history-btn', title: 'Show 20 most recent calculations', children: [iconElement('history', 14)] });
  const history = element('div', { className: 'quick-calc-history' });
  const answer = element('output', { className: 'quick-calc-answer', attributes: { 'aria-live': 'polite' } });
  const decimal = element('span', { className: 'quick-calc-decimal' });
  const copy = button({ className: 'quick-calc-btn quick-calc-copy', title: 'Copy answer', children: [iconElement('copy', 14)] });
  const tip = helpTip();
  const inputArea = element('div', { className: 'quick-calc-input-area', children: [input, clear, historyButton, tip, history] });
  const widget = element('div', {
    className: 'quick-calc',
    attributes: { 'data-no-window-drag': '' },
    children: [inputArea, element('span', { className: 'quick-calc-equals', text: '=' }), answer, copy],
  });
  history.hidden = true;
  tip.hidden = true;
  let failed = false;
  let answerText = '';

  const refreshButtons = () => {
    clear.disabled = input.value === '';
    copy.disabled = answerText === '' || failed;
  };
  /** @param {string} text @param {string} [error] @param {string} [decimalText] a length's decimal feet */
  const showAnswer = (text, error, decimalText = '') => {
    failed = error !== undefined;
    answerText = text;
    decimal.textContent = decimalText;
    // The decimal feet sit inside the answer's fixed width, so the header keeps its layout.
    answer.replaceChildren(text, ...(decimalText ? [decimal] : []));
    answer.classList.toggle('quick-calc-error', failed);
    answer.title = error ?? '';
    refreshButtons();
  };
  const closeHistory = () => { history.hidden = true; };
  historyClosers.add(closeHistory);

  const evaluate = () => {
    const result = evaluateExpression(input.value, { feetInch: isFeetInchEntry() });
    input.value = result.expression;
    if (result.ok) {
      showAnswer(result.text, undefined, result.decimal);
      rememberCalculation({ expression: result.expression, result: result.text });
      input.focus();
      input.select();
    } else {
      showAnswer('Check entry', result.message);
    }
  };

  const openHistory = () => {
    closeAllHistories();
    const entries = readHistory();
    history.replaceChildren(...(entries.length
      ? entries.map((entry) => {
        const choice = button({
          className: 'quick-calc-history-entry',
          title: `Use ${entry.expression}`,
          children: [element('span', { text: entry.expression }), element('span', { className: 'quick-calc-history-result', text: entry.result })],
        });
        choice.addEventListener('click', () => {
          closeHistory();
          input.value = entry.expression;
          evaluate();
        });
        return choice;
      })
      : [element('div', { className: 'quick-calc-history-empty', text: 'No recent calculations' })]));
    history.hidden = false;
  };

  input.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    evaluate();
  });
  input.addEventListener('input', () => {
    showAnswer('');
    closeHistory();
  });
  input.addEventListener('focus', () => input.select());
  input.addEventListener('mouseup', (event) => {
    event.preventDefault();
    input.select();
  });
  input.addEventListener('mouseenter', () => {
    /** @type {HTMLElement} */ (tip.querySelector('.quick-calc-help-lengths')).hidden = !isFeetInchEntry();
    tip.hidden = false;
  });
  input.addEventListener('mouseleave', () => { tip.hidden = true; });
  answer.addEventListener('focus', () => selectContents(answer));
  answer.addEventListener('mouseup', () => selectContents(answer));
  answer.tabIndex = 0;
  clear.addEventListener('click', () => {
    input.value = '';
    showAnswer('');
    closeHistory();
    input.focus();
  });
  historyButton.addEventListener('click', () => (history.hidden ? openHistory() : closeHistory()));
  copy.addEventListener('click', async () => {
    const icon = copy.querySelector('[data-lucide-icon]');
    try {
      await copyText(answerText);
      copy.title = 'Copied';
      if (icon) setIcon(icon, 'check');
      setTimeout(() => {
        copy.title = 'Copy answer';
        if (icon) setIcon(icon, 'copy');
      }, COPIED_MS);
    } catch {
      copy.title = 'Could not copy answer';
    }
  });
  refreshButtons();
  return widget;
}

/** @param {Element | null} pane */
function addQuickCalculator(pane) {
  const actions = pane?.querySelector(':scope > .panel-header > .panel-header-actions');
  if (actions && !actions.querySelector('.quick-calc')) actions.prepend(createQuickCalculator());
}

/**
 * Puts a quick calculator first into the header actions of every pane that has them, each
 * the first time its pane is shown, so that start-up builds only the first view's.
 */
export function installQuickCalculators() {
  for (const pane of document.querySelectorAll('.tab-pane:not([hidden])')) addQuickCalculator(pane);
  window.addEventListener(TAB_CHANGED_EVENT, (event) => {
    addQuickCalculator(document.getElementById(/** @type {CustomEvent<{ panelId: string }>} */ (event).detail.panelId));
  });
  document.addEventListener('mousedown', (event) => {
    if (!(event.target instanceof Element) || !event.target.closest('.quick-calc-input-area')) closeAllHistories();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeAllHistories();
  });
}
