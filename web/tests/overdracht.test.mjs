// The page starts on the calculators alone and moves to the whole module at
// the first Zoek secties. After the move, everything must answer as if the
// whole module had been there from the start: a session is played once on
// the whole module and once on the start module handed over, and then the
// same questions are put to both.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { notatieVoor } from '../notatie.js';
import { laadRekenaar, laadStartrekenaar } from './module.mjs';

// Each session: its language and its steps, as the page calls the module.
const sessies = [
  ['nl-NL', [['kiesHoek', '45']]],
  ['nl-NL', [['kiesHoek', '30'], ['bereken', '30', '150', '700,5']]],
  ['nl-NL', [['kiesHoek', '45'], ['kiesHoek', '15']]],
  ['nl-NL', [['kiesHoek2', '45'], ['bereken2', '45', '200', '1', '0', '0', '3']]],
  ['nl-NL', [['kiesHoek2', '30'], ['bereken2', '30', '150', '0', '0', '0', '2'],
    ['kiesHoek', '45']]],
  ['en-US', [['kiesHoek', '45'], ['bereken', '45', '200', '1500.5'],
    ['bereken2', '30', '130', '0', '1', '0', '0']]],
  ['de-DE', [['kiesHoek', '45'], ['bereken', '45', '200', '1.234,5']]],
  ['nl-NL', [['kiesHoek', '45'], ['zetGeheugen', '30_1_0_10_0_45_150_700.5']]],
  ['nl-NL', [['zetGeheugen', 'geen rij']]],
  ['nl-NL', []],
];

// What the page may ask next: refused calculations first (their outcome
// carries the results kept), the calculators with kept values and texts
// left empty, and Zoek secties with the row taken over.
const vragen = [
  ['bereken', '', '', '500'],
  ['bereken2', '', '', '', '', '', ''],
  ['bereken', '45', '200', '500'],
  ['bereken', '45', '', '800'],
  ['bereken2', '45', '200', '1', '0', '0', ''],
  ['zoekSecties', '45', '200', '500'],
  ['zoekSecties', '45', '150', '700,5', ['30', '150', '1', '0', '10', '0']],
  ['kiesSecties', false, '', false],
  ['geheugen'],
];

function speel(rekenaar, taal, stappen) {
  rekenaar.begin(notatieVoor(taal));
  for (const [functie, ...args] of stappen)
    rekenaar[functie](...args);
}

const antwoorden = (rekenaar) =>
  vragen.map(([functie, ...args]) => JSON.stringify(rekenaar[functie](...args)));

test('the whole module takes over exactly where the start module was', async () => {
  for (const [taal, stappen] of sessies) {
    const geheel = await laadRekenaar();
    speel(geheel, taal, stappen);

    const start = await laadStartrekenaar();
    speel(start, taal, stappen);
    const overgenomen = await laadRekenaar();
    overgenomen.begin(notatieVoor(taal));
    assert.equal(overgenomen.zetWaarden(start.waarden()), true);
    overgenomen.zetGeheugen(start.geheugen());

    assert.deepEqual(antwoorden(overgenomen), antwoorden(geheel), JSON.stringify(stappen));
  }
});

test('a text that is not the working values changes nothing', async () => {
  const rekenaar = await laadRekenaar();
  rekenaar.begin(notatieVoor('nl-NL'));
  rekenaar.kiesHoek('45');
  const voor = rekenaar.waarden();
  for (const tekst of ['', 'onzin', voor.replace(/\n[^\n]*$/, ''), `${voor}\nteveel`,
    voor.replace(/^[^\n]*\n[^\n]*\n45/, '\n\nvijf')])
    assert.equal(rekenaar.zetWaarden(tekst), false, JSON.stringify(tekst));
  assert.equal(rekenaar.waarden(), voor);
  assert.equal(rekenaar.bereken('45', '200', '500').soort, 'berekend');
});
