// The Buoyancy tab's reports: the plain text for the clipboard, the sections of the PDF
// report and the report's file names. No DOM here.
import { fixSizeText } from './fix_sizing.js';

/** @typedef {import('./buoyancy_model.js').BuoyancyValues} BuoyancyValues */
/** @typedef {import('./buoyancy_model.js').BuoyancyResult} BuoyancyResult */
/** @typedef {import('./buoyancy_model.js').BreakdownRow} BreakdownRow */
/** @typedef {import('./buoyancy_format.js').BuoyancyFormats} BuoyancyFormats */
/** @typedef {import('./fix_sizing.js').ToPass} ToPass */

/**
 * Everything a report is made of.
 * @typedef {object} BuoyancyReportInput
 * @property {BuoyancyValues} values
 * @property {BuoyancyResult} result
 * @property {BreakdownRow[]} rows
 * @property {BuoyancyFormats} formats
 * @property {ToPass} toPass what would make a failing structure pass
 * @property {string} date today in the local short date form
 */

/** @typedef {'detail' | 'assumptions' | 'plain'} SectionKind */
/** @typedef {{ title: string, kind: SectionKind, lines: string[] }} ReportSection */

const NOT_ENTERED = 'Not entered';
const GEOMETRY_WORDS = ['area', 'diameter', 'perimeter', 'circumference', 'volume', 'displacement'];
const COMPUTED_GEOMETRY_ROWS = 8;

/** @param {BuoyancyValues} values */
const conditionName = (values) => (values.environment === 'ground' ? 'In Ground' : 'In Water');
/** @param {BuoyancyValues} values */
const shapeName = (values) => (values.shape === 'rectangular' ? 'Rectangular' : 'Round');

/** @param {ToPass} toPass */
function toPassLines(toPass) {
  return toPass.passes ? ['Passes as designed'] : [
    `Base extension to pass: ${fixSizeText(toPass.baseExtension)}`,
    `Concrete fill to pass: ${fixSizeText(toPass.concreteFill)}`,
    'Smallest value that meets the required safety factor, other inputs unchanged',
  ];
}

/** @param {BreakdownRow} row @param {BuoyancyFormats} formats */
export function breakdownLine(row, formats) {
  return `${row.label}: ${row.formula} = ${formats.value(row.value, row.kind)}`;
}

/** @param {BuoyancyValues} values @param {BuoyancyFormats} formats */
function insideSizeLines(values, formats) {
  return values.shape === 'round'
    ? [`Inside diameter: ${formats.length(values.diameter)}`]
    : [`Inside length: ${formats.length(values.length)}`, `Inside width: ${formats.length(values.width)}`];
}

/** @param {BuoyancyValues} values @param {BuoyancyFormats} formats */
function wallLines(values, formats) {
  return [
    `Wall thickness: ${formats.length(values.wallThickness)}`,
    `Base thickness: ${formats.length(values.baseThickness)}`,
    `Base extension: ${formats.length(values.baseExtension)}`,
  ];
}

/** @param {BuoyancyValues} values @param {BuoyancyFormats} formats */
function waterLines(values, formats) {
  return [
    `Structure height: ${formats.length(values.waterHeight)}`,
    `Water table depth below top: ${formats.length(values.waterTableDepth)}`,
    `Effective submerged height: ${formats.length(values.effectiveSubmergedHeight)}`,
    `Concrete fill: ${formats.length(values.concreteFill)}`,
  ];
}

/**
 * The clipboard report, lines joined by a line feed.
 * @param {BuoyancyReportInput} input
 */
export function buoyancyTextReport({ values, result, rows, formats, toPass, date }) {
  const ground = values.environment === 'ground';
  const marginWeight = formats.weight(Math.abs(result.margin));
  return [
    'Buoyancy Calculation',
    `Job Name: ${values.jobName || NOT_ENTERED}`,
    `Structure No.: ${values.structureNumber || NOT_ENTERED}`,
    `Date: ${date}`,
    `Shape: ${shapeName(values)}`,
    `Condition: ${conditionName(values)}`,
    '',
    'Inputs',
    ...insideSizeLines(values, formats),
    ...wallLines(values, formats),
    `Water unit weight: ${formats.pcf(values.waterWeight)}`,
    ...waterLines(values, formats),
    `Concrete unit weight: ${formats.lbcy(values.concreteWeightCy)}`,
    ...(ground ? [`Soil unit weight: ${formats.pcf(values.soilWeight)}`] : []),
    `Required safety factor: ${formats.percent(values.safetyFactor)}`,
    ...(ground
      ? [`Required resisting force: ${formats.weight(result.required)}`, `Factor of safety: ${formats.ratio(result.factorOfSafety)}`]
      : [`Required weight: ${formats.weight(result.required)}`]),
    '',
    'Summary',
    `Uplift force: ${formats.weight(result.uplift)}`,
    `Downward force: ${formats.weight(result.downward)}`,
    `Safety margin: ${result.passed ? '+' : '-'}${marginWeight}`,
    result.passed
      ? `Passing margin: ${formats.percent(result.marginPercent)} (${marginWeight})`
      : `Failing shortfall: ${formats.percent(result.marginPercent)} (${marginWeight})`,
    `Status: ${result.passed ? 'PASSED' : 'FAILED'}`,
    `Conclusion: ${result.passed
      ? 'Calculated resisting force exceeds the uplift check, so the structure is not expected to float for the entered assumptions.'
      : 'Calculated resisting force does not exceed the uplift check. The structure may float and the design should be revised.'}`,
    '',
    'To Pass',
    ...toPassLines(toPass),
    '',
    'Assumptions and Review Notes',
    'This report is a calculation summary for engineering review.',
    ground
      ? 'Ground condition includes concrete self-weight and soil overburden over the extended base. Skin friction and equipment weight are not included.'
      : 'Water condition checks submerged displacement against concrete self-weight plus the entered safety factor. Soil overburden is not included.',
    'Final acceptance should be reviewed by the project engineer.',
    '',
    'Calculation Details',
    ...rows.map((row) => breakdownLine(row, formats)),
  ].join('\n');
}

/**
 * The sections of the PDF report, in order.
 * @param {BuoyancyReportInput} input
 * @returns {ReportSection[]}
 */
export function buoyancyReportSections({ values, result, rows, formats, toPass, date }) {
  const ground = values.environment === 'ground';
  const geometryRows = rows
    .filter((row) => GEOMETRY_WORDS.some((word) => row.label.toLowerCase().includes(word)))
    .slice(0, COMPUTED_GEOMETRY_ROWS);
  /** @param {string} title @param {string[]} lines @param {SectionKind} [kind] @returns {ReportSection} */
  const section = (title, lines, kind = 'plain') => ({ title, kind, lines });
  return [
    section('Project Identification', [
      `Job Name: ${values.jobName || NOT_ENTERED}`, `Structure No.: ${values.structureNumber || NOT_ENTERED}`, `Date: ${date}`,
    ]),
    section('Structure Type and Condition', [`Shape: ${shapeName(values)}`, `Condition: ${conditionName(values)}`]),
    section('Geometry Inputs', [...insideSizeLines(values, formats), ...wallLines(values, formats)]),
    section('Water Condition Inputs', waterLines(values, formats)),
    section('Unit Weights and Safety Criteria', [
      `Water unit weight: ${formats.pcf(values.waterWeight)}`,
      `Concrete unit weight: ${formats.lbcy(values.concreteWeightCy)}`,
      ...(ground ? [`Soil unit weight: ${formats.pcf(values.soilWeight)}`] : []),
      ground
        ? 'Required Condition: Total downward force must exceed uplift force times the entered safety factor to prevent flotation.'
        : 'Required Condition: Structure weight must exceed water force times the entered safety factor to prevent flotation.',
      `Safety factor: ${formats.percent(values.safetyFactor)}`,
      `${ground ? 'Required resisting force' : 'Required resisting weight'}: ${formats.weight(result.required)}`,
    ]),
    section('Computed Geometry', geometryRows.length
      ? geometryRows.map((row) => breakdownLine(row, formats))
      : ['Computed geometry values are included in the calculation detail section.']),
    section('Buoyancy Force Summary', [
      `Uplift force: ${formats.weight(result.uplift)}`,
      `Resisting / downward force: ${formats.weight(result.downward)}`,
      `${ground ? 'Actual factor of safety' : 'Actual weight / water force'}: ${formats.ratio(result.factorOfSafety)}`,
    ]),
    section('Pass / Fail Evaluation', [
      `Result: ${result.passed ? 'Passed' : 'Failed'}`,
      `Safety margin: ${result.passed ? '+' : '-'}${formats.weight(Math.abs(result.margin))}`,
      `${result.passed ? 'Passing' : 'Failing'} margin: ${formats.percent(result.marginPercent)}`,
    ]),
    section('To Pass', toPassLines(toPass)),
    section('Calculation Detail', rows.map((row) => breakdownLine(row, formats)), 'detail'),
    section('Assumptions and Exclusions', [
      ground
        ? 'Concrete self-weight and soil overburden over the extended base are included. Skin friction and equipment weight are not included.'
        : 'Concrete self-weight is included. Soil overburden, anchorage, skin friction, and equipment weight are not included.',
      'Inputs should be reviewed against project drawings, geotechnical assumptions, and governing project requirements.',
      'This report is a calculation summary for engineering review and approval.',
    ], 'assumptions'),
  ];
}

/**
 * The report's name: job and structure, without the characters file names cannot hold.
 * @param {string} jobName @param {string} structureNumber
 */
export function buoyancyReportName(jobName, structureNumber) {
  const name = `${jobName.trim() || 'Job'} - ${structureNumber.trim() || 'Structure'} Buoyancy Report`
    .replace(/[<>:"/\\|?*]/g, '')
    .replace(/\s+/g, ' ')
    .trim();
  return name || 'Buoyancy Report';
}

/**
 * @param {string} reportName
 * @param {boolean} printFriendly
 */
export function buoyancyPdfFileName(reportName, printFriendly) {
  return `${reportName}${printFriendly ? ' - Print Friendly' : ''}.pdf`;
}
