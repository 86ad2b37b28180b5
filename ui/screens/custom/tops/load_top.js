// "Load From Custom" and "Load From Manhole" on the Tops tab: the top's part of another
// workspace's saved form laid over the Tops form. No DOM here.
import { isValidSnapshot } from '../../../framework/state/form_state_model.js';
import { readLeadingNumber } from '../../../framework/measure/rounding.js';
import { lengthFieldValue } from '../../../framework/measure/length_entry.js';

/** @typedef {import('../../../framework/state/form_state_model.js').FormStateSnapshot} FormStateSnapshot */
/** @typedef {'custom' | 'manhole'} TopSource */

/** Fields a top takes from its source, by their snapshot keys. */
const TOP_FIELDS = [
  'inside-length', 'length-unit', 'inside-width', 'width-unit', 'wall-thickness', 'wall-thickness-unit',
  'top-thickness', 'top-thickness-unit', 'top-extension', 'top-extension-unit', 'mono-top-height', 'mono-top-height-unit',
  'default-joint-design', 'top-joint-design', 'top-joint-mode', 'bottom-joint-design', 'bottom-joint-mode',
  'tops-vt3000-zero-side', 'subtract-top-opening-price',
];
const OPENING_TABLES = ['round_openings', 'rect_openings'];

export const NOTHING_TO_LOAD = {
  custom: { title: 'Load From Custom', message: 'No custom structure information is available to load yet.' },
  manhole: { title: 'Load From Manhole', message: 'No manhole information is available to load yet.' },
};

/**
 * The Tops form with the source's top laid over it, or null when the source holds no top:
 * a box needs both sides, a manhole its diameter.
 * @param {FormStateSnapshot} tops the Tops form as it is
 * @param {unknown} source the other workspace's saved form
 * @param {TopSource} from
 * @returns {FormStateSnapshot | null}
 */
export function loadedTop(tops, source, from) {
  if (!isValidSnapshot(source)) return null;
  const text = (/** @type {string} */ key) => /** @type {{ value?: unknown } | undefined} */ (source.fields[key])?.value;
  const number = (/** @type {string} */ key, /** @type {string} */ unitKey) => {
    const value = text(key);
    const unit = text(unitKey);
    return typeof value === 'string' ? lengthFieldValue(value, typeof unit === 'string' ? unit : 'inches', readLeadingNumber) : 0;
  };
  const usable = number('inside-length', 'length-unit') > 0 && (from === 'manhole' || number('inside-width', 'width-unit') > 0);
  if (!usable) return null;
  const fields = { ...tops.fields };
  for (const key of TOP_FIELDS) {
    if (key in source.fields) fields[key] = source.fields[key];
  }
  if (from === 'manhole') {
    fields['inside-width'] = fields['inside-length'];
    if (source.fields['length-unit']) fields['width-unit'] = source.fields['length-unit'];
  }
  fields['tops-top-shape'] = { value: from === 'manhole' ? 'round' : 'rectangular' };
  // Both workspaces hold inside sizes.
  fields['tops-use-outside-dimensions'] = { checked: false };
  const rows = { ...tops.rows };
  for (const table of OPENING_TABLES) rows[table] = Array.isArray(source.rows[table]) ? structuredClone(source.rows[table]) : [];
  return { ...tops, fields, rows };
}
