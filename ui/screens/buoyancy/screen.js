// The Buoyancy tab: whether a structure floats in water or in ground, with its reports.
import { registerScreen } from '../../framework/shell/screens.js';

const viewModule = () => import('./view.js');

registerScreen({
  id: 'buoyancy',
  tabs: [{ key: 'buoyancy', label: 'Buoyancy', heading: 'Buoyancy Calculator', order: 8 }],
  viewModule,
  buildWhenShown: async (pane) => {
    const { buildBuoyancyView } = await viewModule();
    buildBuoyancyView(pane);
  },
});
