// The Coatings and Sealants panels of a workspace (the custom workspace, the manhole
// workspace), and what they give its breakdown.
//
// Wiring:
//   const panels = mountEstimatePanels(container, { idPrefix, onChange });
// `container` is the element the workspace gives (inside its form-state root, so the
// fields' values are captured and restored with the form); `idPrefix` is prepended to
// every element id ("" in the custom workspace); `onChange` runs after any input of either
// panel and after a catalog change, for the workspace to recompute.
//   panels.estimate(structure) → { coatingHeading, sealantHeading, coatingCell(pieceId),
//     sealantCell(pieceId), showsCoating(pieceId), totals }
// with `structure` in inches (see CoatedStructure and SealedStructure): `shape`
// "rectangular" or "round", `tab` ("customs", "tops", "weir-walls"; none for manholes),
// inside length and width, wall, base wall height, base slab, base extension, top slab,
// top extension, mono top height, `risers` [{heightIn}] bottom first, and `jointGapIds`
// ("upper__lower") from the engine result. Piece ids are "base", "riser-" + index, "top".
// A heading of null hides that column; `totals` null means no totals row.
//   panels.openStates() → { coatings_expanded, sealants_expanded } for the form state's
//   extras; panels.applySnapshot(snapshot) from the workspace's applyExtras, after the
//   fields were applied (open states, lists refilled around the restored choices, controls
//   enabled or not); panels.clearAll() for "Clear All"; panels.destroy() stops following
//   the catalogs.
import { element, button, linkStylesheet } from '../../framework/widgets/dom.js';
import { iconElement, setIcon, drawIcons } from '../../framework/widgets/icons.js';
import { stepValue } from '../../framework/measure/rounding.js';
import { getSettings } from '../../framework/settings/settings_store.js';
import { readCoatings, readSealants, onCoatingsChanged, onSealantsChanged } from './catalog_store.js';
import { numberText, storedNumber, DEFAULT_COVERAGE } from './catalog_records.js';
import { coatingPlan } from './coating_plan.js';
import { sealantPlan, effectiveSealant, packageLengthText, panelIncrementOptions } from './sealant_plan.js';
import { estimateColumns } from './breakdown_columns.js';

/** @typedef {import('./coating_plan.js').CoatingSettings} CoatingSettings */
/** @typedef {import('./coating_plan.js').CoatedStructure} CoatedStructure */
/** @typedef {import('./sealant_plan.js').SealedStructure} SealedStructure */
/** @typedef {import('./breakdown_columns.js').EstimateColumns} EstimateColumns */

// Linked as the module loads, so the stylesheet arrives while the workspace is still being built.
linkStylesheet(new URL('./panels.css', import.meta.url).href);

const BASIS_LABELS = /** @type {Record<string, string>} */ ({ inside: 'Inside', midpoint: 'Midpoint', outside: 'Outside' });

/**
 * A panel frame: heading, show/hide toggle and the body.
 * @param {string} idPrefix
 * @param {'coatings' | 'sealants'} kind
 * @param {string} heading
 */
function panelFrame(idPrefix, kind, heading) {
  const toggle = button({ className: 'section-toggle-btn', attributes: { id: `${idPrefix}${kind}-toggle` }, children: [iconElement('plus', 14)] });
  const body = element('div', { className: 'estimate-panel-body', attributes: { id: `${idPrefix}${kind}-body` } });
  const root = element('section', {
    className: `estimate-panel estimate-panel-${kind}`,
    children: [element('div', { className: 'estimate-panel-heading', children: [element('h3', { text: heading }), toggle] }), body],
  });
  let open = false;
  /** @param {boolean} next */
  const setOpen = (next) => {
    open = next;
    body.hidden = !open;
    const label = `${open ? 'Hide' : 'Show'} ${kind}`;
    toggle.title = label;
    toggle.setAttribute('aria-label', label);
    toggle.setAttribute('aria-expanded', String(open));
    const icon = toggle.querySelector('[data-lucide-icon]');
    if (icon) setIcon(icon, open ? 'minus' : 'plus');
  };
  setOpen(false);
  return { root, body, toggle, setOpen, isOpen: () => open };
}

/**
 * @param {string} id
 * @param {string} text
 * @param {boolean} checked
 */
function checkBox(id, text, checked) {
  const input = element('input', { attributes: { id, type: 'checkbox' } });
  input.checked = checked;
  return { input, label: element('label', { className: 'estimate-check', children: [input, text] }) };
}

/**
 * A field with − and + buttons.
 * @param {HTMLInputElement} input
 * @param {string} name "lap", "passes", "coats"
 * @param {(direction: number) => void} onStep
 */
function stepped(input, name, onStep) {
  const decrease = button({ className: 'measurement-step-btn', title: `Decrease ${name}`, children: [iconElement('minus', 14)] });
  const increase = button({ className: 'measurement-step-btn', title: `Increase ${name}`, children: [iconElement('plus', 14)] });
  decrease.addEventListener('click', () => onStep(-1));
  increase.addEventListener('click', () => onStep(1));
  return { decrease, increase, group: element('span', { className: 'estimate-stepper', children: [decrease, input, increase] }) };
}

/**
 * @param {string} text
 * @param {HTMLElement} control
 * @param {string} [forId]
 */
function field(text, control, forId) {
  return element('div', { className: 'estimate-field', children: [
    element('label', { className: 'settings-label', text, attributes: forId ? { for: forId } : {} }), control,
  ] });
}

/**
 * @param {HTMLSelectElement} select
 * @param {{ value: string, label: string }[]} options
 * @param {string} value
 */
function fillSelect(select, options, value) {
  select.replaceChildren(...options.map((option) => new Option(option.label, option.value)));
  select.value = options.some((option) => option.value === value) ? value : options[0]?.value ?? '';
}

/** @param {string} text the whole number ≥ 1 a text holds, else null */
function wholeAtLeastOne(text) {
  const value = Math.round(storedNumber(text));
  return Number.isFinite(value) && value >= 1 ? value : null;
}

/**
 * Builds both panels into `container`.
 * @param {HTMLElement} container
 * @param {{ idPrefix?: string, onChange?: () => void }} [options]
 */
export function mountEstimatePanels(container, { idPrefix = '', onChange = () => {} } = {}) {
  const id = (/** @type {string} */ name) => `${idPrefix}${name}`;

  // Coatings
  const coatings = panelFrame(idPrefix, 'coatings', 'Coatings');
  const coatingProduct = element('select', { attributes: { id: id('coating-product'), 'aria-label': 'Coating' } });
  const coverage = element('input', { attributes: { id: id('coating-coverage'), type: 'hidden', value: String(DEFAULT_COVERAGE) } });
  const coverageDisplay = element('span', { className: 'estimate-value', attributes: { id: id('coating-coverage-display') }, text: String(DEFAULT_COVERAGE) });
  const inside = checkBox(id('coating-inside'), 'Inside', true);
  const outside = checkBox(id('coating-outside'), 'Outside', true);
  const coats = element('input', { className: 'estimate-number', attributes: { id: id('coating-coats'), type: 'number', min: '1', step: '1', value: '1', 'aria-label': 'coats' } });
  const squareFootage = checkBox(id('coating-square-footage-only'), 'Square Footage Only', false);
  const outsideTop = checkBox(id('coating-include-outside-top'), 'Include Top of Top', false);
  const underBottom = checkBox(id('coating-include-under-bottom'), 'Include Underside of Base', false);
  const insideTopUnderside = checkBox(id('coating-include-inside-top-underside'), 'Include Underside of Top', false);
  const setCoats = (/** @type {number} */ value) => { coats.value = String(value); };
  const coatsStepper = stepped(coats, 'coats', (direction) => {
    setCoats(Math.max(1, (wholeAtLeastOne(coats.value) ?? 1) + direction));
    onChange();
  });
  coatings.body.append(
    element('div', { className: 'estimate-row', children: [
      field('Coating', coatingProduct, id('coating-product')),
      field('Coverage', element('span', { className: 'estimate-readout', children: [coverage, coverageDisplay, ' SF per gallon'] })),
    ] }),
    element('div', { className: 'estimate-row', children: [
      element('div', { className: 'estimate-checks', children: [inside.label, outside.label] }),
      field('Coats', coatsStepper.group, id('coating-coats')),
    ] }),
    element('div', { className: 'estimate-checks', children: [squareFootage.label, outsideTop.label, underBottom.label, insideTopUnderside.label] }),
  );
  const coatingControls = [inside.input, outside.input, coats, coatsStepper.decrease, coatsStepper.increase,
    squareFootage.input, outsideTop.input, underBottom.input, insideTopUnderside.input];

  // Sealants
  const sealants = panelFrame(idPrefix, 'sealants', 'Sealants');
  const sealantProduct = element('select', { attributes: { id: id('sealant-product'), 'aria-label': 'Sealant' } });
  const unitType = element('select', { attributes: { id: id('sealant-unit-type'), 'aria-label': 'Unit' } });
  fillSelect(unitType, [{ value: 'roll', label: 'Roll' }, { value: 'box', label: 'Box' }], 'roll');
  // The buttons show the choice; the select carries it in the form state.
  unitType.hidden = true;
  const unitButtons = ['roll', 'box'].map((value) => button({
    className: 'unit-toggle-btn', text: value === 'roll' ? 'Roll' : 'Box', attributes: { 'data-sealant-package-value': value },
  }));
  const lengthDisplay = element('span', { className: 'estimate-value', attributes: { id: id('sealant-length-display') }, text: '-' });
  const unitLabel = element('span', { attributes: { id: id('sealant-unit-label') }, text: 'ft per unit' });
  const lap = element('input', { className: 'estimate-number', attributes: { id: id('sealant-lap'), type: 'text', inputmode: 'decimal', value: '0', 'aria-label': 'Lap' } });
  const passes = element('input', { className: 'estimate-number', attributes: { id: id('sealant-passes'), type: 'number', min: '1', step: '1', value: '1', 'aria-label': 'Passes' } });
  const basisDisplay = element('span', { className: 'estimate-value', attributes: { id: id('sealant-basis-display') }, text: '-' });
  const method = element('select', { attributes: { id: id('sealant-rounding-method'), 'aria-label': 'Round' } });
  fillSelect(method, [{ value: 'nearest', label: 'Nearest' }, { value: 'up', label: 'Up' }, { value: 'down', label: 'Down' }], 'nearest');
  const increment = element('select', { attributes: { id: id('sealant-rounding-increment'), 'aria-label': 'Increment' } });
  const customIncrement = element('input', { attributes: { id: id('sealant-rounding-custom'), type: 'number', value: '1' } });
  customIncrement.hidden = true;
  customIncrement.disabled = true;
  const stepField = (/** @type {HTMLInputElement} */ input, /** @type {number} */ direction) => {
    const current = storedNumber(input.value);
    input.value = numberText(stepValue(Number.isFinite(current) ? current : 0, 1, direction, input === passes ? 1 : 0));
    onChange();
  };
  const lapStepper = stepped(lap, 'lap', (direction) => stepField(lap, direction));
  const passesStepper = stepped(passes, 'passes', (direction) => stepField(passes, direction));
  sealants.body.append(
    element('div', { className: 'estimate-row', children: [
      field('Sealant', sealantProduct, id('sealant-product')),
      field('Unit', element('span', { className: 'estimate-readout', children: [
        unitType, element('span', { className: 'unit-toggle', attributes: { role: 'group', 'aria-label': 'Sealant package unit' }, children: unitButtons }),
      ] })),
      field('Length', element('span', { className: 'estimate-readout', children: [lengthDisplay, ' ', unitLabel] })),
    ] }),
    element('div', { className: 'estimate-row', children: [
      field('Lap', element('span', { className: 'estimate-readout', children: [lapStepper.group, element('span', { className: 'estimate-mark', text: '"' })] }), id('sealant-lap')),
      field('Passes', passesStepper.group, id('sealant-passes')),
      field('Perimeter', basisDisplay),
    ] }),
    element('div', { className: 'estimate-row', children: [
      field('Round', method, id('sealant-rounding-method')),
      field('Increment', element('span', { className: 'estimate-readout', children: [increment, customIncrement] }), id('sealant-rounding-increment')),
    ] }),
  );
  const sealantControls = [unitType, ...unitButtons, lap, passes, lapStepper.decrease, lapStepper.increase,
    passesStepper.decrease, passesStepper.increase, method, increment];

  container.append(coatings.root, sealants.root);
  drawIcons(container);

  const selectedSealant = () => readSealants().find((s) => s.id === sealantProduct.value) ?? null;

  function fillCoatings() {
    const list = readCoatings();
    fillSelect(coatingProduct, [{ value: '', label: 'No Coating' }, ...list.map((c) => ({ value: c.id, label: c.name }))], coatingProduct.value);
    const chosen = list.find((c) => c.id === coatingProduct.value);
    const value = chosen ? chosen.coverage : DEFAULT_COVERAGE;
    coverage.value = String(value);
    coverageDisplay.textContent = numberText(value);
    for (const control of coatingControls) control.disabled = !chosen;
    coatings.body.dataset.materialEmpty = String(!chosen);
    coatingProduct.classList.toggle('is-empty-selection', !chosen);
  }

  function drawUnit() {
    const sealant = selectedSealant();
    const unit = unitType.value === 'box' ? 'box' : 'roll';
    unitButtons.forEach((node) => {
      const active = node.dataset.sealantPackageValue === unit;
      node.classList.toggle('active', active);
      node.setAttribute('aria-pressed', String(active));
    });
    lengthDisplay.textContent = packageLengthText(sealant, unit);
    unitLabel.textContent = sealant ? `ft per ${unit}` : 'ft per unit';
  }

  /**
   * @param {{ reset?: boolean, increment?: string }} [options] `reset`: the catalog's lap and rounding replace
   *   the panel's; `increment`: the increment to keep (a restored one the list may not offer yet)
   */
  function fillSealants({ reset = false, increment: kept = increment.value } = {}) {
    const list = readSealants();
    fillSelect(sealantProduct, [{ value: '', label: 'No Sealant' }, ...list.map((s) => ({ value: s.id, label: s.name }))], sealantProduct.value);
    const sealant = selectedSealant();
    for (const control of sealantControls) control.disabled = !sealant;
    sealants.body.dataset.materialEmpty = String(!sealant);
    sealantProduct.classList.toggle('is-empty-selection', !sealant);
    if (!sealant) {
      lap.value = '0';
      method.value = 'nearest';
    } else if (reset) {
      lap.value = numberText(sealant.lapInches);
      method.value = sealant.roundingMethod;
    }
    const current = !sealant ? 'whole' : reset ? sealant.roundingIncrement : kept;
    const { options, value } = panelIncrementOptions({
      globalIncrements: getSettings().customOptions.sealantRoundingIncrement, catalog: list, selected: sealant, current,
    });
    fillSelect(increment, options, value);
    basisDisplay.textContent = sealant ? BASIS_LABELS[sealant.perimeterBasis] ?? '-' : '-';
    drawUnit();
  }

  /** @param {Event} event */
  const changed = (event) => {
    const target = event.target;
    if (target === coatingProduct) fillCoatings();
    else if (target === sealantProduct) fillSealants({ reset: true });
    else if (target === unitType) drawUnit();
    else if (target === coats) setCoats(wholeAtLeastOne(coats.value) ?? 1);
    onChange();
  };
  coatings.body.addEventListener('change', changed);
  sealants.body.addEventListener('change', changed);
  coatings.body.addEventListener('input', (event) => { if (event.target === coats) onChange(); });
  sealants.body.addEventListener('input', (event) => { if (event.target === lap || event.target === passes) onChange(); });
  lap.addEventListener('blur', () => {
    const value = storedNumber(lap.value);
    lap.value = numberText(Number.isFinite(value) && value >= 0 ? value : selectedSealant()?.lapInches ?? 0);
    onChange();
  });
  passes.addEventListener('blur', () => {
    passes.value = String(wholeAtLeastOne(passes.value) ?? 1);
    onChange();
  });
  unitButtons.forEach((node) => node.addEventListener('click', () => {
    unitType.value = node.dataset.sealantPackageValue ?? 'roll';
    drawUnit();
    onChange();
  }));
  coatings.toggle.addEventListener('click', () => coatings.setOpen(!coatings.isOpen()));
  sealants.toggle.addEventListener('click', () => sealants.setOpen(!sealants.isOpen()));

  const stopCoatings = onCoatingsChanged(() => { fillCoatings(); onChange(); });
  const stopSealants = onSealantsChanged(() => { fillSealants(); onChange(); });
  fillCoatings();
  fillSealants();

  /** @returns {CoatingSettings} */
  function coatingSettings() {
    const value = storedNumber(coverage.value);
    return {
      enabled: coatingProduct.value !== '' && readCoatings().some((c) => c.id === coatingProduct.value),
      inside: inside.input.checked,
      outside: outside.input.checked,
      coats: wholeAtLeastOne(coats.value) ?? 1,
      squareFootageOnly: squareFootage.input.checked,
      includeInsideTopUnderside: insideTopUnderside.input.checked,
      includeOutsideTop: outsideTop.input.checked,
      includeUnderBottom: underBottom.input.checked,
      coverage: Number.isFinite(value) && value > 0 ? value : DEFAULT_COVERAGE,
    };
  }

  function currentSealant() {
    const sealant = selectedSealant();
    return sealant && effectiveSealant(sealant, {
      roundingMethod: method.value, roundingIncrement: increment.value, lapInches: lap.value, passes: passes.value,
    });
  }

  return {
    coatingSettings,
    effectiveSealant: currentSealant,
    unitType: () => (unitType.value === 'box' ? 'box' : 'roll'),
    /**
     * @param {CoatedStructure & SealedStructure} structure
     * @returns {EstimateColumns}
     */
    estimate(structure) {
      const settings = coatingSettings();
      return estimateColumns(coatingPlan(structure, settings), settings, sealantPlan(structure, currentSealant(), unitType.value));
    },
    openStates: () => ({ coatings_expanded: coatings.isOpen(), sealants_expanded: sealants.isOpen() }),
    /**
     * After the form state's fields were applied: the open states, the lists refilled
     * around the restored choices, the controls enabled or not.
     * @param {{ fields?: Record<string, unknown> } & Record<string, unknown>} snapshot
     */
    applySnapshot(snapshot) {
      coatings.setOpen(snapshot.coatings_expanded === true);
      sealants.setOpen(snapshot.sealants_expanded === true);
      const restored = /** @type {{ value?: unknown } | undefined} */ (snapshot.fields?.['sealant-rounding-increment'])?.value;
      fillCoatings();
      fillSealants(typeof restored === 'string' ? { increment: restored } : {});
    },
    clearAll() {
      inside.input.checked = true;
      outside.input.checked = true;
      setCoats(1);
      for (const box of [squareFootage, outsideTop, underBottom, insideTopUnderside]) box.input.checked = false;
      fillCoatings();
      coatings.setOpen(false);
      sealantProduct.value = '';
      unitType.value = 'roll';
      lap.value = '0';
      passes.value = '1';
      method.value = 'nearest';
      increment.value = 'whole';
      customIncrement.value = '1';
      fillSealants();
      sealants.setOpen(false);
    },
    destroy() {
      stopCoatings();
      stopSealants();
    },
  };
}
