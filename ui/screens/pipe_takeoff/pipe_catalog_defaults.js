// The UI's own default pipe catalog. The host packages a different first-run catalog; this
// one is the fallback when the host has none and the list that missing default entries
// are restored from.
import { randomIdSuffix } from './defaults.js';

/** Category, suffix and sizes (inches, in catalog order) of each default group. */
const DEFAULT_PIPE_GROUPS = [
  ['ADS Sanitite', 'ADS Sanitite', '24 30 36 42 48 60'],
  ['RCP Elliptical', 'E-RCP', '14x23 19x30 22x34 24x38 29x45 34x53 38x60 43x68 48x76 58x91'],
  ['HDPE Dual Wall', 'HDPE', '10 12 15 18 24 30 36 4 42 48 6 60 8'],
  ['HDPE Single Wall', 'SW HDPE', '10 12 15 18 24 3 4 5 6 8'],
  ['ADS HP', 'HP', '12 15 18 24 30 36 42 48 60'],
  ['Metal', 'CMP', '10 12 15 18 21 24 27 30 36 4 42 48 6 60 72 8'],
  ['Metal Arch', 'CMP', '13x17 15x21 20x28 24x35 29x42 31x40 33x49 36x46 38x57 41x53 43x64 46x60 47x71 51x66 52x77 55x73 57x83 59x81 9x12'],
  ['RCP O-Ring', 'O-RCP', '12 15 18 24 30 36 42 48 54 60 72 84'],
  ['RCP', 'RCP', '12 15 18 24 27 30 36 42 48 54 60 66 72 78 84'],
  ['RCP Arch', 'A-RCP', '11x18 13.5x22 18x28.5 22.5x36.25 26.62x43.75 31.31x51.12 36x58.5 40x65 45x73'],
  ['HDPE Perforated', 'HDPE', '10 12 15 18 24 30 36 4 42 48 6 60 8'],
];

/** @typedef {{ id: string, category: string, size: string, suffix: string }} CatalogPipe */
/** @typedef {{ id: string, label: string, sizes: string[] }} CatalogType */

/** @type {readonly CatalogPipe[]} */
export const DEFAULT_PIPES = Object.freeze(DEFAULT_PIPE_GROUPS
  .flatMap(([category, suffix, sizes]) => sizes.split(' ').map((size) => ({ category, size, suffix })))
  .map((pipe, index) => ({ id: `default-pipe-${index + 1}`, ...pipe })));

/**
 * The pipes grouped by category (ignoring case, first spelling kept), each with its distinct
 * sizes in catalog order.
 * @param {readonly CatalogPipe[]} pipes
 * @param {Date} now
 * @returns {CatalogType[]}
 */
export function pipeTypes(pipes, now) {
  /** @type {Map<string, CatalogType>} */
  const types = new Map();
  for (const { category, size } of pipes) {
    const key = category.toLowerCase();
    let type = types.get(key);
    if (!type) {
      type = { id: `pipe-type-${now.getTime().toString(36)}-${randomIdSuffix()}`, label: category, sizes: [] };
      types.set(key, type);
    }
    if (!type.sizes.includes(size)) type.sizes.push(size);
  }
  return [...types.values()];
}

/** @param {Date} [now] */
export function defaultPipeCatalog(now = new Date()) {
  const pipes = DEFAULT_PIPES.map((pipe) => ({ ...pipe }));
  return {
    catalogVersion: 2, defaultType: 'RCP', defaultCategory: 'RCP', sizeUnit: 'inches', types: pipeTypes(pipes, now), pipes,
  };
}
