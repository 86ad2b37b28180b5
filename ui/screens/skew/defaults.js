// What the Skew tab starts with.

export const SEED_SKEW_STATE = {
  holeSize: '24', holeSizeUnit: 'inches', wallThickness: '6', wallThicknessUnit: 'inches', angle: '45',
  clearance: '2', clearanceUnit: 'inches', rounding: '1', roundingUnit: 'feet',
};

