// The inputs of both calculators as texts by field: kept in the browser over
// a reload or a tab the phone discarded, and carried in a link. In a link,
// numbers are written in one neutral form ("1500.5"), whatever the sender's
// format, and the receiver sees them in its own.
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

// Every name kept and sent: the fields, and the row of Zoek secties taken
// over, as the rules write it ("rij").
export const NAMEN = [...Object.keys(VELDEN), 'rij'];

// The numbers a link writes in the neutral form.
const GETALLEN = ['versleping', 'hoogte', 'maxover'];

const NEUTRAAL = /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i;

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

// Neutral passages in the receiver's format, or null where they are not.
function alsGetypt(doorvoeren, schrijf) {
  const paren = doorvoeren.split(';').map((paar) => paar.split('-'));
  if (!paren.every((paar) => paar.length === 2 && paar.every((g) => NEUTRAAL.test(g))))
    return null;
  return paren.map(([van, tot]) => `${schrijf(Number(van))}-${schrijf(Number(tot))}`).join('; ');
}

// Only texts, only known fields, and nothing longer than anyone types.
function schoon(invoer) {
  const uit = {};
  for (const naam of NAMEN) {
    const tekst = invoer?.[naam];
    if (typeof tekst === 'string' && tekst.length <= 100)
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

// The inputs a link carries, or nothing when it carries none; the shift and
// the height in the receiver's format (schrijf gives it) when they are in
// the neutral form.
export function uitLink(adres, schrijf) {
  const velden = new URL(adres).searchParams;
  const invoer = {};
  for (const naam of NAMEN)
    if (velden.has(naam))
      invoer[naam] = velden.get(naam);
  if (Object.keys(invoer).length === 0)
    return null;
  for (const naam of GETALLEN) {
    const getal = Number(invoer[naam]);
    if (NEUTRAAL.test(invoer[naam] ?? '') && Number.isFinite(getal))
      invoer[naam] = schrijf(getal);
  }
  if (invoer.doorvoeren !== undefined) {
    const doorvoeren = doorvoerenUit(velden, schrijf);
    if (doorvoeren === null)
      delete invoer.doorvoeren;
    else
      invoer.doorvoeren = doorvoeren;
  }
  return schoon(invoer);
}

// A link's passages in the receiver's format (schrijf), or null where they
// may not read the same here: written in the neutral form, they do; as
// typed by an older link, only without a decimal or group sign, since
// "2.400" is 2400 in Dutch and 2.4 in English. Those are left out and the
// page says so.
function doorvoerenUit(velden, schrijf) {
  const doorvoeren = velden.get('doorvoeren') ?? '';
  if (velden.get(NOTATIE) === 'neutraal')
    return alsGetypt(doorvoeren, schrijf);
  return /[.,]/.test(doorvoeren) ? null : doorvoeren;
}

// Whether a link's passages were left out, as doorvoerenUit says.
export function doorvoerenWeggelaten(adres) {
  const velden = new URL(adres).searchParams;
  return velden.has('doorvoeren') && doorvoerenUit(velden, String) === null;
}
