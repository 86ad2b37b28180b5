// The KO Boxes tab.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_KO_BOX_STATE } from './defaults.js';

registerScreen({
  id: 'ko-box',
  tabs: [{ key: 'ko-box', label: 'KO Boxes', heading: 'KO Box Calculator', order: 7 }],
  seeds: () => [['dovrin.koBox.formState.v1', SEED_KO_BOX_STATE]],
});
