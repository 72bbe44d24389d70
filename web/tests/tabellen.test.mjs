// The shared tables against the WebAssembly module, and against the plain
// JavaScript build a browser without WebAssembly gets: the same outcomes as
// the desktop, with numbers read in the symbols the browser's Intl reports.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { notatieVoor } from '../notatie.js';
import { leesTabel } from './gevallen.mjs';
import { browserTaal, gevallen, laadRekenaar } from './module.mjs';

let rekenaar;

// The lower calculation that leaves these bends behind, for a case's state.
const bochtenVan = { '121/71': ['30', '150'], '146/96': ['45', '200'], '162/112': ['45', '300'],
  '196/146': ['45', '450'] };

function zetToestand(toestand) {
  for (const deel of toestand.split(/\s+/)) {
    const [sleutel, waarde] = deel.split('=');
    if (sleutel === 'gekozen') {
      rekenaar.kiesHoek(waarde);
    } else if (sleutel === 'n200') {
      assert.equal(rekenaar.bereken2('45', '200', '0', '0', '0', waarde).soort, 'berekend');
    } else if (sleutel === 'bochten') {
      const [hoek, diameter] = bochtenVan[waarde];
      // An empty 200 mm count keeps the count set before.
      assert.equal(rekenaar.bereken2(hoek, diameter, '0', '0', '0', '').soort, 'berekend');
    }
  }
}

const melding = (m) => ['melding', m.titel, m.tekst, m.veld];

// A calculation's outcome as the table writes it: its results (with the line
// that explains an "e"), "geen rij" or the message.
function afloop(a, uitkomst) {
  if (a.soort === 'berekend')
    return ['uitkomst', ...uitkomst(a.uitkomst), ...(a.uitleg ? ['uitleg', a.uitleg] : [])];
  return a.soort === 'geenrij' ? ['geen rij'] : melding(a.melding);
}

function uitkomst(soort, invoer) {
  if (soort === 'boven')
    return afloop(rekenaar.bereken(...invoer), (u) => [u.txtLengte, u.txtHoogte, u.txtA, u.txtB]);
  if (soort === 'onder')
    return afloop(rekenaar.bereken2(...invoer), (u) => [u.txtVerHor, u.txtVerVerticaal]);
  const zoek = rekenaar.zoekSecties(...invoer.slice(0, 3));
  if (zoek.melding)
    return melding(zoek.melding);
  if (soort === 'zoek')
    return ['opties', zoek.gewenst, ...zoek.rijen.map((rij) => rij.join(' '))];
  return gekozen(soort, invoer);
}

// The choice in the dialog after Zoek secties: the table, or a row's parts
// and plan, or its build-up.
function gekozen(soort, [, , , alleHoeken, hoogte, minstens, ...rest]) {
  const opbouw = soort === 'opbouw';
  const [maxOver, doorvoeren, rij] = opbouw ? rest : ['', '', rest[0]];
  // Typed key by key, as a user types: each key makes the table anew.
  const velden = ['', '', ''];
  let keuze = rekenaar.kiesSecties(alleHoeken === 'ja', '', minstens === 'ja', -1, '', '');
  [hoogte, maxOver, doorvoeren].forEach((tekst, veld) => {
    for (const teken of tekst) {
      velden[veld] += teken;
      keuze = rekenaar.kiesSecties(alleHoeken === 'ja', velden[0], minstens === 'ja', -1,
        velden[1], velden[2]);
    }
  });
  if (soort === 'kies') {
    const onder = [keuze.geenOptie, keuze.hoekenMelding].filter((regel) => regel).join(' ');
    return ['tabel', keuze.hoogteOngeldig ? 'ongeldig' : 'geldig', onder,
      ...keuze.rijen.map((cellen) => cellen.join(' '))];
  }
  const bestelling = rekenaar.bestellen(Number(rij) - 1);
  if (!bestelling)
    return [`no row ${rij}`];
  if (opbouw) {
    return ['opbouw', 'velden', keuze.maxOverOngeldig, keuze.doorvoerenOngeldig, bestelling.recht,
      bestelling.over, bestelling.opbouwMelding, ...bestelling.opbouw, 'bestellen',
      ...bestelling.lijst, 'plan', keuze.volledig && bestelling.monteerbaar ? bestelling.plan : ''];
  }
  const regels = bestelling.recht ? ['recht', bestelling.recht, 'over', bestelling.over] : [];
  return ['bestellen', ...regels, ...bestelling.lijst, 'plan', bestelling.plan];
}

for (const [bouw, zonderWasm] of [['WebAssembly', false], ['plain JavaScript', true]]) {
  test(`${bouw}: the calculator cases come out as on the desktop`, async () => {
    rekenaar = await laadRekenaar(zonderWasm);
    for (const { regel, velden } of leesTabel(join(gevallen, 'rekenen.txt'))) {
      const [soort, taal, toestand, ...rest] = velden;
      const pijl = rest.indexOf('=>');
      rekenaar.begin(notatieVoor(browserTaal(taal)));
      zetToestand(toestand);
      assert.deepEqual(uitkomst(soort, rest.slice(0, pijl)), rest.slice(pijl + 1),
        `rekenen.txt:${regel}`);
    }
  });

  test(`${bouw}: typed numbers read as on the desktop`, async () => {
    rekenaar = await laadRekenaar(zonderWasm);
    for (const { regel, velden } of leesTabel(join(gevallen, 'getallen.txt'))) {
      const [taal, tekst, verwacht] = velden;
      if (taal === 'C')
        continue; // Qt's own "C" locale; no browser language has it
      rekenaar.begin(notatieVoor(browserTaal(taal)));
      const gelezen = rekenaar.lees(tekst);
      const bedoeld = verwacht === 'weigert' ? null : Number(verwacht);
      assert.ok(Object.is(gelezen, bedoeld),
        `getallen.txt:${regel}: ${taal} "${tekst}" read ${gelezen}`);
    }
  });
}

test('the browser reports the symbols the desktop reads with', () => {
  const verwacht = {
    'nl-NL': [',', '.', 1, 3, 3], 'en-US': ['.', ',', 1, 3, 3], 'de-DE': [',', '.', 1, 3, 3],
    'fr-FR': [',', '\u202f', 1, 3, 3], 'en-IN': ['.', ',', 1, 2, 3],
  };
  for (const [taal, [decimaal, groep, eerste, hoger, laatste]] of Object.entries(verwacht)) {
    const n = notatieVoor(taal);
    assert.deepEqual([n.decimaal, n.groep, n.groepEerste, n.groepHoger, n.groepLaatste, n.min,
      n.exponent, n.nul], [decimaal, groep, eerste, hoger, laatste, '-', 'E', 0x30], taal);
  }
});
