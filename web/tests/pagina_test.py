#!/usr/bin/python3
"""The page in Debian's headless Chromium, driven as a user drives it.

The test serves the built site itself, on 127.0.0.1, and stops the server
afterwards. Run: pagina_test.py <site folder> <axe.min.js> <tests/gevallen>
"""
import base64
import json
import re
import shutil
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from chromium import (browser, klembord, nieuwe_versie_genomen, open_pagina,
                      sta_klembord_toe, wacht_op_werker)
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

SITE, AXE, GEVALLEN = sys.argv[1], sys.argv[2], sys.argv[3]
del sys.argv[1:4]


def velden(regel):
    """A line of a shared table: fields between "|", a quoted one JSON."""
    uit, veld, in_tekst, i = [], '', False, 0
    while i < len(regel):
        c = regel[i]
        if in_tekst and c == '\\':
            veld += regel[i:i + 2]
            i += 2
            continue
        if c == '"':
            in_tekst = not in_tekst
        if c == '|' and not in_tekst:
            uit.append(veld)
            veld = ''
        else:
            veld += c
        i += 1
    uit.append(veld)
    return [json.loads(v.strip()) if v.strip().startswith('"') else v.strip() for v in uit]


def rekengevallen(soorten, taal):
    """The cases of these kinds in this language, with their line numbers."""
    with open(os.path.join(GEVALLEN, 'rekenen.txt'), encoding='utf-8') as tabel:
        for nummer, regel in enumerate(tabel, 1):
            if regel.strip() and not regel.lstrip().startswith('#'):
                v = velden(regel.strip())
                if v[0] in soorten and v[1] == taal:
                    yield nummer, v


TRAAG = 2


class Bestanden(http.server.SimpleHTTPRequestHandler):
    """The site's files, with the types a browser wants. Under /zonder-wasm/
    the same site for a browser without WebAssembly; under /kapot/ the site
    without its module, as when it cannot be loaded at all; under
    /oud-beleid/ the page with a policy that does not name its loader, as a
    server configured for an older version sends it; under /traag/ the site
    with the whole module (Zoek secties) arriving TRAAG seconds late; under
    /offline/ the page alone, every other file's connection closed with no
    answer, as a page kept by the browser reloaded with no connection; under
    /zonder/<name>,<name>/ the site without those files."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.mjs': 'text/javascript', '.js': 'text/javascript',
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

    def do_GET(self):
        for voorvoegsel in ('/zonder-wasm/', '/kapot/', '/oud-beleid/', '/traag/', '/offline/',
                            '/even-weg/'):
            if self.path.startswith(voorvoegsel):
                return self.variant(voorvoegsel, self.path[len(voorvoegsel):].split('?')[0])
        if self.path.startswith('/zonder/'):
            ontbrekend, _, naam = self.path[len('/zonder/'):].split('?')[0].partition('/')
            if naam in ontbrekend.split(','):
                return self.send_error(404)
            self.path = '/' + naam
        return super().do_GET()

    def variant(self, voorvoegsel, naam):
        if voorvoegsel == '/traag/' and naam.startswith('versleping-module.'):
            time.sleep(TRAAG)
        if voorvoegsel == '/kapot/' and naam.startswith(('versleping-module', 'versleping-rekenaars')):
            return self.send_error(404)
        # The whole module missing while the test says so, as on a
        # connection that drops for a while.
        if (voorvoegsel == '/even-weg/' and naam == 'versleping-module.mjs'
                and self.server.server_address in EVEN_WEG):
            return self.send_error(404)
        if voorvoegsel == '/offline/' and naam not in ('', 'index.html'):
            self.close_connection = True
            return None
        if naam == 'geen-wasm.js':
            return self.stuur(b'delete globalThis.WebAssembly;\n', 'text/javascript')
        if naam in ('', 'index.html'):
            with open(os.path.join(SITE, 'index.html'), 'rb') as bron:
                html = bron.read()
            if voorvoegsel == '/zonder-wasm/':
                html = html.replace(b'<script>', b'<script src="geen-wasm.js"></script>\n<script>', 1)
            if voorvoegsel == '/oud-beleid/':
                html = re.sub(rb" 'sha256-[^']*'", b'', html)
            return self.stuur(html, 'text/html')
        self.path = '/' + naam
        return super().do_GET()

    def stuur(self, inhoud, soort):
        self.send_response(200)
        self.send_header('Content-Type', soort)
        self.send_header('Content-Length', str(len(inhoud)))
        self.end_headers()
        self.wfile.write(inhoud)

    def log_message(self, *args):
        pass


EVEN_WEG = set()  # the servers whose /even-weg/ has no whole module now


class Server:
    """The site on a free port of 127.0.0.1."""

    def __init__(self):
        handler = functools.partial(Bestanden, directory=SITE)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.adres = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        self.draad = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.draad.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# One Chromium for each language, shared by the tests: starting one takes
# seconds, and each test has a window of its own, fresh, on a server of its
# own, with its origin's storage, caches and service workers cleared first.
# Started again where a test left it unusable.
BROWSERS = {}


def gedeelde_browser(taal):
    driver = BROWSERS.get(taal)
    if driver is not None:
        try:
            vorig = driver.current_window_handle
            driver.switch_to.new_window('window')
            nieuw = driver.current_window_handle
            driver.switch_to.window(vorig)
            driver.close()
            driver.switch_to.window(nieuw)
            # In front, with the focus, as a fresh browser's one window is.
            driver.execute_cdp_cmd('Page.bringToFront', {})
            driver.set_window_size(1100, 900)
            return driver
        except WebDriverException:
            try:
                driver.quit()
            except WebDriverException:
                pass
    BROWSERS[taal] = browser(taal)
    return BROWSERS[taal]


def sluit_browsers():
    for driver in BROWSERS.values():
        try:
            driver.quit()
        except WebDriverException:
            pass
    BROWSERS.clear()


class Pagina(unittest.TestCase):
    taal = 'nl-NL'

    def setUp(self):
        self.server = Server()
        self.driver = gedeelde_browser(self.taal)
        # A port an earlier test's server had makes the same origin again:
        # nothing of that test's is left for this one to find.
        self.driver.execute_cdp_cmd('Storage.clearDataForOrigin', {
            'origin': self.server.adres.rstrip('/'), 'storageTypes': 'all'})
        self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
        self.open()

    def tearDown(self):
        self.server.stop()

    # --- as a user ---

    def open(self, pad='', klaar='ja', geheel=True):
        open_pagina(self.driver, self.server.adres + pad, klaar, geheel)

    def el(self, id):
        return self.driver.find_element(By.ID, id)

    def kies(self, id, tekst):
        Select(self.el(id)).select_by_visible_text(tekst)

    def typ(self, id, tekst):
        veld = self.el(id)
        veld.clear()
        veld.send_keys(tekst)

    def druk(self, id):
        self.el(id).click()

    def waarden(self, *ids):
        return [self.el(id).get_property('value') for id in ids]

    def melding(self):
        """The open message: its title and text; None when none is open."""
        if not self.el('melding').get_property('open'):
            return None
        return self.el('meldingTitel').text, self.el('meldingTekst').get_property('textContent')

    def boven(self, hoek, diameter, afstand):
        self.kies('cmbHoek', hoek)
        self.kies('cmbDiameter', diameter)
        self.typ('txtHorVersleping', afstand)
        self.druk('cmdBereken')

    def zoek(self, afstand):
        """Zoek secties at 45 degrees and 200 mm for this shift."""
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '200')
        self.typ('txtHorVersleping', afstand)
        self.druk('cmdZoekSecties')

    def uitkomstBoven(self):
        return self.waarden('txtLengte', 'txtHoogte', 'txtA', 'txtB')

    def wachtOpWerker(self):
        wacht_op_werker(self.driver, self.server.adres)

    def actief(self):
        return self.driver.switch_to.active_element.get_attribute('id')

    def actiefNa(self, verwacht):
        """The focus once a closed dialog has handed it on: its close event,
        which says where, comes a moment after the dialog is gone."""
        try:
            WebDriverWait(self.driver, 5).until(lambda d: self.actief() == verwacht)
        except TimeoutException:
            pass
        return self.actief()


class Rekenen(Pagina):
    def test_begintoestand(self):
        self.assertEqual(self.waarden('cmbHoek', 'cmbDiameter', 'cmbHoek2', 'cmbDiameter2'),
                         ['', '', '', ''])
        self.assertFalse(self.el('cmbDiameter').is_enabled())
        self.assertFalse(self.el('cmbDiameter2').is_enabled())
        self.assertEqual(self.waarden('cmb1000', 'cmb500', 'cmb330', 'cmb200'), ['0'] * 4)
        opties = [o.text for o in Select(self.el('cmb200')).options]
        self.assertEqual(opties, [str(i) for i in range(11)])
        self.assertEqual(self.el('txtHorVersleping').get_attribute('inputmode'), 'decimal')
        for id in ('txtA', 'txtB', 'txtLengte', 'txtHoogte', 'txtVerHor', 'txtVerVerticaal'):
            self.assertIsNotNone(self.el(id).get_attribute('readonly'), id)

    def test_bovensteBerekening(self):
        gevallen = [  # angle, diameter, shift, results
            ('45', '200', '500', ['465', '792', '146', '96']),
            ('30', '150', '400', ['608', '935', '121', '71']),
            ('15', '125', '10', ['e', 'e', '121', '71']),
        ]
        for hoek, diameter, afstand, uitkomst in gevallen:
            self.boven(hoek, diameter, afstand)
            self.assertIsNone(self.melding())
            self.assertEqual(self.uitkomstBoven(), uitkomst)

    def test_diametersPerHoek(self):
        self.kies('cmbHoek', '45')
        self.assertTrue(self.el('cmbDiameter').is_enabled())
        self.assertEqual(len(Select(self.el('cmbDiameter')).options) - 1, 9)
        self.kies('cmbDiameter', '450')
        self.kies('cmbHoek', '15')
        self.assertEqual(self.el('cmbDiameter').get_property('value'), '')
        diameters = [o.text for o in Select(self.el('cmbDiameter')).options][1:]
        self.assertEqual(diameters, ['125', '150', '175', '200', '250'])

    def test_ondersteBerekening(self):
        self.kies('cmbHoek2', '15')
        self.kies('cmbDiameter2', '125')
        self.kies('cmb330', '1')
        self.kies('cmb200', '1')
        self.druk('cmdBereken2')
        self.assertIsNone(self.melding())
        self.assertEqual(self.waarden('txtVerHor', 'txtVerVerticaal'), ['159', '837'])
        # The lower calculator leaves the bends shown above as they were.
        self.assertEqual(self.waarden('txtA', 'txtB'), ['', ''])

    def test_meldingenInVolgordeEnFocusNaarHetVeld(self):
        verwacht = [('', '', '', 'Hoek invoeren', 'cmbHoek'),
                    ('45', '', '', 'Diameter invoeren', 'cmbDiameter'),
                    ('45', '200', '', 'Versleping invoeren', 'txtHorVersleping')]
        for hoek, diameter, afstand, tekst, veld in verwacht:
            if hoek:
                self.kies('cmbHoek', hoek)
            if diameter:
                self.kies('cmbDiameter', diameter)
            self.druk('cmdBereken')
            self.assertEqual(self.melding(), ('Let op!', tekst))
            self.assertEqual(self.actief(), 'meldingOk')
            ActionChains(self.driver).send_keys(Keys.ENTER).perform()
            self.assertIsNone(self.melding())
            self.assertEqual(self.actiefNa(veld), veld)
        self.assertEqual(self.uitkomstBoven(), ['', '', '', ''])

    def test_escapeSluitDeMelding(self):
        self.druk('cmdBereken2')
        self.assertEqual(self.melding(), ('Let op!', 'Hoek invoeren'))
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertIsNone(self.melding())
        self.assertEqual(self.actiefNa('cmbHoek2'), 'cmbHoek2')

    def test_getypteInvoerIsPlatteTekst(self):
        self.boven('45', '200', '<b>45</b>')
        self.assertEqual(self.melding(), (
            'Let op!', 'De lengte van de horizontale versleping "<b>45</b>" is geen geldig getal.'))
        self.assertEqual(self.driver.execute_script(
            'return document.querySelectorAll("#meldingTekst *").length'), 0)

    def test_allesKomtVanDeEigenServer(self):
        self.boven('45', '200', '500')
        bronnen = self.driver.execute_script(
            'return performance.getEntriesByType("resource").map(b => b.name)')
        self.assertTrue(bronnen)
        self.assertEqual([b for b in bronnen if not b.startswith(self.server.adres)], [])
        csp = self.driver.execute_script(
            'return document.querySelector("meta[http-equiv=Content-Security-Policy]").content')
        self.assertIn("default-src 'self'", csp)
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", csp)

    def test_voorDeEersteVerfAlleenWatZeNodigHeeft(self):
        # The loader stands in the page and asks for the script, the manifest
        # and the home screen's icon only once the form is painted: a request
        # before it would hold the largest text back on a slow phone.
        vroeg = self.driver.execute_script('''
            const verf = performance.getEntriesByName("first-contentful-paint")[0].startTime;
            return performance.getEntriesByType("resource")
              .filter(b => b.startTime < verf).map(b => new URL(b.name).pathname);''')
        self.assertEqual([b for b in vroeg if b not in ('/stijl.css', '/schets.svg')], [])
        later = self.driver.execute_script(
            'return performance.getEntriesByType("resource").map(b => new URL(b.name).pathname)')
        self.assertIn('/versleping.js', later)
        # Still an app to install: the browser finds the manifest, whole.
        manifest = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertTrue(manifest['url'].endswith('/manifest.webmanifest'), manifest['url'])
        self.assertEqual(manifest['errors'], [])
        self.assertIn('"name"', manifest['data'])

    def test_printenZonderUitkomstVraagtOmWaarden(self):
        self.druk('cmdPrinten')
        self.assertEqual(self.melding(), ('Let Op!', 'Voer waarden in'))


class MetKeuze(Pagina):
    """Reads Zoek secties' dialog and the lower calculator it fills."""

    def rijen(self):
        return [[td.text for td in tr.find_elements(By.TAG_NAME, 'td')]
                for tr in self.el('tblSecties').find_elements(By.CSS_SELECTOR, 'tbody tr')]

    def gekozen(self):
        return [tr.get_attribute('aria-selected')
                for tr in self.el('tblSecties').find_elements(By.CSS_SELECTOR, 'tbody tr')]

    def onder(self):
        return self.waarden('cmbHoek2', 'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330', 'cmb200',
                            'txtVerHor', 'txtVerVerticaal')

    def klikRij(self, rij):
        """Scrolled to, as a user scrolls to what is under the line at the
        foot, then clicked."""
        tr = self.el('tblSecties').find_elements(By.CSS_SELECTOR, 'tbody tr')[rij]
        self.driver.execute_script('arguments[0].scrollIntoView({block: "center"})', tr)
        tr.click()


class ZoekSecties(MetKeuze):
    def test_overnemenMetPijlEnEnter(self):
        self.zoek('1000')
        self.assertTrue(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.el('lblGewenst').text, 'Gewenste horizontale versleping: 1000 mm')
        koppen = [th.text for th in self.el('tblSecties').find_elements(By.TAG_NAME, 'th')]
        self.assertEqual(koppen, ['1000 mm', '500 mm', '330 mm', '200 mm', 'Secties',
                                  'Versleping (mm)', 'Afwijking (mm)', 'Hoogte (mm)'])
        self.assertEqual(self.rijen(), [['1', '0', '1', '0', '2', '1037', '+37', '1329'],
                                        ['0', '2', '1', '0', '3', '999', '-1', '1291']])
        self.assertEqual(self.gekozen(), ['true', 'false'])
        # The upper calculation shows its results as Bereken does.
        self.assertEqual(self.uitkomstBoven(), ['1172', '1292', '146', '96'])
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.gekozen(), ['false', 'true'])
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.onder(), ['45', '200', '0', '2', '1', '0', '999', '1291'])
        self.assertTrue(self.el('cmbDiameter2').is_enabled())

    def test_dubbelklikNeemtDieRijOver(self):
        self.zoek('1000')
        rij = self.el('tblSecties').find_elements(By.CSS_SELECTOR, 'tbody tr')[0]
        ActionChains(self.driver).double_click(rij).perform()
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.onder(), ['45', '200', '1', '0', '1', '0', '1037', '1329'])

    def test_annulerenEnEscapeNemenNietsOver(self):
        leeg = ['', '', '0', '0', '0', '0', '', '']
        self.zoek('1000')
        self.druk('cmdAnnuleren')
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.druk('cmdZoekSecties')
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.onder(), leeg)
        self.assertEqual(self.actiefNa('cmdZoekSecties'), 'cmdZoekSecties')

    def test_geenCombinatieGeeftDeMelding(self):
        self.zoek('0')
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.melding(), (
            'Let op!', 'Geen combinatie van secties komt binnen 50 mm van een versleping van 0 mm.\n'
            'Bij deze hoek en diameter geven 0 tot 10 secties van elke lengte een versleping van '
            '171 tot 13026 mm.'))


class Keuze(MetKeuze):
    """The choices in Zoek secties' dialog, with the mouse and keyboard."""

    def zetKeuzes(self, alleHoeken, hoogte, minstens, maxOver='', doorvoeren=''):
        """The choices as given, whatever the dialog kept from before."""
        if self.el('chkAlleHoeken').is_selected() != alleHoeken:
            self.druk('chkAlleHoeken')
        for id, tekst in [('txtBeschikbareHoogte', hoogte), ('txtMaxOver', maxOver),
                          ('txtDoorvoeren', doorvoeren)]:
            veld = self.el(id)
            veld.send_keys(Keys.CONTROL, 'a')
            veld.send_keys(Keys.BACKSPACE)
            if tekst:
                veld.send_keys(tekst)
        if self.el('chkMinstens').is_selected() != minstens:
            self.druk('chkMinstens')

    def tabel(self):
        onder = [regel.get_property('textContent')
                 for regel in (self.el('lblGeenOptie'), self.el('lblHoeken'))
                 if not regel.get_property('hidden') and regel.get_property('textContent')]
        return ['tabel', 'ongeldig' if self.el('lblHoogteOngeldig').text else 'geldig',
                ' '.join(onder), *[' '.join(rij) for rij in self.rijen()]]

    def onderdelen(self, lijst='lstBestellen'):
        return [li.get_property('textContent')
                for li in self.el(lijst).find_elements(By.TAG_NAME, 'li')]

    def opbouw(self):
        """What the build-up's fields, lines and lists say, as the shared
        table has it."""
        melding = self.el('lblOpbouwMelding')
        return ['opbouw', 'velden', self.el('lblMaxOverOngeldig').text,
                self.el('lblDoorvoerenOngeldig').text, self.el('lblRecht').text,
                self.el('lblOver').text,
                '' if melding.get_property('hidden') else melding.get_property('textContent'),
                *self.onderdelen('lstOpbouw'), 'bestellen', *self.onderdelen(), 'plan',
                self.kopieer() if self.el('cmdKopieren').is_enabled() else '']

    def klembord(self):
        return klembord(self.driver)

    def kopieer(self):
        self.druk('cmdKopieren')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGekopieerd').text)
        self.assertEqual(self.el('lblGekopieerd').text, 'Gekopieerd naar het klembord.')
        return self.klembord()

    def setUp(self):
        super().setUp()
        sta_klembord_toe(self.driver, self.server.adres)


# What the page's diameter lists offer: a diameter typed in on the desktop
# cannot be chosen here.
LIJSTDIAMETERS = {'125', '150', '175', '200', '250', '300', '350', '400', '450'}


class KeuzeZoalsDeTabel(Keuze):
    """Every choice case of the shared table in the browser's language,
    where its diameter is one the list offers."""

    def speel(self, gevallen):
        gespeeld = 0
        for nummer, (soort, _, toestand, *rest) in gevallen:
            pijl = rest.index('=>')
            invoer, verwacht = rest[:pijl], rest[pijl + 1:]
            hoek, diameter, afstand, alle, hoogte, minstens = invoer[:6]
            opbouw = invoer[6:8] if soort == 'opbouw' else ['', '']
            rij = int(invoer[-1]) - 1 if soort != 'kies' else -1
            if diameter not in LIJSTDIAMETERS:
                continue
            with self.subTest(regel=f'rekenen.txt:{nummer}'):
                self.kies('cmbHoek', toestand.removeprefix('gekozen='))
                self.kies('cmbDiameter', diameter)
                self.typ('txtHorVersleping', afstand)
                self.druk('cmdZoekSecties')
                self.zetKeuzes(alle == 'ja', hoogte, minstens == 'ja', *opbouw)
                if soort == 'kies':
                    gezien = self.tabel()
                elif soort == 'opbouw':
                    self.klikRij(rij)
                    gezien = self.opbouw()
                else:
                    self.klikRij(rij)
                    recht = self.el('lblRecht').text
                    rest = ['recht', recht, 'over', self.el('lblOver').text] if recht else []
                    gezien = ['bestellen', *rest, *self.onderdelen(), 'plan', self.kopieer()]
                self.druk('cmdAnnuleren')
                self.assertEqual(gezien, verwacht)
                gespeeld += 1
        self.assertGreater(gespeeld, 0)


class KeuzeNederlands(KeuzeZoalsDeTabel):
    taal = 'nl-NL'

    def test_elkGeval(self):
        self.speel(rekengevallen({'kies', 'bestel', 'opbouw'}, 'nl_NL'))


class KeuzeEngels(KeuzeZoalsDeTabel):
    taal = 'en-US'

    def test_elkGeval(self):
        self.speel(rekengevallen({'kies', 'bestel', 'opbouw'}, 'en_US'))


class KeuzeMetHetToetsenbord(Keuze):
    def test_geenCijferAfgesnedenNaastEenScrollbalk(self):
        """A narrow window whose scroll bar takes room, as a desktop's does:
        nine or ten columns with what is left over, none cut off."""
        self.driver.set_window_size(360, 640)
        self.open()
        self.boven('45', '150', '400')
        self.druk('cmdZoekSecties')
        for alle in (False, True):
            with self.subTest(alleHoeken=alle):
                self.zetKeuzes(alle, '2400', False, '', '1500-1700; 1600-1800')
                afgesneden = self.driver.execute_script(
                    'const m = document.querySelector("#dlgSecties .midden");'
                    'const rand = m.getBoundingClientRect().left + m.clientWidth + 0.5;'
                    'return [m.scrollHeight > m.clientHeight, [...document.querySelectorAll('
                    '"#tblSecties th, #tblSecties td")].filter(c => c.getBoundingClientRect()'
                    '.right > rand || c.scrollWidth > c.clientWidth + 1).map(c => c.textContent)];')
                self.assertEqual(afgesneden, [True, []])

    def test_alleHoekenHoogteMinstensEnOvernemen(self):
        self.zoek('1000')
        toets = lambda *t: ActionChains(self.driver).send_keys(*t).perform()

        def terug():
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
                .key_up(Keys.SHIFT).perform()
        self.assertEqual(self.actief(), 'tblSecties')
        # Back from the table: the passages, the leftover, Minstens, the
        # height, Alle hoeken.
        for _ in range(3):
            terug()
        self.assertEqual(self.actief(), 'chkMinstens')
        toets(Keys.SPACE)
        terug()
        toets('2x')
        self.assertEqual(self.el('lblHoogteOngeldig').text,
                         'Geen geldige hoogte: typ alleen cijfers, zonder mm.')
        toets(Keys.BACKSPACE, '.000')
        self.assertEqual(self.el('lblHoogteOngeldig').text, '')
        terug()
        toets(Keys.SPACE)
        self.assertTrue(self.el('chkAlleHoeken').get_property('checked'))
        koppen = [th.text for th in self.el('tblSecties').find_elements(By.TAG_NAME, 'th')]
        self.assertEqual(koppen[0], 'Hoek (°)')
        self.assertEqual([(r[0], r[5], r[6]) for r in self.rijen()], [
            ('45', '2', '1037'), ('30', '4', '1005'), ('45', '4', '1011'), ('30', '6', '1002'),
            ('45', '6', '1007'), ('30', '7', '1000'), ('45', '8', '1003')])
        for _ in range(5):
            toets(Keys.TAB)
        self.assertEqual(self.actief(), 'tblSecties')
        toets(Keys.ARROW_DOWN)
        self.assertEqual(self.onderdelen(), ['2 × bocht 30° Ø200',
                                             '1 × sectie 1000 mm Ø200, tussen de bochten',
                                             '1 × sectie 500 mm Ø200, tussen de bochten',
                                             '1 × sectie 330 mm Ø200, tussen de bochten',
                                             '1 × sectie 200 mm Ø200, tussen de bochten'])
        toets(Keys.TAB)
        self.assertEqual(self.actief(), 'cmdKopieren')
        toets(Keys.ENTER)  # a focused button does its own work
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGekopieerd').text)
        self.assertTrue(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.klembord(), (
            'Hoek: 30°\nDiameter: 200 mm\nGewenste horizontale versleping: 1000 mm\n'
            'Verkregen horizontale versleping: 1005 mm (afwijking +5 mm)\nHoogte: 1983 mm\n'
            'Beschikbare hoogte: 2000 mm\nMaximaal over: 50 mm\nRecht: geen\nOver: 17 mm\n'
            'Opbouw, van onder naar boven:\n'
            '1. bocht 30° Ø200 – naad op 226 mm\n'
            '2. sectie 1000 mm Ø200 tussen de bochten – naad op 1046 mm\n'
            '3. sectie 500 mm Ø200 tussen de bochten – naad op 1433 mm\n'
            '4. sectie 330 mm Ø200 tussen de bochten – naad op 1673 mm\n'
            '5. sectie 200 mm Ø200 tussen de bochten – naad op 1800 mm\n'
            '6. bocht 30° Ø200 – bovenkant op 1983 mm\n'
            'Bestellen:\n2 × bocht 30° Ø200\n1 × sectie 1000 mm Ø200, tussen de bochten\n'
            '1 × sectie 500 mm Ø200, tussen de bochten\n'
            '1 × sectie 330 mm Ø200, tussen de bochten\n'
            '1 × sectie 200 mm Ø200, tussen de bochten\n'))
        terug()
        self.assertEqual(self.actief(), 'tblSecties')
        toets(Keys.ENTER)
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        # The row's own angle, picked in the lower list as a user would.
        self.assertEqual(self.onder(), ['30', '200', '1', '1', '1', '1', '1005', '1983'])
        self.assertTrue(self.el('cmbDiameter2').is_enabled())
        self.assertEqual(len(Select(self.el('cmbDiameter2')).options) - 1, 9)
        self.assertEqual(self.uitkomstBoven(), ['1172', '1292', '146', '96'])

    def test_nietsOverZonderMeldingEnZonderOvernemen(self):
        self.zoek('1000')
        self.typ('txtBeschikbareHoogte', '1000')
        self.assertEqual(self.rijen(), [])
        self.assertEqual(self.el('lblGeenOptie').text, 'Geen combinatie past in een hoogte van '
                         '1000 mm. De laagste is 1291 mm hoog, bij 45°.')
        self.assertIsNone(self.melding())
        self.assertFalse(self.el('cmdOvernemen').is_enabled())
        self.assertFalse(self.el('cmdKopieren').is_enabled())
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertTrue(self.el('dlgSecties').get_property('open'))
        self.druk('cmdAnnuleren')
        self.assertEqual(self.onder(), ['', '', '0', '0', '0', '0', '', ''])

    def test_deKeuzesBlijvenOokNaHerladen(self):
        self.zoek('1000')
        self.zetKeuzes(True, '1500', True)
        rijen = self.rijen()
        self.druk('cmdAnnuleren')
        for opnieuw in (lambda: None, self.open):
            opnieuw()
            self.druk('cmdZoekSecties')
            self.assertTrue(self.el('chkAlleHoeken').get_property('checked'))
            self.assertTrue(self.el('chkMinstens').get_property('checked'))
            self.assertEqual(self.el('txtBeschikbareHoogte').get_property('value'), '1500')
            self.assertEqual(self.rijen(), rijen)
            self.druk('cmdAnnuleren')


class Terugzien(Keuze):
    """What was chosen in Zoek secties is what it shows again: the row taken
    over, on reopening, after a reload and in a link; Enter takes a row only
    from the table; a height that is not valid lets no plan out."""

    def overnemen(self):
        """At 45 degrees for 150 mm and 700 mm, with every angle and 3000 mm
        available, the first row, at 30 degrees, taken over."""
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '150')
        self.typ('txtHorVersleping', '700')
        self.druk('cmdZoekSecties')
        self.zetKeuzes(True, '3000', False)
        self.klikRij(0)
        self.druk('cmdOvernemen')
        self.assertEqual(self.onder()[:6], ['30', '150', '1', '0', '1', '0'])

    def gekozenRij(self):
        """The row selected, by its angle and counts."""
        return ' '.join(self.rijen()[self.gekozen().index('true')][:5])

    def test_heropenenHerladenEnEenAndereVersleping(self):
        self.overnemen()
        for opnieuw in (lambda: None, self.open):
            with self.subTest(herladen=opnieuw != (lambda: None)):
                opnieuw()
                self.druk('cmdZoekSecties')
                self.assertEqual(self.gekozenRij(), '30 1 0 1 0')
                self.assertEqual(self.onderdelen()[0], '2 × bocht 30° Ø150')
                self.druk('cmdAnnuleren')
        # The lower calculator changed by hand: no longer what was taken over.
        self.kies('cmb1000', '2')
        self.druk('cmdZoekSecties')
        self.assertEqual(self.gekozenRij(), '45 0 1 1 0')
        self.druk('cmdAnnuleren')
        self.kies('cmb1000', '1')
        self.druk('cmdZoekSecties')
        self.assertEqual(self.gekozenRij(), '30 1 0 1 0')
        self.druk('cmdAnnuleren')
        self.typ('txtHorVersleping', '701')
        self.druk('cmdZoekSecties')
        self.assertEqual(self.gekozenRij(), '45 0 1 1 0')
        self.assertEqual(self.onderdelen()[0], '2 × bocht 45° Ø150')

    def test_eenLinkDraagtDeRij(self):
        self.overnemen()
        self.druk('cmdDelen')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGedeeld').text)
        adres = self.driver.current_url
        self.assertIn('rij=30_1_0_1_0_45_150_700', adres)
        ander = browser(self.taal)
        try:
            open_pagina(ander, adres)
            ander.find_element(By.ID, 'cmdZoekSecties').click()
            rijen = ander.find_elements(By.CSS_SELECTOR, '#tblSecties tbody tr')
            gekozen = [r for r in rijen if r.get_attribute('aria-selected') == 'true']
            self.assertEqual(len(gekozen), 1)
            self.assertEqual([td.text for td in gekozen[0].find_elements(By.TAG_NAME, 'td')][:5],
                             ['30', '1', '0', '1', '0'])
        finally:
            ander.quit()

    def test_deOpbouwReistMee(self):
        """The leftover allowed and the passages come back on reopening,
        after a reload and in a link, and with them the same build-up."""
        self.zoek('1000')
        self.zetKeuzes(False, '2400,5', False, '20', '1500-1700')
        opbouw = self.onderdelen('lstOpbouw')
        self.assertGreater(len(opbouw), 3)
        self.druk('cmdAnnuleren')
        for opnieuw in (lambda: None, self.open):
            with self.subTest(herladen=opnieuw != (lambda: None)):
                opnieuw()
                self.druk('cmdZoekSecties')
                self.assertEqual([self.el(id).get_property('value') for id in
                                  ('txtBeschikbareHoogte', 'txtMaxOver', 'txtDoorvoeren')],
                                 ['2400,5', '20', '1500-1700'])
                self.assertEqual(self.onderdelen('lstOpbouw'), opbouw)
                self.druk('cmdAnnuleren')
        self.druk('cmdDelen')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGedeeld').text)
        adres = self.driver.current_url
        for deel in ('hoogte=2400.5', 'maxover=20', 'doorvoeren=1500-1700'):
            self.assertIn(deel, adres)
        ander = browser(self.taal)
        try:
            open_pagina(ander, adres)
            ander.find_element(By.ID, 'cmdZoekSecties').click()
            self.assertEqual([li.get_property('textContent') for li in
                              ander.find_elements(By.CSS_SELECTOR, '#lstOpbouw li')], opbouw)
        finally:
            ander.quit()

    def test_enterInElkVeldHoudtDeDialoogOpen(self):
        self.zoek('1000')
        self.typ('txtBeschikbareHoogte', '2000')
        for id in ('chkAlleHoeken', 'txtBeschikbareHoogte', 'chkMinstens', 'txtMaxOver',
                   'txtDoorvoeren', 'cmdKopieren'):
            with self.subTest(veld=id):
                self.el(id).send_keys(Keys.ENTER)
                self.assertTrue(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.el('txtBeschikbareHoogte').get_property('value'), '2000')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGekopieerd').text)
        self.assertEqual(self.onder(), ['', '', '0', '0', '0', '0', '', ''])
        self.el('tblSecties').send_keys(Keys.ENTER)
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.onder()[:6], ['45', '200', '1', '0', '1', '0'])

    def test_eenOngeldigeHoogteLaatGeenPlanGaan(self):
        self.zoek('1000')
        geenGetal = 'Geen geldige hoogte: typ alleen cijfers, zonder mm.'
        for hoogte, regel in (('2400 mm', geenGetal), ('hoog', geenGetal),
                              ('0', 'Geen geldige hoogte: typ een hoogte boven 0 mm.'),
                              ('2400', ''), ('', '')):
            with self.subTest(hoogte=hoogte):
                self.zetKeuzes(False, hoogte, False)
                self.assertEqual(self.el('lblHoogteOngeldig').text, regel)
                aan = [id for id in ('cmdKopieren', 'cmdPlanAfdrukken', 'cmdOvernemen')
                       if self.el(id).is_enabled()]
                self.assertEqual(aan, ['cmdOvernemen'] if regel else
                                 ['cmdKopieren', 'cmdPlanAfdrukken', 'cmdOvernemen'])

    def test_eenPlanDatNietPastBlijftHier(self):
        """700 mm at 45 degrees, 250 mm, in 1800 mm with a floor at
        900-1100: no build-up keeps it free. The offset may be taken over;
        the plan is not copied or printed, and the drawing shows why."""
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '250')
        self.typ('txtHorVersleping', '700')
        self.druk('cmdZoekSecties')
        self.typ('txtBeschikbareHoogte', '1800')
        self.typ('txtDoorvoeren', '900-1100')
        aan = [id for id in ('cmdKopieren', 'cmdPlanAfdrukken', 'cmdOvernemen')
               if self.el(id).is_enabled()]
        self.assertEqual(aan, ['cmdOvernemen'])
        self.assertIn('Kies een andere rij of hoek', self.el('lblOpbouwMelding').text)
        self.assertIn('de doorvoer 900-1100 mm blokkeert',
                      self.el('picOpbouw').get_attribute('aria-label'))
        self.assertIn('blokkeert: 900-1100 mm', self.el('picOpbouw').text)

    def test_geenNaadInEenGetypteVloer(self):
        """Typed in any order, and after a reload, the floor at 1500-1700 is
        in the plan, or there is no plan and its outputs are off."""
        def naden():
            uit = []
            for regel in self.onderdelen('lstOpbouw'):
                if 'naad op ' in regel:
                    uit.append(int(regel.split('naad op ')[1].split(' ')[0]))
            return uit

        def controleer(plan):
            aan = [id for id in ('cmdKopieren', 'cmdPlanAfdrukken') if self.el(id).is_enabled()]
            if not plan:
                self.assertEqual(self.onderdelen('lstOpbouw'), [])
                self.assertEqual(aan, [])
                self.assertTrue(self.el('lblOpbouwMelding').text.startswith(
                    'Geen opbouw: verbeter eerst'), self.el('lblOpbouwMelding').text)
                return
            self.assertEqual(aan, ['cmdKopieren', 'cmdPlanAfdrukken'])
            self.assertTrue(naden())
            for naad in naden():
                self.assertTrue(naad + 30 <= 1450 or naad >= 1750, naad)

        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '150')
        self.typ('txtHorVersleping', '400')
        self.druk('cmdZoekSecties')
        self.typ('txtDoorvoeren', '1500-1700; 2600-2800')
        self.typ('txtBeschikbareHoogte', '2400')
        controleer(True)
        self.typ('txtBeschikbareHoogte', '2400')
        controleer(True)
        self.druk('cmdAnnuleren')
        self.open()
        self.druk('cmdZoekSecties')
        self.assertEqual(self.waarden('txtBeschikbareHoogte', 'txtDoorvoeren'),
                         ['2400', '1500-1700; 2600-2800'])
        controleer(True)
        self.typ('txtDoorvoeren', '1500-1700; 2800-2600')
        controleer(False)
        self.typ('txtDoorvoeren', '1500-1700; 2600-2800')
        self.typ('txtBeschikbareHoogte', '2400 mm')
        controleer(False)
        # Heights of 100 m in full, in the list and in the drawing.
        self.typ('txtBeschikbareHoogte', '100000')
        self.typ('txtDoorvoeren', '2400-2650; 100000-100400')
        getoond = ' '.join(self.onderdelen('lstOpbouw')) + self.el('picOpbouw').text
        self.assertNotIn('E+', getoond)
        self.assertIn('beschikbaar 100000 mm', self.el('picOpbouw').text)

    def test_gekopieerdGaatBijDeVolgendeWijziging(self):
        self.zoek('1000')
        self.kopieer()
        self.typ('txtBeschikbareHoogte', '2000')
        self.assertEqual(self.el('lblGekopieerd').text, '')
        self.kopieer()
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.el('lblGekopieerd').text, '')

    def test_eenSchermlezerHoortDeRij(self):
        self.zoek('1000')
        self.typ('txtBeschikbareHoogte', '2000')
        tabel = self.el('tblSecties')
        self.driver.execute_script('arguments[0].focus()', tabel)
        self.assertEqual(tabel.get_attribute('role'), 'grid')
        for keer in range(2):
            rij = self.el(tabel.get_attribute('aria-activedescendant'))
            self.assertEqual(rij.get_attribute('aria-selected'), 'true')
            cellen = [td.text for td in rij.find_elements(By.TAG_NAME, 'td')]
            self.assertEqual(rij.accessible_name, [
                f'45°, 1 × 1000 mm, 1 × 330 mm, versleping 1037 mm, afwijking +37 mm, '
                f'hoogte 1329 mm, over {cellen[-1]} mm',
                f'45°, 2 × 500 mm, 1 × 330 mm, versleping 999 mm, afwijking −1 mm, '
                f'hoogte 1291 mm, over {cellen[-1]} mm'][keer])
            ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        rest = self.el('lblRecht').find_element(By.XPATH, '..')
        self.assertEqual(rest.get_attribute('aria-live'), 'polite')
        self.assertIn(self.el('lblOver').text, rest.text)

    def test_hetPlanHeetNaarZichZelf(self):
        self.zoek('1000')
        self.driver.execute_script(
            'window.print = () => { document.body.dataset.titel = document.title; };')
        self.druk('cmdPlanAfdrukken')
        self.assertEqual(self.driver.execute_script('return document.body.dataset.titel'),
                         'versleping-45-200-1000')
        self.driver.execute_script('dispatchEvent(new Event("afterprint"))')
        self.assertEqual(self.driver.title, 'Varenolit Versleping Dubbelwandig')


class Overzicht(MetKeuze):
    """Nothing on the page passes for what it is not: results marked once
    their inputs change, an "e" explained, the focus where the fault is."""

    def toets(self, *toetsen):
        ActionChains(self.driver).send_keys(*toetsen).perform()

    def verouderd(self, regel, uitkomst):
        """The mark as shown, as told to a screen reader, and whether its
        results look dimmed."""
        return self.driver.execute_script(
            'const [regel, uitkomst] = arguments;'
            'const veld = document.getElementById(uitkomst);'
            'const beschrijving = (veld.getAttribute("aria-describedby") || "").split(" ")'
            '  .map(id => document.getElementById(id).textContent).join(" ").trim();'
            'return [document.getElementById(regel).textContent, beschrijving,'
            '        getComputedStyle(veld).fontStyle];', regel, uitkomst)

    def test_enterInDeVerslepingRekent(self):
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '200')
        self.typ('txtHorVersleping', '500')
        self.toets(Keys.ENTER)
        self.assertIsNone(self.melding())
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])

    def test_bovenVerouderdTotDeVolgendeBerekening(self):
        niet = 'Niet bijgewerkt: druk op Bereken'
        self.boven('45', '200', '500')
        self.assertEqual(self.verouderd('lblNietBijgewerkt', 'txtA'), ['', '', 'normal'])
        self.assertEqual(self.verouderd('lblNietBijgewerkt', 'txtLengte')[1],
                         'Zichtbaar tussen de bochten: 465 mm; de secties samen minstens 518 mm '
                         'lang (elk telt 53 mm korter).')
        for wijzig in (lambda: self.kies('cmbDiameter', '250'),
                       lambda: self.el('txtHorVersleping').send_keys('0'),
                       lambda: self.kies('cmbHoek', '30')):
            with self.subTest():
                wijzig()
                self.assertEqual(self.verouderd('lblNietBijgewerkt', 'txtA'), [niet, niet, 'italic'])
                self.assertEqual(self.verouderd('lblNietBijgewerkt2', 'txtVerHor'),
                                 ['', '', 'normal'])
                self.boven('45', '200', '500')
                self.assertEqual(self.verouderd('lblNietBijgewerkt', 'txtA'), ['', '', 'normal'])
        # A refusal keeps the old results and the mark.
        self.typ('txtHorVersleping', 'abc')
        self.druk('cmdBereken')
        self.el('meldingOk').click()
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])
        self.assertEqual(self.verouderd('lblNietBijgewerkt', 'txtHoogte')[0], niet)

    def test_onderVerouderdTotDeVolgendeBerekening(self):
        self.kies('cmbHoek2', '45')
        self.kies('cmbDiameter2', '200')
        self.assertEqual(self.verouderd('lblNietBijgewerkt2', 'txtVerHor')[0], '')
        self.druk('cmdBereken2')
        for lijst in ('cmb1000', 'cmb500', 'cmb330', 'cmb200'):
            with self.subTest(lijst=lijst):
                self.kies(lijst, '1')
                self.assertEqual(self.verouderd('lblNietBijgewerkt2', 'txtVerVerticaal')[:2],
                                 ['Niet bijgewerkt: druk op Bereken'] * 2)
                self.druk('cmdBereken2')
                self.assertEqual(self.verouderd('lblNietBijgewerkt2', 'txtVerHor')[0], '')
        self.assertEqual(self.waarden('txtVerHor', 'txtVerVerticaal'), ['1457', '1749'])

    def test_eenEWordtUitgelegd(self):
        self.boven('45', '200', '50')
        self.assertEqual(self.uitkomstBoven(), ['e', 'e', '146', '96'])
        uitleg = ('e: versleping te klein voor 2 bochten van 45° Ø200; minstens 171 mm, '
                  'met 30° minstens 96 mm, met 15° minstens 50 mm.')
        self.assertEqual(self.el('lblUitleg').text, uitleg)
        self.assertIn(uitleg, self.verouderd('lblNietBijgewerkt', 'txtLengte')[1])
        stijl = lambda: self.driver.execute_script(
            'return getComputedStyle(document.getElementById("lblUitleg")).fontStyle')
        self.assertEqual(stijl(), 'normal')
        # Dimmed with the results once they are out of date.
        self.el('txtHorVersleping').send_keys('0')
        self.assertEqual(stijl(), 'italic')
        self.boven('45', '200', '171')
        self.assertEqual(self.uitkomstBoven(), ['0', '463', '146', '96'])
        self.assertEqual(stijl(), 'normal')
        self.assertEqual(self.el('lblUitleg').get_property('textContent'),
                         'Zichtbaar tussen de bochten: 0 mm; de bochten sluiten zonder sectie '
                         'op elkaar aan.')
        self.boven('45', '200', '-400')
        self.assertEqual(self.el('lblUitleg').text,
                         'e: de horizontale versleping is negatief; voer een positieve lengte in.')

    def test_naEenWeigeringMeteenTypen(self):
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '200')
        self.typ('txtHorVersleping', '5oo')
        self.toets(Keys.ENTER)
        self.assertEqual(self.melding()[1],
                         'De lengte van de horizontale versleping "5oo" is geen geldig getal.')
        self.toets(Keys.ENTER)
        self.assertIsNone(self.melding())
        self.assertEqual(self.actiefNa('txtHorVersleping'), 'txtHorVersleping')
        self.toets('500', Keys.ENTER)
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])
        # The lower calculator's faulty count, too.
        self.kies('cmbHoek2', '45')
        self.druk('cmdBereken2')
        self.toets(Keys.ENTER)
        self.assertEqual(self.actiefNa('cmbDiameter2'), 'cmbDiameter2')

    def test_alleHoekenEnEenHoogteHoudenDeRij(self):
        sta_klembord_toe(self.driver, self.server.adres)
        self.zoek('1000')
        self.toets(Keys.ARROW_DOWN)
        self.assertEqual(self.gekozen(), ['false', 'true'])
        # Back past the passages, the leftover, Minstens and the height.
        for _ in range(5):
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
                .key_up(Keys.SHIFT).perform()
        self.assertEqual(self.actief(), 'chkAlleHoeken')
        self.toets(Keys.SPACE)
        gekozen = lambda: [r for r, g in zip(self.rijen(), self.gekozen()) if g == 'true']
        self.assertEqual(gekozen(), [['45', '0', '2', '1', '0', '3', '999', '-1', '1291']])
        # Typed digit by digit, the height leaves nothing for a moment.
        self.toets(Keys.TAB, '5000')
        # The same row, now with what the build-up leaves over.
        self.assertEqual(gekozen(), [['45', '0', '2', '1', '0', '3', '999', '-1', '1291', '27']])
        # The row's own sections, and the fewest straight ones that leave at
        # most 50 of the 3709 mm left of 5000.
        self.assertEqual([li.text for li in self.el('lstBestellen').find_elements(
            By.TAG_NAME, 'li')], ['2 × bocht 45° Ø200',
                                  '2 × sectie 500 mm Ø200, tussen de bochten',
                                  '1 × sectie 330 mm Ø200, tussen de bochten',
                                  '2 × sectie 1000 mm Ø200', '4 × sectie 500 mm Ø200'])
        # Gone under a lower height: the first row of the angle picked.
        self.typ('txtBeschikbareHoogte', '1300')
        self.assertEqual(gekozen()[0][0], '45')

    def test_hetLabelBreektZoalsInHetVenster(self):
        teksten = self.driver.execute_script(
            'return ["txtHorVersleping", "txtVerVerticaal"].map(id => {'
            '  const l = document.querySelector(`label[for=${id}]`);'
            '  return [l.textContent, l.innerText]; });')
        self.assertEqual(teksten, [
            ['Lengte horizontale- versleping in mm:', 'Lengte horizontale-\nversleping in mm:'],
            ['Verticale    versleping in mm:', 'Verticale versleping in mm:']])

    def test_uitkomstenLezenAlsWaarden(self):
        self.boven('45', '200', '500')
        stijl = self.driver.execute_script(
            'const s = getComputedStyle(document.getElementById("txtLengte"));'
            'const l = getComputedStyle(document.querySelector("label[for=txtLengte]"));'
            'return [s.fontWeight, parseFloat(s.fontSize), parseFloat(l.fontSize), s.color,'
            '        s.backgroundColor];')
        gewicht, grootte, labelgrootte, kleur, achtergrond = stijl
        self.assertGreaterEqual(int(gewicht), 700)
        self.assertGreater(grootte, labelgrootte)
        self.assertGreaterEqual(contrast(kleur, achtergrond), 7)


def contrast(voor, achter):
    """WCAG contrast of two CSS rgb() colours."""
    def licht(css):
        r, g, b = (int(x) / 255 for x in re.findall(r'\d+', css)[:3])
        lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in (r, g, b)]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    a, b = sorted((licht(voor), licht(achter)), reverse=True)
    return (a + 0.05) / (b + 0.05)


class EenLinkEenmaal(Pagina):
    """A link fills the page once; later work is kept, never the link's."""

    def test_wijzigenHerladenEnHetGewoneAdres(self):
        self.open('?hoek=45&diameter=200&versleping=1500.5&hoek2=45&diameter2=200&n1000=1')
        self.assertEqual(self.waarden('txtHorVersleping', 'cmb1000'), ['1500,5', '1'])
        self.assertEqual(self.driver.current_url, self.server.adres)
        self.typ('txtHorVersleping', '800')
        self.kies('cmb1000', '2')
        self.open()
        self.assertEqual(self.waarden('txtHorVersleping', 'cmb1000'), ['800', '2'])
        self.driver.refresh()
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script('return document.body.dataset.klaar') == 'ja')
        self.assertEqual(self.waarden('txtHorVersleping', 'cmb1000'), ['800', '2'])

    def test_deLinkWordtBewaardVoorHetAdresSchoon(self):
        self.typ('txtHorVersleping', '500')
        self.open('?hoek=45&diameter=150&versleping=700')
        self.assertEqual(self.waarden('txtHorVersleping'), ['700'])
        self.driver.refresh()
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script('return document.body.dataset.klaar') == 'ja')
        self.assertEqual(self.waarden('txtHorVersleping'), ['700'])

    def test_naDelenVolgtHetAdresDeInvoer(self):
        sta_klembord_toe(self.driver, self.server.adres)
        self.boven('45', '200', '1500,5')
        self.druk('cmdDelen')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGedeeld').text)
        self.assertIn('versleping=1500.5', self.driver.current_url)
        self.typ('txtHorVersleping', '900')
        self.assertIn('versleping=900', self.driver.current_url)
        self.driver.refresh()
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script('return document.body.dataset.klaar') == 'ja')
        self.assertEqual(self.waarden('txtHorVersleping'), ['900'])


class OntbrekendeBestanden(Pagina):
    """Any file the page needs that does not arrive: the Dutch alert, and
    the buttons stay off."""

    def test_elkEigenBestand(self):
        for ontbrekend in ('versleping.js', 'versleping-rekenaars.mjs,versleping-module-js.mjs',
                           'versleping-rekenaars.wasm,versleping-module-js.mjs'):
            with self.subTest(ontbrekend=ontbrekend):
                self.open(f'zonder/{ontbrekend}/', klaar='nee')
                fout = self.el('startFout')
                self.assertTrue(fout.is_displayed())
                self.assertEqual(fout.get_attribute('role'), 'alert')
                aan = self.driver.execute_script(
                    'return [...document.querySelectorAll("main button")]'
                    '.filter(k => !k.disabled).map(k => k.id)')
                self.assertEqual(aan, [])

    def test_zonderVerbindingZegtHetDat(self):
        self.open('offline/', klaar='nee')
        fout = self.el('geenVerbinding')
        self.assertTrue(fout.is_displayed())
        self.assertEqual(fout.get_attribute('role'), 'alert')
        self.assertIn('Geen verbinding', fout.text)
        self.assertFalse(self.el('startFout').is_displayed())
        # What is typed stays in the form.
        self.el('txtHorVersleping').send_keys('400')
        self.assertEqual(self.el('txtHorVersleping').get_attribute('value'), '400')

    def test_eenTegengehoudenLaderZegtDeStijlHetNaEenPoos(self):
        self.driver.get(self.server.adres + 'oud-beleid/')
        fout = self.el('startFout')
        self.assertFalse(fout.is_displayed())
        WebDriverWait(self.driver, 10).until(lambda d: fout.is_displayed())
        self.assertEqual(fout.get_attribute('role'), 'alert')
        # Never on a page that started, however long it stays.
        self.open()
        time.sleep(6)
        self.assertFalse(self.el('startFout').is_displayed())

    def test_zonderWebAssemblyBestandRekentDeTerugval(self):
        self.open('zonder/versleping-rekenaars.wasm/')
        self.assertTrue(self.el('startFout').get_property('hidden'))
        self.boven('45', '200', '500')
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])


class TweeDelen(Keuze):
    """The page starts on the calculators alone; the whole module, with Zoek
    secties, follows at the user's first touch and takes over where the
    calculators are."""

    def bronnen(self):
        return self.driver.execute_script(
            'return performance.getEntriesByType("resource").map(b => new URL(b.name).pathname)')

    def test_eerstDeRekenaarsDanDeRestBijHetEersteGebruik(self):
        self.open(geheel=False)
        time.sleep(1.5)
        bronnen = self.bronnen()
        self.assertIn('/versleping-rekenaars.wasm', bronnen)
        self.assertNotIn('/versleping-module.wasm', bronnen)
        self.assertNotIn('/versleping-module.mjs', bronnen)
        self.kies('cmbHoek', '45')
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script('return document.body.dataset.geheel') == 'ja')
        self.assertIn('/versleping-module.wasm', self.bronnen())
        self.zoek('1000')
        self.assertTrue(self.el('dlgSecties').get_property('open'))

    def test_eenTraagGeladenModuleNeemtOverWaarDeRekenaarsZijn(self):
        """A press of Zoek secties before the whole module is in: the
        dialog opens once it is, on the row a link brought and with the
        angle picked on the calculators; a second press opens nothing more."""
        self.open('traag/?hoek2=30&diameter2=150&n1000=1&n500=0&n330=1&n200=0'
                  '&alle=ja&hoogte=3000&rij=30_1_0_1_0_45_150_700', geheel=False)
        self.assertIsNone(self.driver.execute_script('return document.body.dataset.geheel'))
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '150')
        self.typ('txtHorVersleping', '700')
        # Each time the table is filled: once for the two presses.
        self.driver.execute_script(
            'window.gevuld = 0; new MutationObserver((r) => { window.gevuld += r.filter('
            '  (m) => m.addedNodes.length).length; })'
            '.observe(document.querySelector("#tblSecties tbody"), { childList: true });')
        self.druk('cmdZoekSecties')
        self.druk('cmdZoekSecties')
        WebDriverWait(self.driver, TRAAG + 10).until(
            lambda d: self.el('dlgSecties').get_property('open'))
        time.sleep(0.5)
        self.assertIsNone(self.melding())
        self.assertEqual(self.driver.execute_script('return window.gevuld'), 1)
        self.assertEqual(self.gekozen().count('true'), 1)
        rij = self.gekozen().index('true')
        self.assertEqual(self.rijen()[rij][:5], ['30', '1', '0', '1', '0'])
        # One dialog for the two presses: a key moves the row once.
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.gekozen().index('true'), rij + 1)
        self.druk('cmdAnnuleren')
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.uitkomstBoven(), ['748', '992', '146', '96'])

    def test_eenMisluktLadenWordtBijDeVolgendeZoekSectiesOverGedaan(self):
        """The whole module missing for a while: Zoek secties says so; once
        it is there again, the next press loads it and opens, no reload."""
        EVEN_WEG.add(self.server.httpd.server_address)
        self.addCleanup(EVEN_WEG.discard, self.server.httpd.server_address)
        self.open('even-weg/', geheel=False)
        self.zoek('1000')
        WebDriverWait(self.driver, 10).until(lambda d: self.melding())
        self.assertEqual(self.melding()[0], 'Let op!')
        self.druk('meldingOk')
        EVEN_WEG.discard(self.server.httpd.server_address)
        self.druk('cmdZoekSecties')
        WebDriverWait(self.driver, 10).until(
            lambda d: self.el('dlgSecties').get_property('open') or self.melding())
        self.assertIsNone(self.melding())
        self.assertEqual(self.rijen()[0][:4], ['1', '0', '1', '0'])

    def test_zonderDeHeleModuleZegtZoekSectiesHetEnBlijftDeRestStaan(self):
        self.open('zonder/versleping-module.mjs/', geheel=False)
        self.boven('45', '200', '500')
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])
        self.typ('txtHorVersleping', '1000')
        self.druk('cmdZoekSecties')
        WebDriverWait(self.driver, 10).until(lambda d: self.melding())
        self.assertEqual(self.melding(), ('Let op!', 'Zoek secties kon niet worden geladen. '
                                          'Controleer de verbinding en probeer het opnieuw.'))
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])
        self.kies('cmbHoek2', '45')
        self.kies('cmbDiameter2', '200')
        self.kies('cmb1000', '1')
        self.druk('cmdBereken2')
        self.assertEqual(self.waarden('txtVerHor', 'txtVerVerticaal'), ['841', '1133'])


class PlanOpPapier(Keuze):
    """Plan afdrukken prints the plan alone, one A4 page in portrait; the
    browser's "Save as PDF" makes the PDF of it."""

    def afdruk(self):
        """The page printed to PDF as it stands when Plan afdrukken asks for
        it (the browser's print dialog cannot be driven): its page count
        and its text."""
        self.driver.execute_script('window.print = () => { document.body.dataset.afdruk = "ja"; }')
        self.druk('cmdPlanAfdrukken')
        self.assertEqual(self.driver.execute_script('return document.body.dataset.afdruk'), 'ja')
        pdf = base64.b64decode(self.driver.execute_cdp_cmd('Page.printToPDF', {
            'preferCSSPageSize': True})['data'])
        with tempfile.NamedTemporaryFile(suffix='.pdf') as bestand:
            bestand.write(pdf)
            bestand.flush()
            info = subprocess.run(['pdfinfo', bestand.name], capture_output=True, text=True,
                                  check=True).stdout
            tekst = subprocess.run(['pdftotext', bestand.name, '-'], capture_output=True,
                                   text=True, check=True).stdout
            self.woorden = subprocess.run(['pdftotext', '-bbox', bestand.name, '-'],
                                          capture_output=True, text=True, check=True).stdout
        return info, tekst

    def test_alleenHetPlan(self):
        self.zoek('1000')
        self.zetKeuzes(False, '4546', False)
        self.assertEqual(self.el('lblRecht').text, 'Recht: 1 × 1000 mm + 5 × 500 mm')
        self.assertEqual(self.el('lblOver').text, 'Over: 35 mm')
        info, tekst = self.afdruk()
        self.assertRegex(info, r'Pages:\s+1\n')
        self.assertRegex(info, r'Page size:\s+594.96 x 841.92 pts \(A4\)')
        for regel in ('Versleping: plan', 'Hoek: 45°', 'Beschikbare hoogte: 4546 mm',
                      'Recht: 1 × 1000 mm + 5 × 500 mm', 'Over: 35 mm',
                      '1 × sectie 1000 mm Ø200, tussen de bochten', '5 × sectie 500 mm Ø200',
                      'rechte secties tellen 53 mm korter', 'A: 146 mm',
                      'Secties tussen de bochten, zichtbaar: 1224 mm',
                      # on the drawing's dimension lines
                      'versleping 1037 mm', 'hoogte 1329 mm', 'beschikbaar 4546 mm'):
            self.assertIn(regel, tekst)
        for elders in ('Hoek in graden:', 'Overnemen', 'Alle hoeken'):
            self.assertNotIn(elders, tekst)

    def test_elkeNaadOpPapier(self):
        """Every piece with its joint height, from a few metres to the most
        a height may be, in type of at least 8 pt: a long build-up runs on to
        a second page rather than shrinking."""
        for hoogte, doorvoeren in [('4546', '1500-1700'), ('100000', '2400-2650; 5100-5400'),
                                   ('150000', '2400-2650; 5100-5400')]:
            with self.subTest(hoogte=hoogte):
                self.zoek('1000')
                self.zetKeuzes(False, hoogte, False, '', doorvoeren)
                stukken = self.onderdelen('lstOpbouw')
                self.assertGreater(len(stukken), 5)
                info, tekst = self.afdruk()
                self.druk('cmdAnnuleren')
                self.assertRegex(info, r'Pages:\s+1\n' if hoogte == '4546' else r'Pages:\s+[23]\n')
                gelezen = ' '.join(tekst.split())
                for stuk in stukken:
                    self.assertIn(stuk, gelezen)
                # A word's box is the face's height, a little more than its size.
                hoogten = [float(onder) - float(boven) for boven, onder in re.findall(
                    r'yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">naad</word>', self.woorden)]
                self.assertGreaterEqual(len(hoogten), len(stukken) - 1)
                self.assertGreaterEqual(min(hoogten), 8)


    def test_elkeVolgendePaginaMetKop(self):
        """A plan of more than one page: each after the first headed by the
        job and its number, the reference written as typed."""
        self.zoek('1000')
        self.zetKeuzes(False, '150000', False, '', '2400-2650; 5100-5400')
        self.typ('txtReferentie', 'Fam. "Jansen" \\ 2')
        info, tekst = self.afdruk()
        aantal = int(re.search(r'Pages:\s+(\d+)', info)[1])
        self.assertGreaterEqual(aantal, 2)
        paginas = [' '.join(p.split()) for p in tekst.split('\f')[:aantal]]
        self.assertNotIn('pagina 1 van', paginas[0])
        for nummer, pagina in enumerate(paginas[1:], start=2):
            self.assertIn(f'pagina {nummer} van {aantal}', pagina)
            self.assertIn('Fam. "Jansen" \\ 2 \u2013 Versleping: plan', pagina)

# What is wrong with a drawing's labels as the browser drew them (see
# labels.mjs, which the tests in the other engines run too).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'labels.mjs'),
          encoding='utf-8') as bron:
    LABELS_GETEKEND = ('return (' + bron.read().split('export ', 1)[1] +
                       ').apply(null, arguments);')

# The drawings the rules' own test draws, in the page's diameters, and 150 m
# with six floors.
LABELGEVALLEN = [
    ('45', '150', '400', '2400', '1500-1700'),
    ('45', '250', '700', '1800', '900-1100'),
    ('30', '200', '1000', '6000', '2400-2650; 5100-5400'),
    ('15', '125', '150', '2400', '1500-1700'),
    ('15', '125', '150', '1500', ''),
    ('45', '150', '400', '150000',
     '2400-2650; 5100-5400; 30000-30300; 60000-60300; 90000-90300; 120000-120300'),
]


def woorden_over_elkaar(woorden):
    """Each pair of words, page by page of pdftotext -bbox, whose boxes
    overlap."""
    uit = []
    for nummer, pagina in enumerate(woorden.split('<page ')[1:], start=1):
        vakken = [(float(a), float(b), float(c), float(d), t) for a, b, c, d, t in re.findall(
            r'xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<',
            pagina)]
        for i, v in enumerate(vakken):
            for w in vakken[:i]:
                if v[0] + 0.1 < w[2] and w[0] < v[2] - 0.1 and v[1] + 0.1 < w[3] and w[1] < v[3] - 0.1:
                    uit.append(f'page {nummer}: {v[4]} over {w[4]}')
    return uit


class LabelsZoalsGetekend(Keuze):
    """The drawing's labels as the browser draws them, in the dialog at a
    desktop's and a phone's width and on paper: none over another or the
    pipe, none cut by the drawing's edge."""

    afdruk = PlanOpPapier.afdruk

    def getekend(self, waar, los=False):
        """What is wrong with the drawing's labels, once it is laid out."""
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script(LABELS_GETEKEND, waar, los) != ['not laid out'])
        return self.driver.execute_script(LABELS_GETEKEND, waar, los)

    def toon(self, hoek, diameter, afstand, hoogte, doorvoeren):
        self.kies('cmbHoek', hoek)
        self.kies('cmbDiameter', diameter)
        self.typ('txtHorVersleping', afstand)
        self.druk('cmdZoekSecties')
        self.zetKeuzes(False, hoogte, False, '', doorvoeren)
        beschikbaar = f'beschikbaar {hoogte} mm'
        WebDriverWait(self.driver, 5).until(
            lambda d: beschikbaar in self.el('picOpbouw').get_property('textContent'))

    def test_opHetScherm(self):
        self.addCleanup(self.driver.set_window_size, 1100, 900)
        for breedte, hoogte in [(1100, 900), (360, 740)]:
            self.driver.set_window_size(breedte, hoogte)
            for geval in LABELGEVALLEN:
                with self.subTest(breedte=breedte, geval=geval):
                    self.toon(*geval)
                    try:
                        self.assertEqual(self.getekend('#picOpbouw'), [])
                    finally:
                        self.druk('cmdAnnuleren')

    def test_opPapier(self):
        for geval in LABELGEVALLEN:
            with self.subTest(geval=geval):
                self.toon(*geval)
                try:
                    if not self.el('cmdPlanAfdrukken').is_enabled():
                        continue
                    self.afdruk()
                    self.assertEqual(woorden_over_elkaar(self.woorden), [])
                    self.assertEqual(self.getekend('#planTekening', los=True), [])
                finally:
                    self.druk('cmdAnnuleren')


WERKEN = os.path.abspath(os.path.join(GEVALLEN, 'werken'))
VOORBEELD = 'https://example.nl/versleping/'


def werknamen():
    return sorted(n[:-len('.versleping')] for n in os.listdir(WERKEN) if n.endswith('.versleping'))


def lees_werk(naam, soort):
    with open(os.path.join(WERKEN, f'{naam}.{soort}'), encoding='utf-8') as bestand:
        return bestand.read()


def qr_op_papier(driver):
    """The page printed to PDF as it stands, its first page at 150 dpi read
    as a phone reads a QR code: the text it holds, or ''."""
    pdf = base64.b64decode(driver.execute_cdp_cmd('Page.printToPDF', {
        'preferCSSPageSize': True})['data'])
    with tempfile.TemporaryDirectory() as map:
        pad = os.path.join(map, 'plan.pdf')
        with open(pad, 'wb') as bestand:
            bestand.write(pdf)
        subprocess.run(['pdftoppm', '-r', '150', '-png', '-f', '1', '-l', '1', pad,
                        os.path.join(map, 'pagina')], check=True)
        gelezen = subprocess.run(['zbarimg', '-q', '--raw', os.path.join(map, 'pagina-1.png')],
                                 capture_output=True, text=True)
        tekst = subprocess.run(['pdftotext', pad, '-'], capture_output=True, text=True,
                               check=True).stdout
        return gelezen.stdout.strip(), tekst


class Werken(Keuze):
    """A job as a file and a link: what the desktop writes opens here to the
    same lines, and what this page writes is what the desktop writes."""

    def setUp(self):
        super().setUp()
        self.downloads = tempfile.mkdtemp(prefix='versleping-downloads-')
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': self.downloads})

    def tearDown(self):
        shutil.rmtree(self.downloads, ignore_errors=True)
        super().tearDown()

    def kiesBestand(self, pad):
        """The file picked in Werk openen's file chooser, as the browser
        hands it to the page."""
        invoer = self.el('bestandWerk')
        self.driver.execute_script('arguments[0].hidden = false', invoer)
        invoer.send_keys(pad)
        self.driver.execute_script('arguments[0].hidden = true', invoer)

    def zoals(self):
        """What Zoek secties shows of the plan, as the shared table has it."""
        regels = self.onderdelen('lstOpbouw')
        uit = ''.join(r + '\n' for r in regels)
        for id in ('lblRecht', 'lblOver', 'lblOpbouwMelding'):
            uit += self.el(id).get_property('textContent') + '\n'
        return uit

    def openVanuitZoekSecties(self, pad):
        """Zoek secties open on another job, then Werk openen: it opens
        again on the job picked."""
        self.zoek('1000')
        vorige = self.zoals()
        self.kiesBestand(pad)
        WebDriverWait(self.driver, 10).until(
            lambda d: self.el('dlgSecties').get_property('open') and self.zoals() != vorige)

    def test_elkWerkReistHeel(self):
        for naam in werknamen():
            with self.subTest(naam=naam):
                verwacht = lees_werk(naam, 'opbouw')
                # On the page the job before left: opening replaces it all.
                self.openVanuitZoekSecties(os.path.join(WERKEN, f'{naam}.versleping'))
                self.assertEqual(self.zoals(), verwacht)
                # Saved again: the same bytes as the desktop writes.
                for oud in os.listdir(self.downloads):
                    os.remove(os.path.join(self.downloads, oud))
                self.druk('cmdWerkOpslaan')
                WebDriverWait(self.driver, 10).until(lambda d: [
                    n for n in os.listdir(self.downloads) if n.endswith('.versleping')])
                gemaakt = [n for n in os.listdir(self.downloads) if n.endswith('.versleping')][0]
                with open(os.path.join(self.downloads, gemaakt), encoding='utf-8') as bestand:
                    self.assertEqual(bestand.read(), lees_werk(naam, 'versleping'))
                # Its link is the desktop's, on this page's address.
                self.druk('cmdAnnuleren')
                self.druk('cmdDelen')
                koppeling = lees_werk(naam, 'koppeling').strip()
                self.assertEqual(self.driver.current_url.replace(self.server.adres, VOORBEELD),
                                 koppeling)
                # And the desktop's link opens here to the same lines.
                self.open(koppeling[len(VOORBEELD):])
                self.assertIsNone(self.melding())
                self.druk('cmdZoekSecties')
                self.assertEqual(self.zoals(), verwacht)
                self.druk('cmdAnnuleren')

    def test_eenWerkInZoekSectiesToontHetVanBoven(self):
        """Another row chosen and the dialog scrolled to its foot; a job
        opened shows its own row, title and shift, from the top, the focus
        on the table, as if the dialog had been opened on it."""
        self.zoek('1000')
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN).perform()
        self.driver.execute_script(
            'const m = document.querySelector("#dlgSecties .midden"); m.scrollTop = m.scrollHeight;')
        self.kiesBestand(os.path.join(WERKEN, 'gids-2.versleping'))
        WebDriverWait(self.driver, 10).until(lambda d: self.zoals() == lees_werk('gids-2', 'opbouw'))
        self.assertTrue(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.driver.execute_script(
            'return document.querySelector("#dlgSecties .midden").scrollTop'), 0)
        self.assertEqual(self.actief(), 'tblSecties')
        self.assertIn(self.el('txtHorVersleping').get_property('value'),
                      self.el('lblGewenst').text)
        # Taken over: the row the table shows chosen, the job's.
        koppen = [th.get_property('textContent') for th in
                  self.el('tblSecties').find_elements(By.TAG_NAME, 'th')]
        eerste = koppen.index('1000 mm')
        gekozen = [td.text for td in self.el('tblSecties').find_elements(
            By.CSS_SELECTOR, 'tr[aria-selected="true"] td')][eerste:eerste + 4]
        self.druk('cmdOvernemen')
        self.assertFalse(self.el('dlgSecties').get_property('open'))
        self.assertEqual(self.waarden('cmb1000', 'cmb500', 'cmb330', 'cmb200'), gekozen)

    def test_eenWerkZonderVerslepingSluitZoekSecties(self):
        """A job with nothing for the upper calculator has no plan: the
        dialog closes on the job's fields, with no message."""
        map = tempfile.mkdtemp(prefix='versleping-onder-')
        self.addCleanup(shutil.rmtree, map, True)
        pad = os.path.join(map, 'onder.versleping')
        werk = json.loads(lees_werk('gids-1', 'versleping'))
        werk.update(hoek=None, diameter=None, versleping=None, hoek2=45, diameter2=200,
                    n1000=1, n500=0, n330=0, n200=0)
        with open(pad, 'w', encoding='utf-8') as bestand:
            json.dump(werk, bestand)
        self.zoek('1000')
        self.kiesBestand(pad)
        WebDriverWait(self.driver, 10).until(
            lambda d: not self.el('dlgSecties').get_property('open'))
        self.assertIsNone(self.melding())
        self.assertEqual(self.waarden('cmbHoek', 'txtHorVersleping', 'cmbHoek2', 'cmb1000'),
                         ['', '', '45', '1'])

    def test_vanPapierNaarDeTelefoon(self):
        """The printed plan's QR code, read back, opens the same plan."""
        self.open()
        self.openVanuitZoekSecties(os.path.join(WERKEN, 'gids-2.versleping'))
        verwacht = self.zoals()
        self.driver.execute_script('window.print = () => { document.body.dataset.afdruk = "ja"; }')
        self.druk('cmdPlanAfdrukken')
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script('return document.body.dataset.afdruk') == 'ja')
        gelezen, tekst = qr_op_papier(self.driver)
        self.assertTrue(gelezen.startswith(self.server.adres + '?hoek=45&diameter=150'), gelezen)
        self.assertIn('Fam. Jansen, Dorpsstraat 1', tekst)
        self.druk('cmdAnnuleren')
        self.driver.execute_script('localStorage.clear()')
        self.driver.get(gelezen)
        open_pagina(self.driver, gelezen)
        self.druk('cmdZoekSecties')
        self.assertEqual(self.zoals(), verwacht)
        self.assertEqual(self.el('txtReferentie').get_property('value'), 'Fam. Jansen, Dorpsstraat 1')

    def test_vanHetPapierVanHetVensterNaarDeTelefoon(self):
        """The window's printed plan (its PDF, made without a window), its QR
        code read back, opens here on the same plan."""
        programma = os.environ.get('VERSLEPING_PROGRAMMA', '')
        if not os.access(programma, os.X_OK):
            self.skipTest('the desktop program is not built (make build)')
        with tempfile.TemporaryDirectory() as map:
            pdf = os.path.join(map, 'plan.pdf')
            omgeving = {**os.environ, 'HOME': map, 'XDG_CONFIG_HOME': map, 'LC_ALL': 'nl_NL.UTF-8'}
            for naam in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
                omgeving.pop(naam, None)
            subprocess.run([programma, '--webadres', self.server.adres, '--pdf', pdf,
                            os.path.join(WERKEN, 'hoog.versleping')], env=omgeving, check=True)
            subprocess.run(['pdftoppm', '-r', '150', '-png', '-f', '1', '-l', '1', pdf,
                            os.path.join(map, 'pagina')], check=True)
            gelezen = subprocess.run(['zbarimg', '-q', '--raw', os.path.join(map, 'pagina-1.png')],
                                     capture_output=True, text=True).stdout.strip()
        self.assertTrue(gelezen.startswith(self.server.adres + '?'), gelezen)
        open_pagina(self.driver, gelezen)
        self.druk('cmdZoekSecties')
        self.assertEqual(self.zoals(), lees_werk('hoog', 'opbouw'))

    def test_watGeenWerkIsVeranderdNiets(self):
        goed = lees_werk('gids-1', 'versleping')
        gevallen = [
            ('leeg', b'', 'Het bestand is leeg'),
            ('geen JSON', b'<html></html>', 'geen JSON'),
            ('afgebroken', goed[:60].encode(), 'onvolledig'),
            ('ander JSON', b'{"naam": "x"}', 'ander soort JSON'),
            ('nieuwer', goed.replace('"versie": 1', '"versie": 3').encode(), 'formaat 3'),
            ('hoek', goed.replace('"hoek": 45', '"hoek": 60').encode(), 'de hoek 60°'),
            ('10 MB', b' ' * (10 * 1024 * 1024), 'te groot'),
        ]
        map = tempfile.mkdtemp(prefix='versleping-slecht-')
        self.addCleanup(shutil.rmtree, map, True)
        self.zoek('1000')
        self.zetKeuzes(False, '4546', False)
        velden = ('cmbHoek', 'cmbDiameter', 'txtHorVersleping', 'txtBeschikbareHoogte',
                  'txtLengte', 'txtDoorvoeren')
        voor = self.waarden(*velden), self.zoals()
        for naam, inhoud, reden in gevallen:
            with self.subTest(naam=naam):
                pad = os.path.join(map, naam.replace(' ', '-') + '.versleping')
                with open(pad, 'wb') as bestand:
                    bestand.write(inhoud)
                self.kiesBestand(pad)
                WebDriverWait(self.driver, 10).until(lambda d: self.melding())
                titel, tekst = self.melding()
                self.assertEqual(titel, 'Let op!')
                self.assertIn(reden, tekst)
                self.druk('meldingOk')
                self.assertTrue(self.el('dlgSecties').get_property('open'))
                self.assertEqual((self.waarden(*velden), self.zoals()), voor)

    def test_eenBeschadigdeLinkVeranderdNiets(self):
        self.boven('45', '200', '1000')
        self.open('?hoek=45&diameter=999&versleping=500')
        titel, tekst = self.melding()
        self.assertEqual(titel, 'Let op!')
        self.assertIn('diameter 999 mm is er niet bij 45°', tekst)
        self.assertEqual(self.waarden('cmbHoek', 'cmbDiameter', 'txtHorVersleping'),
                         ['45', '200', '1000'])
        self.assertEqual(self.driver.current_url, self.server.adres)


class WerkenEngels(Keuze):
    """A job made in an English-format browser is the same job."""
    taal = 'en-US'

    def test_deDatumOpHetPlanIsNederlands(self):
        """The plan is Dutch in an English browser too, its date as well."""
        self.zoek('1000')
        self.driver.execute_script('window.print = () => { document.body.dataset.afdruk = "ja"; }')
        voor = time.localtime()
        self.druk('cmdPlanAfdrukken')
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script('return document.body.dataset.afdruk') == 'ja')
        na = time.localtime()
        datum = self.el('planDatum').get_property('textContent')
        self.assertIn(datum, {f'{t.tm_mday}-{t.tm_mon}-{t.tm_year}' for t in (voor, na)})

    def test_engelsGetyptNeutraalBewaard(self):
        self.downloads = tempfile.mkdtemp(prefix='versleping-downloads-')
        self.addCleanup(shutil.rmtree, self.downloads, True)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': self.downloads})
        self.kies('cmbHoek', '45')
        self.kies('cmbDiameter', '200')
        self.typ('txtHorVersleping', '1500.5')
        self.druk('cmdZoekSecties')
        self.zetKeuzes(False, '4546.5', False, '62.5', '2400.5-2600')
        self.druk('cmdWerkOpslaan')
        WebDriverWait(self.driver, 10).until(
            lambda d: os.path.exists(os.path.join(self.downloads, 'werk.versleping')))
        with open(os.path.join(self.downloads, 'werk.versleping'), encoding='utf-8') as bestand:
            self.assertEqual(bestand.read(), lees_werk('engels', 'versleping'))


class Starten(Pagina):
    """The page starts wherever it can, and says so where it cannot."""

    def knoppen(self):
        return self.driver.execute_script(
            'return [...document.querySelectorAll("main button")].map(k => [k.id, k.disabled])')

    def bronnen(self):
        return self.driver.execute_script(
            'return performance.getEntriesByType("resource").map(b => b.name.split("/").pop())')

    def test_deKnoppenWachtenOpDeRegels(self):
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as bron:
            html = bron.read()
        for knop in re.findall(r'<button id="(cmd\w+)"[^>]*>', html):
            if knop in ('cmdBereken', 'cmdZoekSecties', 'cmdBereken2', 'cmdPrinten', 'cmdDelen'):
                self.assertRegex(html, f'<button id="{knop}" type="button" disabled>')
        self.assertEqual([k for k, uit in self.knoppen() if uit], [])
        self.assertTrue(self.el('startFout').get_property('hidden'))
        # With WebAssembly, the plain JavaScript build is never fetched; the
        # service worker keeps it all the same, for a visit without.
        self.assertNotIn('versleping-module-js.mjs', self.bronnen())
        with open(os.path.join(SITE, 'sw.js'), encoding='utf-8') as werker:
            self.assertIn("'./versleping-module-js.mjs'", werker.read())

    def test_geenIntlInEenBekendeTaal(self):
        # The first Intl call costs a slow phone more than the rest of the
        # start: a language the page knows is read from its own table.
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
            window.__intl = [];
            const tel = (naam) => window.__intl.push(naam);
            for (const soort of ['NumberFormat', 'Locale', 'PluralRules', 'DateTimeFormat'])
              Intl[soort] = new Proxy(Intl[soort], {
                construct: (doel, args) => (tel(soort), Reflect.construct(doel, args)),
                apply: (doel, dit, args) => (tel(soort), Reflect.apply(doel, dit, args)),
                get: (doel, naam) => (naam === 'supportedLocalesOf' && tel(soort), doel[naam]),
              });'''})
        self.open()
        self.assertEqual(self.driver.execute_script('return window.__intl'), [])
        self.boven('45', '200', '1500,5')
        self.assertEqual(self.uitkomstBoven(), ['1880', '1793', '146', '96'])

    def test_zonderWebAssembly(self):
        self.open('zonder-wasm/')
        self.assertEqual(self.driver.execute_script('return typeof WebAssembly'), 'undefined')
        self.assertIn('versleping-module-js.mjs', self.bronnen())
        self.boven('45', '200', '1500,5')
        self.assertEqual(self.uitkomstBoven(), ['1880', '1793', '146', '96'])
        self.zoek('1000')
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.waarden('txtVerHor', 'txtVerVerticaal'), ['1037', '1329'])

    def test_eenStartDieMisluktZegtHet(self):
        self.open('kapot/', klaar='nee')
        fout = self.el('startFout')
        self.assertTrue(fout.is_displayed())
        self.assertEqual(fout.get_attribute('role'), 'alert')
        self.assertIn('Versleping kon in deze browser niet starten.', fout.text)
        self.assertEqual([k for k, uit in self.knoppen() if not uit], [])


class Bewaren(Pagina):
    """The inputs survive a reload and a discarded tab; the results are
    calculated anew."""

    def test_geenHoekBlijftGeenKeuze(self):
        self.typ('txtHorVersleping', '500')
        self.open()
        self.assertEqual(self.waarden('txtHorVersleping', 'cmbHoek', 'cmbHoek2'), ['500', '', ''])
        self.assertFalse(self.el('cmbDiameter').is_enabled())
        self.assertFalse(self.el('cmbDiameter2').is_enabled())

    def test_herladenHoudtDeInvoer(self):
        self.boven('45', '200', '1500,5')
        self.kies('cmbHoek2', '30')
        self.kies('cmbDiameter2', '150')
        self.kies('cmb1000', '1')
        self.kies('cmb200', '2')
        self.druk('cmdBereken2')
        ingevuld = self.waarden('cmbHoek', 'cmbDiameter', 'txtHorVersleping', 'cmbHoek2',
                                'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330', 'cmb200')
        uitkomst = self.uitkomstBoven() + self.waarden('txtVerHor', 'txtVerVerticaal')
        self.open()
        self.assertEqual(self.waarden('cmbHoek', 'cmbDiameter', 'txtHorVersleping', 'cmbHoek2',
                                      'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330', 'cmb200'),
                         ingevuld)
        self.assertEqual(self.uitkomstBoven() + self.waarden('txtVerHor', 'txtVerVerticaal'),
                         uitkomst)
        self.assertTrue(self.el('cmbDiameter').is_enabled())
        self.assertTrue(self.el('cmbDiameter2').is_enabled())
        self.assertIsNone(self.melding())

    def test_wastNietMeerPastVervaltPerVeld(self):
        self.driver.execute_script(
            'localStorage.setItem("versleping-invoer", JSON.stringify({hoek: "60", diameter: "200",'
            ' versleping: "500", hoek2: "45", diameter2: "999", n1000: "3", n500: "11",'
            ' n330: 7}))')
        self.open()
        self.assertEqual(self.waarden('cmbHoek', 'cmbDiameter', 'txtHorVersleping', 'cmbHoek2',
                                      'cmbDiameter2', 'cmb1000', 'cmb500', 'cmb330'),
                         ['', '', '500', '45', '', '3', '0', '0'])
        self.assertFalse(self.el('cmbDiameter').is_enabled())
        self.assertTrue(self.el('cmbDiameter2').is_enabled())
        self.assertEqual(self.uitkomstBoven(), ['', '', '', ''])
        self.assertIsNone(self.melding())

    def test_kapotteOpslagStoortNiet(self):
        self.driver.execute_script('localStorage.setItem("versleping-invoer", "{niet: json")')
        self.open()
        self.boven('45', '200', '500')
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])


class Delen(Pagina):
    def setUp(self):
        super().setUp()
        sta_klembord_toe(self.driver, self.server.adres)

    def gedeeld(self):
        """Delen pressed: the link it copied."""
        self.druk('cmdDelen')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGedeeld').text)
        return klembord(self.driver)

    @staticmethod
    def inHetEngels(adres, doe):
        """What doe finds on the page opened from adres in an English browser."""
        engels = browser('en-US')
        try:
            engels.get(adres)
            WebDriverWait(engels, 20).until(
                lambda d: d.execute_script('return document.body.dataset.klaar') == 'ja')
            return doe(engels)
        finally:
            engels.quit()

    def test_eenLinkOpentDezelfdeBerekening(self):
        self.boven('45', '200', '1500,5')
        self.kies('cmbHoek2', '15')
        self.kies('cmbDiameter2', '125')
        self.kies('cmb330', '1')
        self.druk('cmdDelen')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGedeeld').text)
        self.assertEqual(self.el('lblGedeeld').text, 'De link is gekopieerd.')
        adres = klembord(self.driver)
        self.assertEqual(adres, self.driver.current_url)
        self.assertIn('versleping=1500.5', adres)
        # Opened elsewhere, in English: the same calculation, in its own format.
        self.driver.execute_script('localStorage.clear()')
        waarden = self.inHetEngels(adres, lambda engels: engels.execute_script(
            'return ["txtHorVersleping", "txtLengte", "txtHoogte", "cmbHoek2", "cmb330",'
            ' "txtVerHor", "txtVerVerticaal"].map(id => document.getElementById(id).value)'))
        self.assertEqual(waarden, ['1500.5', '1880', '1793', '15', '1', '121', '695'])

    def test_deLinkDraagtOokDeKeuzesVanZoekSecties(self):
        self.zoek('1000')
        self.typ('txtBeschikbareHoogte', '2500,5')
        self.druk('chkAlleHoeken')
        self.druk('cmdAnnuleren')
        self.druk('cmdDelen')
        WebDriverWait(self.driver, 5).until(lambda d: self.el('lblGedeeld').text)
        adres = klembord(self.driver)
        self.assertIn('hoogte=2500.5', adres)
        self.assertIn('alle=ja', adres)
        self.assertNotIn('minstens', adres)
        def keuzesIn(engels):
            engels.find_element(By.ID, 'cmdZoekSecties').click()
            return engels.execute_script(
                'return ["txtBeschikbareHoogte", "chkAlleHoeken", "chkMinstens"].map(id => {'
                '  const e = document.getElementById(id);'
                '  return e.type === "checkbox" ? e.checked : e.value; })')

        keuzes = self.inHetEngels(adres, keuzesIn)
        self.assertEqual(keuzes, ['2500.5', True, False])

    def test_zeventienCijfersEnEenGedachtestreepjeReizenMee(self):
        """Every digit a double holds, and a pair typed with an en dash, go
        into the link as the neutral form has them."""
        self.zoek('700,0000000000001')
        self.typ('txtBeschikbareHoogte', '6000')
        self.typ('txtDoorvoeren', '2400,5\u20132650')
        self.druk('cmdAnnuleren')
        adres = self.gedeeld()
        self.assertRegex(adres, r'[?&]versleping=700\.0000000000001(&|$)')
        self.assertIn('doorvoeren=2400.5-2650', adres)

    def test_deDoorvoerenKomenInElkeTaalOpDezelfdeHoogte(self):
        self.zoek('1000')
        self.typ('txtBeschikbareHoogte', '6000')
        self.typ('txtDoorvoeren', '2.400,5-2.650; 5.100-5.400')
        self.druk('cmdAnnuleren')
        adres = self.gedeeld()
        self.assertIn('doorvoeren=2400.5-2650%3B5100-5400', adres)
        def doorvoerenIn(engels):
            engels.find_element(By.ID, 'cmdZoekSecties').click()
            return engels.find_element(By.ID, 'txtDoorvoeren').get_attribute('value')

        doorvoeren = self.inHetEngels(adres, doorvoerenIn)
        self.assertEqual(doorvoeren, '2400.5-2650; 5100-5400')

    def test_oudeDoorvoerenDieAndersLezenVallenWegMetEenRegel(self):
        self.open('?hoek=45&diameter=200&versleping=1000&hoogte=6000&doorvoeren=2.400-2.650')
        self.assertEqual(self.el('lblGedeeld').text,
                         'De doorvoeren uit de link zijn weggelaten: hun getallen lezen niet in '
                         'elke taal hetzelfde. Typ ze opnieuw bij Zoek secties.')
        self.druk('cmdZoekSecties')
        self.assertEqual(self.waarden('txtBeschikbareHoogte', 'txtDoorvoeren'), ['6000', ''])

    def test_eenBeschadigdeLinkVeranderdNietsEnToontGeenOpmaak(self):
        """A damaged link is refused whole, as a file is: its reason under
        "Let op!" as plain text, markup in it never made into elements."""
        self.open('?hoek=99&diameter=%3Cimg%20src%3Dx%3E&versleping=%3Cb%3Eabc%3C%2Fb%3E'
                  '&hoek2=30&diameter2=150&n1000=11&n500=2')
        titel, tekst = self.melding()
        self.assertEqual(titel, 'Let op!')
        self.assertIn('de hoek 99°', tekst)
        self.druk('meldingOk')
        self.assertEqual(self.waarden('cmbHoek', 'cmbDiameter', 'txtHorVersleping', 'cmbHoek2',
                                      'cmbDiameter2', 'cmb1000', 'cmb500'),
                         ['', '', '', '', '', '0', '0'])
        self.assertEqual(self.driver.execute_script(
            'return document.querySelectorAll("main img, dialog img").length'), 1)  # the sketch
        self.open('?versleping=%3Cimg%20src%3Dx%3E')
        self.assertEqual(self.waarden('txtHorVersleping'), ['<img src=x>'])
        self.assertEqual(self.driver.execute_script(
            'return document.querySelectorAll("main img, dialog img").length'), 1)


class Getallen(Pagina):
    """Shifts typed in the browser's language: results, or the refusal of
    a text in the other language's format."""

    def controleer(self, gevallen):
        for afstand, uitkomst in gevallen:
            self.boven('45', '200', afstand)
            if uitkomst:
                self.assertEqual(self.uitkomstBoven(), uitkomst)
            else:
                self.assertEqual(self.melding()[1], 'De lengte van de horizontale versleping '
                                 f'"{afstand}" is geen geldig getal.')


class NederlandseGetallen(Getallen):
    taal = 'nl-NL'

    def test_kommaEnPunt(self):
        self.controleer([('500,4', ['466', '792', '146', '96']),
                         ('1.000', ['1172', '1292', '146', '96']),
                         ('500.4', None)])


class EngelseGetallen(Getallen):
    taal = 'en-US'

    def test_puntEnKomma(self):
        self.controleer([('500.4', ['466', '792', '146', '96']),
                         ('1,000', ['1172', '1292', '146', '96']),
                         ('500,4', None)])


class Telefoon(MetKeuze):
    def setUp(self):
        super().setUp()
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 360, 'height': 640, 'deviceScaleFactor': 2, 'mobile': True})
        self.open()

    def test_geenHorizontaalScrollenGroteDoelenGroteTekst(self):
        breedte = self.driver.execute_script(
            'return [document.documentElement.scrollWidth, window.innerWidth]')
        self.assertLessEqual(breedte[0], breedte[1])
        klein = self.driver.execute_script('''
            return [...document.querySelectorAll('main button, main select, main input')]
              .map(e => [e.id, e.getBoundingClientRect(), parseFloat(getComputedStyle(e).fontSize)])
              .filter(([id, r, px]) => r.width < 44 || r.height < 44 || px < 16)
              .map(([id]) => id);''')
        self.assertEqual(klein, [])

    def test_deKeuzeVanSectiesPastOokZonderScrollen(self):
        self.zoek('1000')
        # Eight columns, nine with the angle, ten with what is left over.
        for stand in ('een hoek', 'alle hoeken', 'met een hoogte'):
            if stand == 'alle hoeken':
                self.druk('chkAlleHoeken')
                self.typ('txtBeschikbareHoogte', 'abc')
            if stand == 'met een hoogte':
                self.typ('txtBeschikbareHoogte', '2500')
            self.assertEqual(len(self.el('tblSecties').find_elements(By.TAG_NAME, 'th')),
                             {'een hoek': 8, 'alle hoeken': 9, 'met een hoogte': 10}[stand])
            maten = self.driver.execute_script(
                'const t = document.querySelector("#dlgSecties .tabel");'
                'const d = document.getElementById("dlgSecties");'
                'return [t.scrollWidth, t.clientWidth, d.scrollWidth, d.clientWidth,'
                '        document.documentElement.scrollWidth, window.innerWidth];')
            self.assertLessEqual(maten[0], maten[1], stand)
            self.assertLessEqual(maten[2], maten[3], stand)
            self.assertLessEqual(maten[4], maten[5], stand)

    def test_deKeuzeOpEenTelefoon(self):
        self.zoek('750')
        self.druk('chkAlleHoeken')
        koppen = self.driver.execute_script(
            'return [...document.querySelectorAll("#tblSecties th")].map(th => {'
            '  const r = th.getBoundingClientRect();'
            '  return [th.textContent, parseFloat(getComputedStyle(th).fontSize), r.left, r.right];'
            '});')
        for (tekst, grootte, _, rechts), (_, _, links, _) in zip(koppen, koppen[1:]):
            self.assertGreaterEqual(grootte, 12, tekst)
            self.assertLessEqual(rechts, links + 0.5, tekst)
        self.assertEqual([k[0] for k in koppen], [
            'Hoek (°)', '1000 mm', '500 mm', '330 mm', '200 mm', 'Secties', 'Versleping (mm)',
            'Afwijking (mm)', 'Hoogte (mm)'])
        self.assertIn('Afwijking: verkregen min gewenste versleping',
                      self.el('lblKolomUitleg').text)
        self.assertTrue(self.el('lblKolomUitleg').text.startswith(
            'Secties: aantal secties tussen de bochten. '))
        # Eleven rows: the body scrolls as one, the table and the parts with
        # it, and Overnemen and Annuleren stay on the screen.
        self.assertGreaterEqual(len(self.rijen()), 11)
        maten = self.driver.execute_script(
            'const m = document.querySelector("#dlgSecties .midden");'
            'const t = document.querySelector("#dlgSecties .tabel");'
            'return [m.scrollHeight, m.clientHeight, t.scrollHeight, t.clientHeight,'
            '  window.innerHeight,'
            '  ...["cmdOvernemen", "cmdAnnuleren"].map(id =>'
            '    document.getElementById(id).getBoundingClientRect().bottom)];')
        self.assertGreater(maten[0], maten[1])
        self.assertLessEqual(maten[2], maten[3])
        for onderkant in maten[5:]:
            self.assertLessEqual(onderkant, maten[4])

    def test_eenKolomInDeVolgordeVanGebruik(self):
        boven = [self.el(id).rect['y'] for id in ('boven', 'onder', 'rechts')]
        self.assertEqual(boven, sorted(boven))
        self.assertLess(self.el('txtHoogte').rect['y'], self.el('cmbHoek2').rect['y'])


class Breed(Pagina):
    def test_rekenaarsLinksSchetsRechts(self):
        links, rechts = self.el('boven').rect, self.el('rechts').rect
        self.assertLess(links['x'] + links['width'], rechts['x'] + 1)
        self.assertLess(self.el('boven').rect['y'], self.el('onder').rect['y'])


class ZonderNetwerk(Pagina):
    def test_rekentOokZonderNetwerk(self):
        self.wachtOpWerker()
        self.server.stop()
        self.server = Stil(self.server.adres)
        self.open()
        self.boven('45', '200', '500')
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])


class NieuweVersie(Pagina):
    """A site published anew is taken on a later visit."""

    def setUp(self):
        global SITE
        self.kopie = tempfile.mkdtemp(prefix='versleping-site-')
        shutil.copytree(SITE, self.kopie, dirs_exist_ok=True)
        self.bron, SITE = SITE, self.kopie
        super().setUp()

    def tearDown(self):
        global SITE
        super().tearDown()
        SITE = self.bron
        shutil.rmtree(self.kopie)

    def herschrijf(self, naam, wijzig):
        """Publishes a file of the site anew, changed."""
        pad = os.path.join(self.kopie, naam)
        with open(pad, encoding='utf-8') as bestand:
            tekst = bestand.read()
        with open(pad, 'w', encoding='utf-8') as bestand:
            bestand.write(wijzig(tekst))

    def test_eenNieuweVersieWordtGenomen(self):
        self.wachtOpWerker()
        self.herschrijf('index.html', lambda t: t.replace('<main>', '<main data-versie="nieuw">'))
        self.herschrijf('sw.js', lambda t: re.sub(r"const VERSIE = '[^']*'",
                                                  "const VERSIE = 'versleping-nieuw'", t))
        # This visit finds the new version and takes it in while the user
        # stays on the page; the next visit runs on it.
        self.open()
        WebDriverWait(self.driver, 30, poll_frequency=0.25).until(
            lambda d: nieuwe_versie_genomen(d, 'versleping-nieuw'))
        self.open()
        versie = self.driver.execute_script('return document.querySelector("main").dataset.versie')
        self.assertEqual(versie, 'nieuw')
        self.boven('45', '200', '500')
        self.assertEqual(self.uitkomstBoven(), ['465', '792', '146', '96'])


class Stil:
    """Where the server was: nothing answers there any more."""

    def __init__(self, adres):
        self.adres = adres

    def stop(self):
        pass


class Afdruk(Pagina):
    def test_eenPaginaZonderKnoppenMetDeMarkering(self):
        self.boven('45', '200', '500')
        self.typ('txtHorVersleping', '600')
        pdf = base64.b64decode(self.driver.execute_cdp_cmd('Page.printToPDF', {
            'paperWidth': 8.27, 'paperHeight': 11.69, 'preferCSSPageSize': True})['data'])
        with tempfile.NamedTemporaryFile(suffix='.pdf') as bestand:
            bestand.write(pdf)
            bestand.flush()
            info = subprocess.run(['pdfinfo', bestand.name], capture_output=True, text=True,
                                  check=True).stdout
            tekst = subprocess.run(['pdftotext', '-layout', bestand.name, '-'],
                                   capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r'Pages:\s+1\n')
        for woord in ('Hoek in graden:', '465', '792', '146', '96',
                      'Elke Varnolit sectie heeft een insteekmaat van 50mm.'):
            self.assertIn(woord, tekst)
        for knop in ('Bereken', 'Zoek secties', 'Printen'):
            self.assertNotIn(knop, tekst.replace('druk op Bereken', ''))
        self.assertIn('Niet bijgewerkt: druk op Bereken', tekst)


class Toegankelijk(Pagina):
    def axe(self):
        with open(AXE, encoding='utf-8') as bron:
            self.driver.execute_script(bron.read())
        uitslag = self.driver.execute_async_script(
            'const klaar = arguments[arguments.length - 1];'
            'axe.run(document).then(u => klaar(u.violations.map(v => '
            '  v.id + ": " + v.nodes.map(n => n.target.join(" ")).join(", "))));')
        return uitslag

    def test_geenSchendingen(self):
        self.assertEqual(self.axe(), [])

    def test_geenSchendingenMetDeKeuzeOpen(self):
        self.zoek('1000')
        self.assertEqual(self.axe(), [])
        self.druk('chkAlleHoeken')
        self.typ('txtBeschikbareHoogte', '1000')
        self.assertEqual(self.axe(), [])
        # Rows again, a height that is not valid, another row chosen.
        self.typ('txtBeschikbareHoogte', '2400 mm')
        self.driver.execute_script('document.getElementById("tblSecties").focus()')
        ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(self.axe(), [])

    def test_geenSchendingenMetEenMeldingOpen(self):
        self.druk('cmdBereken')
        self.assertEqual(self.axe(), [])


if __name__ == '__main__':
    try:
        unittest.main(verbosity=2)
    finally:
        sluit_browsers()
