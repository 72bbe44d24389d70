#!/usr/bin/python3
"""The release archive served by real nginx with the shipped configuration.

The test unpacks the archive, edits the configuration's listen and root
lines as a user would, starts Debian's nginx privately on 127.0.0.1 with a
prefix of its own (brotli too, where Debian's module is installed), and
stops it afterwards. Run: nginx_test.py <archive.tar.gz>
"""
import gzip
import io
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest

from chromium import browser, nieuwe_versie_genomen, open_pagina, wacht_op_werker
from nginx import BROTLI, door_nginx, pak_uit, vraag
from selenium.webdriver.support.ui import WebDriverWait

ARCHIEF = sys.argv[1]
del sys.argv[1:2]
MAAK = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'web-dist.sh')
SOORTEN = {'.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript',
           '.mjs': 'text/javascript', '.wasm': 'application/wasm',
           '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
           '.png': 'image/png'}
GECOMPRIMEERD = {'.html', '.css', '.js', '.mjs', '.wasm', '.svg', '.webmanifest'}



class MetNginx(unittest.TestCase):
    def setUp(self):
        self.root, self.nginx = self.enterContext(door_nginx(ARCHIEF))

    def bestanden(self):
        return sorted(os.listdir(self.root))


class Koppen(MetNginx):
    def test_elkBestandZijnSoortEnDeKoppen(self):
        for naam in self.bestanden():
            with self.subTest(naam):
                status, koppen, inhoud = vraag(self.nginx.adres + naam)
                self.assertEqual(status, 200)
                soort = koppen['Content-Type'].split(';')[0]
                self.assertEqual(soort, SOORTEN[os.path.splitext(naam)[1]])
                with open(os.path.join(self.root, naam), 'rb') as bestand:
                    self.assertEqual(inhoud, bestand.read())
                self.assertIn("frame-ancestors 'none'", koppen['Content-Security-Policy'])
                self.assertIn("script-src 'self' 'wasm-unsafe-eval'",
                              koppen['Content-Security-Policy'])
                self.assertEqual(koppen['X-Content-Type-Options'], 'nosniff')
                self.assertEqual(koppen['Referrer-Policy'], 'no-referrer')
                beleid = koppen['Permissions-Policy']
                for mag in ('clipboard-write=(self)', 'web-share=(self)'):
                    self.assertIn(mag, beleid)
                for niet in ('camera=()', 'geolocation=()', 'microphone=()', 'clipboard-read=()'):
                    self.assertIn(niet, beleid)
                self.assertEqual(koppen['Cache-Control'], 'no-cache')
                self.assertTrue(koppen['ETag'])
        # The policy is in the page as well, for servers that send none.
        _, _, html = vraag(self.nginx.adres)
        self.assertIn(b'http-equiv="Content-Security-Policy"', html)

    def test_eenOnbekendBestandIsEr404(self):
        self.assertEqual(vraag(self.nginx.adres + 'bestaat-niet.js')[0], 404)

    def test_paginaEnWerkerWordenTelkensNagevraagd(self):
        for naam in ('', 'sw.js', 'manifest.webmanifest', 'versleping-module.wasm'):
            with self.subTest(naam or 'index.html'):
                _, koppen, _ = vraag(self.nginx.adres + naam)
                status, _, inhoud = vraag(self.nginx.adres + naam, **{'If-None-Match': koppen['ETag']})
                self.assertEqual((status, inhoud), (304, b''))

    def test_gecomprimeerdAlsErOmGevraagdWordt(self):
        for naam in self.bestanden():
            soort = os.path.splitext(naam)[1]
            with self.subTest(naam):
                with open(os.path.join(self.root, naam), 'rb') as bestand:
                    inhoud = bestand.read()
                _, koppen, gzipped = vraag(self.nginx.adres + naam, **{'Accept-Encoding': 'gzip'})
                if soort in GECOMPRIMEERD and len(inhoud) >= 256:
                    self.assertEqual(koppen['Content-Encoding'], 'gzip')
                    self.assertIn('Accept-Encoding', koppen['Vary'])
                    self.assertEqual(gzip.decompress(gzipped), inhoud)
                else:
                    self.assertIsNone(koppen['Content-Encoding'])
                _, koppen, plat = vraag(self.nginx.adres + naam)
                self.assertIsNone(koppen['Content-Encoding'])
                self.assertEqual(plat, inhoud)

    @unittest.skipUnless(os.path.exists(BROTLI), "Debian's brotli module for nginx is not installed")
    def test_brotliWaarDeModuleErIs(self):
        _, koppen, _ = vraag(self.nginx.adres + 'versleping-module.wasm',
                             **{'Accept-Encoding': 'br, gzip'})
        self.assertEqual(koppen['Content-Encoding'], 'br')


class DoorNginxInChromium(MetNginx):
    def setUp(self):
        super().setUp()
        self.driver = browser('nl-NL')

    def tearDown(self):
        self.driver.quit()
        super().tearDown()

    def reken(self):
        d = self.driver
        d.execute_script('''
            const $ = (id) => document.getElementById(id);
            $('cmbHoek').value = '45';
            $('cmbHoek').dispatchEvent(new Event('change'));
            $('cmbDiameter').value = '200';
            $('txtHorVersleping').value = '500';
            $('cmdBereken').click();''')
        return d.execute_script('return ["txtLengte", "txtHoogte"].map(i => document.getElementById(i).value)')

    def test_rekentEnWerktZonderNetwerk(self):
        open_pagina(self.driver, self.nginx.adres)
        self.assertEqual(self.reken(), ['465', '792'])
        wacht_op_werker(self.driver, self.nginx.adres)
        self.nginx.stop()
        open_pagina(self.driver, self.nginx.adres)
        self.assertEqual(self.reken(), ['465', '792'])

    def test_eenNieuweVersieZonderMengsel(self):
        open_pagina(self.driver, self.nginx.adres)
        wacht_op_werker(self.driver, self.nginx.adres)
        # Published anew: a changed page and a worker of a new version.
        for naam, oud, nieuw in (('index.html', '<main>', '<main data-versie="nieuw">'),
                                 ('sw.js', None, "const VERSIE = 'versleping-nieuw'")):
            pad = os.path.join(self.root, naam)
            with open(pad, encoding='utf-8') as bestand:
                tekst = bestand.read()
            tekst = (tekst.replace(oud, nieuw) if oud else
                     re.sub(r"const VERSIE = '[^']*'", nieuw, tekst))
            with open(pad, 'w', encoding='utf-8') as bestand:
                bestand.write(tekst)
        open_pagina(self.driver, self.nginx.adres)
        WebDriverWait(self.driver, 30, poll_frequency=0.25).until(
            lambda d: nieuwe_versie_genomen(d, 'versleping-nieuw'))
        open_pagina(self.driver, self.nginx.adres)
        self.assertEqual(self.driver.execute_script(
            'return document.querySelector("main").dataset.versie'), 'nieuw')
        # Every file the page runs on came from the new version's cache.
        self.assertEqual(self.driver.execute_async_script(
            'const klaar = arguments[arguments.length - 1];'
            'caches.keys().then(namen => klaar(namen))'), ['versleping-nieuw'])
        self.assertEqual(self.reken(), ['465', '792'])


class Archief(unittest.TestCase):
    def test_tweeKeerGemaaktDezelfdeBytes(self):
        versie = re.search(r'versleping-web-([0-9.]+)\.tar\.gz$', ARCHIEF).group(1)
        site = tempfile.mkdtemp(prefix='versleping-site-')
        try:
            uitgepakt = pak_uit(ARCHIEF, site)
            uitkomsten = []
            for _ in range(2):
                uit = tempfile.mkdtemp(prefix='versleping-dist-', dir=site)
                subprocess.run(['bash', MAAK,
                                uitgepakt, uit, versie], check=True,
                               capture_output=True)
                uitkomsten.append([open(os.path.join(uit, f'versleping-web-{versie}{e}'), 'rb').read()
                                   for e in ('.tar.gz', '.zip')])
                time.sleep(1.1)  # a later second, which must not show
            self.assertEqual(uitkomsten[0], uitkomsten[1])
            with open(ARCHIEF, 'rb') as gemaakt:
                self.assertEqual(uitkomsten[0][0], gemaakt.read(), 'as make web-dist made it')
            # What the archive holds: one folder, the site, in byte order.
            with tarfile.open(fileobj=io.BytesIO(uitkomsten[0][0])) as archief:
                namen = archief.getnames()
            self.assertEqual(namen, sorted(namen))
            self.assertEqual({n.split('/')[0] for n in namen}, {f'versleping-web-{versie}'})
        finally:
            shutil.rmtree(site)


if __name__ == '__main__':
    unittest.main(verbosity=2)
