#!/usr/bin/python3
"""The bytes of a first visit over the wire, through real nginx with the
shipped configuration: every file of the release archive as it is, with
gzip, and with brotli where Debian's module is installed; then what the
page itself fetches until it is ready (the files its page names), and what
its fallback for a browser without WebAssembly fetches. Not a test.

Run: draadmeting.py <archive.tar.gz>
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web', 'tests'))
from nginx import BROTLI, door_nginx, vraag  # noqa: E402


def bestanden_van_pagina(root):
    """The files the page names and a browser fetches: its style, scripts,
    module, sketch, icon and manifest (not the icons a phone asks for only
    when added to the home screen)."""
    with open(os.path.join(root, 'index.html'), encoding='utf-8') as bron:
        html = bron.read()
    namen = {'index.html'}
    for label in re.findall(r'<(?:link|script|img)\b[^>]*>', html):
        if 'apple-touch-icon' in label:
            continue
        namen.update(re.findall(r'(?:href|src)="([^":#?]+)"', label))
    # The loader in the page asks for the script and the start module itself.
    for script in re.findall(r'<script>([\s\S]*?)</script>', html):
        namen.update(re.findall(r"vraag\('(?:modulepreload|preload)', '([^']+)'", script))
        namen.update(re.findall(r"import\('\./([^']+)'\)", script))
    return namen


def main():
    with door_nginx(sys.argv[1]) as (root, nginx):
        wijzen = ['identity', 'gzip'] + (['br'] if os.path.exists(BROTLI) else [])
        rijen = []
        pagina = bestanden_van_pagina(root)
        for naam in sorted(os.listdir(root)):
            rijen.append([naam] + [len(vraag(nginx.adres + naam, **{'Accept-Encoding': w})[2])
                                   for w in wijzen])
    print('bytes over the wire through nginx, every file of the site once:')
    print(f'{"":28}' + ''.join(f'{w:>10}' for w in wijzen))
    for rij in rijen:
        print(f'{rij[0]:28}' + ''.join(f'{b:>10}' for b in rij[1:]))
    totaal = [sum(r[i] for r in rijen) for i in range(1, len(wijzen) + 1)]
    print(f'{"total":28}' + ''.join(f'{b:>10}' for b in totaal))
    print(f'{"ratio to identity":28}' + ''.join(f'{b / totaal[0]:>9.2f}x' for b in totaal))
    fallback = pagina | {'versleping-module-js.mjs'}
    zoeken = pagina | {'versleping-module.mjs', 'versleping-module.wasm'}
    for titel, namen in (('the page until ready', pagina), ('then with Zoek secties', zoeken),
                         ('its fallback, no wasm', fallback)):
        som = [sum(r[i] for r in rijen if r[0] in namen) for i in range(1, len(wijzen) + 1)]
        print(f'{titel:28}' + ''.join(f'{b:>10}' for b in som) + f'   ({len(namen)} files)')


if __name__ == '__main__':
    main()
