// The Settings page's "Joint Library": a card per joint design with its name, the shape,
// height and width of each half, a drawing of each half and of the assembled joint; add,
// copy and remove. Every edit is saved at once and announced to the workspaces.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { drawIcons, iconElement } from '../../framework/widgets/icons.js';
import { createOptionDropdown } from '../../framework/widgets/option_dropdown.js';
import { confirmDialog } from '../../framework/widgets/dialog.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import {
  JOINT_PROFILES, JOINT_PROFILE_VALUES, isJointProfile, newJointDesign, withCopy, withHalfProfile, withHalfSize,
  removeJointMessage, profileHasNoHeight, profileHasNoWidth,
} from './joint_model.js';
import { loadJointDesigns, saveJointDesigns, onJointDesignsUpdated } from './joint_designs.js';
import { keptLengthText, lengthTextToInches, lengthFieldText, lengthFieldCaption } from './joint_lengths.js';
import { halfSvg, pairSvg } from './joint_drawing_view.js';

/** @typedef {import('./joint_model.js').JointDesign} JointDesign */
/** @typedef {import('./joint_model.js').JointHalfName} JointHalfName */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

linkStylesheet(new URL('./joint_library.css', import.meta.url).href);

const EDITOR_SOURCE = 'joint-library-editor';

/** What each half of a card is called. */
const HALVES = /** @type {const} */ ([
  { half: 'upper', title: 'Top Component, Bottom Joint', piece: 'Bottom of upper piece' },
  { half: 'lower', title: 'Bottom Component, Top Joint', piece: 'Top of lower piece' },
]);

/**
 * The height or width field of one half.
 * @param {{ design: JointDesign, half: JointHalfName, piece: string, size: 'height' | 'width', system: UnitSystem,
 *   onChange: (inches: number) => void }} spec
 */
function lengthField({ design, half, piece, size, system, onChange }) {
  const profile = design[`${half}_profile`];
  const { caption, unit, ariaUnit } = lengthFieldCaption(size === 'height' ? 'Height' : 'Width', system);
  const input = element('input', {
    className: 'joint-length-input',
    attributes: { type: 'text', inputmode: 'decimal', 'aria-label': `${piece} ${size} ${ariaUnit}`, 'data-joint-size': `${half}-${size}` },
  });
  const stored = design[`${half}_${size}_in`];
  if (size === 'height' && profileHasNoHeight(profile)) {
    input.value = '0';
    input.disabled = true;
  } else if (size === 'width' && profileHasNoWidth(profile)) {
    input.value = 'N/A';
    input.disabled = true;
  } else {
    const emptyMeansHalfWall = size === 'width';
    const shown = (/** @type {number} */ inches) => (emptyMeansHalfWall && inches <= 0 ? '' : lengthFieldText(inches, system));
    if (emptyMeansHalfWall) input.placeholder = '1/2 wall';
    input.value = shown(stored);
    input.addEventListener('input', () => {
      const kept = keptLengthText(input.value, system);
      if (kept !== input.value) input.value = kept;
      onChange(lengthTextToInches(kept, system));
    });
    input.addEventListener('focus', () => {
      input.value = input.value.replace(/\s*"$/, '');
      input.select();
    });
    input.addEventListener('mouseup', (event) => {
      if (document.activeElement === input && input.selectionStart === input.selectionEnd) {
        event.preventDefault();
        input.select();
      }
    });
    input.addEventListener('blur', () => { input.value = shown(lengthTextToInches(input.value, system)); });
  }
  const captionText = element('span', { className: 'joint-field-caption', children: [caption, ...(unit ? [' ', element('span', { className: 'joint-field-unit', text: unit })] : [])] });
  return element('label', { className: 'joint-field', children: [captionText, input] });
}

/**
 * @param {JointDesign} design
 * @param {typeof HALVES[number]} side
 * @param {UnitSystem} system
 * @param {(next: JointDesign, rerender: boolean) => void} update
 * @param {() => JointDesign} current the design as edited so far
 */
function halfRow(design, side, system, update, current) {
  const { half, title, piece } = side;
  const profile = design[`${half}_profile`];
  const drawing = element('figure', { className: 'joint-half-preview' });
  const caption = element('figcaption', { className: 'joint-half-caption' });
  const showProfile = (/** @type {string} */ shown) => {
    const svg = halfSvg(half, shown);
    drawing.replaceChildren(svg, caption);
    caption.textContent = svg.getAttribute('aria-label') ?? '';
  };
  showProfile(profile);

  const select = element('select', { attributes: { 'aria-label': `${piece} profile` } });
  const profileField = element('div', { className: 'joint-field joint-profile-field', children: [element('span', { className: 'joint-field-caption', text: 'Profile' }), select] });
  const dropdown = createOptionDropdown(select, { onPreview: (value) => showProfile(value ?? current()[`${half}_profile`]) });
  dropdown.render(JOINT_PROFILE_VALUES.map((value) => ({ value, label: JOINT_PROFILES[value].label })), profile);
  select.addEventListener('change', () => {
    if (isJointProfile(select.value)) update(withHalfProfile(current(), half, select.value), true);
  });

  const size = (/** @type {'height' | 'width'} */ which) => lengthField({
    design, half, piece, size: which, system, onChange: (inches) => update(withHalfSize(current(), half, which, inches), false),
  });
  return element('div', {
    className: 'joint-half-row',
    attributes: { 'data-joint-half': half },
    children: [
      element('div', { className: 'joint-half-title', text: title }),
      element('div', { className: 'joint-half-fields', children: [profileField, size('height'), size('width')] }),
      drawing,
    ],
  });
}

/**
 * The editor in `body`: the card list and "Add Joint".
 * @param {HTMLElement} body
 */
export function buildJointLibraryEditor(body) {
  /** @type {JointDesign[]} */
  let designs = loadJointDesigns();
  const schedule = element('div', { className: 'joint-designs-schedule', attributes: { id: 'joint-designs-schedule' } });
  const add = button({ className: 'btn', attributes: { id: 'add-joint-design-btn' }, children: [iconElement('plus', 14), 'Add Joint'] });
  body.append(schedule, element('div', { className: 'settings-row settings-actions', children: [add] }));

  /** @param {JointDesign[]} next */
  const save = (next) => {
    designs = saveJointDesigns(next, EDITOR_SOURCE);
  };
  /** @param {string} id */
  const designById = (id) => /** @type {JointDesign} */ (designs.find((design) => design.id === id));

  /** @param {JointDesign} design */
  function card(design) {
    const id = design.id;
    const system = getSettings().unitSystem;
    const pair = element('figure', { className: 'joint-pair-preview', children: [pairSvg(design)] });
    /**
     * @param {JointDesign} next
     * @param {boolean} rerender
     */
    const update = (next, rerender) => {
      save(designs.map((entry) => (entry.id === id ? next : entry)));
      if (rerender) node.replaceWith(card(designById(id)));
      else pair.replaceChildren(pairSvg(designById(id)));
    };
    const current = () => designById(id);

    const name = element('input', {
      className: 'joint-name-input',
      attributes: { type: 'text', placeholder: 'Add joint description', 'aria-label': 'Joint name' },
    });
    name.value = design.name;
    name.addEventListener('input', () => update({ ...current(), name: name.value }, false));
    const copy = button({ className: 'icon-btn joint-copy-btn', title: 'Copy joint', label: 'Copy joint design', children: [iconElement('copy', 15)] });
    copy.addEventListener('click', () => {
      save(withCopy(designs, id));
      renderCards();
    });
    const remove = button({ className: 'icon-btn joint-remove-btn', title: 'Remove joint', label: 'Remove joint design', children: [iconElement('x', 15)] });
    remove.addEventListener('click', async () => {
      const confirmed = await confirmDialog({ title: 'Remove joint?', message: removeJointMessage(current()), confirmLabel: 'Remove', cancelLabel: 'Cancel' });
      if (!confirmed) return;
      save(designs.filter((entry) => entry.id !== id));
      renderCards();
    });

    const node = element('article', {
      className: 'joint-design-card',
      attributes: { 'data-joint-design-row': id },
      children: [
        element('header', { className: 'joint-card-header', children: [name, copy, remove] }),
        element('div', {
          className: 'joint-card-body',
          children: [
            element('div', { className: 'joint-card-halves', children: HALVES.map((side) => halfRow(design, side, system, update, current)) }),
            pair,
          ],
        }),
      ],
    });
    drawIcons(node);
    return node;
  }

  function renderCards() {
    schedule.replaceChildren(...designs.map(card));
  }

  add.addEventListener('click', () => {
    const design = newJointDesign();
    save([...designs, design]);
    renderCards();
    /** @type {HTMLInputElement | null} */ (schedule.querySelector(`[data-joint-design-row="${design.id}"] .joint-name-input`))?.focus();
  });
  onJointDesignsUpdated((next, source) => {
    if (source === EDITOR_SOURCE) return;
    designs = next;
    renderCards();
  });
  onSettingsChanged(({ previous, next }) => {
    if (previous.unitSystem !== next.unitSystem) renderCards();
  });
  renderCards();
  drawIcons(body);
}
