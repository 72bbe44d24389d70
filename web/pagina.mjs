// Writes the page at build time with its lists filled from the rules (the
// JSON paginalijsten gives), as the start filled them before: an angle list
// showing nothing until a pick, the counts showing their first choice.
//
// Run: node pagina.mjs index.html paginalijsten.js site/index.html
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [bron, lijsten, doel] = process.argv.slice(2);
const { hoeken, aantallen } = JSON.parse(execFileSync(process.execPath, [lijsten], { encoding: 'utf8' }));

const html = (tekst) => tekst.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
const opties = (teksten) => teksten.map((t) => `<option value="${html(t)}">${html(t)}</option>`).join('');
const LEEG = '<option value="" disabled hidden selected></option>';

const vullingen = {
  hoeken: LEEG + opties(hoeken),
  aantallen: opties(aantallen),
};
let pagina = readFileSync(bron, 'utf8');
for (const [naam, vulling] of Object.entries(vullingen)) {
  const plaats = `<!--${naam}-->`;
  if (!pagina.includes(plaats))
    throw new Error(`${bron} has no ${plaats}`);
  pagina = pagina.replaceAll(plaats, vulling);
}
writeFileSync(doel, pagina);
