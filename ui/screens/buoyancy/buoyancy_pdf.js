// The buoyancy PDF report: the first-page header with the status badge, the numbered
// sections flowing over US Letter pages with running headers, and the footers, in the dark
// "PDF" colours or the light "Printable" ones. No DOM here.
import { draw, pdfFile, wrapWords } from './pdf_writer.js';

/** @typedef {import('./pdf_writer.js').Rgb} Rgb */
/** @typedef {import('./buoyancy_report.js').ReportSection} ReportSection */

/**
 * @typedef {object} BuoyancyPdfInput
 * @property {string} jobName
 * @property {string} structureNumber
 * @property {boolean} passed
 * @property {string} marginPercent e.g. "2.3%"
 * @property {ReportSection[]} sections
 */

/** @type {Record<'dark' | 'light', Record<string, Rgb>>} */
const SCHEMES = {
  dark: {
    page: [0.08, 0.14, 0.24], band: [0.08, 0.14, 0.24], titleBox: [0.05, 0.10, 0.18], title: [1, 1, 1], job: [0.82, 0.90, 1],
    badgePassed: [0.00, 0.68, 0.29], badgeFailed: [0.78, 0.00, 0.00], badgeTextPassed: [1, 1, 1], badgeTextFailed: [1, 1, 1],
    running: [0.82, 0.90, 1], footerRule: [0.22, 0.34, 0.50],
  },
  light: {
    page: [0.92, 0.93, 0.95], band: [0.96, 0.97, 0.98], titleBox: [0.86, 0.88, 0.92], title: [0.05, 0.07, 0.10], job: [0.18, 0.22, 0.28],
    badgePassed: [0.87, 0.96, 0.89], badgeFailed: [1, 0.88, 0.88], badgeTextPassed: [0.04, 0.38, 0.16], badgeTextFailed: [0.58, 0.00, 0.00],
    running: [0.25, 0.29, 0.35], footerRule: [0.70, 0.74, 0.80],
  },
};

/** Colours both schemes share. @type {Record<string, Rgb>} */
const COMMON = {
  card: [1, 1, 1], body: [0.10, 0.12, 0.16], badgeOutlinePassed: [0.46, 0.82, 0.52], badgeOutlineFailed: [0.92, 0.44, 0.44],
  headerRule: [0.88, 0.90, 0.93], key: [0.28, 0.32, 0.38], detailNumber: [0.35, 0.39, 0.46],
};

/** Section bar fill, outline and title. @type {Record<'normal' | 'passed' | 'failed', [Rgb, Rgb, Rgb]>} */
const BARS = {
  normal: [[0.91, 0.95, 1], [0.68, 0.76, 0.90], [0.08, 0.14, 0.24]],
  passed: [[0.90, 0.97, 0.92], [0.34, 0.62, 0.38], [0.08, 0.38, 0.16]],
  failed: [[1, 0.92, 0.92], [0.74, 0.28, 0.28], [0.58, 0.10, 0.10]],
};
const EVALUATION_SECTION = 'Pass / Fail Evaluation';

const LINE_HEIGHT = 13;
const BOTTOM = 54;
const FIRST_PAGE_START = 602;
const PAGE_START = 728;
const LOWER_CASE_WORDS = new Set(['vs', 'and', 'or']);

/**
 * "water unit weight" → "Water Unit Weight"; "vs", "and" and "or" stay lower case.
 * @param {string} key
 */
export function titleCase(key) {
  return key.split(' ').map((word) => {
    const lower = word.toLowerCase();
    return LOWER_CASE_WORDS.has(lower) ? lower : word.charAt(0).toUpperCase() + word.slice(1);
  }).join(' ');
}

/**
 * The report as PDF bytes.
 * @param {BuoyancyPdfInput} report
 * @param {boolean} printFriendly the light, ink-saving colours
 */
export function buoyancyPdf(report, printFriendly) {
  const scheme = SCHEMES[printFriendly ? 'light' : 'dark'];
  /** @type {string[][]} */
  const pages = [firstPageHeader(report, scheme)];
  let page = pages[0];
  let y = FIRST_PAGE_START;

  const newPage = () => {
    page = [draw.text(46, 758, 'Buoyancy Calculation Report', 2, 10, scheme.running), draw.line(46, 748, 566, 748, COMMON.headerRule, 0.75)];
    pages.push(page);
    y = PAGE_START;
  };
  /** Starts a new page unless `lines` lines fit above the bottom margin. @param {number} lines */
  const ensure = (lines) => {
    if (y - LINE_HEIGHT * lines < BOTTOM) newPage();
  };

  report.sections.forEach((section, index) => {
    ensure(Math.min(section.lines.length, 5) + 3);
    y -= 5;
    const [fill, outline, title] = BARS[section.title === EVALUATION_SECTION ? (report.passed ? 'passed' : 'failed') : 'normal'];
    page.push(
      draw.roundedRect(46, y - 16, 520, 22, 4, fill),
      draw.roundedOutline(46, y - 16, 520, 22, 4, outline, 0.75),
      draw.text(56, y - 10, `${index + 1}. ${section.title}`, 2, 11, title),
    );
    y -= 30;
    if (section.kind === 'detail') {
      section.lines.forEach((line, lineIndex) => {
        ensure(2);
        page.push(draw.text(58, y, `${lineIndex + 1}.`, 2, 9.5, COMMON.detailNumber));
        for (const piece of wrapWords(line, 86)) {
          page.push(draw.text(80, y, piece, 1, 9.5, COMMON.body));
          y -= 12.25;
          ensure(1);
        }
      });
    } else if (section.kind === 'assumptions') {
      for (const line of section.lines) {
        const pieces = wrapWords(line, 100);
        ensure(pieces.length + 1);
        page.push(draw.text(60, y, '-', 2, 10, COMMON.key));
        pieces.forEach((piece, pieceIndex) => {
          page.push(draw.text(76, y, piece, 1, 9.5, COMMON.body));
          y -= pieceIndex === 0 ? 12.5 : 11.5;
        });
        y -= 2;
      }
    } else {
      for (const line of section.lines) {
        const colon = line.indexOf(':');
        const value = colon < 0 ? '' : line.slice(colon + 1).trim();
        if (!value) {
          for (const piece of wrapWords(line, 92)) {
            ensure(1);
            page.push(draw.text(58, y, piece, 1, 10, COMMON.body));
            y -= LINE_HEIGHT;
          }
          continue;
        }
        ensure(1);
        page.push(draw.text(58, y, titleCase(line.slice(0, colon)), 2, 9, COMMON.key));
        wrapWords(value, 68).forEach((piece, pieceIndex) => {
          page.push(draw.text(236, y, piece, 1, 9, COMMON.body));
          y -= pieceIndex === 0 ? LINE_HEIGHT : 11.5;
          ensure(1);
        });
      }
    }
    y -= 5;
  });

  const total = pages.length;
  return pdfFile(pages.map((content, index) => [
    draw.rect(0, 0, 612, 792, scheme.page),
    draw.roundedRect(22, 48, 568, (index === 0 ? 638 : 744) - 48, 6, COMMON.card),
    ...content,
    draw.line(46, 38, 566, 38, scheme.footerRule, 0.75),
    draw.text(46, 24, 'Generated by Dovrin. Review and approval by the project engineer is required.', 1, 8, scheme.running),
    draw.text(516, 24, `Page ${index + 1} of ${total}`, 1, 8, scheme.running),
  ]));
}

/**
 * The first page's header: band, title box, title, structure and job, status badge.
 * @param {BuoyancyPdfInput} report
 * @param {Record<string, Rgb>} scheme
 */
function firstPageHeader(report, scheme) {
  const badgeText = report.passed ? scheme.badgeTextPassed : scheme.badgeTextFailed;
  return [
    draw.roundedRect(22, 638, 568, 132, 7, scheme.band),
    draw.roundedRect(34, 720, 544, 50, 5, scheme.titleBox),
    draw.centredText(306, 737, 'BUOYANCY CALCULATION REPORT', 2, 22.5, scheme.title),
    draw.text(68, 676, report.structureNumber || 'Structure Not Entered', 2, 25, scheme.title),
    draw.text(68, 649, report.jobName || 'Job Not Entered', 1, 14, scheme.job),
    draw.roundedRect(392, 644, 154, 66, 10, report.passed ? scheme.badgePassed : scheme.badgeFailed),
    draw.roundedOutline(392, 644, 154, 66, 10, report.passed ? COMMON.badgeOutlinePassed : COMMON.badgeOutlineFailed, 0.9),
    draw.centredText(469, 684, report.passed ? 'Passed' : 'Failed', 2, 20, badgeText),
    draw.centredText(469, 656, report.marginPercent, 2, 21, badgeText),
  ];
}
