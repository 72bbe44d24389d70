#!/usr/bin/python3
"""The bytes of a first visit over the wire, through real nginx with the
shipped configuration: every file of the release archive as it is, with
gzip, and with brotli where Debian's module is installed. Not a test.

Run: draadmeting.py <archive.tar.gz>
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web', 'tests'))
from nginx import BROTLI, Nginx, pak_uit, vraag  # noqa: E402


def main():
    with tempfile.TemporaryDirectory(prefix='versleping-draad-') as map:
        os.chmod(map, 0o755)
        root = pak_uit(sys.argv[1], map)
        nginx = Nginx(root)
        try:
            wijzen = ['identity', 'gzip'] + (['br'] if os.path.exists(BROTLI) else [])
            rijen = []
            for naam in sorted(os.listdir(root)):
                rijen.append([naam] + [len(vraag(nginx.adres + naam, **{'Accept-Encoding': w})[2])
                                       for w in wijzen])
        finally:
            nginx.stop()
    print('bytes over the wire through nginx, every file of the site once:')
    print(f'{"":28}' + ''.join(f'{w:>10}' for w in wijzen))
    for rij in rijen:
        print(f'{rij[0]:28}' + ''.join(f'{b:>10}' for b in rij[1:]))
    totaal = [sum(r[i] for r in rijen) for i in range(1, len(wijzen) + 1)]
    print(f'{"total":28}' + ''.join(f'{b:>10}' for b in totaal))
    print(f'{"ratio to identity":28}' + ''.join(f'{b / totaal[0]:>9.2f}x' for b in totaal))


if __name__ == '__main__':
    main()
