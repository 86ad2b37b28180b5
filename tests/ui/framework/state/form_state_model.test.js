import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isValidSnapshot, chooseRestoredSnapshot } from '../../../../ui/framework/state/form_state_model.js';
import { createOrderedWriter } from '../../../../ui/framework/host/ordered_writer.js';

/** @param {string} savedAt */
const snapshot = (savedAt) => ({ version: 1, saved_at: savedAt, fields: {}, rows: {} });

test('only a version 1 snapshot with fields and rows is valid', () => {
  const cases = [
    [snapshot('2026-01-01T00:00:00.000Z'), true],
    [{ ...snapshot(''), version: 2 }, false],
    [{ version: 1, fields: {} }, false],
    [{ version: 1, fields: [], rows: {} }, false],
    [null, false],
  ];
  for (const [value, expected] of cases) assert.equal(isValidSnapshot(value), expected, JSON.stringify(value));
});

test('restore choice: custom prefers a valid host copy, manhole the later one', () => {
  const early = snapshot('2026-01-01T00:00:00.000Z');
  const late = snapshot('2026-03-01T00:00:00.000Z');
  const invalid = { version: 2 };
  const custom = { preferHost: true };
  const manhole = { preferHost: false };
  const cases = [
    [late, early, custom, early],
    [late, invalid, custom, late],
    [invalid, undefined, custom, null],
    [late, early, manhole, late],
    [early, late, manhole, late],
    [early, { ...early }, manhole, early], // a tie keeps the local one
    [invalid, early, manhole, early],
  ];
  for (const [local, host, rule, expected] of cases) assert.equal(chooseRestoredSnapshot(local, host, rule), expected);
});

test('an older, slower write never lands after a newer one', async () => {
  const landed = [];
  const pending = [];
  const writer = createOrderedWriter((value) => new Promise((resolve) => {
    pending.push(() => { landed.push(value); resolve(); });
  }), () => {});
  const first = writer.save('a');
  writer.save('b');
  writer.save('c'); // replaces b, which was never sent
  assert.equal(pending.length, 1); // only one write in flight
  pending.shift()();
  await Promise.resolve();
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(pending.length, 1);
  pending.shift()();
  await first;
  assert.deepEqual(landed, ['a', 'c']);
});

test('a failed write is reported and the next one still goes out', async () => {
  const errors = [];
  const written = [];
  const writer = createOrderedWriter(async (value) => {
    if (value === 'bad') throw 'disk full';
    written.push(value);
  }, (error) => errors.push(error));
  await writer.save('bad');
  await writer.save('good');
  assert.deepEqual(errors, ['disk full']);
  assert.deepEqual(written, ['good']);
});
