// The Buoyancy tab's exports: the text report to the clipboard, the PDF documents through
// the host's save dialog (or as a browser download without the host), and the status line
// that says how it went for 8 seconds.
import { hasHost, invoke } from '../../framework/host/host.js';
import { copyText } from '../../framework/widgets/clipboard.js';

const STATUS_MS = 8000;

/**
 * @param {HTMLElement} statusLine
 */
export function createReportExports(statusLine) {
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let clearTimer;
  /** @param {string} message */
  const say = (message) => {
    clearTimeout(clearTimer);
    statusLine.textContent = message;
    clearTimer = setTimeout(() => { statusLine.textContent = ''; }, STATUS_MS);
  };

  return {
    /** @param {string} text */
    async copy(text) {
      try {
        await copyText(text);
        say('Copied calculation report.');
      } catch {
        say('Copy failed. Use Export instead.');
      }
    },
    /**
     * @param {Uint8Array} bytes
     * @param {string} fileName
     */
    async savePdf(bytes, fileName) {
      if (!hasHost()) {
        download(bytes, fileName);
        say(`Downloaded ${fileName}.`);
        return;
      }
      try {
        const path = await invoke('cmd_save_buoyancy_report_pdf', { defaultFileName: fileName, pdfBytes: Array.from(bytes) });
        say(path === null ? 'Save canceled.' : `Saved PDF: ${path}`);
      } catch (error) {
        console.error('Failed to save buoyancy PDF:', error);
        say(`PDF save failed: ${error}`);
      }
    },
  };
}

/**
 * @param {Uint8Array} bytes
 * @param {string} fileName
 */
function download(bytes, fileName) {
  const url = URL.createObjectURL(new Blob([/** @type {BlobPart} */ (bytes)], { type: 'application/pdf' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}
