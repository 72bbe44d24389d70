// Writes notaties.js, at build time: the number format of every language
// the page expects, as Node's Intl reports it through the very functions the
// page would otherwise call in the browser. The page starts from this table,
// because the first Intl call of a page costs more than the rest of its
// start together on a slow phone.
//
// Run: node notatietabel.mjs site/notaties.js
import { writeFileSync } from 'node:fs';
import { kiesTaal, notatieVoor } from './notatie.js';

const TALEN = ['nl', 'en', 'de', 'fr'];
const LETTERS = 'abcdefghijklmnopqrstuvwxyz';

const notaties = [];
const nummers = new Map();
const nummer = (notatie) => {
  const sleutel = JSON.stringify(notatie);
  if (!nummers.has(sleutel)) {
    nummers.set(sleutel, notaties.length);
    notaties.push(notatie);
  }
  return nummers.get(sleutel);
};
const voor = (taal) => nummer(notatieVoor(kiesTaal([taal])));

// Every region, as "nl-be"; only those that differ from their language.
const talen = {};
for (const taal of TALEN) {
  talen[taal] = voor(taal);
  for (const a of LETTERS) {
    for (const b of LETTERS) {
      const metRegio = voor(`${taal}-${a}${b}`);
      if (metRegio !== talen[taal])
        talen[`${taal}-${a}${b}`] = metRegio;
    }
  }
}

const regels = (lijst) => lijst.map((r) => `  ${r},`).join('\n');
// "\u202f" rather than a space that looks like any other.
const ascii = (tekst) => tekst.replace(/[^\x20-\x7e]/g,
  (teken) => `\\u${teken.charCodeAt(0).toString(16).padStart(4, '0')}`);
writeFileSync(process.argv[2], `// Made at build time by notatietabel.mjs from Node's Intl (ICU ${process.versions.icu}).
// The number format by language: "nl", "en", "de" and "fr", and each with a
// region ("de-ch") where the region's format differs from its language's.
export const NOTATIES = [
${regels(notaties.map((n) => ascii(JSON.stringify(n))))}
];

export const TALEN = {
${regels(Object.entries(talen).map(([t, n]) => `'${t}': ${n}`))}
};
`);
