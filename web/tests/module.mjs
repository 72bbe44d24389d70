// The built module, loaded in Node as the page loads it in the browser.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { maakRekenaar, maakStartrekenaar } from '../rekenaar.js';

export const site = process.env.VERSLEPING_SITE;
export const gevallen = process.env.VERSLEPING_GEVALLEN;

// The WebAssembly build, or with zonderWasm the plain JavaScript one that a
// browser without WebAssembly gets.
export async function laadRekenaar(zonderWasm = false) {
  if (zonderWasm) {
    const { default: maakModule } = await import(join(site, 'versleping-module-js.mjs'));
    return maakRekenaar(await maakModule());
  }
  const { default: maakModule } = await import(join(site, 'versleping-module.mjs'));
  const module = await maakModule({ wasmBinary: readFileSync(join(site, 'versleping-module.wasm')) });
  return maakRekenaar(module);
}

// The small module the page starts on, with the calculators alone.
export async function laadStartrekenaar() {
  const { default: maakModule } = await import(join(site, 'versleping-rekenaars.mjs'));
  const module = await maakModule({ wasmBinary: readFileSync(join(site, 'versleping-rekenaars.wasm')) });
  return maakStartrekenaar(module);
}

// "nl_NL" as a browser names it.
export const browserTaal = (taal) => taal.replace('_', '-');
