// The Buoyancy tab's form as its fields hold it at the defaults (round, in water, imperial),
// for the tests of the tab's computation, its reports and its fix sizing.
import { DIMENSIONS } from '../../../ui/screens/buoyancy/buoyancy_model.js';

/**
 * The default form, changed by `changes` (whole members) and `dimensions` (some of its lengths).
 * @param {Record<string, unknown>} [changes] @param {Record<string, { text: string, unit: string }>} [dimensions]
 * @returns {any}
 */
export function buoyancyForm(changes = {}, dimensions = {}) {
  return {
    jobName: '', structureNumber: '', shape: 'round', environment: 'water', unitSystem: 'imperial',
    dimensions: { ...Object.fromEntries(DIMENSIONS.map((d) => [d.key, { text: String(d.value), unit: d.unit }])), ...dimensions },
    waterWeight: '62.4', concreteWeight: '4000', soilWeight: '100', safetyFactor: '10', openings: [],
    ...changes,
  };
}
