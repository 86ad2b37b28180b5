// Puts the Tops placement into the custom workspace: the panel after the Top Openings card,
// the placement fields on the top-opening rows while the Tops tab is shown, and a redraw
// after every edit, row change or tab switch.
import { measurementInches } from '../../../framework/measure/measurement_field.js';
import { getSettings } from '../../../framework/settings/settings_store.js';
import { TAB_CHANGED_EVENT } from '../../../framework/shell/tabs_model.js';
import { createTopsPlacement } from './tops_view.js';
import { TOP_HOLE_LOCATIONS_CHANGED_EVENT } from './locations.js';

/**
 * @param {HTMLElement} pane the `custom-structure` pane
 * @param {{ onChange: () => void }} hooks `onChange` runs the workspace's calculation
 */
export function attachTopsPlacement(pane, { onChange }) {
  const inches = (/** @type {string} */ id) => {
    const input = pane.querySelector(`#${id}`);
    return input instanceof HTMLInputElement ? measurementInches(input) : 0;
  };
  const readTop = () => {
    const shape = /** @type {HTMLInputElement | null} */ (pane.querySelector('#tops-top-shape'))?.value ?? 'rectangular';
    const wallThicknessIn = inches('wall-thickness');
    const topExtensionIn = inches('top-extension');
    const outside = /** @type {HTMLInputElement | null} */ (pane.querySelector('#tops-use-outside-dimensions'))?.checked ?? false;
    const less = outside ? 2 * (wallThicknessIn + topExtensionIn) : 0;
    return {
      shape, wallThicknessIn, topExtensionIn,
      insideSide1In: Math.max(0, inches('inside-length') - less), insideSide2In: Math.max(0, inches('inside-width') - less),
    };
  };
  const tops = createTopsPlacement({ root: pane, readTop, system: () => getSettings().unitSystem === 'metric' ? 'metric' : 'imperial', onChange });
  const card = pane.querySelector('[data-custom-part="top-openings"]');
  card?.append(tops.panel);
  const shown = () => pane.getAttribute('data-shared-custom-tab') === 'tops';
  let queued = false;
  const refresh = () => {
    if (queued) return;
    queued = true;
    queueMicrotask(() => {
      queued = false;
      pane.classList.toggle('tops-placement-shown', shown());
      tops.panel.hidden = !shown();
      if (shown()) tops.update();
      else tops.relabelHeadings(false);
    });
  };
  for (const id of ['round-openings-schedule', 'rect-openings-schedule']) {
    const schedule = pane.querySelector(`#${id}`);
    // Direct children only: the placement controls inside the rows change on every redraw.
    if (schedule) new MutationObserver(refresh).observe(schedule, { childList: true });
  }
  pane.addEventListener('input', refresh);
  pane.addEventListener('change', refresh);
  pane.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('[data-tops-shape-value], .unit-toggle-btn, .measurement-step-btn')) refresh();
  });
  pane.addEventListener('custom-results-drawn', refresh);
  window.addEventListener(TAB_CHANGED_EVENT, refresh);
  window.addEventListener(TOP_HOLE_LOCATIONS_CHANGED_EVENT, () => {
    tops.reloadLocations();
    refresh();
  });
  refresh();
  return {
    /** @param {Record<string, unknown>} savedRows a snapshot's rows by table */
    restoreRows(savedRows) {
      tops.restoreRows(savedRows);
      refresh();
    },
  };
}
