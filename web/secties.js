// Zoek secties' dialog: the choice of a combination, narrowed as the user
// asks, and what to order for the row chosen. The rows, lines and parts are
// the rules'; this only shows them.
const $ = (id) => document.getElementById(id);
const pxPerMm = 96 / 25.4;
const leegGetekend = 'Opbouw getekend: niets te tekenen.';

function element(soort, tekst, eigenschappen = {}) {
  const nieuw = document.createElement(soort);
  nieuw.textContent = tekst;
  return Object.assign(nieuw, eigenschappen);
}

// A column title with its unit apart ("1000 mm", "Hoogte (mm)"), so that a
// narrow screen can put the unit under the name.
function kopcel(titel) {
  const th = element('th', '', { scope: 'col' });
  const spatie = titel.lastIndexOf(' ');
  if (spatie < 0)
    th.textContent = titel;
  else
    th.append(titel.slice(0, spatie), ' ', element('span', titel.slice(spatie + 1), { className: 'eenheid' }));
  return th;
}

// Each row named in words, so that a screen reader says more than bare
// numbers when the arrow keys move the choice.
function vulTabel(kolommen, cellen, namen, metOver) {
  const tabel = $('tblSecties');
  const kop = document.createElement('tr');
  kop.append(...kolommen.map(kopcel));
  tabel.tHead.replaceChildren(kop);
  const rijen = cellen.map((rij, i) => {
    const tr = element('tr', '', { id: `rij${i}` });
    tr.setAttribute('aria-label', namen[i]);
    tr.append(...rij.map((tekst) => element('td', tekst)));
    return tr;
  });
  tabel.tBodies[0].replaceChildren(...rijen);
  tabel.classList.toggle('metHoek', kolommen.length > 8);
  tabel.classList.toggle('tien', kolommen.length > 9);
  // With what is left over, whose numbers run to four digits.
  tabel.classList.toggle('metOver', metOver);
  return rijen;
}

// The plan's lines for paper: the build-up among them, or when it is long
// apart (in opbouw), across the page in columns, every line in full.
function planRegels(plan, opbouwKop, lang, opbouw) {
  const regels = plan.trimEnd().split('\n');
  const van = regels.indexOf(opbouwKop);
  const tot = regels.indexOf('Bestellen:');
  const alsRegel = (regel) =>
    element('p', regel, { className: regel === 'Bestellen:' || regel === opbouwKop ? 'kop' : '' });
  const stukken = element('div', '', { className: 'opbouw' });
  opbouw.replaceChildren();
  if (van < 0 || tot < van)
    return regels.map(alsRegel);
  stukken.append(...regels.slice(van + 1, tot).map(alsRegel));
  if (!lang)
    return [...regels.slice(0, van + 1).map(alsRegel), stukken, ...regels.slice(tot).map(alsRegel)];
  opbouw.append(alsRegel(opbouwKop), stukken);
  return [...regels.slice(0, van), ...regels.slice(tot)].map(alsRegel);
}

// The run to scale as the rules draw it: SVG without scripts or anything
// else a page could run, and text escaped, so the HTML parser may read it
// (in an inert template); it does so in a third of the time the XML
// parser and the import after it take for a run of 150 m.
const ontleder = document.createElement('template');
function tekening(svg) {
  if (!svg)
    return [];
  ontleder.innerHTML = svg;
  return [document.adoptNode(ontleder.content.firstElementChild)];
}

// The job's link as a QR code (qrcodegen, error correction M) in SVG: one
// path of dark modules inside a quiet zone of four, sharp on any paper.
function qrCode(qrcodegen, tekst) {
  const code = qrcodegen.QrCode.encodeText(tekst, qrcodegen.QrCode.Ecc.MEDIUM);
  const rand = 4;
  const maat = code.size + 2 * rand;
  let pad = '';
  for (let y = 0; y < code.size; y++)
    for (let x = 0; x < code.size; x++)
      if (code.getModule(x, y))
        pad += `M${x + rand},${y + rand}h1v1h-1z`;
  const svg = new DOMParser().parseFromString(
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${maat} ${maat}" shape-rendering="crispEdges">` +
    `<rect width="${maat}" height="${maat}" fill="#fff"/><path d="${pad}" fill="#000"/></svg>`,
    'image/svg+xml');
  return document.importNode(svg.documentElement, true);
}

// While the dialog is open: shows it anew for another search, as a job
// opened in it asks.
let opNieuw = null;

// Shows the open dialog for another outcome of Zoek secties, the row the
// rules remember chosen and the choices in view: what closing it and
// opening it again would show, without its cost. False when it is closed.
export function toonOpnieuw(zoek) {
  if (!opNieuw)
    return false;
  opNieuw(zoek);
  return true;
}

// Each printed page after the first headed by the job and its number, as
// the desktop's are: only a style sheet writes in a page's margin (a
// constructed one, which the page's policy allows where it would refuse a
// <style> element).
const paginakop = new CSSStyleSheet();
function zetPaginakop(kop) {
  if (!document.adoptedStyleSheets.includes(paginakop))
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, paginakop];
  const tekst = kop.replace(/[\u0000-\u001f\u007f]/g, ' ').replace(/["\\]/g, '\\$&');
  const letter = 'font: 9pt sans-serif; color: #000;';
  paginakop.replaceSync(
    `@page { @top-left { content: "${tekst}"; ${letter} }` +
    ` @top-right { content: "pagina " counter(page) " van " counter(pages); ${letter} } }` +
    '@page :first { @top-left { content: none; } @top-right { content: none; } }');
}

// Opens the dialog for the outcome of Zoek secties; resolves with the row
// taken (counted from 0), or null. opties.koppeling gives the job's link
// and opties.qrcode the QR code generator, for the printed plan.
export function kiesSectie(rekenaar, zoek, opties) {
  const venster = $('dlgSecties');
  const tabel = $('tblSecties');
  const terug = document.activeElement;
  const weg = new AbortController();
  const luister = (doel, gebeurtenis, doe) =>
    doel.addEventListener(gebeurtenis, doe, { signal: weg.signal });

  const toonVraag = (vraag) => {
    $('titelSecties').textContent = vraag.titel;
    $('lblGewenst').textContent = vraag.gewenst;
    $('lblKolomUitleg').textContent = vraag.kolomUitleg;
    $('lblMeetwijze').textContent = vraag.meetwijze;
  };
  toonVraag(zoek);

  let rijen = [];
  let gekozen = 0;
  let doorGebruiker = false; // whether the user chose the row since the table was made
  let volledig = true; // whether a plan may leave the dialog (not with a bad height)
  let bestelling = null;

  const toonBestellen = () => {
    bestelling = rijen.length ? rekenaar.bestellen(gekozen, true) : null;
    $('lblRecht').textContent = bestelling?.recht ?? '';
    $('lblOver').textContent = bestelling?.over ?? '';
    $('lblOpbouwMelding').textContent = bestelling?.opbouwMelding ?? '';
    $('lblOpbouwMelding').hidden = !bestelling?.opbouwMelding;
    $('lstOpbouw').replaceChildren(...(bestelling?.opbouw ?? []).map((stuk) => element('li', stuk)));
    $('lstBestellen').replaceChildren(...(bestelling?.lijst ?? []).map((deel) => element('li', deel)));
    $('lblGekopieerd').textContent = '';
    $('cmdOvernemen').disabled = !bestelling;
    // The offset may be taken over; a plan no build-up can mount stays here.
    for (const id of ['cmdKopieren', 'cmdPlanAfdrukken'])
      $(id).disabled = !bestelling || !volledig || !bestelling.monteerbaar;
    getekendOp = 0;
    tekenOpbouw();
  };
  // The row's run as on paper, drawn at the width its place has, in
  // millimetres of the screen so that only the figures that fit are written.
  // That width is the one its observer last saw, not asked of the page:
  // asking would lay the dialog out before its new rows are all in, and a
  // new width comes back through the observer all the same.
  let getekendOp = 0;
  let plaatsbreedte = 0;
  const tekenOpbouw = () => {
    const plaats = $('picOpbouw');
    const breedte = plaatsbreedte / pxPerMm;
    if (!breedte || breedte === getekendOp)
      return;
    getekendOp = breedte;
    // Taller than wide, as a run is, within most of the screen's height.
    const hoogte = Math.max(Math.min(breedte * 1.3, 150, innerHeight * 0.7 / pxPerMm), 70);
    const getekend = bestelling ? rekenaar.tekening(gekozen, breedte, hoogte) : null;
    plaats.replaceChildren(...tekening(getekend?.svg));
    plaats.setAttribute('aria-label', getekend?.naam ?? leegGetekend);
  };
  // The row chosen is the table's active row; once the dialog is open it is
  // scrolled into view with each change (unless the dialog goes back to its
  // top), the line with what is left under it staying in view at the foot.
  const toonKeuze = (rij, volgen = true) => {
    gekozen = Math.max(0, Math.min(rijen.length - 1, rij));
    rijen.forEach((r, i) => r.setAttribute('aria-selected', String(i === gekozen)));
    if (rijen[gekozen])
      tabel.setAttribute('aria-activedescendant', rijen[gekozen].id);
    else
      tabel.removeAttribute('aria-activedescendant');
    toonBestellen();
    if (volgen && venster.open && rijen[gekozen])
      inBeeld(rijen[gekozen]);
  };
  // Clear of the heads above and of the line at the foot, whose height
  // follows what it says.
  const inBeeld = (rij) => {
    const midden = venster.querySelector('.midden');
    const hoogte = (deel) => Math.ceil(deel.getBoundingClientRect().height);
    midden.style.scrollPaddingTop = `${hoogte(tabel.tHead)}px`;
    midden.style.scrollPaddingBottom = `${hoogte(venster.querySelector('.rest'))}px`;
    rij.scrollIntoView({ block: 'nearest' });
  };
  const kies = (rij) => {
    doorGebruiker = true;
    toonKeuze(rij);
  };
  // The table for the choices as they stand; the rules say which row to
  // select, so that the row chosen stays chosen.
  const vernieuwTabel = () => {
    const keuze = rekenaar.kiesSecties($('chkAlleHoeken').checked,
      $('txtBeschikbareHoogte').value, $('chkMinstens').checked, doorGebruiker ? gekozen : -1,
      $('txtMaxOver').value, $('txtDoorvoeren').value);
    doorGebruiker = false;
    rijen = vulTabel(keuze.kolommen, keuze.rijen, keuze.namen, keuze.metOver);
    volledig = keuze.volledig;
    $('lblHoogteOngeldig').textContent = keuze.hoogteOngeldig;
    $('lblMaxOverOngeldig').textContent = keuze.maxOverOngeldig;
    $('lblDoorvoerenOngeldig').textContent = keuze.doorvoerenOngeldig;
    $('lblGeenOptie').textContent = keuze.geenOptie;
    $('lblGeenOptie').hidden = !keuze.geenOptie;
    $('lblHoeken').textContent = keuze.hoekenMelding;
    $('lblHoeken').hidden = !keuze.hoekenMelding;
    return keuze.rij;
  };
  // It follows every change of the choices, typing included.
  const zoekOpnieuw = () => toonKeuze(vernieuwTabel());
  // Only the plan, on paper or through the browser's "Save as PDF", which
  // offers the page's title as the file's name: the plan's own.
  const qrcodegen = opties.qrcode().catch(() => null);
  const drukPlan = async () => {
    // Headed by the job, with its link as a QR code for the phone on the
    // roof (left out where the generator could not be loaded).
    $('planReferentie').textContent = $('txtReferentie').value.trim();
    $('planNotitie').textContent = $('txtNotitie').value.trim();
    const koppeling = opties.koppeling();
    const generator = await qrcodegen;
    $('planQr').replaceChildren(...(generator ? [qrCode(generator, koppeling)] : []));
    $('planKoppeling').textContent = generator ? koppeling : '';
    // The drawing is made for paper only, when it goes there.
    const opPapier = rekenaar.bestellen(gekozen);
    const { titel, plan, maten, bestandsnaam, opbouwKop, lang } = opPapier;
    $('planTitel').textContent = titel;
    const referentie = $('txtReferentie').value.trim();
    zetPaginakop(referentie ? `${referentie} \u2013 ${titel}` : titel);
    // Dutch, as the plan is, in any browser: 14-12-2026.
    const vandaag = new Date();
    $('planDatum').textContent =
      `${vandaag.getDate()}-${vandaag.getMonth() + 1}-${vandaag.getFullYear()}`;
    $('planRegels').replaceChildren(...planRegels(plan, opbouwKop, lang, $('planOpbouw')));
    $('planTekening').replaceChildren(...tekening(opPapier.tekening));
    $('planMeetwijze').textContent = $('lblMeetwijze').textContent;
    $('planMaten').replaceChildren(...maten.map((maat) => element('li', maat)));
    const paginatitel = document.title;
    document.title = bestandsnaam;
    document.documentElement.classList.add('planAfdruk');
    addEventListener('afterprint', () => {
      document.documentElement.classList.remove('planAfdruk');
      document.title = paginatitel;
    }, { once: true });
    window.print();
  };
  // The line that says so speaks of this plan: not once the choice changed.
  const kopieer = () => {
    const gekopieerdVan = bestelling;
    const { plan, gekopieerd, nietGekopieerd } = bestelling;
    const zeg = (tekst) => {
      if (bestelling === gekopieerdVan)
        $('lblGekopieerd').textContent = tekst;
    };
    (navigator.clipboard ? navigator.clipboard.writeText(plan) : Promise.reject())
      .then(() => zeg(gekopieerd), () => zeg(nietGekopieerd));
  };
  zoekOpnieuw();

  return new Promise((klaar) => {
    let keuze = null;
    const sluit = (uitkomst) => {
      keuze = uitkomst;
      venster.close();
    };
    const rijVan = (muis) => rijen.indexOf(muis.target.closest('tr'));
    luister(venster, 'keydown', (toets) => {
      if (toets.key === 'ArrowDown' || toets.key === 'ArrowUp') {
        kies(gekozen + (toets.key === 'ArrowDown' ? 1 : -1));
        toets.preventDefault();
      } else if (toets.key === 'Enter' && !(toets.target instanceof HTMLButtonElement)) {
        // A focused button does its own work, and a choice applied itself
        // as it changed: only on the table does Enter take the row.
        if (toets.target === tabel && rijen.length)
          sluit(gekozen);
        toets.preventDefault();
      }
    });
    luister(tabel, 'click', (muis) => rijVan(muis) >= 0 && kies(rijVan(muis)));
    luister(tabel, 'dblclick', (muis) => rijVan(muis) >= 0 && sluit(rijVan(muis)));
    for (const id of ['chkAlleHoeken', 'chkMinstens'])
      luister($(id), 'change', zoekOpnieuw);
    for (const id of ['txtBeschikbareHoogte', 'txtMaxOver', 'txtDoorvoeren'])
      luister($(id), 'input', zoekOpnieuw);
    luister($('cmdKopieren'), 'click', kopieer);
    luister($('cmdPlanAfdrukken'), 'click', drukPlan);
    luister($('cmdOvernemen'), 'click', () => sluit(gekozen));
    luister($('cmdAnnuleren'), 'click', () => sluit(null));
    // Drawn anew as its place changes width: a phone turned, a window resized.
    const maat = new ResizeObserver(([waarneming]) => {
      plaatsbreedte = waarneming.target.clientWidth;
      tekenOpbouw();
    });
    maat.observe($('picOpbouw'));
    venster.addEventListener('close', () => {
      opNieuw = null;
      maat.disconnect();
      weg.abort();
      terug?.focus();
      klaar(keuze);
    }, { once: true });
    venster.showModal();
    // The focus on the table, and the choices in view first. WebKit reveals
    // the focused table a moment later all the same, scrolling them away:
    // that scroll, before the user does anything, is undone.
    const midden = venster.querySelector('.midden');
    const bovenaan = () => {
      tabel.focus({ preventScroll: true });
      midden.scrollTop = 0;
    };
    bovenaan();
    opNieuw = (vraag) => {
      toonVraag(vraag);
      doorGebruiker = false;
      toonKeuze(vernieuwTabel(), false);
      bovenaan();
    };
    const naarBoven = () => { midden.scrollTop = 0; };
    const laatStaan = () => midden.removeEventListener('scroll', naarBoven);
    midden.addEventListener('scroll', naarBoven, { once: true });
    for (const gebeurtenis of ['keydown', 'pointerdown', 'wheel', 'touchstart'])
      luister(venster, gebeurtenis, laatStaan);
    setTimeout(laatStaan, 1000);
  });
}
