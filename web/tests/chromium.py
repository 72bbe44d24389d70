"""Debian's headless Chromium through its driver, for the page's tests."""
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.support.ui import WebDriverWait


def browser(taal):
    """A fresh profile, its language taal ("nl-NL")."""
    opties = webdriver.ChromeOptions()
    opties.binary_location = '/usr/bin/chromium'
    for vlag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--window-size=1100,900',
                 f'--lang={taal}', f'--user-data-dir={tempfile.mkdtemp(prefix="versleping-")}'):
        opties.add_argument(vlag)
    opties.add_experimental_option('prefs', {'intl.accept_languages': taal})
    driver = webdriver.Chrome(service=ChromeService('/usr/bin/chromedriver'),
                              options=opties)
    driver.execute_cdp_cmd('Emulation.setLocaleOverride', {'locale': taal})
    return driver


def open_pagina(driver, adres, klaar='ja', geheel=True):
    """Goes to the page and waits until it has started (or said it cannot),
    and unless told otherwise until Zoek secties' part of the module, which
    comes at the user's first touch, is in as well."""
    driver.get(adres)
    # Asked often: the page is ready in a few hundred milliseconds, and every
    # test opens it, most several times.
    WebDriverWait(driver, 20, poll_frequency=0.05).until(
        lambda d: d.execute_script('return document.body.dataset.klaar') == klaar)
    if klaar == 'ja' and geheel:
        # As a user's first touch does; neither the focus nor anything else moves.
        driver.execute_script('document.dispatchEvent(new PointerEvent("pointerdown"))')
        WebDriverWait(driver, 20, poll_frequency=0.05).until(
            lambda d: d.execute_script('return document.body.dataset.geheel') == 'ja')


def wacht_op_werker(driver, adres):
    """Until the service worker, which takes every file on the first visit,
    runs the page."""
    WebDriverWait(driver, 20).until(lambda d: d.execute_script(
        'return navigator.serviceWorker.controller !== null || '
        '(navigator.serviceWorker.ready.then(() => location.reload()), false)'))
    open_pagina(driver, adres)


def nieuwe_versie_genomen(driver, versie):
    """Whether the service worker of this version has taken over."""
    return driver.execute_async_script(
        'const klaar = arguments[arguments.length - 1];'
        'Promise.all([navigator.serviceWorker.getRegistration(), caches.keys()])'
        '  .then(([r, namen]) => klaar(r.installing === null && r.waiting === null &&'
        '    r.active !== null && r.active.state === "activated" &&'
        '    namen.includes(arguments[0])))'
        '  .catch(() => klaar(false));', versie)


def sta_klembord_toe(driver, adres):
    """Lets the page at adres write to the clipboard, and the test read it."""
    driver.execute_cdp_cmd('Browser.grantPermissions', {
        'origin': adres.rstrip('/'),
        'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})


def klembord(driver):
    """What the clipboard holds, or why it could not be read."""
    return driver.execute_async_script(
        'navigator.clipboard.readText().then(arguments[0], (e) => arguments[0](String(e)))')
