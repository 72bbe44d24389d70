// The page's choice of language and its links, without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { kiesTaal } from '../notatie.js';
import { link, uitLink } from '../invoer.js';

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
const nl = { lees: (t) => (t === '1500,5' ? 1500.5 : null), schrijf: (g) => String(g).replace('.', ',') };

test('a link carries the shift in one neutral form, and the receiver sees its own', () => {
  const adres = link({ hoek: '45', diameter: '200', versleping: '1500,5', hoek2: '', n200: '0' },
    nl.lees, basis);
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&diameter=200&versleping=1500.5&n200=0');
  assert.deepEqual(uitLink(adres, nl.schrijf),
    { hoek: '45', diameter: '200', versleping: '1500,5', n200: '0' });
  const en = uitLink(adres, (g) => String(g));
  assert.equal(en.versleping, '1500.5');
});

test('the choices of Zoek secties travel too, the height as the shift does', () => {
  const lees = (t) => (t === '2.500,5' ? 2500.5 : null);
  const adres = link({ hoek: '45', hoogte: '2.500,5', alle: 'ja', minstens: '' }, lees, basis);
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&hoogte=2500.5&alle=ja');
  assert.deepEqual(uitLink(adres, nl.schrijf), { hoek: '45', hoogte: '2500,5', alle: 'ja' });
});

test('the leftover allowed travels in the neutral form too', () => {
  const lees = (t) => (t === '12,5' ? 12.5 : null);
  const adres = link({ hoek: '45', maxover: '12,5' }, lees, basis);
  assert.equal(adres, 'https://example.nl/versleping/?hoek=45&maxover=12.5');
  assert.deepEqual(uitLink(adres, nl.schrijf), { hoek: '45', maxover: '12,5' });
  assert.equal(uitLink(adres, (g) => String(g)).maxover, '12.5');
});

test('a shift that does not read travels as typed', () => {
  const adres = link({ versleping: 'veel' }, nl.lees, basis);
  assert.deepEqual(uitLink(adres, nl.schrijf), { versleping: 'veel' });
});

test('a damaged link is read field by field', () => {
  const gevallen = [
    ['?', null],
    ['?onbekend=1', null],
    ['?hoek=<b>45</b>&versleping=1e999', { hoek: '<b>45</b>', versleping: '1e999' }],
    ['?n1000=' + 'x'.repeat(500) + '&n500=2', { n500: '2' }],
    ['?versleping=-0', { versleping: '0' }],
  ];
  for (const [zoek, verwacht] of gevallen)
    assert.deepEqual(uitLink('https://example.nl/' + zoek, (g) => String(g)), verwacht, zoek);
  // Broken escapes come through as text, never as a throw.
  assert.equal(typeof uitLink('https://example.nl/?versleping=%E0%A4%A', String).versleping,
    'string');
});
