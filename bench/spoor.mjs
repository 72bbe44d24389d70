// Reads a Chromium trace of one page load: the longest task of the page's
// renderer main thread from the navigation until the page says it is ready,
// and what that task spent its time on. A longtask observer misses the task
// that ends the start (it is still running when the page would read it), so
// the trace is the one honest source.

// What a trace needs for that: the tasks, what runs in them, and the marks.
export const CATEGORIEEN = [
  'toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute',
  'blink.user_timing', 'loading', 'v8', 'disabled-by-default-v8.cpu_profiler',
];

// The page's main thread, and the span from its navigation until the end
// (the page's own mark, or for a page without one its load event). The
// same renderer may hold other documents (about:blank), hence the address.
function hoofddraad(gebeurtenissen, einde) {
  const navigatie = gebeurtenissen.filter((g) => g.name === 'navigationStart'
    && /^https?:/.test(g.args?.data?.documentLoaderURL ?? '')).pop();
  if (!navigatie)
    return null;
  const { pid, tid } = navigatie;
  const mark = gebeurtenissen.find((g) => g.name === einde && g.pid === pid && g.tid === tid
    && g.ts >= navigatie.ts);
  return mark ? { pid, tid, van: navigatie.ts, tot: mark.ts } : null;
}

// The CPU profile of a process as samples: [time, node] in time order, with
// the profile's nodes by id.
function monsters(gebeurtenissen, pid) {
  const profiel = gebeurtenissen.find((g) => g.name === 'Profile' && g.pid === pid);
  if (!profiel)
    return { knopen: new Map(), lijst: [] };
  const knopen = new Map();
  const lijst = [];
  let tijd = profiel.args.data.startTime;
  for (const stuk of gebeurtenissen.filter((g) => g.name === 'ProfileChunk' && g.pid === pid
    && g.id === profiel.id)) {
    const { cpuProfile: { nodes = [], samples = [] } = {}, timeDeltas = [] } = stuk.args.data;
    for (const knoop of nodes)
      knopen.set(knoop.id, knoop);
    samples.forEach((id, i) => {
      tijd += timeDeltas[i] ?? 0;
      lijst.push([tijd, id]);
    });
  }
  return { knopen, lijst };
}

function functie(knoop) {
  const { functionName, url = '' } = knoop?.callFrame ?? {};
  const bron = url.split('/').pop();
  return `${functionName || '(anonymous)'}${bron ? ` ${bron}` : ''}`;
}

// The direct children of a span among the complete events of its thread
// (sorted by start, the longer first).
function kinderen(ouder, events) {
  const direct = [];
  let einde = -Infinity;
  for (const g of events) {
    if (g === ouder || g.ts < ouder.ts || g.ts + g.dur > ouder.ts + ouder.dur || g.ts < einde)
      continue;
    direct.push(g);
    einde = g.ts + g.dur;
  }
  return direct;
}

// Script runs inside these; what it did, the profiler's samples tell.
const SCRIPT = /^(EvaluateScript|FunctionCall|TimerFire|RunMicrotasks|v8\.callFunction|v8\.run|v8\.evaluateModule|BlinkScheduler_PerformMicrotaskCheckpoint|EventDispatch)$/;

function naam(g) {
  const data = g.args?.data ?? g.args?.beginData ?? {};
  const bron = (data.url ?? data.styleSheetUrl ?? '').split('/').pop();
  return bron ? `${g.name} ${bron}` : g.name;
}

// A stretch of script, split by the function the CPU was in (self time),
// in proportion to its samples.
function scriptDelen(g, { lijst, knopen }) {
  const tellingen = new Map();
  let totaal = 0;
  for (const [tijd, id] of lijst) {
    if (tijd < g.ts || tijd >= g.ts + g.dur)
      continue;
    const wie = `script: ${functie(knopen.get(id))}`;
    tellingen.set(wie, (tellingen.get(wie) ?? 0) + 1);
    ++totaal;
  }
  if (!totaal)
    return [[naam(g), g.dur]];
  return [...tellingen].map(([wie, n]) => [wie, (g.dur * n) / totaal]);
}

// Where a task's time went, in its own wall-clock time: its events, and
// where one is nearly all of its parent, that one's events in its place;
// script by its functions. Then the time no event covers.
function delen(taak, events, profiel, aantal) {
  let laag = kinderen(taak, events);
  for (let diepte = 0; diepte < 12 && laag.length; ++diepte) {
    const grootste = laag.reduce((a, b) => (b.dur > a.dur ? b : a));
    const onder = kinderen(grootste, events);
    if (grootste.dur < 0.6 * taak.dur || !onder.length || SCRIPT.test(grootste.name))
      break;
    laag = [...laag.filter((g) => g !== grootste), ...onder];
  }
  const som = new Map();
  for (const g of laag) {
    for (const [wie, duur] of SCRIPT.test(g.name) ? scriptDelen(g, profiel) : [[naam(g), g.dur]])
      som.set(wie, (som.get(wie) ?? 0) + duur / 1000);
  }
  const binnen = [...som.values()].reduce((a, b) => a + b, 0);
  return [...[...som].sort((a, b) => b[1] - a[1]).slice(0, aantal),
    ['(in no event: the slowed CPU\'s pauses, and work the trace does not name)', taak.dur / 1000 - binnen]];
}

// Whether the page's own code ran in a task: a sample of the CPU profiler
// in it with a script of the page (or its WebAssembly) on the stack. Not the
// browser's inner microtasks, nor the benchmark's own probes.
function eigenCode(taak, { lijst, knopen }) {
  const vanPagina = (id) => {
    for (let knoop = knopen.get(id); knoop; knoop = knopen.get(knoop.parent)) {
      if (/^https?:/.test(knoop.callFrame?.url ?? ''))
        return true;
    }
    return false;
  };
  return lijst.some(([tijd, id]) => tijd >= taak.ts && tijd < taak.ts + taak.dur && vanPagina(id));
}

// { ms, delen: [[name, ms], ...], script: { ms, delen } }: the longest task
// and its three biggest parts, and the same for the longest one in which the
// page's own code ran; or null when the trace holds no navigation and end.
export function langsteTaak(spoor, einde = 'versleping-klaar') {
  const gebeurtenissen = spoor.traceEvents ?? spoor;
  const draad = hoofddraad(gebeurtenissen, einde);
  if (!draad)
    return null;
  const events = gebeurtenissen
    .filter((g) => g.pid === draad.pid && g.tid === draad.tid && g.ph === 'X' && g.dur !== undefined)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const taken = events.filter((g) => (g.name === 'RunTask' || g.name === 'ThreadControllerImpl::RunTask')
    && g.ts + g.dur >= draad.van && g.ts <= draad.tot);
  if (!taken.length)
    return { ms: 0, delen: [], script: { ms: 0, delen: [] } };
  const langste = (lijst) => lijst.reduce((a, b) => (b.dur > a.dur ? b : a), { dur: 0 });
  const taak = langste(taken);
  const profiel = monsters(gebeurtenissen, draad.pid);
  const metScript = langste(taken.filter((t) => eigenCode(t, profiel)));
  return { ms: taak.dur / 1000, delen: delen(taak, events, profiel, 3),
    script: { ms: metScript.dur / 1000, delen: metScript.ts ? delen(metScript, events, profiel, 3) : [] } };
}
