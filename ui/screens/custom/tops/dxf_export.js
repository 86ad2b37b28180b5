// The Tops tab's DXF button: builds the drawing of what the tab shows, saves it through the
// host's save dialog and says how it went on the status line for 8 seconds.
import { invoke } from '../../../framework/host/host.js';
import { button, element } from '../../../framework/widgets/dom.js';
import { iconElement } from '../../../framework/widgets/icons.js';

const STATUS_MS = 8000;

/** @typedef {Omit<Parameters<typeof import('./dxf_drawing.js').topDrawingDxf>[0], 'label'> & { sizeLabel: string }} DrawingToExport */

/**
 * @param {() => DrawingToExport} current what the tab drew last
 */
export function createDxfExport(current) {
  const exportButton = button({
    className: 'btn tops-dxf-btn', title: 'Export the top as a DXF drawing',
    attributes: { id: 'export-tops-dxf-btn' }, children: [iconElement('download', 14), 'DXF'],
  });
  const status = element('output', { className: 'tops-dxf-status', attributes: { id: 'tops-dxf-status', 'aria-live': 'polite' } });
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let clearTimer;
  /** @param {string} message */
  const say = (message) => {
    clearTimeout(clearTimer);
    status.textContent = message;
    clearTimer = setTimeout(() => { status.textContent = ''; }, STATUS_MS);
  };

  exportButton.addEventListener('click', async () => {
    try {
      // The writer is large: it loads on the first export, not with the tab.
      const { topDrawingDxf, topLabel, dxfFileName } = await import('./dxf_drawing.js');
      const { sizeLabel, ...drawing } = current();
      const label = topLabel({ geometry: drawing.geometry, system: drawing.system, sizeLabel });
      const path = await invoke('cmd_save_top_drawing_dxf', { defaultFileName: dxfFileName(label), dxfText: topDrawingDxf({ ...drawing, label }) });
      say(path === null ? 'Export cancelled.' : `Saved ${path}`);
    } catch (error) {
      console.error('Failed to export the top drawing:', error);
      say(`Export failed: ${error instanceof Error ? error.message : error}`);
    }
  });
  return { exportButton, status };
}
