// The number format of a language, by the symbols the browser reports for
// it, in the form the rules' plain number reader takes.
export function notatieVoor(taal) {
  const delen = (opties, getal) => new Intl.NumberFormat(taal, opties).formatToParts(getal);
  const deel = (lijst, soort, anders) => lijst.find((d) => d.type === soort)?.value ?? anders;

  const groot = delen({ useGrouping: true, maximumFractionDigits: 1 }, -1234567890.5);
  // "1,23,45,67,890" in Indian English: the last group, the groups before it.
  const groepen = groot.filter((d) => d.type === 'integer').map((d) => d.value.length);
  const laatste = groepen[groepen.length - 1];
  const hoger = groepen.length > 2 ? groepen[groepen.length - 2] : laatste;
  // A language that leaves "1000" ungrouped wants two digits before the first separator.
  const eerste = delen({ useGrouping: true }, 1000).some((d) => d.type === 'group') ? 1 : 2;

  return {
    decimaal: deel(groot, 'decimal', '.'),
    groep: deel(groot, 'group', ','),
    min: deel(groot, 'minusSign', '-'),
    plus: deel(delen({ signDisplay: 'always' }, 1), 'plusSign', '+'),
    exponent: deel(delen({ notation: 'scientific' }, 1000), 'exponentSeparator', 'E'),
    nul: deel(delen({ useGrouping: false }, 0), 'integer', '0').codePointAt(0),
    groepEerste: eerste,
    groepHoger: hoger,
    groepLaatste: laatste,
  };
}

// The first of the browser's languages that Intl takes, as Intl names it;
// else Dutch. A system started without a locale reports "C", and some
// report "en_US": neither may stop the page.
export function kiesTaal(talen) {
  for (const taal of Array.isArray(talen) ? talen : []) {
    try {
      const naam = String(taal).replace(/_/g, '-');
      if (Intl.NumberFormat.supportedLocalesOf([naam]).length > 0)
        return new Intl.NumberFormat(naam).resolvedOptions().locale;
    } catch {
      // not a language tag at all: try the next
    }
  }
  return 'nl-NL';
}
