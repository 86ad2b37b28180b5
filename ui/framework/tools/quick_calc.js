// The quick calculator's arithmetic: normalising, parsing and evaluating one expression,
// the result text, and the shared history of recent calculations.

export const HISTORY_LIMIT = 20;

/** @typedef {{ expression: string, result: string }} HistoryEntry */
/** @typedef {{ ok: true, expression: string, value: number, text: string } | { ok: false, expression: string, message: string }} Evaluation */

class QuickCalcError extends Error {}

const CHECK_EXPRESSION = 'Check the expression.';

/**
 * Typed alternatives of the operators become their ASCII forms.
 * @param {string} expression
 */
export function normaliseExpression(expression) {
  return expression.trim()
    .replace(/[\u2212\u2013\u2014]/g, '-')
    .replace(/[xX\u00d7]/g, '*')
    .replace(/\u00f7/g, '/');
}

const NUMBER_PATTERN = /^(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;
const OPERATORS = '+-*/^()%';

/**
 * @param {string} text
 * @returns {(number | string)[]}
 */
function tokenize(text) {
  /** @type {(number | string)[]} */
  const tokens = [];
  let index = 0;
  while (index < text.length) {
    const char = text[index];
    if (/\s/.test(char)) {
      index += 1;
      continue;
    }
    const number = NUMBER_PATTERN.exec(text.slice(index));
    if (number) {
      tokens.push(Number(number[0]));
      index += number[0].length;
    } else if (OPERATORS.includes(char)) {
      tokens.push(char);
      index += 1;
    } else {
      throw new QuickCalcError('Use numbers and arithmetic symbols only.');
    }
  }
  return tokens;
}

/**
 * Recursive descent over the token list, loosest binding first.
 * @param {(number | string)[]} tokens
 */
function parse(tokens) {
  let position = 0;
  const peek = () => tokens[position];
  const take = () => tokens[position++];

  const sum = () => {
    let value = product();
    while (peek() === '+' || peek() === '-') value = take() === '+' ? value + product() : value - product();
    return value;
  };
  const product = () => {
    let value = signed();
    while (peek() === '*' || peek() === '/') {
      const operator = take();
      const right = signed();
      if (operator === '/' && right === 0) throw new QuickCalcError('Cannot divide by zero.');
      value = operator === '*' ? value * right : value / right;
    }
    return value;
  };
  /** @returns {number} */
  const signed = () => {
    if (peek() === '+') { take(); return signed(); }
    if (peek() === '-') { take(); return -signed(); }
    return power();
  };
  const power = () => {
    const base = percent();
    if (peek() !== '^') return base;
    take();
    return base ** signed();
  };
  const percent = () => {
    let value = atom();
    while (peek() === '%') { take(); value /= 100; }
    return value;
  };
  const atom = () => {
    const token = take();
    if (typeof token === 'number') return token;
    if (token === '(') {
      const value = sum();
      if (take() !== ')') throw new QuickCalcError(CHECK_EXPRESSION);
      return value;
    }
    throw new QuickCalcError(CHECK_EXPRESSION);
  };

  const value = sum();
  if (position < tokens.length) throw new QuickCalcError(CHECK_EXPRESSION);
  return value;
}

/**
 * A result as shown: 12 significant digits in the shortest form, never "-0".
 * @param {number} value
 */
export function formatQuickCalcResult(value) {
  if (value === 0) return '0';
  return String(Number(value.toPrecision(12)));
}

/**
 * Normalises and evaluates one expression.
 * @param {string} input
 * @returns {Evaluation}
 */
export function evaluateExpression(input) {
  const expression = normaliseExpression(input);
  try {
    if (expression === '') throw new QuickCalcError('Enter a calculation.');
    const value = parse(tokenize(expression));
    if (!Number.isFinite(value)) throw new QuickCalcError('Result is too large.');
    return { ok: true, expression, value, text: formatQuickCalcResult(value) };
  } catch (error) {
    if (error instanceof QuickCalcError) return { ok: false, expression, message: error.message };
    // Thousands of nested signs or brackets exhaust the stack; that is a malformed entry too.
    if (error instanceof RangeError) return { ok: false, expression, message: CHECK_EXPRESSION };
    throw error;
  }
}

/**
 * Entries as stored: objects with two texts, at most the limit, anything else dropped.
 * @param {unknown} raw
 * @returns {HistoryEntry[]}
 */
export function normaliseHistory(raw) {
  if (!Array.isArray(raw)) return [];
  return raw
    .filter((entry) => entry !== null && typeof entry === 'object'
      && typeof entry.expression === 'string' && typeof entry.result === 'string')
    .map((entry) => ({ expression: entry.expression, result: entry.result }))
    .slice(0, HISTORY_LIMIT);
}

/**
 * The history with `entry` on top; an older entry of the same expression is removed.
 * @param {HistoryEntry[]} history
 * @param {HistoryEntry} entry
 */
export function addHistoryEntry(history, entry) {
  return [entry, ...history.filter((old) => old.expression !== entry.expression)].slice(0, HISTORY_LIMIT);
}
