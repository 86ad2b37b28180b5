import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogColumns, columnNeedsRedraw, columnWidth, gridSizeText, gridTextToInches, missingDefaults, pagerLayout, readGrid,
  restoreQuestion, restoredDefaults,
} from '../../../../ui/screens/pipe_takeoff/catalog_grid.js';
import { builtInCatalog, normaliseCatalog } from '../../../../ui/screens/pipe_takeoff/pipe_catalog.js';

const NOW = Date.UTC(2026, 0, 1);

test('columns: one per category and effective suffix, sorted, sizes in size order', () => {
  const catalog = normaliseCatalog({ catalogVersion: 2, pipes: [
    { id: '1', category: 'Metal Arch', size: '13x17', suffix: 'CMP' }, { id: '2', category: 'Metal Arch', size: '9x12', suffix: 'cmp' },
    { id: '3', category: 'Box 10', size: '6', suffix: 'B' }, { id: '4', category: 'box 9', size: '6', suffix: 'B' },
    { id: '5', category: 'Metal Arch', size: '24x35', suffix: 'Arch' },
  ] }, NOW);
  assert.deepEqual(catalogColumns(catalog).map((column) => [column.category, column.suffix, column.pipes.map((pipe) => pipe.size)]), [
    ['box 9', 'B', ['6']], ['Box 10', 'B', ['6']], ['Metal Arch', 'Arch', ['24x35']], ['Metal Arch', 'CMP', ['9x12', '13x17']],
  ]);
  assert.equal(catalogColumns(builtInCatalog(NOW)).length, 11);
});

test('column widths and the pager', () => {
  assert.deepEqual([columnWidth('RCP', 'RCP'), columnWidth('HDPE Single Wall', 'SW HDPE'), columnWidth('A very long category name', 'x')], [168, 182, 230]);
  const layouts = [
    [{ availableWidth: 1200, gap: 10, columnCount: 11, first: 0 }, { pageSize: 5, columnWidth: 232, first: 0, atStart: true, atEnd: false }],
    [{ availableWidth: 600, gap: 10, columnCount: 11, first: 9 }, { pageSize: 4, columnWidth: 190, first: 7, atStart: false, atEnd: true }],
    [{ availableWidth: 3000, gap: 10, columnCount: 3, first: 2 }, { pageSize: 8, columnWidth: 275, first: 0, atStart: true, atEnd: true }],
  ];
  for (const [layout, expected] of layouts) assert.deepEqual(pagerLayout(/** @type {any} */ (layout)), expected);
});

test('size texts in the grid, inches and millimeters', () => {
  assert.deepEqual([gridSizeText('24', 'millimeters'), gridSizeText('14x23', 'millimeters'), gridSizeText('24"', 'inches')], ['610', '356x584', '24']);
  assert.deepEqual([gridTextToInches('300', 'millimeters'), gridTextToInches('300mm', 'millimeters'), gridTextToInches(' 30" ', 'inches')], ['11.81', '11.81', '30']);
});

test('reading the grid back', async (t) => {
  const pipe = (/** @type {string} */ id, /** @type {string} */ size, suffix = 'RCP') => ({ id, category: 'RCP', size, suffix });
  const column = (/** @type {Partial<import('../../../../ui/screens/pipe_takeoff/catalog_grid.js').GridColumn>} */ fields) => ({
    category: 'RCP', suffix: 'RCP', drawnSuffix: 'RCP',
    sizes: [{ text: '610', drawnText: '610', pipe: pipe('a', '24.02') }, { text: '305', drawnText: '305', pipe: pipe('b', '12', 'rcp') }],
    ...fields,
  });
  const read = (/** @type {any[]} */ columns, defaultCategory = 'RCP') => readGrid(columns, { defaultCategory, sizeUnit: 'millimeters', nowMs: NOW });
  await t.test('untouched sizes keep their stored inches and suffixes', () => {
    assert.deepEqual(read([column({})]).pipes, [pipe('a', '24.02'), pipe('b', '12', 'rcp')]);
  });
  await t.test('a renamed suffix reaches every size; an edited size keeps its id and suffix', () => {
    const renamed = read([column({ suffix: ' C-RCP ' })]).pipes;
    assert.deepEqual(renamed.map((p) => p.suffix), ['C-RCP', 'C-RCP']);
    const edited = read([column({ sizes: [{ text: '300', drawnText: '305', pipe: pipe('b', '12', 'rcp') }, { text: '', drawnText: '', pipe: null }] })]).pipes;
    assert.deepEqual(edited, [pipe('b', '11.81', 'rcp')], 'an empty size row is dropped');
  });
  await t.test('blank category and suffix fall back; new rows get ids; the default category follows', () => {
    const record = read([column({ category: ' ', suffix: '', sizes: [{ text: '381', drawnText: '', pipe: null }] })], 'Gone');
    assert.equal(record.defaultCategory, 'RCP');
    assert.deepEqual([record.pipes[0].category, record.pipes[0].size, record.pipes[0].suffix], ['RCP', '15', 'RCP']);
    assert.match(record.pipes[0].id, /^pipe-[0-9a-z]+-[0-9a-z]{6}$/);
    assert.equal(read([column({ category: 'Box', suffix: 'BX' })], 'Gone').defaultCategory, 'Box');
    assert.equal(read([], 'Gone').defaultCategory, 'RCP');
  });
});

test('leaving a column regroups it when it changed shape', () => {
  const base = { category: 'RCP', suffix: 'RCP', drawnCategory: 'RCP', drawnSuffix: 'RCP', isNew: false, sizes: ['12', '15', '24'] };
  const cases = [
    [{}, false], [{ category: ' rcp ' }, false], [{ isNew: true }, true], [{ sizes: ['12', ''] }, true],
    [{ sizes: ['15', '12'] }, true], [{ category: 'Box' }, true], [{ suffix: 'X' }, true], [{ sizes: ['12', '12x20'] }, false],
  ];
  for (const [change, expected] of cases) assert.equal(columnNeedsRedraw({ ...base, ...change }), expected, JSON.stringify(change));
});

test('restoring the default categories', () => {
  const catalog = builtInCatalog(NOW);
  assert.equal(missingDefaults(catalog.pipes).length, 0);
  const withoutArch = catalog.pipes.filter((pipe) => pipe.category !== 'RCP Arch');
  assert.equal(missingDefaults(withoutArch).length, 9);
  assert.equal(restoreQuestion(9), 'Restore 9 missing default pipe entries? Your custom pipe categories and sizes will remain.');
  assert.equal(restoreQuestion(1), 'Restore 1 missing default pipe entry? Your custom pipe categories and sizes will remain.');

  const own = { id: 'mine', category: ' rcp ', size: '24', suffix: 'RCP' };
  const custom = { id: 'c', category: 'Box', size: '6', suffix: 'BX' };
  const restored = restoredDefaults([custom, own], 'Box');
  assert.equal(restored.pipes.length, 133);
  assert.equal(restored.pipes.findIndex((pipe) => pipe.id === 'mine'), catalog.pipes.findIndex((pipe) => pipe.category === 'RCP' && pipe.size === '24'));
  assert.deepEqual([restored.pipes[132], restored.defaultCategory], [custom, 'Box']);
  assert.equal(restoredDefaults([], 'Gone').defaultCategory, 'RCP');
});
