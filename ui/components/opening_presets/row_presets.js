// Opening presets on the opening rows of a workspace: a preset drop-down on the first size
// field of every top and wall opening row and a save button shown while the row has a
// valid size. Rows are found by their markers, also when added later.
import { measurementInches, setMeasurementUnit, unitSelectOf } from '../../framework/measure/measurement_field.js';
import { roundLengthToStep, formatTrimmed } from '../../framework/measure/rounding.js';
import { inchesPerUnit } from '../../framework/measure/units.js';
import { lengthRoundingStep } from '../../framework/settings/settings_model.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { createOpeningPresetPicker, createPresetSaveButton } from './preset_picker.js';

/** @typedef {import('./preset_records.js').PresetKind} PresetKind */
/** @typedef {import('./preset_records.js').ListedPreset} ListedPreset */

/** The opening row kinds: marker, preset kind, size fields and quantity field. */
const ROW_KINDS = /** @type {const} */ ([
  { marker: 'data-round-opening-row', kind: 'round', sizes: ['round-diameter'], quantity: 'round-quantity' },
  { marker: 'data-rect-opening-row', kind: 'rect', sizes: ['rect-width', 'rect-length'], quantity: 'rect-quantity' },
  { marker: 'data-wall-round-opening-row', kind: 'wall_round', sizes: ['wall-round-width', 'wall-round-height'], quantity: 'wall-round-quantity' },
  { marker: 'data-wall-rect-opening-row', kind: 'wall_rect', sizes: ['wall-rect-width', 'wall-rect-height'], quantity: 'wall-rect-quantity' },
]);

/** @param {HTMLElement} row @param {string} field */
const input = (row, field) => /** @type {HTMLInputElement | null} */ (row.querySelector(`[data-field="${field}"]`));

/**
 * Writes a preset into a row: sizes in inches (metric: millimetres) rounded by that unit's
 * rounding, the unit set to match, quantity 1; input events let the workspace react.
 * @param {HTMLElement} row @param {typeof ROW_KINDS[number]} rowKind @param {ListedPreset} preset
 */
function fillRow(row, rowKind, preset) {
  const fields = rowKind.sizes.map((field) => input(row, field));
  const first = fields[0];
  if (!first || fields.some((field) => !field)) return;
  const settings = getSettings();
  const unit = settings.unitSystem === 'metric' ? 'millimeters' : 'inches';
  const select = unitSelectOf(first);
  if (select) setMeasurementUnit(select, unit);
  const text = (/** @type {number} */ inches) => formatTrimmed(roundLengthToStep(inches / inchesPerUnit(unit), lengthRoundingStep(settings, unit)));
  const values = rowKind.sizes.length === 1 ? [preset.width_in] : [preset.width_in, preset.height_in];
  // One field at a time: typing a round wall width copies it into the height first.
  fields.forEach((field, index) => {
    const target = /** @type {HTMLInputElement} */ (field);
    target.value = text(values[index]);
    target.dispatchEvent(new Event('input', { bubbles: true }));
  });
  const quantity = input(row, rowKind.quantity);
  if (quantity) {
    quantity.value = '1';
    quantity.dispatchEvent(new Event('input', { bubbles: true }));
  }
  first.dispatchEvent(new Event('change', { bubbles: true }));
}

/**
 * Gives every opening row under `root` its preset drop-down and save button, now and for
 * rows added later. `isContinuation` tells auto-filled wall rows, which get no save button.
 * @param {HTMLElement} root
 * @param {{ isContinuation?: (row: HTMLElement) => boolean }} [options]
 */
export function attachRowPresets(root, { isContinuation = () => false } = {}) {
  /** @type {Map<HTMLElement, { refresh: () => void, dispose: () => void }>} */
  const attached = new Map();
  const scan = () => {
    for (const rowKind of ROW_KINDS) {
      for (const node of root.querySelectorAll(`[${rowKind.marker}]`)) {
        const row = /** @type {HTMLElement} */ (node);
        if (!attached.has(row)) attach(row, rowKind);
      }
    }
    for (const [row, entry] of attached) {
      if (!row.isConnected) {
        entry.dispose();
        attached.delete(row);
      } else entry.refresh();
    }
  };
  /** @param {HTMLElement} row @param {typeof ROW_KINDS[number]} rowKind */
  const attach = (row, rowKind) => {
    const first = input(row, rowKind.sizes[0]);
    if (!first) return;
    const sizes = () => {
      const values = rowKind.sizes.map((field) => {
        const target = input(row, field);
        return target ? measurementInches(target) : 0;
      });
      return /** @type {[number, number]} */ (values.length === 1 ? [values[0], values[0]] : values);
    };
    const picker = createOpeningPresetPicker(rowKind.kind, { onPick: (preset) => fillRow(row, rowKind, preset) });
    const save = createPresetSaveButton(rowKind.kind, { sizes, className: 'opening-preset-save', iconSize: 14 });
    (first.closest('.measurement-field') ?? first).after(picker.element);
    const cell = first.closest('.schedule-cell');
    if (cell) cell.append(save);
    else picker.element.after(save);
    const refresh = () => {
      const [a, b] = sizes();
      save.hidden = !(a > 0 && b > 0) || isContinuation(row);
    };
    refresh();
    attached.set(row, { refresh, dispose: picker.dispose });
  };
  // Results redraws under `root` add many nodes; only rows coming or going need a scan.
  const rowSelector = ROW_KINDS.map((rowKind) => `[${rowKind.marker}]`).join(', ');
  /** @param {MutationRecord[]} records */
  const rowsMoved = (records) => [...attached.keys()].some((row) => !row.isConnected)
    || records.some((record) => [...record.addedNodes].some((node) => node instanceof Element
      && (node.matches(rowSelector) || node.querySelector(rowSelector) !== null)));
  const observer = new MutationObserver((records) => { if (rowsMoved(records)) scan(); });
  observer.observe(root, { childList: true, subtree: true });
  root.addEventListener('input', () => scan());
  root.addEventListener('change', () => scan());
  scan();
  return { refresh: scan };
}
