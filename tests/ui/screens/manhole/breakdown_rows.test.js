// The manhole breakdown rows from a result: pieces top-down, joint rows between them, prices
// with and without deducted openings, and cancelling joint rows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { manholeBreakdownRows } from '../../../../ui/screens/manhole/breakdown_rows.js';

const v = (cy) => ({ cf: cy * 27, cy, weight_lb: cy * 4000 });
const ZERO = v(0);
const settings = { unitSystem: 'imperial', inchRounding: 0.5, footRounding: 0.01, millimeterRounding: 1, meterRounding: 0.001 };
const pieces = [{ id: 'top', label: 'Top' }, { id: 'riser-1', label: 'Riser C' }, { id: 'riser-0', label: 'Riser B' }, { id: 'base', label: 'Base' }];
const gaps = [{ id: 'top__riser-1', design: 'j' }, { id: 'riser-1__riser-0', design: 'j' }, { id: 'riser-0__base', design: null }];
const request = { inside_diameter_in: 48, wall_thickness_in: 5, base_wall_height_in: 48, base_slab_thickness_in: 6, base_extension_in: 4,
  top_slab_thickness_in: 8, top_extension_in: 0, mono_top_height_in: 0 };

/** A top of 0.5 CY, risers of 0.3 (lower) and 0.2 CY, a base of 0.6 + 0.4 CY with 0.1 CY of wall openings. */
function breakdown(changes = {}) {
  return {
    base_wall: v(0.6), base_slab: v(0.4), riser_wall: v(0.5),
    riser_products: [{ height_in: 36, quantity: 1, component: v(0.3) }, { height_in: 24, quantity: 1, component: v(0.2) }],
    top_slab_gross: v(0.5), mono_top_wall: ZERO, round_top_openings: ZERO, rectangular_top_openings: ZERO,
    base_wall_openings: v(0.1), riser_wall_openings: ZERO, riser_wall_opening_products: [ZERO, ZERO], top_wall_openings: ZERO,
    top_total: v(0.5), joint_adjustments: [],
    ...changes,
  };
}

const rows = (input = {}) => manholeBreakdownRows({
  breakdown: breakdown(), request, pieces, gaps, settings, deductTopOpenings: true, deductWallOpenings: true, otJointHeightIn: 0,
  expansion: { top_expanded: false, base_expanded: false, risers_expanded: [] }, showJoints: true, ...input,
});
const shape = (list) => list.map((row) => (row.kind === 'joint-gap' ? `joint ${row.upperLabel}/${row.lowerLabel}` : `${row.marker ?? ''} ${row.label}`.trim()));
const close = (actual, expected, name) => assert.ok(Math.abs(actual - expected) < 1e-9, `${name}: ${actual} ≠ ${expected}`);

test('pieces run top-down with a joint row before each piece under the top; without Show Joints none', () => {
  assert.deepEqual(shape(rows()), [
    'D 48"x8" Thick MH Top (OD 58")', 'joint Top/Riser C', 'C 48"x24" Tall MH Riser (5" Walls)',
    'joint Riser C/Riser B', 'B 48"x36" Tall MH Riser (5" Walls)', 'joint Riser B/Base', 'A 48"x48" Tall MH Base w/ 4" Ext (5" Walls & 6" Slab)',
  ]);
  assert.deepEqual(rows({ showJoints: false }).map((row) => row.kind), ['total', 'total', 'total', 'total']);
  // Without a top the first riser has no joint row above it.
  const noTop = rows({ pieces: pieces.slice(1), gaps: gaps.slice(1), breakdown: breakdown({ top_total: ZERO, top_slab_gross: ZERO }) });
  assert.deepEqual(shape(noTop).slice(0, 2), ['C 48"x24" Tall MH Riser (5" Walls)', 'joint Riser C/Riser B']);
});

test('the base price keeps its wall openings when they are not deducted from the price', () => {
  const base = (deduct) => rows({ deductWallOpenings: deduct, showJoints: false }).at(-1);
  close(base(true).component.cy, 0.9, 'volume');
  close(base(true).priceComponent.cy, 0.9, 'deducted price');
  close(base(false).component.cy, 0.9, 'volume without the deduction');
  close(base(false).priceComponent.cy, 1.0, 'price without the deduction');
});

test('joint nets count into their pieces; equal and opposite rows of a riser are not listed', () => {
  const adjustments = [
    { part: 'riser-1', side: 'top', kind: 'add', component: v(0.01) },
    { part: 'riser-1', side: 'bottom', kind: 'subtract', component: v(0.01) },
    { part: 'base', side: 'top', kind: 'subtract', component: v(0.02) },
  ];
  const list = rows({ breakdown: breakdown({ joint_adjustments: adjustments }), showJoints: false,
    expansion: { top_expanded: false, base_expanded: true, risers_expanded: ['riser-1'] } });
  assert.deepEqual(shape(list), [
    'D 48"x8" Thick MH Top (OD 58")',
    'C 48"x24" Tall MH Riser (5" Walls)', 'Riser Walls',
    'B 48"x36" Tall MH Riser (5" Walls)',
    'A 48"x48" Tall MH Base w/ 4" Ext (5" Walls & 6" Slab)', 'Joint Subtraction', '48"x48" Tall MH Base Walls',
    '48"x6" Thick MH Base Slab (OD 66")', 'Wall Openings',
  ]);
  close(list[1].component.cy, 0.2, 'riser C');
  close(list[4].component.cy, 0.88, 'base');
});
