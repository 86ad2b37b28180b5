// What the Pipe Qty tab starts with: one empty run of the default category.

export const PIPE_TAKEOFF_STATE_KEY = 'dovrin.pipeTakeoffState.v1';
export const PIPE_CATALOG_KEY = 'dovrin.pipeTakeoffSettings.v1';

/** Six random base-36 characters, as in generated record ids. */
export function randomIdSuffix() {
  let text = '';
  while (text.length < 6) text += Math.floor(Math.random() * 36).toString(36);
  return text;
}

/** @param {Date} now */
export function seedPipeTakeoffState(now) {
  const category = 'HDPE Perforated';
  return {
    entries: [{
      id: `pipe-entry-${now.getTime().toString(36)}-${randomIdSuffix()}`,
      page: '', category, size: '', suffix: '', lengthFt: 0, missingSizeStartedAt: 0, reviewed: false,
    }],
    activeCategory: category,
    activeSize: '24',
    activeSuffix: 'RCP',
    activeType: category,
    currentFilePath: '',
    pipeListCollapsed: false,
    pipeTotalsCollapsed: true,
    pipeLengthUnit: 'feet',
  };
}

