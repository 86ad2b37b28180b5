import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { MISSING_CHARACTER, pdfFile, pdfText, pdfNumber, roundedPath, textWidth, wrapWords, draw } from '../../../../ui/screens/buoyancy/pdf_writer.js';
import { buoyancyPdf, titleCase } from '../../../../ui/screens/buoyancy/buoyancy_pdf.js';
import { breakdownRows, computeBuoyancy, readBuoyancyValues } from '../../../../ui/screens/buoyancy/buoyancy_model.js';
import { buoyancyFormats } from '../../../../ui/screens/buoyancy/buoyancy_format.js';
import { buoyancyPdfFileName, buoyancyReportName, buoyancyReportSections, buoyancyTextReport } from '../../../../ui/screens/buoyancy/buoyancy_report.js';
import { sizeToPass } from '../../../../ui/screens/buoyancy/fix_sizing.js';
import { buoyancyForm as reportForm } from '../../support/buoyancy_form.js';

const FORMATS = buoyancyFormats({ unitSystem: 'imperial', weightUnit: 'lb', weightStep: 1 });


/** The report of the default structure, changed by `changes` and `dimensions`, in the units of `formats`. */
function report(changes = {}, formats = FORMATS, dimensions = {}) {
  const form = reportForm(changes, dimensions);
  const values = readBuoyancyValues(form);
  const result = computeBuoyancy(values);
  const rows = breakdownRows(values, result, { lengthText: formats.length, volumeUnit: formats.volumeUnit });
  const sections = buoyancyReportSections({ values, result, rows, formats, toPass: sizeToPass(form), date: '12/16/2026' });
  return { jobName: values.jobName, structureNumber: values.structureNumber, passed: result.passed, marginPercent: formats.percent(result.marginPercent), sections };
}

/** The text poppler reads from a PDF, in the order it was drawn. @param {Uint8Array} bytes */
function extractedText(bytes) {
  const folder = mkdtempSync(join(tmpdir(), 'buoyancy-pdf-'));
  try {
    const file = join(folder, 'report.pdf');
    writeFileSync(file, bytes);
    return execFileSync('pdftotext', ['-raw', file, '-'], { encoding: 'utf8' });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

/** Objects, offsets and the trailer of a PDF file, read back from its text. @param {Uint8Array} bytes */
function parse(bytes) {
  const text = new TextDecoder().decode(bytes);
  const xrefAt = Number(text.match(/startxref\n(\d+)\n%%EOF$/)?.[1]);
  const xref = text.slice(xrefAt).match(/^xref\n0 (\d+)\n0000000000 65535 f \n((?:\d{10} 00000 n \n)*)trailer\n<< \/Size (\d+) \/Root (\d+) 0 R >>\n/);
  assert.ok(xref, 'the cross-reference table and trailer');
  const offsets = xref[2].trim().split('\n').map((line) => Number(line.slice(0, 10)));
  const objects = offsets.map((offset, index) => {
    const body = text.slice(offset).match(/^(\d+) 0 obj\n([\s\S]*?)\nendobj\n/);
    assert.ok(body, `object ${index + 1} at ${offset}`);
    assert.equal(Number(body[1]), index + 1, `the offset of object ${index + 1} points at it`);
    return body[2];
  });
  assert.equal(Number(xref[1]), objects.length + 1);
  assert.equal(Number(xref[3]), objects.length + 1);
  const pageCount = (objects.length - 5) / 2;
  const contents = objects.slice(3, 3 + pageCount).map((body) => {
    const stream = body.match(/^<< \/Length (\d+) >>\nstream\n([\s\S]*)\nendstream$/);
    assert.ok(stream, 'a content stream');
    assert.equal(Number(stream[1]), Buffer.byteLength(stream[2]), 'the stream length');
    return stream[2];
  });
  return { text, objects, contents, pageCount, root: Number(xref[4]) };
}

test('the file: header, every xref offset pointing at its object, objects in order, a page tree of N pages', () => {
  const pages = [[draw.text(10, 20, 'one', 1, 9, [0, 0, 0])], [draw.rect(0, 0, 1, 2, [1, 1, 1])]];
  const { text, objects, contents, pageCount, root } = parse(pdfFile(pages));
  assert.ok(text.startsWith('%PDF-1.4\n1 0 obj\n'));
  assert.equal(pageCount, 2);
  assert.deepEqual(objects.slice(0, 3), ['Helvetica', 'Helvetica-Bold', 'Courier'].map((name) => `<< /Type /Font /Subtype /Type1 /BaseFont /${name} /Encoding /WinAnsiEncoding >>`));
  assert.deepEqual(contents, pages.map((page) => page.join('\n')));
  assert.deepEqual(objects.slice(5, 7), [4, 5].map((content) => `<< /Type /Page /Parent 8 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 1 0 R /F2 2 0 R /F3 3 0 R >> >> /Contents ${content} 0 R >>`));
  assert.equal(objects[7], '<< /Type /Pages /Kids [6 0 R 7 0 R] /Count 2 >>');
  assert.equal(objects[8], '<< /Type /Catalog /Pages 8 0 R >>');
  assert.equal(root, 9);
});

test('primitives: numbers, escaping, centring widths, the rounded path, word wrap and title case', () => {
  assert.deepEqual([pdfNumber(0.1 + 0.2), pdfNumber(612), pdfNumber(-0), pdfNumber(1e-7), pdfNumber(Number.NaN)], ['0.30000000000000004', '612', '0', '0.0000001', '0']);
  assert.equal(pdfText('Job (A) \\ B – m³'), 'Job \\(A\\) \\\\ B \\226 m\\263');
  assert.equal(draw.text(68, 649, 'a(b)', 1, 14, [0.82, 0.9, 1]), 'BT /F1 14 Tf 0.82 0.9 1 rg 68 649 Td (a\\(b\\)) Tj ET');
  // "Passed" in Helvetica-Bold: P 667 a 556 s 556 s 556 e 556 d 611 = 3502 units.
  assert.ok(Math.abs(textWidth('Passed', 2, 20) - 70.04) < 1e-9);
  assert.equal(draw.centredText(469, 684, 'Passed', 2, 20, [1, 1, 1]), 'BT /F2 20 Tf 1 1 1 rg 433.98 684 Td (Passed) Tj ET');
  assert.equal(textWidth('é~', 1, 10), 10, 'other characters are 500 wide');
  assert.equal(textWidth('≤', 1, 10), 10, 'measured as written: "<="');
  assert.equal(roundedPath(0, 0, 10, 4, 5), '2 0 m 8 0 l 9.1045694996 0 10 0.8954305004 10 2 c 10 2 l 10 3.1045694996 9.1045694996 4 8 4 c 2 4 l 0.8954305004 4 0 3.1045694996 0 2 c 0 2 l 0 0.8954305004 0.8954305004 0 2 0 c h');
  assert.deepEqual(wrapWords('aa bb  cc\tdd', 5), ['aa bb', 'cc dd']);
  assert.deepEqual(wrapWords('', 5), ['']);
  assert.deepEqual(wrapWords('short averyveryverylongword x', 8), ['short', 'averyveryverylongword', 'x']);
  assert.deepEqual([titleCase('water unit weight'), titleCase('resisting / downward force'), titleCase('inside length and width or vs')],
    ['Water Unit Weight', 'Resisting / Downward Force', 'Inside Length and Width or vs']);
});

test('text comes out of the PDF as on screen: WinAnsi characters, plain spellings and a visible stand-in', () => {
  const cases = [
    ['Volume: 16.06 m³, water 999.6 kg/m³', 'Volume: 16.06 m³, water 999.6 kg/m³'],
    ['20 °C ± 0.5, 8 × 12 ÷ 2 µm²', '20 °C ± 0.5, 8 × 12 ÷ 2 µm²'],
    ['Wait… “quoted” ‘single’ „low‚', 'Wait… “quoted” ‘single’ „low‚'],
    ['€ 12 – 5 — 6 ‰ ™ • † ‡ ƒ ˆ ˜ ‹ › Œ œ Š š Ž ž Ÿ', '€ 12 – 5 — 6 ‰ ™ • † ‡ ƒ ˆ ˜ ‹ › Œ œ Š š Ž ž Ÿ'],
    ['José Peña, Müller Straße, Ångström', 'José Peña, Müller Straße, Ångström'],
    ['Jose\u0301 with a combining accent', 'José with a combining accent'],
    ['x ≤ 5 − y ≥ 2 √a', 'x <= 5 - y >= 2 sqrta'],
    ['Pump 中 🙂 end', `Pump ${MISSING_CHARACTER} ${MISSING_CHARACTER} end`],
    ['tab\there (a) \\ b', 'tab here (a) \\ b'],
  ];
  const bytes = pdfFile([cases.map(([text], index) => draw.text(40, 750 - 20 * index, text, 1 + (index % 2), 10, [0, 0, 0]))]);
  assert.ok(bytes.every((byte) => byte < 0x80), 'the file stays ASCII');
  assert.deepEqual(extractedText(bytes).split(/[\n\f]+/).filter(Boolean), cases.map(([, shown]) => shown));

  const metric = report({ unitSystem: 'metric', jobName: 'Estación Peñasco – Zürich', waterWeight: '999.6', concreteWeight: '2373', soilWeight: '1602' },
    buoyancyFormats({ unitSystem: 'metric', weightUnit: 'kg', weightStep: 1 }));
  const text = extractedText(buoyancyPdf(metric, true));
  for (const shown of ['Estación Peñasco – Zürich', 'Water Unit Weight 999.6 kg/m³', 'Displaced Area: pi x outside diameter^2 / 4 = 6.59 m²', 'Total concrete m³ x concrete unit weight per m³']) {
    assert.ok(text.includes(shown), `the report shows ${shown}`);
  }
  assert.doesNotMatch(text, /\?/);
});

test('the buoyancy report: page count of a long breakdown, page numbers, running headers, colours of a failed check', () => {
  const long = report();
  const detail = long.sections.find((section) => section.title === 'Calculation Detail');
  detail.lines = Array.from({ length: 150 }, (_, index) => `Row ${index}: a formula long enough to wrap on the report page because it goes on and on and on = ${index} cf`);
  for (const printFriendly of [false, true]) {
    const { contents, pageCount } = parse(buoyancyPdf(long, printFriendly));
    // 150 detail lines of two pieces each. A page that the detail fills starts at y 728; line k
    // starts at 728 − 24.5 k and needs y − 26 ≥ 54, so lines 0..26 fit: 27 a page, the last
    // line's second piece leaving 66.5, where one more line of 13 no longer fits.
    const numbered = contents.map((content) => [...content.matchAll(/BT \/F2 9.5 Tf [^(]*\(\d+\.\) Tj ET/g)].length);
    assert.equal(numbered.reduce((sum, count) => sum + count, 0), 150);
    assert.ok(pageCount >= 7 && pageCount <= 9, `${pageCount} pages`);
    assert.deepEqual(numbered.slice(2, -1), Array(pageCount - 3).fill(27));
    contents.forEach((content, index) => {
      assert.match(content, new RegExp(`\\(Page ${index + 1} of ${pageCount}\\) Tj ET$`));
      assert.equal(content.includes('(Buoyancy Calculation Report) Tj'), index > 0, `running header on page ${index + 1}`);
      const card = content.split('\n')[1];
      assert.ok(card.startsWith('q 1 1 1 rg 28 48 m 584 48 l') && card.includes(` 590 ${index === 0 ? 632 : 738} l`), `the white card of page ${index + 1}`);
      for (const line of content.split('\n').filter((primitive) => primitive.startsWith('BT'))) {
        const y = Number(line.match(/ rg [\d.]+ ([\d.]+) Td/)?.[1]);
        assert.ok(y >= 24 && y <= 758, `text inside the page at ${y}`);
      }
    });
  }

  const failed = report({ concreteWeight: '1000', jobName: 'Lift (Station) \\ 4' });
  const dark = parse(buoyancyPdf(failed, false)).contents;
  const light = parse(buoyancyPdf(failed, true)).contents;
  assert.ok(dark[0].startsWith('q 0.08 0.14 0.24 rg 0 0 612 792 re f Q'));
  assert.ok(light[0].startsWith('q 0.92 0.93 0.95 rg 0 0 612 792 re f Q'));
  assert.ok(dark[0].includes('q 0.78 0 0 rg 402 644 m') && light[0].includes('q 1 0.88 0.88 rg 402 644 m'), 'the badge in the failure colours');
  assert.ok(dark[0].includes('q 0.92 0.44 0.44 RG 0.9 w 402 644 m'));
  assert.ok(light[0].includes('0.58 0 0 rg') && light[0].includes('(Failed) Tj'));
  const bars = [...dark.join('\n').matchAll(/q (\S+ \S+ \S+) rg 50 \S+ m[^\n]*\nq (\S+ \S+ \S+) RG[^\n]*\nBT \/F2 11 Tf (\S+ \S+ \S+) rg [^(]*\(([^)]*)\)/g)];
  assert.equal(bars.length, 11);
  assert.deepEqual(bars.find((bar) => bar[4] === '8. Pass / Fail Evaluation').slice(1, 4), ['1 0.92 0.92', '0.74 0.28 0.28', '0.58 0.1 0.1']);
  assert.deepEqual(bars[0].slice(1, 4), ['0.91 0.95 1', '0.68 0.76 0.9', '0.08 0.14 0.24']);
  assert.ok(dark[0].includes('(Lift \\(Station\\) \\\\ 4) Tj'), 'the job name escaped');
  assert.doesNotMatch(dark.join('\n'), /NaN|Infinity/);
});

test('section bars never start below the room for their first lines', () => {
  const ground = report({ environment: 'ground' });
  const { contents } = parse(buoyancyPdf(ground, false));
  const bars = contents.flatMap((content) => [...content.matchAll(/q \S+ \S+ \S+ rg 50 (\S+) m[^\n]*\nq [^\n]*\nBT \/F2 11 Tf [^(]*\(\d+\. ([^)]*)\)/g)]);
  assert.equal(bars.length, ground.sections.length);
  for (const [, bottom, title] of bars) {
    const lines = /** @type {{ lines: string[] }} */ (ground.sections.find((section) => section.title === title)).lines.length;
    // The room asked for: y − 13 × (min(lines, 5) + 3) ≥ 54; the bar's bottom is then y − 5 − 16.
    assert.ok(Number(bottom) >= 54 + 13 * (Math.min(lines, 5) + 3) - 21, `${title} at ${bottom}`);
  }
});

test('report and file names', () => {
  const cases = [
    ['', '', 'Job - Structure Buoyancy Report'],
    ['  Main St: Lift/Station ', 'PS-1', 'Main St LiftStation - PS-1 Buoyancy Report'],
    ['a<b>"c"|d?*\\e', 'x   y', 'abcde - x y Buoyancy Report'],
  ];
  for (const [job, structure, name] of cases) assert.equal(buoyancyReportName(job, structure), name);
  assert.deepEqual([buoyancyPdfFileName('A - B Buoyancy Report', false), buoyancyPdfFileName('A - B Buoyancy Report', true)],
    ['A - B Buoyancy Report.pdf', 'A - B Buoyancy Report - Print Friendly.pdf']);
  const sections = report().sections;
  assert.deepEqual(sections[0].lines, ['Job Name: Not entered', 'Structure No.: Not entered', 'Date: 12/16/2026']);
  assert.deepEqual(sections[5].lines.map((line) => line.split(':')[0]), ['Outside Diameter', 'Base Diameter', 'Displaced Area', 'Water Displacement',
    'Inside Circumference', 'Wall Concrete Volume', 'Base Concrete Volume', 'Total Concrete Volume']);
  assert.deepEqual(sections[7].lines, ['Result: Passed', 'Safety margin: +900 LB', 'Passing margin: 2.3%']);
});

test('the To Pass section: both answers and the note when failing, "Passes as designed" when passing, in the PDF and the text report', () => {
  const failing = report({}, FORMATS, { baseExtension: { text: '0', unit: 'inches' }, baseThickness: { text: '6', unit: 'inches' } });
  const titles = failing.sections.map((section) => section.title);
  assert.equal(titles[titles.indexOf('Pass / Fail Evaluation') + 1], 'To Pass');
  assert.deepEqual(failing.sections.find((section) => section.title === 'To Pass').lines, ['Base extension to pass: 38 in', 'Concrete fill to pass: 11 in',
    'Smallest value that meets the required safety factor, other inputs unchanged']);
  const text = extractedText(buoyancyPdf(failing, true));
  for (const shown of ['9. To Pass', 'Base Extension To Pass 38 in', 'Concrete Fill To Pass 11 in', 'Smallest value that meets the required safety factor, other inputs unchanged',
    '10. Calculation Detail']) {
    assert.ok(text.includes(shown), `the PDF shows ${shown}`);
  }
  assert.deepEqual(report().sections.find((section) => section.title === 'To Pass').lines, ['Passes as designed']);

  const clipboard = (dimensions) => {
    const typed = reportForm({}, dimensions);
    const values = readBuoyancyValues(typed);
    const result = computeBuoyancy(values);
    const rows = breakdownRows(values, result, { lengthText: FORMATS.length, volumeUnit: FORMATS.volumeUnit });
    return buoyancyTextReport({ values, result, rows, formats: FORMATS, toPass: sizeToPass(typed), date: '12/16/2026' });
  };
  const between = (whole) => whole.slice(whole.indexOf('\nStatus: '), whole.indexOf('\nAssumptions and Review Notes')).split('\n').slice(4);
  assert.deepEqual(between(clipboard({ baseExtension: { text: '0', unit: 'inches' }, baseThickness: { text: '6', unit: 'inches' } })), [
    'To Pass', 'Base extension to pass: 38 in', 'Concrete fill to pass: 11 in', 'Smallest value that meets the required safety factor, other inputs unchanged', '']);
  assert.deepEqual(between(clipboard({})), ['To Pass', 'Passes as designed', '']);
});
