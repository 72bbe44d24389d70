// The web page in Chromium, Firefox and WebKit, each beside an empty page
// and beside the page's own form with its scripts taken out (what showing
// this form costs at all), all from the same server: the time until the
// page can calculate, and the first answer; the plain JavaScript build's
// size and its time until ready; and, in Chromium with its CPU slowed 4x
// and a phone's screen as Lighthouse's mobile run has, the longest task of
// the start read from a trace. Every visit is a first one (no HTTP cache,
// no service worker). Medians and spread of RUNS runs (at least 10). Not a
// test: it neither passes nor fails.
//
// Run: node bench/motorenmeting.mjs <site folder> [runs]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium, firefox, webkit } from '../web/tests/motoren/browsers.mjs';
import { startServer } from '../web/tests/motoren/server.mjs';
import { CATEGORIEEN, langsteTaak } from './spoor.mjs';

const [site, runs = '10'] = process.argv.slice(2);
const RUNS = Math.max(10, Number(runs) || 10);
const mediaan = (lijst) => {
  const s = [...lijst].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const wacht = (ms) => new Promise((klaar) => setTimeout(klaar, ms));

async function tot(browser, functie) {
  for (let i = 0; i < 600; ++i) {
    const waarde = await browser.js(functie);
    if (waarde)
      return waarde;
    await wacht(20);
  }
  throw new Error('the page did not get ready');
}

// Until the load event: for the empty page and the form without script.
async function geladen(browser, adres) {
  await browser.ga(adres);
  return tot(browser, () => performance.getEntriesByType('navigation')[0]?.loadEventEnd || 0);
}

// Until the page can calculate, then one calculation as a user's first.
async function pagina(browser, adres) {
  await browser.ga(adres);
  await browser.js(() => localStorage.clear());
  await browser.ga(adres);
  const klaar = await tot(browser,
    () => performance.getEntriesByName('versleping-klaar')[0]?.startTime ?? 0);
  const antwoord = await browser.js(() => {
    const $ = (id) => document.getElementById(id);
    const begin = performance.now();
    $('cmbHoek').value = '45';
    $('cmbHoek').dispatchEvent(new Event('change', { bubbles: true }));
    $('cmbDiameter').value = '200';
    $('txtHorVersleping').value = '500';
    $('cmdBereken').click();
    return $('txtHoogte').value === '792' ? performance.now() - begin : -1;
  });
  return { klaar, antwoord };
}

async function meetMotor(start, server) {
  const browser = await start('nl-NL');
  try {
    const m = { leeg: [], formulier: [], klaar: [], antwoord: [], zonderWasm: [] };
    for (let i = 0; i < RUNS; ++i) {
      m.leeg.push(await geladen(browser, `${server.adres}leeg.html`));
      m.formulier.push(await geladen(browser, `${server.adres}zonder-script/`));
      const { klaar, antwoord } = await pagina(browser, server.adres);
      m.klaar.push(klaar);
      m.antwoord.push(antwoord);
      m.zonderWasm.push((await pagina(browser, `${server.adres}zonder-wasm/`)).klaar);
    }
    return m;
  } finally {
    await browser.sluit();
  }
}

// The longest task from the navigation until the end, in Chromium at a
// quarter speed on a phone's screen, in a fresh profile as on a first visit.
async function spoorVan(chrome, adres, { klaar, einde }) {
  const profiel = await chrome.browser.createBrowserContext();
  try {
    const tab = await profiel.newPage();
    await tab.emulate({ viewport: { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true,
      hasTouch: true }, userAgent: await chrome.browser.userAgent() });
    await tab.emulateCPUThrottling(4);
    await tab.tracing.start({ categories: CATEGORIEEN });
    await tab.goto(adres, { waitUntil: 'load' });
    await tab.waitForFunction(klaar, { timeout: 60000 });
    const spoor = JSON.parse(new TextDecoder().decode(await tab.tracing.stop()));
    const taak = langsteTaak(spoor, einde);
    if (!taak)
      throw new Error(`the trace of ${adres} holds no navigation until its end`);
    return taak;
  } finally {
    await profiel.close();
  }
}

// When each is done, as the page sees it and as the trace marks it.
const paginaKlaar = { klaar: () => document.body.dataset.klaar === 'ja', einde: 'versleping-klaar' };
const geladenKlaar = { klaar: () => document.readyState === 'complete', einde: 'loadEventEnd' };

async function langsteTaken(server) {
  const chrome = await chromium('nl-NL');
  try {
    const taken = { pagina: [], formulier: [], leeg: [] };
    for (let i = 0; i < RUNS; ++i) {
      taken.pagina.push(await spoorVan(chrome, server.adres, paginaKlaar));
      taken.formulier.push(await spoorVan(chrome, `${server.adres}zonder-script/`, geladenKlaar));
      taken.leeg.push(await spoorVan(chrome, `${server.adres}leeg.html`, geladenKlaar));
    }
    return taken;
  } finally {
    await chrome.sluit();
  }
}

const spreiding = (lijst) => `${mediaan(lijst).toFixed(0)} (${Math.min(...lijst).toFixed(0)}-` +
  `${Math.max(...lijst).toFixed(0)})`;

// The visit in the middle, by the longest task (or by another measure).
const middelste = (lijst, ms = (t) => t.ms) =>
  [...lijst].sort((a, b) => ms(a) - ms(b))[Math.floor((lijst.length - 1) / 2)];

function toonDelen(titel, taak) {
  console.log(`${titel} (${taak.ms.toFixed(0)} ms):`);
  for (const [deel, duur] of taak.delen)
    console.log(`  ${duur.toFixed(1).padStart(7)} ms  ${deel}`);
}

function toonTaken(taken) {
  console.log(`\nlongest main-thread task from navigation until ready, from a trace, Chromium at ` +
    `4x slower CPU on a 412 px phone screen, ${RUNS} first visits; ms, median (spread):`);
  console.log(`${''.padEnd(22)}${'any task'.padStart(16)}${'at most 50 ms'.padStart(15)}` +
    `${'running its own code'.padStart(24)}`);
  for (const [naam, lijst] of [['Versleping', taken.pagina], ['form without script', taken.formulier],
    ['empty page', taken.leeg]]) {
    const ms = lijst.map((t) => t.ms);
    console.log(`${naam.padEnd(22)}${spreiding(ms).padStart(16)}` +
      `${`${ms.filter((t) => t <= 50).length} of ${ms.length}`.padStart(15)}` +
      `${spreiding(lijst.map((t) => t.script.ms)).padStart(24)}`);
  }
  toonDelen('the three biggest parts of the longest task, in the median visit',
    middelste(taken.pagina));
  toonDelen('and of the longest task running the page\'s own code, in the median visit',
    middelste(taken.pagina, (t) => t.script.ms).script);
}

const server = await startServer(site, { meten: true });
try {
  const rijen = [];
  for (const [naam, start] of [['Chromium', chromium], ['Firefox', firefox], ['WebKit', webkit]])
    rijen.push([naam, await meetMotor(start, server)]);
  const taken = await langsteTaken(server);

  const grootte = (naam) => readFileSync(join(site, naam));
  const js = grootte('versleping-module-js.mjs');
  const wasm = Buffer.concat([grootte('versleping-module.mjs'), grootte('versleping-module.wasm')]);
  const start = Buffer.concat([grootte('versleping-rekenaars.mjs'),
    grootte('versleping-rekenaars.wasm')]);

  console.log(`web page per engine, ${RUNS} runs, every visit a first one; ms, median (spread):`);
  const breedte = [10, 14, 20, 14, 9, 9, 12, 16];
  const regel = (cellen) => cellen.map((c, i) => (i ? c.padStart(breedte[i]) : c.padEnd(breedte[i])))
    .join('');
  console.log(regel(['', 'empty', 'form w/o script', 'ready', '/form', '/empty', 'answer',
    'no-wasm ready']));
  for (const [naam, m] of rijen) {
    const [leeg, formulier, klaar] = [mediaan(m.leeg), mediaan(m.formulier), mediaan(m.klaar)];
    console.log(regel([naam, spreiding(m.leeg), spreiding(m.formulier), spreiding(m.klaar),
      `${(klaar / formulier).toFixed(2)}x`, `${(klaar / leeg).toFixed(2)}x`,
      mediaan(m.antwoord).toFixed(1), spreiding(m.zonderWasm)]));
  }
  console.log(`\nthe start module (the calculators), WebAssembly and its loader: ` +
    `${start.length} bytes, ${gzipSync(start).length} gzipped`);
  console.log(`the whole module, for Zoek secties: ${wasm.length} bytes, ` +
    `${gzipSync(wasm).length} gzipped`);
  console.log(`the plain JavaScript build: ${js.length} bytes, ${gzipSync(js).length} gzipped`);
  toonTaken(taken);
} finally {
  await server.stop();
}
