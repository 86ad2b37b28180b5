// Opens DXF text with Python's ezdxf (Debian's python3-ezdxf), the way a real reader would,
// and answers what tests/ui/support/dxf_summary.py found.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// Debian's interpreter: apt installs ezdxf for it, not for another python3 on the PATH.
const PYTHON = '/usr/bin/python3';
const SUMMARY_SCRIPT = new URL('./dxf_summary.py', import.meta.url).pathname;

/**
 * @typedef {object} DxfSummary
 * @property {string} version
 * @property {string[]} errors the audit's errors
 * @property {string[]} fixes what the audit had to repair
 * @property {number} insunits
 * @property {string[]} layers
 * @property {{ type: string, layer: string, center?: number[], radius?: number, points?: number[][], closed?: boolean,
 *   text?: string, at?: number[], height?: number, measurement?: number, start?: number[], end?: number[], angle?: number,
 *   drawn?: string[], texts?: string[] }[]} entities
 */

/**
 * Reads DXF files; fails with ezdxf's or Python's own message.
 * @param {string[]} paths
 * @returns {DxfSummary[]}
 */
export function readDxfFiles(paths) {
  try {
    return JSON.parse(execFileSync(PYTHON, [SUMMARY_SCRIPT, ...paths], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }));
  } catch (error) {
    const failure = /** @type {{ stderr?: string, message: string }} */ (error);
    throw new Error(`ezdxf could not read ${paths.join(', ')}: ${failure.stderr?.trim() || failure.message}`);
  }
}

/**
 * @param {string[]} texts DXF texts
 * @returns {DxfSummary[]}
 */
export function readDxfTexts(texts) {
  const folder = mkdtempSync(join(tmpdir(), 'dovrin-dxf-'));
  try {
    const paths = texts.map((text, index) => {
      const path = join(folder, `drawing-${index + 1}.dxf`);
      writeFileSync(path, text);
      return path;
    });
    return readDxfFiles(paths);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
