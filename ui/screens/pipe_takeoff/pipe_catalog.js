// The pipe-type catalog: its normalised record, categories and sizes in display order,
// suffixes, size texts in inches or millimeters, snapping a typed size to the catalog.
import { randomIdSuffix } from './defaults.js';
import { DEFAULT_PIPES, defaultPipeCatalog, pipeTypes } from './pipe_catalog_defaults.js';

/** @typedef {import('./pipe_catalog_defaults.js').CatalogPipe} CatalogPipe */
/** @typedef {import('./pipe_catalog_defaults.js').CatalogType} CatalogType */
/** @typedef {'inches' | 'millimeters'} SizeUnit */
/**
 * @typedef {object} PipeCatalog
 * @property {number} catalogVersion
 * @property {string} defaultType
 * @property {string} defaultCategory
 * @property {SizeUnit} sizeUnit
 * @property {CatalogPipe[]} pipes
 * @property {CatalogType[]} types
 */

export const CATALOG_VERSION = 2;
export const FALLBACK_CATEGORY = 'RCP';
export const FALLBACK_SIZE = '15';
const MM_PER_INCH = 25.4;

/** @param {unknown} value @returns {value is Record<string, any>} */
export const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

/** The first of `names` that the record has (not undefined or null), as found. @param {Record<string, any>} record @param {string[]} names */
export function firstField(record, names) {
  for (const name of names) if (record[name] !== undefined && record[name] !== null) return record[name];
  return undefined;
}

/** @param {unknown} value */
export const text = (value) => (typeof value === 'string' ? value : typeof value === 'number' && Number.isFinite(value) ? String(value) : '');

/** `prefix` + base-36 time + "-" + six random base-36 characters. @param {string} prefix @param {number} nowMs */
export const newRecordId = (prefix, nowMs) => `${prefix}${Math.floor(nowMs).toString(36)}-${randomIdSuffix()}`;

const collator = new Intl.Collator('en', { numeric: true, sensitivity: 'base' });
/** Case-insensitive order with the numbers inside the texts compared by value. @param {string} a @param {string} b */
export const naturalCompare = (a, b) => collator.compare(a, b);

/** @param {string} size */
const sizeNumbers = (size) => (size.match(/\d+(?:\.\d+)?/g) ?? []).map(Number);

/** Size order: the numbers of the two texts element by element, a shorter list first, then the texts. @param {string} a @param {string} b */
export function compareSizes(a, b) {
  const left = sizeNumbers(a);
  const right = sizeNumbers(b);
  for (let i = 0; i < Math.min(left.length, right.length); i++) if (left[i] !== right[i]) return left[i] - right[i];
  return left.length - right.length || naturalCompare(a, b);
}

const DEFAULT_SUFFIXES = new Map([
  ['ads hp', 'HP'], ['ads sanitite', 'ADS Sanitite'], ['cmp/metal', 'CMP'], ['metal', 'CMP'], ['hdpe dual wall', 'HDPE'],
  ['hdpe perforated', 'HDPE'], ['hdpe single wall', 'SW HDPE'], ['metal arch', 'CMP'], ['rcp arch', 'A-RCP'],
  ['rcp elliptical', 'E-RCP'], ['rcp o-ring', 'O-RCP'],
]);

/** @param {string} category */
export function defaultSuffix(category) {
  const key = category.trim().toLowerCase();
  if (!key) return FALLBACK_CATEGORY;
  return DEFAULT_SUFFIXES.get(key) ?? category;
}

/** A trailing inch mark (straight or typographic) removed. @param {string} size */
export const withoutInchMark = (size) => size.replace(/["”″]+$/, '');

/**
 * "24\u202F\" RCP" → size "24" and suffix "RCP": split at the first run of white space
 * (U+202F included), a trailing inch mark taken off the size.
 * @param {string} pipeText
 */
export function splitPipeText(pipeText) {
  const trimmed = pipeText.trim();
  const match = /[\s\u202F]+/.exec(trimmed);
  const size = match ? trimmed.slice(0, match.index) : trimmed;
  return { size: withoutInchMark(size), suffix: match ? trimmed.slice(match.index + match[0].length).trim() : '' };
}

/** @param {string} category @param {string} suffix */
export function cleanSuffix(category, suffix) {
  return category.trim().toLowerCase() === 'rcp elliptical' ? suffix.replace(/\s+\([^()]*\)\s*$/, '') : suffix;
}

/**
 * One catalog pipe from a stored record: an object with the entry aliases, or a triple
 * [size, suffix, category].
 * @param {unknown} raw
 * @param {number} nowMs
 * @returns {CatalogPipe | null}
 */
export function catalogPipe(raw, nowMs) {
  /** @type {Record<string, any>} */
  let record;
  if (Array.isArray(raw)) record = { size: raw[0], suffix: raw[1], category: raw[2] };
  else if (isRecord(raw)) record = raw;
  else return null;
  const fromText = splitPipeText(text(firstField(record, ['pipe', 'label', 'name'])));
  const category = text(firstField(record, ['category', 'type', 'pipeType', 'pipe_type'])).trim() || FALLBACK_CATEGORY;
  const size = text(firstField(record, ['size', 'sizeLabel', 'size_label', 'sizeIn', 'size_in'])).trim() || fromText.size || FALLBACK_SIZE;
  const suffix = cleanSuffix(category, text(record.suffix).trim() || fromText.suffix || defaultSuffix(category));
  const id = text(record.id) || newRecordId('pipe-', nowMs);
  return { id, category, size, suffix };
}

/** @param {unknown} types @param {number} nowMs @returns {CatalogPipe[]} */
export function expandLegacyTypes(types, nowMs) {
  if (!Array.isArray(types)) return [];
  return types.filter(isRecord).flatMap((type) => {
    const category = text(firstField(type, ['label', 'type', 'name'])).trim() || FALLBACK_CATEGORY;
    const sizes = Array.isArray(type.sizes) ? type.sizes.map(text).map((s) => s.trim()).filter(Boolean) : [];
    return sizes.map((size) => ({ id: newRecordId('pipe-', nowMs), category, size, suffix: defaultSuffix(category) }));
  });
}

/** The key two pipes share when they are the same pipe. @param {{ category: string, size: string, suffix: string }} pipe */
export const pipeKey = (pipe) => `${pipe.category.trim().toLowerCase()}\n${pipe.size.trim().toLowerCase()}\n${pipe.suffix.trim().toLowerCase()}`;

/**
 * Same pipes merged: the first position, the last occurrence's record.
 * @param {CatalogPipe[]} pipes
 */
export function withoutDuplicatePipes(pipes) {
  /** @type {Map<string, CatalogPipe>} */
  const byKey = new Map();
  for (const pipe of pipes) byKey.set(pipeKey(pipe), pipe);
  return [...byKey.values()];
}

/**
 * `additions` merged into `pipes`: one that matches a pipe replaces it in place, the others
 * are appended.
 * @param {CatalogPipe[]} pipes
 * @param {CatalogPipe[]} additions
 */
export function mergePipes(pipes, additions) {
  /** @type {Map<string, CatalogPipe>} */
  const byKey = new Map(pipes.map((pipe) => [pipeKey(pipe), pipe]));
  for (const pipe of additions) byKey.set(pipeKey(pipe), pipe);
  return [...byKey.values()];
}

/** A list of one to three categories with "rcp" and "hdpe" or "cmp/metal" is an old built-in list. @param {CatalogPipe[]} pipes */
function isOutdatedDefaultList(pipes) {
  const categories = new Set(pipes.map((pipe) => pipe.category.trim().toLowerCase()));
  return categories.size >= 1 && categories.size <= 3 && categories.has('rcp') && (categories.has('hdpe') || categories.has('cmp/metal'));
}

/** @param {unknown} value @returns {SizeUnit} */
export function readSizeUnit(value) {
  return ['mm', 'millimeter', 'millimeters'].includes(text(value).trim().toLowerCase()) ? 'millimeters' : 'inches';
}

/**
 * The catalog record as every reader and writer sees it.
 * @param {unknown} raw
 * @param {number} [nowMs]
 * @returns {PipeCatalog}
 */
export function normaliseCatalog(raw, nowMs = Date.now()) {
  const record = isRecord(raw) ? raw : {};
  const given = Array.isArray(record.pipes) && record.pipes.length
    ? record.pipes.map((pipe) => catalogPipe(pipe, nowMs)).filter((pipe) => pipe !== null)
    : expandLegacyTypes(record.types, nowMs);
  const builtIn = () => DEFAULT_PIPES.map((pipe) => ({ ...pipe }));
  /** @type {CatalogPipe[]} */
  let pipes;
  if (!given.length || isOutdatedDefaultList(given)) pipes = builtIn();
  else if (Number(record.catalogVersion) >= CATALOG_VERSION) pipes = given;
  else pipes = [...builtIn(), ...given];
  pipes = withoutDuplicatePipes(pipes);

  const wanted = text(firstField(record, ['defaultCategory', 'default_category', 'defaultType', 'default_type'])).trim().toLowerCase();
  const defaultCategory = pipes.find((pipe) => pipe.category.toLowerCase() === wanted)?.category ?? pipes[0]?.category ?? FALLBACK_CATEGORY;
  return {
    catalogVersion: CATALOG_VERSION,
    defaultType: defaultCategory,
    defaultCategory,
    sizeUnit: readSizeUnit(record.sizeUnit),
    pipes,
    types: pipeTypes(pipes, new Date(nowMs)),
  };
}

/** The UI's own default catalog, normalised. @param {number} [nowMs] */
export const builtInCatalog = (nowMs = Date.now()) => normaliseCatalog(defaultPipeCatalog(new Date(nowMs)), nowMs);

/** Distinct categories (first spelling) in natural order. @param {PipeCatalog} catalog */
export function catalogCategories(catalog) {
  /** @type {Map<string, string>} */
  const categories = new Map();
  for (const { category } of catalog.pipes) if (!categories.has(category.toLowerCase())) categories.set(category.toLowerCase(), category);
  return [...categories.values()].sort(naturalCompare);
}

/** The catalog's pipes of a category in size order. @param {PipeCatalog} catalog @param {string} category */
export function categoryPipes(catalog, category) {
  const key = category.toLowerCase();
  return catalog.pipes.filter((pipe) => pipe.category.toLowerCase() === key).sort((a, b) => compareSizes(a.size, b.size));
}

/** The catalog sizes of a category, distinct, in size order. @param {PipeCatalog} catalog @param {string} category */
export function categorySizes(catalog, category) {
  return [...new Set(categoryPipes(catalog, category).map((pipe) => pipe.size))];
}

/** @param {PipeCatalog} catalog @param {string} category */
export function firstPipeOf(catalog, category) {
  return categoryPipes(catalog, category)[0] ?? catalog.pipes[0] ?? { id: '', category, size: FALLBACK_SIZE, suffix: defaultSuffix(category) };
}

/** @param {PipeCatalog} catalog @param {string} category @param {string} size */
export function suffixFor(catalog, category, size) {
  if (!size) return '';
  const categoryKey = category.toLowerCase();
  const sizeKey = size.toLowerCase();
  return catalog.pipes.find((pipe) => pipe.category.toLowerCase() === categoryKey && pipe.size.toLowerCase() === sizeKey)?.suffix
    ?? defaultSuffix(category);
}

/**
 * The active category checked against the catalog, with an active size and suffix.
 * @param {PipeCatalog} catalog
 * @param {{ category: string, size: string, suffix: string }} active
 */
export function checkActiveCategory(catalog, active) {
  const categories = catalogCategories(catalog);
  let category = active.category;
  if (!categories.some((known) => known.toLowerCase() === category.toLowerCase())) {
    category = categories.find((known) => known.toLowerCase() === catalog.defaultCategory.toLowerCase())
      ?? categories[0] ?? (catalog.defaultCategory || FALLBACK_CATEGORY);
  }
  let { size, suffix } = active;
  if (!size || !suffix) {
    const first = firstPipeOf(catalog, category);
    size ||= first.size;
    suffix ||= first.suffix;
  }
  return { category, size, suffix };
}

/** Whole-number millimeters for each number of an inches text. @param {string} size */
const toMillimeters = (size) => size.replace(/\d+(?:\.\d+)?/g, (number) => String(Math.round(Number(number) * MM_PER_INCH)));

/** A number with at most 2 decimals, trailing zeros dropped. @param {number} value */
export function twoDecimals(value) {
  if (!Number.isFinite(value)) return '0';
  const rounded = Math.round((value + Math.sign(value) * Number.EPSILON * Math.abs(value)) * 100) / 100;
  return String(Object.is(rounded, -0) ? 0 : rounded);
}

/** A size as shown in the size unit, without a unit mark. @param {string} size @param {SizeUnit} unit */
export function sizeInUnit(size, unit) {
  const bare = size.replace(/["”″]|mm/gi, '');
  return unit === 'millimeters' ? toMillimeters(bare) : bare;
}

/** A size as displayed: inches with U+202F and an inch mark, millimeters bare. @param {string} size @param {SizeUnit} unit */
export function formatSize(size, unit) {
  return unit === 'millimeters' ? sizeInUnit(size, unit) : `${withoutInchMark(size)}\u202F"`;
}

/** The size of a warning text: the size directly followed by an inch mark, or the converted numbers. @param {string} size @param {SizeUnit} unit */
export const warningSize = (size, unit) => (unit === 'millimeters' ? sizeInUnit(size, unit) : `${withoutInchMark(size)}"`);

/** "24\u202F\" RCP". @param {string} size @param {string} suffix @param {SizeUnit} unit */
export const pipeLabel = (size, suffix, unit) => `${formatSize(size, unit)} ${suffix}`;

/**
 * A typed size converted to an inches text: white space, inch marks and "mm" removed; with
 * millimeters each number ÷ 25.4 to at most 2 decimals.
 * @param {string} typed
 * @param {SizeUnit} unit
 */
export function typedSizeToInches(typed, unit) {
  const bare = typed.replace(/[\s\u202F]+/g, '').replace(/["”″]|mm/gi, '');
  return unit === 'millimeters' ? bare.replace(/\d+(?:\.\d+)?/g, (number) => twoDecimals(Number(number) / MM_PER_INCH)) : bare;
}

/**
 * A size snapped to the catalog sizes of a category: kept when listed, else the first size
 * at least as large (by the first number), else the largest; no catalog sizes: unchanged.
 * @param {PipeCatalog} catalog
 * @param {string} category
 * @param {string} size
 */
export function snapSize(catalog, category, size) {
  const sizes = categorySizes(catalog, category);
  if (!sizes.length) return size;
  const exact = sizes.find((known) => known.toLowerCase() === size.toLowerCase());
  if (exact !== undefined) return exact;
  const wanted = sizeNumbers(size)[0];
  if (wanted === undefined) return sizes[0];
  return sizes.find((known) => (sizeNumbers(known)[0] ?? wanted) >= wanted) ?? sizes[sizes.length - 1];
}

/**
 * The next (1) or previous (−1) catalog size of the category.
 * @param {PipeCatalog} catalog
 * @param {string} category
 * @param {string} size
 * @param {1 | -1} direction
 */
export function stepSize(catalog, category, size, direction) {
  const sizes = categorySizes(catalog, category);
  if (!sizes.length) return size;
  if (!size) return direction > 0 ? sizes[0] : sizes[sizes.length - 1];
  const index = sizes.findIndex((known) => known.toLowerCase() === size.toLowerCase());
  if (index >= 0) return sizes[Math.min(sizes.length - 1, Math.max(0, index + direction))];
  if (direction > 0) return sizes.find((known) => compareSizes(known, size) > 0) ?? sizes[sizes.length - 1];
  return [...sizes].reverse().find((known) => compareSizes(known, size) < 0) ?? sizes[0];
}
