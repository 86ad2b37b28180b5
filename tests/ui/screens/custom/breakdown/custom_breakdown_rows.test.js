import { test } from 'node:test';
import assert from 'node:assert/strict';
import { customBreakdownRows, gapDesignResolver, NO_JOINT } from '../../../../../ui/screens/custom/breakdown/custom_breakdown_rows.js';
import { cellTexts } from '../../../../../ui/components/breakdown_table/breakdown_rows.js';
import { firstRunSettings } from '../../../../../ui/framework/settings/settings_model.js';

const settings = { ...firstRunSettings(), priceRounding: 'cents' };
const c = (cf, cy, weight_lb) => ({ cf, cy, weight_lb });
const ZERO = c(0, 0, 0);

// A base, two risers and a flat top, 48" × 48" inside, 6" walls; values chosen by hand.
const request = {
  calculator_mode: 'custom-structure', l_in: 48, w_in: 48, top_shape: 'rectangular', wall_thickness_in: 6, base_height_in: 48,
  bottom_thickness_in: 6, base_extension_in: 6, top_thickness_in: 6, top_extension_in: 0, mono_top_height_in: 0,
  joint_gaps: [
    { id: 'top__riser-1', upper_part: 'top', lower_part: 'riser-1', upper_label: 'Top', lower_label: 'Riser C' },
    { id: 'riser-1__riser-0', upper_part: 'riser-1', lower_part: 'riser-0', upper_label: 'Riser C', lower_label: 'Riser B' },
    { id: 'riser-0__base', upper_part: 'riser-0', lower_part: 'base', upper_label: 'Riser B', lower_label: 'Base' },
  ],
};
const breakdown = {
  base_wall: c(40, 1.4815, 5925.93), base_wall_openings: c(2, 0.0741, 296.3),
  riser_wall: c(0.8, 0.08, 160), riser_wall_openings: c(0.2, 0.02, 40),
  riser_products: [{ height_in: 48, component: c(0.4, 0.04, 80) }, { height_in: 48, component: c(0.4, 0.04, 80) }],
  base_slab: c(18.375, 0.6806, 2722.22), top_slab_gross: c(25, 0.9259, 3703.7), mono_top_wall: ZERO,
  round_top_openings: c(1, 0.037, 148.15), rectangular_top_openings: ZERO, top_wall_openings: ZERO,
  joint_additions: ZERO, joint_deductions: ZERO,
  joint_adjustments: [
    { part: 'riser-0', side: 'bottom', label: 'Bottom Joint', kind: 'add', component: c(0.375, 0.0139, 55.56) },
    { part: 'riser-0', side: 'top', label: 'Top Joint', kind: 'subtract', component: c(0.375, 0.0139, 55.56) },
    { part: 'riser-1', side: 'bottom', label: 'Bottom Joint', kind: 'add', component: c(0.375, 0.0139, 55.56) },
    { part: 'base', side: 'top', label: 'Top Joint', kind: 'subtract', component: c(0.375, 0.0139, 55.56) },
  ],
  base_and_risers_total: ZERO, top_total: c(24, 0.8889, 3555.56),
};
const closed = { top_expanded: false, base_expanded: false, risers_expanded: [] };
const open = { top_expanded: true, base_expanded: true, risers_expanded: ['riser-0', 'riser-1'] };

const rows = (changes = {}) => customBreakdownRows({
  tab: 'custom-structure', breakdown, request, settings, deductTopOpenings: true, deductWallOpenings: true,
  expansion: closed, showJoints: true, gapDesignId: () => 'std', ...changes,
});
const texts = (row, price = 100, weightUnit = 'lb', s = settings) => (row.kind === 'joint-gap' ? 'joint' : cellTexts(row, { price, weightUnit, settings: s }));
const near = (a, b, message) => assert.ok(Math.abs(a - b) < 1e-9, `${message}: ${a} vs ${b}`);

test('products top down with their letters, labels and joints between them', () => {
  const shown = rows().map((row) => (row.kind === 'joint-gap' ? `joint ${row.upperLabel}/${row.lowerLabel}` : `${row.marker} ${row.label}`));
  assert.deepEqual(shown, [
    'D 60"x60"x6" Thick Top (6" Walls)',
    'joint Top/Riser C',
    'C 48"x48"x48" Tall Riser (6" Walls)',
    'joint Riser C/Riser B',
    'B 48"x48"x48" Tall Riser (6" Walls)',
    'joint Riser B/Base',
    'A 48"x48"x48" Tall Base w/ 6" Ext (6" Walls & 6" Slab)',
  ]);
  assert.deepEqual(rows({ showJoints: false }).map((row) => row.kind), ['total', 'total', 'total', 'total']);
});

test('values: riser opening shares, joint concrete of each piece, and prices with the two toggles', () => {
  const [top, riserC, riserB, base] = rows({ showJoints: false });
  // Each riser is 0.4 of 0.8 cf of riser wall: half the 0.2 cf of openings.
  near(riserB.component.cf, 0.4 - 0.1, 'riser B: its add and subtract cancel');
  near(riserC.component.cf, 0.4 - 0.1 + 0.375, 'riser C gains its bottom joint');
  near(base.component.cy, 1.4815 + 0.6806 - 0.0741 - 0.0139, 'base');
  assert.deepEqual([texts(top), texts(base)], [
    { weight: '3,556', volume: '0.8889', price: '$88.89' },
    { weight: '8,296', volume: '2.0741', price: '$207.41' },
  ]);
  const walls = rows({ showJoints: false, deductWallOpenings: false });
  assert.equal(texts(walls[3]).volume, '2.0741', 'the volume keeps the openings out');
  assert.equal(texts(walls[3]).price, '$214.82', 'the price adds back 0.0741 cy');
  assert.equal(texts(walls[2]).price, '$4.00', 'riser B priced with its 0.01 cy share');
  const tops = rows({ showJoints: false, deductTopOpenings: false });
  assert.equal(texts(tops[0]).price, '$92.59', 'the top adds back its round openings');
});

test('detail rows: order, signs, cancelled joints and prices of the deductions', () => {
  const details = (expansion, changes) => rows({ showJoints: false, expansion, ...changes })
    .map((row) => (row.kind === 'detail' ? `  ${row.label} ${texts(row).volume} ${texts(row).price}` : row.marker));
  assert.deepEqual(details(open), [
    'D',
    '  60"x60"x6" Thick Solid Top 0.9259 $92.59',
    '  Round Openings -0.0370 -$3.70',
    'C',
    '  Riser Walls 0.0400 $4.00',
    '  Wall Openings -0.0100 -$1.00',
    '  Joint Addition 0.0139 $1.39',
    'B',
    '  Riser Walls 0.0400 $4.00',
    '  Wall Openings -0.0100 -$1.00',
    'A',
    '  Joint Subtraction -0.0139 -$1.39',
    '  48"x48"x48" Tall Base Walls 1.4815 $148.15',
    '  72"x72"x6" Thick Base Slab 0.6806 $68.06',
    '  Wall Openings -0.0741 -$7.41',
  ]);
  const notDeducted = details({ ...closed, base_expanded: true }, { deductWallOpenings: false });
  assert.equal(notDeducted.at(-1), '  Wall Openings -0.0741 $0.00', 'an opening left in the price is not priced');
  const [top] = rows({ expansion: open });
  assert.equal(top.expandKey, 'top');
});

test('visibility: tiny rows hidden, a product without details does not open', () => {
  const tiny = {
    ...breakdown, riser_products: [], riser_wall: ZERO, riser_wall_openings: ZERO, joint_adjustments: [],
    top_total: c(0.00135, 0.00005, 0), top_slab_gross: c(0.00135, 0.00005, 0), round_top_openings: c(0.001, 0.00004, 0),
    base_wall_openings: ZERO,
  };
  const shown = customBreakdownRows({
    tab: 'custom-structure', breakdown: tiny, request: { ...request, joint_gaps: [] }, settings, deductTopOpenings: true, deductWallOpenings: true,
    expansion: open, showJoints: true, gapDesignId: () => null,
  });
  assert.deepEqual(shown.map((row) => `${row.kind}: ${row.label}`), [
    'total: 60"x60"x6" Thick Top (6" Walls)', // 0.00005 cy is shown
    'detail: 60"x60"x6" Thick Solid Top', // the 0.00004 cy, 0 lb openings are not
    'total: 48"x48"x48" Tall Base w/ 6" Ext (6" Walls & 6" Slab)', // the empty riser row from riser_wall is not
    'detail: 48"x48"x48" Tall Base Walls',
    'detail: 72"x72"x6" Thick Base Slab',
  ]);
  const onlyTinyDetails = { ...tiny, top_slab_gross: c(0.001, 0.00004, 0.4) };
  const [top] = customBreakdownRows({
    tab: 'custom-structure', breakdown: onlyTinyDetails, request, settings, deductTopOpenings: true, deductWallOpenings: true,
    expansion: open, showJoints: false, gapDesignId: () => null,
  });
  assert.deepEqual([top.expandKey, top.expanded], [undefined, false], 'nothing to open');
});

test('Tops: the top is A and the only joint follows it; Weir Walls: the wall alone, no joints', () => {
  const topsRequest = { calculator_mode: 'tops', l_in: 48, w_in: 48, top_shape: 'round', wall_thickness_in: 6, top_thickness_in: 8, top_extension_in: 3,
    joint_gaps: [{ id: 'top__tops-under-top', upper_part: 'top', lower_part: 'tops-under-top', upper_label: 'Top', lower_label: 'Piece Under Top' }] };
  const topsBreakdown = { ...breakdown, base_wall: ZERO, base_wall_openings: ZERO, base_slab: ZERO, riser_products: [], riser_wall: ZERO, riser_wall_openings: ZERO, joint_adjustments: [] };
  const tops = rows({ tab: 'tops', request: topsRequest, breakdown: topsBreakdown, gapDesignId: () => null });
  assert.deepEqual(tops.map((row) => (row.kind === 'joint-gap' ? `joint ${row.gapId} ${row.designId}` : `${row.marker} ${row.label}`)), [
    'A 66" Dia x 8" Thick Top w/ 3" Extension (6" Walls)',
    'joint top__tops-under-top null',
  ]);

  const weirRequest = { calculator_mode: 'weir-walls', l_in: 120, w_in: 48, base_height_in: 48, wall_thickness_in: 8, joint_gaps: [] };
  const weirBreakdown = { ...topsBreakdown, base_wall: c(26.6667, 0.9877, 3950.62), base_wall_openings: c(2, 0.0741, 296.3), top_total: ZERO, top_slab_gross: ZERO, round_top_openings: ZERO };
  const weir = rows({ tab: 'weir-walls', request: weirRequest, breakdown: weirBreakdown, expansion: open });
  assert.deepEqual(weir.map((row) => `${row.kind} ${row.label} ${texts(row).volume} ${texts(row).price}`), [
    'total 120"x8"x48" Tall Weir Wall 0.9136 $91.36',
    'detail Wall Openings -0.0741 -$7.41',
  ]);
  assert.equal(weir[0].detailTitle, 'weir wall');
  const weirPriced = rows({ tab: 'weir-walls', request: weirRequest, breakdown: weirBreakdown, deductWallOpenings: false });
  assert.equal(texts(weirPriced[0]).price, '$98.77', 'the wall priced whole');
});

test('labels: mono tops, the OT joint height, extensions and millimetres', () => {
  const label = (changes, ot = 0, s = settings) => rows({ request: { ...request, ...changes }, otJointHeightIn: ot, settings: s, showJoints: false })[0].label;
  assert.equal(label({}, 1.5), '60"x60"x7.5" Thick Top (6" Walls)');
  assert.equal(label({ top_extension_in: 3 }), '66"x66"x6" Thick Top w/ 3" Extension (6" Walls)');
  assert.equal(label({ mono_top_height_in: 24, top_extension_in: 2 }), '48"x48"x24" Tall Mono Top w/ 2" Extension (6" Slab & 6" Walls)');
  assert.equal(label({ mono_top_height_in: 24, top_shape: 'round' }), '48" Dia x 24" Tall Mono Top (6" Slab & 6" Walls)');
  const metric = { ...settings, unitSystem: 'metric' };
  assert.equal(rows({ settings: metric, showJoints: false })[3].label, '1219x1219x1219 Tall Base w/ 152 Ext (152 Walls & 152 Slab)');
});

test('cell texts: metric volume and price, weight units', () => {
  const metric = { ...settings, unitSystem: 'metric', m3Decimals: 3 };
  const [top] = rows({ showJoints: false });
  // 0.8889 CY = 0.67961 m³; at 800 per m³ = 543.69
  assert.deepEqual(texts(top, 800, 'kg', metric), { weight: '1,613', volume: '0.680', price: '$543.69' });
  assert.equal(texts(top, 100, 'tn').weight, '1.78');
});

test('the design of each gap', () => {
  const designs = [{ id: 'std' }, { id: 'deep' }];
  const designOf = gapDesignResolver({ a: 'deep', b: NO_JOINT, c: 'gone' }, 'std', designs);
  assert.deepEqual(['a', 'b', 'c', 'd'].map(designOf), ['deep', null, 'std', 'std']);
  assert.equal(gapDesignResolver({}, 'gone', designs)('a'), null);
});

test('coating and sealant cells on the product rows; a piece without concrete stays while it carries coating', () => {
  const estimate = {
    coatingCell: (part) => `coat ${part}`, sealantCell: (part) => `seal ${part}`,
    showsCoating: (part) => part === 'top', coatingHeading: 'Coating Gal', sealantHeading: 'Sealant', totals: null,
  };
  const products = (changes) => rows({ showJoints: false, estimate, ...changes }).map((row) => [row.marker, row.extra, row.expandKey]);
  assert.deepEqual(products({}).map(([marker, extra]) => [marker, extra.coating]), [['D', 'coat top'], ['C', 'coat riser-1'], ['B', 'coat riser-0'], ['A', 'coat base']]);
  // Detail rows carry nothing in the extra columns.
  const opened = rows({ showJoints: false, estimate, expansion: { ...closed, base_expanded: true } });
  assert.deepEqual(opened.filter((row) => row.kind === 'detail').map((row) => row.extra), [undefined, undefined, undefined, undefined]);
  // No concrete in the top: kept for its coating, without details to open; dropped without coating.
  const bare = { ...breakdown, top_total: ZERO, top_slab_gross: ZERO, round_top_openings: ZERO, joint_adjustments: [] };
  assert.deepEqual(products({ breakdown: bare })[0], ['D', { coating: 'coat top', sealant: 'seal top' }, undefined]);
  assert.equal(products({ breakdown: bare, estimate: { ...estimate, showsCoating: () => false } })[0][0], 'C');
  assert.equal(rows({ breakdown: bare, showJoints: false })[0].marker, 'C');
});
