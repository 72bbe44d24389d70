// The page's choice of language and its links, without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kiesTaal } from '../notatie.js';
import { notatieVoor } from '../notatie.js';
import { link } from '../invoer.js';
import { laadStartrekenaar } from './module.mjs';

test('the first language Intl takes, else Dutch; never a throw', () => {
  const gevallen = [
    [['C'], 'nl-NL'],
    [[''], 'nl-NL'],
    [['x-onzin'], 'nl-NL'],
    [['en_US'], 'en-US'],
    [['C', 'x-onzin', 'de-DE', 'en-US'], 'de-DE'],
    [[], 'nl-NL'],
    [undefined, 'nl-NL'],
    [[null, 42], 'nl-NL'],
  ];
  for (const [talen, verwacht] of gevallen)
    assert.equal(kiesTaal(talen), verwacht, JSON.stringify(talen));
});

const basis = 'https://example.nl/versleping/?oud=1#boven';
const nl = { lees: (t) => (t === '1500,5' ? 1500.5 : null) };

// The rules read a link, as the desktop does, in the receiver's format.
const lezer = await laadStartrekenaar();
function gelezen(adres, taal) {
  lezer.begin(notatieVoor(taal));
  return lezer.leesKoppeling(adres);
}
// Only the fields a link carries, as the page's link() leaves out the empty.
function gevuld(adres, taal) {
  const { velden } = gelezen(adres, taal);
  return Object.fromEntries(Object.entries(velden).filter(([, tekst]) => tekst !== ''));
}

test('a link carries the shift in one neutral form, and the receiver sees its own', () => {
  const adres = link({ hoek: '45', diameter: '200', versleping: '1500,5', hoek2: '', n200: '0' },
    nl.lees, basis);
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&diameter=200&versleping=1500.5&n200=0');
  assert.deepEqual(gevuld(adres, 'nl-NL'),
    { hoek: '45', diameter: '200', versleping: '1500,5', n200: '0' });
  assert.equal(gevuld(adres, 'en-US').versleping, '1500.5');
});

test('the choices of Zoek secties travel too, the height as the shift does', () => {
  const lees = (t) => (t === '2.500,5' ? 2500.5 : null);
  const adres = link({ hoek: '45', hoogte: '2.500,5', alle: 'ja', minstens: '' }, lees, basis);
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&hoogte=2500.5&alle=ja');
  assert.deepEqual(gevuld(adres, 'nl-NL'), { hoek: '45', hoogte: '2500,5', alle: 'ja' });
});

test('the leftover allowed travels in the neutral form too', () => {
  const lees = (t) => (t === '12,5' ? 12.5 : null);
  const adres = link({ hoek: '45', maxover: '12,5' }, lees, basis);
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&maxover=12.5');
  assert.deepEqual(gevuld(adres, 'nl-NL'), { hoek: '45', maxover: '12,5' });
  assert.equal(gevuld(adres, 'en-US').maxover, '12.5');
});

test('a shift that does not read travels as typed', () => {
  const adres = link({ versleping: 'veel' }, nl.lees, basis);
  assert.deepEqual(gevuld(adres, 'nl-NL'), { versleping: 'veel' });
});

test('the job name and note travel, line ends and all', () => {
  const adres = link({ hoek: '30', referentie: 'Fam. Jansen & zn', notitie: 'a\nb' }, nl.lees, basis);
  assert.deepEqual(gevuld(adres, 'nl-NL'), { hoek: '30', referentie: 'Fam. Jansen & zn', notitie: 'a\nb' });
});

test('a damaged link is refused whole, with the reason', () => {
  const gevallen = [
    ['?onbekend=1', 'geen werk van Versleping'],
    ['?hoek=<b>45</b>&versleping=400', 'de hoek <b>45</b>'],
    ['?hoek=45&versleping=1e999', 'geen getal'],
    ['?n1000=' + 'x'.repeat(500) + '&n500=2', '1000 mm'],
    ['?versleping=%E0%A4%A', 'geen tekst'],
  ];
  for (const [zoek, reden] of gevallen) {
    const uit = gelezen('https://example.nl/' + zoek, 'nl-NL');
    assert.equal(uit.velden, null, zoek);
    assert.equal(uit.titel, 'Let op!');
    assert.ok(uit.fout.includes(reden), `${zoek}: ${uit.fout}`);
  }
});
