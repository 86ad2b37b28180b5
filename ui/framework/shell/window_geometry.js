// Window placement arithmetic: the expanded test, docking rectangles, the saved placement
// record and clamping into a work area. All rectangles are outer frames in physical pixels.

export const MIN_WINDOW_WIDTH = 900;
export const MIN_WINDOW_HEIGHT = 320;
const EDGE_TOLERANCE = 8;

/** @typedef {{ x: number, y: number, width: number, height: number }} Rect */
/** @typedef {'left' | 'right'} DockSide */
/**
 * @typedef {object} Monitor
 * @property {string} name
 * @property {number} x
 * @property {number} y
 * @property {number} width
 * @property {number} height
 * @property {number} work_x
 * @property {number} work_y
 * @property {number} work_width
 * @property {number} work_height
 * @property {number} scale_factor
 * @property {boolean} primary
 */
/**
 * @typedef {object} WindowState
 * @property {boolean} visible
 * @property {boolean} minimized
 * @property {boolean} maximized OS-maximized
 * @property {boolean} always_on_top
 * @property {number} x
 * @property {number} y
 * @property {number} width
 * @property {number} height
 * @property {number} scale_factor
 */
/**
 * @typedef {object} SavedWindowState
 * @property {1} version
 * @property {string} saved_at
 * @property {number} saved_at_ms
 * @property {Rect} rect
 * @property {boolean} maximized
 * @property {{ name?: string, position?: Rect, work_area?: Rect }} monitor
 * @property {DockSide} dock_side
 */

/** @param {Monitor} monitor @returns {Rect} */
export function workAreaOf(monitor) {
  return { x: monitor.work_x, y: monitor.work_y, width: monitor.work_width, height: monitor.work_height };
}

/**
 * The placement record as read, or null when it is not usable.
 * @param {unknown} raw
 * @returns {SavedWindowState | null}
 */
export function readPlacement(raw) {
  if (raw === null || typeof raw !== 'object') return null;
  const record = /** @type {Record<string, any>} */ (raw);
  const rect = record.rect;
  if (rect === null || typeof rect !== 'object') return null;
  const numbers = [rect.x, rect.y, rect.width, rect.height];
  if (!numbers.every((n) => typeof n === 'number' && Number.isFinite(n))) return null;
  if (rect.width < MIN_WINDOW_WIDTH || rect.height < MIN_WINDOW_HEIGHT) return null;
  return {
    version: 1,
    saved_at: typeof record.saved_at === 'string' ? record.saved_at : '',
    saved_at_ms: typeof record.saved_at_ms === 'number' ? record.saved_at_ms : 0,
    rect: { x: rect.x, y: rect.y, width: rect.width, height: rect.height },
    maximized: record.maximized === true,
    monitor: record.monitor !== null && typeof record.monitor === 'object' ? record.monitor : {},
    dock_side: record.dock_side === 'left' ? 'left' : 'right',
  };
}

/**
 * True when the window is OS-maximized, matches the work area within the edge tolerance,
 * or covers it.
 * @param {Rect & { maximized: boolean }} window
 * @param {Rect} area
 */
export function isExpanded(window, area) {
  if (window.maximized) return true;
  const near = (/** @type {number} */ a, /** @type {number} */ b) => Math.abs(a - b) <= EDGE_TOLERANCE;
  const matches = near(window.x, area.x) && near(window.y, area.y)
    && near(window.width, area.width) && near(window.height, area.height);
  const covers = window.x <= area.x + EDGE_TOLERANCE && window.y <= area.y + EDGE_TOLERANCE
    && window.x + window.width >= area.x + area.width - EDGE_TOLERANCE
    && window.y + window.height >= area.y + area.height - EDGE_TOLERANCE;
  return matches || covers;
}

/**
 * The rectangle of a window docked to one half of the work area.
 * @param {Rect} area
 * @param {DockSide} side
 * @returns {Rect}
 */
export function dockRect(area, side) {
  const width = Math.max(MIN_WINDOW_WIDTH, Math.round(area.width / 2));
  const height = Math.max(MIN_WINDOW_HEIGHT, area.height);
  return { x: side === 'left' ? area.x : area.x + area.width - width, y: area.y, width, height };
}

/**
 * A rectangle kept at least the minimum size and pulled inside the work area (a rectangle
 * larger than the area sits at its left or top edge).
 * @param {Rect} rect
 * @param {Rect} area
 * @returns {Rect}
 */
export function clampIntoWorkArea(rect, area) {
  const width = Math.max(rect.width, MIN_WINDOW_WIDTH);
  const height = Math.max(rect.height, MIN_WINDOW_HEIGHT);
  const clamp = (/** @type {number} */ v, /** @type {number} */ low, /** @type {number} */ high) => Math.min(Math.max(v, low), Math.max(low, high));
  return {
    x: clamp(rect.x, area.x, area.x + area.width - width),
    y: clamp(rect.y, area.y, area.y + area.height - height),
    width,
    height,
  };
}

/**
 * The record saved for the window's current placement. While expanded the normal
 * rectangle and dock side of the previous record are kept.
 * @param {{ window: Rect, monitor: Monitor | null, area: Rect, expanded: boolean, saved: SavedWindowState | null, now: Date }} input
 * @returns {SavedWindowState}
 */
export function buildPlacement({ window, monitor, area, expanded, saved, now }) {
  const centre = window.x + window.width / 2;
  const rect = expanded && saved
    ? saved.rect
    : { x: Math.round(window.x), y: Math.round(window.y), width: Math.round(window.width), height: Math.round(window.height) };
  /** @type {DockSide} */
  const dockSide = expanded && saved ? saved.dock_side : centre < area.x + area.width / 2 ? 'left' : 'right';
  return {
    version: 1,
    saved_at: now.toISOString(),
    saved_at_ms: now.getTime(),
    rect,
    maximized: expanded,
    monitor: monitor
      ? {
        name: monitor.name.trim(),
        position: { x: monitor.x, y: monitor.y, width: monitor.width, height: monitor.height },
        work_area: workAreaOf(monitor),
      }
      : {},
    dock_side: dockSide,
  };
}
