// What is wrong with a drawing's labels as the browser drew them: each
// text's getBBox(), turned as the text is, held against every other text,
// the drawing's edge and every stroke of the pipe (sampled inside the box,
// a tenth of a millimetre in). waar selects what holds the SVG; los
// measures a copy of it laid out on the screen, for the printed one, which
// is laid out only in print. ['not laid out'] while a text has no box yet.
// The page's tests run it in each engine, so it uses nothing from outside.
export function labelsGetekend(waar, los) {
  const getoond = document.querySelector(`${waar} svg`);
  if (!getoond)
    return ['no drawing'];
  const svg = los ? document.body.appendChild(getoond.cloneNode(true)) : getoond;
  try {
    const [, , breedte, hoogte] = svg.getAttribute('viewBox').split(' ').map(Number);
    const vakken = [...svg.querySelectorAll('text')].map((t) => {
      const b = t.getBBox();
      const m = t.transform.baseVal.consolidate()?.matrix ?? new DOMMatrix();
      const p = [[b.x, b.y], [b.x + b.width, b.y], [b.x, b.y + b.height],
        [b.x + b.width, b.y + b.height]].map(([x, y]) => new DOMPoint(x, y).matrixTransform(m));
      const xs = p.map((q) => q.x);
      const ys = p.map((q) => q.y);
      return { tekst: t.textContent, x0: Math.min(...xs), x1: Math.max(...xs),
        y0: Math.min(...ys), y1: Math.max(...ys) };
    });
    if (vakken.some((v) => v.x1 === v.x0 || v.y1 === v.y0))
      return ['not laid out'];
    const buis = [...svg.querySelectorAll('path[stroke-linejoin]')];
    const fouten = [];
    if (vakken.length < 4 || !buis.length)
      fouten.push(`${vakken.length} texts, ${buis.length} pipes`);
    const rand = 0.1;
    const opDeBuis = (v) => {
      for (let x = v.x0 + rand; x <= v.x1 - rand; x += 0.2)
        for (let y = v.y0 + rand; y <= v.y1 - rand; y += 0.2)
          if (buis.some((pad) => pad.isPointInStroke(new DOMPoint(x, y))))
            return true;
      return false;
    };
    vakken.forEach((v, i) => {
      if (v.x0 < -rand || v.y0 < -rand || v.x1 > breedte + rand || v.y1 > hoogte + rand)
        fouten.push(`${v.tekst} past the edge`);
      for (const w of vakken.slice(0, i))
        if (v.x0 + rand < w.x1 && w.x0 < v.x1 - rand && v.y0 + rand < w.y1 && w.y0 < v.y1 - rand)
          fouten.push(`${v.tekst} over ${w.tekst}`);
      if (opDeBuis(v))
        fouten.push(`${v.tekst} on the pipe`);
    });
    return fouten;
  } finally {
    if (svg !== getoond)
      svg.remove();
  }
}
