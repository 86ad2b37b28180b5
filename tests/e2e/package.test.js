// The Debian package end to end: unpacked into a scratch root, checked with Debian's own
// tools, and the unpacked app started.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { launchApp } from './harness.js';

const iconSizes = [16, 24, 32, 48, 64, 128, 256];
/** @type {string} */
let deb;
/** @type {string} */
let root;

before(() => {
  // Built once for the whole file; DOVRIN_DEB names a package that is already built.
  deb = process.env.DOVRIN_DEB || execFileSync(new URL('../../scripts/package.sh', import.meta.url).pathname,
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] }).trim();
  root = mkdtempSync(join(tmpdir(), 'dovrin-deb-'));
  execFileSync('dpkg-deb', ['-x', deb, root]);
});

test('the app and the CLI go to /usr/bin with their manuals and derived dependencies', () => {
  assert.ok(existsSync(join(root, 'usr/bin/dovrin')));
  const help = execFileSync(join(root, 'usr/bin/dovrin-cli'), ['--help'], { encoding: 'utf8' });
  assert.match(help, /^usage: dovrin-cli /);
  for (const [page, title] of [['dovrin', 'DOVRIN'], ['dovrin-cli', 'DOVRIN-CLI']]) {
    const manual = gunzipSync(readFileSync(join(root, `usr/share/man/man1/${page}.1.gz`))).toString();
    assert.match(manual, new RegExp(`^\\.TH ${title} 1 `));
  }
  const depends = execFileSync('dpkg-deb', ['--field', deb, 'Depends'], { encoding: 'utf8' }).split(',').map((d) => d.trim().split(' ')[0]);
  for (const needed of ['libc6', 'libqt6webenginecore6', 'libqt6webenginecore6-bin', 'libqt6widgets6']) {
    assert.ok(depends.includes(needed), `Depends lacks ${needed}: ${depends.join(', ')}`);
  }
});

test('the launcher entry is valid and its icon is rendered at every size', () => {
  const entry = join(root, 'usr/share/applications/dovrin.desktop');
  const check = spawnSync('desktop-file-validate', [entry], { encoding: 'utf8' });
  assert.equal(check.status, 0, check.stdout + check.stderr);
  assert.doesNotMatch(check.stdout + check.stderr, /error|warning/);
  const fields = Object.fromEntries(readFileSync(entry, 'utf8').split('\n').filter((l) => l.includes('=')).map((l) => l.split(/=(.*)/s, 2)));
  assert.equal(fields.Name, 'Dovrin Precast Calculators');
  assert.equal(fields.Categories, 'Office;Calculator;');
  assert.equal(fields.Exec, 'dovrin');
  assert.ok(existsSync(join(root, `usr/share/icons/hicolor/scalable/apps/${fields.Icon}.svg`)));
  for (const size of iconSizes) {
    const png = readFileSync(join(root, `usr/share/icons/hicolor/${size}x${size}/apps/${fields.Icon}.png`));
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], `${size} px icon`);
  }
});

test('lintian finds no errors in the package', (t) => {
  const lint = spawnSync('lintian', [deb], { encoding: 'utf8' });
  assert.ifError(lint.error);
  const lines = (lint.stdout + lint.stderr).split('\n').filter(Boolean);
  t.diagnostic(lines.join('\n') || 'lintian: no tags');
  assert.deepEqual(lines.filter((line) => line.startsWith('E:')), []);
});

test('the unpacked app starts and loads its page', async () => {
  const app = await launchApp({ app: join(root, 'usr/bin/dovrin') });
  try {
    assert.equal(app.page.url(), 'app://dovrin/index.html');
  } finally {
    await app.stop();
  }
});
