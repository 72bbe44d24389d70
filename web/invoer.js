// The inputs of both calculators as texts by field: kept in the browser over
// a reload or a tab the phone discarded, and carried in a link. In a link,
// numbers are written in one neutral form ("1500.5"), whatever the sender's
// format; the rules read a link (vs_koppeling_lees), and the receiver sees
// them in its own.
const BEWAARPLAATS = 'versleping-invoer';

// The fields, by their name in a link: both calculators, and the choices of
// Zoek secties (the available height, "ja" for a box ticked, the leftover
// allowed and the passages).
export const VELDEN = {
  hoek: 'cmbHoek', diameter: 'cmbDiameter', versleping: 'txtHorVersleping',
  hoek2: 'cmbHoek2', diameter2: 'cmbDiameter2',
  n1000: 'cmb1000', n500: 'cmb500', n330: 'cmb330', n200: 'cmb200',
  hoogte: 'txtBeschikbareHoogte', alle: 'chkAlleHoeken', minstens: 'chkMinstens',
  maxover: 'txtMaxOver', doorvoeren: 'txtDoorvoeren',
};

// The job's name and note, typed in Zoek secties and printed on its plan.
export const NOTITIES = { referentie: 'txtReferentie', notitie: 'txtNotitie' };

// Every name kept and sent, in the order the rules read a job: the fields,
// the row of Zoek secties taken over, as the rules write it ("rij"), and the
// name and note.
export const NAMEN = [...Object.keys(VELDEN), 'rij', ...Object.keys(NOTITIES)];
const LANGSTE = { referentie: 200, notitie: 2000 };

// The numbers a link writes in the neutral form.
const GETALLEN = ['versleping', 'hoogte', 'maxover'];

// The passages are pairs of numbers, "van-tot; ...": in a link each number
// in the neutral form, "2400.5-2650;5100-5400", marked so by notatie.
const NOTATIE = 'notatie';
const PAAR = /^(.+?)\s*[-\u2013]\s*(.+)$/;

// The passages as the neutral form writes them, or null where a height does
// not read (lees gives a number or null).
function neutraal(doorvoeren, lees) {
  const uit = [];
  for (const paar of doorvoeren.split(';').map((d) => d.trim()).filter((d) => d !== '')) {
    const delen = PAAR.exec(paar);
    const van = delen && lees(delen[1]);
    const tot = delen && lees(delen[2]);
    if (van === null || tot === null)
      return null;
    uit.push(`${van}-${tot}`);
  }
  return uit.length > 0 ? uit.join(';') : null;
}

// Only texts, only known fields, and nothing longer than anyone types.
function schoon(invoer) {
  const uit = {};
  for (const naam of NAMEN) {
    const tekst = invoer?.[naam];
    if (typeof tekst === 'string' && tekst.length <= (LANGSTE[naam] ?? 100))
      uit[naam] = tekst;
  }
  return uit;
}

export function bewaar(invoer) {
  try {
    localStorage.setItem(BEWAARPLAATS, JSON.stringify(invoer));
  } catch {
    // private browsing or no room: the page works on without
  }
}

export function bewaard() {
  try {
    return schoon(JSON.parse(localStorage.getItem(BEWAARPLAATS)));
  } catch {
    return {};
  }
}

// The address with the inputs: the shift and the height in the neutral form
// when they read as a number (lees gives it, or null), otherwise as typed.
export function link(invoer, lees, basis = location.href) {
  const adres = new URL(basis);
  adres.search = '';
  adres.hash = '';
  for (const [naam, tekst] of Object.entries(schoon(invoer))) {
    if (tekst === '')
      continue;
    const doorvoeren = naam === 'doorvoeren' ? neutraal(tekst, lees) : null;
    if (doorvoeren !== null) {
      adres.searchParams.set(naam, doorvoeren);
      adres.searchParams.set(NOTATIE, 'neutraal');
      continue;
    }
    const getal = GETALLEN.includes(naam) ? lees(tekst) : null;
    adres.searchParams.set(naam, getal === null ? tekst : String(getal));
  }
  return adres.href;
}
