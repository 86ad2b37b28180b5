import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogCategories, categorySizes, checkActiveCategory, compareSizes, defaultSuffix, formatSize, normaliseCatalog,
  snapSize, splitPipeText, stepSize, typedSizeToInches, warningSize,
} from '../../../../ui/screens/pipe_takeoff/pipe_catalog.js';

const NOW = Date.UTC(2026, 0, 1);
/** @param {[string, string, string][]} triples category, size, suffix */
const pipesOf = (triples) => triples.map(([category, size, suffix], index) => ({ id: `p${index}`, category, size, suffix }));
const RCP = normaliseCatalog({
  catalogVersion: 2, defaultCategory: 'RCP', sizeUnit: 'inches',
  pipes: pipesOf([['RCP', '24', 'RCP'], ['RCP', '12', 'RCP'], ['RCP', '27', 'RCP'], ['RCP', '15', 'RCP'], ['RCP', '18', 'RCP'], ['Box', 'big', 'BX']]),
}, NOW);
/** @param {ReturnType<typeof normaliseCatalog>} catalog */
const triplesOf = (catalog) => catalog.pipes.map((pipe) => [pipe.category, pipe.size, pipe.suffix]);

test('normalising a catalog record', async (t) => {
  const cases = [
    {
      name: 'a current list is used as it is; the default category takes the pipe spelling',
      record: { catalogVersion: 2, defaultCategory: 'rcp', sizeUnit: 'mm', pipes: pipesOf([['RCP', '24', 'RCP'], ['Box', '6', 'BX']]) },
      pipes: [['RCP', '24', 'RCP'], ['Box', '6', 'BX']], defaultCategory: 'RCP', sizeUnit: 'millimeters',
    },
    {
      name: 'duplicates (case and blanks ignored) keep the first place and the last record',
      record: { catalogVersion: 2, pipes: [...pipesOf([['RCP', '24', 'RCP'], ['Box', '6', 'BX']]), { id: 'last', category: ' rcp ', size: '24', suffix: 'rcp' }] },
      pipes: [['rcp', '24', 'rcp'], ['Box', '6', 'BX']], defaultCategory: 'rcp', sizeUnit: 'inches',
    },
    {
      name: 'triples and aliases; a missing category is RCP, a missing size 15, a missing suffix the default',
      record: { catalogVersion: 2, defaultType: 'Metal', pipes: [['30', 'CMP', 'Metal'], { pipeType: 'RCP Elliptical', size_label: '14x23', suffix: 'E-RCP (Class III)' }, { suffix: 'X' }, { category: 'ADS HP', size: '12' }] },
      pipes: [['Metal', '30', 'CMP'], ['RCP Elliptical', '14x23', 'E-RCP'], ['RCP', '15', 'X'], ['ADS HP', '12', 'HP']], defaultCategory: 'Metal', sizeUnit: 'inches',
    },
    {
      name: 'an unknown default category falls back to the first pipe',
      record: { catalogVersion: 2, defaultCategory: 'Nope', pipes: pipesOf([['Box', '6', 'BX']]) },
      pipes: [['Box', '6', 'BX']], defaultCategory: 'Box', sizeUnit: 'inches',
    },
  ];
  for (const { name, record, pipes, defaultCategory, sizeUnit } of cases) {
    await t.test(name, () => {
      const catalog = normaliseCatalog(record, NOW);
      assert.deepEqual(triplesOf(catalog), pipes);
      assert.deepEqual([catalog.catalogVersion, catalog.defaultCategory, catalog.defaultType, catalog.sizeUnit], [2, defaultCategory, defaultCategory, sizeUnit]);
    });
  }

  await t.test('the built-in rows: for no pipes, before an unversioned list, and instead of an outdated default list', () => {
    assert.equal(normaliseCatalog({}, NOW).pipes.length, 132);
    assert.equal(normaliseCatalog(null, NOW).defaultCategory, 'ADS Sanitite', 'no default category named: the first pipe');
    const older = normaliseCatalog({ catalogVersion: 1, pipes: pipesOf([['Box', '6', 'BX']]) }, NOW);
    assert.equal(older.pipes.length, 133);
    assert.deepEqual(triplesOf(older).at(-1), ['Box', '6', 'BX']);
    assert.equal(older.pipes[0].id, 'default-pipe-1');
    for (const categories of [['RCP', 'HDPE'], ['rcp', 'CMP/Metal', 'Other'], ['RCP']]) {
      const outdated = categories.length === 1 ? false : true;
      const catalog = normaliseCatalog({ catalogVersion: 2, pipes: pipesOf(categories.map((category) => [category, '24', 'X'])) }, NOW);
      assert.equal(catalog.pipes.length, outdated ? 132 : categories.length, categories.join('+'));
    }
    // Four categories are a company list even with RCP and HDPE among them.
    assert.equal(normaliseCatalog({ catalogVersion: 2, pipes: pipesOf(['RCP', 'HDPE', 'A', 'B'].map((c) => [c, '24', 'X'])) }, NOW).pipes.length, 4);
  });

  await t.test('legacy types expand with default suffixes, behind the built-in rows', () => {
    const catalog = normaliseCatalog({ types: [{ label: 'Metal Arch', sizes: ['13x17', '9x12'] }, { name: 'Custom', sizes: ['7'] }] }, NOW);
    assert.deepEqual(triplesOf(catalog).slice(132), [['Custom', '7', 'Custom']]);
    assert.equal(catalog.pipes.length, 133, 'the Metal Arch rows are built-in rows already');
    assert.deepEqual(catalog.types.find((type) => type.label === 'Custom')?.sizes, ['7']);
  });
});

test('default suffixes by category', () => {
  const cases = [['ads hp', 'HP'], ['ADS Sanitite', 'ADS Sanitite'], ['CMP/Metal', 'CMP'], ['Metal', 'CMP'], ['HDPE Dual Wall', 'HDPE'],
    ['hdpe perforated', 'HDPE'], ['HDPE Single Wall', 'SW HDPE'], ['Metal Arch', 'CMP'], ['RCP Arch', 'A-RCP'], ['RCP Elliptical', 'E-RCP'],
    ['RCP O-Ring', 'O-RCP'], ['Box', 'Box'], ['', 'RCP']];
  for (const [category, suffix] of cases) assert.equal(defaultSuffix(category), suffix, category);
});

test('size order, categories in natural order, snapping and stepping', () => {
  assert.ok(compareSizes('14x23', '14x30') < 0 && compareSizes('14x23', '19x30') < 0);
  assert.ok(compareSizes('9x12', '13x17') < 0);
  assert.ok(compareSizes('24', '24x38') < 0, 'a shorter list first');
  assert.ok(compareSizes('8', '10') < 0 && compareSizes('26.62x43.75', '31.31x51.12') < 0);
  assert.deepEqual(catalogCategories(normaliseCatalog({ catalogVersion: 2, pipes: pipesOf([['Type 10', '1', 'a'], ['type 9', '1', 'a'], ['TYPE 9', '2', 'a'], ['Box', '1', 'a']]) }, NOW)), ['Box', 'type 9', 'Type 10']);
  assert.deepEqual(categorySizes(RCP, 'rcp'), ['12', '15', '18', '24', '27']);

  const snaps = [['25', '27'], ['30', '27'], ['24', '24'], ['2', '12'], ['abc', '12'], ['24x30', '24']];
  for (const [typed, snapped] of snaps) assert.equal(snapSize(RCP, 'RCP', typed), snapped, typed);
  assert.equal(snapSize(RCP, 'Unknown', '25'), '25', 'a category without sizes leaves the size alone');
  // A catalog size without a number counts as large enough.
  assert.equal(snapSize(RCP, 'Box', '40'), 'big');

  const steps = [['15', 1, '18'], ['15', -1, '12'], ['27', 1, '27'], ['12', -1, '12'], ['', 1, '12'], ['', -1, '27'], ['20', 1, '24'], ['20', -1, '18'], ['99', 1, '27'], ['1', -1, '12']];
  for (const [size, direction, expected] of steps) assert.equal(stepSize(RCP, 'RCP', /** @type {string} */ (size), /** @type {1 | -1} */ (direction)), expected, `${size} ${direction}`);
});

test('the active category checked against the catalog', () => {
  assert.deepEqual(checkActiveCategory(RCP, { category: 'rcp', size: '', suffix: '' }), { category: 'rcp', size: '12', suffix: 'RCP' });
  assert.deepEqual(checkActiveCategory(RCP, { category: 'Gone', size: '18', suffix: 'RCP' }), { category: 'RCP', size: '18', suffix: 'RCP' });
});

test('size texts in inches and millimeters', () => {
  assert.equal(formatSize('24', 'inches'), '24\u202F"');
  assert.equal(formatSize('24', 'millimeters'), '610');
  assert.equal(formatSize('14x23', 'millimeters'), '356x584');
  assert.equal(warningSize('25', 'inches'), '25"');
  assert.equal(typedSizeToInches(' 610 mm', 'millimeters'), '24.02');
  assert.equal(typedSizeToInches('356 x 584', 'millimeters'), '14.02x22.99');
  assert.equal(typedSizeToInches('24"', 'inches'), '24');
  assert.deepEqual(splitPipeText('24\u202F" RCP'), { size: '24', suffix: '" RCP' });
  assert.deepEqual(splitPipeText('24" RCP O-Ring'), { size: '24', suffix: 'RCP O-Ring' });
});
