// The page: moves texts between the controls and the rules in the module,
// and shows what comes back.
import { maakRekenaar, maakStartrekenaar } from './rekenaar.js';
import { notatieVan } from './taalnotatie.js';
import { kiesSectie, toonOpnieuw } from './secties.js';
import { NAMEN, NOTITIES, VELDEN, bewaar, bewaard } from './invoer.js';
import { leesWerk, ontvangWerken, slaWerkOp, werkVelden } from './werk.js';
import { lettermaat } from './letters.js';

const $ = (id) => document.getElementById(id);
let rekenaar; // the calculators at the start; the whole module once it came
let heel = null; // the promise of the whole module, once asked for
let notatie;
let teksten;

// The whole module, measuring the drawings' texts in the face this
// browser writes them in.
function metLetters(geheel) {
  const maat = lettermaat();
  if (maat) geheel.zetLettermaat(maat);
  return geheel;
}

// The start: the calculators alone as WebAssembly, half the module. A
// browser without WebAssembly (an iPhone in Lockdown Mode, a browser without
// its JIT), or one that cannot compile it, gets the whole module as plain
// JavaScript at once.
async function laadStart() {
  if (typeof WebAssembly === 'object') {
    try {
      const { default: maakModule } = await import('./versleping-rekenaars.mjs');
      return maakStartrekenaar(await maakModule());
    } catch {
      // on to the plain JavaScript
    }
  }
  const { default: maakModule } = await import('./versleping-module-js.mjs');
  const geheel = metLetters(maakRekenaar(await maakModule()));
  heel = Promise.resolve(geheel);
  document.body.dataset.geheel = 'ja';
  return geheel;
}

// The whole module, loaded once: it takes over from the start with the
// working values and the row taken over as they are at that moment, in one
// step with nothing in between, so no calculation is lost or done twice. A
// load that fails is tried again at the next Zoek secties.
function geheleModule() {
  heel ??= import('./versleping-module.mjs')
    .then(({ default: maakModule }) => maakModule())
    .then((module) => {
      const geheel = metLetters(maakRekenaar(module));
      geheel.begin(notatie);
      if (!geheel.zetWaarden(rekenaar.waarden()))
        throw new Error('working values not handed on');
      geheel.zetGeheugen(rekenaar.geheugen());
      rekenaar = geheel;
      document.body.dataset.geheel = 'ja'; // Zoek secties answers at once from here on
      return geheel;
    })
    .catch((fout) => {
      heel = null;
      throw fout;
    });
  return heel;
}

// --- lists ---

function optie(tekst) {
  const element = document.createElement('option');
  element.value = element.textContent = tekst;
  return element;
}

// An angle or diameter list shows nothing until a pick.
function vulKeuze(lijst, teksten) {
  const leeg = optie('');
  leeg.disabled = leeg.hidden = true;
  lijst.replaceChildren(leeg, ...teksten.map(optie));
  lijst.value = '';
}

// Shows a text in a list as a pick would, adding it where the list lacks it.
function toon(lijst, tekst) {
  if (![...lijst.options].some((o) => o.value === tekst))
    lijst.append(optie(tekst));
  lijst.value = tekst;
}

function kiesHoek(hoekLijst, diameterLijst, kies) {
  kies(hoekLijst.value);
  const diameters = rekenaar.diameters(hoekLijst.value);
  if (diameters)
    vulKeuze(diameterLijst, diameters);
  diameterLijst.disabled = false;
}

// --- messages ---

// Once closed, the focus goes to the field the message is about (veld), its
// text selected so that typing replaces it; otherwise back where it was.
function toonMelding({ titel, tekst, veld }) {
  const venster = $('melding');
  const terug = (veld && $(veld)) || document.activeElement;
  $('meldingTitel').textContent = titel;
  $('meldingTekst').textContent = tekst;
  return new Promise((klaar) => {
    venster.addEventListener('close', () => {
      terug?.focus();
      if (terug instanceof HTMLInputElement)
        terug.select();
      klaar();
    }, { once: true });
    venster.showModal();
    $('meldingOk').focus();
  });
}

// --- the calculators ---

// Each calculator's inputs, results and the line that marks its results as
// no longer matching the inputs.
const REKENAARS = {
  boven: { invoer: ['cmbHoek', 'cmbDiameter', 'txtHorVersleping'], regel: 'lblNietBijgewerkt' },
  onder: {
    invoer: ['cmbHoek2', 'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330', 'cmb200'],
    regel: 'lblNietBijgewerkt2',
  },
};

function markeer(rekenhulp, verouderd) {
  const { regel } = REKENAARS[rekenhulp];
  $(regel).textContent = verouderd ? teksten.nietBijgewerkt : '';
  $(regel).closest('section').classList.toggle('verouderd', verouderd);
}

// Only results on show can be out of date.
function veranderd(rekenhulp) {
  const uitkomsten = $(REKENAARS[rekenhulp].regel).closest('.uitkomsten').querySelectorAll('input');
  if ([...uitkomsten].some((uitkomst) => uitkomst.value !== ''))
    markeer(rekenhulp, true);
}

function toonUitkomst(uitkomst, uitleg) {
  for (const [id, tekst] of Object.entries(uitkomst))
    $(id).value = tekst;
  if (uitleg !== undefined)
    $('lblUitleg').textContent = uitleg;
  markeer('txtLengte' in uitkomst ? 'boven' : 'onder', false);
}

function toonAfloop(afloop) {
  if (afloop.soort === 'geweigerd')
    return toonMelding(afloop.melding);
  if (afloop.soort === 'berekend')
    toonUitkomst(afloop.uitkomst, afloop.uitleg);
  return Promise.resolve();
}

const invoerBoven = () => [$('cmbHoek').value, $('cmbDiameter').value, $('txtHorVersleping').value];
const invoerOnder = () => ['cmbHoek2', 'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330', 'cmb200']
  .map((id) => $(id).value);

function bereken2() {
  return toonAfloop(rekenaar.bereken2(...invoerOnder()));
}

// --- Zoek secties ---

// Fills the lower calculator as the user would by hand, then calculates.
function neemOver(keuze) {
  const [hoek, diameter, ...aantallen] = rekenaar.overname(keuze);
  toon($('cmbHoek2'), hoek);
  kiesHoek($('cmbHoek2'), $('cmbDiameter2'), rekenaar.kiesHoek2);
  toon($('cmbDiameter2'), diameter);
  ['cmb1000', 'cmb500', 'cmb330', 'cmb200'].forEach((id, i) => toon($(id), aantallen[i]));
  bewaar(invoer());
  volgAdres();
  return bereken2();
}

let zoekt = false;

// The search for the fields as they stand; the upper calculator shows its
// outcome, as Bereken would.
function vraagSecties() {
  const zoek = rekenaar.zoekSecties(...invoerBoven(), invoerOnder());
  if (zoek.boven.soort === 'berekend')
    toonUitkomst(zoek.boven.uitkomst, zoek.boven.uitleg);
  return zoek;
}

async function zoekSecties() {
  if (zoekt)
    return; // a second press while the whole module is on its way
  zoekt = true;
  try {
    await geheleModule();
  } catch {
    return toonMelding(teksten.nietGeladen);
  } finally {
    zoekt = false;
  }
  const zoek = vraagSecties();
  if (zoek.melding)
    return toonMelding(zoek.melding);
  const keuze = await kiesSectie(rekenaar, zoek, {
    koppeling: () => link(),
    qrcode: () => import('./qrcodegen.mjs').then((m) => m.default),
  });
  if (keuze !== null)
    await neemOver(keuze);
}

// --- a job as a file ---

// As at the start: nothing picked, typed or calculated.
function maakLeeg() {
  for (const id of ['cmbHoek', 'cmbHoek2'])
    $(id).value = '';
  for (const id of ['cmbDiameter', 'cmbDiameter2']) {
    vulKeuze($(id), []);
    $(id).disabled = true;
  }
  for (const id of ['cmb1000', 'cmb500', 'cmb330', 'cmb200'])
    $(id).selectedIndex = 0;
  for (const id of ['txtHorVersleping', 'txtBeschikbareHoogte', 'txtMaxOver', 'txtDoorvoeren',
    ...Object.values(NOTITIES), 'txtA', 'txtB', 'txtLengte', 'txtHoogte', 'txtVerHor', 'txtVerVerticaal'])
    $(id).value = '';
  for (const id of ['chkAlleHoeken', 'chkMinstens'])
    $(id).checked = false;
  $('lblUitleg').textContent = '';
  markeer('boven', false);
  markeer('onder', false);
}

// A job read (see werk.js) replaces everything, as if typed into a fresh
// page; a job that is none changes nothing. Zoek secties, when open, shows
// the new job's plan, or closes when the job has none, saying why where
// Zoek secties would.
async function openWerk(gelezen) {
  if (!gelezen.velden)
    return toonMelding({ titel: gelezen.titel, tekst: gelezen.fout });
  const venster = $('dlgSecties');
  const open = venster.open;
  rekenaar.begin(notatie);
  maakLeeg();
  herstel(gelezen.velden);
  bewaar(invoer());
  volgAdres();
  if (!open)
    return;
  const zoek = $('txtLengte').value !== '' ? vraagSecties() : null;
  if (zoek && !zoek.melding && toonOpnieuw(zoek))
    return;
  const dicht = new Promise((klaar) => venster.addEventListener('close', klaar, { once: true }));
  $('cmdAnnuleren').click();
  await dicht;
  if (zoek?.melding)
    await toonMelding(zoek.melding);
}

async function openBestand(bestand) {
  try {
    await geheleModule();
  } catch {
    return toonMelding(teksten.nietGeladen);
  }
  return openWerk(await leesWerk(rekenaar, bestand));
}

// --- the inputs, kept and sent ---

const waarde = (veld) => (veld.type === 'checkbox' ? (veld.checked ? 'ja' : '') : veld.value);
const invoer = () => ({
  ...Object.fromEntries(Object.entries({ ...VELDEN, ...NOTITIES })
    .map(([naam, id]) => [naam, waarde($(id))])),
  rij: rekenaar.geheugen(),
});

// Puts back inputs as picks and typing would: a pick only where the list
// offers it, field by field; then calculates what is complete, quietly.
function herstel(terug) {
  const kies = (naam, lijst) => {
    const tekst = terug[naam];
    if (tekst === undefined || lijst.disabled || ![...lijst.options].some((o) => o.value === tekst && !o.disabled))
      return false;
    lijst.value = tekst;
    return true;
  };
  if (kies('hoek', $('cmbHoek')))
    kiesHoek($('cmbHoek'), $('cmbDiameter'), rekenaar.kiesHoek);
  kies('diameter', $('cmbDiameter'));
  if (terug.versleping !== undefined)
    $('txtHorVersleping').value = terug.versleping;
  if (kies('hoek2', $('cmbHoek2')))
    kiesHoek($('cmbHoek2'), $('cmbDiameter2'), rekenaar.kiesHoek2);
  kies('diameter2', $('cmbDiameter2'));
  for (const naam of ['n1000', 'n500', 'n330', 'n200'])
    kies(naam, $(VELDEN[naam]));
  // Zoek secties opens with the choices made last, and on the row taken over
  // while the inputs still match it.
  if (terug.rij !== undefined)
    rekenaar.zetGeheugen(terug.rij);
  for (const naam of ['hoogte', 'maxover', 'doorvoeren'])
    if (terug[naam] !== undefined)
      $(VELDEN[naam]).value = terug[naam];
  for (const [naam, id] of Object.entries(NOTITIES))
    if (terug[naam] !== undefined)
      $(id).value = terug[naam];
  for (const naam of ['alle', 'minstens'])
    $(VELDEN[naam]).checked = terug[naam] === 'ja';

  // A calculation the rules refuse changes nothing; no message on a start.
  for (const afloop of [rekenaar.bereken(...invoerBoven()), rekenaar.bereken2(...invoerOnder())])
    if (afloop.soort === 'berekend')
      toonUitkomst(afloop.uitkomst, afloop.uitleg);
}

// The link to the inputs on this page's address, as the rules write it.
const link = () => rekenaar.koppeling(werkVelden(invoer()), location.href);

// An address that carries inputs follows them, so that a reload never puts
// back a link's values over later work.
function volgAdres() {
  if (location.search)
    history.replaceState(null, '', link());
}

// The link to these inputs: shared where the device shares (a phone),
// otherwise copied; either way in the address bar too.
async function deel() {
  const adres = link();
  history.replaceState(null, '', adres);
  const regel = $('lblGedeeld');
  regel.textContent = '';
  if (navigator.share && matchMedia('(pointer: coarse)').matches) {
    try {
      await navigator.share({ title: document.title, url: adres });
      return;
    } catch (fout) {
      if (fout?.name === 'AbortError')
        return;
    }
  }
  try {
    await navigator.clipboard.writeText(adres);
    regel.textContent = 'De link is gekopieerd.';
  } catch {
    regel.textContent = 'Kopiëren lukte niet; de link staat in de adresbalk.';
  }
}

// --- start ---

function verbind() {
  $('cmbHoek').addEventListener('change',
    () => kiesHoek($('cmbHoek'), $('cmbDiameter'), rekenaar.kiesHoek));
  $('cmbHoek2').addEventListener('change',
    () => kiesHoek($('cmbHoek2'), $('cmbDiameter2'), rekenaar.kiesHoek2));
  $('cmdBereken').addEventListener('click', () => toonAfloop(rekenaar.bereken(...invoerBoven())));
  $('txtHorVersleping').addEventListener('keydown', (toets) => {
    if (toets.key !== 'Enter' || toets.isComposing)
      return;
    toets.preventDefault();
    $('cmdBereken').click();
  });
  $('cmdZoekSecties').addEventListener('click', zoekSecties);
  $('cmdBereken2').addEventListener('click', bereken2);
  $('cmdPrinten').addEventListener('click', () => {
    const melding = rekenaar.printen(...['txtLengte', 'txtHoogte', 'txtVerHor', 'txtVerVerticaal']
      .map((id) => $(id).value));
    if (melding)
      toonMelding(melding);
    else
      window.print();
  });
  $('cmdDelen').addEventListener('click', deel);
  $('cmdWerkOpslaan').addEventListener('click', () => slaWerkOp(rekenaar, invoer()));
  $('cmdWerkOpenen').addEventListener('click', () => $('bestandWerk').click());
  $('bestandWerk').addEventListener('change', () => {
    const bestand = $('bestandWerk').files[0];
    $('bestandWerk').value = '';
    if (bestand)
      openBestand(bestand);
  });
  ontvangWerken(openBestand);
  $('meldingOk').addEventListener('click', () => $('melding').close());
  for (const gebeurtenis of ['change', 'input']) {
    for (const deel of [document.querySelector('main'), $('dlgSecties')])
      deel.addEventListener(gebeurtenis, () => {
        bewaar(invoer());
        volgAdres();
      });
    for (const [rekenhulp, { invoer: ids }] of Object.entries(REKENAARS))
      for (const id of ids)
        $(id).addEventListener(gebeurtenis, () => veranderd(rekenhulp));
  }
}

// Lets the browser paint and take input between the steps of the start, so
// that no step keeps a slow phone busy for long.
const pauze = () => new Promise((verder) => setTimeout(verder, 0));

// The lists came filled with the page; the buttons stay off until the last
// step, so nothing can be asked of a page half started.
async function start() {
  rekenaar = await laadStart();
  const talen = navigator.languages?.length ? navigator.languages : [navigator.language];
  notatie = notatieVan(talen);
  rekenaar.begin(notatie);
  teksten = rekenaar.teksten();
  verbind();
  await pauze();
  // A link of the page's: read by the rules, as the desktop reads it. One
  // that is damaged changes nothing, and says why once the page is ready.
  const vanLink = NAMEN.some((naam) => new URL(location.href).searchParams.has(naam))
    ? rekenaar.leesKoppeling(location.href) : null;
  const terug = vanLink?.velden ?? bewaard();
  if (Object.keys(terug).length > 0)
    herstel(terug);
  // A link is used once: from here on the inputs are kept as any others.
  if (vanLink) {
    if (vanLink.weggelaten)
      $('lblGedeeld').textContent = teksten.doorvoerenWeggelaten;
    if (vanLink.velden)
      bewaar(invoer());
    history.replaceState(null, '', location.pathname);
  }
  for (const knop of document.querySelectorAll('main button'))
    knop.disabled = false;
  if (vanLink && !vanLink.velden)
    toonMelding({ titel: vanLink.titel, tekst: vanLink.fout });
  document.body.dataset.klaar = 'ja'; // the first calculation can be answered from here on
  performance.mark('versleping-klaar'); // for make bench
}

// Never a form that silently does nothing: a start that fails rejects the
// import in laden.js, which says so; the buttons stay off.
await start();

// Every file is kept for use with no network. Each visit also asks whether
// a new version was published; with no network that question just fails.
// Not a part of the start: a task of its own, once the page is ready.
await pauze();
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('./sw.js')
    .then((registratie) => registratie.update())
    .catch(() => {});
}

// Zoek secties opens at once when pressed: the whole module is asked for as
// soon as the user starts on the page, so it comes while they type. Not
// before: a phone's first seconds stay the page's own, and a visit that only
// reads the page costs nothing more.
for (const gebeurtenis of ['pointerdown', 'keydown', 'focusin'])
  document.addEventListener(gebeurtenis, () => geheleModule().catch(() => {}),
    { once: true, passive: true });
