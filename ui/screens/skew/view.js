// The Skew tab's inputs, results and plan drawing. Inputs are the shared measurement
// fields (the angle a plain number field dressed the same way); every input recomputes,
// redraws and stores the record, and never rewrites the field being typed in.
import { element, button, byId, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement } from '../../framework/widgets/icons.js';
import { enhanceMeasurementField, refreshMeasurementField, unitSelectOf } from '../../framework/measure/measurement_field.js';
import { lengthJump } from '../../framework/settings/settings_model.js';
import { LENGTH_UNITS, SYSTEM_LENGTH_UNITS, inchesPerUnit } from '../../framework/measure/units.js';
import { leadingNumber, readLeadingNumber, stepValue } from '../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../framework/measure/length_entry.js';
import { isShowableNumber } from '../../framework/measure/formatting.js';
import { getSettings, onSettingsChanged } from '../../framework/settings/settings_store.js';
import { readStoredJson, writeStoredJson } from '../../framework/state/local_store.js';
import { SKEW_STATE_KEY } from './defaults.js';
import {
  LENGTH_FIELDS, SKEW_UNITS, clearedSkewState, computeSkew, formatSkewAngle, formatSkewLength, normaliseSkewState,
  convertFieldText, readFieldNumber, trimmedNumber, unitAfterChange,
} from './skew_model.js';
import { skewDrawing } from './skew_drawing.js';

/** @typedef {import('./skew_model.js').SkewState} SkewState */
/** @typedef {import('../../framework/measure/units.js').LengthUnit} LengthUnit */
/** @typedef {{ loadSavedState: () => void }} SkewView */

const SVG_NS = 'http://www.w3.org/2000/svg';

/** Stored key → element id, label and the words of its step buttons' titles. */
const FIELD_TEXTS = {
  holeSize: { id: 'pipe-skew-hole-size', label: 'Opening Width', step: 'opening width' },
  clearance: { id: 'pipe-skew-clearance', label: 'Add Each Side', step: 'added opening width' },
  wallThickness: { id: 'pipe-skew-wall-thickness', label: 'Wall Thickness', step: 'wall thickness' },
  angle: { id: 'pipe-skew-angle', label: 'Entry Angle', step: 'entry angle' },
  rounding: { id: 'pipe-skew-rounding', label: 'Minimum Wall Rounding', step: 'minimum wall rounding' },
};

/**
 * @param {string} tag
 * @param {Record<string, string | number>} [attributes]
 * @param {(Node | string)[]} [children]
 */
function svg(tag, attributes = {}, children = []) {
  const node = document.createElementNS(SVG_NS, tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
  node.append(...children);
  return node;
}

/** @param {HTMLElement} field @param {string} words @param {string} target */
function nameStepButtons(field, words, target) {
  const [decrease, increase] = /** @type {NodeListOf<HTMLButtonElement>} */ (field.querySelectorAll('.measurement-step-btn'));
  for (const [stepButton, verb, direction] of /** @type {const} */ ([[decrease, 'Decrease', '-1'], [increase, 'Increase', '1']])) {
    stepButton.title = `${verb} ${words}`;
    stepButton.setAttribute('aria-label', stepButton.title);
    stepButton.setAttribute('data-pipe-skew-step-target', target);
    stepButton.setAttribute('data-pipe-skew-step-direction', direction);
  }
}

/**
 * @param {string} key a stored value key
 * @param {HTMLElement} control
 */
function fieldRow(key, control) {
  const { id, label } = FIELD_TEXTS[/** @type {keyof typeof FIELD_TEXTS} */ (key)];
  return element('div', { className: 'pipe-skew-field', children: [element('label', { className: 'pipe-skew-label', text: label, attributes: { for: id } }), control] });
}

/** The angle: a number field with the measurement fields' look. */
function angleField() {
  const { id, step } = FIELD_TEXTS.angle;
  const input = element('input', { className: 'measurement-input pipe-skew-angle-input', attributes: { id, type: 'text', inputmode: 'decimal', autocomplete: 'off', spellcheck: 'false' } });
  const stepButton = (/** @type {'Decrease' | 'Increase'} */ verb, /** @type {-1 | 1} */ direction) => {
    const node = button({ className: 'measurement-step-btn', title: `${verb} ${step}`, attributes: { 'data-pipe-skew-step-target': id, 'data-pipe-skew-step-direction': String(direction) }, children: [iconElement(direction < 0 ? 'minus' : 'plus', 14)] });
    node.tabIndex = -1;
    return node;
  };
  input.addEventListener('focus', () => input.select());
  const box = element('span', { className: 'measurement-box', children: [input, element('span', { className: 'measurement-symbol', text: '°', attributes: { 'aria-hidden': 'true' } })] });
  return { input, field: element('span', { className: 'measurement-field', children: [stepButton('Decrease', -1), box, stepButton('Increase', 1)] }) };
}

/**
 * A length field: the number input and its unit select, enhanced into the shared field.
 * @param {string} key
 */
function lengthField(key) {
  const { id, step } = FIELD_TEXTS[/** @type {keyof typeof FIELD_TEXTS} */ (key)];
  const input = element('input', { attributes: { id, type: 'number' } });
  const select = element('select', { attributes: { id: `${id}-unit`, 'aria-label': `${FIELD_TEXTS[/** @type {keyof typeof FIELD_TEXTS} */ (key)].label} unit` } });
  const control = element('div', { className: 'pipe-skew-control', children: [input, select] });
  return { input, select, control, step, id };
}

/** @param {string} id @param {string} label */
function resultTile(id, label, labelId = '') {
  const value = element('output', { className: 'pipe-skew-result-value', attributes: { id } });
  const caption = element('span', { className: 'pipe-skew-result-label', text: label, attributes: labelId ? { id: labelId } : {} });
  return { value, caption, tile: element('div', { className: 'pipe-skew-result', children: [caption, value] }) };
}

/**
 * Fills the pane and answers the hook that applies the stored record.
 * @param {HTMLElement} pane
 * @returns {SkewView}
 */
export function buildSkewView(pane) {
  linkStylesheet(new URL('./skew.css', import.meta.url).href);

  const lengths = Object.fromEntries(LENGTH_FIELDS.map(([key]) => [key, lengthField(key)]));
  const angle = angleField();
  const inputs = element('div', { className: 'pipe-skew-inputs', children: [
    fieldRow('holeSize', lengths.holeSize.control), fieldRow('clearance', lengths.clearance.control),
    fieldRow('wallThickness', lengths.wallThickness.control), fieldRow('angle', angle.field), fieldRow('rounding', lengths.rounding.control),
  ] });

  const size = resultTile('pipe-skew-calculated-size', 'Calculated Size');
  const secondary = resultTile('pipe-skew-calculated-feet', 'Calculated Feet', 'pipe-skew-calculated-secondary-label');
  const minimum = resultTile('pipe-skew-minimum-size', 'Minimum Wall Size');
  const skewAngle = resultTile('pipe-skew-effective-angle', 'Skew Angle');
  minimum.tile.classList.add('pipe-skew-result-main');
  const results = element('div', { className: 'pipe-skew-results', children: [size.tile, secondary.tile, minimum.tile, skewAngle.tile] });
  const warning = element('p', { className: 'pipe-skew-warning', attributes: { id: 'pipe-skew-warning', role: 'status' } });

  const layer = svg('g', { id: 'pipe-skew-drawing-layer' });
  const drawing = svg('svg', { id: 'pipe-skew-drawing', class: 'pipe-skew-drawing', viewBox: '0 0 760 500', role: 'img', 'aria-label': 'Wall in plan with the skewed opening' }, [
    svg('defs', {}, [
      svg('pattern', { id: 'pipe-skew-wall-pattern', width: 10, height: 10, patternUnits: 'userSpaceOnUse', patternTransform: 'rotate(45)' }, [
        svg('rect', { width: 10, height: 10, class: 'pipe-skew-hatch-ground' }),
        svg('line', { x1: 0, y1: 0, x2: 0, y2: 10, class: 'pipe-skew-hatch-line' }),
      ]),
      svg('marker', { id: 'pipe-skew-arrow', viewBox: '0 0 10 10', refX: 9, refY: 5, markerWidth: 7, markerHeight: 7, orient: 'auto-start-reverse' }, [
        svg('path', { d: 'M0 1 L9 5 L0 9 z', class: 'pipe-skew-arrowhead' }),
      ]),
    ]),
    layer,
  ]);

  const clear = button({ className: 'btn pipe-skew-clear', attributes: { id: 'clear-pipe-skew-btn' }, children: [iconElement('rotate-ccw', 14), element('span', { text: 'Clear All' })] });
  (pane.querySelector('.panel-header-actions') ?? pane.querySelector('.panel-header') ?? pane).append(clear);

  pane.append(element('div', { className: 'pipe-skew-layout', children: [
    element('div', { className: 'pipe-skew-side', children: [inputs, results, warning] }),
    element('figure', { className: 'pipe-skew-figure', children: [drawing] }),
  ] }));

  const system = () => getSettings().unitSystem;
  for (const [key] of LENGTH_FIELDS) {
    const { input, select, step, id } = lengths[key];
    select.append(...SYSTEM_LENGTH_UNITS[system()].map((unit) => new Option(LENGTH_UNITS[unit].label, unit)));
    enhanceMeasurementField(input, select);
    nameStepButtons(/** @type {HTMLElement} */ (input.closest('.measurement-field')), step, id);
  }

  /** @returns {SkewState} */
  const readState = () => ({
    holeSize: lengths.holeSize.input.value, holeSizeUnit: /** @type {LengthUnit} */ (lengths.holeSize.select.value),
    wallThickness: lengths.wallThickness.input.value, wallThicknessUnit: /** @type {LengthUnit} */ (lengths.wallThickness.select.value),
    angle: angle.input.value,
    clearance: lengths.clearance.input.value, clearanceUnit: /** @type {LengthUnit} */ (lengths.clearance.select.value),
    rounding: lengths.rounding.input.value, roundingUnit: /** @type {LengthUnit} */ (lengths.rounding.select.value),
  });

  /** @param {SkewState} state */
  const applyState = (state) => {
    angle.input.value = state.angle;
    for (const [key, unitKey] of LENGTH_FIELDS) {
      lengths[key].input.value = state[key];
      lengths[key].select.value = state[unitKey];
      refreshMeasurementField(lengths[key].input);
    }
  };

  // What the fields showed at the last computation: a unit change converts from it.
  let shown = readState();

  /** @param {boolean} save */
  const recompute = (save) => {
    const state = readState();
    shown = state;
    const problems = [];
    /** @param {keyof typeof FIELD_TEXTS} key @param {string} unit */
    const inches = (key, unit) => {
      const { value, problem } = readFieldNumber(state[key], unit);
      if (problem) problems.push(FIELD_TEXTS[key].label + problem);
      return value * inchesPerUnit(unit);
    };
    const widthIn = inches('holeSize', state.holeSizeUnit);
    const clearanceIn = inches('clearance', state.clearanceUnit);
    const thicknessIn = inches('wallThickness', state.wallThicknessUnit);
    // An empty rounding field rounds to one of its unit.
    const roundingIn = state.rounding.trim() === '' ? inchesPerUnit(state.roundingUnit) : inches('rounding', state.roundingUnit);
    const angleValue = state.angle.trim() === '' ? 0 : leadingNumber(state.angle);
    if (!Number.isFinite(angleValue)) problems.push(`${FIELD_TEXTS.angle.label} must be a valid number`);
    else if (angleValue < 0 || angleValue > 360) problems.push(`${FIELD_TEXTS.angle.label} must be between 0 and 360`);

    const result = computeSkew({ widthIn, thicknessIn, clearanceIn, roundingIn, angle: Number.isFinite(angleValue) ? angleValue : 0 });
    const finite = [result.calculatedIn, result.minimumIn].every(isShowableNumber);
    if (!finite) problems.push('The sizes are too large to compute');
    const metric = system() === 'metric';
    size.value.textContent = formatSkewLength(result.calculatedIn, metric ? 'millimeters' : 'inches');
    secondary.caption.textContent = metric ? 'Calculated Meters' : 'Calculated Feet';
    secondary.value.textContent = formatSkewLength(result.calculatedIn, metric ? 'meters' : 'feet');
    minimum.value.textContent = formatSkewLength(result.minimumIn, state.roundingUnit);
    skewAngle.value.textContent = formatSkewAngle(result.skew);
    warning.textContent = problems.join('. ');
    warning.hidden = problems.length === 0;

    // The shared fields fit their text; the angle does the same.
    angle.input.style.width = `${Math.max(1, state.angle.length) + 0.5}ch`;
    for (const field of pane.querySelectorAll('.pipe-skew-field .measurement-field')) {
      const input = field.querySelector('input');
      if (input) field.classList.toggle('is-zero-measurement', readFieldNumber(input.value, unitSelectOf(input)?.value).value <= 0);
    }
    layer.replaceChildren(...(finite ? drawPlan(state, { widthIn, thicknessIn, clearanceIn }, result) : []));
    if (save) saveState(state);
  };

  // Every minus/plus here steps within its field's limits and writes the field's decimals
  // (the shared fields' own stepping knows neither the rounding's 0.01 nor the decimals).
  pane.addEventListener('click', (event) => {
    const stepButton = event.target instanceof Element ? event.target.closest('[data-pipe-skew-step-target]') : null;
    if (!stepButton) return;
    event.stopPropagation();
    const input = byId(/** @type {string} */ (stepButton.getAttribute('data-pipe-skew-step-target')), HTMLInputElement);
    const direction = Number(stepButton.getAttribute('data-pipe-skew-step-direction'));
    const current = readLeadingNumber(input.value);
    if (input === angle.input) {
      input.value = trimmedNumber(stepValue(current, 1, direction, 0, 360), 1);
    } else {
      const unit = /** @type {LengthUnit} */ (unitSelectOf(input)?.value);
      const minimum = input === lengths.rounding.input ? 0.01 : 0;
      input.value = trimmedNumber(stepValue(lengthFieldValue(input.value, unit, readLeadingNumber), lengthJump(getSettings(), unit), direction, minimum), SKEW_UNITS[unit].fieldDecimals);
      refreshMeasurementField(input);
    }
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }, true);
  pane.addEventListener('input', (event) => {
    if (event.target instanceof HTMLInputElement && event.target.closest('.pipe-skew-inputs')) recompute(true);
  });
  // The shared field converts with the Settings rounding (152.4 mm would become 15 cm);
  // this tab converts the text it showed with the new unit's field decimals instead.
  pane.addEventListener('change', (event) => {
    const entry = LENGTH_FIELDS.find(([key]) => lengths[key].select === event.target);
    if (!entry) return;
    const [key, unitKey, kind] = entry;
    const { input, select } = lengths[key];
    const unit = unitAfterChange(shown[unitKey], /** @type {LengthUnit} */ (select.value), kind);
    if (unit !== shown[unitKey]) {
      input.value = convertFieldText(shown[key], shown[unitKey], unit);
      select.value = unit;
      refreshMeasurementField(input);
    }
    recompute(true);
  });
  clear.addEventListener('click', () => {
    applyState(clearedSkewState(system()));
    recompute(true);
  });
  // The fields follow a unit-system switch through their change events; the labels here.
  onSettingsChanged(({ previous, next }) => {
    if (previous.unitSystem !== next.unitSystem) recompute(false);
  });

  applyState(clearedSkewState(system()));
  recompute(false);
  return {
    loadSavedState() {
      let stored;
      try {
        stored = readStoredJson(SKEW_STATE_KEY);
      } catch (error) {
        console.error('Failed to load pipe skew state:', error);
      }
      applyState(normaliseSkewState(stored, system()));
      recompute(true);
    },
  };
}

/** @param {SkewState} state */
function saveState(state) {
  try {
    writeStoredJson(SKEW_STATE_KEY, state);
  } catch (error) {
    console.error('Failed to save pipe skew state:', error);
  }
}

/**
 * The wall in plan, the turned pipe, the dimensions and the angle.
 * @param {SkewState} state
 * @param {{ widthIn: number, thicknessIn: number, clearanceIn: number }} sizes
 * @param {import('./skew_model.js').SkewResult} result
 */
function drawPlan(state, sizes, result) {
  const plan = skewDrawing({ ...sizes, calculatedIn: result.calculatedIn, skew: result.skew });
  const { band, pipe, centre, opening, arc } = plan;
  const dimensionX = band.left - 80;
  const text = (/** @type {string} */ content, /** @type {Record<string, string | number>} */ attributes) => svg('text', attributes, [content]);
  const turn = `rotate(${pipe.rotate} ${centre.x} ${centre.y})`;

  const nodes = [
    svg('rect', { x: band.left, y: band.top, width: band.right - band.left, height: band.height, rx: 2, class: 'pipe-skew-wall', fill: 'url(#pipe-skew-wall-pattern)' }),
    svg('g', { transform: turn }, [
      svg('rect', { x: centre.x - pipe.length / 2, y: centre.y - pipe.width / 2, width: pipe.length, height: pipe.width, rx: 3, class: 'pipe-skew-pipe' }),
      svg('line', { x1: centre.x - 211, y1: centre.y, x2: centre.x + 211, y2: centre.y, class: 'pipe-skew-centre-line' }),
    ]),
    // Wall thickness, 20 above the band.
    svg('line', { x1: band.left, y1: band.top - 30, x2: band.left, y2: band.top - 10, class: 'pipe-skew-extension' }),
    svg('line', { x1: band.right, y1: band.top - 30, x2: band.right, y2: band.top - 10, class: 'pipe-skew-extension' }),
    svg('line', { x1: band.left, y1: band.top - 20, x2: band.right, y2: band.top - 20, class: 'pipe-skew-dimension', 'marker-start': 'url(#pipe-skew-arrow)', 'marker-end': 'url(#pipe-skew-arrow)' }),
    text(formatSkewLength(sizes.thicknessIn, state.wallThicknessUnit), { x: centre.x, y: band.top - 26, class: 'pipe-skew-drawing-label', 'text-anchor': 'middle' }),
    // The opening along the wall, with its dimension 80 left of the band.
    ...[opening.top, opening.bottom].flatMap((y) => [
      svg('line', { x1: band.left, y1: y, x2: band.right, y2: y, class: 'pipe-skew-opening-edge' }),
      svg('line', { x1: band.left - 4, y1: y, x2: dimensionX - 6, y2: y, class: 'pipe-skew-extension' }),
    ]),
    svg('line', { x1: dimensionX, y1: opening.top, x2: dimensionX, y2: opening.bottom, class: 'pipe-skew-dimension', 'marker-start': 'url(#pipe-skew-arrow)', 'marker-end': 'url(#pipe-skew-arrow)' }),
    text(formatSkewLength(result.requiredIn, state.holeSizeUnit), { x: dimensionX - 8, y: (opening.top + opening.bottom) / 2, class: 'pipe-skew-drawing-label pipe-skew-label-strong', 'text-anchor': 'end', 'dominant-baseline': 'middle' }),
    text(formatSkewLength(sizes.widthIn, state.holeSizeUnit), { x: plan.widthLabel.x, y: plan.widthLabel.y - 6, class: 'pipe-skew-drawing-label pipe-skew-pipe-label', 'text-anchor': 'middle', transform: `rotate(${pipe.rotate} ${plan.widthLabel.x} ${plan.widthLabel.y})` }),
    ...angleMark(arc, result.skew),
    text(`${trimmedNumber(result.entryAngle, 1)}° Entry`, { x: 364, y: 486, class: 'pipe-skew-caption', 'text-anchor': 'end' }),
    text(`Use ${trimmedNumber(result.wallDirection, 0)}° Wall`, { x: 400, y: 486, class: 'pipe-skew-caption' }),
  ];
  return nodes;
}

/**
 * The reference line and the arc from it to the pipe; small angles get two short arcs
 * pointing in from outside, with the label outside the radius.
 * @param {import('./skew_drawing.js').SkewDrawing['arc']} arc
 * @param {number} skew
 */
function angleMark(arc, skew) {
  const { origin, radius } = arc;
  const point = (/** @type {number} */ angle) => `${origin.x + radius * Math.cos(angle)} ${origin.y - radius * Math.sin(angle)}`;
  // Screen y grows downwards, so a counter-clockwise turn on screen is sweep flag 0.
  const arcPath = (/** @type {number} */ from, /** @type {number} */ to) => `M ${point(from)} A ${radius} ${radius} 0 0 ${to > from ? 0 : 1} ${point(to)}`;
  const radians = (skew * Math.PI) / 180;
  const arrows = { class: 'pipe-skew-angle-arc', 'marker-end': 'url(#pipe-skew-arrow)' };
  const paths = arc.outside
    ? [svg('path', { d: arcPath(-arc.sweep, 0), ...arrows }), svg('path', { d: arcPath(radians + arc.sweep, radians), ...arrows })]
    : skew > 0 ? [svg('path', { d: arcPath(radians / 2, 0), ...arrows }), svg('path', { d: arcPath(radians / 2, radians), ...arrows })] : [];
  return [
    svg('line', { x1: origin.x, y1: origin.y, x2: origin.x + radius + 12, y2: origin.y, class: 'pipe-skew-reference' }),
    ...paths,
    svg('text', { x: arc.label.x, y: arc.label.y, class: 'pipe-skew-drawing-label pipe-skew-angle-label', 'text-anchor': 'middle', 'dominant-baseline': 'middle' }, [formatSkewAngle(skew)]),
  ];
}
