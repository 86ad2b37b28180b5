// Start-up of the page: connects to the host and marks the UI ready.
import { hasHost, invoke } from './framework/host.js';

async function start() {
  if (hasHost()) await invoke('cmd_show_main_window');
  document.documentElement.dataset.ready = 'true';
}

void start();
