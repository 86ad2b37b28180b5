// The KO Boxes tab.
import { registerScreen } from '../../framework/shell/screens.js';
import { KO_BOX_STATE_KEY, SEED_KO_BOX_STATE } from './defaults.js';

const viewModule = () => import('./view.js');

registerScreen({
  id: 'ko-box',
  tabs: [{ key: 'ko-box', label: 'KO Boxes', heading: 'KO Box Calculator', order: 7 }],
  seeds: () => [[KO_BOX_STATE_KEY, SEED_KO_BOX_STATE]],
  viewModule,
  // The view applies the stored form itself.
  buildWhenShown: async (pane) => {
    const { buildKoBoxView } = await viewModule();
    buildKoBoxView(pane);
  },
});
