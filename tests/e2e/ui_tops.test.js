// The Tops tab in the real app: placement of top openings with the hole spec and drawing,
// its DXF export, typed offsets, hole rounding, the opening presets shared with the host's
// file, structure sizes, loading a top from another workspace, and the placement kept
// across a restart.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { launchApp, makeHome, waitUntil } from './harness.js';
import { click, typeInto } from '../ui/support/scenarios.js';
import { readDxfFiles } from '../ui/support/dxf_reader.js';

const home = makeHome();
/** @type {Awaited<ReturnType<typeof launchApp>>} */
let app;

async function start() {
  app = await launchApp({ home });
  await click(app.page, '[data-tab="tops"]');
  await app.page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-form-state-loaded') === 'true');
  // The start-up merge of the opening presets (the workspace started it) is done.
  await app.page.evaluate(async () => {
    const { loadOpeningPresets } = await import('./components/opening_presets/preset_store.js');
    await loadOpeningPresets();
  });
}

before(start);
after(async () => { await app?.stop(); });

const specText = () => app.page.evaluate(() => document.getElementById('tops-hole-spec')?.textContent);
/** @param {string} text */
const waitForSpec = (text) => app.page.waitForFunction((expected) => document.getElementById('tops-hole-spec')?.textContent === expected, text, { timeout: 5000 })
  .catch(async () => assert.fail(`spec ${await specText()} instead of ${text}`));
/** @param {string} id @param {string} value */
const chooseSelect = (id, value) => app.page.evaluate(([target, next]) => {
  const select = /** @type {HTMLSelectElement} */ (document.getElementById(target));
  select.value = next;
  select.dispatchEvent(new Event('change', { bubbles: true }));
}, [id, value]);
const rectRow = '#rect-openings-schedule [data-rect-opening-row]';
const roundRow = '#round-openings-schedule [data-round-opening-row]';
/** @param {string} row @param {string} field */
const rowField = (row, field) => app.page.evaluate(([target, name]) => document.querySelector(`${target} [data-field="${name}"]`)?.value, [row, field]);
const fieldValue = (/** @type {string} */ id) => app.page.evaluate((target) => document.getElementById(target)?.value, id);
const openingHeadings = () => app.page.evaluate(() => [...document.querySelectorAll(
  '#custom-structure .schedule-round-openings .schedule-heading > span, #custom-structure .schedule-rect-openings .schedule-heading > span',
)].map((span) => span.textContent).filter((text) => text && text !== 'Qty'));
/** Answers the open dialog: a name for a prompt, then its confirm button. @param {string} title @param {string} [name] */
async function answerDialog(title, name) {
  await app.page.waitForFunction((expected) => document.querySelector('.confirm-dialog-title')?.textContent === expected, title);
  if (name !== undefined) await typeInto(app.page, '.prompt-dialog-input', name);
  await click(app.page, '.confirm-dialog-confirm');
  await app.page.waitForFunction(() => !document.querySelector('.confirm-dialog'));
}

/** Clicks the DXF button and waits for the status line to say `expected` (a text or a pattern). @param {string | RegExp} expected */
async function exportDxf(expected) {
  await app.page.evaluate(() => { document.getElementById('tops-dxf-status').textContent = ''; });
  await click(app.page, '#export-tops-dxf-btn');
  await app.page.waitForFunction(() => document.getElementById('tops-dxf-status')?.textContent !== '', null, { timeout: 10000 });
  const status = await app.page.evaluate(() => document.getElementById('tops-dxf-status')?.textContent ?? '');
  if (typeof expected === 'string') assert.equal(status, expected);
  else assert.match(status, expected);
}

test('DXF export: the first-start top and a round top open cleanly in ezdxf with the openings where the hole spec puts them', async () => {
  const rectangular = join(app.home.root, 'shop top');
  const round = join(app.home.root, 'round.dxf');
  app.answerDialogs([rectangular, '', join(app.home.root, 'missing', 'top.dxf'), round]);
  // The first-start form: inside 4 ft x 6 ft, walls 6 in, a 24 in square opening at "offset-top".
  await waitForSpec('30,30,24,24');
  await exportDxf(`Saved ${rectangular}.dxf`);
  await exportDxf('Export cancelled.');
  await exportDxf(/^Export failed: Failed to save top drawing: \S/);

  await click(app.page, '[data-tops-shape-value="round"]');
  await typeInto(app.page, `${roundRow} [data-field="round-diameter"]`, '30');
  const roundLocation = await app.page.evaluate((row) => document.querySelector(`${row} [data-field="top-hole-location"]`).id, roundRow);
  await chooseSelect(roundLocation, 'offset-top');
  await waitForSpec('27,18,24,24|24,15,30');
  await exportDxf(`Saved ${round}`);
  // Back to the first-start form for the cases below.
  await typeInto(app.page, `${roundRow} [data-field="round-diameter"]`, '0');
  await chooseSelect(roundLocation, 'custom');
  await click(app.page, '[data-tops-shape-value="rectangular"]');
  await waitForSpec('30,30,24,24');

  assert.deepEqual(app.dialogLog().map((d) => [d.kind, d.title, d.default_file_name, d.filters.map((f) => f.extension)]), [
    ...Array(3).fill(['save', 'Export Top Drawing', 'Top 60 x 84 in.dxf', ['dxf']]),
    ['save', 'Export Top Drawing', 'Round Top 60 in OD.dxf', ['dxf']],
  ]);

  const [onRectangle, onRound] = readDxfFiles([`${rectangular}.dxf`, round]);
  for (const dxf of [onRectangle, onRound]) {
    assert.deepEqual([dxf.errors, dxf.fixes, dxf.insunits], [[], [], 1]);
    assert.ok(['OUTLINE', 'OPENINGS', 'STEPS', 'DIMENSIONS', 'TEXT'].every((layer) => dxf.layers.includes(layer)));
  }
  // Zero side 9: the opening's lower left corner is (secondary, primary) from the lower left corner of the top.
  const [square] = onRectangle.entities.filter((entity) => entity.layer === 'OPENINGS');
  const xs = square.points?.map(([x]) => x) ?? [];
  const ys = square.points?.map(([, y]) => y) ?? [];
  assert.deepEqual([Math.min(...xs), Math.max(...xs), Math.min(...ys), Math.max(...ys)], [30, 54, 30, 54]);
  assert.deepEqual(onRectangle.entities.filter((entity) => entity.layer === 'TEXT').map((entity) => entity.text), ['Top 60 x 84 in', '30,30,24,24']);
  const circle = onRound.entities.find((entity) => entity.layer === 'OPENINGS' && entity.type === 'CIRCLE');
  assert.deepEqual([...(circle?.center ?? []), circle?.radius], [15 + 15, 24 + 15, 15]);
  const outline = onRound.entities.find((entity) => entity.layer === 'OUTLINE');
  assert.deepEqual([outline?.type, ...(outline?.center ?? []), outline?.radius], ['CIRCLE', 30, 30, 30]);
  assert.equal(onRound.entities.filter((entity) => entity.layer === 'STEPS' && entity.type === 'CIRCLE').length, 2);
});

async function squareTop() {
  for (const [id, text] of [['inside-length', '4'], ['inside-width', '4'], ['wall-thickness', '6'], ['top-extension', '0']]) await typeInto(app.page, `#${id}`, text);
}

test('placement: the offset-top example, typed offsets switch to custom, rounding moves the drawing', async () => {
  await squareTop();
  await typeInto(app.page, `${rectRow} [data-field="rect-width"]`, '24');
  await typeInto(app.page, `${rectRow} [data-field="rect-length"]`, '24');
  await waitForSpec('30,18,24,24');
  assert.equal(await app.page.evaluate((row) => document.querySelector(`${row} [data-field="top-hole-location"]`).value, rectRow), 'offset-top');
  const labels = await app.page.evaluate((row) => [...document.querySelectorAll(`${row} .tops-placement-label`)].map((label) => label.textContent), rectRow);
  assert.deepEqual(labels, ['Rectangular Opening Location', 'Rectangular Hole From Bottom (VT3000)', 'Rectangular Hole From Left (VT3000)']);

  await typeInto(app.page, `${rectRow} [data-field="top-hole-from-top"]`, '17.6');
  await waitForSpec('17.6,18,24,24');
  assert.equal(await app.page.evaluate((row) => document.querySelector(`${row} [data-field="top-hole-location"]`).value, rectRow), 'custom');

  // A 23 in square centred: 18.5 exactly with rounding "0", 19 with 1 in, and the drawing moves.
  await typeInto(app.page, `${rectRow} [data-field="rect-width"]`, '23');
  await typeInto(app.page, `${rectRow} [data-field="rect-length"]`, '23');
  await chooseSelect(await app.page.evaluate((row) => document.querySelector(`${row} [data-field="top-hole-location"]`).id, rectRow), 'centered');
  await chooseSelect('tops-hole-rounding', '0');
  await waitForSpec('18.5,18.5,23,23');
  const drawnX = () => app.page.evaluate(() => document.querySelector('#tops-hole-drawing .tops-drawing-opening')?.getAttribute('x'));
  const before = Number(await drawnX());
  await chooseSelect('tops-hole-rounding', '1');
  await waitForSpec('19,19,23,23');
  assert.ok(Number(await drawnX()) > before, 'the opening moves right by half an inch');
  // Steps, the copy button and no NaN anywhere in the drawing.
  const drawing = await app.page.evaluate(() => document.getElementById('tops-hole-drawing')?.innerHTML ?? '');
  assert.ok(!/NaN|Infinity/.test(drawing));
  // The Velmar entry mode: labels, the setup row, and the warning once a round opening sits on the rectangular top.
  assert.deepEqual(await openingHeadings(), ['Round Diameter', 'Rectangular Width', 'Length']);
  await chooseSelect('tops-hole-entry-mode', 'velmar');
  await app.page.waitForFunction(() => document.querySelector('.tops-spec-label')?.textContent === 'Velmar Generated VT3000 Spec');
  assert.deepEqual(await openingHeadings(), ['Open Diameter', 'Open Side 1', 'Open Side 2']);
  const velmarLabels = await app.page.evaluate((row) => [...document.querySelectorAll(`${row} .tops-placement-label`)].slice(1).map((label) => label.textContent), rectRow);
  assert.deepEqual(velmarLabels, ['Rectangular Hole From Top (Velmar)', 'Rectangular Hole From Left (Velmar)']);
  assert.equal(await app.page.evaluate(() => document.getElementById('tops-velmar-setup-row')?.hidden), false);
  assert.equal(await app.page.evaluate(() => document.getElementById('tops-velmar-preview-warning')?.hidden), true);
  await typeInto(app.page, `${roundRow} [data-field="round-diameter"]`, '12');
  await app.page.waitForFunction(() => document.getElementById('tops-velmar-preview-warning')?.hidden === false);
  assert.ok(await app.page.evaluate(() => document.getElementById('tops-hole-spec-row')?.classList.contains('needs-manual-velmar-round-spec')));
  await chooseSelect('tops-hole-entry-mode', 'vt3000');
  assert.deepEqual(await openingHeadings(), ['Round Diameter', 'Rectangular Width', 'Length']);
  await typeInto(app.page, `${roundRow} [data-field="round-diameter"]`, '0');
  await waitForSpec('19,19,23,23');
  // The production-entry table shows the flat top as a box of its outside size.
  await app.page.waitForFunction(() => [...document.querySelectorAll('#velmar-output-body tr:first-child td')].map((cell) => cell.textContent)
    .filter((_, index) => [0, 2, 4].includes(index)).join() === 'Top,60.00",60.00"', null, { timeout: 5000 }).catch(() => {});
  const topRow = await app.page.evaluate(() => [...document.querySelectorAll('#velmar-output-body tr:first-child td')].map((cell) => cell.textContent));
  assert.deepEqual([topRow[2], topRow[4], topRow[9]], ['60.00"', '60.00"', '0.01"']);
  await click(app.page, '#copy-tops-hole-spec-btn');
  await app.page.waitForFunction(() => document.getElementById('copy-tops-hole-spec-btn')?.getAttribute('data-tooltip') === 'Copied');
  await app.page.waitForFunction(() => document.getElementById('copy-tops-hole-spec-btn')?.getAttribute('data-tooltip') === 'Copy. Use Ctrl+V to Paste', null, { timeout: 3000 });
});

/** The labels a row's preset list offers. @param {string} row */
async function presetLabels(row) {
  await click(app.page, `${row} .opening-preset-trigger`);
  const labels = await app.page.evaluate(() => [...document.querySelectorAll('.option-dropdown-list .option-dropdown-choice')].map((choice) => choice.textContent));
  await app.page.keyboard.press('Escape');
  return labels;
}

test('opening presets: delete and bring back the 30 in round preset; a 39 x 46 pick into a feet row', async () => {
  // The built-ins, merged with whatever the host's first-run set brought; the start-up keeps that set in the file.
  const packaged = (await app.invoke('cmd_load_first_run_defaults', {})).value.opening_presets;
  const diameters = (/** @type {{ diameter_in: number }[]} */ list) => list.map((preset) => preset.diameter_in).sort((a, b) => a - b);
  const kept = packaged.round.filter((preset) => !(packaged.deleted_round ?? []).includes(String(preset.diameter_in)));
  assert.ok(kept.length > 0);
  assert.deepEqual(diameters((await app.invoke('cmd_load_opening_presets', {})).value.round), diameters(kept));
  const firstRun = await presetLabels(roundRow);
  assert.equal(firstRun[0], 'Choose a Round Top Opening');
  assert.ok(firstRun.includes('30" round') && firstRun.includes('32" round'));
  await click(app.page, `${roundRow} .opening-preset-trigger`);
  await click(app.page, '.option-dropdown-list [aria-label="Delete 30\\" round"]');
  assert.deepEqual(await presetLabels(roundRow), firstRun.filter((label) => label !== '30" round'));
  const file = await app.invoke('cmd_load_opening_presets', {});
  assert.deepEqual(file.value.deleted_round, ['30']);

  await typeInto(app.page, `${roundRow} [data-field="round-diameter"]`, '30');
  await click(app.page, `${roundRow} [aria-label="Save round opening preset"]`);
  await app.page.waitForFunction((row) => document.querySelector(`${row} .opening-preset-save`)?.getAttribute('aria-label') === 'Round opening preset saved', roundRow);
  assert.deepEqual(await presetLabels(roundRow), firstRun.map((label) => (label === '30" round' ? '30" Round' : label)));
  const saved = await app.invoke('cmd_load_opening_presets', {});
  assert.deepEqual(saved.value.deleted_round, []);
  assert.deepEqual(saved.value.round.at(-1), { label: '30" Round', diameter_in: 30 });

  // 39 x 46 may be hidden by the first-run set; saving a row of that size brings it back.
  await typeInto(app.page, `${rectRow} [data-field="rect-width"]`, '39');
  await typeInto(app.page, `${rectRow} [data-field="rect-length"]`, '46');
  await click(app.page, `${rectRow} [aria-label="Save rectangular opening preset"]`);
  await click(app.page, `${rectRow} .unit-toggle-btn[data-value="feet"]`);
  await click(app.page, `${rectRow} .opening-preset-trigger`);
  await app.page.evaluate(() => [...document.querySelectorAll('.option-dropdown-list .option-dropdown-choice')].find((choice) => choice.textContent === '39" x 46"')?.click());
  const row = await app.page.evaluate((target) => ['rect-width', 'rect-length', 'rect-unit', 'rect-quantity']
    .map((field) => document.querySelector(`${target} [data-field="${field}"]`).value), rectRow);
  assert.deepEqual(row, ['39', '46', 'inches', '1']);
});

test('structure sizes: a match is selected and an edit makes it "Special"; applied on Tops; tops loaded from Customs and Manholes', async () => {
  await click(app.page, '[data-tab="custom-structure"]');
  await app.page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-shared-custom-tab') === 'custom-structure');
  await app.page.evaluate(() => {
    const key = 'dovrin.topSizePresets.v1';
    const list = JSON.parse(localStorage.getItem(key) ?? '[]');
    list.push({ id: 'e2e-box', label: 'E2E Box', source: 'calculator', shape: 'rectangular', side_1_in: 48, side_2_in: 48, wall_thickness_in: 6,
      base_wall_height_in: 48, base_slab_thickness_in: 6, base_extension_in: 0, top_slab_thickness_in: 6, top_extension_in: 0, mono_top_height_in: 0 });
    localStorage.setItem(key, JSON.stringify(list));
    window.dispatchEvent(new CustomEvent('dovrin-structure-sizes-changed', { detail: { kind: 'boxes', source: 'test' } }));
  });
  for (const [id, text] of [['inside-length', '4'], ['inside-width', '4'], ['wall-thickness', '6'], ['base-height', '4'], ['bottom-thickness', '6'],
    ['base-extension', '0'], ['top-thickness', '6'], ['top-extension', '0'], ['mono-top-height', '0']]) {
    await typeInto(app.page, `#${id}`, text);
  }
  const shown = () => app.page.evaluate(() => [document.getElementById('tops-size-preset')?.value, document.querySelector('#tops-size-preset + .option-dropdown-trigger')?.textContent]);
  assert.deepEqual(await shown(), ['e2e-box', 'E2E Box']);
  await typeInto(app.page, '#wall-thickness', '8');
  assert.deepEqual(await shown(), ['__special', 'Special']);

  // On Tops the rectangular list offers the same size; choosing it fills the top, dimmed until edited.
  await click(app.page, '[data-tab="tops"]');
  await app.page.waitForFunction(() => document.getElementById('custom-structure')?.getAttribute('data-shared-custom-tab') === 'tops');
  await click(app.page, '[data-tops-shape-value="rectangular"]');
  await chooseSelect('tops-size-preset', 'e2e-box');
  assert.deepEqual(await Promise.all(['inside-length', 'length-unit', 'inside-width', 'wall-thickness', 'top-thickness'].map(fieldValue)), ['4', 'feet', '4', '6', '6']);
  assert.deepEqual(await shown(), ['e2e-box', 'E2E Box']);
  await typeInto(app.page, '#top-thickness', '7');
  assert.deepEqual(await shown(), ['__special', 'Special']);
  const derived = await app.page.evaluate(() => ['inside-length', 'top-thickness'].map((id) => document.getElementById(id)?.classList.contains('tops-preset-derived')));
  assert.deepEqual(derived, [true, false]);

  // The Customs form (its wall now 8 in) and the manhole form as tops.
  await click(app.page, '#load-top-from-custom-btn');
  await app.page.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById('wall-thickness')).value === '8');
  assert.deepEqual(await Promise.all(['tops-top-shape', 'inside-length', 'inside-width', 'top-thickness'].map(fieldValue)), ['rectangular', '4', '4', '6']);
  await click(app.page, '#load-top-from-manhole-btn');
  await app.page.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById('tops-top-shape')).value === 'round');
  assert.equal(await fieldValue('inside-width'), await fieldValue('inside-length'));
  assert.ok(Number(await fieldValue('inside-length')) > 0);
  await click(app.page, '[data-tops-shape-value="rectangular"]');
});

test('"Restore Top Opening Location Defaults" in Settings drops the saved opening locations', async () => {
  await click(app.page, `${rectRow} [title="Add opening location preset"]`);
  await answerDialog('Add Opening Location', 'E2E Spot');
  assert.equal(await rowField(rectRow, 'top-hole-location'), 'user-e2e-spot');
  await click(app.page, '#settings-menu-btn');
  await click(app.page, '#restore-top-opening-locations-btn');
  await app.page.waitForFunction(() => document.querySelector('.confirm-dialog-message')?.textContent === 'Restore default round and rectangular top opening locations?');
  await answerDialog('Restore Opening Locations');
  const stored = await app.page.evaluate(() => JSON.parse(localStorage.getItem('dovrin.topHoleLocationPresets.v1') ?? '{}'));
  assert.deepEqual([stored.rect.length, stored.round.length], [19, 10]);
  assert.ok(!stored.rect.some((entry) => entry.id === 'user-e2e-spot'));
  await click(app.page, '[data-tab="tops"]');
  await app.page.waitForFunction((row) => document.querySelector(`${row} [data-field="top-hole-location"]`)?.value === 'offset-top', rectRow);
});

test('presets and the placement fields of the opening rows survive a restart', async () => {
  await typeInto(app.page, `${rectRow} [data-field="rect-width"]`, '24');
  await typeInto(app.page, `${rectRow} [data-field="rect-length"]`, '24');
  await chooseSelect(await app.page.evaluate((row) => document.querySelector(`${row} [data-field="top-hole-location"]`).id, rectRow), 'centered');
  await typeInto(app.page, `${roundRow} [data-field="round-diameter"]`, '30');
  await typeInto(app.page, `${roundRow} [data-field="top-hole-from-top"]`, '7.5');
  const placement = async () => [
    await rowField(rectRow, 'top-hole-location'), await rowField(roundRow, 'top-hole-location'), await rowField(roundRow, 'top-hole-from-top'),
  ];
  assert.deepEqual(await placement(), ['centered', 'custom', '7.5']);
  await waitUntil(async () => {
    const rows = (await app.invoke('cmd_load_custom_form_state', {})).value?.rows;
    return rows?.rect_openings?.[0]?.fields?.['top-hole-location']?.value === 'centered'
      && rows?.round_openings?.[0]?.fields?.['top-hole-from-top']?.value === '7.5';
  }, { what: 'the host copy of the placement fields', timeout: 15000 });
  await app.stop();
  await start();
  await app.page.waitForFunction((row) => document.querySelector(`${row} [data-field="top-hole-location"]`) !== null, roundRow);
  assert.deepEqual(await placement(), ['centered', 'custom', '7.5']);
  assert.ok((await presetLabels(roundRow)).includes('30" Round'));
  const file = await app.invoke('cmd_load_opening_presets', {});
  assert.deepEqual(file.value.round.at(-1), { label: '30" Round', diameter_in: 30 });
  assert.ok(!file.value.deleted_rect.includes('39x46'));
});
