import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DEFAULT_PIPES, pipeTypes, defaultPipeCatalog } from '../../../../ui/screens/pipe_takeoff/pipe_catalog_defaults.js';

test('the default catalog: 132 numbered pipes, one type per category with its sizes in catalog order', () => {
  const catalog = defaultPipeCatalog(new Date(Date.UTC(2026, 0, 1)));
  assert.deepEqual(
    [catalog.catalogVersion, catalog.defaultType, catalog.defaultCategory, catalog.sizeUnit, catalog.pipes.length],
    [2, 'RCP', 'RCP', 'inches', 132],
  );
  assert.deepEqual(catalog.pipes.map((pipe) => pipe.id), DEFAULT_PIPES.map((_, index) => `default-pipe-${index + 1}`));
  assert.deepEqual(catalog.pipes[0], { id: 'default-pipe-1', category: 'ADS Sanitite', size: '24', suffix: 'ADS Sanitite' });
  assert.deepEqual(catalog.pipes[131], { id: 'default-pipe-132', category: 'HDPE Perforated', size: '8', suffix: 'HDPE' });

  // Sizes per category as listed for the default catalog, counted by hand.
  const sizeCounts = {
    'ADS Sanitite': 6, 'RCP Elliptical': 10, 'HDPE Dual Wall': 13, 'HDPE Single Wall': 10, 'ADS HP': 9, Metal: 16,
    'Metal Arch': 19, 'RCP O-Ring': 12, RCP: 15, 'RCP Arch': 9, 'HDPE Perforated': 13,
  };
  assert.deepEqual(Object.fromEntries(catalog.types.map((type) => [type.label, type.sizes.length])), sizeCounts);
  assert.deepEqual(Object.keys(sizeCounts), catalog.types.map((type) => type.label));
  // Listed order is kept, not re-sorted: 9x12 stays last.
  assert.deepEqual(catalog.types.find((type) => type.label === 'Metal Arch')?.sizes.slice(-2), ['59x81', '9x12']);
  for (const type of catalog.types) assert.match(type.id, /^pipe-type-[0-9a-z]+-[0-9a-z]{6}$/);
});

test('types group categories ignoring case, keep the first spelling and each size once', () => {
  const types = pipeTypes([
    { id: 'a', category: 'RCP', size: '24', suffix: 'RCP' },
    { id: 'b', category: 'rcp', size: '24', suffix: 'O-RCP' },
    { id: 'c', category: 'rcp', size: '12', suffix: 'RCP' },
    { id: 'd', category: 'Metal', size: '8', suffix: 'CMP' },
  ], new Date(0));
  assert.deepEqual(types.map(({ label, sizes }) => ({ label, sizes })), [
    { label: 'RCP', sizes: ['24', '12'] },
    { label: 'Metal', sizes: ['8'] },
  ]);
});

test('each call gives a fresh copy', () => {
  const first = defaultPipeCatalog();
  first.pipes[0].size = '99';
  assert.equal(defaultPipeCatalog().pipes[0].size, '24');
});
