// The page's modules bundled into one script at build time: each keeps its
// own names, imports come in order, and what the bundler cannot read stops
// the build rather than make a script that fails on a phone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const BUNDEL = join(dirname(fileURLToPath(import.meta.url)), '..', 'bundel.mjs');

function bundel(bestanden) {
  const map = mkdtempSync(join(tmpdir(), 'versleping-bundel-'));
  for (const [naam, tekst] of Object.entries(bestanden))
    writeFileSync(join(map, naam), tekst);
  const uit = join(map, 'uit.mjs');
  execFileSync(process.execPath, [BUNDEL, join(map, 'ingang.js'), uit, map], { stdio: 'pipe' });
  return uit;
}

test('modules keep their own names, and the entry awaits at the top level', async () => {
  const uit = bundel({
    'a.js': "const $ = 'a';\nexport const A = () => $;\n",
    'b.js': "import { A } from './a.js';\nconst $ = 'b';\nexport function B() { return A() + $; }\n",
    'ingang.js': "import { A } from './a.js';\nimport { B } from './b.js';\nconst $ = 'i';\n" +
      "globalThis.bundelUit = await Promise.resolve(B() + A() + $);\n",
  });
  await import(uit);
  assert.equal(globalThis.bundelUit, 'abai');
});

test('what the bundler cannot read stops the build', () => {
  for (const regel of ["export default 1;", "import x from './a.js';", "export { A };",
    "import { A } from '../a.js';"]) {
    assert.throws(() => bundel({ 'a.js': 'export const A = 1;\n', 'ingang.js': `${regel}\n` }),
      undefined, regel);
  }
});
