// What the Offsets tab starts with: a 4 ft wall with a 24 in opening pushed 6 in left, and
// the two-opening layout beside it.

/**
 * @param {string} value
 * @param {string} unit
 */
const measurement = (value, unit) => ({ value, displayUnit: unit });

export const SEED_OFFSETS_STATE = {
  inputs: {
    'dual-hole-offset-wall': measurement('4', 'feet'),
    'dual-hole-offset-size': measurement('24', 'inches'),
    'dual-hole-push-direction': { value: 'Left', displayUnit: null },
    'dual-hole-push-amount': measurement('6', 'inches'),
    'dual-hole-left-velmar-offset': measurement('6', 'inches'),
    'dual-hole-right-velmar-offset': measurement('18', 'inches'),
    'dual-hole-actual-center': measurement('18', 'inches'),
    'dual-hole-wall-required': measurement('7', 'feet'),
    'dual-hole-left-size': measurement('30', 'inches'),
    'dual-hole-right-size': measurement('24', 'inches'),
    'dual-hole-left-offset': measurement('9', 'inches'),
    'dual-hole-right-offset': measurement('15', 'inches'),
    'dual-hole-center-spacing': measurement('33', 'inches'),
    'dual-hole-edge-spacing': measurement('6', 'inches'),
    'dual-hole-left-wall-center': measurement('24', 'inches'),
    'dual-hole-right-wall-center': measurement('27', 'inches'),
    'dual-hole-left-push': measurement('18', 'inches'),
    'dual-hole-right-push': measurement('15', 'inches'),
  },
  separationDriver: 'gap',
  offsetDriver: 'push',
  drawingDisplayUnits: { offset: 'inches', separation: 'inches' },
};

