import { test } from 'node:test';
import assert from 'node:assert/strict';

// Local storage and window events as the page has them.
const items = new Map();
globalThis.localStorage = /** @type {any} */ ({
  getItem: (key) => (items.has(key) ? items.get(key) : null),
  setItem: (key, value) => items.set(key, String(value)),
});
const events = new EventTarget();
const heard = [];
Object.assign(globalThis, {
  addEventListener: events.addEventListener.bind(events),
  removeEventListener: events.removeEventListener.bind(events),
  dispatchEvent: events.dispatchEvent.bind(events),
});
const { readCoatings, readSealants, writeCoatings, writeSealants, seedEmptyCatalogs, onCoatingsChanged, onSealantsChanged } =
  await import('../../../../ui/components/coatings_sealants/catalog_store.js');
const { defaultCoatings, defaultSealants } = await import('../../../../ui/components/coatings_sealants/catalog_records.js');

test('unreadable or empty catalogs read as the defaults and are written back at start-up', () => {
  const stop = [onCoatingsChanged((detail) => heard.push(['coatings', detail])), onSealantsChanged((detail) => heard.push(['sealants', detail]))];
  items.set('dovrin.companyCoatings.v1', '{not json');
  items.set('dovrin.companySealants.v1', JSON.stringify([{ id: 'kept', name: 'Kept' }]));
  assert.deepEqual(readCoatings(), defaultCoatings());
  const logged = [];
  const log = console.error;
  console.error = (...args) => logged.push(args.join(' '));
  try { seedEmptyCatalogs(); } finally { console.error = log; }
  assert.deepEqual(logged, ['Replaced the unreadable catalog dovrin.companyCoatings.v1: {not json']);
  assert.deepEqual(JSON.parse(items.get('dovrin.companyCoatings.v1')), defaultCoatings());
  assert.equal(readSealants()[0].name, 'Kept');
  assert.deepEqual(heard, [['coatings', { source: 'init', coatings: defaultCoatings() }]]);
  stop.forEach((unsubscribe) => unsubscribe());
});

test('writes store the normalised list, the default list when empty, and announce what reads back', () => {
  const details = [];
  const stop = onSealantsChanged((detail) => details.push(detail));
  writeSealants([{ id: 's', label: ' Tape ', unit_type: 'roll', length: 20 }]);
  assert.deepEqual(JSON.parse(items.get('dovrin.companySealants.v1')).map((s) => [s.name, s.unitType, s.rollLengthFeet]), [['Tape', 'roll', 20]]);
  writeSealants([], 'profile');
  assert.deepEqual(readSealants(), defaultSealants());
  assert.deepEqual(details.map((d) => [d.source, d.sealants.length]), [['settings', 1], ['profile', 1]]);
  stop();
  writeCoatings([{ id: 'c', name: 'C', coverage: '80' }]);
  assert.deepEqual(readCoatings(), [{ id: 'c', name: 'C', coverage: 80 }]);
  assert.equal(details.length, 2, 'no event after unsubscribing');
});
