// The Settings page's pipe catalog grid as data: columns per category and suffix, the grid
// read back into a catalog, the pager's arithmetic and the restore of missing default rows.
import {
  FALLBACK_CATEGORY, compareSizes, defaultSuffix, naturalCompare, newRecordId, pipeKey, sizeInUnit, twoDecimals,
} from './pipe_catalog.js';
import { DEFAULT_PIPES } from './pipe_catalog_defaults.js';

/** @typedef {import('./pipe_catalog.js').PipeCatalog} PipeCatalog */
/** @typedef {import('./pipe_catalog.js').CatalogPipe} CatalogPipe */
/** @typedef {import('./pipe_catalog.js').SizeUnit} SizeUnit */
/** @typedef {{ category: string, suffix: string, pipes: CatalogPipe[] }} CatalogColumn */
/**
 * A column as the grid holds it when read back.
 * @typedef {object} GridColumn
 * @property {string} category the typed category
 * @property {string} suffix the typed suffix
 * @property {string} drawnSuffix the suffix the column was drawn with
 * @property {{ text: string, drawnText: string, pipe: CatalogPipe | null }[]} sizes
 */

const MIN_COLUMN_WIDTH = 168;
const MAX_COLUMN_WIDTH = 230;
const PAGER_COLUMN = 220;
const PAGER_MIN_COLUMNS = 4;
const PAGER_MAX_COLUMNS = 8;
const PAGER_MIN_WIDTH = 190;
const PAGER_MAX_WIDTH = 275;

/** @param {CatalogPipe} pipe */
const effectiveSuffix = (pipe) => pipe.suffix || defaultSuffix(pipe.category);

/**
 * One column per category and effective suffix (ignoring case), sorted by category then
 * suffix, the sizes of each in size order.
 * @param {PipeCatalog} catalog
 * @returns {CatalogColumn[]}
 */
export function catalogColumns(catalog) {
  /** @type {Map<string, CatalogColumn>} */
  const columns = new Map();
  for (const pipe of catalog.pipes) {
    const suffix = effectiveSuffix(pipe);
    const key = `${pipe.category.toLowerCase()}\n${suffix.toLowerCase()}`;
    let column = columns.get(key);
    if (!column) {
      column = { category: pipe.category, suffix, pipes: [] };
      columns.set(key, column);
    }
    column.pipes.push(pipe);
  }
  for (const column of columns.values()) column.pipes.sort((a, b) => compareSizes(a.size, b.size));
  return [...columns.values()].sort((a, b) => naturalCompare(a.category, b.category) || naturalCompare(a.suffix, b.suffix));
}

/** @param {string} category @param {string} suffix */
export function columnWidth(category, suffix) {
  return Math.min(MAX_COLUMN_WIDTH, Math.max(MIN_COLUMN_WIDTH, Math.round(Math.max(category.length, suffix.length) * 8.5 + 46)));
}

/** A stored size as the grid shows it. @param {string} size @param {SizeUnit} unit */
export const gridSizeText = (size, unit) => sizeInUnit(size, unit);

/** A typed grid size back in inches: marks removed, millimeters converted. @param {string} typed @param {SizeUnit} unit */
export function gridTextToInches(typed, unit) {
  const bare = typed.replace(/["”″]|mm/gi, '').trim();
  return unit === 'millimeters' ? bare.replace(/\d+(?:\.\d+)?/g, (number) => twoDecimals(Number(number) / 25.4)) : bare;
}

/**
 * The grid read back into a catalog record.
 * @param {GridColumn[]} columns
 * @param {{ defaultCategory: string, sizeUnit: SizeUnit, nowMs: number }} context
 */
export function readGrid(columns, { defaultCategory, sizeUnit, nowMs }) {
  /** @type {CatalogPipe[]} */
  const pipes = [];
  for (const column of columns) {
    const category = column.category.trim() || FALLBACK_CATEGORY;
    const suffix = column.suffix.trim() || defaultSuffix(category);
    const renamed = suffix.toLowerCase() !== column.drawnSuffix.trim().toLowerCase();
    for (const row of column.sizes) {
      const size = row.pipe && row.text === row.drawnText ? row.pipe.size : gridTextToInches(row.text, sizeUnit);
      if (!size) continue;
      pipes.push({
        id: row.pipe?.id ?? newRecordId('pipe-', nowMs),
        category,
        size,
        suffix: renamed ? suffix : row.pipe?.suffix || suffix,
      });
    }
  }
  const wanted = defaultCategory.toLowerCase();
  const kept = pipes.find((pipe) => pipe.category.toLowerCase() === wanted)?.category;
  return { catalogVersion: 2, defaultCategory: kept ?? pipes[0]?.category ?? FALLBACK_CATEGORY, sizeUnit, pipes };
}

/**
 * Whether leaving a column regroups it: an empty size, sizes out of order, a changed
 * category or suffix, or a new column.
 * @param {{ category: string, suffix: string, drawnCategory: string, drawnSuffix: string, isNew: boolean, sizes: string[] }} column
 */
export function columnNeedsRedraw({ category, suffix, drawnCategory, drawnSuffix, isNew, sizes }) {
  if (isNew || sizes.some((size) => !size.trim())) return true;
  if (category.trim().toLowerCase() !== drawnCategory.toLowerCase() || suffix.trim().toLowerCase() !== drawnSuffix.toLowerCase()) return true;
  return sizes.some((size, index) => index > 0 && compareSizes(sizes[index - 1], size) > 0);
}

/** The default rows the catalog lacks (category, size and suffix, ignoring case). @param {CatalogPipe[]} pipes */
export function missingDefaults(pipes) {
  const present = new Set(pipes.map(pipeKey));
  return DEFAULT_PIPES.filter((pipe) => !present.has(pipeKey(pipe)));
}

/**
 * The default rows followed by the grid's own, a grid row replacing the default it matches.
 * @param {CatalogPipe[]} pipes
 * @param {string} defaultCategory
 */
export function restoredDefaults(pipes, defaultCategory) {
  /** @type {Map<string, CatalogPipe>} */
  const merged = new Map(DEFAULT_PIPES.map((pipe) => [pipeKey(pipe), { ...pipe }]));
  for (const pipe of pipes) merged.set(pipeKey(pipe), pipe);
  const restored = [...merged.values()];
  const kept = restored.find((pipe) => pipe.category.toLowerCase() === defaultCategory.toLowerCase())?.category;
  return { pipes: restored, defaultCategory: kept ?? FALLBACK_CATEGORY };
}

/** "Restore 9 missing default pipe entries? …" @param {number} count */
export const restoreQuestion = (count) => `Restore ${count} missing default pipe ${count === 1 ? 'entry' : 'entries'}? Your custom pipe categories and sizes will remain.`;

/**
 * Columns per page and their width for the wrapper's width, and the first column kept in range.
 * @param {{ availableWidth: number, gap: number, columnCount: number, first: number }} layout
 */
export function pagerLayout({ availableWidth, gap, columnCount, first }) {
  const pageSize = Math.min(PAGER_MAX_COLUMNS, Math.max(PAGER_MIN_COLUMNS, Math.floor((availableWidth + gap) / (PAGER_COLUMN + gap))));
  const width = Math.min(PAGER_MAX_WIDTH, Math.max(PAGER_MIN_WIDTH, Math.floor((availableWidth - gap * (pageSize - 1)) / pageSize)));
  const lastFirst = Math.max(0, columnCount - pageSize);
  const kept = Math.min(lastFirst, Math.max(0, first));
  return { pageSize, columnWidth: width, first: kept, atStart: kept <= 0, atEnd: kept >= lastFirst };
}
