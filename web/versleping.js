// The page: moves texts between the controls and the rules in the module,
// and shows what comes back.
import maakModule from './versleping-module.mjs';
import { maakRekenaar } from './rekenaar.js';
import { notatieVoor } from './notatie.js';

const $ = (id) => document.getElementById(id);
const rekenaar = maakRekenaar(await maakModule());
rekenaar.begin(notatieVoor(navigator.language));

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

function toonMelding({ titel, tekst }) {
  const venster = $('melding');
  const terug = document.activeElement;
  $('meldingTitel').textContent = titel;
  $('meldingTekst').textContent = tekst;
  return new Promise((klaar) => {
    venster.addEventListener('close', () => {
      terug?.focus();
      klaar();
    }, { once: true });
    venster.showModal();
    $('meldingOk').focus();
  });
}

// --- the calculators ---

function toonUitkomst(uitkomst) {
  for (const [id, tekst] of Object.entries(uitkomst))
    $(id).value = tekst;
}

function toonAfloop(afloop) {
  if (afloop.soort === 'geweigerd')
    return toonMelding(afloop.melding);
  if (afloop.soort === 'berekend')
    toonUitkomst(afloop.uitkomst);
  return Promise.resolve();
}

const invoerBoven = () => [$('cmbHoek').value, $('cmbDiameter').value, $('txtHorVersleping').value];

function bereken2() {
  return toonAfloop(rekenaar.bereken2(...['cmbHoek2', 'cmbDiameter2', 'cmb1000', 'cmb500',
    'cmb330', 'cmb200'].map((id) => $(id).value)));
}

// --- Zoek secties ---

function kiesSectie(zoek) {
  const venster = $('dlgSecties');
  const tabel = $('tblSecties');
  const terug = document.activeElement;
  $('titelSecties').textContent = zoek.titel;
  $('lblGewenst').textContent = zoek.gewenst;
  const kop = document.createElement('tr');
  for (const titel of zoek.kolommen) {
    const cel = document.createElement('th');
    cel.scope = 'col';
    cel.textContent = titel;
    kop.append(cel);
  }
  tabel.tHead.replaceChildren(kop);
  const rijen = zoek.rijen.map((cellen) => {
    const rij = document.createElement('tr');
    for (const tekst of cellen) {
      const cel = document.createElement('td');
      cel.textContent = tekst;
      rij.append(cel);
    }
    return rij;
  });
  tabel.tBodies[0].replaceChildren(...rijen);

  let gekozen = 0;
  const kies = (rij) => {
    gekozen = Math.max(0, Math.min(rijen.length - 1, rij));
    rijen.forEach((r, i) => r.setAttribute('aria-selected', String(i === gekozen)));
    rijen[gekozen].scrollIntoView({ block: 'nearest' });
  };
  kies(0);

  return new Promise((klaar) => {
    let keuze = null;
    const sluit = (uitkomst) => {
      keuze = uitkomst;
      venster.close();
    };
    const toetsen = (toets) => {
      if (toets.key === 'ArrowDown' || toets.key === 'ArrowUp') {
        kies(gekozen + (toets.key === 'ArrowDown' ? 1 : -1));
        toets.preventDefault();
      } else if (toets.key === 'Enter' && toets.target !== $('cmdAnnuleren')) {
        sluit(gekozen);
        toets.preventDefault();
      }
    };
    const klik = (muis) => {
      const rij = rijen.indexOf(muis.target.closest('tr'));
      if (rij >= 0)
        kies(rij);
    };
    const dubbel = (muis) => {
      const rij = rijen.indexOf(muis.target.closest('tr'));
      if (rij >= 0)
        sluit(rij);
    };
    const overnemen = () => sluit(gekozen);
    const annuleren = () => sluit(null);
    venster.addEventListener('keydown', toetsen);
    tabel.addEventListener('click', klik);
    tabel.addEventListener('dblclick', dubbel);
    $('cmdOvernemen').addEventListener('click', overnemen);
    $('cmdAnnuleren').addEventListener('click', annuleren);
    venster.addEventListener('close', () => {
      venster.removeEventListener('keydown', toetsen);
      tabel.removeEventListener('click', klik);
      tabel.removeEventListener('dblclick', dubbel);
      $('cmdOvernemen').removeEventListener('click', overnemen);
      $('cmdAnnuleren').removeEventListener('click', annuleren);
      terug?.focus();
      klaar(keuze);
    }, { once: true });
    venster.showModal();
    tabel.focus();
  });
}

// Fills the lower calculator as the user would by hand, then calculates.
function neemOver(keuze) {
  const [hoek, diameter, ...aantallen] = rekenaar.overname(keuze);
  toon($('cmbHoek2'), hoek);
  kiesHoek($('cmbHoek2'), $('cmbDiameter2'), rekenaar.kiesHoek2);
  toon($('cmbDiameter2'), diameter);
  ['cmb1000', 'cmb500', 'cmb330', 'cmb200'].forEach((id, i) => toon($(id), aantallen[i]));
  return bereken2();
}

async function zoekSecties() {
  const zoek = rekenaar.zoekSecties(...invoerBoven());
  if (zoek.boven.soort === 'berekend')
    toonUitkomst(zoek.boven.uitkomst);
  if (zoek.melding)
    return toonMelding(zoek.melding);
  const keuze = await kiesSectie(zoek);
  if (keuze !== null)
    await neemOver(keuze);
}

// --- start ---

const { hoeken, aantallen } = rekenaar.lijsten();
vulKeuze($('cmbHoek'), hoeken);
vulKeuze($('cmbHoek2'), hoeken);
for (const id of ['cmb1000', 'cmb500', 'cmb330', 'cmb200']) {
  $(id).replaceChildren(...aantallen.map(optie));
  $(id).value = aantallen[0];
}
$('cmbHoek').addEventListener('change',
  () => kiesHoek($('cmbHoek'), $('cmbDiameter'), rekenaar.kiesHoek));
$('cmbHoek2').addEventListener('change',
  () => kiesHoek($('cmbHoek2'), $('cmbDiameter2'), rekenaar.kiesHoek2));
$('cmdBereken').addEventListener('click', () => toonAfloop(rekenaar.bereken(...invoerBoven())));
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
$('meldingOk').addEventListener('click', () => $('melding').close());
document.body.dataset.klaar = 'ja'; // the first calculation can be answered from here on

// Every file is kept for use with no network. Each visit also asks whether
// a new version was published; with no network that question just fails.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('./sw.js')
    .then((registratie) => registratie.update())
    .catch(() => {});
}
