// The Skew tab: the size of an opening cut through a wall at an angle.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_SKEW_STATE } from './defaults.js';

registerScreen({
  id: 'pipe-skew',
  tabs: [{ key: 'pipe-skew', label: 'Skew', heading: 'Skew Calculator', order: 10 }],
  seeds: () => [['dovrin.pipeSkew.state.v1', SEED_SKEW_STATE]],
});
