// Pipe runs: entry records and their normalisation, the stored state, length texts, the
// missing-size rule and the totals per pipe.
import {
  FALLBACK_CATEGORY, FALLBACK_SIZE, cleanSuffix, compareSizes, defaultSuffix, firstField, isRecord, naturalCompare,
  newRecordId, pipeLabel, splitPipeText, suffixFor, text, twoDecimals, withoutInchMark,
} from './pipe_catalog.js';
import { enteredInches } from '../../framework/measure/length_entry.js';

/** @typedef {import('./pipe_catalog.js').PipeCatalog} PipeCatalog */
/** @typedef {import('./pipe_catalog.js').SizeUnit} SizeUnit */
/** @typedef {'feet' | 'meters'} LengthUnit */
/**
 * @typedef {object} PipeEntry
 * @property {string} id
 * @property {string} page
 * @property {string} category
 * @property {string} size inches text, empty while not chosen
 * @property {string} suffix empty while the size is empty
 * @property {number} lengthFt
 * @property {number} missingSizeStartedAt epoch ms when the line got a length without a size, else 0
 * @property {boolean} reviewed
 */
/**
 * @typedef {object} TakeoffState
 * @property {PipeEntry[]} entries
 * @property {string} activeCategory
 * @property {string} activeSize
 * @property {string} activeSuffix
 * @property {string} currentFilePath
 * @property {boolean} pipeListCollapsed
 * @property {boolean} pipeTotalsCollapsed
 * @property {LengthUnit} pipeLengthUnit
 */

export const MISSING_SIZE_AFTER_MS = 300000;
export const FEET_PER_METER = 1 / 0.3048;
const REVIEWED_TEXTS = new Set(['1', 'true', 'yes', 'y', 'x', 'checked', 'reviewed']);
const PIPE_TEXT_FIELDS = ['pipe', 'label', 'name'];
const CATEGORY_FIELDS = ['category', 'type', 'pipeType', 'pipe_type'];
const SIZE_FIELDS = ['size', 'sizeLabel', 'size_label', 'sizeIn', 'size_in'];
const LENGTH_FIELDS = ['lengthFt', 'length_ft', 'length'];
const MISSING_SINCE_FIELDS = ['missingSizeStartedAt', 'missing_size_started_at'];
const PAGE_FIELDS = ['page', 'pageNumber', 'page_number', 'sheet', 'planSheet'];
const REVIEWED_FIELDS = ['reviewed', 'isReviewed', 'is_reviewed'];

/** @param {number} nowMs */
export const newEntryId = (nowMs) => newRecordId('pipe-entry-', nowMs);

/** @param {string} category @param {number} nowMs @returns {PipeEntry} */
export function blankEntry(category, nowMs) {
  return { id: newEntryId(nowMs), page: '', category: category || FALLBACK_CATEGORY, size: '', suffix: '', lengthFt: 0, missingSizeStartedAt: 0, reviewed: false };
}

/** A boolean, or one of the accepted "yes" texts. @param {unknown} value */
export function readReviewed(value) {
  if (typeof value === 'boolean') return value;
  return typeof value === 'string' && REVIEWED_TEXTS.has(value.trim().toLowerCase());
}

/** @param {unknown} value */
const nonNegative = (value) => {
  const number = typeof value === 'number' ? value : typeof value === 'string' && value.trim() ? Number(value) : NaN;
  return Number.isFinite(number) && number >= 0 ? number : 0;
};

/**
 * An entry read from storage or a file.
 * @param {unknown} raw
 * @param {{ activeCategory: string, activeSize: string, nowMs: number }} context
 * @returns {PipeEntry}
 */
export function normaliseEntry(raw, { activeCategory, activeSize, nowMs }) {
  const record = isRecord(raw) ? raw : {};
  const fromText = splitPipeText(text(firstField(record, PIPE_TEXT_FIELDS)));
  const category = text(firstField(record, CATEGORY_FIELDS)).trim() || activeCategory || FALLBACK_CATEGORY;
  const sizeField = firstField(record, SIZE_FIELDS);
  const size = withoutInchMark(sizeField !== undefined ? text(sizeField).trim() : fromText.size || activeSize || FALLBACK_SIZE);
  const suffix = size
    ? cleanSuffix(category, text(record.suffix).trim() || fromText.suffix || defaultSuffix(category))
    : '';
  const lengthFt = nonNegative(firstField(record, LENGTH_FIELDS));
  const started = Number(firstField(record, MISSING_SINCE_FIELDS));
  const missingSizeStartedAt = lengthFt > 0 && !size ? (Number.isFinite(started) && started > 0 ? started : nowMs) : 0;
  return {
    id: text(record.id) || newEntryId(nowMs),
    page: text(firstField(record, PAGE_FIELDS)).trim(),
    category,
    size,
    suffix,
    lengthFt,
    missingSizeStartedAt,
    reviewed: readReviewed(firstField(record, REVIEWED_FIELDS)),
  };
}

/** @param {unknown} value @param {LengthUnit} fallback @returns {LengthUnit} */
export function readLengthUnit(value, fallback) {
  const key = text(value).trim().toLowerCase();
  if (['m', 'meter', 'meters'].includes(key)) return 'meters';
  if (['ft', 'foot', 'feet'].includes(key)) return 'feet';
  return fallback;
}

/**
 * The stored state read back; an empty list gets one blank line.
 * @param {unknown} raw
 * @param {{ unitSystemDefault: LengthUnit, nowMs: number }} context
 * @returns {TakeoffState}
 */
export function normaliseState(raw, { unitSystemDefault, nowMs }) {
  const record = isRecord(raw) ? raw : {};
  const activeCategory = text(record.activeCategory).trim() || text(record.activeType).trim() || FALLBACK_CATEGORY;
  const activeSize = text(record.activeSize).trim() || FALLBACK_SIZE;
  const activeSuffix = text(record.activeSuffix).trim() || defaultSuffix(activeCategory);
  const context = { activeCategory, activeSize, nowMs };
  const entries = Array.isArray(record.entries) ? record.entries.map((entry) => normaliseEntry(entry, context)) : [];
  if (!entries.length) entries.push(blankEntry(activeCategory, nowMs));
  return {
    entries,
    activeCategory,
    activeSize,
    activeSuffix,
    currentFilePath: text(record.currentFilePath),
    pipeListCollapsed: record.pipeListCollapsed === true,
    pipeTotalsCollapsed: record.pipeTotalsCollapsed === true,
    pipeLengthUnit: readLengthUnit(record.pipeLengthUnit, unitSystemDefault),
  };
}

/** The record kept in local storage. @param {TakeoffState} state */
export function storedState(state) {
  return {
    entries: state.entries,
    activeCategory: state.activeCategory,
    activeSize: state.activeSize,
    activeSuffix: state.activeSuffix,
    activeType: state.activeCategory,
    currentFilePath: state.currentFilePath,
    pipeListCollapsed: state.pipeListCollapsed,
    pipeTotalsCollapsed: state.pipeTotalsCollapsed,
    pipeLengthUnit: state.pipeLengthUnit,
  };
}

/**
 * A typed length in feet: thousands commas and unit words removed, read in the length unit.
 * Empty means 0; anything unreadable or negative answers null (the old length stays).
 * @param {string} typed
 * @param {LengthUnit} unit
 * @returns {number | null}
 */
export function readLength(typed, unit) {
  const bare = typed.replace(/,/g, '').replace(/feet|foot|ft|meters|meter|m|'/gi, '').trim();
  if (!bare) return 0;
  if (!/^[+-]?(\d+\.?\d*|\.\d+)(e[+-]?\d+)?$/i.test(bare)) return null;
  const value = Number(bare);
  if (!Number.isFinite(value) || value < 0) return null;
  const feet = unit === 'meters' ? value * FEET_PER_METER : value;
  return Number.isFinite(feet) ? feet : null;
}

/**
 * A length typed into a pipe line: a feet-inch text exactly (Feet-Inch Entry on), else as
 * `readLength` reads it.
 * @param {string} typed
 * @param {LengthUnit} unit
 * @returns {number | null}
 */
export function readTypedLength(typed, unit) {
  const inches = enteredInches(typed, unit);
  if (inches === null) return readLength(typed, unit);
  return Number.isFinite(inches) && inches >= 0 ? inches / 12 : null;
}

/** @param {number} feet @param {LengthUnit} unit */
export const lengthInUnit = (feet, unit) => (unit === 'meters' ? feet * 0.3048 : feet);

/** The number of a length field (empty for 0). @param {number} feet @param {LengthUnit} unit */
export const lengthFieldText = (feet, unit) => (feet > 0 ? twoDecimals(lengthInUnit(feet, unit)) : '');

/** "125.5\u202F'" or "38.25\u202Fm". @param {number} feet @param {LengthUnit} unit */
export const formatLength = (feet, unit) => `${twoDecimals(lengthInUnit(feet, unit))}\u202F${unit === 'meters' ? 'm' : "'"}`;

/** @param {PipeEntry} entry */
export const isComplete = (entry) => Boolean(entry.category && entry.size && entry.suffix && entry.lengthFt > 0);

/** @param {PipeEntry} entry @param {number} nowMs */
export const isMissingSize = (entry, nowMs) => entry.lengthFt > 0 && !entry.size && entry.missingSizeStartedAt > 0
  && nowMs - entry.missingSizeStartedAt >= MISSING_SIZE_AFTER_MS;

/** When the next line turns "missing size", or null. @param {PipeEntry[]} entries @param {number} nowMs */
export function nextMissingSizeAt(entries, nowMs) {
  let next = Infinity;
  for (const entry of entries) {
    if (entry.lengthFt > 0 && !entry.size && entry.missingSizeStartedAt > 0) {
      const due = entry.missingSizeStartedAt + MISSING_SIZE_AFTER_MS;
      if (due > nowMs && due < next) next = due;
    }
  }
  return Number.isFinite(next) ? next : null;
}

/**
 * The missing-size record kept right after an edit: started when a length first meets an
 * empty size, cleared by a size or a zero length.
 * @param {PipeEntry} entry
 * @param {number} nowMs
 * @returns {PipeEntry}
 */
export function withMissingSizeRecord(entry, nowMs) {
  const pending = entry.lengthFt > 0 && !entry.size;
  const missingSizeStartedAt = pending ? entry.missingSizeStartedAt || nowMs : 0;
  return missingSizeStartedAt === entry.missingSizeStartedAt ? entry : { ...entry, missingSizeStartedAt };
}

/**
 * A line with a new size: its suffix from the catalog, the missing-size record updated.
 * @param {PipeEntry} entry @param {string} size @param {PipeCatalog} catalog @param {number} nowMs
 */
export function withSize(entry, size, catalog, nowMs) {
  return withMissingSizeRecord({ ...entry, size, suffix: suffixFor(catalog, entry.category, size) }, nowMs);
}

/**
 * @typedef {object} TotalRow
 * @property {string} group heading of the group: "Needs Size", the category or "Other Pipe"
 * @property {string} label the pipe label or "Missing Size"
 * @property {boolean} missing
 * @property {number} count
 * @property {number} totalFt
 * @property {number} longestFt
 * @property {number} shortestFt
 */

/** @type {WeakMap<PipeEntry, string>} */
const groupKeys = new WeakMap();
/** The pipe a run counts for, ignoring case; entries are replaced, never changed, so it is kept. @param {PipeEntry} entry */
function groupKey(entry) {
  let key = groupKeys.get(entry);
  if (key === undefined) {
    key = `${entry.category.toLowerCase()}\n${entry.suffix.toLowerCase()}\n${entry.size.toLowerCase()}`;
    groupKeys.set(entry, key);
  }
  return key;
}

/**
 * Runs per pipe: missing-size lines first, then by category, suffix and size order.
 * @param {PipeEntry[]} entries
 * @param {{ nowMs: number, sizeUnit: SizeUnit }} context
 * @returns {TotalRow[]}
 */
export function pipeTotals(entries, { nowMs, sizeUnit }) {
  /** @type {Map<string, { category: string, suffix: string, size: string, missing: boolean, count: number, totalFt: number, longestFt: number, shortestFt: number }>} */
  const groups = new Map();
  for (const entry of entries) {
    if (!(entry.lengthFt > 0)) continue;
    const missing = isMissingSize(entry, nowMs);
    if (!missing && !isComplete(entry)) continue;
    const key = missing ? '' : groupKey(entry);
    const group = groups.get(key);
    if (group) {
      group.count += 1;
      group.totalFt += entry.lengthFt;
      group.longestFt = Math.max(group.longestFt, entry.lengthFt);
      group.shortestFt = Math.min(group.shortestFt, entry.lengthFt);
    } else {
      groups.set(key, {
        category: missing ? '' : entry.category, suffix: entry.suffix, size: entry.size, missing,
        count: 1, totalFt: entry.lengthFt, longestFt: entry.lengthFt, shortestFt: entry.lengthFt,
      });
    }
  }
  return [...groups.values()]
    .sort((a, b) => Number(b.missing) - Number(a.missing) || naturalCompare(a.category, b.category)
      || naturalCompare(a.suffix, b.suffix) || compareSizes(a.size, b.size))
    .map((group) => ({
      group: group.missing ? 'Needs Size' : group.category || 'Other Pipe',
      label: group.missing ? 'Missing Size' : pipeLabel(group.size, group.suffix, sizeUnit),
      missing: group.missing,
      count: group.count,
      totalFt: group.totalFt,
      longestFt: group.longestFt,
      shortestFt: group.shortestFt,
    }));
}
