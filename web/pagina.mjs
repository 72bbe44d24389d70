// Writes the page at build time with its lists filled from the rules (the
// JSON paginalijsten gives), as the start filled them before: an angle list
// showing nothing until a pick, the counts showing their first choice.
//
// The loader goes in whole, so that nothing is asked of the server before
// the first paint but the style: a request of its own, even a small one,
// held the largest text back on a slow phone. The page's policy then names
// the loader by its hash, and it is the policy the server sends (read from
// its configuration, less what only a header can say), so that the two
// never part: a loader changed without the configuration stops the build.
// The tab's icon stands in the page too: asked for as a file, the browser
// fetches it as the page finishes loading, often before the first paint.
//
// Run: node pagina.mjs index.html paginalijsten.js laden.js nginx.conf icoon.svg site/index.html
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [bron, lijsten, lader, server, icoon, doel] = process.argv.slice(2);
const { hoeken, aantallen } = JSON.parse(execFileSync(process.execPath, [lijsten], { encoding: 'utf8' }));

const html = (tekst) => tekst.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
const opties = (teksten) => teksten.map((t) => `<option value="${html(t)}">${html(t)}</option>`).join('');
const LEEG = '<option value="" disabled hidden selected></option>';

function ladervulling() {
  const code = readFileSync(lader, 'utf8');
  if (/<\/script/i.test(code))
    throw new Error(`${lader} cannot stand inside a script element`);
  return { code, hash: `'sha256-${createHash('sha256').update(code, 'utf8').digest('base64')}'` };
}

function beleid(hash) {
  const regel = /add_header Content-Security-Policy "([^"]*)"/.exec(readFileSync(server, 'utf8'));
  if (!regel)
    throw new Error(`${server} sends no Content-Security-Policy`);
  const delen = regel[1].split(';').map((d) => d.trim()).filter(Boolean);
  const scripts = delen.find((d) => d.startsWith('script-src '));
  if (!scripts || !scripts.split(' ').includes(hash))
    throw new Error(`${server}: script-src must name the loader ${lader} as ${hash}`);
  return delen.filter((d) => !d.startsWith('frame-ancestors ')).join('; ');
}

const { code, hash } = ladervulling();
const vullingen = {
  hoeken: LEEG + opties(hoeken),
  aantallen: opties(aantallen),
  beleid: html(beleid(hash)),
  lader: `<script>${code}</script>`,
  icoon: `<link rel="icon" type="image/svg+xml" href="data:image/svg+xml,${
    encodeURIComponent(readFileSync(icoon, 'utf8').trim())}">`,
};
let pagina = readFileSync(bron, 'utf8');
for (const [naam, vulling] of Object.entries(vullingen)) {
  const plaats = `<!--${naam}-->`;
  if (!pagina.includes(plaats))
    throw new Error(`${bron} has no ${plaats}`);
  pagina = pagina.replaceAll(plaats, () => vulling);
}
writeFileSync(doel, pagina);
