import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  blankEntry, formatLength, lengthFieldText, nextMissingSizeAt, normaliseEntry, normaliseState, pipeTotals, readLength,
  storedState, withMissingSizeRecord,
} from '../../../../ui/screens/pipe_takeoff/pipe_entries.js';

const NOW = Date.UTC(2026, 0, 1);
const context = { activeCategory: 'RCP', activeSize: '24', nowMs: NOW };

test('normalising an entry', async (t) => {
  const cases = [
    { name: 'a combined pipe text; the size defaults from it', raw: { pipe: '30" O-RCP', category: 'RCP O-Ring', length: '12.5' }, expect: { category: 'RCP O-Ring', size: '30', suffix: 'O-RCP', lengthFt: 12.5 } },
    { name: 'aliases', raw: { pipe_type: 'Metal', size_in: 18, length_ft: 40, sheet: ' C-3 ', is_reviewed: ' X ' }, expect: { category: 'Metal', size: '18', suffix: 'CMP', lengthFt: 40, page: 'C-3', reviewed: true } },
    { name: 'an empty size field stays empty, without a suffix', raw: { size: '', suffix: 'RCP', lengthFt: 10 }, expect: { size: '', suffix: '', missingSizeStartedAt: NOW } },
    { name: 'an absent size is the active size', raw: {}, expect: { category: 'RCP', size: '24', suffix: 'RCP', lengthFt: 0 } },
    { name: 'elliptical suffixes lose a trailing part in parentheses', raw: { category: 'RCP Elliptical', size: '14x23', suffix: 'E-RCP (Class III)' }, expect: { suffix: 'E-RCP' } },
    { name: 'negative and unreadable lengths are 0; other reviewed texts are false', raw: { lengthFt: -3, reviewed: 'no' }, expect: { lengthFt: 0, reviewed: false } },
    { name: 'a recorded missing-size time is kept', raw: { size: '', lengthFt: 5, missing_size_started_at: 1234 }, expect: { missingSizeStartedAt: 1234 } },
    { name: 'a missing-size time without a missing size is dropped', raw: { size: '24', lengthFt: 5, missingSizeStartedAt: 1234 }, expect: { missingSizeStartedAt: 0 } },
  ];
  for (const { name, raw, expect } of cases) {
    await t.test(name, () => {
      const entry = normaliseEntry(raw, context);
      assert.deepEqual(Object.fromEntries(Object.keys(expect).map((key) => [key, entry[/** @type {keyof typeof entry} */ (key)]])), expect);
      assert.match(entry.id, /^pipe-entry-[0-9a-z]+-[0-9a-z]{6}$/);
    });
  }
  await t.test('the reviewed texts', () => {
    for (const text of ['1', 'true', 'YES', 'y', 'x', 'Checked', 'reviewed', true]) assert.equal(normaliseEntry({ reviewed: text }, context).reviewed, true, String(text));
    for (const text of ['no', '', '0', 'false', 1]) assert.equal(normaliseEntry({ reviewed: text }, context).reviewed, false, String(text));
  });
});

test('the stored state: fallbacks, aliases and a never-empty list', () => {
  const state = normaliseState({ activeType: 'Metal', pipeLengthUnit: 'M', entries: [] }, { unitSystemDefault: 'feet', nowMs: NOW });
  assert.deepEqual([state.activeCategory, state.activeSize, state.activeSuffix, state.pipeLengthUnit, state.entries.length], ['Metal', '15', 'CMP', 'meters', 1]);
  assert.deepEqual({ ...state.entries[0], id: '' }, { ...blankEntry('Metal', NOW), id: '' });
  assert.equal(normaliseState(undefined, { unitSystemDefault: 'meters', nowMs: NOW }).pipeLengthUnit, 'meters');
  assert.equal(normaliseState({ pipeLengthUnit: 'foot' }, { unitSystemDefault: 'meters', nowMs: NOW }).pipeLengthUnit, 'feet');
  assert.equal(storedState(state).activeType, 'Metal');
});

test('reading and showing lengths', () => {
  const reads = [['12,345.5 ft', 'feet', 12345.5], ['100', 'feet', 100], ["40'", 'feet', 40], ['', 'feet', 0], ['10 m', 'meters', 10 / 0.3048],
    ['-3', 'feet', null], ['−3', 'feet', null], ['abc', 'feet', null], ['1.2.3', 'feet', null], ['1e999', 'feet', null], ['12 Feet', 'feet', 12]];
  for (const [typed, unit, feet] of reads) {
    const value = readLength(/** @type {string} */ (typed), /** @type {'feet' | 'meters'} */ (unit));
    if (feet === null) assert.equal(value, null, String(typed));
    else assert.ok(value !== null && Math.abs(value - /** @type {number} */ (feet)) < 1e-9, String(typed));
  }
  assert.equal(formatLength(125.5, 'feet'), "125.5\u202F'");
  assert.equal(formatLength(100, 'meters'), '30.48\u202Fm');
  assert.equal(lengthFieldText(100, 'meters'), '30.48');
  assert.equal(lengthFieldText(0, 'feet'), '');
  assert.equal(lengthFieldText(1 / 3, 'feet'), '0.33');
});

test('the missing-size rule and the totals', () => {
  const line = (/** @type {Partial<import('../../../../ui/screens/pipe_takeoff/pipe_entries.js').PipeEntry>} */ fields) => ({ ...blankEntry('RCP', NOW), ...fields });
  const pending = withMissingSizeRecord(line({ lengthFt: 7 }), NOW);
  assert.equal(pending.missingSizeStartedAt, NOW);
  assert.equal(withMissingSizeRecord({ ...pending, size: '24', suffix: 'RCP' }, NOW + 5).missingSizeStartedAt, 0);
  assert.equal(withMissingSizeRecord({ ...pending, lengthFt: 0 }, NOW + 5).missingSizeStartedAt, 0);
  assert.equal(nextMissingSizeAt([pending], NOW + 1000), NOW + 300000);

  const entries = [
    line({ size: '24', suffix: 'RCP', lengthFt: 100 }),
    line({ size: '24', suffix: 'rcp', lengthFt: 50.25 }),
    line({ size: '12', suffix: 'RCP', lengthFt: 10 }),
    line({ category: 'Metal', size: '18', suffix: 'CMP', lengthFt: 30 }),
    line({ size: '15', suffix: 'RCP', lengthFt: 0 }),
    pending,
  ];
  const texts = (/** @type {number} */ nowMs) => pipeTotals(entries, { nowMs, sizeUnit: 'inches' })
    .map((total) => [total.group, total.label, total.count, total.totalFt, total.longestFt, total.shortestFt]);
  const complete = [
    ['Metal', '18\u202F" CMP', 1, 30, 30, 30],
    ['RCP', '12\u202F" RCP', 1, 10, 10, 10],
    ['RCP', '24\u202F" RCP', 2, 150.25, 100, 50.25],
  ];
  assert.deepEqual(texts(NOW + 299999), complete, 'a line without a size stays out for 5 minutes');
  assert.deepEqual(texts(NOW + 300000), [['Needs Size', 'Missing Size', 1, 7, 7, 7], ...complete]);
  assert.equal(pipeTotals(entries, { nowMs: NOW, sizeUnit: 'millimeters' })[0].label, '457 CMP');
});
