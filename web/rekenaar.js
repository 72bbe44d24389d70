// The rules in the module as the page calls them: the controls' texts go
// in, the outcome comes back as an object. No arithmetic and no message
// texts here: those are the rules' own.

const metTekstVan = (module) => (naam, aantal) => {
  const functie = module.cwrap(naam, 'string', Array(aantal).fill('string'));
  return (...teksten) => JSON.parse(functie(...teksten));
};

// The calculators, which the small module the page starts on has as well.
export function maakStartrekenaar(module) {
  const metTekst = metTekstVan(module);
  const begin = module.cwrap('vs_begin', null,
    ['string', 'string', 'string', 'string', 'string', 'number', 'number', 'number', 'number']);
  return {
    // A fresh page, reading numbers in this format (see notatie.js).
    begin: (n) => begin(n.decimaal, n.groep, n.min, n.plus, n.exponent, n.nul,
      n.groepEerste, n.groepHoger, n.groepLaatste),
    teksten: metTekst('vs_teksten', 0),
    lijsten: metTekst('vs_lijsten', 0),
    diameters: metTekst('vs_diameters', 1),
    kiesHoek: module.cwrap('vs_kies_hoek', null, ['string']),
    kiesHoek2: module.cwrap('vs_kies_hoek2', null, ['string']),
    bereken: metTekst('vs_bereken', 3),
    bereken2: metTekst('vs_bereken2', 6),
    // The row taken over as a text to keep and send ("" for none), and back.
    geheugen: module.cwrap('vs_geheugen', 'string', []),
    zetGeheugen: module.cwrap('vs_zet_geheugen', null, ['string']),
    printen: metTekst('vs_printen', 4),
    lees: metTekst('vs_lees', 1),
    schrijf: module.cwrap('vs_schrijf', 'string', ['number']),
    // The working values as a text, to hand on to the whole module.
    waarden: module.cwrap('vs_waarden', 'string', []),
    // A link the page opened with, as a job: { titel, fout, velden, weggelaten };
    // and the link of the page's fields (see werk.js) on an address.
    leesKoppeling: metTekst('vs_koppeling_lees', 1),
    koppeling: module.cwrap('vs_koppeling', 'string', ['string', 'string']),
  };
}

// The whole module: the calculators and Zoek secties.
export function maakRekenaar(module) {
  const metTekst = metTekstVan(module);
  const overname = module.cwrap('vs_overname', 'string', ['number']);
  const kiesSecties = module.cwrap('vs_kies_secties', 'string',
    ['number', 'string', 'number', 'string', 'string', 'number']);
  const bestellen = module.cwrap('vs_bestellen', 'string', ['number', 'number']);
  const tekening = module.cwrap('vs_tekening', 'string', ['number', 'number', 'number']);
  const zoekSecties = metTekst('vs_zoek_secties', 9);
  const zetWaarden = module.cwrap('vs_zet_waarden', 'number', ['string']);
  const werkGrootte = module.cwrap('vs_werk_grootte', 'string', ['number']);
  const lettermaat = module.cwrap('vs_lettermaat', 'number', ['string']);
  return {
    ...maakStartrekenaar(module),
    // The working values a start module gave (see waarden); false, and
    // nothing changed, for a text that is not one.
    zetWaarden: (tekst) => zetWaarden(tekst) === 1,
    // Zoek secties for the upper calculator's texts; the lower calculator's
    // six tell whether the row taken over last still holds.
    zoekSecties: (hoek, diameter, afstand, onder = Array(6).fill('')) =>
      zoekSecties(hoek, diameter, afstand, ...onder),
    // The choice after zoekSecties, as the dialog's controls ask it, with
    // the row of the table before that the user chose since (-1 for none).
    kiesSecties: (alleHoeken, hoogte, minstens, gekozen = -1, maxOver = '', doorvoeren = '') =>
      JSON.parse(kiesSecties(alleHoeken ? 1 : 0, hoogte, minstens ? 1 : 0, maxOver, doorvoeren,
        gekozen)),
    // The plan of a row; its drawing and dimensions, for paper, unless
    // zonderTekening.
    bestellen: (keuze, zonderTekening = false) => JSON.parse(bestellen(keuze, zonderTekening ? 0 : 1)),
    tekening: (keuze, breedte, hoogte) => JSON.parse(tekening(keuze, breedte, hoogte)),
    // The face the drawings' texts are written in, measured (see letters.js),
    // for the rules to measure a label as it is drawn; false, and nothing
    // changed, for a measure that is not one.
    zetLettermaat: (maat) => lettermaat(maat) === 1,
    // Overnemen: the lower calculator's texts for the row; it is remembered.
    overname: (keuze) => JSON.parse(overname(keuze)),
    // A job: the page's fields (see werk.js) as a file, a file's text as
    // fields (as leesKoppeling), and a file refused by its size alone (null
    // for one that may be read).
    werkBestand: module.cwrap('vs_werk_bestand', 'string', ['string']),
    leesWerk: metTekst('vs_werk_lees', 1),
    werkGrootte: (bytes) => JSON.parse(werkGrootte(bytes)),
  };
}
