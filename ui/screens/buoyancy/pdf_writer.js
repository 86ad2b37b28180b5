// A small PDF 1.4 writer: drawing primitives as content-stream lines, the standard
// Helvetica widths for centring, word wrap, and the file with its cross-reference table.
// Text is written in WinAnsiEncoding with octal escapes above 0x7E, so the file stays plain
// ASCII. No DOM here.

/** @typedef {[number, number, number]} Rgb */
/** @typedef {1 | 2 | 3} FontNumber 1 Helvetica, 2 Helvetica-Bold, 3 Courier */

const BEZIER_CIRCLE = 0.5522847498;
const OTHER_CHARACTER_WIDTH = 500;

/** Standard core-font widths (per 1000 units) of the characters the reports centre. */
const WIDTH_CHARACTERS = ' %0123456789.,-/ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
/** @type {Record<1 | 2, number[]>} */
const FONT_WIDTHS = {
  1: [
    278, 889, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 333, 278,
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,
  ],
  2: [
    278, 889, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 333, 278,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
  ],
};

/**
 * A number in its shortest round-trip decimal form (never in exponent form).
 * @param {number} value
 */
export function pdfNumber(value) {
  if (!Number.isFinite(value)) return '0';
  const text = String(value);
  if (!text.includes('e')) return text;
  return value.toFixed(20).replace(/\.?0+$/, '');
}

/** @param {number[]} numbers */
const numbers = (numbers) => numbers.map(pdfNumber).join(' ');

/** Windows-1252 bytes 0x80..0x9F in order; "\0" marks the five bytes it leaves unassigned. */
const WIN_ANSI_80_TO_9F = '€\0‚ƒ„…†‡ˆ‰Š‹Œ\0Ž\0\0‘’“”•–—˜™š›œ\0žŸ';

/** The WinAnsiEncoding byte of every character the fonts can show. */
const WIN_ANSI_BYTES = (() => {
  /** @type {Map<string, number>} */
  const bytes = new Map();
  const addRange = (/** @type {number} */ first, /** @type {number} */ last) => {
    for (let byte = first; byte <= last; byte += 1) bytes.set(String.fromCharCode(byte), byte);
  };
  addRange(0x20, 0x7e);
  [...WIN_ANSI_80_TO_9F].forEach((character, index) => {
    if (character !== '\0') bytes.set(character, 0x80 + index);
  });
  addRange(0xa0, 0xff);
  return bytes;
})();

/** Characters outside WinAnsi with a plain spelling a reader knows. */
const SPELLED_OUT = new Map([
  ['−', '-'], ['‐', '-'], ['‑', '-'], ['≤', '<='], ['≥', '>='], ['≈', '~'], ['√', 'sqrt'], ['π', 'pi'], ['⁴', '^4'], ['→', '->'],
]);

/**
 * What stands in for any other character outside WinAnsi. Not "?", which reads as part of
 * the text: the currency sign appears in none of our texts, so it shows the reader that
 * something was replaced, and text extraction reads back the same sign.
 */
export const MISSING_CHARACTER = '¤';

/**
 * `text` with only characters WinAnsiEncoding has: composed accents, plain spellings of a
 * few symbols, a space for other white space and `MISSING_CHARACTER` for the rest.
 * @param {string} text
 */
function winAnsiText(text) {
  let shown = '';
  for (const character of String(text).normalize('NFC')) {
    if (WIN_ANSI_BYTES.has(character)) shown += character;
    else shown += SPELLED_OUT.get(character) ?? (/\s/u.test(character) ? ' ' : MISSING_CHARACTER);
  }
  return shown;
}

/**
 * The body of a PDF string literal for `text` in WinAnsiEncoding: bytes above 0x7E as octal
 * escapes, and \ ( ) escaped.
 * @param {string} text
 */
export function pdfText(text) {
  let literal = '';
  for (const character of winAnsiText(text)) {
    const byte = /** @type {number} */ (WIN_ANSI_BYTES.get(character));
    if (byte > 0x7e) literal += `\\${byte.toString(8)}`;
    else literal += character === '\\' || character === '(' || character === ')' ? `\\${character}` : character;
  }
  return literal;
}

/**
 * The width of `text` in points, from the standard widths of the characters as written.
 * @param {string} text @param {1 | 2} font @param {number} size
 */
export function textWidth(text, font, size) {
  let units = 0;
  for (const character of winAnsiText(text)) {
    const index = WIDTH_CHARACTERS.indexOf(character);
    units += index < 0 ? OTHER_CHARACTER_WIDTH : FONT_WIDTHS[font][index];
  }
  return (units / 1000) * size;
}

/**
 * Lines of at most `width` characters; a longer single word stays whole.
 * @param {string} text @param {number} width
 */
export function wrapWords(text, width) {
  const words = String(text).split(/\s+/).filter(Boolean);
  const lines = [];
  let line = '';
  for (const word of words) {
    if (line && line.length + 1 + word.length > width) {
      lines.push(line);
      line = word;
    } else {
      line = line ? `${line} ${word}` : word;
    }
  }
  lines.push(line);
  return lines;
}

/** The drawing primitives, each one line of a page's content. */
export const draw = {
  /** @param {number} x @param {number} y @param {string} text @param {FontNumber} font @param {number} size @param {Rgb} rgb */
  text: (x, y, text, font, size, rgb) => `BT /F${font} ${pdfNumber(size)} Tf ${numbers(rgb)} rg ${numbers([x, y])} Td (${pdfText(text)}) Tj ET`,
  /** @param {number} centreX @param {number} y @param {string} text @param {1 | 2} font @param {number} size @param {Rgb} rgb */
  centredText: (centreX, y, text, font, size, rgb) => draw.text(centreX - textWidth(text, font, size) / 2, y, text, font, size, rgb),
  /** @param {number} x @param {number} y @param {number} w @param {number} h @param {Rgb} rgb */
  rect: (x, y, w, h, rgb) => `q ${numbers(rgb)} rg ${numbers([x, y, w, h])} re f Q`,
  /** @param {number} x @param {number} y @param {number} w @param {number} h @param {number} radius @param {Rgb} rgb */
  roundedRect: (x, y, w, h, radius, rgb) => `q ${numbers(rgb)} rg ${roundedPath(x, y, w, h, radius)} f Q`,
  /** @param {number} x @param {number} y @param {number} w @param {number} h @param {number} radius @param {Rgb} rgb @param {number} width */
  roundedOutline: (x, y, w, h, radius, rgb, width) => `q ${numbers(rgb)} RG ${pdfNumber(width)} w ${roundedPath(x, y, w, h, radius)} S Q`,
  /** @param {number} x1 @param {number} y1 @param {number} x2 @param {number} y2 @param {Rgb} rgb @param {number} width */
  line: (x1, y1, x2, y2, rgb, width) => `q ${numbers(rgb)} RG ${pdfNumber(width)} w ${numbers([x1, y1])} m ${numbers([x2, y2])} l S Q`,
};

/**
 * The path of a rectangle with rounded corners (radius at most half the width and height).
 * @param {number} x @param {number} y @param {number} w @param {number} h @param {number} radius
 */
export function roundedPath(x, y, w, h, radius) {
  const r = Math.min(radius, w / 2, h / 2);
  const k = BEZIER_CIRCLE * r;
  return [
    `${numbers([x + r, y])} m`,
    `${numbers([x + w - r, y])} l`,
    `${numbers([x + w - r + k, y, x + w, y + r - k, x + w, y + r])} c`,
    `${numbers([x + w, y + h - r])} l`,
    `${numbers([x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h])} c`,
    `${numbers([x + r, y + h])} l`,
    `${numbers([x + r - k, y + h, x, y + h - r + k, x, y + h - r])} c`,
    `${numbers([x, y + r])} l`,
    `${numbers([x, y + r - k, x + r - k, y, x + r, y])} c`,
    'h',
  ].join(' ');
}

/**
 * The PDF file of US Letter pages drawn by `pages` (each a list of primitives): the three
 * fonts, the content streams, the page objects, the page tree and the catalog, then the
 * cross-reference table with every object's byte offset.
 * @param {string[][]} pages
 */
export function pdfFile(pages) {
  const count = pages.length;
  const pagesNode = 2 * count + 4;
  const font = (/** @type {string} */ name) => `<< /Type /Font /Subtype /Type1 /BaseFont /${name} /Encoding /WinAnsiEncoding >>`;
  const streams = pages.map((primitives) => {
    const content = primitives.join('\n');
    return `<< /Length ${content.length} >>\nstream\n${content}\nendstream`;
  });
  const pageObjects = pages.map((_, index) => '<< /Type /Page /Parent '
    + `${pagesNode} 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 1 0 R /F2 2 0 R /F3 3 0 R >> >> /Contents ${4 + index} 0 R >>`);
  const kids = pages.map((_, index) => `${4 + count + index} 0 R`).join(' ');
  const bodies = [
    font('Helvetica'), font('Helvetica-Bold'), font('Courier'),
    ...streams, ...pageObjects,
    `<< /Type /Pages /Kids [${kids}] /Count ${count} >>`,
    `<< /Type /Catalog /Pages ${pagesNode} 0 R >>`,
  ];
  let text = '%PDF-1.4\n';
  const offsets = bodies.map((body, index) => {
    const offset = text.length;
    text += `${index + 1} 0 obj\n${body}\nendobj\n`;
    return offset;
  });
  const xref = text.length;
  text += `xref\n0 ${bodies.length + 1}\n0000000000 65535 f \n`;
  text += offsets.map((offset) => `${String(offset).padStart(10, '0')} 00000 n \n`).join('');
  text += `trailer\n<< /Size ${bodies.length + 1} /Root ${bodies.length} 0 R >>\nstartxref\n${xref}\n%%EOF`;
  // Every character is ASCII, so characters are bytes.
  return new TextEncoder().encode(text);
}
