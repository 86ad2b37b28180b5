// The Skew tab: the size of an opening cut through a wall at an angle.
import { registerScreen } from '../../framework/shell/screens.js';
import { SEED_SKEW_STATE, SKEW_STATE_KEY } from './defaults.js';

// The view loads after the first frame's work: start-up only registers the tab.
/** @type {Promise<import('./view.js').SkewView | null>} */
let view = Promise.resolve(null);

registerScreen({
  id: 'pipe-skew',
  tabs: [{ key: 'pipe-skew', label: 'Skew', heading: 'Skew Calculator', order: 10 }],
  seeds: () => [[SKEW_STATE_KEY, SEED_SKEW_STATE]],
  build: (pane) => {
    view = import('./view.js').then(({ buildSkewView }) => buildSkewView(pane));
  },
  loadSavedState: async () => {
    (await view)?.loadSavedState();
  },
});
