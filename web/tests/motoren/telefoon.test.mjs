// Zoek secties on a phone's screen, in all three engines: one scroll for the
// whole middle of the dialog, the choices in view when it opens, the row
// chosen and the line with what is left in view together after each change,
// and no digit cut off; the run drawn there and on a laptop's screen.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { chromium, firefox, webkit } from './browsers.mjs';
import { startServer } from './server.mjs';
import { labelsGetekend } from '../labels.mjs';

const SITE = process.env.VERSLEPING_SITE;

// What of the dialog can be seen, in the page's own terms: each part's box
// against the middle's visible box, less the column heads at its top and the
// line with what is left at its foot, which stay there as it scrolls.
function zicht() {
  const $ = (id) => document.getElementById(id);
  const doos = (e) => e.getBoundingClientRect();
  const midden = document.querySelector('#dlgSecties .midden');
  const m = doos(midden);
  const kop = doos($('tblSecties').tHead);
  const rest = doos(document.querySelector('#dlgSecties .rest'));
  const rij = document.querySelector('#tblSecties tr[aria-selected="true"]');
  const r = rij ? doos(rij) : null;
  const binnen = (b, boven, onder) => b.top >= boven - 0.5 && b.bottom <= onder + 0.5;
  const tabel = document.querySelector('#dlgSecties .tabel');
  const cellen = [...document.querySelectorAll('#tblSecties th, #tblSecties td')];
  return {
    rijen: document.querySelectorAll('#tblSecties tbody tr').length,
    keuzes: ['chkAlleHoeken', 'txtBeschikbareHoogte', 'chkMinstens']
      .every((id) => binnen(doos($(id)), m.top, m.bottom)),
    rij: r !== null && binnen(r, kop.bottom, rest.top),
    rest: $('lblOver').textContent !== '' && binnen(rest, m.top, Math.min(m.bottom, innerHeight)),
    eigenScroll: tabel.scrollHeight > tabel.clientHeight + 1 || tabel.scrollWidth > tabel.clientWidth + 1,
    afgesneden: cellen.filter((c) => doos(c).right > m.left + midden.clientWidth + 0.5
      || c.scrollWidth > c.clientWidth + 1).map((c) => c.textContent),
    pagina: document.documentElement.scrollWidth <= innerWidth,
  };
}

// The run's drawing, scrolled to: what it says, and whether it is in view
// and as wide as its place, with nothing to scroll sideways.
function getekend() {
  const plaats = document.getElementById('picOpbouw');
  plaats.scrollIntoView({ block: 'nearest' });
  const svg = plaats.querySelector('svg');
  const midden = document.querySelector('#dlgSecties .midden');
  const p = plaats.getBoundingClientRect();
  const m = midden.getBoundingClientRect();
  const s = svg?.getBoundingClientRect();
  return {
    naam: plaats.getAttribute('aria-label'),
    teksten: svg ? [...svg.querySelectorAll('text')].map((t) => t.textContent) : [],
    inBeeld: s !== undefined && s.height > 100 && s.left >= m.left - 0.5
      && s.right <= m.right + 0.5 && p.top < Math.min(m.bottom, innerHeight)
      && p.bottom > m.top && p.top >= 0,
    zijwaarts: document.documentElement.scrollWidth > innerWidth
      || midden.scrollWidth > midden.clientWidth + 1,
  };
}

// Drawn, in view once scrolled to, and drawn again when a passage is typed.
async function deRunGetekend(browser, begin, doorvoer, waar) {
  const eerst = await browser.js(getekend);
  assert.ok(eerst.naam.startsWith(begin), `${waar}: ${eerst.naam}`);
  assert.ok(eerst.inBeeld, `the drawing in view once scrolled to, ${waar}`);
  assert.equal(eerst.zijwaarts, false, `no sideways scroll, ${waar}`);
  await browser.typ('txtDoorvoeren', doorvoer);
  await browser.js(geschilderd);
  const na = await browser.js(getekend);
  assert.ok(na.naam.includes(`doorvoer ${doorvoer} mm vrij`), `${waar}: ${na.naam}`);
  assert.ok(na.teksten.some((t) => t.includes(`${doorvoer} mm`)), `${waar}: ${na.teksten.join(' | ')}`);
  assert.ok(na.inBeeld && !na.zijwaarts, waar);
}

// A fresh page of this size, nothing kept from before, and Zoek secties
// pressed for a shift at 45 degrees.
async function zoekSecties(browser, server, [breed, hoog], diameter, versleping) {
  await browser.maat(breed, hoog);
  await browser.open(server.adres);
  await browser.js(() => localStorage.clear());
  await browser.open(server.adres);
  await browser.kies('cmbHoek', '45');
  await browser.kies('cmbDiameter', diameter);
  await browser.typ('txtHorVersleping', versleping);
  await browser.druk('cmdZoekSecties');
}

// Until the page has painted what a key or click changed, scrolling included.
const geschilderd = () => new Promise((klaar) =>
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => klaar(true), 50))));

for (const [motor, start] of [['Chromium', chromium], ['Firefox', firefox], ['WebKit', webkit]]) {
  describe(`${motor} on a phone`, { concurrency: false }, () => {
    let server;
    let browser;
    before(async () => {
      server = await startServer(SITE);
      browser = await start('nl-NL');
    });
    after(async () => {
      await browser?.sluit();
      await server?.stop();
    });

    for (const [breed, hoog] of [[360, 640], [412, 915]]) {
      test(`Zoek secties at ${breed} x ${hoog}`, async () => {
        await zoekSecties(browser, server, [breed, hoog], '200', '750');
        await browser.druk('chkAlleHoeken');
        await browser.typ('txtBeschikbareHoogte', '10000');
        await browser.druk('cmdAnnuleren');
        // Opened again with the choices kept: they are in view.
        await browser.druk('cmdZoekSecties');
        await browser.js(geschilderd);
        const open = await browser.js(zicht);
        assert.ok(open.keuzes, 'the choices in view on opening');
        assert.ok(open.rijen >= 11, `${open.rijen} rows`);
        assert.equal(open.eigenScroll, false, "no scroll of the table's own");
        assert.ok(open.pagina, 'no sideways scroll');
        for (let keer = 1; keer < open.rijen; ++keer) {
          await browser.toets('ArrowDown');
          await browser.js(geschilderd);
          const na = await browser.js(zicht);
          assert.ok(na.rij, `the row chosen in view after ${keer} down`);
          assert.ok(na.rest, `Recht and Over in view after ${keer} down`);
          assert.deepEqual(na.afgesneden, [], `no digit cut off after ${keer} down`);
        }
        await browser.toets('ArrowUp', 'ArrowUp', 'ArrowUp');
        await browser.js(geschilderd);
        const terug = await browser.js(zicht);
        assert.ok(terug.rij && terug.rest, 'back up, the row and the line in view');
        // The angle picked alone, nine columns with Over; then a line
        // beside the passages that makes the middle scroll, with no
        // build-up while it stands.
        await browser.druk('chkAlleHoeken');
        await browser.js(geschilderd);
        assert.deepEqual((await browser.js(zicht)).afgesneden, [], 'no digit cut off in nine columns');
        await browser.typ('txtDoorvoeren', '1500-1700; 1600-1800');
        await browser.js(geschilderd);
        assert.deepEqual((await browser.js(zicht)).afgesneden, [],
          'no digit cut off beside the line');
        await browser.typ('txtDoorvoeren', '2400-2650');
        await browser.js(geschilderd);
        // The run under the build-up, full width.
        await deRunGetekend(browser, 'Opbouw getekend: versleping ', '2400-2650',
          `${breed} x ${hoog}`);
      });
    }

    // On a laptop's screen, beside the build-up.
    test('the run drawn at 1280 x 720', async () => {
      await zoekSecties(browser, server, [1280, 720], '150', '400');
      await browser.typ('txtBeschikbareHoogte', '2400');
      // Drawn again as the table's new column settles the dialog's width:
      // on a loaded machine that may take a frame or two more.
      let teksten = [];
      for (let keer = 0; keer < 40 && !teksten.includes('39 mm over'); ++keer) {
        await browser.js(geschilderd);
        teksten = (await browser.js(getekend)).teksten;
      }
      assert.ok(teksten.includes('39 mm over'), teksten.join(' | '));
      await deRunGetekend(browser,
        'Opbouw getekend: versleping 367 mm onder 45°, 6 rechte secties, 39 mm over', '1500-1700',
        '1280 x 720');
    });

    // Each label as this engine draws it, in its own face: none over another
    // or the pipe, none past the drawing's edge, on a phone and a laptop.
    for (const [breed, hoog] of [[360, 640], [1280, 720]]) {
      test(`the run's labels free at ${breed} x ${hoog}`, async () => {
        for (const [hoogte, doorvoeren] of [['2400', '1500-1700'],
          ['150000', '2400-2650; 5100-5400; 30000-30300; 60000-60300; 90000-90300; 120000-120300']]) {
          await zoekSecties(browser, server, [breed, hoog], '150', '400');
          await browser.typ('txtBeschikbareHoogte', hoogte);
          await browser.typ('txtDoorvoeren', doorvoeren);
          let fouten = ['not laid out'];
          const naam = `beschikbaar ${hoogte} mm`;
          for (let keer = 0; keer < 40; ++keer) {
            await browser.js(geschilderd);
            const { teksten } = await browser.js(getekend);
            fouten = teksten.includes(naam) ? await browser.js(labelsGetekend, '#picOpbouw', false)
              : [`no "${naam}"`];
            if (fouten[0] !== 'not laid out' && !fouten[0]?.startsWith('no "'))
              break;
          }
          assert.deepEqual(fouten, [], `${hoogte} ${doorvoeren}`);
        }
      });
    }
  });
}
