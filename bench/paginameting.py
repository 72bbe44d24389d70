#!/usr/bin/python3
"""The web page's load beside an empty page, in headless Chromium.

Both are served from the same server on 127.0.0.1, with the browser's cache
and the service worker bypassed, so that every run fetches everything: the
bytes transferred (in total and for the module) and the time from navigation
until the page can answer its first calculation (for the empty page: until
its load event). Medians of RUNS runs of each, taken in turns, and their
ratio. Not a test: it neither passes nor fails.

Run: paginameting.py <site folder> [runs]
"""
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from serveren import serveer

SITE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else 11


# Notes the moment the page says it can calculate, from outside the page.
WACHTER = '''
window.__klaar = null;
new MutationObserver((_, waarnemer) => {
  if (document.body && document.body.dataset.klaar === 'ja' && window.__klaar === null) {
    window.__klaar = performance.now();
    waarnemer.disconnect();
  }
}).observe(document, {subtree: true, attributes: true, childList: true});
'''

METING = '''
const klaar = arguments[arguments.length - 1];
const kijk = () => {
  const navigatie = performance.getEntriesByType('navigation')[0];
  const tijd = document.title === 'leeg' ? (navigatie && navigatie.loadEventEnd) : window.__klaar;
  if (!tijd) return setTimeout(kijk, 5);
  // Up to ready: Zoek secties' part of the module follows at the first touch.
  const bronnen = performance.getEntriesByType('resource').filter(b => b.startTime <= tijd);
  const bytes = (lijst) => lijst.reduce((som, b) => som + b.transferSize, 0);
  klaar({tijd, totaal: bytes([navigatie, ...bronnen]),
         module: bytes(bronnen.filter(b => /versleping-(rekenaars|module)\\.(mjs|wasm)$/.test(b.name))),
         namen: [navigatie, ...bronnen].map(b => new URL(b.name).pathname)});
};
kijk();
'''


# What a first visit may weigh, decoded and as nginx serves it with brotli.
BUDGET_DECODED = 150 * 1024
BUDGET_BROTLI = 100 * 1024


def gewicht(namen):
    """The files a first visit fetched: decoded, gzipped and brotli'd (at
    nginx's usual level for static files), each summed."""
    som = {'decoded': 0, 'gzip': 0, 'brotli': 0}
    regels = []
    for naam in sorted(set(namen)):
        pad = os.path.join(SITE, naam.lstrip('/') or 'index.html')
        if not os.path.isfile(pad):
            continue
        with open(pad, 'rb') as bestand:
            inhoud = bestand.read()
        maten = {'decoded': len(inhoud), 'gzip': len(gzip.compress(inhoud, 9)),
                 'brotli': len(subprocess.run(['brotli', '-c', '-q', '11'], input=inhoud,
                                              capture_output=True, check=True).stdout)}
        regels.append((os.path.basename(pad), maten))
        for sleutel, maat in maten.items():
            som[sleutel] += maat
    return regels, som


def main():
    server, adres = serveer(SITE)

    opties = webdriver.ChromeOptions()
    opties.binary_location = '/usr/bin/chromium'
    for vlag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--lang=nl-NL',
                 f'--user-data-dir={tempfile.mkdtemp(prefix="versleping-meting-")}'):
        opties.add_argument(vlag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=opties)
    try:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WACHTER})
        metingen = {'leeg': [], 'pagina': []}
        for _ in range(RUNS):
            for naam, pad in (('leeg', 'leeg.html'), ('pagina', '')):
                driver.get('about:blank')
                driver.get(adres + pad)
                metingen[naam].append(driver.execute_async_script(METING))
    finally:
        driver.quit()
        server.shutdown()

    mediaan = {naam: {sleutel: statistics.median(m[sleutel] for m in lijst)
                      for sleutel in ('tijd', 'totaal', 'module')}
               for naam, lijst in metingen.items()}
    leeg, pagina = mediaan['leeg'], mediaan['pagina']
    print(f'web page in headless Chromium, median of {RUNS} runs each, no cache:')
    print(f'{"":28}{"bytes":>10}{"module":>10}{"ready ms":>10}')
    print(f'{"empty page":28}{leeg["totaal"]:>10.0f}{"":>10}{leeg["tijd"]:>10.1f}')
    print(f'{"Versleping":28}{pagina["totaal"]:>10.0f}{pagina["module"]:>10.0f}'
          f'{pagina["tijd"]:>10.1f}')
    print(f'ratio of the times (page / empty): {pagina["tijd"] / leeg["tijd"]:.2f}')
    if not shutil.which('brotli'):
        return
    regels, som = gewicht(metingen['pagina'][0]['namen'])
    print(f'\nweight of a first visit, in bytes:')
    print(f'{"":28}{"decoded":>10}{"gzip -9":>10}{"brotli":>10}')
    for naam, maten in regels:
        print(f'{naam:28}{maten["decoded"]:>10}{maten["gzip"]:>10}{maten["brotli"]:>10}')
    print(f'{"total":28}{som["decoded"]:>10}{som["gzip"]:>10}{som["brotli"]:>10}')
    print(f'{"budget":28}{BUDGET_DECODED:>10}{"":>10}{BUDGET_BROTLI:>10}')
    for sleutel, budget in (('decoded', BUDGET_DECODED), ('brotli', BUDGET_BROTLI)):
        print(f'{sleutel}: {som[sleutel] / budget:.2f} of the budget'
              f' ({"within" if som[sleutel] <= budget else "over"})')
    _, heel = gewicht(['/versleping-module.mjs', '/versleping-module.wasm'])
    print(f'{"then, for Zoek secties":28}{heel["decoded"]:>10}{heel["gzip"]:>10}{heel["brotli"]:>10}'
          '   (the whole module, fetched at the user's first touch)')


if __name__ == '__main__':
    main()
