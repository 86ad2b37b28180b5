// The pipe takeoff's CSV file: written with a format marker and the catalog in use, read
// back from that form or from any spreadsheet with recognisable column names.
//
// Two rules of the format look odd and are kept for files already in circulation: the
// "Pipe" column is split at its first white space, which in files we write is the U+202F
// before the inch mark, so its suffix part reads `" RCP` (the "Pipe Type" column is what
// those files are read by); and a double quote inside an unquoted field opens a quoted
// part, so a raw `24" RCP` cell takes the rest of its line with it.
import {
  catalogPipe, expandLegacyTypes, firstField, isRecord, mergePipes, splitPipeText, text, twoDecimals,
} from './pipe_catalog.js';
import { isComplete, lengthInUnit, normaliseEntry, readLength, readReviewed } from './pipe_entries.js';

/** @typedef {import('./pipe_catalog.js').PipeCatalog} PipeCatalog */
/** @typedef {import('./pipe_catalog.js').CatalogPipe} CatalogPipe */
/** @typedef {import('./pipe_entries.js').PipeEntry} PipeEntry */
/** @typedef {import('./pipe_entries.js').LengthUnit} LengthUnit */

export const FORMAT_MARKER = '# Dovrin Pipe Takeoff v2';
export const SETTINGS_PREFIX = '# Settings JSON: ';

/** @param {string} field */
export function quoteField(field) {
  return /[",\r\n]/.test(field) ? `"${field.replace(/"/g, '""')}"` : field;
}

/**
 * The file text: marker, settings, header and one line per complete run, CR LF throughout.
 * @param {{ entries: PipeEntry[], activeCategory: string, lengthUnit: LengthUnit, catalog: PipeCatalog }} takeoff
 */
export function writePipeCsv({ entries, activeCategory, lengthUnit, catalog }) {
  const runs = entries.filter(isComplete);
  const pipes = mergePipes(catalog.pipes.map(({ id, category, size, suffix }) => ({ id, category, size, suffix })),
    runs.map(({ id, category, size, suffix }) => ({ id, category, size, suffix })));
  const settings = { defaultCategory: activeCategory || catalog.defaultCategory, sizeUnit: catalog.sizeUnit, lengthUnit, pipes };
  const lines = [
    FORMAT_MARKER,
    SETTINGS_PREFIX + JSON.stringify(settings),
    ['Order', 'Page', 'Pipe', `Length ${lengthUnit === 'meters' ? 'm' : 'ft'}`, 'Size', 'Pipe Type', 'Category', 'Reviewed'].join(','),
    ...runs.map((run, index) => [
      String(index + 1), run.page, `${run.size}\u202F" ${run.suffix}`, twoDecimals(lengthInUnit(run.lengthFt, lengthUnit)),
      run.size, run.suffix, run.category, run.reviewed ? 'Yes' : '',
    ].map(quoteField).join(',')),
  ];
  return lines.map((line) => `${line}\r\n`).join('');
}

/**
 * The fields of one line: a double quote outside quotes opens a quoted part, a doubled one
 * inside gives a quote, a single one closes it; commas outside quotes end fields.
 * @param {string} line
 */
export function splitCsvLine(line) {
  const fields = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < line.length; i++) {
    const char = line[i];
    if (quoted) {
      if (char !== '"') field += char;
      else if (line[i + 1] === '"') {
        field += '"';
        i++;
      } else quoted = false;
    } else if (char === '"') quoted = true;
    else if (char === ',') {
      fields.push(field);
      field = '';
    } else field += char;
  }
  fields.push(field);
  return fields;
}

const PIPE_COLUMNS = ['pipe', 'size', 'size in', 'length m', 'length meters', 'length ft', 'length feet', 'length'];

/**
 * @typedef {object} CsvRead
 * @property {PipeEntry[]} runs
 * @property {Record<string, any> | null} settings the file's settings record, when readable
 * @property {string} [error] why nothing can be imported; the takeoff is left alone
 */

/**
 * The text of a CSV file's bytes, a leading byte-order mark dropped. Other encodings are
 * refused rather than read with their letters replaced.
 * @param {Uint8Array} bytes
 */
export function decodeCsvBytes(bytes) {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    throw new Error('the file is not UTF-8 text');
  }
}

/**
 * Runs and settings of a CSV text.
 * @param {string} csvText
 * @param {{ activeCategory: string, activeSize: string, nowMs: number }} context
 * @returns {CsvRead}
 */
export function readPipeCsv(csvText, { activeCategory, activeSize, nowMs }) {
  // A byte-order mark would become part of the first column's name; lone CRs end lines too.
  const lines = csvText.replace(/^\uFEFF/, '').split(/\r?\n|\r/);
  /** @type {Record<string, any> | null} */
  let settings = null;
  /** @type {{ number: number, text: string }[]} */
  const records = [];
  lines.forEach((line, index) => {
    if (!line.trim()) return;
    if (line.startsWith(SETTINGS_PREFIX)) {
      try {
        const parsed = JSON.parse(line.slice(SETTINGS_PREFIX.length));
        settings = isRecord(parsed) ? parsed : null;
      } catch (error) {
        console.error('Failed to read pipe takeoff settings from CSV:', error);
      }
      return;
    }
    if (line.trimStart().startsWith('#')) return;
    records.push({ number: index + 1, text: line });
  });
  if (!records.length) return { runs: [], settings, error: 'the file has no header line.' };

  const [header, ...data] = records;
  /** @type {Map<string, number>} */
  const columns = new Map();
  splitCsvLine(header.text).forEach((name, index) => columns.set(name.trim().toLowerCase(), index));
  if (!PIPE_COLUMNS.some((name) => columns.has(name))) {
    return { runs: [], settings, error: `line ${header.number} has no Pipe, Size or Length column.` };
  }
  // The column each value is read from: the first accepted name the header has.
  const column = (/** @type {string[]} */ names) => {
    const name = names.find((candidate) => columns.has(candidate));
    return name === undefined ? -1 : /** @type {number} */ (columns.get(name));
  };
  const at = {
    pipe: column(['pipe']),
    category: column(['category', 'pipe category']),
    suffix: column(['pipe type', 'suffix', 'pipe suffix']),
    meters: column(['length m', 'length meters']),
    feet: column(['length ft', 'length feet', 'length']),
    page: column(['page', 'page number', 'sheet', 'plan sheet']),
    size: column(['size', 'size in']),
    reviewed: column(['reviewed', 'review']),
  };
  /** @param {string[]} fields @param {number} index */
  const value = (fields, index) => (index < 0 ? '' : (fields[index] ?? '').trim());

  const runs = [];
  const context = { activeCategory, activeSize, nowMs };
  for (const { text: line } of data) {
    const fields = splitCsvLine(line);
    const pipeText = value(fields, at.pipe);
    const meters = value(fields, at.meters);
    const length = meters ? readLength(meters, 'meters') : readLength(value(fields, at.feet), 'feet');
    const entry = normaliseEntry({
      pipe: pipeText,
      category: value(fields, at.category) || activeCategory,
      size: value(fields, at.size) || splitPipeText(pipeText).size || activeSize,
      suffix: value(fields, at.suffix),
      lengthFt: length ?? 0,
      page: value(fields, at.page),
      reviewed: readReviewed(value(fields, at.reviewed)),
    }, context);
    if (entry.size && entry.suffix && entry.category) runs.push(entry);
  }
  return { runs, settings };
}

/**
 * What an import turns the takeoff and the catalog into. The catalog record carries no
 * version, so storing it puts the built-in rows in front.
 * @param {CsvRead} read
 * @param {{ catalog: PipeCatalog, activeCategory: string, lengthUnit: LengthUnit, nowMs: number }} current
 */
export function importedTakeoff({ runs, settings }, { catalog, activeCategory, lengthUnit, nowMs }) {
  const file = settings ?? {};
  /** @type {CatalogPipe[]} */
  let base;
  if (Array.isArray(file.pipes) && file.pipes.length) base = file.pipes.map((pipe) => catalogPipe(pipe, nowMs)).filter((pipe) => pipe !== null);
  else if (Array.isArray(file.types) && file.types.length) base = expandLegacyTypes(file.types, nowMs);
  else base = catalog.pipes;
  const pipes = mergePipes(base, runs.map(({ id, category, size, suffix }) => ({ id, category, size, suffix })));
  const fileDefault = text(firstField(file, ['defaultCategory', 'defaultType'])).trim();
  const catalogRecord = {
    defaultCategory: fileDefault || runs[0]?.category || activeCategory,
    sizeUnit: text(file.sizeUnit) || catalog.sizeUnit,
    pipes,
  };
  const fileUnit = text(file.lengthUnit);
  return {
    catalogRecord,
    runs,
    activeCategory: fileDefault || runs[0]?.category || activeCategory,
    lengthUnit: /** @type {LengthUnit} */ (fileUnit === 'feet' || fileUnit === 'meters' ? fileUnit : lengthUnit),
    firstRun: runs[0] ?? null,
  };
}
