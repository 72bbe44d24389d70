// The page's choice of language and its links, without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kiesTaal } from '../notatie.js';
import { notatieVoor } from '../notatie.js';
import { werkVelden } from '../werk.js';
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
// The rules write and read a link, as the desktop does, each in its user's
// format.
const lezer = await laadStartrekenaar();
function link(invoer, taal = 'nl-NL') {
  lezer.begin(notatieVoor(taal));
  return lezer.koppeling(werkVelden(invoer), basis);
}
function gelezen(adres, taal) {
  lezer.begin(notatieVoor(taal));
  return lezer.leesKoppeling(adres);
}
// Only the fields a link carries: it leaves out the empty.
function gevuld(adres, taal) {
  const { velden } = gelezen(adres, taal);
  return Object.fromEntries(Object.entries(velden).filter(([, tekst]) => tekst !== ''));
}

test('a link carries the shift in one neutral form, and the receiver sees its own', () => {
  const adres = link({ hoek: '45', diameter: '200', versleping: '1500,5', hoek2: '30', n200: '0' });
  assert.equal(adres,
    'https://example.nl/versleping/?hoek=45&diameter=200&versleping=1500.5&hoek2=30&n200=0');
  assert.deepEqual(gevuld(adres, 'nl-NL'),
    { hoek: '45', diameter: '200', versleping: '1500,5', hoek2: '30', n200: '0' });
  assert.equal(gevuld(adres, 'en-US').versleping, '1500.5');
});

test('the choices of Zoek secties travel too, the height as the shift does', () => {
  const adres = link({ hoek: '45', hoogte: '2.500,5', alle: 'ja', minstens: '' });
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&hoogte=2500.5&alle=ja');
  assert.deepEqual(gevuld(adres, 'nl-NL'), { hoek: '45', hoogte: '2500,5', alle: 'ja' });
});

test('the leftover allowed travels in the neutral form too', () => {
  const adres = link({ hoek: '45', maxover: '12,5' });
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&maxover=12.5');
  assert.deepEqual(gevuld(adres, 'nl-NL'), { hoek: '45', maxover: '12,5' });
  assert.equal(gevuld(adres, 'en-US').maxover, '12.5');
});

test('a shift that does not read travels as typed', () => {
  const adres = link({ versleping: 'veel' });
  assert.deepEqual(gevuld(adres, 'nl-NL'), { versleping: 'veel' });
});

test('the job name and note travel, line ends and all', () => {
  const adres = link({ hoek: '30', referentie: 'Fam. Jansen & zn', notitie: 'a\nb' });
  assert.deepEqual(gevuld(adres, 'nl-NL'), { hoek: '30', referentie: 'Fam. Jansen & zn', notitie: 'a\nb' });
});

test('the lower counts travel only with the lower angle, as on the desktop', () => {
  assert.equal(link({ hoek: '45', n1000: '0', n500: '2' }), 'https://example.nl/versleping/?hoek=45');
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
