// The Skew tab: the size of an opening cut through a wall at an angle.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_SKEW_STATE, SKEW_STATE_KEY } from './defaults.js';

const viewModule = () => import('./view.js');

registerScreen({
  id: 'pipe-skew',
  tabs: [{ key: 'pipe-skew', label: 'Skew', heading: 'Skew Calculator', order: 10 }],
  seeds: () => [[SKEW_STATE_KEY, SEED_SKEW_STATE]],
  viewModule,
  buildWhenShown: async (pane) => {
    const { buildSkewView } = await viewModule();
    buildSkewView(pane).loadSavedState();
  },
});
