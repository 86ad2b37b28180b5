// The built-in top-opening locations of the Tops tab and their first-run presets.

/** Built-in top-opening locations, id and label, rectangular and round. */
export const RECT_OPENING_LOCATIONS = [
  ['centered', 'Centered'],
  ['corner-bottom-left', 'Corner Bottom Left'], ['corner-bottom-right', 'Corner Bottom Right'],
  ['corner-top-left', 'Corner Top Left'], ['corner-top-right', 'Corner Top Right'],
  ['custom', 'Custom'],
  ['offset-bottom', 'Offset Bottom'], ['offset-left', 'Offset Left'], ['offset-right', 'Offset Right'], ['offset-top', 'Offset Top'],
  ['reverse-centered', 'Reverse Centered'],
  ['reverse-corner-bottom-left', 'Reverse Corner Bottom Left'], ['reverse-corner-bottom-right', 'Reverse Corner Bottom Right'],
  ['reverse-corner-top-left', 'Reverse Corner Top Left'], ['reverse-corner-top-right', 'Reverse Corner Top Right'],
  ['reverse-offset-bottom', 'Reverse Offset Bottom'], ['reverse-offset-left', 'Reverse Offset Left'],
  ['reverse-offset-right', 'Reverse Offset Right'], ['reverse-offset-top', 'Reverse Offset Top'],
];
export const ROUND_OPENING_LOCATIONS = [
  ['centered', 'Centered'],
  ['corner-lower-left', 'Corner Lower Left'], ['corner-lower-right', 'Corner Lower Right'],
  ['corner-upper-left', 'Corner Upper Left'], ['corner-upper-right', 'Corner Upper Right'],
  ['custom', 'Custom'],
  ['offset-bottom', 'Offset Bottom'], ['offset-left', 'Offset Left'], ['offset-right', 'Offset Right'], ['offset-top', 'Offset Top'],
];

/** @param {string[][]} locations */
function locationPresets(locations) {
  return locations.map(([id, label]) => ({
    id, label, offset: false, rotated: false, protected: id === 'custom', top_in: 0, left_in: 0,
  }));
}

export function seedTopHoleLocationPresets() {
  return { round: locationPresets(ROUND_OPENING_LOCATIONS), rect: locationPresets(RECT_OPENING_LOCATIONS) };
}

