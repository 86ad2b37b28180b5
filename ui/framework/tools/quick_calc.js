// The quick calculator's arithmetic: normalising, parsing and evaluating one expression,
// the result text, and the shared history of recent calculations. With Feet-Inch Entry on,
// lengths (5'6", 3'4 1/2") take part: sums of lengths, lengths times or over numbers, and
// products of lengths as areas.
import { FOOT_MARK, INCH_MARK, QUANTITY, formatFeetInches, plainMarks, quantityValue } from '../measure/length_entry.js';

export const HISTORY_LIMIT = 20;

/** @typedef {{ expression: string, result: string }} HistoryEntry */
/**
 * `text` is the answer; `decimal` the same length in decimal feet beside a feet-inch answer.
 * @typedef {{ ok: true, expression: string, value: number, text: string, decimal: string } | { ok: false, expression: string, message: string }} Evaluation
 */
/** A number times inches to the `power` (0 plain, 1 a length, 2 an area, 3 a volume). @typedef {{ value: number, power: number }} Quantity */
/** @typedef {number | string | { inches: number }} Token */

class QuickCalcError extends Error {}

const CHECK_EXPRESSION = 'Check the expression.';
const DIVIDE_BY_ZERO = 'Cannot divide by zero.';
const MIXED_SUM = 'Add and subtract lengths with lengths.';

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
// A length carries a mark: 5', 5'6", 5'-6 1/2", 6 1/2", 5 ft 6 in. The dash joins feet and
// inches only when it touches the feet mark (5' - 6" subtracts).
const LENGTH_PATTERN = new RegExp(String.raw`^(?:(${QUANTITY})\s*${FOOT_MARK}(?:(?:-|\s*)(${QUANTITY})\s*${INCH_MARK})?|(${QUANTITY})\s*${INCH_MARK})`, 'i');

/**
 * A length's quantity; a fraction over zero cannot be read.
 * @param {string} text
 */
function lengthQuantity(text) {
  const value = quantityValue(text);
  if (Number.isNaN(value)) throw new QuickCalcError(DIVIDE_BY_ZERO);
  return value;
}

/**
 * @param {string} text
 * @param {boolean} feetInch whether lengths are read
 * @returns {Token[]}
 */
function tokenize(text, feetInch) {
  /** @type {Token[]} */
  const tokens = [];
  let index = 0;
  while (index < text.length) {
    const char = text[index];
    if (/\s/.test(char)) {
      index += 1;
      continue;
    }
    const length = feetInch ? LENGTH_PATTERN.exec(text.slice(index)) : null;
    if (length) {
      const [whole, feet, inches, inchesOnly] = length;
      tokens.push({ inches: feet ? lengthQuantity(feet) * 12 + (inches ? lengthQuantity(inches) : 0) : lengthQuantity(inchesOnly) });
      index += whole.length;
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
 * Recursive descent over the token list, loosest binding first. Plain numbers keep power 0
 * throughout, so an expression without lengths evaluates as plain arithmetic.
 * @param {Token[]} tokens
 * @returns {Quantity}
 */
function parse(tokens) {
  let position = 0;
  const peek = () => tokens[position];
  const take = () => tokens[position++];

  /** @returns {Quantity} */
  const sum = () => {
    let left = product();
    while (peek() === '+' || peek() === '-') {
      const operator = take();
      const right = product();
      if (left.power !== right.power) throw new QuickCalcError(MIXED_SUM);
      left = { value: operator === '+' ? left.value + right.value : left.value - right.value, power: left.power };
    }
    return left;
  };
  /** @returns {Quantity} */
  const product = () => {
    let left = signed();
    while (peek() === '*' || peek() === '/') {
      const operator = take();
      const right = signed();
      if (operator === '/' && right.value === 0) throw new QuickCalcError(DIVIDE_BY_ZERO);
      left = operator === '*'
        ? { value: left.value * right.value, power: left.power + right.power }
        : { value: left.value / right.value, power: left.power - right.power };
    }
    return left;
  };
  /** @returns {Quantity} */
  const signed = () => {
    if (peek() === '+') { take(); return signed(); }
    if (peek() === '-') {
      take();
      const operand = signed();
      return { value: -operand.value, power: operand.power };
    }
    return power();
  };
  /** @returns {Quantity} */
  const power = () => {
    const base = percent();
    if (peek() !== '^') return base;
    take();
    const exponent = signed();
    if (exponent.power !== 0) throw new QuickCalcError(CHECK_EXPRESSION);
    if (base.power === 0) return { value: base.value ** exponent.value, power: 0 };
    // A length squared is an area; a length to a fractional power has no unit.
    if (!Number.isInteger(exponent.value)) throw new QuickCalcError(CHECK_EXPRESSION);
    return { value: base.value ** exponent.value, power: base.power * exponent.value };
  };
  /** @returns {Quantity} */
  const percent = () => {
    const operand = atom();
    let value = operand.value;
    while (peek() === '%') { take(); value /= 100; }
    return { value, power: operand.power };
  };
  /** @returns {Quantity} */
  const atom = () => {
    const token = take();
    if (typeof token === 'number') return { value: token, power: 0 };
    if (typeof token === 'object') return { value: token.inches, power: 1 };
    if (token === '(') {
      const value = sum();
      if (take() !== ')') throw new QuickCalcError(CHECK_EXPRESSION);
      return value;
    }
    throw new QuickCalcError(CHECK_EXPRESSION);
  };

  const result = sum();
  if (position < tokens.length) throw new QuickCalcError(CHECK_EXPRESSION);
  return result;
}

/** Square and cubic inches per square and cubic foot. */
const INCHES_PER_FOOT_POWER = [1, 12, 144, 1728];

/**
 * The answer's texts: a plain number; a length in feet, inches and sixteenths with its
 * decimal feet; an area in square feet; a volume in cubic feet.
 * @param {Quantity} result
 * @returns {{ text: string, decimal: string }}
 */
function answerTexts({ value, power }) {
  if (power === 0) return { text: formatQuickCalcResult(value), decimal: '' };
  if (power < 0 || power > 3) throw new QuickCalcError(CHECK_EXPRESSION);
  const feet = formatQuickCalcResult(value / INCHES_PER_FOOT_POWER[power]);
  if (power === 1) return { text: formatFeetInches(value), decimal: `${feet} ft` };
  return { text: `${feet} ${power === 2 ? 'sq' : 'cu'} ft`, decimal: '' };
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
 * @param {{ feetInch?: boolean }} [options] `feetInch`: read lengths with feet and inch marks
 * @returns {Evaluation}
 */
export function evaluateExpression(input, { feetInch = false } = {}) {
  const expression = normaliseExpression(input);
  try {
    if (expression === '') throw new QuickCalcError('Enter a calculation.');
    const result = parse(tokenize(feetInch ? plainMarks(expression) : expression, feetInch));
    if (!Number.isFinite(result.value)) throw new QuickCalcError('Result is too large.');
    return { ok: true, expression, value: result.value, ...answerTexts(result) };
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
