// The core of the page's tests in Firefox and in WebKit (Chromium runs the
// whole set, in pagina_test.py): the start, both calculators in Dutch and
// English, a message and its focus, Zoek secties by keyboard, the start
// without WebAssembly, a reload keeping the inputs, an opened link, and
// offline after a first visit.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { firefox, webkit } from './browsers.mjs';
import { startServer } from './server.mjs';

const SITE = process.env.VERSLEPING_SITE;

const waarden = (browser, ...ids) =>
  browser.js((lijst) => lijst.map((id) => document.getElementById(id).value), ids);
const boven = ['txtLengte', 'txtHoogte', 'txtA', 'txtB'];
const onder = ['cmbHoek2', 'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330', 'cmb200', 'txtVerHor',
  'txtVerVerticaal'];
const actief = (browser) => browser.js(() => document.activeElement?.id ?? '');

// The focus once a closed dialog has handed it on: its close event, which
// says where, comes a moment after the dialog is gone.
async function actiefNa(browser, verwacht) {
  for (let i = 0; i < 100 && (await actief(browser)) !== verwacht; ++i)
    await new Promise((klaar) => setTimeout(klaar, 50));
  return actief(browser);
}

async function rekenBoven(browser, hoek, diameter, afstand, knop = 'cmdBereken') {
  await browser.kies('cmbHoek', hoek);
  await browser.kies('cmbDiameter', diameter);
  await browser.typ('txtHorVersleping', afstand);
  await browser.druk(knop);
}

for (const [motor, start] of [['Firefox', firefox], ['WebKit', webkit]]) {
  describe(motor, { concurrency: false }, () => {
    let server;
    let nl;
    before(async () => {
      server = await startServer(SITE);
      nl = await start('nl-NL');
    });
    after(async () => {
      await nl?.sluit();
      await server?.stop();
    });

    test('the start state', async () => {
      await nl.open(server.adres);
      assert.deepEqual(await waarden(nl, 'cmbHoek', 'cmbDiameter', 'cmb1000', 'cmb200'),
        ['', '', '0', '0']);
      assert.deepEqual(await nl.js(() => [
        document.getElementById('cmbDiameter').disabled,
        [...document.querySelectorAll('main button')].filter((k) => k.disabled).length,
        document.getElementById('startFout').hidden]), [true, 0, true]);
    });

    test('both calculators, with a Dutch number', async () => {
      await nl.open(server.adres);
      await rekenBoven(nl, '45', '200', '1500,5');
      assert.deepEqual(await waarden(nl, ...boven), ['1880', '1793', '146', '96']);
      await nl.kies('cmbHoek2', '15');
      await nl.kies('cmbDiameter2', '125');
      await nl.kies('cmb330', '1');
      await nl.kies('cmb200', '1');
      await nl.druk('cmdBereken2');
      assert.deepEqual(await waarden(nl, 'txtVerHor', 'txtVerVerticaal'), ['159', '837']);
    });

    test('a message, the focus on its field, typed over and Enter', async () => {
      await nl.open(server.adres);
      await nl.js(() => localStorage.clear());
      await nl.open(server.adres);
      await nl.druk('cmdBereken');
      assert.deepEqual(await nl.js(() => [document.getElementById('melding').open,
        document.getElementById('meldingTitel').textContent,
        document.getElementById('meldingTekst').textContent]), [true, 'Let op!', 'Hoek invoeren']);
      assert.equal(await actief(nl), 'meldingOk');
      await nl.toets('Enter');
      assert.equal(await nl.js(() => document.getElementById('melding').open), false);
      assert.equal(await actiefNa(nl, 'cmbHoek'), 'cmbHoek');
      await rekenBoven(nl, '45', '200', '5oo');
      await nl.toets('Enter');
      assert.equal(await actiefNa(nl, 'txtHorVersleping'), 'txtHorVersleping');
      // Typing replaces the refused text; Enter in the field calculates.
      await nl.toets('5', '0', '0', 'Enter');
      assert.deepEqual(await waarden(nl, ...boven), ['465', '792', '146', '96']);
      assert.equal(await nl.js(() => document.getElementById('lblNietBijgewerkt').textContent), '');
      await nl.toets('1');
      assert.equal(await nl.js(() => document.getElementById('lblNietBijgewerkt').textContent),
        'Niet bijgewerkt: druk op Bereken');
    });

    test('Zoek secties by keyboard, every angle, a row of another angle taken', async () => {
      await nl.open(server.adres);
      await rekenBoven(nl, '45', '200', '1000', 'cmdZoekSecties');
      assert.equal(await actief(nl), 'tblSecties');
      // Back from the table past the passages, the leftover, Minstens and
      // the height to Alle hoeken, ticked, and back to the table.
      await nl.toets(...Array(5).fill('Shift+Tab'));
      assert.equal(await actief(nl), 'chkAlleHoeken');
      await nl.toets(' ');
      await nl.toets(...Array(5).fill('Tab'));
      assert.equal(await actief(nl), 'tblSecties');
      const rijen = () => nl.js(() => [...document.querySelectorAll('#tblSecties tbody tr')]
        .map((r) => [...r.cells].map((c) => c.textContent).join(' ')));
      assert.deepEqual((await rijen()).slice(0, 2),
        ['45 1 0 1 0 2 1037 +37 1329', '30 2 0 0 0 2 1043 +43 2049']);
      await nl.toets('ArrowDown', 'Enter');
      assert.equal(await nl.js(() => document.getElementById('dlgSecties').open), false);
      assert.deepEqual(await waarden(nl, ...onder),
        ['30', '200', '2', '0', '0', '0', '1043', '2049']);
    });

    test('a reload keeps the inputs and calculates anew', async () => {
      await nl.open(server.adres);
      await rekenBoven(nl, '30', '150', '400');
      await nl.open(server.adres);
      assert.deepEqual(await waarden(nl, 'cmbHoek', 'cmbDiameter', 'txtHorVersleping', ...boven),
        ['30', '150', '400', '608', '935', '121', '71']);
    });

    test('an opened link, used once', async () => {
      await nl.open(`${server.adres}?hoek=45&diameter=200&versleping=1500.5&hoek2=45&diameter2=200&n1000=1`);
      assert.deepEqual(await waarden(nl, 'txtHorVersleping', ...boven, 'txtVerHor', 'txtVerVerticaal'),
        ['1500,5', '1880', '1793', '146', '96', '841', '1133']);
      assert.equal(await nl.js(() => location.search), '');
    });

    test('the start without WebAssembly', async () => {
      await nl.open(`${server.adres}zonder-wasm/`);
      assert.equal(await nl.js(() => typeof WebAssembly), 'undefined');
      await rekenBoven(nl, '45', '200', '500');
      assert.deepEqual(await waarden(nl, ...boven), ['465', '792', '146', '96']);
    });

    test('with an English number', async () => {
      const en = await start('en-US');
      try {
        await en.open(server.adres);
        await rekenBoven(en, '45', '200', '1,000');
        assert.deepEqual(await waarden(en, ...boven), ['1172', '1292', '146', '96']);
        await rekenBoven(en, '45', '200', '1500.5');
        assert.deepEqual(await waarden(en, ...boven), ['1880', '1793', '146', '96']);
      } finally {
        await en.sluit();
      }
    });

    // Last: the server is gone afterwards.
    test('offline after a first visit', async () => {
      await nl.open(server.adres);
      const beheerd = () => nl.js(() => navigator.serviceWorker?.controller !== null &&
        navigator.serviceWorker?.controller !== undefined);
      for (let i = 0; i < 100 && !(await beheerd()); ++i) {
        await new Promise((klaar) => setTimeout(klaar, 200));
        if (i % 10 === 9)
          await nl.open(server.adres);
      }
      assert.ok(await beheerd(), 'the service worker took the page');
      const adres = server.adres;
      await server.stop();
      server = null;
      await nl.open(adres);
      await rekenBoven(nl, '45', '200', '500');
      assert.deepEqual(await waarden(nl, ...boven), ['465', '792', '146', '96']);
    });
  });
}
