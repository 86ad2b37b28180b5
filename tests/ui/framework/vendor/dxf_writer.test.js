// The app's copy of the DXF writer must be the installed package's; when this fails, run
// scripts/update_dxf_writer.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { packagedWriter, VENDORED_WRITER, VENDORED_TYPES } from '../../../../scripts/update_dxf_writer.mjs';

test('the vendored DXF writer and its types are the installed package\'s', () => {
  const { module, types } = packagedWriter();
  assert.ok(readFileSync(VENDORED_WRITER, 'utf8') === module, 'ui/framework/vendor/dxf_writer.js is out of date');
  assert.ok(readFileSync(VENDORED_TYPES, 'utf8') === types, 'ui/framework/vendor/dxf_writer.d.ts is out of date');
});
