// The inline opening-preset drop-down of an opening row (a chevron on its size field, each
// preset with a delete button) and the row's "Save opening preset" button. Both read and
// write the shared store; every picker on every screen redraws when the set changes.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { presetList, presetListHeading, presetPickerTitle, presetShapeWord } from './preset_records.js';
import { deletePreset, onPresetsChanged, presetSet, savePreset } from './preset_store.js';

/** @typedef {import('./preset_records.js').PresetKind} PresetKind */
/** @typedef {import('./preset_records.js').ListedPreset} ListedPreset */

linkStylesheet(new URL('./opening_presets.css', import.meta.url).href);

const SAVED_FEEDBACK_MS = 1500;
const LIST_MIN_WIDTH = '220px';

/**
 * The drop-down; `onPick` gets the chosen preset (sizes in inches).
 * @param {PresetKind} kind
 * @param {{ onPick: (preset: ListedPreset) => void, className?: string }} options
 */
export function createOpeningPresetPicker(kind, { onPick, className = '' }) {
  const title = presetPickerTitle(kind);
  const select = element('select', { attributes: { 'aria-label': title } });
  const holder = element('span', { className: `opening-preset-picker ${className}`.trim(), children: [select] });
  const dropdown = createOptionDropdown(select, { onDelete: (key) => void deletePreset(kind, key) });
  dropdown.trigger.classList.add('opening-preset-trigger');
  dropdown.trigger.title = title;
  dropdown.trigger.setAttribute('aria-label', title);
  // The trigger is only a chevron: the list is widened to read its labels.
  dropdown.trigger.addEventListener('click', () => {
    const list = document.body.lastElementChild;
    if (list instanceof HTMLElement && list.classList.contains('option-dropdown-list')) list.style.minWidth = LIST_MIN_WIDTH;
  });
  const render = () => dropdown.render([
    { value: '', label: presetListHeading(kind) },
    ...presetList(presetSet(), kind).map((preset) => ({
      value: preset.key, label: preset.label, deleteLabel: 'Delete opening preset', deleteAriaLabel: `Delete ${preset.label}`,
    })),
  ], '');
  select.addEventListener('change', (event) => {
    event.stopPropagation();
    const chosen = presetList(presetSet(), kind).find((preset) => preset.key === select.value);
    render();
    if (chosen) onPick(chosen);
  });
  const stop = onPresetsChanged(render);
  render();
  return {
    element: holder,
    trigger: dropdown.trigger,
    /** Stops redrawing (the row was removed). */
    dispose: () => { stop(); },
  };
}

/**
 * The row's save button; `sizes` gives the row's size in inches, or null while it has none.
 * The caller shows it only while the row has a valid size.
 * @param {PresetKind} kind
 * @param {{ sizes: () => [number, number] | null, className?: string, iconSize?: number, title?: string }} options
 */
export function createPresetSaveButton(kind, { sizes, className = '', iconSize = 15, title = 'Save opening preset' }) {
  const word = presetShapeWord(kind);
  const label = `Save ${word} opening preset`;
  const saved = `${word[0].toUpperCase()}${word.slice(1)} opening preset saved`;
  const save = button({ className, title, label, children: [iconElement('pin', iconSize)] });
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let timer;
  save.addEventListener('click', () => {
    const size = sizes();
    if (!size || !(size[0] > 0 && size[1] > 0)) return;
    void savePreset(kind, size[0], size[1]);
    clearTimeout(timer);
    save.classList.add('is-saved');
    save.setAttribute('aria-label', saved);
    save.replaceChildren(iconElement('check', iconSize));
    timer = setTimeout(() => {
      save.classList.remove('is-saved');
      save.setAttribute('aria-label', label);
      save.replaceChildren(iconElement('pin', iconSize));
    }, SAVED_FEEDBACK_MS);
  });
  return save;
}
