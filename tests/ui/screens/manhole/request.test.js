// The manhole calculation request from the texts on screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildManholeRequest, manholePieces } from '../../../../ui/screens/manhole/request.js';
import { SEED_JOINT_DESIGNS, STANDARD_JOINT_ID } from '../../../../ui/framework/settings/company_defaults.js';

const CUSTOM_JOINT_ID = 'joint-design-26b6140a-97c3-4e25-8181-8e2f8b267fc6';
const length = (text, unit) => ({ text, unit });
const wall = (changes = {}) => ({ width: '0', height: '0', unit: 'inches', part: 'base', allocation: '100', quantity: '0', ...changes });

/** The 48 in manhole with a 4 ft base wall, no risers and no top. @returns {import('../../../../ui/screens/manhole/request.js').ManholeForm} */
function form(changes = {}) {
  return {
    unitSystem: 'imperial',
    dims: {
      insideLength: length('48', 'inches'), insideWidth: length('4', 'feet'), wallThickness: length('5', 'inches'),
      baseHeight: length('4', 'feet'), bottomThickness: length('6', 'inches'), baseExtension: length('6', 'inches'),
      topThickness: length('0', 'inches'), topExtension: length('0', 'inches'), monoTopHeight: length('0', 'feet'),
      capacityDeduction: length('0', 'feet'),
    },
    jointHeightBasis: 'outside',
    unitWeight: '4000',
    weightUnit: 'lb',
    price: '100',
    risers: [],
    roundOpenings: [{ diameter: length('0', 'inches'), quantity: '0' }],
    rectOpenings: [{ width: '0', length: '0', unit: 'inches', quantity: '0' }],
    wallRoundOpenings: [wall()],
    wallRectOpenings: [wall()],
    topJoint: { design: '', mode: 'none' },
    bottomJoint: { design: '', mode: 'none' },
    defaultJointDesign: '',
    jointDesigns: SEED_JOINT_DESIGNS,
    jointGapSelections: {},
    defaultUnitWeight: 4050,
    ...changes,
  };
}

/** @returns {Record<string, any>} */
function params(changes) {
  const request = buildManholeRequest(form(changes));
  assert.equal(request.kind, 'request');
  return /** @type {any} */ (request).params;
}
const dims = (overrides) => ({ ...form().dims, ...overrides });
const close = (actual, expected, name) => assert.ok(Math.abs(actual - expected) < 1e-8, `${name}: ${actual} ≠ ${expected}`);

test('sizes, risers bottom-up, openings and units reach the engine in inches, pounds per CY and price per CY', () => {
  const cases = [
    ['the D = 48 example', {}, {
      inside_diameter_in: 48, wall_thickness_in: 5, base_wall_height_in: 48, base_slab_thickness_in: 6, base_extension_in: 6,
      top_slab_thickness_in: 0, top_extension_in: 0, mono_top_height_in: 0, capacity_deduction_in: 0, risers: [],
      top_openings: [], top_rect_openings: [], wall_round_openings: [], wall_rect_openings: [], joint_gaps: [],
      joint_height_basis: 'outside', price_per_cy: 100, unit_weight: 4000, weight_unit: 'lb',
    }],
    ['risers listed 4, 3, 2 ft go bottom-up; empty ones are left out', { risers: [length('4', 'feet'), length('0', 'feet'), length('3', 'feet'), length('2', 'feet')] },
      { risers: [{ height_in: 24, quantity: 1 }, { height_in: 36, quantity: 1 }, { height_in: 48, quantity: 1 }] }],
    ['metric: price per m³ and kg per m³', { unitSystem: 'metric', price: '100', unitWeight: '2400', weightUnit: 'kg' },
      { price_per_cy: 76.4554857984, unit_weight: 2400 * 2.20462262185 * 0.764554857984, weight_unit: 'kg' }],
    ['metric lengths', { unitSystem: 'metric', dims: dims({ insideWidth: length('1.2', 'meters'), wallThickness: length('127', 'millimeters') }) },
      { inside_diameter_in: 1.2 / 0.0254, wall_thickness_in: 5 }],
    ['tons per CY and an unreadable weight', { unitWeight: '2', weightUnit: 'tn' }, { unit_weight: 4000 }],
    ['an unreadable weight falls back to the global one', { unitWeight: 'abc' }, { unit_weight: 4050 }],
    ['top openings need a size and a quantity', {
      roundOpenings: [{ diameter: length('24', 'inches'), quantity: '2' }, { diameter: length('30', 'inches'), quantity: '0' }],
      rectOpenings: [{ width: '2', length: '3', unit: 'feet', quantity: '1' }, { width: '12', length: '0', unit: 'inches', quantity: '1' }],
    }, { top_openings: [{ diameter_in: 24, quantity: 2 }], top_rect_openings: [{ width_in: 24, length_in: 36, quantity: 1 }] }],
    ['wall openings keep their part and share; an unreadable share is 100', {
      wallRoundOpenings: [wall({ width: '24', height: '24', part: 'riser-0', allocation: '60', quantity: '1' }), wall({ width: '24', height: '0', quantity: '1' })],
      wallRectOpenings: [wall({ width: '2', height: '1', unit: 'feet', part: '', allocation: '', quantity: '2' })],
    }, {
      wall_round_openings: [{ width_in: 24, height_in: 24, quantity: 1, part: 'riser-0', allocation_percent: 60 }],
      wall_rect_openings: [{ width_in: 24, height_in: 12, quantity: 2, part: 'base', allocation_percent: 100 }],
    }],
  ];
  for (const [name, changes, expected] of cases) {
    const sent = params(changes);
    for (const [key, value] of Object.entries(expected)) {
      if (typeof value === 'number') close(sent[key], value, `${name} ${key}`);
      else assert.deepEqual(sent[key], value, `${name} ${key}`);
    }
  }
});

test('no request while the inside diameter or the hidden length is not positive', () => {
  for (const changes of [{ dims: dims({ insideWidth: length('0', 'feet') }) }, { dims: dims({ insideLength: length('', 'inches') }) }]) {
    assert.equal(buildManholeRequest(form(changes)).kind, 'unusable');
  }
});

test('pieces, letters and joint gaps follow the stack from the top down', () => {
  const stacked = { risers: [length('2', 'feet'), length('4', 'feet')], dims: dims({ topThickness: length('8', 'inches') }) };
  assert.deepEqual(manholePieces(form(stacked)), [
    { id: 'top', label: 'Top' }, { id: 'riser-1', label: 'Riser C' }, { id: 'riser-0', label: 'Riser B' }, { id: 'base', label: 'Base' },
  ]);
  const noBase = form({ risers: [length('4', 'feet')], dims: dims({ baseHeight: length('0', 'feet'), bottomThickness: length('0', 'inches') }) });
  assert.deepEqual(manholePieces(noBase), [{ id: 'riser-0', label: 'Riser A' }]);

  const gaps = params({ ...stacked, defaultJointDesign: STANDARD_JOINT_ID, jointGapSelections: { 'riser-1__riser-0': CUSTOM_JOINT_ID } }).joint_gaps;
  assert.deepEqual(gaps.map((gap) => [gap.id, gap.upper_label, gap.lower_label, gap.design_name]), [
    ['top__riser-1', 'Top', 'Riser C', 'Standard Joint'],
    ['riser-1__riser-0', 'Riser C', 'Riser B', 'Custom'],
    ['riser-0__base', 'Riser B', 'Base', 'Standard Joint'],
  ]);
  // The upper piece's bottom is the design's upper half; the gap records carry the wall thickness and no apply flags.
  const [top] = gaps;
  assert.deepEqual([top.upper_joint.profile, top.upper_joint.mode, top.upper_joint.thickness_in, top.upper_joint.apply_to_top], ['v-notch-male', 'add', 5, false]);
  assert.deepEqual([top.lower_joint.profile, top.lower_joint.mode, top.lower_joint.width_in], ['v-notch-female', 'subtract', 3]);
  const bare = params({ ...stacked, jointGapSelections: {} }).joint_gaps[0];
  assert.deepEqual([bare.design_id, bare.upper_joint, bare.lower_joint], ['', { mode: 'none' }, { mode: 'none' }]);
});

test('stack and top joints come from the hidden selects, their modes defaulting to the design', () => {
  const sent = params({ topJoint: { design: CUSTOM_JOINT_ID, mode: '' }, bottomJoint: { design: STANDARD_JOINT_ID, mode: 'none' } });
  // The top joint's side is the design's lower half: the tongue, 1.5 in high, half the 5 in wall wide.
  assert.deepEqual(
    [sent.top_joint.profile, sent.top_joint.mode, sent.top_joint.height_in, sent.top_joint.width_in, sent.top_joint.thickness_in],
    ['tongue', 'add', 1.5, 2.5, 0],
  );
  assert.deepEqual([sent.top_joint.apply_to_base, sent.top_joint.apply_to_risers, sent.top_joint.apply_to_top], [true, true, false]);
  assert.deepEqual([sent.stack_joint.profile, sent.stack_joint.mode, sent.stack_joint.design_name], ['v-notch-male', 'none', 'Standard Joint']);
  const none = params({}).stack_joint;
  assert.deepEqual([none.mode, none.circumference_position, none.height_in, none.width_in], ['none', 'mid', 0, 0]);
});
