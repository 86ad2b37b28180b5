// The calculation request of the custom workspace from the texts on screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildCustomRequest } from '../../../../ui/screens/custom/request.js';
import { SEED_JOINT_DESIGNS, STANDARD_JOINT_ID } from '../../../../ui/framework/settings/company_defaults.js';

const NO_JOINT_ID = '3aa51a2e-2b91-4f15-a422-6fe5873e1da6';
const CUSTOM_JOINT_ID = 'joint-design-26b6140a-97c3-4e25-8181-8e2f8b267fc6';

const length = (text, unit) => ({ text, unit });
const emptyWall = { width: '0', height: '0', unit: 'inches', part: 'base', allocation: '100', quantity: '0' };

/** A 4 ft × 4 ft Customs structure with one 4 ft riser. @returns {import('../../../../ui/screens/custom/request.js').CustomForm} */
function form(changes = {}) {
  return {
    tab: 'custom-structure',
    unitSystem: 'imperial',
    dims: {
      insideLength: length('4', 'feet'), insideWidth: length('4', 'feet'), wallThickness: length('6', 'inches'),
      baseHeight: length('4', 'feet'), bottomThickness: length('6', 'inches'), baseExtension: length('6', 'inches'),
      topThickness: length('6', 'inches'), topExtension: length('0', 'inches'), monoTopHeight: length('0', 'feet'),
      capacityDeduction: length('1', 'feet'),
    },
    topShape: 'rectangular',
    outsideDimensions: false,
    jointHeightBasis: 'outside',
    unitWeight: '4000',
    weightUnit: 'lb',
    price: '1000',
    risers: [length('4', 'feet')],
    roundOpenings: [{ diameter: length('0', 'inches'), quantity: '0' }],
    rectOpenings: [{ width: '24', length: '24', unit: 'inches', quantity: '1' }],
    wallRoundOpenings: [emptyWall],
    wallRectOpenings: [emptyWall],
    topJoint: { design: '', mode: 'none' },
    bottomJoint: { design: '', mode: 'none' },
    defaultJointDesign: '',
    jointDesigns: SEED_JOINT_DESIGNS,
    jointGapSelections: {},
    ...changes,
  };
}

/** @param {Parameters<typeof form>[0]} changes */
function params(changes) {
  const request = buildCustomRequest(form(changes));
  assert.equal(request.kind, 'request', JSON.stringify(request));
  return /** @type {Record<string, any>} */ (/** @type {{ params: object }} */ (request).params);
}

const dims = (overrides) => ({ ...form().dims, ...overrides });
const close = (actual, expected, name) => assert.ok(Math.abs(actual - expected) < 1e-9, `${name}: ${actual} ≠ ${expected}`);

test('every tab sends its sizes, pieces and quantities', () => {
  const cases = [
    // name, form changes, expected members
    ['customs: the 48 × 48 box with one riser', {}, {
      calculator_mode: 'custom-structure', l_in: 48, w_in: 48, top_shape: 'rectangular', base_height_in: 48, base_quantity: 1,
      risers: [{ height_in: 48, quantity: 1 }], wall_thickness_in: 6, top_thickness_in: 6, mono_top_height_in: 0, top_extension_in: 0,
      bottom_thickness_in: 6, base_extension_in: 6, capacity_deduction_in: 12, joint_height_basis: 'outside', top_quantity: 1,
      round_top_openings: [], rect_top_openings: [{ width_in: 24, length_in: 24, quantity: 1 }], price_per_cy: 1000, unit_weight: 4000, weight_unit: 'lb',
    }],
    ['customs: risers listed highest first go lowest first; a zero row is left out',
      { risers: [length('2', 'feet'), length('0', 'feet'), length('30', 'inches')] },
      { risers: [{ height_in: 30, quantity: 1 }, { height_in: 24, quantity: 1 }] }],
    ['customs: an empty height basis is the outside basis', { jointHeightBasis: '' }, { joint_height_basis: 'outside' }],
    ['tops: outside dimensions 60 in with 6 in walls send 48 × 48', {
      tab: 'tops', outsideDimensions: true, dims: dims({ insideLength: length('60', 'inches'), insideWidth: length('60', 'inches') }),
    }, {
      calculator_mode: 'tops', l_in: 48, w_in: 48, base_height_in: 0, base_quantity: 0, risers: [], top_quantity: 1,
      bottom_thickness_in: 0, base_extension_in: 0, capacity_deduction_in: 0, joints: { top: { mode: 'none' }, bottom: { mode: 'none' } },
    }],
    ['tops: outside dimensions take the top extension too and stop at 0', {
      tab: 'tops', outsideDimensions: true, dims: dims({ insideLength: length('20', 'inches'), insideWidth: length('72', 'inches'), topExtension: length('3', 'inches') }),
    }, { l_in: 2, w_in: 54 }],
    ['tops: a round top sends its diameter as both sides, whatever the width', {
      tab: 'tops', topShape: 'round', dims: dims({ insideLength: length('5', 'feet'), insideWidth: length('0', 'feet') }),
    }, { top_shape: 'round', l_in: 60, w_in: 60 }],
    ['weir walls: width 10 ft, height 4 ft, 8 in thick', {
      tab: 'weir-walls', dims: dims({ insideWidth: length('10', 'feet'), baseHeight: length('4', 'feet'), wallThickness: length('8', 'inches') }),
    }, {
      calculator_mode: 'weir-walls', l_in: 120, w_in: 48, base_height_in: 48, base_quantity: 1, risers: [], top_quantity: 0,
      top_thickness_in: 0, mono_top_height_in: 0, top_extension_in: 0, bottom_thickness_in: 0, base_extension_in: 0,
      capacity_deduction_in: 0, round_top_openings: [], rect_top_openings: [], joint_gaps: [],
      joints: { top: { mode: 'none' }, bottom: { mode: 'none' } },
    }],
    ['weir walls: without a width the length is the width', {
      tab: 'weir-walls', dims: dims({ insideWidth: length('0', 'feet'), insideLength: length('6', 'feet') }),
    }, { l_in: 72 }],
    ['tons per CY are sent as pounds', { unitWeight: '2', weightUnit: 'tn' }, { unit_weight: 4000, weight_unit: 'tn' }],
  ];
  for (const [name, changes, expected] of cases) {
    const sent = params(changes);
    for (const [key, value] of Object.entries(expected)) assert.deepEqual(sent[key], value, `${name}: ${key}`);
  }
});

test('metric entries are converted to inches, pounds per CY and price per CY', () => {
  const cases = [
    // name, form changes, key, expected
    ['800 per m³ is 611.64388… per CY', { price: '800' }, 'price_per_cy', 611.6438863872],
    ['2400 kg per m³', { unitWeight: '2400', weightUnit: 'kg' }, 'unit_weight', 2400 * 2.20462262185 * 0.764554857984],
    ['2.4 t per m³', { unitWeight: '2.4', weightUnit: 't' }, 'unit_weight', 2.4 * 1000 * 2.20462262185 * 0.764554857984],
    ['1.2 m inside length', { dims: dims({ insideLength: length('1.2', 'meters') }) }, 'l_in', 1.2 * 39.3700787402],
    ['150 mm walls', { dims: dims({ wallThickness: length('150', 'millimeters') }) }, 'wall_thickness_in', 150 * 0.0393700787],
    ['0.3 m gallons deduction', { dims: dims({ capacityDeduction: length('0.3', 'meters') }) }, 'capacity_deduction_in', 0.3 * 39.3700787402],
  ];
  for (const [name, changes, key, expected] of cases) close(params({ unitSystem: 'metric', ...changes })[key], expected, name);
});

test('openings: sizes in inches, empty rows left out, wall openings with their part and share', () => {
  const sent = params({
    roundOpenings: [{ diameter: length('2', 'feet'), quantity: '1' }, { diameter: length('0', 'inches'), quantity: '0' }],
    rectOpenings: [{ width: '30', length: '0', unit: 'inches', quantity: '1' }],
    wallRoundOpenings: [{ width: '30', height: '30', unit: 'inches', part: 'base', allocation: '60', quantity: '1' },
      { width: '30', height: '30', unit: 'inches', part: 'riser-0', allocation: '40', quantity: '1' }, emptyWall],
    wallRectOpenings: [{ width: '1', height: '2', unit: 'feet', part: '', allocation: '98', quantity: '2' },
      { width: '10', height: '10', unit: 'inches', part: 'base', allocation: '100', quantity: '0' }],
  });
  assert.deepEqual(sent.round_top_openings, [{ diameter_in: 24, quantity: 1 }]);
  assert.deepEqual(sent.rect_top_openings, []);
  assert.deepEqual(sent.round_wall_openings, [
    { width_in: 30, height_in: 30, quantity: 1, part: 'base', allocation_percent: 60 },
    { width_in: 30, height_in: 30, quantity: 1, part: 'riser-0', allocation_percent: 40 },
  ]);
  assert.deepEqual(sent.rect_wall_openings, [{ width_in: 12, height_in: 24, quantity: 2, part: 'base', allocation_percent: 100 }]);
  const tops = params({ tab: 'tops', wallRoundOpenings: [{ ...emptyWall, width: '30', height: '30', quantity: '1' }] });
  assert.deepEqual(tops.round_wall_openings, []);
});

test('sizes that leave nothing to compute ask no host; a number too large names its field', () => {
  const cases = [
    ['letters typed into a dimension read 0', {}, { insideLength: length('abc', 'feet') }, { kind: 'unusable' }],
    ['an empty width', {}, { insideWidth: length('', 'feet') }, { kind: 'unusable' }],
    ['weir walls without a thickness', { tab: 'weir-walls' }, { wallThickness: length('0', 'inches') }, { kind: 'unusable' }],
    ['weir walls without a height', { tab: 'weir-walls' }, { baseHeight: length('0', 'feet') }, { kind: 'unusable' }],
    ['tops: a round top needs only its side', { tab: 'tops', topShape: 'round' }, { insideWidth: length('0', 'feet') }, { kind: 'request' }],
    ['tops: a rectangular top needs both', { tab: 'tops' }, { insideWidth: length('0', 'feet') }, { kind: 'unusable' }],
    ['a length beyond any double', {}, { insideLength: length('1e308', 'feet') }, { kind: 'invalid', message: 'inside length must be a valid number' }],
    ['a riser beyond any double', { risers: [length('1e308', 'feet')] }, {}, { kind: 'invalid', message: 'riser 1 height must be a valid number' }],
  ];
  for (const [name, changes, dimChanges, expected] of cases) {
    const request = buildCustomRequest(form({ ...changes, dims: dims(dimChanges) }));
    if (expected.kind === 'request') assert.equal(request.kind, 'request', name);
    else assert.deepEqual(request, expected, name);
  }
});

test('joint gaps run from the top down with their ids, labels and the chosen designs', () => {
  const sent = params({
    risers: [length('2', 'feet'), length('0', 'feet'), length('4', 'feet')],
    defaultJointDesign: STANDARD_JOINT_ID,
    jointGapSelections: { 'riser-0__base': '__none', 'top__riser-1': CUSTOM_JOINT_ID },
  });
  assert.deepEqual(sent.joint_gaps.map((gap) => [gap.id, gap.upper_part, gap.lower_part, gap.upper_label, gap.lower_label, gap.design_name]), [
    ['top__riser-1', 'top', 'riser-1', 'Top', 'Riser C', 'Custom'],
    ['riser-1__riser-0', 'riser-1', 'riser-0', 'Riser C', 'Riser B', 'Standard Joint'],
    ['riser-0__base', 'riser-0', 'base', 'Riser B', 'Base', ''],
  ]);
  const [custom, standard, none] = sent.joint_gaps;
  // The riser's bottom carries the design's upper half, the piece below its lower half.
  assert.deepEqual(standard.upper_joint, {
    design_id: STANDARD_JOINT_ID, design_name: 'Standard Joint', use_for: '', profile: 'v-notch-male', circumference_position: 'mid',
    height_in: 2, width_in: 3, lower_height_in: 2, lower_width_in: 3, lower_operation: 'subtract', lower_circumference_position: 'mid',
    upper_height_in: 2, upper_width_in: 3, upper_operation: 'add', upper_circumference_position: 'mid',
    mode: 'add', operation: 'add', thickness_in: 6, apply_to_base: false, apply_to_risers: false, apply_to_top: false,
  });
  assert.deepEqual([standard.lower_joint.profile, standard.lower_joint.mode], ['v-notch-female', 'subtract']);
  // A width of 0 is half the wall.
  assert.deepEqual([custom.upper_joint.profile, custom.upper_joint.width_in, custom.upper_joint.circumference_position, custom.lower_joint.profile, custom.lower_joint.circumference_position],
    ['bell', 3, 'outer-quarter', 'tongue', 'inner-quarter']);
  assert.deepEqual([none.upper_joint, none.lower_joint], [{ mode: 'none' }, { mode: 'none' }]);
});

test('joints: a "No Joint" design sends mode none; legacy joints carry the mode selects; Tops sends one gap', () => {
  const customs = params({ defaultJointDesign: NO_JOINT_ID, topJoint: { design: STANDARD_JOINT_ID, mode: 'subtract' }, bottomJoint: { design: '', mode: 'add' } });
  assert.deepEqual(customs.joint_gaps.map((gap) => [gap.upper_joint.mode, gap.upper_joint.operation, gap.lower_joint.mode]), [['none', 'none', 'none'], ['none', 'none', 'none']]);
  assert.deepEqual([customs.joints.top.profile, customs.joints.top.mode, customs.joints.top.operation, customs.joints.top.thickness_in,
    customs.joints.top.apply_to_base, customs.joints.top.apply_to_risers, customs.joints.top.apply_to_top], ['v-notch-female', 'subtract', 'subtract', 0, true, true, false]);
  assert.deepEqual([customs.joints.bottom.profile, customs.joints.bottom.mode, customs.joints.bottom.height_in], ['', 'add', 0]);
  const tops = params({ tab: 'tops', defaultJointDesign: STANDARD_JOINT_ID });
  assert.deepEqual(tops.joint_gaps.map((gap) => [gap.id, gap.upper_label, gap.lower_label, gap.upper_joint.profile, gap.lower_joint]),
    [['top__tops-under-top', 'Top', 'Piece Under Top', 'v-notch-male', { mode: 'none' }]]);
  assert.equal(params({ tab: 'weir-walls', defaultJointDesign: STANDARD_JOINT_ID }).joint_gaps.length, 0);
  assert.equal(customs.joint_designs, SEED_JOINT_DESIGNS);
});
