// The number format of the user's first language, as notatie.js would find
// it through Intl, but from the table made at build time wherever that table
// knows the language: then the start makes no Intl call at all.
import { NOTATIES, TALEN } from './notaties.js';
import { kiesTaal, notatieVoor } from './notatie.js';

// "nl" or "nl-BE" (or "nl_BE"): the shapes the table holds every case of.
const VORM = /^([a-z]{2})(?:-[a-z]{2})?$/;
const bekend = (naam) => Object.hasOwn(TALEN, naam);

export function notatieVan(talen) {
  const lijst = Array.isArray(talen) ? talen : [];
  if (lijst.length === 0)
    return NOTATIES[TALEN.nl];
  const naam = String(lijst[0]).replace(/_/g, '-').toLowerCase();
  const vorm = VORM.exec(naam);
  if (vorm && bekend(vorm[1]))
    return NOTATIES[bekend(naam) ? TALEN[naam] : TALEN[vorm[1]]];
  // Any other language, or no language tag at all: Intl decides, as ever.
  return notatieVoor(kiesTaal(lijst));
}
