import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { decodeCsvBytes, importedTakeoff, quoteField, readPipeCsv, splitCsvLine, writePipeCsv } from '../../../../ui/screens/pipe_takeoff/pipe_csv.js';
import { normaliseCatalog } from '../../../../ui/screens/pipe_takeoff/pipe_catalog.js';
import { blankEntry } from '../../../../ui/screens/pipe_takeoff/pipe_entries.js';

const NOW = Date.UTC(2026, 0, 1);
const catalog = normaliseCatalog({
  catalogVersion: 2, defaultCategory: 'RCP', sizeUnit: 'inches',
  pipes: [{ id: 'p1', category: 'RCP', size: '24', suffix: 'RCP' }, { id: 'p2', category: 'Metal', size: '18', suffix: 'CMP' }],
}, NOW);
const readContext = { activeCategory: 'RCP', activeSize: '15', nowMs: NOW };
/** @param {Partial<import('../../../../ui/screens/pipe_takeoff/pipe_entries.js').PipeEntry>} fields */
const run = (fields) => ({ ...blankEntry('RCP', NOW), ...fields });
/** @param {import('../../../../ui/screens/pipe_takeoff/pipe_entries.js').PipeEntry[]} runs */
const described = (runs) => runs.map(({ page, category, size, suffix, lengthFt, reviewed }) => ({ page, category, size, suffix, lengthFt, reviewed }));

test('writing: marker, settings, header and complete runs with CR LF line ends', () => {
  const entries = [
    run({ id: 'a', page: 'C-3', size: '24', suffix: 'RCP', lengthFt: 125.5, reviewed: true }),
    run({ page: 'no size', lengthFt: 40 }),
    run({ page: 'zero', size: '24', suffix: 'RCP', lengthFt: 0 }),
    run({ id: 'b', page: 'C-4, east "A"', category: 'Box', size: '6x8', suffix: 'BX', lengthFt: 10 / 3 }),
  ];
  const text = writePipeCsv({ entries, activeCategory: 'RCP', lengthUnit: 'feet', catalog });
  const lines = text.split('\r\n');
  assert.equal(lines.pop(), '', 'the last line ends with CR LF too');
  assert.ok(!/\r(?!\n)|(?<!\r)\n/.test(text), 'no bare CR or LF');
  assert.deepEqual([lines[0], lines[2], lines[3], lines[4]], [
    '# Dovrin Pipe Takeoff v2',
    'Order,Page,Pipe,Length ft,Size,Pipe Type,Category,Reviewed',
    '1,C-3,"24\u202F"" RCP",125.5,24,RCP,RCP,Yes',
    '2,"C-4, east ""A""","6x8\u202F"" BX",3.33,6x8,BX,Box,',
  ]);
  assert.equal(lines.length, 5);
  assert.ok(lines[1].startsWith('# Settings JSON: {'));
  const settings = JSON.parse(lines[1].slice(17));
  assert.deepEqual(Object.keys(settings), ['defaultCategory', 'sizeUnit', 'lengthUnit', 'pipes']);
  // The RCP 24 line takes the catalog pipe's place (with the line's id); the new pipe is appended.
  assert.deepEqual(settings.pipes, [
    { id: 'a', category: 'RCP', size: '24', suffix: 'RCP' },
    { id: 'p2', category: 'Metal', size: '18', suffix: 'CMP' },
    { id: 'b', category: 'Box', size: '6x8', suffix: 'BX' },
  ]);
  const metric = writePipeCsv({ entries: entries.slice(0, 1), activeCategory: '', lengthUnit: 'meters', catalog }).split('\r\n');
  assert.deepEqual([metric[2].split(',')[3], metric[3].split(',')[3]], ['Length m', '38.25']);
  assert.equal(JSON.parse(metric[1].slice(17)).defaultCategory, 'RCP');
});

test('quoting and splitting fields', () => {
  const cases = [['plain', 'plain'], ['a,b', '"a,b"'], ['say "hi"', '"say ""hi"""'], ['', ''], ['line\nbreak', '"line\nbreak"']];
  for (const [field, quoted] of cases) assert.equal(quoteField(field), quoted);
  const splits = [
    ['a,"b,c","d""e",', ['a', 'b,c', 'd"e', '']],
    ['"24\u202F"" RCP",100', ['24\u202F" RCP', '100']],
    // A quote inside an unquoted field opens a quoted part that runs to the end of the line.
    ['24" RCP,100', ['24 RCP,100']],
    ['100,24" RCP', ['100', '24 RCP']],
    ['"never closed,1', ['never closed,1']],
  ];
  for (const [line, fields] of splits) assert.deepEqual(splitCsvLine(/** @type {string} */ (line)), fields, /** @type {string} */ (line));
});

test('reading files from spreadsheets', async (t) => {
  const cases = [
    { name: 'Length and Pipe with a raw pipe cell last', csv: 'Length,Pipe\n100,24" RCP\n', runs: [{ page: '', category: 'RCP', size: '24', suffix: 'RCP', lengthFt: 100, reviewed: false }] },
    { name: 'a properly quoted pipe cell first', csv: 'Pipe,Length\n"24"" RCP",100\n', runs: [{ page: '', category: 'RCP', size: '24', suffix: 'RCP', lengthFt: 100, reviewed: false }] },
    { name: 'a raw pipe cell first takes the length with it', csv: 'Pipe,Length\n24" RCP,100\n', runs: [{ page: '', category: 'RCP', size: '24', suffix: 'RCP,100', lengthFt: 0, reviewed: false }] },
    {
      name: 'meters, aliases, header case and blanks; the later of two same columns wins',
      csv: ' PAGE NUMBER , Size In ,Pipe Suffix,Pipe Category,Length Meters,Review,review\r\nS1,18,HP,ADS HP,10,no,x\r\n',
      runs: [{ page: 'S1', category: 'ADS HP', size: '18', suffix: 'HP', lengthFt: 10 / 0.3048, reviewed: true }],
    },
    {
      name: 'an empty meters cell falls back to feet; thousands commas and unit words',
      csv: 'Size,Length m,Length ft,Category\n24,,"1,250.5 ft",Metal\n',
      runs: [{ page: '', category: 'Metal', size: '24', suffix: 'CMP', lengthFt: 1250.5, reviewed: false }],
    },
    {
      name: 'reviewed texts',
      csv: 'Size,Length,Reviewed\n24,1,x\n24,2,yes\n24,3,1\n24,4,no\n24,5,\n',
      runs: [1, 2, 3, 4, 5].map((lengthFt) => ({ page: '', category: 'RCP', size: '24', suffix: 'RCP', lengthFt, reviewed: lengthFt <= 3 })),
    },
    {
      name: 'the pipe text of our own files: split at U+202F, the suffix column wins',
      csv: 'Pipe,Length ft,Pipe Type\n"24\u202F"" RCP",5,\n"24\u202F"" RCP",6,O-RCP\n',
      runs: [
        { page: '', category: 'RCP', size: '24', suffix: '" RCP', lengthFt: 5, reviewed: false },
        { page: '', category: 'RCP', size: '24', suffix: 'O-RCP', lengthFt: 6, reviewed: false },
      ],
    },
    {
      name: 'a byte-order mark, comment lines, blank lines, lone CR and mixed line ends',
      csv: '\uFEFFPipe,Length\r\n# a note\r\n\r\n"12"" RCP",1\r"15"" RCP",2\n  \n"18"" RCP",-4\r\n',
      runs: [
        { page: '', category: 'RCP', size: '12', suffix: 'RCP', lengthFt: 1, reviewed: false },
        { page: '', category: 'RCP', size: '15', suffix: 'RCP', lengthFt: 2, reviewed: false },
        { page: '', category: 'RCP', size: '18', suffix: 'RCP', lengthFt: 0, reviewed: false },
      ],
    },
    { name: 'an unreadable length is 0; a quote that never closes ends at the line end', csv: 'Page,Size,Length\n"A,24,abc\nB,24,abc\n', runs: [{ page: 'B', category: 'RCP', size: '24', suffix: 'RCP', lengthFt: 0, reviewed: false }, { page: 'A,24,abc', category: 'RCP', size: '15', suffix: 'RCP', lengthFt: 0, reviewed: false }].reverse() },
  ];
  for (const { name, csv, runs } of cases) {
    await t.test(name, () => {
      const read = readPipeCsv(csv, readContext);
      assert.equal(read.error, undefined);
      const got = described(read.runs);
      assert.equal(got.length, runs.length);
      got.forEach((gotRun, index) => {
        assert.ok(Math.abs(gotRun.lengthFt - runs[index].lengthFt) < 1e-9, `length of run ${index + 1}`);
        assert.deepEqual({ ...gotRun, lengthFt: 0 }, { ...runs[index], lengthFt: 0 });
      });
    });
  }
});

test('files that cannot be imported say why, naming the line', () => {
  const cases = [
    ['', 'the file has no header line.'],
    ['\uFEFF\r\n# Dovrin Pipe Takeoff v2\r\n   \r\n', 'the file has no header line.'],
    ['# Dovrin Pipe Takeoff v2\nColour,Weight\nred,4\n', 'line 2 has no Pipe, Size or Length column.'],
  ];
  for (const [csv, error] of cases) assert.equal(readPipeCsv(csv, readContext).error, error);
});

test('file bytes: UTF-8 is read, a byte-order mark dropped; other encodings are refused', () => {
  const utf8 = Buffer.from('\uFEFFPage,Pipe\r\nC\u00F4te,"24\u202F"" RCP"\r\n', 'utf8');
  assert.equal(decodeCsvBytes(utf8), 'Page,Pipe\r\nC\u00F4te,"24\u202F"" RCP"\r\n');
  const latin1 = Buffer.from('Page,Pipe\r\nC\u00F4te,"24"" RCP"\r\n', 'latin1');
  assert.throws(() => decodeCsvBytes(latin1), { message: 'the file is not UTF-8 text' });
});

test('a broken settings line is logged and ignored', (t) => {
  const logged = t.mock.method(console, 'error', () => {});
  const read = readPipeCsv('# Settings JSON: {broken\nSize,Length\n24,3\n', readContext);
  assert.equal(read.settings, null);
  assert.equal(read.runs.length, 1);
  assert.equal(logged.mock.calls[0].arguments[0], 'Failed to read pipe takeoff settings from CSV:');
});

test('applying an import: the catalog, the active category and the length unit', () => {
  const text = '# Dovrin Pipe Takeoff v2\r\n# Settings JSON: {"defaultCategory":"Box","sizeUnit":"millimeters","lengthUnit":"meters","pipes":[{"id":"x","category":"Box","size":"6","suffix":"BX"}]}\r\n'
    + 'Size,Length m,Category,Pipe Type\r\n24,10,RCP,RCP\r\n';
  const imported = importedTakeoff(readPipeCsv(text, readContext), { catalog, activeCategory: 'Metal', lengthUnit: 'feet', nowMs: NOW });
  assert.deepEqual(imported.catalogRecord.pipes.map((pipe) => [pipe.category, pipe.size, pipe.suffix]), [['Box', '6', 'BX'], ['RCP', '24', 'RCP']]);
  assert.deepEqual([imported.catalogRecord.defaultCategory, imported.catalogRecord.sizeUnit, imported.activeCategory, imported.lengthUnit], ['Box', 'millimeters', 'Box', 'meters']);
  // Stored without a version, the built-in rows go in front; RCP 24 is one of them.
  const stored = normaliseCatalog(imported.catalogRecord, NOW);
  assert.deepEqual([stored.pipes.length, stored.pipes[132].category, stored.defaultCategory], [133, 'Box', 'Box']);

  const plain = importedTakeoff(readPipeCsv('Size,Length,Category\n30,4,Metal\n', readContext), { catalog, activeCategory: 'RCP', lengthUnit: 'feet', nowMs: NOW });
  assert.deepEqual(plain.catalogRecord.pipes.map((pipe) => pipe.size), ['24', '18', '30'], 'the current catalog plus the file\'s own pipes');
  assert.deepEqual([plain.activeCategory, plain.lengthUnit, plain.firstRun?.size], ['Metal', 'feet', '30']);
});

/** A small deterministic generator, so that a failure can be replayed. @param {number} seed */
function random(seed) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

/** @param {number} seed */
function randomTakeoff(seed) {
  const next = random(seed);
  const pick = (/** @type {string[]} */ list) => list[Math.floor(next() * list.length)];
  const pages = ['', 'C-3', 'C-4, east', 'Sheet "7"', ' spaced ', "O'Brien", 'µ-page ✓'];
  const pipes = [['RCP', '24', 'RCP'], ['Metal Arch', '13x17', 'CMP'], ['RCP Arch', '26.62x43.75', 'A-RCP'], ['Box, Wide', '6', 'B"X']];
  return Array.from({ length: 1 + Math.floor(next() * 12) }, () => {
    const [category, size, suffix] = pick(/** @type {any} */ (pipes));
    const complete = next() > 0.2;
    return run({
      page: pick(pages).trim(), category, size: complete ? size : '', suffix: complete ? suffix : '',
      lengthFt: Math.round(next() * 100000) / 100 * (next() > 0.1 ? 1 : 0), reviewed: next() > 0.5,
    });
  });
}

test('round trip: the runs written are the runs read back', () => {
  for (let seed = 1; seed <= 60; seed++) {
    const entries = randomTakeoff(seed);
    for (const lengthUnit of /** @type {const} */ (['feet', 'meters'])) {
      const text = writePipeCsv({ entries, activeCategory: 'RCP', lengthUnit, catalog });
      const read = readPipeCsv(text, readContext);
      const kept = entries.filter((entry) => entry.size && entry.lengthFt > 0);
      const scale = lengthUnit === 'meters' ? 0.3048 : 1;
      assert.deepEqual(
        described(read.runs).map((entry) => ({ ...entry, lengthFt: Math.round(entry.lengthFt * scale * 100) / 100 })),
        described(kept).map((entry) => ({ ...entry, lengthFt: Math.round(entry.lengthFt * scale * 100) / 100 })),
        `seed ${seed}, ${lengthUnit}`,
      );
      assert.equal(read.settings?.lengthUnit, lengthUnit);
    }
  }
});

test("Python's csv module reads the cells we write", () => {
  const entries = randomTakeoff(7).concat(run({ page: 'a "b", c', size: '24', suffix: 'RCP', lengthFt: 1 }));
  const text = writePipeCsv({ entries, activeCategory: 'RCP', lengthUnit: 'feet', catalog });
  const ours = text.split('\r\n').slice(2, -1).map(splitCsvLine);
  const script = 'import csv, json, sys\nrows = list(csv.reader(sys.stdin.read().split("\\r\\n")[2:-1]))\nprint(json.dumps(rows))';
  const python = JSON.parse(execFileSync('python3', ['-c', script], { input: text, encoding: 'utf8' }));
  assert.deepEqual(python, ours);
  assert.ok(ours.length > 2);
});
