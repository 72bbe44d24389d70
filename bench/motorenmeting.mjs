// The web page in Chromium, Firefox and WebKit, each beside an empty page
// from the same server: the time until the page can calculate, and the
// first answer; the plain JavaScript build's size and its time until ready;
// and, in Chromium with its CPU slowed 4x as Lighthouse's mobile run does,
// the longest task of the start. Every visit is a first one (no HTTP cache,
// no service worker). Medians of RUNS runs. Not a test: it neither passes
// nor fails.
//
// Run: node bench/motorenmeting.mjs <site folder> [runs]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium, firefox, webkit } from '../web/tests/motoren/browsers.mjs';
import { startServer } from '../web/tests/motoren/server.mjs';

const [site, runs = '5'] = process.argv.slice(2);
const RUNS = Math.max(1, Number(runs) || 5);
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

async function leeg(browser, adres) {
  await browser.ga(`${adres}leeg.html`);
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
    const m = { leeg: [], klaar: [], antwoord: [], zonderWasm: [] };
    for (let i = 0; i < RUNS; ++i) {
      m.leeg.push(await leeg(browser, server.adres));
      const { klaar, antwoord } = await pagina(browser, server.adres);
      m.klaar.push(klaar);
      m.antwoord.push(antwoord);
      m.zonderWasm.push((await pagina(browser, `${server.adres}zonder-wasm/`)).klaar);
    }
    return Object.fromEntries(Object.entries(m).map(([k, v]) => [k, mediaan(v)]));
  } finally {
    await browser.sluit();
  }
}

// The longest task while the page starts, in Chromium at a quarter speed,
// each time in a fresh profile, as on a first visit: until a second after
// the page can calculate.
async function langsteTaak(server) {
  const chrome = await chromium('nl-NL');
  try {
    const langste = [];
    for (let i = 0; i < RUNS; ++i) {
      const profiel = await chrome.browser.createBrowserContext();
      const tab = await profiel.newPage();
      await tab.emulateCPUThrottling(4);
      await tab.evaluateOnNewDocument(() => {
        window.__taken = [];
        new PerformanceObserver((lijst) => window.__taken.push(
          ...lijst.getEntries().map((t) => t.duration))).observe({ type: 'longtask', buffered: true });
      });
      await tab.goto(server.adres);
      await tab.waitForFunction(() => document.body.dataset.klaar === 'ja', { timeout: 60000 });
      await wacht(1000);
      langste.push(await tab.evaluate(() => Math.max(0, ...window.__taken)));
      await profiel.close();
    }
    return mediaan(langste);
  } finally {
    await chrome.sluit();
  }
}

const server = await startServer(site, { meten: true });
try {
  const rijen = [];
  for (const [naam, start] of [['Chromium', chromium], ['Firefox', firefox], ['WebKit', webkit]])
    rijen.push([naam, await meetMotor(start, server)]);
  const taak = await langsteTaak(server);

  const grootte = (naam) => readFileSync(join(site, naam));
  const js = grootte('versleping-module-js.mjs');
  const wasm = Buffer.concat([grootte('versleping-module.mjs'), grootte('versleping-module.wasm')]);

  console.log(`web page per engine, medians of ${RUNS} runs, every visit a first one:`);
  const breedte = [10, 10, 10, 8, 11, 18];
  const regel = (cellen) => cellen.map((c, i) => (i ? c.padStart(breedte[i]) : c.padEnd(breedte[i])))
    .join('');
  console.log(regel(['', 'empty ms', 'ready ms', 'ratio', 'answer ms', 'no-wasm ready ms']));
  for (const [naam, m] of rijen) {
    console.log(regel([naam, m.leeg.toFixed(1), m.klaar.toFixed(1),
      `${(m.klaar / m.leeg).toFixed(2)}x`, m.antwoord.toFixed(1), m.zonderWasm.toFixed(1)]));
  }
  console.log(`\nthe module, WebAssembly and its loader: ${wasm.length} bytes, ` +
    `${gzipSync(wasm).length} gzipped`);
  console.log(`the plain JavaScript build: ${js.length} bytes, ${gzipSync(js).length} gzipped`);
  console.log(`longest task of the start, Chromium at 4x slower CPU: ${taak.toFixed(0)} ms ` +
    '(aim: under 50 ms; 0: no task of 50 ms or more)');
} finally {
  await server.stop();
}
