import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  coatingCatalog, sealantCatalog, normaliseSealant, normaliseIncrement, numberText, newCatalogId, defaultCoatings, defaultSealants,
} from '../../../../ui/components/coatings_sealants/catalog_records.js';

test('a stored coating catalog that is not a usable array reads as the default list', () => {
  for (const stored of [undefined, null, 'text', { id: 'x' }, 42, [], [null, 3, 'a']]) {
    assert.deepEqual(coatingCatalog(stored), defaultCoatings(), JSON.stringify(stored));
    assert.deepEqual(sealantCatalog(stored), defaultSealants(), JSON.stringify(stored));
  }
});

test('coatings: names, coverage aliases and fallbacks, duplicate ids', () => {
  const list = coatingCatalog([
    { id: ' a ', coverage: 150 },
    { id: 'b', label: ' Epoxy ', coverage_sq_ft_per_gal: '75' },
    { id: 'c', name: 'Bad', coverage: -3 },
    { id: 'a', name: 'Later A', coverage: 'x' },
  ]);
  assert.deepEqual(list, [
    { id: 'a', name: 'Later A', coverage: 50 },
    { id: 'b', name: 'Epoxy', coverage: 75 },
    { id: 'c', name: 'Bad', coverage: 50 },
  ]);
  // The first coating stored without a name is named by its place.
  assert.equal(coatingCatalog([{ id: 'n', coverage: 10 }])[0].name, 'Coating 1');
  const [fresh] = coatingCatalog([{ name: 'No id' }]);
  assert.match(fresh.id, /^coating-[0-9a-z]+-[0-9a-z]{6}$/);
});

test('sealants: key aliases, lengths per unit type and rounding fields', () => {
  const cases = [
    // [stored, expected subset]
    [{ unit_type: ' ROLL ', length: 10 }, { unitType: 'roll', rollLengthFeet: 10, boxLengthFeet: 10, lengthFeet: 10 }],
    [{ unitType: 'bag', lengthFeet: 20, boxLengthFeet: 'x', roll_length_feet: 12 },
      { unitType: 'box', rollLengthFeet: 12, boxLengthFeet: 20, lengthFeet: 20 }],
    [{}, { unitType: 'box', rollLengthFeet: 1, boxLengthFeet: 1, lapInches: 0, perimeterBasis: 'midpoint', roundingMethod: 'nearest' }],
    [{ lap: -1 }, { lapInches: 0 }],
    [{ overlap_inches: '2.5', perimeter_basis: 'Outside', rounding_method: 'UP' }, { lapInches: 2.5, perimeterBasis: 'outside', roundingMethod: 'up' }],
    [{ roundingIncrement: 'custom', customRoundingIncrement: 2 }, { roundingIncrement: '2', customRoundingIncrement: 2 }],
    [{ rounding_increment: 'Custom' }, { roundingIncrement: '1', customRoundingIncrement: 1 }],
    [{ roundingIncrement: 0.333333 }, { roundingIncrement: '0.3333', customRoundingIncrement: 0.3333 }],
    [{ roundingIncrement: '0.01', customRoundingIncrement: 0.01 }, { roundingIncrement: '0.01', customRoundingIncrement: 0.01 }],
    [{ roundingIncrement: 'NONE', custom_rounding_increment: 4 }, { roundingIncrement: 'none', customRoundingIncrement: 4 }],
    [{ roundingIncrement: 'bogus' }, { roundingIncrement: 'whole', customRoundingIncrement: 1 }],
    [{ roundingIncrement: -2 }, { roundingIncrement: 'whole', customRoundingIncrement: 1 }],
  ];
  for (const [stored, expected] of cases) {
    const sealant = normaliseSealant({ id: 's', ...stored }, 3);
    for (const [key, value] of Object.entries(expected)) assert.deepEqual(sealant[key], value, `${JSON.stringify(stored)} ${key}`);
  }
  assert.equal(normaliseSealant({}, 3).name, 'Sealant 3');
});

test('number texts and increments', () => {
  assert.deepEqual([1.0004, 2.5, 0.123456, -0.0001, 116].map(numberText), ['1', '2.5', '0.1235', '0', '116']);
  assert.deepEqual(['whole', ' 0.50 ', 'custom', 'huh', 3].map((v) => normaliseIncrement(v, 7)), ['whole', '0.5', '7', 'whole', '3']);
  assert.equal(newCatalogId('sealant', 36 ** 2, () => 0.5), 'sealant-100-iiiiii');
});
