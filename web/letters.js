// The face the page writes a drawing's texts in, measured once by the
// browser that writes them, for the rules to give each label the room it
// takes there: each printable ASCII letter's advance, the widest of the few
// other letters a drawing writes (regels/lettermaat.h lists them), and the
// face's ascent and descent for a line, in em, as vs_lettermaat reads it.
const GROOTTE = 1000; // px, so that no advance is rounded
const ANDERE = '\u00d8\u00b0\u00b2\u00d7\u2013\u2212\u00a0\u202f';

// The measure of the family the drawings name, or null where this browser
// cannot tell a face's ascent.
export function lettermaat(familie = 'sans-serif') {
  const context = document.createElement('canvas').getContext('2d');
  if (!context) return null;
  context.font = `${GROOTTE}px ${familie}`;
  const breedte = (tekst) => context.measureText(tekst).width / GROOTTE;
  const ascii = Array.from({ length: 95 }, (_, i) => breedte(String.fromCharCode(32 + i)));
  const anders = Math.max(...Array.from(ANDERE, breedte));
  const { fontBoundingBoxAscent: stijging, fontBoundingBoxDescent: daling } =
    context.measureText('0');
  if (!(stijging > 0) || !(daling >= 0)) return null;
  return [...ascii, anders, stijging / GROOTTE, daling / GROOTTE]
    .map((em) => em.toFixed(5)).join(' ');
}
