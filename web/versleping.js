// The page: moves texts between the controls and the rules in the module,
// and shows what comes back.
import maakModule from './versleping-module.mjs';
import { maakRekenaar } from './rekenaar.js';
import { notatieVoor } from './notatie.js';
import { kiesSectie } from './secties.js';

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
  const keuze = await kiesSectie(rekenaar, zoek);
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
