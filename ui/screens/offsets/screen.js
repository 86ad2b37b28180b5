// The Offsets tab: where one or two openings sit in a wall.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_OFFSETS_STATE } from './defaults.js';

const viewModule = () => import('./view.js');

registerScreen({
  id: 'dual-hole',
  tabs: [{ key: 'dual-hole', label: 'Offsets', heading: 'Offset Calculator', order: 9 }],
  seeds: () => [['dovrin.dualHoleState.v1', SEED_OFFSETS_STATE]],
  viewModule,
  // The view reads its stored state itself.
  buildWhenShown: async (pane) => {
    const { createOffsetsView } = await viewModule();
    createOffsetsView(pane);
  },
});
