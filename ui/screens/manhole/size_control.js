// The manhole size control: the size list in a drop-down ("Special" when the fields match no
// size; sizes made here carry a delete button), add, save and rename with their messages,
// applying a size to the fields, and saving the list (loaded at start-up by the screen).
import { element, button } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { confirmDialog, messageDialog, promptDialog } from '../../framework/widgets/dialog.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { measurementInches, refreshMeasurementField } from '../../framework/measure/measurement_field.js';
import { formatTrimmed } from '../../framework/measure/rounding.js';
import { inchesPerUnit, mapUnitToSystem } from '../../framework/measure/units.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { readStoredJsonOr } from '../../framework/state/local_store.js';
import { MANHOLE_SIZES_KEY, STRUCTURE_SIZES_CHANGED_EVENT, replaceManholeSizes } from '../../components/structure_sizes/size_store.js';
import { normaliseManholeSizes } from '../../components/structure_sizes/size_records.js';
import { SPECIAL_MANHOLE_SIZE, deletableHere, matchingSize, sizeDropdownOptions, sizeFromFields, sizeLabel, sizeNamed } from './sizes_model.js';

/** @typedef {import('./sizes_model.js').SizeRecord} SizeRecord */
/** @typedef {import('./sizes_model.js').SizeFields} SizeFields */
/** @typedef {{ input: HTMLInputElement, select: HTMLSelectElement }} Dimension */

/** Fields a size fills: dimension key and record key. */
const BOUND = /** @type {const} */ ([
  ['insideWidth', 'diameter_in'], ['wallThickness', 'wall_thickness_in'], ['bottomThickness', 'base_slab_thickness_in'],
  ['baseExtension', 'base_extension_in'], ['topThickness', 'top_slab_thickness_in'], ['topExtension', 'top_extension_in'],
]);

/**
 * @param {object} options
 * @param {Record<string, Dimension>} options.dims the workspace's measurement fields
 * @param {{ defaultJoint: HTMLSelectElement, basis: HTMLSelectElement, topJointDesign: HTMLSelectElement, topJointMode: HTMLSelectElement,
 *   bottomJointDesign: HTMLSelectElement, bottomJointMode: HTMLSelectElement }} options.jointFields
 * @param {() => { id: string }[]} options.designs the joint library
 * @param {() => void} options.onDefaultJoint the default joint select changed: sets both sides from it
 * @param {() => void} options.onApplied fields changed: the workspace recalculates
 */
export function createManholeSizeControl({ dims, jointFields, designs, onDefaultJoint, onApplied }) {
  const select = element('select', { className: 'manhole-size-select', attributes: { id: 'manhole-size', 'aria-label': 'Manhole Size' } });
  const iconButton = (/** @type {string} */ id, /** @type {string} */ title, /** @type {string} */ icon) =>
    button({ className: 'size-preset-btn manhole-size-btn', title, attributes: { id, 'aria-label': title }, children: [iconElement(icon, 14)] });
  const add = iconButton('add-manhole-size-btn', 'Add new manhole size', 'plus');
  const save = iconButton('save-manhole-size-btn', 'Save changes to selected manhole size', 'save');
  const rename = iconButton('rename-manhole-size-btn', 'Rename selected manhole size', 'pencil');
  const control = element('div', { className: 'custom-control manhole-size-control', children: [select, add, save, rename] });
  const dropdown = createOptionDropdown(select, { placeholder: 'Select Manhole Size', onDelete: (id) => void deleteSize(id) });
  dropdown.trigger.classList.add('manhole-size-select');

  /** @type {SizeRecord[]} */
  let sizes = normaliseManholeSizes(readStoredJsonOr(MANHOLE_SIZES_KEY, []));
  let special = false;
  // The size-bound fields show the selected size (marked derived).
  let derived = false;

  const selected = () => sizes.find((size) => size.id === select.value) ?? (special ? null : sizes[0] ?? null);

  /** Redraws the list with `chosen` selected when it still exists, else the first size. */
  function fill(chosen = select.value) {
    const kept = sizes.find((size) => size.id === chosen || String(size.diameter_in) === chosen);
    dropdown.render(sizeDropdownOptions(sizes, special), special ? SPECIAL_MANHOLE_SIZE : String(kept?.id ?? sizes[0]?.id ?? ''));
  }

  /** @returns {SizeFields} */
  function currentFields() {
    const { defaultJoint, basis, topJointDesign, topJointMode, bottomJointDesign, bottomJointMode } = jointFields;
    return {
      diameter_in: measurementInches(dims.insideWidth.input),
      wall_thickness_in: measurementInches(dims.wallThickness.input),
      base_slab_thickness_in: measurementInches(dims.bottomThickness.input),
      base_extension_in: measurementInches(dims.baseExtension.input),
      top_slab_thickness_in: measurementInches(dims.topThickness.input),
      top_extension_in: measurementInches(dims.topExtension.input),
      joints: {
        joint_height_basis: basis.value, default_joint_design_id: defaultJoint.value, top_joint_design_id: topJointDesign.value,
        top_joint_mode: topJointMode.value, bottom_joint_design_id: bottomJointDesign.value, bottom_joint_mode: bottomJointMode.value,
      },
    };
  }

  /** @param {boolean} marked */
  function markDerived(marked) {
    derived = marked;
    for (const [key] of BOUND) {
      for (const node of [dims[key].input, dims[key].select]) node.classList.toggle('manhole-size-derived', marked);
    }
    jointFields.defaultJoint.classList.toggle('manhole-size-derived', marked);
  }

  /** The size's exact dimensions in the display unit of the unit system in use. @param {SizeRecord} size */
  function putDimensions(size) {
    const unit = mapUnitToSystem('inches', getSettings().unitSystem);
    /** @param {Dimension} dim @param {number} inches */
    const put = (dim, inches) => {
      dim.select.value = unit;
      dim.input.value = formatTrimmed(inches / inchesPerUnit(unit));
      refreshMeasurementField(dim.input);
    };
    put(dims.insideLength, Number(size.diameter_in));
    for (const [key, recordKey] of BOUND) put(dims[key], Number(size[recordKey]));
  }

  function applySelected() {
    const size = selected();
    if (!size) return;
    putDimensions(size);
    const exists = (/** @type {unknown} */ id) => typeof id === 'string' && designs().some((design) => design.id === id);
    const { defaultJoint, basis, topJointDesign, topJointMode, bottomJointDesign, bottomJointMode } = jointFields;
    if (typeof size.joint_height_basis === 'string') basis.value = size.joint_height_basis;
    if (exists(size.default_joint_design_id)) {
      defaultJoint.value = String(size.default_joint_design_id);
      onDefaultJoint();
    }
    for (const [design, mode, idKey, modeKey] of /** @type {const} */ ([
      [topJointDesign, topJointMode, 'top_joint_design_id', 'top_joint_mode'],
      [bottomJointDesign, bottomJointMode, 'bottom_joint_design_id', 'bottom_joint_mode'],
    ])) {
      if (typeof size[idKey] === 'string') design.value = exists(size[idKey]) ? String(size[idKey]) : '';
      if (typeof size[modeKey] === 'string' && size[modeKey]) mode.value = String(size[modeKey]);
    }
    special = false;
    fill(String(size.id));
    markDerived(true);
  }

  /** After an edit of a size-bound field: the size the fields match, else "Special". */
  function followFields() {
    const match = matchingSize(sizes, select.value, currentFields());
    if (match) {
      special = false;
      fill(String(match.id));
      markDerived(true);
    } else if (!special) {
      special = true;
      fill();
      markDerived(false);
    }
  }

  /** Deletes a size made here after asking; the others point to Settings. @param {string} id */
  async function deleteSize(id) {
    const size = sizes.find((entry) => String(entry.id) === id);
    if (!size) return;
    if (!deletableHere(size)) {
      await messageDialog('Delete Manhole', 'Default manhole sizes can only be deleted from Settings.');
      return;
    }
    const sure = await confirmDialog({
      title: 'Delete Manhole', message: `Delete "${sizeLabel(size)}" from the manhole size list?`, confirmLabel: 'Delete', cancelLabel: 'Cancel',
    });
    if (!sure) return;
    const wasSelected = !special && selected() === size;
    await saveList(sizes.filter((entry) => entry !== size));
    if (!wasSelected) {
      fill();
      return;
    }
    fill(String(sizes[0]?.id ?? ''));
    applySelected();
    onApplied();
  }

  /** @param {SizeRecord[]} next */
  async function saveList(next) {
    sizes = normaliseManholeSizes(next);
    await replaceManholeSizes(sizes, 'calculator');
  }

  /** @param {string} title @param {string} question @param {string} confirmLabel */
  async function addNamed(title, question, confirmLabel) {
    const fields = currentFields();
    if (!(fields.diameter_in > 0)) {
      await messageDialog(title, 'Enter an inside diameter before saving this manhole size.');
      return;
    }
    const name = await promptDialog({ title, message: question, value: `${Math.round(fields.diameter_in)} inch Manhole`, confirmLabel });
    if (typeof name !== 'string' || !name.trim()) return;
    if (sizeNamed(sizes, name)) {
      await messageDialog(title, `"${name.trim()}" already exists. Choose a different name.`);
      return;
    }
    const made = normaliseManholeSizes([sizeFromFields(fields, { id: '', label: name.trim(), source: 'calculator' })])[0];
    await saveList([...sizes, made]);
    special = false;
    fill(String(made.id));
    markDerived(true);
    onApplied();
  }

  add.addEventListener('click', () => void addNamed('Add Manhole', 'Name this manhole size:', 'Add'));
  save.addEventListener('click', async () => {
    const size = selected();
    if (special || !size) {
      await addNamed('Save Manhole', 'Name this special manhole size:', 'Save');
      return;
    }
    const fields = currentFields();
    if (!(fields.diameter_in > 0)) {
      await messageDialog('Save Manhole', 'Enter an inside diameter before saving this manhole size.');
      return;
    }
    const source = typeof size.source === 'string' ? size.source : undefined;
    await saveList(sizes.map((entry) => (entry === size ? sizeFromFields(fields, { id: String(size.id), label: String(size.label ?? ''), source }) : entry)));
    fill(String(size.id));
    save.replaceChildren(iconElement('check', 14), element('span', { className: 'visually-hidden', text: 'Manhole size saved' }));
    setTimeout(() => save.replaceChildren(iconElement('save', 14)), 1200);
  });
  rename.addEventListener('click', async () => {
    const size = selected();
    if (!size) return;
    const name = await promptDialog({ title: 'Rename Manhole', message: 'Rename selected manhole size:', value: sizeLabel(size), confirmLabel: 'Rename' });
    if (typeof name !== 'string' || !name.trim() || name.trim() === String(size.label ?? '').trim()) return;
    if (sizeNamed(sizes, name, String(size.id))) {
      await messageDialog('Rename Manhole', `"${name.trim()}" already exists. Choose a different name or save over that size.`);
      return;
    }
    await saveList(sizes.map((entry) => (entry === size ? { ...entry, label: name.trim() } : entry)));
    fill(String(size.id));
  });
  select.addEventListener('change', () => {
    if (select.value === SPECIAL_MANHOLE_SIZE) return;
    applySelected();
    onApplied();
  });
  window.addEventListener(STRUCTURE_SIZES_CHANGED_EVENT, (event) => {
    const { kind, source } = /** @type {CustomEvent<{ kind: string, source: string }>} */ (event).detail ?? {};
    if ((kind !== 'manholes' && kind !== 'all') || source === 'calculator') return;
    sizes = normaliseManholeSizes(readStoredJsonOr(MANHOLE_SIZES_KEY, []));
    fill();
  });
  fill();

  return {
    control,
    applySelected,
    followFields,
    /** "Clear All": the choice stays, the fields are no longer dimmed. */
    clearMarks: () => markDerived(false),
    /**
     * After a snapshot was shown: the size its fields matched as saved (the saved choice first,
     * else any) is selected and shown exactly in the units in use; otherwise the saved choice
     * stays, undimmed ("Special" when it names no size).
     * @param {string} savedChoice the snapshot's `manhole-size`
     * @param {SizeFields} savedFields the snapshot's size-bound values
     */
    restoreChoice(savedChoice, savedFields) {
      const match = matchingSize(sizes, savedChoice, savedFields);
      special = !match && !sizes.some((size) => size.id === savedChoice);
      fill(match ? String(match.id) : savedChoice);
      if (match) putDimensions(match);
      markDerived(Boolean(match));
    },
    /** After a unit-system switch: a size the fields show stays selected, its values exact. */
    followUnitSystem() {
      const size = selected();
      if (derived && !special && size) putDimensions(size);
    },
  };
}
