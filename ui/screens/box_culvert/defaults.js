// What the Box Culvert tab starts with, and where it keeps its state.
import { lengthFieldSeed } from '../../framework/state/first_run.js';

const EMPTY_WALL_OPENING_ROW = {
  width: '0', height: '0', unit: 'inches', part: 'base', allocation: '100', quantity: '0',
  roundHeightManual: false, quantityManual: false,
};

export const BOX_CULVERT_STATE_KEY = 'velmar.boxCulvert.state.v1';

export const SEED_BOX_CULVERT_STATE = {
  fields: Object.fromEntries([
    ...lengthFieldSeed('box-culvert-length', '12', 'feet'),
    ...lengthFieldSeed('box-culvert-width', '6', 'feet'),
    ...lengthFieldSeed('box-culvert-height', '8', 'feet'),
    ...lengthFieldSeed('box-culvert-wall-thickness', '12', 'inches'),
    ...lengthFieldSeed('box-culvert-haunch-size', '12', 'inches'),
    ...lengthFieldSeed('box-culvert-wall-left', '12', 'inches'),
    ...lengthFieldSeed('box-culvert-wall-right', '12', 'inches'),
    ...lengthFieldSeed('box-culvert-wall-top', '12', 'inches'),
    ...lengthFieldSeed('box-culvert-wall-bottom', '12', 'inches'),
  ]),
  wallOpeningsExpanded: false,
  advancedOverridesExpanded: false,
  roundOpenings: [{ ...EMPTY_WALL_OPENING_ROW }],
  rectOpenings: [{ ...EMPTY_WALL_OPENING_ROW }],
};

