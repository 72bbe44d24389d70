// The passages in a link: written in one neutral form whatever the sender's
// number format, and read back in the receiver's, through the real module's
// number reader and writer. An older link, as typed, never gives other
// heights: where its numbers could read otherwise, it is left out.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { notatieVoor } from '../notatie.js';
import { werkVelden } from '../werk.js';
import { laadRekenaar } from './module.mjs';

const rekenaar = await laadRekenaar();
const TALEN = ['nl-NL', 'en-US', 'de-DE', 'fr-FR', 'de-CH', 'en-IN', 'ar-EG'];
const HOOGTEN = [[2400, 2650], [5100.5, 5400], [12000, 12250.25]];
const basis = 'https://example.nl/versleping/';

function inTaal(taal) {
  rekenaar.begin(notatieVoor(taal));
}

// The passages typed in a language: its own digits, decimal and group signs.
function getypt(taal) {
  inTaal(taal);
  return HOOGTEN.map(([van, tot]) => `${rekenaar.schrijf(van)}-${rekenaar.schrijf(tot)}`)
    .join('; ');
}

// The heights a text reads as in a language.
function gelezen(taal, tekst) {
  inTaal(taal);
  return tekst.split(';').map((paar) => {
    const [, van, tot] = /^\s*(.+?)\s*-\s*(.+?)\s*$/.exec(paar);
    return [rekenaar.lees(van), rekenaar.lees(tot)];
  });
}

test('passages sent in any format arrive as the same heights in any other', () => {
  for (const zender of TALEN) {
    const tekst = getypt(zender);
    assert.deepEqual(gelezen(zender, tekst), HOOGTEN, `${zender} reads its own ${tekst}`);
    inTaal(zender);
    const adres = rekenaar.koppeling(werkVelden({ doorvoeren: tekst }), basis);
    assert.ok(adres.includes('notatie=neutraal'), adres);
    for (const ontvanger of TALEN) {
      inTaal(ontvanger);
      const { velden, weggelaten } = rekenaar.leesKoppeling(adres);
      assert.deepEqual(gelezen(ontvanger, velden.doorvoeren), HOOGTEN,
        `${zender} to ${ontvanger}: ${velden.doorvoeren}`);
      assert.equal(weggelaten, false);
    }
  }
});

test('passages that do not read travel as typed, and are then held to the older rule', () => {
  inTaal('nl-NL');
  const adres = rekenaar.koppeling(werkVelden({ doorvoeren: '2400-hoog' }), basis);
  assert.equal(adres, `${basis}?doorvoeren=2400-hoog`);
  assert.equal(rekenaar.leesKoppeling(adres).velden.doorvoeren, '2400-hoog');
});

test('an older link keeps its passages only where they read alike everywhere', () => {
  const gevallen = [
    ['2400-2650; 5100-5400', '2400-2650; 5100-5400'],
    ['2400\u20132650', '2400\u20132650'],
    ['2.400-2.650', ''],
    ['2400,5-2650', ''],
    ['2,400-2,650', ''],
    ['2400.5-2650', ''],
  ];
  inTaal('en-US');
  for (const [tekst, verwacht] of gevallen) {
    const adres = `${basis}?hoek=45&doorvoeren=${encodeURIComponent(tekst)}`;
    const { velden, weggelaten } = rekenaar.leesKoppeling(adres);
    assert.equal(velden.doorvoeren, verwacht, tekst);
    assert.equal(weggelaten, verwacht === '', tekst);
  }
  // A neutral form that is not neutral is a damaged link, never read otherwise.
  const vals = rekenaar.leesKoppeling(`${basis}?doorvoeren=2.400,5-2650&notatie=neutraal`);
  assert.equal(vals.velden, null);
  assert.match(vals.fout, /doorvoeren zijn beschadigd/);
});
