// The Offsets tab's fields, its stored record and how field texts read and are written.
import { SYSTEM_LENGTH_UNITS, inchesPerUnit, isLengthUnit } from '../../framework/measure/units.js';
import { enteredInches } from '../../framework/measure/length_entry.js';
import { formatTrimmed, roundLengthToStep } from '../../framework/measure/rounding.js';

/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */
/** @typedef {import('./offsets_math.js').OffsetDriver} OffsetDriver */
/** @typedef {import('./offsets_math.js').SeparationDriver} SeparationDriver */
/** @typedef {'offset' | 'separation'} DrawingGroup */

/**
 * One length field. `key` names its value in the computation; `driver` is what editing it
 * makes current for its card; `group` is the drawing unit control it follows (none for the
 * wall widths, which have their own).
 * @typedef {object} OffsetField
 * @property {string} id
 * @property {string} key
 * @property {string} label
 * @property {LengthUnit} baseUnit
 * @property {string | null} driver
 * @property {DrawingGroup | null} group
 * @property {number} fallback the value in the base unit when nothing is stored
 */

/**
 * `value` is the text the field shows; `inches`, when kept, is the exact length the
 * computation used, which the shown text may have rounded.
 * @typedef {{ value: string, displayUnit: LengthUnit | null, inches?: number }} StoredInput
 * @typedef {{ inches: number, valid: boolean }} FieldLength
 * @typedef {object} OffsetsState
 * @property {Record<string, StoredInput>} inputs
 * @property {SeparationDriver} separationDriver
 * @property {OffsetDriver} offsetDriver
 * @property {Record<DrawingGroup, LengthUnit>} drawingDisplayUnits
 */

export const OFFSETS_STATE_KEY = 'dovrin.dualHoleState.v1';
export const DIRECTION_ID = 'dual-hole-push-direction';
const DIRECTIONS = ['Left', 'Right'];

/**
 * @param {string} id @param {string} key @param {string} label @param {number} fallback
 * @param {{ driver?: string, group?: DrawingGroup | null, baseUnit?: LengthUnit }} [options]
 * @returns {OffsetField}
 */
const field = (id, key, label, fallback, { driver, group, baseUnit = 'inches' } = {}) => ({
  id, key, label, fallback, baseUnit, driver: driver ?? null, group: group === undefined ? null : group,
});

/** @type {OffsetField[]} */
export const SINGLE_FIELDS = [
  field('dual-hole-offset-wall', 'wall', 'Wall Width', 8, { baseUnit: 'feet' }),
  field('dual-hole-offset-size', 'diameter', 'Opening diameter', 42, { group: 'offset' }),
  field('dual-hole-push-amount', 'push', 'Velmar Offset', 12, { driver: 'push', group: 'offset' }),
  field('dual-hole-left-velmar-offset', 'leftEdge', 'Left Edge', 15, { driver: 'left', group: 'offset' }),
  field('dual-hole-right-velmar-offset', 'rightEdge', 'Right Edge', 39, { driver: 'right', group: 'offset' }),
  field('dual-hole-actual-center', 'center', 'Actual Center', 36, { driver: 'center', group: 'offset' }),
];

/** @type {OffsetField[]} */
export const DUAL_FIELDS = [
  field('dual-hole-wall-required', 'wall', 'Wall Width', 12, { baseUnit: 'feet' }),
  field('dual-hole-left-size', 'leftSize', 'Left opening diameter', 36, { group: 'separation' }),
  field('dual-hole-right-size', 'rightSize', 'Right opening diameter', 36, { group: 'separation' }),
  field('dual-hole-left-offset', 'leftOffset', 'Left Edge', 30, { driver: 'leftOffset', group: 'separation' }),
  field('dual-hole-right-offset', 'rightOffset', 'Right Edge', 30, { driver: 'rightOffset', group: 'separation' }),
  field('dual-hole-center-spacing', 'center', 'Center to Center', 48, { driver: 'center', group: 'separation' }),
  field('dual-hole-edge-spacing', 'gap', 'Opening to opening', 12, { driver: 'gap', group: 'separation' }),
  field('dual-hole-left-wall-center', 'leftWallCenter', 'Left center to wall', 48, { driver: 'leftWallCenter', group: 'separation' }),
  field('dual-hole-right-wall-center', 'rightWallCenter', 'Right center to wall', 48, { driver: 'rightWallCenter', group: 'separation' }),
  field('dual-hole-left-push', 'leftPush', 'Left Push', 24, { driver: 'leftPush', group: 'separation' }),
  field('dual-hole-right-push', 'rightPush', 'Right Push', 24, { driver: 'rightPush', group: 'separation' }),
];

const OFFSET_DRIVERS = SINGLE_FIELDS.flatMap((entry) => (entry.driver ? [entry.driver] : []));
const SEPARATION_DRIVERS = DUAL_FIELDS.flatMap((entry) => (entry.driver ? [entry.driver] : []));
const NUMBER_TEXT = /^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$/;

/**
 * The unit a field shows in `system`: its own when the system offers it, else the wall's
 * large unit or the small one.
 * @param {OffsetField} entry
 * @param {unknown} unit
 * @param {UnitSystem} system
 * @returns {LengthUnit}
 */
export function unitInSystem(entry, unit, system) {
  const offered = SYSTEM_LENGTH_UNITS[system];
  if (isLengthUnit(unit) && offered.includes(unit)) return unit;
  if (entry.baseUnit === 'feet') return system === 'metric' ? 'meters' : 'feet';
  return system === 'metric' ? 'millimeters' : 'inches';
}

/**
 * A length written into a field: at most 2 decimals, trailing zeros dropped.
 * @param {number} inches
 * @param {string} unit
 */
export function fieldText(inches, unit) {
  return formatTrimmed(roundLengthToStep(inches / inchesPerUnit(unit), 0.01));
}

/**
 * A field text read as inches (a feet-inch text exactly): 0 when it is not a number, with
 * `valid` saying so (an empty field is being typed in, not wrong).
 * @param {string} text
 * @param {string} unit
 */
export function readFieldInches(text, unit) {
  const typed = enteredInches(text, unit);
  if (typed !== null) return Number.isFinite(typed) ? { inches: typed, valid: true } : { inches: 0, valid: false };
  const empty = text.trim() === '';
  // A run of digits too long for a double reads as Infinity: not a usable number either.
  const value = !empty && NUMBER_TEXT.test(text) ? Number(text) : 0;
  const valid = empty || (NUMBER_TEXT.test(text) && Number.isFinite(value));
  return { inches: valid ? value * inchesPerUnit(unit) : 0, valid };
}

/**
 * The length a stored field holds: its exact inches when the record keeps them, else its text read.
 * @param {StoredInput} stored
 * @returns {FieldLength}
 */
export function storedLength(stored) {
  const read = readFieldInches(stored.value, stored.displayUnit ?? 'inches');
  return { inches: stored.inches ?? read.inches, valid: read.valid };
}

/**
 * A field text converted to another unit, keeping 4 decimals so the layout stays.
 * @param {string} text
 * @param {string} fromUnit
 * @param {string} toUnit
 */
export function convertFieldText(text, fromUnit, toUnit) {
  const typed = enteredInches(text, fromUnit);
  if (fromUnit === toUnit || (typed === null && !NUMBER_TEXT.test(text))) return text;
  return formatTrimmed((typed ?? Number(text) * inchesPerUnit(fromUnit)) / inchesPerUnit(toUnit));
}

/**
 * @param {unknown} value
 * @returns {Record<string, unknown>}
 */
const recordOf = (value) => (value !== null && typeof value === 'object' && !Array.isArray(value) ? /** @type {Record<string, unknown>} */ (value) : {});

/**
 * The stored record made whole for `system`: unknown drivers and units fall back to the
 * defaults, a value is kept only when it is a number (with its exact inches, when stored),
 * and a value stored in another unit than its field now shows is converted.
 * @param {unknown} raw
 * @param {UnitSystem} system
 * @returns {OffsetsState}
 */
export function normaliseOffsetsState(raw, system) {
  const record = recordOf(raw);
  const storedInputs = recordOf(record.inputs);
  const storedUnits = recordOf(record.drawingDisplayUnits);
  const small = system === 'metric' ? 'millimeters' : 'inches';
  /** @type {Record<DrawingGroup, LengthUnit>} */
  const drawingDisplayUnits = {
    offset: unitInSystem(SINGLE_FIELDS[1], storedUnits.offset ?? small, system),
    separation: unitInSystem(DUAL_FIELDS[1], storedUnits.separation ?? small, system),
  };
  /** @type {Record<string, StoredInput>} */
  const inputs = {};
  for (const entry of [...SINGLE_FIELDS, ...DUAL_FIELDS]) {
    const stored = recordOf(storedInputs[entry.id]);
    const unit = entry.group ? drawingDisplayUnits[entry.group] : unitInSystem(entry, stored.displayUnit, system);
    const value = typeof stored.value === 'string' && NUMBER_TEXT.test(stored.value) ? stored.value.trim() : null;
    const exact = value !== null && typeof stored.inches === 'number' && Number.isFinite(stored.inches) ? { inches: stored.inches } : {};
    inputs[entry.id] = value === null
      ? { value: fieldText(entry.fallback * inchesPerUnit(entry.baseUnit), unit), displayUnit: unit }
      : { value: convertFieldText(value, isLengthUnit(stored.displayUnit) ? stored.displayUnit : unit, unit), displayUnit: unit, ...exact };
  }
  const direction = recordOf(storedInputs[DIRECTION_ID]).value;
  inputs[DIRECTION_ID] = { value: typeof direction === 'string' && DIRECTIONS.includes(direction) ? direction : 'Left', displayUnit: null };
  return {
    inputs,
    separationDriver: /** @type {SeparationDriver} */ (SEPARATION_DRIVERS.includes(/** @type {string} */ (record.separationDriver)) ? record.separationDriver : 'gap'),
    offsetDriver: /** @type {OffsetDriver} */ (OFFSET_DRIVERS.includes(/** @type {string} */ (record.offsetDriver)) ? record.offsetDriver : 'push'),
    drawingDisplayUnits,
  };
}
