// A screen folder reaches only the framework, the components and itself; the framework and
// the components reach no screen. Shared pieces move to components/ instead.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';

const UI = resolve(import.meta.dirname, '../../../ui');
const SCREENS = join(UI, 'screens');

const REFERENCES = [
  /\bfrom\s*['"]([^'"]+)['"]/g, // static import and re-export
  /\bimport\s*['"]([^'"]+)['"]/g, // import for its effect
  /\bimport\(\s*['"]([^'"]+)['"]\s*\)/g, // dynamic import and JSDoc type
  /\bnew URL\(\s*['"]([^'"]+)['"]\s*,\s*import\.meta\.url\s*\)/g, // stylesheets and other files
];

/** @param {string} folder */
const jsFiles = (folder) => readdirSync(folder, { recursive: true, encoding: 'utf8' })
  .filter((name) => name.endsWith('.js')).map((name) => join(folder, name));

/** @param {string} folder @param {string} file */
const isInside = (folder, file) => file.startsWith(folder + sep);

/**
 * "file → specifier" for each reference of a file under `folder` into ui/screens/ outside `folder`.
 * @param {string} folder
 */
function strayReferences(folder) {
  const stray = [];
  for (const file of jsFiles(folder)) {
    const source = readFileSync(file, 'utf8');
    for (const pattern of REFERENCES) {
      for (const [, specifier] of source.matchAll(pattern)) {
        if (!specifier.startsWith('.') && !specifier.startsWith('/')) continue;
        const target = specifier.startsWith('/') ? join(UI, specifier) : resolve(dirname(file), specifier);
        if (isInside(SCREENS, target) && !isInside(folder, target)) stray.push(`${relative(UI, file)} → ${specifier}`);
      }
    }
  }
  return stray;
}

const screenFolders = readdirSync(SCREENS, { withFileTypes: true }).filter((entry) => entry.isDirectory()).map((entry) => join(SCREENS, entry.name));

const cases = [
  ...screenFolders.map((folder) => [`ui/screens/${relative(SCREENS, folder)}/`, folder, 'another screen']),
  ['ui/components/', join(UI, 'components'), 'a screen'],
  ['ui/framework/', join(UI, 'framework'), 'a screen'],
];

for (const [name, folder, what] of cases) {
  test(`${name} reaches no file of ${what}`, () => {
    assert.deepEqual(strayReferences(folder), []);
  });
}
