// Builds the packaged UI from ui/: one start-up module (main.js), one module per lazily
// loaded view and the chunks they share, minified (rollup joins, esbuild minifies); stylesheets and the page are copied
// (stylesheets minified) to the paths they have in ui/. Writes a Qt resource list of the
// result beside it. Run by the CMake build: node scripts/bundle_ui.mjs <out-dir> <qrc-file>
import { transform } from 'esbuild';
import { rollup } from 'rollup';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const uiDir = join(root, 'ui');
const [outArg, qrcArg] = process.argv.slice(2);
if (!outArg || !qrcArg) {
  console.error('usage: node scripts/bundle_ui.mjs <out-dir> <qrc-file>');
  process.exit(2);
}
const outDir = resolve(outArg);

/** @param {string} dir @returns {string[]} every file under dir */
function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name));
}

const toPosix = (/** @type {string} */ path) => path.split(sep).join('/');

// The tests and the bench import some modules into the running page by path
// (`import('./framework/host/host.js')`, or a path handed to a helper that imports it); every
// quoted path of a module under ui/ stays an entry point, so the page and the test share one
// instance of each.
const quotedModulePath = /['"`](?:\.\/)?([\w-]+(?:\/[\w.-]+)+\.js)['"`]/g;
const pathEntries = new Set(
  [...filesUnder(join(root, 'tests')), ...filesUnder(join(root, 'bench'))]
    .filter((file) => /\.m?js$/.test(file))
    .flatMap((file) => [...readFileSync(file, 'utf8').matchAll(quotedModulePath)].map((match) => match[1]))
    .filter((path) => existsSync(join(uiDir, path))),
);

// Everything the start-up module reaches through static imports goes into it; the views and
// editors loaded later come in their own modules and import what they share from it.
/** @type {import('rollup').GetManualChunk} */
function startupChunk(id, { getModuleInfo }) {
  if (!startupModules) {
    startupModules = new Set();
    const pending = [join(uiDir, 'main.js')];
    for (let next = pending.pop(); next; next = pending.pop()) {
      if (startupModules.has(next)) continue;
      startupModules.add(next);
      pending.push(...(getModuleInfo(next)?.importedIds ?? []));
    }
  }
  return startupModules.has(id) ? 'main' : undefined;
}
/** @type {Set<string> | undefined} */
let startupModules;

// A module finds its stylesheets with `new URL('./x.css', import.meta.url)`; in a bundle that
// URL is the chunk's, so each module gets its own path under the origin back.
/** @type {import('rollup').Plugin} */
const sourceModuleUrls = {
  name: 'source-module-urls',
  transform(code, id) {
    if (!code.includes('import.meta.url')) return null;
    const own = JSON.stringify(`/${toPosix(relative(uiDir, id))}`);
    return { code: code.replaceAll('import.meta.url', `new URL(${own}, import.meta.url).href`), map: null };
  },
};

/** @type {import('rollup').Plugin} */
const minify = {
  name: 'minify',
  async renderChunk(code) {
    const result = await transform(code, { loader: 'js', format: 'esm', target: 'chrome102', minify: true, legalComments: 'none' });
    return { code: result.code, map: null };
  },
};

rmSync(outDir, { recursive: true, force: true });
const bundle = await rollup({
  input: Object.fromEntries(['main.js', ...pathEntries].map((path) => [path.replace(/\.js$/, ''), join(uiDir, path)])),
  plugins: [sourceModuleUrls],
  onwarn: (warning) => { throw new Error(`bundle_ui: ${warning.message}`); },
});
const { output } = await bundle.write({
  dir: outDir,
  format: 'es',
  entryFileNames: '[name].js',
  chunkFileNames: 'chunks/[name]-[hash].js',
  manualChunks: startupChunk,
  plugins: [minify],
});
await bundle.close();

for (const file of filesUnder(uiDir)) {
  const path = relative(uiDir, file);
  const target = join(outDir, path);
  if (file.endsWith('.css')) {
    mkdirSync(dirname(target), { recursive: true });
    const { code } = await transform(readFileSync(file, 'utf8'), { loader: 'css', minify: true, target: 'chrome102' });
    writeFileSync(target, code);
  } else if (/\.(html|svg|png|json)$/.test(file)) {
    mkdirSync(dirname(target), { recursive: true });
    writeFileSync(target, readFileSync(file));
  }
}

const packaged = filesUnder(outDir).map((file) => toPosix(relative(outDir, file))).sort();
const qrc = [
  '<!DOCTYPE RCC><RCC version="1.0">',
  '<qresource prefix="/ui">',
  ...packaged.map((path) => `  <file alias="${path}">${toPosix(join(outDir, path))}</file>`),
  '</qresource>',
  '</RCC>',
  '',
].join('\n');
writeFileSync(resolve(qrcArg), qrc);
console.log(`bundle_ui: ${output.length} modules, ${packaged.length} files`);
