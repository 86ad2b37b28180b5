// The Offsets tab: where one or two openings sit in a wall.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_OFFSETS_STATE } from './defaults.js';

/** @type {Promise<void> | null} */
let view = null;

registerScreen({
  id: 'dual-hole',
  tabs: [{ key: 'dual-hole', label: 'Offsets', heading: 'Offset Calculator', order: 9 }],
  seeds: () => [['dovrin.dualHoleState.v1', SEED_OFFSETS_STATE]],
  // The view loads apart from the start-up modules and reads its stored state itself.
  build(pane) {
    view = import('./view.js').then(({ createOffsetsView }) => createOffsetsView(pane));
  },
  async loadSavedState() {
    await view;
  },
});
