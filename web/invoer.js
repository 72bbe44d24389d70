// The inputs of both calculators as texts by field: kept in the browser over
// a reload or a tab the phone discarded, and carried in a link. The rules
// write and read the link (vs_koppeling, vs_koppeling_lees), as on the
// desktop: numbers in one neutral form ("1500.5"), whatever the sender's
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

// The job's name and note, typed in Zoek secties and printed on its plan.
export const NOTITIES = { referentie: 'txtReferentie', notitie: 'txtNotitie' };

// Every name kept and sent, in the order the rules read a job: the fields,
// the row of Zoek secties taken over, as the rules write it ("rij"), and the
// name and note.
export const NAMEN = [...Object.keys(VELDEN), 'rij', ...Object.keys(NOTITIES)];
const LANGSTE = { referentie: 200, notitie: 2000 };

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
