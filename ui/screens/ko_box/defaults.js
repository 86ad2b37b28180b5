// What the KO Boxes tab starts with, and where it keeps its form.
import { lengthFieldSeed } from '../../framework/state/first_run.js';
import { STANDARD_JOINT_ID } from '../../framework/settings/company_defaults.js';

export const KO_BOX_STATE_KEY = 'dovrin.koBox.formState.v1';

export const SEED_KO_BOX_STATE = {
  fields: Object.fromEntries([
    ['ko-box-unit-weight', '4000'], ['ko-box-weight-unit', 'lb'], ['ko-box-price-per-cy', '1000'],
    ['ko-box-deduct-panels-price', true],
    ...lengthFieldSeed('ko-box-inside-length', '4', 'feet'),
    ...lengthFieldSeed('ko-box-inside-width', '4', 'feet'),
    ...lengthFieldSeed('ko-box-height', '4', 'feet'),
    ...lengthFieldSeed('ko-box-top-wall-thickness', '5.5', 'inches'),
    ...lengthFieldSeed('ko-box-bottom-wall-thickness', '6.5', 'inches'),
    ...lengthFieldSeed('ko-box-floor-thickness', '6', 'inches'),
    ...lengthFieldSeed('ko-box-panel-bottom-clearance', '6', 'inches'),
    ...lengthFieldSeed('ko-box-panel-top-clearance', '6', 'inches'),
    ...lengthFieldSeed('ko-box-panel-transition', '2', 'inches'),
    ...lengthFieldSeed('ko-box-length-panel-width', '4', 'feet'),
    ...lengthFieldSeed('ko-box-length-panel-height', '3.5', 'feet'),
    ...lengthFieldSeed('ko-box-length-panel-thickness', '3', 'inches'),
    ['ko-box-length-panel-qty', '2'],
    ...lengthFieldSeed('ko-box-width-panel-width', '4', 'feet'),
    ...lengthFieldSeed('ko-box-width-panel-height', '3.5', 'feet'),
    ...lengthFieldSeed('ko-box-width-panel-thickness', '3', 'inches'),
    ['ko-box-width-panel-qty', '2'],
    ['ko-box-top-joint', STANDARD_JOINT_ID], ['ko-box-bottom-joint', ''],
    ['ko-box-coating', ''], ['ko-box-coating-coverage', '50'], ['ko-box-coating-inside', true],
    ['ko-box-coating-outside', true], ['ko-box-coating-coats', '1'], ['ko-box-coating-square-footage-only', false],
    ['ko-box-coating-include-outside-top', true], ['ko-box-coating-include-under-bottom', true],
    ['ko-box-coating-include-inside-top-underside', true],
    ['ko-box-sealant', ''], ['ko-box-sealant-unit-type', 'roll'], ['ko-box-sealant-lap', '0'],
    ['ko-box-sealant-passes', '1'], ['ko-box-sealant-rounding-method', 'nearest'],
    ['ko-box-sealant-rounding-increment', 'whole'], ['ko-box-sealant-rounding-custom', '1'],
    ['ko-box-velmar-zero-side', 'length'],
  ]),
  materials: { coatingExpanded: false, sealantExpanded: false },
  breakdownExpanded: false,
};

