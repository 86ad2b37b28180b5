// The Box Culvert tab.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_BOX_CULVERT_STATE } from './defaults.js';

registerScreen({
  id: 'box-culvert',
  tabs: [{ key: 'box-culvert', label: 'Box Culvert', heading: 'Box Culvert Calculator', order: 6 }],
  seeds: () => [['velmar.boxCulvert.state.v1', SEED_BOX_CULVERT_STATE]],
});
