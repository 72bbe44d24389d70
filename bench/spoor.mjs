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

// The innermost event of the thread under way at a moment: "Layout",
// "ParseHTML" and the like, for the time the profiler only knows as the
// engine's own ("(program)").
function binnenste(events, tijd) {
  let gevonden = null;
  for (const g of events) {
    if (g.ts > tijd)
      break;
    if (g.ts + g.dur > tijd && !/RunTask|^RunMicrotasks$|Checkpoint/.test(g.name))
      gevonden = g;
  }
  return gevonden?.name;
}

// Where a task's time went, by the function the CPU was in (self time), from
// the samples of the CPU profiler; outside the page's functions, by the
// engine's work under way.
function delen(taak, events, profiel, aantal) {
  const som = new Map();
  const { lijst, knopen } = profiel;
  const binnen = events.filter((g) => g.ts + g.dur >= taak.ts && g.ts <= taak.ts + taak.dur);
  for (let i = 0; i + 1 < lijst.length; ++i) {
    const [tijd, id] = lijst[i];
    if (tijd < taak.ts || tijd >= taak.ts + taak.dur)
      continue;
    let naam = functie(knopen.get(id));
    if (naam.startsWith('('))
      naam = binnenste(binnen, tijd) ?? naam;
    som.set(naam, (som.get(naam) ?? 0) + (lijst[i + 1][0] - tijd) / 1000);
  }
  return [...som].sort((a, b) => b[1] - a[1]).slice(0, aantal);
}

// What runs the page's script, as opposed to the browser's own parsing,
// style, layout and paint.
const SCRIPT = /^(EvaluateScript|FunctionCall|TimerFire|RunMicrotasks|v8\.callFunction|v8\.wasm\..*)$/;

// { ms, script, delen: [[name, ms], ...] }: the longest task, the longest
// one in which script ran, and the longest's biggest parts; or null when the
// trace holds no navigation and end.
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
    return { ms: 0, delen: [] };
  const langste = (lijst) => lijst.reduce((a, b) => (b.dur > a.dur ? b : a), { dur: 0 });
  const taak = langste(taken);
  const script = events.filter((g) => SCRIPT.test(g.name));
  const metScript = langste(taken.filter((t) => script.some((g) => g.ts >= t.ts && g.ts < t.ts + t.dur)));
  return { ms: taak.dur / 1000, script: metScript.dur / 1000,
    delen: delen(taak, events, monsters(gebeurtenissen, draad.pid), 3) };
}
