// Up/Down arrows and the wheel on a number input: the browser counts its steps from the
// input's minimum (step 100 from 1 turns 4000 into 4001), so the field moves by its step
// from the value shown instead.
import { nudgeValue, readLeadingNumber } from './rounding.js';

/**
 * A number attribute, or `fallback` when it is missing or not a number.
 * @param {string} text
 * @param {number} fallback
 */
function bound(text, fallback) {
  const value = text.trim() === '' ? Number.NaN : Number(text);
  return Number.isFinite(value) ? value : fallback;
}

/**
 * Moves the input one step; "input" and "change" fire only when its value changed.
 * @param {HTMLInputElement} input
 * @param {number} direction +1 or −1
 */
function stepInput(input, direction) {
  if (input.disabled || input.readOnly) return;
  const current = input.value === '' ? Number.NaN : readLeadingNumber(input.value);
  const next = nudgeValue(current, Number(input.step), direction, bound(input.min, -Infinity), bound(input.max, Infinity));
  if (next === current) return;
  input.value = String(next);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  input.dispatchEvent(new Event('change', { bubbles: true }));
}

/**
 * Takes over the stepping of a number input (its spin buttons are hidden by the
 * stylesheet through the class this adds).
 * @param {HTMLInputElement} input
 */
export function stepFromShownValue(input) {
  input.classList.add('number-steps');
  input.addEventListener('keydown', (event) => {
    const direction = { ArrowUp: 1, ArrowDown: -1 }[event.key];
    if (!direction || event.defaultPrevented) return;
    event.preventDefault();
    stepInput(input, direction);
  });
  // The browser steps a focused number input under the wheel as well.
  input.addEventListener('wheel', (event) => {
    if (document.activeElement !== input || event.deltaY === 0) return;
    event.preventDefault();
    stepInput(input, event.deltaY < 0 ? 1 : -1);
  }, { passive: false });
}
