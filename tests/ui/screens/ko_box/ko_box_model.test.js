import { test } from 'node:test';
import assert from 'node:assert/strict';
import { KO_DIMENSIONS, computeKoBox, isShowableKoResult, readKoValues } from '../../../../ui/screens/ko_box/ko_box_model.js';
import {
  breakdownRows, knockoutClipboardText, knockoutCells, knockoutRows, summaryTexts, totalRowLabel, wallAverageText,
} from '../../../../ui/screens/ko_box/ko_box_texts.js';
import { sealantCatalog } from '../../../../ui/components/coatings_sealants/catalog_records.js';
import { normaliseSettings } from '../../../../ui/framework/settings/settings_model.js';
import { SEED_JOINT_DESIGNS, STANDARD_JOINT_ID } from '../../../../ui/framework/settings/company_defaults.js';

const settings = normaliseSettings({});
const metric = normaliseSettings({ unitSystem: 'metric' });

/** The tab's defaults: 2 ft × 3 ft × 1 ft, 6 in walls and floor, 6 in clearances, 2 + 2 panels 3 in thick. */
const DEFAULT_FIELDS = {
  ...Object.fromEntries(KO_DIMENSIONS.flatMap(([, id, , value, unit]) => [[id, String(value)], [`${id}-unit`, unit]])),
  'ko-box-unit-weight': '4000', 'ko-box-weight-unit': 'lb', 'ko-box-price-per-cy': '800', 'ko-box-deduct-panels-price': true,
  'ko-box-length-panel-qty': '2', 'ko-box-width-panel-qty': '2', 'ko-box-top-joint': '', 'ko-box-bottom-joint': '',
  'ko-box-coating': '', 'ko-box-coating-coverage': '50', 'ko-box-coating-coats': '1', 'ko-box-coating-inside': true, 'ko-box-coating-outside': true,
  'ko-box-coating-include-outside-top': true, 'ko-box-coating-include-under-bottom': true, 'ko-box-coating-include-inside-top-underside': true,
  'ko-box-sealant': '', 'ko-box-sealant-unit-type': 'roll', 'ko-box-sealant-lap': '0', 'ko-box-sealant-passes': '1',
  'ko-box-sealant-rounding-method': 'nearest', 'ko-box-sealant-rounding-increment': 'whole', 'ko-box-sealant-rounding-custom': '1',
};

const JOINTS = [
  ...SEED_JOINT_DESIGNS,
  { id: 'flat-none', name: 'Flat', lower_operation: 'none', lower_height_in: 2, lower_width_in: 3, upper_operation: 'add', upper_height_in: 2, upper_width_in: 0 },
];
const COATINGS = [{ id: 'c150', name: 'C', coverage: 150 }];
const SEALANTS = sealantCatalog([{ id: 'box116', name: 'S', unitType: 'box', boxLengthFeet: 116, rollLengthFeet: 14.5, roundingIncrement: 'whole' }]);

/** @param {Record<string, string | boolean>} [changes] @param {'imperial' | 'metric'} [unitSystem] */
const values = (changes = {}, unitSystem = 'imperial') => readKoValues({ ...DEFAULT_FIELDS, ...changes },
  { joints: JOINTS, coatings: COATINGS, sealants: SEALANTS, unitSystem, globalPricePerCy: 800 });
const near = (/** @type {number} */ actual, /** @type {number} */ expected, digits = 9) => assert.ok(Math.abs(actual - expected) < 10 ** -digits, `${actual} ≠ ${expected}`);

test('KO box volumes, panels and price', () => {
  const panel = (/** @type {number} */ width, /** @type {number} */ height, /** @type {number} */ thick) => 2 * width * height * thick;
  const cases = [
    // name, changes, wall CY, floor CY, panel height ft, panel CY, total CY, price CY
    ['defaults', {}, 6 / 27, 6 / 27, 0.5, (panel(2, 0.5, 0.25) + panel(3, 0.5, 0.25)) / 27, 10.75 / 27, 10.75 / 27],
    // Without a floor the bottom clearance counts: panels from 0.5 ft up to 0.5 ft, height 0.
    ['riser', { 'ko-box-floor-thickness': '0' }, 6 / 27, 0, 0, 0, 6 / 27, 6 / 27],
    ['not deducted from the price', { 'ko-box-deduct-panels-price': false }, 6 / 27, 6 / 27, 0.5, 1.25 / 27, 10.75 / 27, 12 / 27],
    // A 2 in transition adds the panel rim: 2 × (w + h) × t × thickness / 2 per panel.
    ['transition', { 'ko-box-panel-transition': '2' }, 6 / 27, 6 / 27, 0.5,
      (1.25 + 2 * (2 * 2.5 + 2 * 3.5) * (2 / 12) * 0.25 / 2) / 27, (12 - 1.25 - 2 * (2 * 2.5 + 2 * 3.5) * (2 / 12) * 0.25 / 2) / 27, null],
    ['one panel a side, clamped quantity', { 'ko-box-length-panel-qty': '1.4', 'ko-box-width-panel-qty': '7' }, 6 / 27, 6 / 27, 0.5,
      (panel(2, 0.5, 0.25) / 2 + panel(3, 0.5, 0.25)) / 27, null, null],
    // A panel thicker than the wall is limited to it.
    ['panel thicker than the wall', { 'ko-box-length-panel-thickness': '9', 'ko-box-width-panel-qty': '0' }, 6 / 27, 6 / 27, 0.5,
      panel(2, 0.5, 0.5) / 27, null, null],
    // An empty inside length in inches counts as 2 in; negatives count 0.
    ['empty length in inches', { 'ko-box-inside-length': '', 'ko-box-inside-length-unit': 'inches' },
      ((2 / 12 + 1) * 4 - (2 / 12) * 3) / 27, ((2 / 12 + 1) * 4 * 0.5) / 27, 0.5, null, null, null],
    ['letters and negatives', { 'ko-box-inside-length': 'abc', 'ko-box-height': '-3' }, 0, 6 / 27, 0, 0, 6 / 27, null],
  ];
  for (const [name, changes, wallCy, floorCy, panelHeight, panelCy, totalCy, priceCy] of cases) {
    const result = computeKoBox(values(/** @type {any} */ (changes)));
    near(result.wallCy, /** @type {number} */ (wallCy));
    near(result.floorCy, /** @type {number} */ (floorCy));
    near(result.panelHeightFt, /** @type {number} */ (panelHeight));
    if (panelCy !== null) near(result.panelCy, /** @type {number} */ (panelCy));
    if (totalCy !== null) near(result.totalCy, /** @type {number} */ (totalCy));
    if (priceCy !== null) near(result.priceCy, /** @type {number} */ (priceCy));
    for (const value of Object.values(result)) if (typeof value === 'number') assert.ok(Number.isFinite(value), name);
  }
});

test('KO box defaults: about 0.3981 CY, the summary and the breakdown', () => {
  const input = values();
  const result = computeKoBox(input);
  near(result.totalCy, 0.39815, 5);
  assert.deepEqual(summaryTexts(input, result, settings), { volume: '0.3981 CY', weight: '1,593 LB', price: '$318.52', wallAverage: '6 in' });
  const rows = breakdownRows(input, result, settings, true);
  assert.deepEqual(rows.map((row) => [row.kind, row.label, row.tone, row.cells.volume, row.cells.price]), [
    ['total', '24"x36"x12" KO Base (6" Walls & 6" Slab)', '', '0.3981', '$318.52'],
    ['detail', 'KO Panels', 'negative', '-0.0463', '-$37.04'],
    ['detail', 'Base Walls', '', '0.2222', '$177.78'],
    ['detail', 'Base Floor', '', '0.2222', '$177.78'],
  ]);
  assert.equal(breakdownRows(input, result, settings, false).length, 1);
  // Not deducted: the panel row costs nothing; metric shows m³.
  const kept = values({ 'ko-box-deduct-panels-price': false });
  assert.equal(breakdownRows(kept, computeKoBox(kept), settings, true)[1].cells.price, '$0.00');
  assert.equal(breakdownRows(input, result, metric, false)[0].cells.volume, (10.75 / 27 * 0.764554857984).toFixed(4));
});

test('KO box fields read their leading number; a text without one takes the default', () => {
  const cases = [
    // text, unit, inside length in feet
    ["8'", 'feet', 8], ['19.3.2', 'inches', 19.3 / 12], ['abc', 'feet', 2], ['', 'inches', 2 / 12], [' 4.5ft', 'feet', 4.5], ['-3', 'feet', 0],
  ];
  for (const [text, unit, feet] of cases) {
    const input = values({ 'ko-box-inside-length': String(text), 'ko-box-inside-length-unit': String(unit) });
    near(input.insideLengthFt, Number(feet));
  }
  assert.equal(totalRowLabel(values({ 'ko-box-inside-length': "8'" }), computeKoBox(values({ 'ko-box-inside-length': "8'" }))), '96"x36"x12" KO Base (6" Walls & 6" Slab)');
});

test('KO box results too large to show are recognised', () => {
  const cases = [
    // changes, showable
    [{}, true],
    [{ 'ko-box-inside-length': '1e308' }, false], // overflows to Infinity and NaN
    [{ 'ko-box-inside-length': '1e200' }, false], // finite, but only exponent text could show it
    [{ 'ko-box-height': '1e22' }, false], // the label names a size beyond plain digits
    [{ 'ko-box-price-per-cy': '1e22' }, false], // the rows' prices
    [{ 'ko-box-inside-length': '1e6' }, true],
  ];
  for (const [changes, showable] of cases) {
    const input = values(/** @type {Record<string, string>} */ (changes));
    assert.equal(isShowableKoResult(input, computeKoBox(input)), showable, JSON.stringify(changes));
  }
});

test('KO box deductions with a negative price or unit weight carry one sign', () => {
  const input = values({ 'ko-box-price-per-cy': '-800', 'ko-box-unit-weight': '-4000' });
  const panels = breakdownRows(input, computeKoBox(input), settings, true)[1];
  assert.equal(panels.label, 'KO Panels');
  assert.deepEqual([panels.cells.price, panels.cells.weight, panels.cells.volume], ['$37.04', '185 LB', '-0.0463']);
  const rounded = breakdownRows(values(), computeKoBox(values()), normaliseSettings({ priceRounding: 10 }), true)[1];
  assert.equal(rounded.cells.price, '-$40');
});

test('KO box labels, wall average and joints', () => {
  const riser = values({ 'ko-box-floor-thickness': '0', 'ko-box-top-wall-thickness': '5.5', 'ko-box-bottom-wall-thickness': '6.5', 'ko-box-inside-length': '2.5' });
  assert.equal(totalRowLabel(riser, computeKoBox(riser)), '30"x36"x12" KO Riser (6" Walls)');
  const tapered = values({ 'ko-box-top-wall-thickness': '5', 'ko-box-bottom-wall-thickness': '6.5' });
  assert.equal(totalRowLabel(tapered, computeKoBox(tapered)), '24"x36"x12" KO Base (5.75" Walls & 6" Slab)');
  assert.deepEqual([wallAverageText(0.5, false), wallAverageText(5.75 / 12, false), wallAverageText(5.75 / 12, true)], ['6 in', '5.75 in', '146.1 mm']);

  // Standard Joint: lower half subtract 2 × 3 in on the top; its upper half adds 2 × 3 in at the bottom of a riser.
  const perimeterIn = (2 + 0.5 + 3 + 0.5) * 2 * 12;
  const jointCy = (perimeterIn * 2 * 3) / 46656;
  const cases = [
    ['top joint on a base', { 'ko-box-top-joint': STANDARD_JOINT_ID }, -jointCy, 0, ['Top Joint Deduction', 'KO Panels', 'Base Walls', 'Base Floor']],
    ['bottom joint needs a riser', { 'ko-box-bottom-joint': STANDARD_JOINT_ID }, 0, 0, ['KO Panels', 'Base Walls', 'Base Floor']],
    ['bottom joint on a riser', { 'ko-box-bottom-joint': STANDARD_JOINT_ID, 'ko-box-floor-thickness': '0' }, 0, jointCy, ['Riser Walls', 'Bottom Joint Addition']],
    // Operation none on the lower half, width 0 on the upper half: no joint either way.
    ['half without operation or width', { 'ko-box-top-joint': 'flat-none', 'ko-box-bottom-joint': 'flat-none', 'ko-box-floor-thickness': '0' }, 0, 0, ['Riser Walls']],
  ];
  for (const [name, changes, top, bottom, labels] of cases) {
    const input = values(/** @type {any} */ (changes));
    const result = computeKoBox(input);
    near(result.topJointCy, /** @type {number} */ (top));
    near(result.bottomJointCy, /** @type {number} */ (bottom));
    assert.deepEqual(breakdownRows(input, result, settings, true).slice(1).map((row) => row.label), labels, /** @type {string} */ (name));
  }
});

test('KO box tapered walls thin the panel along its height', () => {
  // Walls 8 in at the bottom, 4 in at the top, 4 ft high, no floor; panels from 6 in to 42 in up.
  const input = values({ 'ko-box-height': '4', 'ko-box-bottom-wall-thickness': '8', 'ko-box-top-wall-thickness': '4', 'ko-box-floor-thickness': '0', 'ko-box-panel-top-clearance': '6' });
  const { lengthSide, panelBottomFt, panelTopFt } = computeKoBox(input);
  assert.deepEqual([panelBottomFt, panelTopFt], [0.5, 3.5]);
  // Wall at 42 in: 8 − 4 × 42/48 = 4.5 in → panel 3.5 in; at 6 in: 7.5 in → panel 6.5 in.
  near(lengthSide.topThicknessFt * 12, 3.5);
  near(lengthSide.bottomThicknessFt * 12, 6.5);
  near(lengthSide.averageThicknessFt * 12, 5);
});

test('KO box coating and sealant cells', () => {
  // Inside 2 × 3 × 1 ft, outside 3 × 4 ft: inside walls 10, outside 14, top 12, underside of top 6, base 12 SF.
  const cases = [
    ['all faces', {}, 42, 12, '54 SF', '1.08 gal'],
    ['inside only, two coats', { 'ko-box-coating-outside': false, 'ko-box-coating-include-outside-top': false, 'ko-box-coating-include-inside-top-underside': false, 'ko-box-coating-include-under-bottom': false, 'ko-box-coating-coats': '2', 'ko-box-coating-coverage': '150' }, 10, 0, '10 SF', '0.13 gal'],
  ];
  for (const [name, changes, walls, floor, squareFeet, gallons] of cases) {
    const input = values({ 'ko-box-coating': 'c150', ...(/** @type {object} */ (changes)) });
    const result = computeKoBox(input);
    near(result.wallsCoatingSqFt, /** @type {number} */ (walls));
    near(result.floorCoatingSqFt, /** @type {number} */ (floor));
    assert.equal(breakdownRows(input, result, settings, false)[0].cells.coating, gallons, /** @type {string} */ (name));
    const sf = values({ 'ko-box-coating': 'c150', 'ko-box-coating-square-footage-only': true, ...(/** @type {object} */ (changes)) });
    assert.equal(breakdownRows(sf, computeKoBox(sf), settings, false)[0].cells.coating, squareFeet);
  }
  // Mid-line perimeter (2.5 + 3.5) × 2 = 12 ft, lap 6 in, 2 passes: 25 ft of a 116 ft box.
  const sealed = values({ 'ko-box-sealant': 'box116', 'ko-box-sealant-unit-type': 'box', 'ko-box-sealant-lap': '6', 'ko-box-sealant-passes': '2' });
  const result = computeKoBox(sealed);
  near(result.sealantLengthFt, 25);
  assert.equal(breakdownRows(sealed, result, settings, false)[0].cells.sealant, '0.22 boxes');
  const up = values({ 'ko-box-sealant': 'box116', 'ko-box-sealant-unit-type': 'box', 'ko-box-sealant-rounding-method': 'up' });
  assert.equal(breakdownRows(up, computeKoBox(up), settings, false)[0].cells.sealant, '1 box');
});

test('Velmar knockout rows, angles and clipboard text', () => {
  const input = values();
  const rows = knockoutRows(input, computeKoBox(input), 'length');
  assert.deepEqual(rows.map((row) => knockoutCells(row, true)), [
    ['SQUARE', '24"', '6"', '0°', '0"', '3"', '0', '0'],
    ['SQUARE', '24"', '6"', '180°', '0"', '3"', '0', '0'],
    ['SQUARE', '36"', '6"', '270°', '0"', '3"', '0', '0'],
    ['SQUARE', '36"', '6"', '90°', '0"', '3"', '0', '0'],
  ]);
  assert.equal(knockoutClipboardText(rows), 'SQUARE\t24\t6\t0\t0\t3\t0\t0\nSQUARE\t24\t6\t180\t0\t3\t0\t0\nSQUARE\t36\t6\t270\t0\t3\t0\t0\nSQUARE\t36\t6\t90\t0\t3\t0\t0');
  // A riser's panels start at the bottom clearance; 0° on the width side with one panel a side.
  const riser = values({ 'ko-box-floor-thickness': '0', 'ko-box-height': '3', 'ko-box-panel-bottom-clearance': '6.5', 'ko-box-length-panel-qty': '1', 'ko-box-width-panel-qty': '1' });
  assert.deepEqual(knockoutRows(riser, computeKoBox(riser), 'width').map((row) => knockoutCells(row, true)), [
    ['SQUARE', '24"', '23.5"', '90°', '6.5"', '3"', '0', '0'],
    ['SQUARE', '36"', '23.5"', '0°', '6.5"', '3"', '0', '0'],
  ]);
  const none = values({ 'ko-box-length-panel-qty': '0', 'ko-box-width-panel-qty': '0' });
  assert.equal(knockoutClipboardText(knockoutRows(none, computeKoBox(none), 'length')), '');
});

test('KO box weight units and metric price', () => {
  const tons = values({ 'ko-box-unit-weight': '2', 'ko-box-weight-unit': 'tn' });
  // TN rounds by the company's TN rounding, or in hundredths while the company weighs in LB (never whole tons).
  const weights = [
    [normaliseSettings({}), '0.80 TN', '-0.09 TN'],
    [normaliseSettings({ weightUnit: 'tn', weightRounding: 0.1 }), '0.80 TN', '-0.10 TN'],
    [normaliseSettings({ weightUnit: 'tn', weightRounding: 1 }), '1.0 TN', '0.0 TN'],
  ];
  for (const [companySettings, total, panels] of weights) {
    const company = /** @type {import('../../../../ui/framework/settings/settings_model.js').GlobalSettings} */ (companySettings);
    assert.equal(summaryTexts(tons, computeKoBox(tons), company).weight, total);
    assert.equal(breakdownRows(tons, computeKoBox(tons), company, true)[1].cells.weight, panels);
  }
  // 2400 kg/m³ is 2400 × 2.20462262185 × 0.764554857984 lb/CY; 800 per m³ is 800 × 0.764554857984 per CY.
  const metricValues = values({ 'ko-box-unit-weight': '2400', 'ko-box-weight-unit': 'kg' }, 'metric');
  near(metricValues.unitWeightPoundsPerCy, 2400 * 2.20462262185 * 0.764554857984);
  near(metricValues.pricePerCy, 800 * 0.764554857984);
  assert.equal(summaryTexts(metricValues, computeKoBox(metricValues), metric).volume, '0.3044 m³');
});
