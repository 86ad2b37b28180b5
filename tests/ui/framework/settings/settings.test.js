import { test } from 'node:test';
import assert from 'node:assert/strict';
import { normaliseSettings, firstRunSettings, DEFAULT_SETTINGS } from '../../../../ui/framework/settings/settings_model.js';
import {
  optionControlBinding, controlOptions, acceptedCustomValue, addCustomOption, deleteCustomOption, unitSystemLabels,
} from '../../../../ui/framework/settings/settings_options.js';

test('missing, invalid and out-of-range fields take their defaults', () => {
  const normalised = normaliseSettings({
    theme: 'blue', unitSystem: 'METRIC', unitWeight: 0, pricePerCy: -1, cyDecimals: 5,
    priceRounding: 0.001, inchRounding: 'x', feetStep: '0.5', meterRounding: null,
  });
  assert.deepEqual(normalised, { ...DEFAULT_SETTINGS, feetStep: 0.5 });
  assert.deepEqual(normaliseSettings('not a record'), normaliseSettings({}));
});

test('Feet-Inch Entry is on only when stored as true', () => {
  assert.deepEqual([undefined, 'true', 1, true].map((feetInchEntry) => normaliseSettings({ feetInchEntry }).feetInchEntry), [false, false, false, true]);
});

test('weight units and their dependent defaults', () => {
  const cases = [
    // [stored record, expected subset]
    [{ weightUnit: 'us-ton' }, { weightUnit: 'tn', weightRounding: 0.01 }],
    [{ weightUnit: 'tn', weightRounding: 5, weightTonRounding: 0.1 }, { weightUnit: 'tn', weightRounding: 0.1 }],
    [{ weightUnit: 'lb', weightRounding: 5, weightTonRounding: 0.1 }, { weightUnit: 'lb', weightRounding: 5 }],
    [{ metricWeightUnit: 'tonne' }, { metricWeightUnit: 't', metricUnitWeight: 2.4, metricWeightRounding: 0.01 }],
    [{ metricWeightUnit: 'kg' }, { metricWeightUnit: 'kg', metricUnitWeight: 2400, metricWeightRounding: 1 }],
    [{ priceRounding: 'cents' }, { priceRounding: 'cents' }],
    [{ priceRounding: 10 }, { priceRounding: 10 }],
  ];
  for (const [stored, expected] of cases) {
    const normalised = normaliseSettings(stored);
    for (const [key, value] of Object.entries(expected)) assert.equal(normalised[key], value, `${JSON.stringify(stored)} ${key}`);
  }
  assert.equal('weightTonRounding' in normaliseSettings({ weightUnit: 'tn', weightTonRounding: 0.1 }), false);
});

test('custom option lists keep positive, new, distinct values with 4 decimals, sorted', () => {
  const { customOptions } = normaliseSettings({
    customOptions: { inchRounding: [3.5, 0.33333, 1, '0.125', -2, 0, 3.5, 'x'], weightRoundingTn: 'nope', unknownList: [1] },
  });
  assert.deepEqual(customOptions.inchRounding, [0.125, 0.3333, 3.5]);
  assert.deepEqual(customOptions.weightRoundingTn, []);
  assert.equal('unknownList' in customOptions, false);
});

test('a fresh installation starts from the first-run record', () => {
  const record = firstRunSettings();
  assert.deepEqual(
    [record.pricePerCy, record.priceRounding, record.inchRounding, record.feetRounding, record.feetStep, record.inchStep],
    [1000, 1, 0.25, 0.01, 0.5, 1],
  );
  assert.equal(record.unitWeight, 4000);
});

test('rounding and jump controls edit the settings of the current unit system', () => {
  const imperial = normaliseSettings({});
  const metric = normaliseSettings({ unitSystem: 'metric', metricWeightUnit: 't' });
  const cases = [
    ['global-inch-rounding', imperial, 'inchRounding', 'Nearest 0.25 in'],
    ['global-inch-rounding', metric, 'millimeterRounding', 'Nearest 1 mm'],
    ['global-feet-rounding', metric, 'centimeterRounding', 'Nearest 0.1 cm'],
    ['global-feet-step', imperial, 'feetStep', '0.01 ft'],
    ['global-feet-step', metric, 'millimeterStep', '1 mm'],
    ['global-inch-step', metric, 'centimeterStep', '0.1 cm'],
    ['global-meter-step', metric, 'meterStep', '0.01 m'],
    ['global-price-rounding', imperial, 'priceRounding', 'Exact Cents'],
    ['global-weight-rounding', imperial, 'weightRounding', 'Whole Pound'],
    ['global-weight-rounding', metric, 'metricWeightRounding', 'Nearest 0.01 t'],
  ];
  for (const [controlId, settings, settingKey, firstLabel] of cases) {
    const binding = optionControlBinding(controlId, settings);
    assert.equal(binding.settingKey, settingKey, controlId);
    assert.equal(controlOptions(binding, settings)[0].label, firstLabel, controlId);
  }
  const tn = normaliseSettings({ weightUnit: 'tn' });
  assert.deepEqual(controlOptions(optionControlBinding('global-weight-rounding', tn), tn).map((o) => o.label),
    ['Nearest 0.01 TN', 'Nearest 0.1 TN', 'Whole TN']);
  const withCustom = normaliseSettings({ customOptions: { priceRounding: [2.5, 1e30] } });
  assert.deepEqual(controlOptions(optionControlBinding('global-price-rounding', withCustom), withCustom).map((o) => o.label),
    ['Exact Cents', 'Round Up to $1', 'Round Up to $10', 'Round Up to $100', 'Round Up to $2.5', 'Round Up to $1e+30']);
});

test('adding and deleting a custom value', () => {
  let settings = normaliseSettings({});
  const binding = optionControlBinding('global-weight-rounding', settings);
  assert.equal(acceptedCustomValue(binding, '25.123456'), 25.1235);
  assert.equal(acceptedCustomValue(binding, '0.00001'), null);
  assert.equal(acceptedCustomValue(binding, ''), null);
  assert.equal(acceptedCustomValue(optionControlBinding('global-price-rounding', settings), '0.005'), null);

  settings = normaliseSettings({ ...settings, ...addCustomOption(binding, settings, 25) });
  assert.equal(settings.weightRounding, 25);
  assert.deepEqual(controlOptions(binding, settings).at(-1), { value: 25, label: 'Nearest 25 LB', custom: true });

  settings = normaliseSettings({ ...settings, ...deleteCustomOption(binding, settings, 25) });
  assert.deepEqual(settings.customOptions.weightRoundingLb, []);
  assert.equal(settings.weightRounding, 1); // the list's first built-in value
});

test('labels follow the unit system', () => {
  assert.equal(unitSystemLabels('imperial').concreteWeight, 'Weight of Concrete/CY');
  assert.equal(unitSystemLabels('metric').feetJump, 'Millimeter Plus/Minus Jump');
  assert.equal(unitSystemLabels('metric').breakdownVolume, 'm³');
});
