// The page's number format from the table made at build time: for every
// language it holds, exactly what the browser's Intl would have given (here
// Node's, which made it), and Intl itself for any other.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { site } from './module.mjs';

// The page's modules beside the table the build wrote (in its own folder,
// beside the site, as the page has them bundled into one script).
const bron = join(dirname(fileURLToPath(import.meta.url)), '..');
const map = mkdtempSync(join(tmpdir(), 'versleping-notatie-'));
copyFileSync(join(site, '..', 'web', 'notaties.js'), join(map, 'notaties.js'));
for (const naam of ['taalnotatie.js', 'notatie.js'])
  copyFileSync(join(bron, naam), join(map, naam));
const { notatieVan } = await import(join(map, 'taalnotatie.js'));
const { kiesTaal, notatieVoor } = await import(join(map, 'notatie.js'));
const viaIntl = (talen) => notatieVoor(kiesTaal(talen));

const LETTERS = 'abcdefghijklmnopqrstuvwxyz';

test('every language of the table, alone and with every region, as Intl gives it', () => {
  for (const taal of ['nl', 'en', 'de', 'fr']) {
    for (const regio of ['', ...[...LETTERS].flatMap((a) => [...LETTERS].map((b) => a + b))]) {
      const canoniek = regio ? `${taal}-${regio.toUpperCase()}` : taal;
      const verwacht = viaIntl([canoniek]);
      // As browsers and systems write it: "de-CH", "de-ch", "de_CH", "DE-CH".
      for (const schrijfwijze of [canoniek, canoniek.toLowerCase(), canoniek.replace('-', '_'),
        canoniek.toUpperCase()])
        assert.deepEqual(notatieVan([schrijfwijze, 'fr-FR']), verwacht, schrijfwijze);
    }
  }
});

test('other languages and no language at all go to Intl, as before', () => {
  const gevallen = [
    [['C']],
    [['C', 'de-CH']],
    [['x-onzin', 'en-IN']],
    [['']],
    [['es-ES', 'nl-NL']],
    [['en-US-u-nu-arab']],
    [['de-Latn-CH']],
    [['en-150']],
    [['ar-EG']],
    [[null, 42]],
    [[]],
    [undefined],
  ];
  for (const [talen] of gevallen)
    assert.deepEqual(notatieVan(talen), viaIntl(talen), JSON.stringify(talen));
});

// The first Intl call of a page costs more than the rest of its start.
test('a language of the table makes no Intl call', (t) => {
  t.mock.method(Intl, 'NumberFormat', () => assert.fail('Intl.NumberFormat called'));
  for (const talen of [['nl-NL'], ['en-US', 'en'], ['de_CH'], ['fr'], ['en-IN'], []])
    assert.ok(notatieVan(talen).decimaal, JSON.stringify(talen));
});
