// Loads the page's module. A module file that does not arrive (a
// half-published update, a filtering proxy) stops the whole module graph
// before a line of it runs, so the page's own error handling never gets a
// say, and engines differ in when a failed module script shows up. Imported
// from here instead, any failure of the graph, or of the start itself,
// comes back as a rejected promise: never a dead form without a word.

// That this script itself arrived: the page's style then no longer shows
// the line on its own after a while.
document.documentElement.dataset.laden = 'ja';

// Asked for in parallel, as the page's own preloads would be.
function vraag(rel, href, extra = {}) {
  document.head.append(Object.assign(document.createElement('link'), { rel, href, ...extra }));
}

// Only once the form has been painted: the form needs no script to be seen,
// and a phone's first screen, its largest text included, then waits on
// nothing but the page and its style.
function begin() {
  vraag('modulepreload', 'versleping-module.mjs');
  vraag('preload', 'versleping-module.wasm', { as: 'fetch', type: 'application/wasm',
    crossOrigin: 'anonymous' });
  import('./versleping.js').catch(() => {
    document.getElementById('startFout').hidden = false;
    document.body.dataset.klaar = 'nee';
  });
}

// After the next frame, or soon in a tab that is not shown and so paints
// no frames.
let begonnen = false;
const eenmaal = () => {
  if (!begonnen) {
    begonnen = true;
    setTimeout(begin, 0);
  }
};
requestAnimationFrame(eenmaal);
setTimeout(eenmaal, 250);
