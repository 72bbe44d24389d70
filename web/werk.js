// A job as a file on the page: saved as a download, opened from a file
// picked, dropped on the page, or handed over by the system to the page
// installed as an app. The file's format is the rules' (in the module); this
// only moves the fields and the file.
import { NAMEN } from './invoer.js';

// The fields in the order the module reads them, each after a unit
// separator; control characters, which no field can hold in a job, as
// blanks (a note keeps its line ends).
export function werkVelden(invoer) {
  return NAMEN.map((naam) => (invoer[naam] ?? '').replace(/[\u0000-\u0009\u000b-\u001f\u007f]/g, ' '))
    .join('\u001f');
}

// A name for the file: the job's reference, or "werk".
function bestandsnaam(referentie) {
  const naam = referentie.replace(/[\u0000-\u001f\\/:*?"<>|]+/g, ' ').trim().slice(0, 80);
  return `${naam || 'werk'}.versleping`;
}

// Downloads the job: the browser asks where, or puts it with its downloads.
export function slaWerkOp(rekenaar, invoer) {
  const bestand = new Blob([rekenaar.werkBestand(werkVelden(invoer))],
    { type: 'application/x-versleping' });
  const koppeling = document.createElement('a');
  koppeling.href = URL.createObjectURL(bestand);
  koppeling.download = bestandsnaam(invoer.referentie ?? '');
  document.body.append(koppeling);
  koppeling.click();
  koppeling.remove();
  setTimeout(() => URL.revokeObjectURL(koppeling.href), 60000);
}

// A file read as a job: { velden } or { titel, fout }, as the module says.
// One too large is refused before it is read.
export async function leesWerk(rekenaar, bestand) {
  return rekenaar.werkGrootte(bestand.size) ?? rekenaar.leesWerk(await bestand.text());
}

// Calls open with each file dropped on the page or handed over by the
// system (the installed app's file handler); anything else dropped is left
// to the browser.
export function ontvangWerken(open) {
  const metBestand = (sleep) => [...(sleep.dataTransfer?.items ?? [])].some((i) => i.kind === 'file');
  document.addEventListener('dragover', (sleep) => {
    if (metBestand(sleep))
      sleep.preventDefault();
  });
  document.addEventListener('drop', (sleep) => {
    const bestand = sleep.dataTransfer?.files?.[0];
    if (!bestand)
      return;
    sleep.preventDefault();
    open(bestand);
  });
  if ('launchQueue' in window) {
    window.launchQueue.setConsumer(async (start) => {
      const handvat = start.files?.[0];
      if (handvat)
        open(await handvat.getFile());
    });
  }
}
