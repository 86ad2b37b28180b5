// The structure size control of the Customs and Tops tabs: the drop-down of size presets
// ("Special" when the form no longer matches), add, save, rename and delete with their
// messages, applying a preset to the form, and the list kept with the company sizes.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement, drawIcons } from '../../framework/widgets/icons.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { confirmDialog, messageDialog, promptDialog } from '../../framework/widgets/dialog.js';
import { measurementInches, setMeasurementUnit, unitSelectOf, refreshMeasurementField } from '../../framework/measure/measurement_field.js';
import { formatTrimmed } from '../../framework/measure/rounding.js';
import { inchesPerUnit, mapUnitToSystem } from '../../framework/measure/units.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { readStoredJsonOr, writeStoredJson } from '../../framework/state/local_store.js';
import { BOX_SIZES_KEY } from '../../framework/settings/company_defaults.js';
import { MANHOLE_SIZES_KEY, STRUCTURE_SIZES_CHANGED_EVENT } from '../structure_sizes/size_store.js';
import { normaliseManholeSizes } from '../structure_sizes/size_records.js';
import {
  SPECIAL_SIZE, listedSizePresets, sizePresetLabel, sizeSelection, suggestedSizeName, newSizePresetId, addRefusal, nameRefusal,
  deleteQuestion, presetFromForm, isManholeEntry,
} from './size_presets.js';

linkStylesheet(new URL('./size_presets.css', import.meta.url).href);

/** @typedef {import('./size_presets.js').SizePreset} SizePreset */
/** @typedef {import('./size_presets.js').SizeTab} SizeTab */

/** Form fields and their record keys, with the unit shown when a preset is applied. */
const FIELDS = /** @type {const} */ ([
  ['inside-length', 'side_1_in', 'feet'], ['inside-width', 'side_2_in', 'feet'], ['wall-thickness', 'wall_thickness_in', 'inches'],
  ['base-height', 'base_wall_height_in', 'feet'], ['bottom-thickness', 'base_slab_thickness_in', 'inches'],
  ['base-extension', 'base_extension_in', 'inches'], ['top-thickness', 'top_slab_thickness_in', 'inches'],
  ['top-extension', 'top_extension_in', 'inches'], ['mono-top-height', 'mono_top_height_in', 'feet'],
]);
const TOPS_KEYS = ['side_1_in', 'side_2_in', 'wall_thickness_in', 'top_slab_thickness_in', 'top_extension_in', 'mono_top_height_in'];
const JOINT_FIELDS = /** @type {const} */ ([
  ['default-joint-design', 'default_joint_design_id'], ['top-joint-design', 'top_joint_design_id'], ['top-joint-mode', 'top_joint_mode'],
  ['bottom-joint-design', 'bottom_joint_design_id'], ['bottom-joint-mode', 'bottom_joint_mode'],
]);

/** @returns {SizePreset[]} */
const storedPresets = () => {
  const stored = readStoredJsonOr(BOX_SIZES_KEY, []);
  return Array.isArray(stored) ? stored.filter((entry) => entry && typeof entry === 'object') : [];
};

/**
 * @param {HTMLElement} pane the workspace
 * @param {{ tab: () => SizeTab, onApplied: () => void }} hooks
 */
export function createSizePresetControl(pane, { tab, onApplied }) {
  const select = element('select', { attributes: { id: 'tops-size-preset', 'aria-label': 'Structure size' } });
  const holder = element('span', { className: 'size-preset-select', children: [select] });
  const iconButton = (/** @type {string} */ id, /** @type {string} */ title, /** @type {string} */ icon) =>
    button({ className: 'size-preset-btn', title, attributes: { id }, children: [iconElement(icon, 14)] });
  const add = iconButton('add-top-size-btn', 'Add new structure size', 'plus');
  const save = iconButton('save-top-size-btn', 'Save changes to selected structure size', 'save');
  const rename = iconButton('rename-top-size-btn', 'Rename selected structure size', 'pencil');
  const control = element('div', { className: 'size-preset-control', children: [holder, add, save, rename] });
  let selected = '';
  let applying = false;

  const byId = (/** @type {string} */ id) => /** @type {HTMLInputElement | null} */ (pane.querySelector(`#${id}`));
  const shape = () => (tab() === 'tops' && byId('tops-top-shape')?.value === 'round' ? 'round' : 'rectangular');
  const listed = () => listedSizePresets(storedPresets(), {
    tab: tab(), shape: shape(), manholeSizes: normaliseManholeSizes(readStoredJsonOr(MANHOLE_SIZES_KEY, [])),
  });
  /** @returns {SizePreset} */
  const readForm = () => {
    /** @type {SizePreset} */
    const form = { shape: shape(), use_outside_dimensions: byId('tops-use-outside-dimensions')?.checked === true };
    for (const [id, key] of FIELDS) {
      const input = byId(id);
      form[key] = input ? measurementInches(input) : 0;
    }
    if (form.shape === 'round') form.side_2_in = form.side_1_in;
    for (const [id, key] of JOINT_FIELDS) form[key] = byId(id)?.value ?? '';
    form.vt3000_zero_side = byId('tops-vt3000-zero-side')?.value ?? '9';
    return form;
  };

  const dropdown = createOptionDropdown(select, {
    placeholder: 'Choose Structure Size',
    onDelete: (id) => void remove(id),
  });
  const render = () => {
    const presets = listed();
    const options = presets.map((preset) => ({ value: String(preset.id), label: sizePresetLabel(preset), deleteLabel: 'Delete structure size' }));
    if (selected === SPECIAL_SIZE) options.unshift({ value: SPECIAL_SIZE, label: 'Special', deleteLabel: '' });
    const value = selected === SPECIAL_SIZE || presets.some((preset) => preset.id === selected) ? selected : '';
    dropdown.render(options, value);
    const label = dropdown.trigger.querySelector('.option-dropdown-label');
    if (label && !value) label.textContent = presets.length ? 'Choose Structure Size' : 'No Structure Sizes Saved';
  };

  /** @param {SizePreset} preset */
  function apply(preset) {
    applying = true;
    const system = getSettings().unitSystem;
    const onTops = tab() === 'tops';
    if (onTops) {
      const shapeButton = pane.querySelector(`[data-tops-shape-value="${preset.shape === 'round' ? 'round' : 'rectangular'}"]`);
      if (shapeButton instanceof HTMLElement) shapeButton.click();
      const outside = byId('tops-use-outside-dimensions');
      if (outside) outside.checked = preset.use_outside_dimensions === true;
    }
    for (const [id, key, unit] of FIELDS) {
      if (onTops && !TOPS_KEYS.includes(key)) continue;
      const input = byId(id);
      const unitSelect = input ? unitSelectOf(input) : null;
      if (!input || !unitSelect) continue;
      const shown = mapUnitToSystem(onTops && preset.shape === 'round' && key.startsWith('side_') ? 'inches' : unit, system);
      setMeasurementUnit(unitSelect, shown);
      const inches = Number(key === 'side_2_in' && preset.shape === 'round' ? preset.side_1_in : preset[key]) || 0;
      input.value = formatTrimmed(inches / inchesPerUnit(shown));
      refreshMeasurementField(input);
      input.classList.add(onTops ? 'tops-preset-derived' : 'structure-size-derived');
    }
    const zero = byId('tops-vt3000-zero-side');
    if (onTops && zero && preset.vt3000_zero_side) zero.value = String(preset.vt3000_zero_side);
    // The default joint (none when the library lacks it) sets both sides; the preset's own
    // side designs and modes, where the library has them, win over the default's.
    const offers = (/** @type {HTMLInputElement | null} */ select, /** @type {string} */ value) => Boolean(select) && value !== ''
      && [...(/** @type {HTMLSelectElement} */ (/** @type {unknown} */ (select))).options].some((option) => option.value === value);
    const joint = byId('default-joint-design');
    if (joint) {
      const id = String(preset.default_joint_design_id ?? '');
      joint.value = offers(joint, id) ? id : '';
      joint.dispatchEvent(new Event('change', { bubbles: true }));
      for (const [fieldId, key] of JOINT_FIELDS.slice(1)) {
        const select = byId(fieldId);
        const value = String(preset[key] ?? '');
        if (select && offers(select, value)) select.value = value;
      }
    }
    // The workspace recalculates from this event; the fields just filled stay marked.
    byId('inside-length')?.dispatchEvent(new Event('input', { bubbles: true }));
    applying = false;
    onApplied();
  }

  /** @param {string} title @param {string} message */
  const tell = (title, message) => messageDialog(title, message);
  /** @param {SizePreset[]} presets */
  const store = (presets) => {
    try {
      writeStoredJson(BOX_SIZES_KEY, presets);
    } catch (error) {
      console.error('Failed to save structure sizes:', error);
    }
    window.dispatchEvent(new CustomEvent(STRUCTURE_SIZES_CHANGED_EVENT, { detail: { kind: 'boxes', source: 'calculator' } }));
  };
  /** @param {string} title @param {string} message */
  async function addNamed(title, message) {
    const form = readForm();
    const refusal = addRefusal(/** @type {'round' | 'rectangular'} */ (form.shape), Number(form.side_1_in), Number(form.side_2_in));
    if (refusal) return tell(title, refusal);
    const suggestion = suggestedSizeName({ tab: tab(), shape: /** @type {'round' | 'rectangular'} */ (form.shape), side1In: Number(form.side_1_in), side2In: Number(form.side_2_in) });
    const name = await promptDialog({ title, message, value: suggestion });
    if (name === null) return;
    const problem = nameRefusal(name, listed(), 'add');
    if (problem) return tell(title, problem);
    const preset = presetFromForm(form, { id: newSizePresetId(name.trim()), label: name.trim(), source: tab() === 'tops' ? 'tops' : 'calculator' });
    store([...storedPresets(), preset]);
    selected = String(preset.id);
    render();
  }
  async function saveSelected() {
    if (selected === SPECIAL_SIZE) return addNamed('Save Structure Size', 'Name this special structure size:');
    const presets = storedPresets();
    const index = presets.findIndex((preset) => preset.id === selected);
    if (!selected || index < 0) return tell('Save Structure Size', 'Choose or add a structure size before saving changes.');
    const current = presets[index];
    presets[index] = { ...current, ...presetFromForm(readForm(), { id: String(current.id), label: String(current.label ?? ''), source: /** @type {'tops' | 'calculator'} */ (current.source || 'calculator') }) };
    store(presets);
    save.classList.add('is-saved');
    save.setAttribute('aria-label', 'Structure size saved');
    setTimeout(() => {
      save.classList.remove('is-saved');
      save.setAttribute('aria-label', 'Save changes to selected structure size');
    }, 1500);
  }
  async function renameSelected() {
    const presets = storedPresets();
    const current = presets.find((preset) => preset.id === selected);
    if (!current) return tell('Rename Structure Size', 'Choose or add a structure size before saving changes.');
    const name = await promptDialog({ title: 'Rename Structure Size', message: 'Rename selected structure size:', value: sizePresetLabel(current) });
    if (name === null) return;
    const problem = nameRefusal(name, listed(), 'rename', selected);
    if (problem) return tell('Rename Structure Size', problem);
    store(presets.map((preset) => (preset.id === selected ? { ...preset, label: name.trim() } : preset)));
    render();
  }
  /** @param {string} id */
  async function remove(id) {
    const preset = listed().find((entry) => entry.id === id);
    if (!preset) return;
    const question = isManholeEntry(id) ? { allowed: false, message: 'Default structure sizes can only be deleted from Settings.' } : deleteQuestion(preset);
    if (!question.allowed) return tell('Delete Structure Size', question.message);
    if (!await confirmDialog({ title: 'Delete Structure Size', message: question.message, confirmLabel: 'Delete', cancelLabel: 'Cancel' })) return;
    store(storedPresets().filter((entry) => entry.id !== id));
    if (selected === id) selected = '';
    render();
  }

  select.addEventListener('change', (event) => {
    event.stopPropagation();
    if (select.value === SPECIAL_SIZE || !select.value) return;
    const preset = listed().find((entry) => entry.id === select.value);
    selected = select.value;
    render();
    if (preset) apply(preset);
  });
  add.addEventListener('click', () => void addNamed('Add Structure Size', 'Name this structure size:'));
  save.addEventListener('click', () => void saveSelected());
  rename.addEventListener('click', () => void renameSelected());
  // Any edit of the form: the derived mark goes, and the selection follows the form.
  pane.addEventListener('input', (event) => {
    if (applying) return;
    if (event.target instanceof HTMLElement) event.target.classList.remove('tops-preset-derived', 'structure-size-derived');
    refreshSelection();
  });
  pane.addEventListener('change', (event) => {
    if (applying || event.target === select) return;
    refreshSelection();
  });
  window.addEventListener(STRUCTURE_SIZES_CHANGED_EVENT, (event) => {
    const kind = /** @type {CustomEvent<{ kind?: string }>} */ (event).detail?.kind;
    if (kind === 'boxes' || kind === 'manholes' || kind === 'all') render();
  });
  function refreshSelection() {
    const next = sizeSelection(readForm(), listed(), selected, tab());
    if (next !== selected) {
      selected = next;
      render();
    }
  }
  render();
  drawIcons(control);
  return {
    element: control,
    /** The selection for the form state. */
    selected: () => selected,
    /** @param {string} value */
    restore(value) {
      selected = value;
      render();
    },
    render,
  };
}
