// Loads the page's module. A module file that does not arrive (a
// half-published update, a filtering proxy) stops the whole module graph
// before a line of it runs, so the page's own error handling never gets a
// say, and engines differ in when a failed module script shows up. Imported
// from here instead, any failure of the graph, or of the start itself,
// comes back as a rejected promise: never a dead form without a word. Should
// this script itself not arrive, the style shows the line after a while.
// That this script itself arrived: the page's style then no longer shows
// the line on its own after a while.
document.documentElement.dataset.laden = 'ja';
import('./versleping.js').catch(() => {
  document.getElementById('startFout').hidden = false;
  document.body.dataset.klaar = 'nee';
});
