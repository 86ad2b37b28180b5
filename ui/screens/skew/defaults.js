// What the Skew tab starts with, and where it keeps its inputs.

export const SKEW_STATE_KEY = 'dovrin.pipeSkew.state.v1';

export const SEED_SKEW_STATE = {
  holeSize: '24', holeSizeUnit: 'inches', wallThickness: '6', wallThicknessUnit: 'inches', angle: '45',
  clearance: '2', clearanceUnit: 'inches', rounding: '1', roundingUnit: 'feet',
};
