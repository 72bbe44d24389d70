// The shared tables of tests/gevallen/, read as the rules' own tests read
// them: one case a line, fields between "|", a field in quotes a JSON string.
import { readFileSync } from 'node:fs';

function velden(regel) {
  const uit = [];
  let veld = '';
  let inTekst = false;
  for (let i = 0; i < regel.length; ++i) {
    const c = regel[i];
    if (inTekst && c === '\\') {
      veld += c + regel[++i];
      continue;
    }
    if (c === '"')
      inTekst = !inTekst;
    if (c === '|' && !inTekst) {
      uit.push(veld);
      veld = '';
    } else {
      veld += c;
    }
  }
  uit.push(veld);
  return uit.map((v) => v.trim()).map((v) => (v.startsWith('"') ? JSON.parse(v) : v));
}

export function leesTabel(pad) {
  return readFileSync(pad, 'utf8').split('\n')
    .map((regel, i) => ({ regel: i + 1, tekst: regel.trim() }))
    .filter(({ tekst }) => tekst && !tekst.startsWith('#'))
    .map(({ regel, tekst }) => ({ regel, velden: velden(tekst) }));
}
