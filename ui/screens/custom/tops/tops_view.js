// The Tops tab's placement: for every top-opening row its location, offsets and steps; the
// hole spec with its copy button, the Velmar setup row and warning, the drawing and its DXF
// export. The workspace calls `update()` on every input change of the Tops tab.
import { element, button, linkStylesheet } from '../../../framework/widgets/dom.js';
import { iconElement, drawIcons } from '../../../framework/widgets/icons.js';
import { confirmDialog, messageDialog, promptDialog } from '../../../framework/widgets/dialog.js';
import { measurementInches, refreshMeasurementField, unitSelectOf } from '../../../framework/measure/measurement_field.js';
import { inchesPerUnit, lengthUnitSymbol } from '../../../framework/measure/units.js';
import { formatTrimmed, readLeadingNumber } from '../../../framework/measure/rounding.js';
import { readStoredJsonOr, writeStoredJson } from '../../../framework/state/local_store.js';
import {
  topGeometry, holeRoundingStep, holeSpecText, roundOffset, zeroSide, ZERO_SIDE_EDGES, velmarOrientation, velmarSwapsSizes,
} from './placement.js';
import { resolveRowPlacement, savedPlacement } from './row_placement.js';
import {
  TOP_HOLE_LOCATION_PRESETS_KEY, locationPresetLists, locationOptions, keptLocation,
  addLocationPreset, saveLocationPreset, renameLocationPreset, removalQuestion, offsetDescription,
} from './locations.js';
import { stepWalls, stepPoint, stepPillText, stepListLabel } from './steps.js';
import { topDrawingMarkup, DRAWING_WIDTH } from './drawing.js';
import { placementControls, STEP_WALLS } from './placement_row.js';
import { copyTooltipButton } from './copy_button.js';
import { createDxfExport } from './dxf_export.js';
import { SPECIAL_SIZE } from '../../../components/structure_size_presets/size_presets.js';

/** @typedef {import('./locations.js').LocationPresetLists} LocationPresetLists */
/** @typedef {import('./placement_row.js').PlacementControls} PlacementControls */
/** @typedef {{ shape: string, wallThicknessIn: number, topExtensionIn: number, insideSide1In: number, insideSide2In: number }} TopInput */

linkStylesheet(new URL('./tops.css', import.meta.url).href);

const SVG_NS = 'http://www.w3.org/2000/svg';
const STEP_MOVE_IN = 1;
const EDGE_WORDS = /** @type {Record<string, string>} */ ({ top: 'Top', right: 'Right', bottom: 'Bottom', left: 'Left' });
/** Top-opening schedule headings in the Velmar entry mode, by their usual text. */
const VELMAR_HEADINGS = /** @type {Record<string, string>} */ ({ 'Round Diameter': 'Open Diameter', 'Rectangular Width': 'Open Side 1', Length: 'Open Side 2' });

/**
 * @param {object} options
 * @param {HTMLElement} options.root the workspace: the opening schedules and the Tops selects
 * @param {() => TopInput} options.readTop the top's shape and inside sizes in inches
 * @param {() => 'imperial' | 'metric'} options.system
 * @param {() => void} options.onChange after a placement edit the calculation must see
 */
export function createTopsPlacement({ root, readTop, system, onChange }) {
  const byId = (/** @type {string} */ id) => /** @type {HTMLInputElement | null} */ (root.querySelector(`#${id}`));
  /** @type {LocationPresetLists} */
  let lists = locationPresetLists(readStoredJsonOr(TOP_HOLE_LOCATION_PRESETS_KEY, null));
  const storeLists = () => {
    try {
      writeStoredJson(TOP_HOLE_LOCATION_PRESETS_KEY, lists);
    } catch (error) {
      console.error('Failed to save top opening locations:', error);
    }
  };

  const spec = element('output', { className: 'tops-hole-spec', attributes: { id: 'tops-hole-spec' }, text: '-' });
  const specLabel = element('span', { className: 'tops-spec-label', text: 'VT3000 Hole Spec' });
  const specRow = element('div', { className: 'tops-spec-row', attributes: { id: 'tops-hole-spec-row' }, children: [
    specLabel, spec, copyTooltipButton('copy-tops-hole-spec-btn', () => (spec.textContent === '-' ? '' : spec.textContent ?? '')),
  ] });
  const warning = element('p', { className: 'tops-velmar-warning', attributes: { id: 'tops-velmar-preview-warning' },
    text: 'VT3000 spec in Velmar not correct. Use below for desired VT3000 results.' });
  const setupRow = element('div', { className: 'tops-velmar-setup', attributes: { id: 'tops-velmar-setup-row' }, children: [
    element('span', { className: 'tops-spec-label', text: 'Concentricity' }), element('output', { text: '2' }),
    copyTooltipButton('copy-tops-velmar-concentricity-btn', () => '2'),
    element('span', { className: 'tops-spec-label', text: 'Default Description' }), element('output', { text: '~Default' }),
    copyTooltipButton('copy-tops-velmar-default-description-btn', () => '~Default'),
  ] });
  const showSteps = element('input', { attributes: { id: 'tops-show-steps', type: 'checkbox' } });
  showSteps.checked = true;
  const drawing = /** @type {SVGSVGElement} */ (document.createElementNS(SVG_NS, 'svg'));
  drawing.id = 'tops-hole-drawing';
  drawing.classList.add('tops-hole-drawing');
  drawing.setAttribute('role', 'img');
  drawing.setAttribute('aria-label', 'Top openings drawing');
  /** What the drawing shows, for the DXF export. @type {{ geometry: ReturnType<typeof topGeometry>, openings: import('./dxf_drawing.js').ExportedOpening[], zero: import('./placement.js').ZeroSide }} */
  let drawn = { geometry: topGeometry(readTop()), openings: [], zero: '9' };
  const dxfExport = createDxfExport(() => ({ ...drawn, showSteps: showSteps.checked, system: system(), sizeLabel: sizeLabel() }));
  const panel = element('section', { className: 'tops-placement-panel', attributes: { id: 'tops-placement-panel' }, children: [
    specRow, warning, setupRow,
    element('div', { className: 'tops-drawing-bar', children: [
      element('label', { className: 'tops-show-steps', children: [showSteps, ' Show Steps'] }),
      dxfExport.exportButton, dxfExport.status,
    ] }),
    drawing,
  ] });
  showSteps.addEventListener('change', () => update());

  const entryMode = () => (byId('tops-hole-entry-mode')?.value === 'velmar' ? 'velmar' : 'vt3000');
  const zero = () => zeroSide(byId('tops-vt3000-zero-side')?.value);
  const roundingStep = () => holeRoundingStep(byId('tops-hole-rounding')?.value ?? '1', byId('tops-hole-rounding-custom')?.value);
  const description = () => offsetDescription(entryMode(), ZERO_SIDE_EDGES[zero()]);
  /** The chosen structure size's name; empty for none or "Special". */
  const sizeLabel = () => {
    const select = /** @type {HTMLSelectElement | null} */ (root.querySelector('#tops-size-preset'));
    if (!select?.value || select.value === SPECIAL_SIZE) return '';
    return select.selectedOptions[0]?.textContent ?? '';
  };

  /** @param {HTMLElement} row */
  const kindOf = (row) => /** @type {'round' | 'rect'} */ (row.hasAttribute('data-round-opening-row') ? 'round' : 'rect');
  const rows = () => [...root.querySelectorAll('[data-rect-opening-row]'), ...root.querySelectorAll('[data-round-opening-row]')]
    .map((row) => /** @type {HTMLElement} */ (row));
  /** @param {HTMLElement} row @param {string} field */
  const fieldOf = (row, field) => /** @type {HTMLInputElement | null} */ (row.querySelector(`[data-field="${field}"]`));
  /** @param {HTMLElement} row */
  const openingOf = (row) => {
    const kind = kindOf(row);
    const inches = (/** @type {string} */ field) => {
      const input = fieldOf(row, field);
      return input ? measurementInches(input) : 0;
    };
    const width = kind === 'round' ? inches('round-diameter') : inches('rect-width');
    const length = kind === 'round' ? width : inches('rect-length');
    const quantity = readLeadingNumber(fieldOf(row, kind === 'round' ? 'round-quantity' : 'rect-quantity')?.value ?? '0');
    return { kind, width, length, active: width > 0 && length > 0 && quantity > 0 };
  };

  /** Writes inches into a "from" field in its unit, without an input event. @param {HTMLInputElement} input @param {number} inches */
  const writeInches = (input, inches) => {
    const unit = unitSelectOf(input)?.value ?? 'inches';
    const text = formatTrimmed(inches / inchesPerUnit(unit));
    if (input.value !== text) {
      input.value = text;
      refreshMeasurementField(input);
    }
  };
  /** @param {number} inches */
  const lengthText = (inches) => {
    const metric = system() === 'metric';
    const unit = metric ? 'millimeters' : 'inches';
    const step = metric ? Math.max(1, roundingStep() * 25.4) : roundingStep();
    return `${formatTrimmed(roundOffset(inches / inchesPerUnit(unit), step))}${metric ? ' mm' : lengthUnitSymbol(unit)}`;
  };

  /** @param {HTMLElement} row @param {PlacementControls} controls */
  const attachRow = (row, controls) => {
    if (row.dataset.topsPlacementReady) return;
    row.dataset.topsPlacementReady = 'true';
    for (const input of [controls.fromTop, controls.fromLeft]) {
      // A typed offset (or its unit) makes the location "custom".
      input.addEventListener('input', () => setLocation(row, controls, 'custom'));
      unitSelectOf(input)?.addEventListener('change', () => setLocation(row, controls, 'custom'));
    }
    controls.location.addEventListener('change', () => {
      row.dataset.topsLocation = controls.location.value;
      update();
      onChange();
    });
    controls.add.addEventListener('click', () => void addPreset(row, controls));
    controls.save.addEventListener('click', () => void savePreset(row, controls));
    controls.rename.addEventListener('click', () => void renamePreset(row, controls));
    controls.stepResults.addEventListener('click', (event) => {
      const target = event.target instanceof Element ? event.target.closest('[data-step-move]') : null;
      if (!target) return;
      const wall = /** @type {typeof STEP_WALLS[number]} */ (target.getAttribute('data-step-wall'));
      const input = controls.stepOffsets[wall];
      input.value = String(readLeadingNumber(input.value) + Number(target.getAttribute('data-step-move')) * STEP_MOVE_IN);
      update();
      onChange();
    });
    controls.stepResults.addEventListener('dblclick', (event) => {
      const pill = event.target instanceof Element ? event.target.closest('.tops-step-pill') : null;
      if (!pill) return;
      controls.stepOffsets[/** @type {typeof STEP_WALLS[number]} */ (pill.getAttribute('data-step-wall'))].value = '0';
      update();
      onChange();
    });
  };

  /** @param {HTMLElement} row @param {PlacementControls} controls @param {string} id */
  const setLocation = (row, controls, id) => {
    if (controls.location.value === id) return;
    row.dataset.topsLocation = id;
    controls.location.value = id;
    update();
  };

  /** @param {HTMLElement} row */
  const controlsOf = (row) => placementControls(row, kindOf(row), system(), {
    onDeleteLocation: (id) => void removePreset(row, id),
  });

  /** @param {HTMLElement} row @param {PlacementControls} controls */
  const currentOffsets = (row, controls) => ({
    top_in: measurementInches(controls.fromTop), left_in: measurementInches(controls.fromLeft),
    rotated: row.dataset.topsRotated === 'true',
  });
  /** @param {string} title @param {string} message */
  const tell = (title, message) => messageDialog(title, message);

  /** @param {HTMLElement} row @param {PlacementControls} controls */
  async function addPreset(row, controls) {
    const name = await promptDialog({ title: 'Add Opening Location', message: 'Name this opening location preset:' });
    if (name === null) return;
    const kind = kindOf(row);
    const edit = addLocationPreset(lists[kind], name, currentOffsets(row, controls));
    if (!edit.ok) return tell(edit.title, edit.message);
    lists = { ...lists, [kind]: edit.list };
    storeLists();
    row.dataset.topsLocation = edit.selected;
    controls.location.value = edit.selected;
    update();
    onChange();
  }
  /** @param {HTMLElement} row @param {PlacementControls} controls */
  async function savePreset(row, controls) {
    const kind = kindOf(row);
    const edit = saveLocationPreset(lists[kind], controls.location.value, currentOffsets(row, controls), description());
    if (!edit.ok) return tell(edit.title, edit.message);
    lists = { ...lists, [kind]: edit.list };
    storeLists();
    update();
  }
  /** @param {HTMLElement} row @param {PlacementControls} controls */
  async function renamePreset(row, controls) {
    const kind = kindOf(row);
    const selected = lists[kind].find((entry) => entry.id === controls.location.value);
    const name = await promptDialog({ title: 'Rename Opening Location', message: 'Rename this opening location preset:', value: selected?.label ?? '' });
    if (name === null) return;
    const edit = renameLocationPreset(lists[kind], controls.location.value, name);
    if (!edit.ok) return tell(edit.title, edit.message);
    lists = { ...lists, [kind]: edit.list };
    storeLists();
    update();
  }
  /** @param {HTMLElement} row @param {string} id */
  async function removePreset(row, id) {
    const kind = kindOf(row);
    const entry = lists[kind].find((item) => item.id === id);
    if (!entry) return;
    const question = removalQuestion(entry, description());
    if (!question.allowed) return tell(question.title, question.message);
    if (!await confirmDialog({ title: question.title, message: question.message, confirmLabel: 'Remove', cancelLabel: 'Cancel' })) return;
    lists = { ...lists, [kind]: lists[kind].filter((item) => item.id !== id) };
    storeLists();
    update();
    onChange();
  }

  /** Takes the stored location lists again after another owner rewrote them. */
  function reloadLocations() {
    lists = locationPresetLists(readStoredJsonOr(TOP_HOLE_LOCATION_PRESETS_KEY, null));
  }

  /**
   * Puts a snapshot's placement fields back on the opening rows: the form state cannot,
   * as the fields are built after the rows.
   * @param {Record<string, unknown>} savedRows the snapshot's rows by table
   */
  function restoreRows(savedRows) {
    const small = system() === 'metric' ? 'millimeters' : 'inches';
    for (const [table, marker] of [['rect_openings', 'data-rect-opening-row'], ['round_openings', 'data-round-opening-row']]) {
      const records = Array.isArray(savedRows?.[table]) ? /** @type {unknown[]} */ (savedRows[table]) : [];
      root.querySelectorAll(`[${marker}]`).forEach((node, index) => {
        const row = /** @type {HTMLElement} */ (node);
        const controls = controlsOf(row);
        attachRow(row, controls);
        const saved = savedPlacement(records[index], small, STEP_WALLS);
        row.dataset.topsLocation = saved.location;
        // The select holds the location too, so that the form state reads it back before
        // the Tops tab draws the row's list.
        if (![...controls.location.options].some((option) => option.value === saved.location)) controls.location.append(new Option(saved.location, saved.location));
        controls.location.value = saved.location;
        delete row.dataset.velmarOrientation;
        for (const [input, text, unit] of /** @type {const} */ ([[controls.fromTop, saved.fromTop, saved.fromTopUnit], [controls.fromLeft, saved.fromLeft, saved.fromLeftUnit]])) {
          const unitSelect = unitSelectOf(input);
          if (unitSelect && [...unitSelect.options].some((option) => option.value === unit)) unitSelect.value = unit;
          input.value = text;
          refreshMeasurementField(input);
        }
        for (const wall of STEP_WALLS) controls.stepOffsets[wall].value = saved.stepOffsets[wall];
      });
    }
  }

  /** The opening schedules' size headings follow the entry mode. @param {boolean} velmar */
  function relabelHeadings(velmar) {
    for (const span of root.querySelectorAll('.schedule-round-openings .schedule-heading > span, .schedule-rect-openings .schedule-heading > span')) {
      const usual = /** @type {HTMLElement} */ (span).dataset.usualHeading ?? span.textContent ?? '';
      if (!(usual in VELMAR_HEADINGS)) continue;
      /** @type {HTMLElement} */ (span).dataset.usualHeading = usual;
      span.textContent = velmar ? VELMAR_HEADINGS[usual] : usual;
    }
  }

  function update() {
    const geometry = topGeometry(readTop());
    const mode = entryMode();
    const z = zero();
    const step = roundingStep();
    const [primaryEdge, secondaryEdge] = ZERO_SIDE_EDGES[z];
    /** @type {import('./drawing.js').DrawnOpening[]} */
    const pictured = [];
    /** @type {import('./dxf_drawing.js').ExportedOpening[]} */
    const exported = [];
    let roundOnRect = false;
    for (const row of rows()) {
      const controls = controlsOf(row);
      attachRow(row, controls);
      const opening = openingOf(row);
      const shapeWord = opening.kind === 'round' ? 'Round' : 'Rectangular';
      controls.fromTopLabel.textContent = mode === 'velmar' ? `${shapeWord} Hole From Top (Velmar)` : `${shapeWord} Hole From ${EDGE_WORDS[primaryEdge]} (VT3000)`;
      controls.fromLeftLabel.textContent = mode === 'velmar' ? `${shapeWord} Hole From Left (Velmar)` : `${shapeWord} Hole From ${EDGE_WORDS[secondaryEdge]} (VT3000)`;
      const options = locationOptions(lists, opening, geometry.shape);
      const location = keptLocation(row.dataset.topsLocation ?? controls.location.value, options, opening.kind);
      row.dataset.topsLocation = location;
      controls.dropdown.render(options.map((entry) => ({ value: entry.id, label: entry.label, ...(entry.protected ? {} : { deleteLabel: `Remove ${entry.label}` }) })), location);
      if (!opening.active) {
        controls.stepResults.hidden = true;
        continue;
      }
      if (mode === 'velmar' && opening.kind === 'rect') turnSizes(row, location, geometry, opening);
      const sized = openingOf(row);
      const userPreset = lists[opening.kind].find((entry) => entry.id === location && entry.offset) ?? null;
      const typed = /** @type {[number, number]} */ ([measurementInches(controls.fromTop), measurementInches(controls.fromLeft)]);
      const result = resolveRowPlacement({ geometry, opening: sized, location, userPreset, typed, zero: z, step, mode });
      row.dataset.topsRotated = String(result.placement.rotated);
      if (!result.typed) {
        writeInches(controls.fromTop, result.fields[0]);
        writeInches(controls.fromLeft, result.fields[1]);
      }
      if (opening.kind === 'round' && geometry.shape === 'rectangular') roundOnRect = true;
      const walls = stepWalls(geometry, result.placement, location, step);
      const steps = walls.map((wall) => ({ wall, offset: readLeadingNumber(controls.stepOffsets[wall].value), ...stepPoint(geometry, result.placement, wall, readLeadingNumber(controls.stepOffsets[wall].value)) }));
      renderSteps(controls, steps, showSteps.checked);
      pictured.push({ kind: opening.kind, placement: result.placement, steps, preview: mode === 'velmar' ? result.velmarPreview : null });
      exported.push({ kind: opening.kind, placement: result.placement, spec: result.spec, steps });
    }
    spec.textContent = holeSpecText(exported);
    specLabel.textContent = mode === 'velmar' ? 'Velmar Generated VT3000 Spec' : 'VT3000 Hole Spec';
    const needsManual = mode === 'velmar' && roundOnRect;
    warning.hidden = !needsManual;
    specRow.classList.toggle('needs-manual-velmar-round-spec', needsManual);
    setupRow.hidden = mode !== 'velmar';
    relabelHeadings(mode === 'velmar');
    const picture = topDrawingMarkup({ geometry, openings: pictured, showSteps: showSteps.checked, lengthText });
    drawn = { geometry, openings: exported, zero: z };
    drawing.setAttribute('viewBox', `0 0 ${DRAWING_WIDTH} ${picture.height}`);
    drawing.innerHTML = picture.markup;
    drawing.classList.toggle('has-outside-opening', picture.flagged > 0);
  }

  /**
   * In the Velmar mode the sizes are turned instead of the opening.
   * @param {HTMLElement} row @param {string} location @param {ReturnType<typeof topGeometry>} geometry @param {{ width: number, length: number }} opening
   */
  function turnSizes(row, location, geometry, opening) {
    const next = velmarOrientation(location, geometry);
    if (next === null) return;
    const previous = row.dataset.velmarOrientation ?? null;
    if (velmarSwapsSizes(previous, next, opening.width, opening.length)) {
      const width = fieldOf(row, 'rect-width');
      const length = fieldOf(row, 'rect-length');
      if (width && length) {
        [width.value, length.value] = [length.value, width.value];
        refreshMeasurementField(width);
        refreshMeasurementField(length);
      }
    }
    row.dataset.velmarOrientation = next;
  }

  /**
   * @param {PlacementControls} controls
   * @param {{ wall: typeof STEP_WALLS[number], offset: number, angle: number }[]} steps
   * @param {boolean} shown
   */
  function renderSteps(controls, steps, shown) {
    controls.stepResults.hidden = !shown || steps.length === 0;
    if (controls.stepResults.hidden) return;
    const pills = steps.map(({ wall, offset, angle }) => {
      const move = (/** @type {-1 | 1} */ direction) => {
        const title = direction < 0 ? 'Move step offset backward' : 'Move step offset forward';
        return button({ className: 'tops-step-move', title, attributes: { 'data-step-move': String(direction), 'data-step-wall': wall }, children: [iconElement(direction < 0 ? 'minus' : 'plus', 12)] });
      };
      return element('span', { className: 'tops-step-option', children: [
        move(-1),
        element('span', { className: 'tops-step-pill', text: stepPillText(angle, wall, offset, lengthText(offset)),
          attributes: { title: 'Double-click to recenter step', 'data-step-wall': wall } }),
        move(1),
      ] });
    });
    controls.stepResults.replaceChildren(element('span', { className: 'tops-step-label', text: stepListLabel(steps.length) }), ...pills);
    drawIcons(controls.stepResults);
  }

  return { panel, update, restoreRows, reloadLocations, relabelHeadings };
}
