// The face the page writes a drawing's texts in, measured once by the
// browser that writes them, for the rules to give each label the room it
// takes there: each printable ASCII letter's advance, the widest of the few
// other letters a drawing writes (regels/lettermaat.h lists them), and how
// far a text reaches above and below its baseline, in em, as vs_lettermaat
// reads it.
const GROOTTE = 1000; // px, so that no advance is rounded
const ANDERE = '\u00d8\u00b0\u00b2\u00d7\u2013\u2212\u00a0\u202f';
const SVG = 'http://www.w3.org/2000/svg';
const FIGUUR = 2.6; // mm, the drawing's figures (regels/plantekening.cpp)

// The height an SVG text takes in this engine at the size the drawing
// writes it, in millimetres of the screen as the dialog draws it, in em:
// Chromium and WebKit give the face's ascent and descent for a line,
// Firefox rounds each up to a whole pixel at the size drawn. Null where it
// has no box.
function svgHoogte(familie) {
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('width', '10mm');
  svg.setAttribute('height', '10mm');
  svg.setAttribute('viewBox', '0 0 10 10');
  const tekst = document.createElementNS(SVG, 'text');
  tekst.setAttribute('y', '5');
  tekst.setAttribute('font-family', familie);
  tekst.setAttribute('font-size', String(FIGUUR));
  tekst.textContent = '0';
  svg.append(tekst);
  svg.style.position = 'absolute';
  svg.style.visibility = 'hidden';
  document.body.append(svg);
  try {
    const { y, height } = tekst.getBBox();
    return height > 0 ? { stijging: (5 - y) / FIGUUR, daling: (y + height - 5) / FIGUUR } : null;
  } finally {
    svg.remove();
  }
}

// The measure of the family the drawings name, or null where this browser
// can tell no text's height.
export function lettermaat(familie = 'sans-serif') {
  const context = document.createElement('canvas').getContext('2d');
  if (!context) return null;
  context.font = `${GROOTTE}px ${familie}`;
  const breedte = (tekst) => context.measureText(tekst).width / GROOTTE;
  const ascii = Array.from({ length: 95 }, (_, i) => breedte(String.fromCharCode(32 + i)));
  const anders = Math.max(...Array.from(ANDERE, breedte));
  const lijn = () => {
    const regel = context.measureText('0');
    return { stijging: regel.fontBoundingBoxAscent / GROOTTE,
      daling: regel.fontBoundingBoxDescent / GROOTTE };
  };
  const { stijging, daling } = svgHoogte(familie) ?? lijn();
  if (!(stijging > 0) || !(daling >= 0)) return null;
  return [...ascii, anders, stijging, daling]
    .map((em) => em.toFixed(5)).join(' ');
}
