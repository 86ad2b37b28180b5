// The Box Culvert tab.
import { registerScreen } from '../../framework/shell/screens.js';
import { BOX_CULVERT_STATE_KEY, SEED_BOX_CULVERT_STATE } from './defaults.js';

const viewModule = () => import('./view.js');

registerScreen({
  id: 'box-culvert',
  tabs: [{ key: 'box-culvert', label: 'Box Culvert', heading: 'Box Culvert Calculator', order: 6 }],
  seeds: () => [[BOX_CULVERT_STATE_KEY, SEED_BOX_CULVERT_STATE]],
  viewModule,
  // The view loads the opening presets and applies the stored state itself.
  buildWhenShown: async (pane) => {
    const { buildBoxCulvertView } = await viewModule();
    await buildBoxCulvertView(pane);
  },
});
