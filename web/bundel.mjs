// Writes the page's script as one file, at build time: the entry module with
// every module it imports, each in a scope of its own. A phone on a weak
// connection fetches one file where it fetched seven, and a browser that
// asks its server one file at a time waits once. The modules stay as they
// are in the source; only the imports between them are resolved here, and
// anything this does not understand stops the build.
//
// Run: node bundel.mjs <entry.js> <output.js> <folder> [folder...]
// (a module is looked up in each folder in turn, so that a generated one,
// notaties.js, can live in the build)
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

const [ingang, uit, ...mappen] = process.argv.slice(2);

const IMPORT = /^import \{([^}]*)\} from '\.\/([\w-]+\.js)';$/;
const EXPORT = /^export (?:async function|function|const) ([\w$]+)/;

function lees(naam) {
  const pad = mappen.map((map) => join(map, naam)).find((p) => existsSync(p));
  if (!pad)
    throw new Error(`${naam}: not found in ${mappen.join(', ')}`);
  return readFileSync(pad, 'utf8');
}

// A module's imports ([names, file]), its exports, and its body without
// either.
function ontleed(naam) {
  const imports = [];
  const exports = [];
  const body = lees(naam).split('\n').map((regel) => {
    const gevonden = IMPORT.exec(regel);
    if (gevonden) {
      imports.push([gevonden[1].split(',').map((n) => n.trim()).filter(Boolean), gevonden[2]]);
      return '';
    }
    if (/^\s*(import|export)\b/.test(regel) && !EXPORT.test(regel))
      throw new Error(`${naam}: cannot bundle this line: ${regel}`);
    const uitvoer = EXPORT.exec(regel);
    if (uitvoer) {
      exports.push(uitvoer[1]);
      return regel.replace(/^export /, '');
    }
    return regel;
  });
  return { imports, exports, body: body.join('\n') };
}

const naamVan = (bestand) => `module_${basename(bestand, '.js').replace(/\W/g, '_')}`;
const neemIn = (imports) => imports
  .map(([namen, bestand]) => `const { ${namen.join(', ')} } = ${naamVan(bestand)};\n`).join('');

// Every module the entry needs, each before those that import it.
const volgorde = [];
const bezig = new Set();
function bezoek(naam) {
  if (volgorde.some((m) => m.naam === naam))
    return;
  if (bezig.has(naam))
    throw new Error(`${naam}: imports itself, through others`);
  bezig.add(naam);
  const module = { naam, ...ontleed(naam) };
  for (const [, bestand] of module.imports)
    bezoek(bestand);
  volgorde.push(module);
}
bezoek(basename(ingang));

// The entry stays at the top level (it awaits there); the others are each
// a function's scope, giving back what they export.
const delen = volgorde.map(({ naam, imports, exports, body }) => (naam === basename(ingang)
  ? `// ==== ${naam}\n${neemIn(imports)}${body}`
  : `// ==== ${naam}\nconst ${naamVan(naam)} = (() => {\n${neemIn(imports)}${body}\n` +
    `return { ${exports.join(', ')} };\n})();\n`));
writeFileSync(uit, `// Made at build time by bundel.mjs from ${volgorde.map((m) => m.naam).join(', ')}.\n` +
  delen.join('\n'));
