import { test } from 'node:test';
import assert from 'node:assert/strict';

// The store reads local storage and announces on the window: stand-ins for both.
const items = new Map();
let storageFails = false;
globalThis.localStorage = /** @type {Storage} */ ({
  getItem: (key) => { if (storageFails) throw new Error('denied'); return items.has(key) ? items.get(key) : null; },
  setItem: (key, value) => { if (storageFails) throw new Error('denied'); items.set(key, String(value)); },
});
const events = new EventTarget();
globalThis.addEventListener = events.addEventListener.bind(events);
globalThis.removeEventListener = events.removeEventListener.bind(events);
globalThis.dispatchEvent = events.dispatchEvent.bind(events);

const KEY = 'dovrin.companyJoints.v1';
items.set(KEY, JSON.stringify([{ id: ' a ', name: 'Deep', top_profile: 'tongue', top_height_in: 3 }, { id: 'b', name: '' }]));
const { loadJointDesigns, findJointDesign, saveJointDesigns, onJointDesignsUpdated, JOINT_DESIGNS_UPDATED_EVENT } =
  await import('../../../../ui/components/joint_library/joint_designs.js');

test('the library is read once, normalised, and handed out as copies', () => {
  const designs = loadJointDesigns();
  assert.deepEqual(designs.map((design) => [design.id, design.name, design.lower_profile, design.lower_height_in]), [['a', 'Deep', 'tongue', 3], ['b', '', 'tongue', 0]]);
  designs[0].name = 'changed';
  assert.equal(loadJointDesigns()[0].name, 'Deep');
  assert.equal(findJointDesign('b')?.id, 'b');
  assert.equal(findJointDesign('missing'), null);
  assert.equal(findJointDesign(''), null);
});

test('saving writes the whole normalised list and tells every listener', () => {
  /** @type {[string[], string][]} */
  const heard = [];
  const stop = onJointDesignsUpdated((designs, source) => heard.push([designs.map((design) => design.name), source]));
  saveJointDesigns([...loadJointDesigns(), { id: 'c', name: ' New ' }], 'editor');
  assert.deepEqual(JSON.parse(items.get(KEY)).map((design) => design.name), ['Deep', '', 'New']);
  stop();
  saveJointDesigns(loadJointDesigns().slice(0, 1));
  assert.deepEqual(heard, [[['Deep', '', 'New'], 'editor']]);
});

test('a change another owner wrote to local storage is read again when it is announced', () => {
  items.set(KEY, JSON.stringify([{ id: 'seed', name: 'Custom' }]));
  /** @type {string[][]} */
  const heard = [];
  const stop = onJointDesignsUpdated((designs) => heard.push(designs.map((design) => design.id)));
  globalThis.dispatchEvent(new CustomEvent(JOINT_DESIGNS_UPDATED_EVENT, { detail: { source: 'restore-first-run' } }));
  stop();
  assert.deepEqual(heard, [['seed']]);
  assert.deepEqual(loadJointDesigns().map((design) => design.id), ['seed']);
});

test('without local storage the library is empty and nothing is written', () => {
  storageFails = true;
  const errors = [];
  const original = console.error;
  console.error = (...args) => errors.push(args[0]);
  try {
    globalThis.dispatchEvent(new CustomEvent(JOINT_DESIGNS_UPDATED_EVENT, { detail: { source: 'restore-first-run' } }));
    assert.deepEqual(loadJointDesigns(), []);
    assert.equal(saveJointDesigns([{ id: 'x' }]).length, 1, 'kept in memory for this run');
  } finally {
    console.error = original;
    storageFails = false;
  }
  assert.deepEqual(errors, ['Failed to load joint designs:']);
});
