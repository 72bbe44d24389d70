// The lists the page is sent with, held to the rules: the same choices as
// the module gives, in the same order, the same one shown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { laadRekenaar, site } from './module.mjs';

const pagina = readFileSync(join(site, 'index.html'), 'utf8');

// A list's options as [value, text, attributes] from the page as sent.
function opties(id) {
  const lijst = new RegExp(`<select id="${id}"[^>]*>(.*?)</select>`, 's').exec(pagina);
  assert.ok(lijst, `#${id} in the page`);
  return [...lijst[1].matchAll(/<option value="([^"]*)"([^>]*)>([^<]*)<\/option>/g)]
    .map(([, waarde, attributen, tekst]) => [waarde, tekst, attributen.trim()]);
}
const keuzes = (teksten) => teksten.map((t) => [t, t, '']);

test('the lists as sent hold what the rules offer', async () => {
  const { hoeken, aantallen } = (await laadRekenaar()).lijsten();
  assert.ok(hoeken.length > 0 && aantallen.length > 0);
  // An angle list shows nothing until a pick.
  for (const id of ['cmbHoek', 'cmbHoek2'])
    assert.deepEqual(opties(id), [['', '', 'disabled hidden selected'], ...keuzes(hoeken)], id);
  // A count shows its first choice.
  for (const id of ['cmb1000', 'cmb500', 'cmb330', 'cmb200'])
    assert.deepEqual(opties(id), keuzes(aantallen), id);
  // The diameters wait for an angle.
  for (const id of ['cmbDiameter', 'cmbDiameter2'])
    assert.deepEqual(opties(id), [], id);
});
