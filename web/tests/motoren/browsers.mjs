// Firefox, WebKit and Chromium, driven as a user drives them, behind one
// small face: open, kies (pick from a list), typ, druk (click), toets
// (keys), maat (the size of the page's viewport) and js (a function run in
// the page). Each browser is started by the test and stopped by it.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { once } from 'node:events';
import { setTimeout as wacht } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// "nl-NL" as glibc names its locale.
const locale = (taal) => `${taal.replace('-', '_')}.UTF-8`;

async function tot(voorwaarde, wat, ms = 20000) {
  const einde = Date.now() + ms;
  for (;;) {
    const uitkomst = await voorwaarde();
    if (uitkomst)
      return uitkomst;
    if (Date.now() > einde)
      throw new Error(`waited ${ms} ms for ${wat}`);
    await wacht(50);
  }
}

// Waits until the page has started, or has said it cannot ("ja" or "nee"),
// and after a start until Zoek secties' part of the module, which comes at
// the user's first touch, is in as well.
async function wachtOpStart(browser, klaar) {
  await tot(async () => (await browser.js(() => document.body.dataset.klaar ?? '')) === klaar,
    `the page to start (${klaar})`);
  if (klaar === 'ja') {
    // As a user's first touch does; neither the focus nor anything else moves.
    await browser.js(() => { document.dispatchEvent(new PointerEvent('pointerdown')); });
    await tot(async () => (await browser.js(() => document.body.dataset.geheel ?? '')) === 'ja',
      'the whole module');
  }
}

// --- Firefox, over WebDriver BiDi ---

export async function firefox(taal) {
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': taal, 'intl.locale.requested': taal },
  });
  return gezicht('Firefox', browser);
}

// A browser puppeteer drives, behind the face the tests use.
async function gezicht(naam, browser) {
  const pagina = await browser.newPage();
  await pagina.setViewport({ width: 1100, height: 900 });
  const ik = {
    naam,
    browser,
    maat: (width, height) => pagina.setViewport({ width, height }),
    ga: (adres) => pagina.goto(adres),
    async open(adres, klaar = 'ja') {
      await pagina.goto(adres);
      await wachtOpStart(ik, klaar);
    },
    kies: (id, tekst) => pagina.select(`#${id}`, tekst),
    async typ(id, tekst) {
      await pagina.click(`#${id}`, { count: 3 });
      await pagina.keyboard.press('End');
      await pagina.keyboard.down('Shift');
      await pagina.keyboard.press('Home');
      await pagina.keyboard.up('Shift');
      await pagina.keyboard.press('Backspace');
      await pagina.keyboard.type(tekst);
    },
    druk: (id) => pagina.click(`#${id}`),
    async toets(...toetsen) {
      for (const toets of toetsen) {
        if (toets.startsWith('Shift+')) {
          await pagina.keyboard.down('Shift');
          await pagina.keyboard.press(toets.slice(6));
          await pagina.keyboard.up('Shift');
        } else {
          await pagina.keyboard.press(toets);
        }
      }
    },
    js: (functie, ...args) => pagina.evaluate(functie, ...args),
    sluit: () => browser.close(),
  };
  return ik;
}

// --- WebKit: its WebDriver and MiniBrowser under a private Xvfb ---

const TOETSEN = { Enter: '\uE007', ArrowDown: '\uE015', ArrowUp: '\uE013', Tab: '\uE004',
  Escape: '\uE00C', Shift: '\uE008', ' ': ' ' };

async function xvfb() {
  const proces = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x900x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const [regel] = await once(proces.stdout, 'data');
  return { proces, scherm: `:${regel.toString().trim()}` };
}

async function vrijePoort() {
  const { createServer } = await import('node:net');
  const server = createServer();
  await new Promise((klaar) => server.listen(0, '127.0.0.1', klaar));
  const { port } = server.address();
  await new Promise((klaar) => server.close(klaar));
  return port;
}

export async function webkit(taal) {
  // WebKit takes its language from the C library's locale, which must
  // exist; made here, in a folder of the test's own.
  const locales = mkdtempSync(join(tmpdir(), 'versleping-locale-'));
  // localedef ends with status 1 on mere warnings; what counts is the locale it wrote.
  const doel = join(locales, locale(taal));
  try {
    execFileSync('localedef', ['-c', '-i', taal.replace('-', '_'), '-f', 'UTF-8', doel], { stdio: 'ignore' });
  } catch (fout) {
    if (!existsSync(join(doel, 'LC_NUMERIC')))
      throw fout;
  }
  const { proces: scherm, scherm: display } = await xvfb();
  const poort = await vrijePoort();
  const driver = spawn('WebKitWebDriver', [`--port=${poort}`], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: display, LOCPATH: locales, LANG: locale(taal), LC_ALL: locale(taal) },
  });
  const basis = `http://127.0.0.1:${poort}`;
  const vraag = async (methode, pad, lijf) => {
    const antwoord = await fetch(basis + pad, {
      method: methode, headers: { 'Content-Type': 'application/json' },
      body: lijf === undefined ? undefined : JSON.stringify(lijf),
    });
    const { value } = await antwoord.json();
    if (!antwoord.ok)
      throw new Error(`WebDriver ${methode} ${pad}: ${value?.error} ${value?.message}`);
    return value;
  };
  const sessie = await tot(() => vraag('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
  } } }).catch(() => null), 'WebKit to start');
  const s = `/session/${sessie.sessionId}`;
  const element = async (css) =>
    Object.values(await vraag('POST', `${s}/element`, { using: 'css selector', value: css }))[0];
  // MiniBrowser's window is never narrower than its toolbar: a smaller
  // viewport is a frame of that size, which the commands then work in.
  let raam = null;
  const ik = {
    naam: 'WebKit',
    ga: (adres) => vraag('POST', `${s}/url`, { url: adres }),
    async open(adres, klaar = 'ja') {
      if (raam) {
        const [breed, hoog] = raam;
        await vraag('POST', `${s}/url`, { url: `data:text/html,<body style="margin:0">` +
          `<iframe src="${adres}" width="${breed}" height="${hoog}" style="border:0"></iframe>` });
        await vraag('POST', `${s}/frame`, { id: 0 });
      } else {
        await vraag('POST', `${s}/url`, { url: adres });
      }
      await wachtOpStart(ik, klaar);
    },
    async kies(id, tekst) {
      await vraag('POST', `${s}/element/${await element(`#${id} option[value="${tekst}"]`)}/click`, {});
    },
    async typ(id, tekst) {
      const veld = await element(`#${id}`);
      if (raam) {
        // In a frame its driver will not focus a field to type in: clicked
        // into, all of it selected, and typed over as keys.
        await vraag('POST', `${s}/element/${veld}/click`, {});
        await ik.js(() => document.activeElement.select());
        await ik.toets(...(tekst === '' ? ['\uE003'] : [...tekst]));
        return;
      }
      await vraag('POST', `${s}/element/${veld}/clear`, {});
      await vraag('POST', `${s}/element/${veld}/value`, { text: tekst });
    },
    druk: async (id) => vraag('POST', `${s}/element/${await element(`#${id}`)}/click`, {}),
    async toets(...toetsen) {
      const acties = [];
      for (const toets of toetsen) {
        const [met, naam] = toets.startsWith('Shift+') ? [TOETSEN.Shift, toets.slice(6)] : [null, toets];
        const code = TOETSEN[naam] ?? naam;
        if (met)
          acties.push({ type: 'keyDown', value: met });
        acties.push({ type: 'keyDown', value: code }, { type: 'keyUp', value: code });
        if (met)
          acties.push({ type: 'keyUp', value: met });
      }
      await vraag('POST', `${s}/actions`, { actions: [{ type: 'key', id: 'toetsen', actions: acties }] });
    },
    js: (functie, ...args) => vraag('POST', `${s}/execute/sync`,
      { script: `return (${functie}).apply(null, arguments);`, args }),
    // The page's viewport, in a frame of that size within a window that
    // holds it.
    async maat(breed, hoog) {
      raam = [breed, hoog];
      await vraag('POST', `${s}/window/rect`, { width: Math.max(breed, 1024), height: hoog + 200 });
    },
    schermbeeld: () => vraag('GET', `${s}/screenshot`),
    async sluit() {
      await vraag('DELETE', s).catch(() => {});
      driver.kill();
      scherm.kill();
      rmSync(locales, { recursive: true, force: true });
    },
  };
  return ik;
}

// --- Chromium, for measuring beside the other two and for what all three
// must show alike ---

export async function chromium(taal) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', `--lang=${taal}`, '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  return gezicht('Chromium', browser);
}
