// The title bar: the version label and the drag regions that move the window.
import { hasHost, invoke } from '../host/host.js';
import { APP_VERSION } from '../tools/app_version.js';

const NOT_A_DRAG_HANDLE = 'button, input, select, textarea, a, [data-no-window-drag]';

export function showVersionLabel() {
  const label = document.getElementById('app-version-label');
  if (!label) return;
  label.textContent = `V${APP_VERSION}`;
  label.title = `Dovrin version ${APP_VERSION}`;
}

/** A primary-button press on a drag region (not on a control) starts a system move. */
export function installWindowDrag() {
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !hasHost() || !(event.target instanceof Element)) return;
    if (!event.target.closest('[data-window-drag-region]') || event.target.closest(NOT_A_DRAG_HANDLE)) return;
    event.preventDefault();
    invoke('window_start_drag').catch((error) => console.error('Window drag failed:', error));
  });
}
