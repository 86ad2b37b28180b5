// The Buoyancy tab.
import { registerScreen } from '../../framework/shell/screens.js';

registerScreen({
  id: 'buoyancy',
  tabs: [{ key: 'buoyancy', label: 'Buoyancy', heading: 'Buoyancy Calculator', order: 8 }],
});
