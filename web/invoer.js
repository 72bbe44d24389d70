// The inputs of both calculators as texts by field: kept in the browser over
// a reload or a tab the phone discarded, and carried in a link. In a link,
// numbers are written in one neutral form ("1500.5"), whatever the sender's
// format, and the receiver sees them in its own.
const BEWAARPLAATS = 'versleping-invoer';

// The fields, by their name in a link.
export const VELDEN = {
  hoek: 'cmbHoek', diameter: 'cmbDiameter', versleping: 'txtHorVersleping',
  hoek2: 'cmbHoek2', diameter2: 'cmbDiameter2',
  n1000: 'cmb1000', n500: 'cmb500', n330: 'cmb330', n200: 'cmb200',
};

const NEUTRAAL = /^[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?$/i;

// Only texts, only known fields, and nothing longer than anyone types.
function schoon(invoer) {
  const uit = {};
  for (const naam of Object.keys(VELDEN)) {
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

// The address with the inputs: the shift in the neutral form when it reads
// as a number (lees gives it, or null), otherwise as typed.
export function link(invoer, lees, basis = location.href) {
  const adres = new URL(basis);
  adres.search = '';
  adres.hash = '';
  for (const [naam, tekst] of Object.entries(schoon(invoer))) {
    if (tekst === '')
      continue;
    const getal = naam === 'versleping' ? lees(tekst) : null;
    adres.searchParams.set(naam, getal === null ? tekst : String(getal));
  }
  return adres.href;
}

// The inputs a link carries, or nothing when it carries none; the shift in
// the receiver's format (schrijf gives it) when it is in the neutral form.
export function uitLink(adres, schrijf) {
  const velden = new URL(adres).searchParams;
  const invoer = {};
  for (const naam of Object.keys(VELDEN))
    if (velden.has(naam))
      invoer[naam] = velden.get(naam);
  if (Object.keys(invoer).length === 0)
    return null;
  const getal = Number(invoer.versleping);
  if (NEUTRAAL.test(invoer.versleping ?? '') && Number.isFinite(getal))
    invoer.versleping = schrijf(getal);
  return schoon(invoer);
}
