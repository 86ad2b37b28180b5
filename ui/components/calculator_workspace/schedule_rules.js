// Row rules of the workspace's schedules: quantities, and the continuation rows that carry
// the rest of a wall opening into the next riser.
import { readLeadingNumber } from '../../framework/measure/rounding.js';

export const MAX_ROW_QUANTITY = 9;
export const PERCENT_STEP = 5;

/**
 * A quantity as its stepper keeps it: a whole number from 0 to 9.
 * @param {string} text
 */
export function clampQuantity(text) {
  const value = Math.round(readLeadingNumber(text));
  return Math.min(MAX_ROW_QUANTITY, Math.max(0, value));
}

/**
 * A percent in part: a multiple of 5 from 0 to 100.
 * @param {string} text
 */
export function clampPercent(text) {
  const value = Math.round(readLeadingNumber(text) / PERCENT_STEP) * PERCENT_STEP;
  return Math.min(100, Math.max(0, value));
}

/**
 * The quantity after a row's size was edited: at least 1 while the size is positive,
 * 0 once it is not.
 * @param {boolean} sizePositive
 * @param {number} quantity
 */
export function quantityAfterResize(sizePositive, quantity) {
  return sizePositive ? Math.max(1, quantity) : 0;
}

/**
 * One wall-opening row as the continuation rule sees it.
 * @typedef {object} OpeningRow
 * @property {string} group
 * @property {string} part
 * @property {number} percent
 * @property {boolean} complete width, height and quantity all > 0
 * @property {boolean} autoFilled
 */

/**
 * @typedef {{ type: 'remove', index: number }
 *   | { type: 'update', index: number, source: number, percent: number }
 *   | { type: 'add', after: number, source: number, part: string, percent: number }} ContinuationChange
 */

/**
 * What the continuation rule changes in one schedule. Per group the typed rows count;
 * when a complete typed row leaves less than 100 %, one auto-filled row carries the rest
 * at the next riser above the parts already used (never the base). `split` is true when
 * some group stays short and has no riser left.
 * @param {OpeningRow[]} rows in display order
 * @param {string[]} riserParts "riser-0", "riser-1" … from the lowest up
 * @returns {{ changes: ContinuationChange[], split: boolean }}
 */
export function planContinuations(rows, riserParts) {
  /** @type {ContinuationChange[]} */
  const changes = [];
  let split = false;
  const order = ['base', ...riserParts, 'mono-top'];
  const groups = new Map();
  rows.forEach((row, index) => {
    if (!groups.has(row.group)) groups.set(row.group, []);
    groups.get(row.group).push(index);
  });
  for (const members of /** @type {IterableIterator<number[]>} */ (groups.values())) {
    const typed = members.filter((index) => !rows[index].autoFilled);
    const filled = members.filter((index) => rows[index].autoFilled);
    const source = typed.find((index) => rows[index].complete);
    const remaining = 100 - typed.reduce((sum, index) => sum + rows[index].percent, 0);
    if (source === undefined || remaining <= 0) {
      for (const index of filled) changes.push({ type: 'remove', index });
      continue;
    }
    const [kept, ...extra] = filled;
    for (const index of extra) changes.push({ type: 'remove', index });
    if (kept !== undefined && riserParts.includes(rows[kept].part)) {
      changes.push({ type: 'update', index: kept, source, percent: remaining });
      continue;
    }
    if (kept !== undefined) changes.push({ type: 'remove', index: kept });
    const used = new Set(typed.map((index) => rows[index].part));
    const highest = Math.max(...typed.map((index) => order.indexOf(rows[index].part)));
    const part = riserParts.slice(Math.max(0, highest)).find((candidate) => !used.has(candidate));
    if (part) changes.push({ type: 'add', after: members[members.length - 1], source, part, percent: remaining });
    else split = true;
  }
  return { changes, split };
}
