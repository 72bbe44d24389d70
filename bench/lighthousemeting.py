#!/usr/bin/python3
"""Lighthouse's mobile run of the page (its default: a mid-range phone, a
slow 4G network and a CPU slowed 4x, simulated), through real nginx with the
shipped configuration serving the release archive. Three runs, each
category's score and the timings that make up Performance. Not a test.

Run: lighthousemeting.py <archive.tar.gz>
"""
import json
import os
import statistics
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, '..', 'web', 'tests'))
from nginx import door_nginx  # noqa: E402

LIGHTHOUSE = os.path.join(HIER, 'lighthouse', 'node_modules', 'lighthouse', 'cli', 'index.js')
RUNS = 3
METINGEN = ('first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
            'cumulative-layout-shift', 'speed-index')


def lighthouse(adres):
    uit = subprocess.run(['node', LIGHTHOUSE, adres, '--quiet', '--output=json',
                          '--output-path=stdout',
                          '--chrome-flags=--headless=new --no-sandbox --disable-gpu'],
                         env={**os.environ, 'CHROME_PATH': '/usr/bin/chromium'}, check=True,
                         capture_output=True, text=True)
    return json.loads(uit.stdout)


def main():
    with door_nginx(sys.argv[1]) as (_, nginx):
        rapporten = [lighthouse(nginx.adres) for _ in range(RUNS)]
    print(f'Lighthouse {rapporten[0]["lighthouseVersion"]}, mobile, through nginx, {RUNS} runs:')
    for sleutel, categorie in rapporten[0]['categories'].items():
        scores = [round(r['categories'][sleutel]['score'] * 100) for r in rapporten]
        print(f'  {categorie["title"]:28}' + ''.join(f'{s:>6}' for s in scores))
    for meting in METINGEN:
        waarden = [r['audits'][meting]['numericValue'] for r in rapporten]
        eenheid = '' if meting == 'cumulative-layout-shift' else ' ms'
        print(f'  {meting:28}' + ''.join(f'{w:>6.0f}' if eenheid else f'{w:>6.2f}' for w in waarden)
              + f'{eenheid}   median {statistics.median(waarden):.0f}')
    # The largest text should paint with the first: both as Lighthouse
    # reckons them for the phone, and what it names as the largest.
    verhoudingen = [r['audits']['largest-contentful-paint']['numericValue']
                    / r['audits']['first-contentful-paint']['numericValue'] for r in rapporten]
    print(f'  {"LCP / FCP":28}' + ''.join(f'{v:>6.2f}' for v in verhoudingen)
          + f'     median {statistics.median(verhoudingen):.2f} (aim: 1.10 or less)')
    for r in rapporten[:1]:
        print(f'  the largest: {grootste(r)}')


def grootste(rapport):
    """What Lighthouse names as the largest contentful paint."""
    try:
        items = rapport['audits']['largest-contentful-paint-element']['details']['items']
        return items[0]['items'][0]['node']['snippet']
    except (KeyError, IndexError):
        return '(not named)'


if __name__ == '__main__':
    main()
