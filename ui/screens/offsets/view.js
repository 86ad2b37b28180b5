// The Offsets tab's two cards: fields laid over dimensioned drawings; whichever field was
// edited last drives its card, every other dimension is rewritten from it.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, lengthUnitSymbol } from '../../framework/measure/units.js';
import { carriesMarks, enteredInches } from '../../framework/measure/length_entry.js';
import { showLengthEntryError } from '../../framework/measure/length_entry_error.js';
import {
  OFFSETS_STATE_KEY, DIRECTION_ID, SINGLE_FIELDS, DUAL_FIELDS,
  normaliseOffsetsState, unitInSystem, fieldText, readFieldInches, convertFieldText, storedLength,
} from './offsets_state.js';
import { computeSingleOffset, computeDualOffsets, SINGLE_NEGATIVE_WARNING, DUAL_NEGATIVE_WARNING } from './offsets_math.js';
import { drawCard } from './drawing.js';

/** @typedef {import('./offsets_state.js').OffsetField} OffsetField */
/** @typedef {import('./offsets_state.js').OffsetsState} OffsetsState */
/** @typedef {import('./offsets_state.js').FieldLength} FieldLength */
/** @typedef {import('./offsets_state.js').DrawingGroup} DrawingGroup */
/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {import('../../framework/measure/units.js').UnitSystem} UnitSystem */

/**
 * @typedef {object} Card
 * @property {OffsetField[]} fields
 * @property {string} driverAttribute
 * @property {string} driver
 * @property {Map<string, HTMLInputElement>} inputs by field key
 * @property {Map<HTMLInputElement, FieldLength>} lengths what each field holds: the typed length
 *   for the driver, the exact derived one for the others; the text shown may be rounded
 * @property {HTMLElement} stage
 * @property {SVGSVGElement} svg
 * @property {HTMLElement} warning
 * @property {HTMLElement} wallToggle
 * @property {HTMLElement} groupToggle
 */

const SVG_NS = 'http://www.w3.org/2000/svg';
const BASE_UNIT_ATTRIBUTE = 'data-dual-hole-base-unit';
const DISPLAY_UNIT_ATTRIBUTE = 'data-dual-hole-display-unit';

/** @param {HTMLInputElement} input @returns {LengthUnit} */
const unitOf = (input) => /** @type {LengthUnit} */ (input.getAttribute(DISPLAY_UNIT_ATTRIBUTE) ?? 'inches');

/**
 * @param {HTMLInputElement} input
 * @param {LengthUnit} unit
 */
function showUnit(input, unit) {
  input.setAttribute(DISPLAY_UNIT_ATTRIBUTE, unit);
  showTextMarks(input);
}

/**
 * The unit mark after the text, left out when a feet-inch text writes its own, and the
 * error of a text that is not a length: its message goes under the drawing, which the
 * fields sit on.
 * @param {HTMLInputElement} input
 */
function showTextMarks(input) {
  const unit = unitOf(input);
  const mark = input.nextElementSibling;
  if (mark) mark.textContent = carriesMarks(input.value, unit) ? '' : lengthUnitSymbol(unit);
  const messagePlace = input.closest('.dual-hole-card')?.querySelector(':scope > .dual-hole-entry-errors');
  if (messagePlace instanceof HTMLElement) showLengthEntryError(input, unit, { holder: /** @type {HTMLElement} */ (input.parentElement), messagePlace });
}

/** Keeps the input as wide as its text. @param {HTMLInputElement} input */
function fitToText(input) {
  input.style.width = `${Math.max(1, input.value.length)}ch`;
}

/**
 * A length field: its text box with the unit mark after it.
 * @param {OffsetField} entry
 * @param {string} driverAttribute
 */
function lengthField(entry, driverAttribute) {
  const input = element('input', {
    className: 'dual-hole-input',
    attributes: { id: entry.id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false', 'aria-label': entry.label, title: entry.label, [BASE_UNIT_ATTRIBUTE]: entry.baseUnit },
  });
  if (entry.driver) input.setAttribute(driverAttribute, entry.driver);
  if (entry.group) input.setAttribute('data-dual-hole-drawing-unit-group', entry.group);
  const box = element('span', { className: 'dual-hole-field', attributes: { 'data-dual-hole-field': entry.key }, children: [input, element('span', { className: 'dual-hole-unit-mark', attributes: { 'aria-hidden': 'true' } })] });
  // A press on an unfocused field selects all of it; the release would otherwise drop the selection.
  let selectOnRelease = false;
  input.addEventListener('mousedown', () => { selectOnRelease = document.activeElement !== input; });
  input.addEventListener('focus', () => input.select());
  input.addEventListener('mouseup', (event) => {
    if (!selectOnRelease) return;
    selectOnRelease = false;
    event.preventDefault();
    input.select();
  });
  input.addEventListener('keydown', (event) => { if (event.key === 'Enter') input.blur(); });
  return { input, box };
}

/**
 * A row of unit buttons; `attribute` carries each button's unit.
 * @param {string} className
 * @param {string} attribute
 * @param {string} label
 */
function unitToggle(className, attribute, label) {
  const toggle = element('span', { className: 'unit-toggle dual-hole-unit-toggle', attributes: { role: 'group', 'aria-label': label } });
  toggle.dataset.buttonClass = className;
  toggle.dataset.unitAttribute = attribute;
  return toggle;
}

/**
 * @param {HTMLElement} toggle
 * @param {UnitSystem} system
 * @param {LengthUnit} active
 */
function renderToggle(toggle, system, active) {
  const attribute = /** @type {string} */ (toggle.dataset.unitAttribute);
  toggle.replaceChildren(...SYSTEM_LENGTH_UNITS[system].map((unit) => button({
    className: `unit-toggle-btn ${toggle.dataset.buttonClass}${unit === active ? ' active' : ''}`,
    text: LENGTH_UNITS[unit].label,
    attributes: { [attribute]: unit, 'aria-pressed': String(unit === active) },
  })));
}

/**
 * Builds the tab in `pane` and shows its stored state.
 * @param {HTMLElement} pane
 */
export function createOffsetsView(pane) {
  linkStylesheet(new URL('./offsets.css', import.meta.url).href);

  const direction = element('select', { attributes: { id: DIRECTION_ID, 'aria-label': 'Velmar offset direction' }, children: [new Option('Left', 'Left'), new Option('Right', 'Right')] });
  direction.hidden = true;
  direction.tabIndex = -1;
  const directionButtons = ['Left', 'Right'].map((side) => button({
    className: 'unit-toggle-btn dual-hole-direction-btn', text: side[0], title: `Velmar offset to the ${side.toLowerCase()}`, attributes: { 'data-dual-hole-direction': side },
  }));

  /**
   * @param {DrawingGroup} group
   * @param {string} title
   * @param {OffsetField[]} fields
   * @param {string} driverAttribute
   * @param {string} centerClass
   * @param {string} centerTitle
   * @returns {Card}
   */
  const buildCard = (group, title, fields, driverAttribute, centerClass, centerTitle) => {
    const inputs = new Map();
    const stage = element('div', { className: 'dual-hole-stage' });
    const svg = document.createElementNS(SVG_NS, 'svg');
    svg.id = `dual-hole-${group}-drawing`;
    svg.classList.add('dual-hole-drawing');
    svg.setAttribute('aria-hidden', 'true');
    stage.append(svg);
    for (const entry of fields) {
      const { input, box } = lengthField(entry, driverAttribute);
      inputs.set(entry.key, input);
      stage.append(box);
    }
    const wallToggle = unitToggle('dual-hole-unit-btn', 'data-dual-hole-unit', 'Wall width unit');
    const groupToggle = unitToggle('dual-hole-drawing-unit-btn', 'data-dual-hole-drawing-unit', 'Drawing unit');
    groupToggle.setAttribute('data-dual-hole-drawing-units', group);
    const center = button({ className: `btn ${centerClass}`, text: 'Center', title: centerTitle, label: `Center: ${centerTitle}` });
    const warning = element('p', { className: 'dual-hole-warning', attributes: { id: `dual-hole-${group}-warning`, role: 'status' } });
    warning.hidden = true;
    const tools = element('div', {
      className: 'dual-hole-card-tools',
      children: [
        element('span', { className: 'dual-hole-tool', children: [element('span', { className: 'dual-hole-tool-label', text: 'Wall' }), wallToggle] }),
        element('span', { className: 'dual-hole-tool', children: [element('span', { className: 'dual-hole-tool-label', text: 'Dimensions' }), groupToggle] }),
        center,
      ],
    });
    cards.append(element('section', {
      className: 'dual-hole-card',
      attributes: { 'aria-label': title },
      children: [
        element('header', { className: 'dual-hole-card-header', children: [element('h3', { text: title }), tools] }),
        stage, element('div', { className: 'dual-hole-entry-errors' }), warning,
      ],
    }));
    return { fields, driverAttribute, driver: '', inputs, lengths: new Map(), stage, svg, warning, wallToggle, groupToggle };
  };

  const cards = element('div', { className: 'dual-hole-cards' });
  pane.append(cards);
  const single = buildCard('offset', 'Single Opening Offset', SINGLE_FIELDS, 'data-offset-driver', 'dual-hole-center-offset-btn', 'Centre the opening in the wall');
  const dual = buildCard('separation', 'Dual Opening Offset', DUAL_FIELDS, 'data-separation-driver', 'dual-hole-center-separation-btn', 'Lay the openings out again from the gap');
  const pushBox = /** @type {HTMLElement} */ (single.inputs.get('push')?.parentElement);
  pushBox.classList.add('dual-hole-push-box');
  pushBox.prepend(element('span', { className: 'dual-hole-push-caption', text: 'Velmar Offset' }),
    element('span', { className: 'unit-toggle dual-hole-direction', attributes: { role: 'group', 'aria-label': 'Velmar offset direction' }, children: directionButtons }), direction);

  /** @param {Card} card @param {string} driver */
  const setDriver = (card, driver) => {
    card.driver = driver;
    for (const input of card.inputs.values()) {
      input.parentElement?.classList.toggle('is-driver', input.getAttribute(card.driverAttribute) === driver);
    }
  };

  /** @param {Card} card @param {HTMLInputElement} input */
  const takeTypedText = (card, input) => card.lengths.set(input, readFieldInches(input.value, unitOf(input)));

  /**
   * A card's lengths in inches, with a warning for each typed text that is not a number
   * and for negative sizes; fields the driver does not read are left out.
   * @param {Card} card
   */
  const readCard = (card) => {
    /** @type {Record<string, number>} */
    const values = {};
    const problems = [];
    for (const entry of card.fields) {
      const input = /** @type {HTMLInputElement} */ (card.inputs.get(entry.key));
      const { inches, valid } = /** @type {FieldLength} */ (card.lengths.get(input));
      values[entry.key] = inches;
      const read = entry.driver === null || entry.driver === card.driver;
      if (read && !valid) problems.push(`${entry.label} is not a number; it counts as 0.`);
      else if (entry.driver === null && inches < 0) problems.push(`${entry.label} cannot be negative; it counts as 0.`);
    }
    return { values, problems };
  };

  /**
   * Writes every derived dimension into its field but the one being typed in. The driver
   * keeps the length typed, so reading its rounded text back cannot move the layout.
   * @param {Card} card
   * @param {Record<string, number | string | boolean>} layout
   */
  const writeBack = (card, layout) => {
    for (const entry of card.fields) {
      const input = /** @type {HTMLInputElement} */ (card.inputs.get(entry.key));
      const derived = Number(layout[entry.key]);
      if (entry.driver && entry.driver !== card.driver) card.lengths.set(input, { inches: derived, valid: true });
      // A feet-inch text that holds the length already stays as typed.
      const typed = enteredInches(input.value, unitOf(input));
      const kept = typed !== null && Math.abs(typed - derived) < 1e-9;
      if (entry.driver && input !== document.activeElement && !kept) input.value = fieldText(derived, unitOf(input));
      fitToText(input);
      showTextMarks(input);
    }
  };

  /** @param {Card} card @param {string[]} problems @param {boolean} negative @param {string} negativeText */
  const showWarning = (card, problems, negative, negativeText) => {
    const lines = negative ? [negativeText, ...problems] : problems;
    card.warning.textContent = lines.join('\n');
    card.warning.hidden = lines.length === 0;
  };

  const computeSingle = () => {
    const { values, problems } = readCard(single);
    const layout = computeSingleOffset({
      wall: values.wall, diameter: values.diameter, push: values.push, center: values.center, leftEdge: values.leftEdge, rightEdge: values.rightEdge,
      driver: /** @type {import('./offsets_math.js').OffsetDriver} */ (single.driver), direction: direction.value === 'Right' ? 'Right' : 'Left',
    });
    writeBack(single, { ...layout });
    direction.value = layout.direction;
    for (const choice of directionButtons) {
      const active = choice.getAttribute('data-dual-hole-direction') === layout.direction;
      choice.classList.toggle('active', active);
      choice.setAttribute('aria-pressed', String(active));
    }
    showWarning(single, problems, layout.negative, SINGLE_NEGATIVE_WARNING);
    drawCard(single, { kind: 'single', layout });
  };

  const computeDual = () => {
    const { values, problems } = readCard(dual);
    const layout = computeDualOffsets({
      wall: values.wall, leftSize: values.leftSize, rightSize: values.rightSize,
      driver: /** @type {import('./offsets_math.js').SeparationDriver} */ (dual.driver),
      values: {
        gap: values.gap, center: values.center, leftOffset: values.leftOffset, rightOffset: values.rightOffset,
        leftWallCenter: values.leftWallCenter, rightWallCenter: values.rightWallCenter, leftPush: values.leftPush, rightPush: values.rightPush,
      },
    });
    writeBack(dual, { ...layout });
    showWarning(dual, problems, layout.negative, DUAL_NEGATIVE_WARNING);
    drawCard(dual, { kind: 'dual', layout });
  };

  const store = () => {
    /** @type {OffsetsState['inputs']} */
    const inputs = { [DIRECTION_ID]: { value: direction.value, displayUnit: null } };
    for (const card of [single, dual]) {
      for (const [input, length] of card.lengths) inputs[input.id] = { value: input.value, displayUnit: unitOf(input), inches: length.inches };
    }
    try {
      writeStoredJson(OFFSETS_STATE_KEY, {
        inputs,
        separationDriver: dual.driver,
        offsetDriver: single.driver,
        drawingDisplayUnits: { offset: groupUnit(single), separation: groupUnit(dual) },
      });
    } catch (error) {
      console.error('Failed to save offset calculator state:', error);
    }
  };

  const compute = () => {
    computeSingle();
    computeDual();
    store();
  };

  /** @param {Card} card @returns {LengthUnit} */
  const groupUnit = (card) => unitOf(/** @type {HTMLInputElement} */ (card.inputs.get(card.fields[1].key)));
  /** @param {Card} card */
  const wallInput = (card) => /** @type {HTMLInputElement} */ (card.inputs.get('wall'));

  const renderToggles = () => {
    const system = getSettings().unitSystem;
    for (const card of [single, dual]) {
      renderToggle(card.wallToggle, system, unitOf(wallInput(card)));
      renderToggle(card.groupToggle, system, groupUnit(card));
    }
  };

  /**
   * Shows fields in another unit; the lengths they hold stay as they are.
   * @param {HTMLInputElement[]} inputs
   * @param {(input: HTMLInputElement) => LengthUnit} unitFor
   */
  const convertFields = (inputs, unitFor) => {
    for (const input of inputs) {
      const unit = unitFor(input);
      input.value = convertFieldText(input.value, unitOf(input), unit);
      showUnit(input, unit);
    }
  };

  /** @param {OffsetsState} state */
  const apply = (state) => {
    for (const card of [single, dual]) {
      for (const [, input] of card.inputs) {
        const stored = state.inputs[input.id];
        input.value = stored.value;
        showUnit(input, /** @type {LengthUnit} */ (stored.displayUnit));
        card.lengths.set(input, storedLength(stored));
      }
    }
    direction.value = state.inputs[DIRECTION_ID].value;
    setDriver(single, state.offsetDriver);
    setDriver(dual, state.separationDriver);
    renderToggles();
    compute();
  };

  for (const card of [single, dual]) {
    card.stage.addEventListener('input', (event) => onFieldEdit(card, event));
    card.stage.addEventListener('change', (event) => onFieldEdit(card, event));
    card.stage.addEventListener('focusout', () => compute());
    card.wallToggle.addEventListener('click', (event) => {
      const unit = unitChoice(event, 'data-dual-hole-unit');
      if (!unit) return;
      convertFields([wallInput(card)], () => unit);
      renderToggles();
      compute();
    });
    card.groupToggle.addEventListener('click', (event) => {
      const unit = unitChoice(event, 'data-dual-hole-drawing-unit');
      if (!unit) return;
      convertFields([...card.inputs.values()].filter((input) => input !== wallInput(card)), () => unit);
      renderToggles();
      compute();
    });
  }

  /** @param {Card} card @param {Event} event */
  function onFieldEdit(card, event) {
    if (!(event.target instanceof HTMLInputElement)) return;
    takeTypedText(card, event.target);
    showTextMarks(event.target);
    const driver = event.target.getAttribute(card.driverAttribute);
    if (driver) setDriver(card, driver);
    compute();
  }

  /** @param {Event} event @param {string} attribute @returns {LengthUnit | null} */
  function unitChoice(event, attribute) {
    const choice = event.target instanceof Element ? event.target.closest(`[${attribute}]`) : null;
    return choice ? /** @type {LengthUnit} */ (choice.getAttribute(attribute)) : null;
  }

  for (const choice of directionButtons) {
    choice.addEventListener('click', () => {
      direction.value = /** @type {string} */ (choice.getAttribute('data-dual-hole-direction'));
      setDriver(single, 'push');
      compute();
    });
  }
  pane.querySelector('.dual-hole-center-offset-btn')?.addEventListener('click', () => {
    direction.value = 'Left';
    const push = /** @type {HTMLInputElement} */ (single.inputs.get('push'));
    push.value = '0';
    takeTypedText(single, push);
    setDriver(single, 'push');
    compute();
  });
  pane.querySelector('.dual-hole-center-separation-btn')?.addEventListener('click', () => {
    setDriver(dual, 'gap');
    compute();
  });

  onSettingsChanged(({ previous, next }) => {
    if (previous.unitSystem === next.unitSystem) return;
    for (const card of [single, dual]) {
      const small = unitInSystem(card.fields[1], groupUnit(card), next.unitSystem);
      convertFields([...card.inputs.values()], (input) => (input === wallInput(card) ? unitInSystem(card.fields[0], unitOf(input), next.unitSystem) : small));
    }
    renderToggles();
    compute();
  });

  // The fields are sized from the drawing's scale, which follows the stage's width.
  let redraw = 0;
  new ResizeObserver(() => {
    clearTimeout(redraw);
    redraw = window.setTimeout(() => { for (const card of [single, dual]) drawCard(card); }, 50);
  }).observe(cards);

  let stored;
  try {
    stored = readStoredJson(OFFSETS_STATE_KEY);
  } catch (error) {
    console.error('Failed to load offset calculator state:', error);
    try { globalThis.localStorage?.removeItem(OFFSETS_STATE_KEY); } catch { /* storage is unavailable: nothing to remove */ }
  }
  apply(normaliseOffsetsState(stored, getSettings().unitSystem));
}
