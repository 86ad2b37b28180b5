// The Customs form a legacy profile's request fills in.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { legacyFormSnapshot } from '../../../../ui/screens/custom/legacy_form.js';
import { legacyRequestControls } from '../../../../ui/components/profile_manager/profile_record.js';
import { firstRunSettings, normaliseSettings } from '../../../../ui/framework/settings/settings_model.js';

/** The form before: a Tops-only choice and an open coatings panel that the request does not describe. */
const before = () => ({
  version: 1,
  saved_at: '2024-01-01T00:00:00.000Z',
  fields: { 'tops-hole-rounding': { value: '0.5' }, 'inside-length': { value: '9' } },
  rows: { risers: [{ fields: { 'riser-height': { value: '7' } } }] },
  coatings_expanded: true,
});

/** @param {Record<string, unknown>} request @param {import('../../../../ui/framework/settings/settings_model.js').GlobalSettings} settings */
function fill(request, settings) {
  const system = settings.unitSystem === 'metric' ? 'metric' : 'imperial';
  return legacyFormSnapshot(before(), legacyRequestControls(request, system), settings);
}

/** @param {ReturnType<typeof fill>} snapshot @param {string[]} ids */
const values = (snapshot, ids) => Object.fromEntries(ids.map((id) => [id, snapshot.fields[id]?.value ?? snapshot.fields[id]?.checked]));

test('sizes, shape, pricing and toggles in the units and rounding of the system', () => {
  const metric = normaliseSettings({ unitSystem: 'metric' });
  const cases = [
    ['imperial, first-run rounding, the old short names', firstRunSettings(),
      { l_in: 60, w_in: 48, h: 76, wt: 6, bt: 8, ext: 6.1, top_shape: ' ROUND', joint_height_basis: 'Inside_Height',
        unit_weight: 4000, weight_unit: 'tn', price_per_cy: 250, subtract_top_opening_price: false },
      {
        'inside-length': '5', 'length-unit': 'feet', 'inside-width': '4', 'base-height': '6.33', 'base-height-unit': 'feet',
        'wall-thickness': '6', 'wall-thickness-unit': 'inches', 'top-thickness': '8', 'bottom-thickness': '8', 'base-extension': '6',
        'top-extension': '0', 'mono-top-height': '0', 'capacity-deduction': '1', 'capacity-deduction-unit': 'feet',
        'tops-top-shape': 'round', 'tops-use-outside-dimensions': false, 'joint-height-basis': 'inside',
        'unit-weight': '2', 'weight-unit': 'tn', 'price-per-cy': '250',
        'subtract-top-opening-price': false, 'subtract-wall-opening-price': true,
      }],
    ['metric: metres and millimetres, pounds per CY as kg per m³, the price per m³', metric,
      { l_in: 60, w_in: 48, base_height_in: 72, wall_thickness_in: 6, top_thickness_in: 6, bottom_thickness_in: 6, base_extension_in: 0,
        top_shape: 'circle', unit_weight: 4000, weight_unit: 'lb', price_per_cy: 800 },
      {
        'inside-length': '1.52', 'length-unit': 'meters', 'base-height': '1.83', 'wall-thickness': '152', 'wall-thickness-unit': 'millimeters',
        'capacity-deduction': '0.3', 'capacity-deduction-unit': 'meters', 'tops-top-shape': 'rectangular', 'joint-height-basis': 'outside',
        // 4000 / (2.20462262185 × 0.764554857984) and 800 / 0.764554857984
        'unit-weight': '2373', 'weight-unit': 'kg', 'price-per-cy': '1046.3605',
      }],
    ['metric without pricing: the global metric weight and price', metric, { l_in: 48, w_in: 48, weight_unit: 'tn' },
      { 'unit-weight': '2.4', 'weight-unit': 't', 'price-per-cy': '800' }],
    ['imperial without pricing: the global weight and price', firstRunSettings(), { l_in: 48, w_in: 48 },
      { 'unit-weight': '4000', 'weight-unit': 'lb', 'price-per-cy': '1000' }],
  ];
  for (const [name, settings, request, expected] of cases) {
    const snapshot = fill(request, settings);
    assert.deepEqual(values(snapshot, Object.keys(expected)), expected, name);
    assert.deepEqual(snapshot.fields['tops-hole-rounding'], { value: '0.5' }, `${name}: what the request does not hold stays`);
    assert.equal(snapshot.coatings_expanded, true, name);
  }
});

test('schedules: one riser or top opening a row, risers highest first, wall openings grouped by opening', () => {
  const snapshot = fill({
    l_in: 48, w_in: 48,
    risers: [{ height_in: 48, quantity: 2 }, { height_in: 0, quantity: 3 }, { height_in: 24, quantity: 1 }],
    round_top_openings: [{ diameter_in: 24, quantity: 2 }, { diameter_in: 0, quantity: 1 }],
    rect_top_openings: [{ width_in: 24, length_in: 36, quantity: 1 }, { width_in: 24, length_in: 0, quantity: 1 }],
    round_wall_openings: [
      { width_in: 30, height_in: 30, quantity: 1, part: 'base', allocation_percent: 60 },
      { width_in: 30, height_in: 30, quantity: 1, part: 'riser-0', allocation_percent: 40 },
      { width_in: 12, height_in: 12, quantity: 12, part: 'Mono Top' },
      { width_in: 12, height_in: 12, quantity: 0, part: 'base' },
    ],
    rect_wall_openings: [{ width_in: 24, height_in: 24, quantity: 1, allocation_percent: 100 }, { width_in: 24, height_in: 24, quantity: 1 }],
  }, firstRunSettings());
  const column = (table, field) => snapshot.rows[table].map((row) => row.fields[field].value);
  assert.deepEqual(column('risers', 'riser-height'), ['2', '4', '4']);
  assert.deepEqual(column('risers', 'riser-quantity'), ['1', '1', '1']);
  assert.deepEqual(column('risers', 'riser-height-unit'), ['feet', 'feet', 'feet']);
  assert.deepEqual(column('round_openings', 'round-diameter'), ['24', '24']);
  assert.deepEqual(column('round_openings', 'round-quantity'), ['1', '1']);
  assert.deepEqual(column('rect_openings', 'rect-length'), ['36']);

  const round = snapshot.rows.wall_round_openings;
  assert.deepEqual(round.map((row) => [row.fields['wall-round-part'].value, row.fields['wall-round-allocation'].value, row.fields['wall-round-quantity'].value]),
    [['base', '60', '1'], ['riser-0', '40', '1'], ['mono-top', '100', '9'], ['mono-top', '100', '3']]);
  assert.equal(round[0].wall_opening_group_id, round[1].wall_opening_group_id, 'the 60 % and 40 % rows are one opening');
  assert.deepEqual(round.map((row) => row.wall_opening_continuation), ['', 'true', '', '']);
  assert.notEqual(round[2].wall_opening_group_id, round[3].wall_opening_group_id);
  assert.ok(round.every((row) => row.wall_opening_auto_fill === ''), 'typed rows, not filled in by the workspace');
  const rect = snapshot.rows.wall_rect_openings;
  assert.notEqual(rect[0].wall_opening_group_id, rect[1].wall_opening_group_id, 'two whole openings are two groups');
  assert.equal(snapshot.wall_openings_expanded, true);

  const plain = fill({ l_in: 48, w_in: 48 }, firstRunSettings());
  assert.deepEqual(plain.rows.risers, [], 'the riser the form had is gone');
  assert.equal(plain.wall_openings_expanded, false);
});

test('joints: the hidden selects from the legacy joints, per-gap choices from the gaps', () => {
  const snapshot = fill({
    l_in: 48, w_in: 48,
    joints: { top: { mode: 'add', height_in: 1.5 }, bottom: { design_id: 'tg-48', mode: 'sideways' } },
    joint_gaps: [{ id: 'top__riser-0', design_id: 'tg-48' }, { id: 'riser-0__base', design_id: '' }, { design_id: 'tg-48' }],
  }, firstRunSettings());
  assert.deepEqual(values(snapshot, ['top-joint-design', 'top-joint-mode', 'bottom-joint-design', 'bottom-joint-mode']),
    { 'top-joint-design': 'legacy-top-1-5000', 'top-joint-mode': 'add', 'bottom-joint-design': 'tg-48', 'bottom-joint-mode': 'add' });
  assert.deepEqual(snapshot.joint_gap_selections, { 'top__riser-0': 'tg-48', 'riser-0__base': '__none' });

  const without = fill({ l_in: 48, w_in: 48 }, firstRunSettings());
  assert.deepEqual(values(without, ['top-joint-design', 'top-joint-mode', 'bottom-joint-design', 'bottom-joint-mode']),
    { 'top-joint-design': '', 'top-joint-mode': 'none', 'bottom-joint-design': '', 'bottom-joint-mode': 'none' });
  assert.deepEqual(without.joint_gap_selections, {});
});
