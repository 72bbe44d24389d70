// The built site on a free port of 127.0.0.1, started by the test and
// stopped by it. Under /zonder-wasm/ the same site for a browser without
// WebAssembly (a first script takes it away); under /kapot/ the site without
// its module, as when that cannot be loaded at all; under /zonder-script/
// the page's form with its scripts and their preloads taken out: what it
// costs to show this form at all, for the benchmark.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const SOORTEN = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.mjs': 'text/javascript', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const GEEN_WASM = 'delete globalThis.WebAssembly;\n';

async function antwoord(site, pad) {
  let variant = '';
  for (const voorvoegsel of ['/zonder-wasm/', '/kapot/', '/zonder-script/']) {
    if (pad.startsWith(voorvoegsel)) {
      variant = voorvoegsel;
      pad = '/' + pad.slice(voorvoegsel.length);
    }
  }
  if (pad === '/')
    pad = '/index.html';
  if (variant === '/kapot/' && /^\/versleping-(module|rekenaars)/.test(pad))
    return null;
  if (variant === '/zonder-wasm/' && pad === '/geen-wasm.js')
    return { soort: SOORTEN['.js'], inhoud: GEEN_WASM };
  const bestand = normalize(join(site, pad));
  if (!bestand.startsWith(site))
    return null;
  let inhoud = await readFile(bestand).catch(() => null);
  if (inhoud === null)
    return null;
  if (variant === '/zonder-wasm/' && pad === '/index.html') {
    inhoud = inhoud.toString('utf8').replace('<script>',
      '<script src="geen-wasm.js"></script>\n<script>');
  }
  if (variant === '/zonder-script/' && pad === '/index.html') {
    inhoud = inhoud.toString('utf8').replace(/<script[^>]*>[\s\S]*?<\/script>\n?/g, '')
      .replace(/<link rel="(modulepreload|preload)"[^>]*>\n?/g, '');
  }
  return { soort: SOORTEN[extname(bestand)] ?? 'application/octet-stream', inhoud };
}

const LEEG = '<!DOCTYPE html><html lang="nl"><meta charset="utf-8"><title>leeg</title></html>';

// meten: for the benchmark, every visit a first one (no HTTP cache, no
// service worker), and an empty page at /leeg.html to compare with.
export async function startServer(site, { meten = false } = {}) {
  const server = createServer(async (vraag, reactie) => {
    const pad = new URL(vraag.url, 'http://x').pathname;
    const gevonden = meten && pad === '/leeg.html' ? { soort: SOORTEN['.html'], inhoud: LEEG }
      : meten && pad.endsWith('/sw.js') ? null : await antwoord(site, pad);
    if (!gevonden) {
      reactie.writeHead(404).end();
      return;
    }
    reactie.writeHead(200, { 'Content-Type': gevonden.soort,
      'Cache-Control': meten ? 'no-store' : 'no-cache' });
    reactie.end(gevonden.inhoud);
  });
  await new Promise((klaar) => server.listen(0, '127.0.0.1', klaar));
  const open = new Set();
  server.on('connection', (verbinding) => {
    open.add(verbinding);
    verbinding.on('close', () => open.delete(verbinding));
  });
  return {
    adres: `http://127.0.0.1:${server.address().port}/`,
    // Gone for good, as a network that drops: open connections too.
    stop: () => new Promise((klaar) => {
      for (const verbinding of open)
        verbinding.destroy();
      server.close(() => klaar());
    }),
  };
}
