// Loads the page's module. A module file that does not arrive (a
// half-published update, a filtering proxy) stops the whole module graph
// before a line of it runs, so the page's own error handling never gets a
// say, and engines differ in when a failed module script shows up. Imported
// from here instead, any failure of the graph, or of the start itself,
// comes back as a rejected promise: never a dead form without a word.

// That this script ran (it stands in the page, and a server whose policy
// does not name it stops it): the page's style then no longer shows the
// line on its own after a while.
document.documentElement.dataset.laden = 'ja';

// Asked for in parallel, as the page's own preloads would be.
function vraag(rel, href, extra = {}) {
  document.head.append(Object.assign(document.createElement('link'), { rel, href, ...extra }));
}

// Only once the form has been painted: the form needs no script to be seen,
// and a phone's first screen, its largest text included, then waits on
// nothing but the page and its style. So do the app's manifest and its
// icon for a home screen, which the browser would otherwise fetch beside
// them (the tab's icon stands in the page).
function begin() {
  vraag('manifest', 'manifest.webmanifest');
  vraag('apple-touch-icon', 'icoon-192.png');
  vraag('modulepreload', 'versleping-rekenaars.mjs');
  vraag('preload', 'versleping-rekenaars.wasm', { as: 'fetch', type: 'application/wasm',
    crossOrigin: 'anonymous' });
  import('./versleping.js').catch(() => {
    // A file that does not come at all is no connection, as on a page
    // reloaded offline before its files were kept; anything else is the
    // browser. What was typed stays in the form either way.
    fetch('versleping.js', { cache: 'no-store' }).then(() => 'startFout', () => 'geenVerbinding')
      .then((regel) => {
        document.getElementById(regel).hidden = false;
        document.body.dataset.klaar = 'nee';
      });
  });
}

// Once the browser says the form is painted: asked for earlier, even from
// the next frame, the module's files start before the paint is on the
// screen, and a phone's first screen shares the connection with them. A
// tab not shown paints nothing until it is, so there they come at once; a
// browser that tells nothing of its paints waits a frame instead.
let begonnen = false;
const eenmaal = () => {
  if (!begonnen) {
    begonnen = true;
    setTimeout(begin, 0);
  }
};
if (document.visibilityState === 'hidden') {
  eenmaal();
} else if (self.PerformanceObserver?.supportedEntryTypes?.includes('paint')) {
  new PerformanceObserver((lijst) => {
    if (lijst.getEntriesByName('first-contentful-paint').length)
      eenmaal();
  }).observe({ type: 'paint', buffered: true });
  setTimeout(eenmaal, 3000);
} else {
  requestAnimationFrame(eenmaal);
  setTimeout(eenmaal, 250);
}
