#!/usr/bin/python3
"""One key typed into Doorvoeren in Zoek secties, on the page in headless
Chromium, without slowdown and with its processor slowed 4x as Lighthouse's
phone is: the time from the key to the table drawn anew.

Two runs at every angle (400 mm at Ø150): the tallest there is, 150 m with
six floors, and one of 6 m with two. The key that completes the last floor
plans the whole table with all of them; Backspace leaves that pair
unfinished, so that the field does not read and there is no build-up.
Medians of RUNS keys of each (aim: at most 50 ms at 4x). Not a test: it
neither passes nor fails.

Run: toetsmeting.py <site folder> [runs]
"""
import os
import statistics
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from serveren import serveer

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web', 'tests'))
from chromium import browser, open_pagina  # noqa: E402

SITE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else 11
VLOEREN = '20000-20300; 40000-40250; 75000-75500; 100000-100300; 120000-120250; 140000-140250'
GEVALLEN = [('150 m, six floors', '150000', VLOEREN),
                   ('6 m, two floors', '6000', '2400-2650; 5100-5400')]


# From each key down on the field to the frame after the page's own input
# handler has drawn the table: a listener added after the page's runs after
# it, and the frame after next is the one that shows what it drew.
STOPWATCH = '''
const veld = document.getElementById('txtDoorvoeren');
window.__tijden = [];
let begin = 0;
veld.addEventListener('keydown', () => { begin = performance.now(); }, true);
veld.addEventListener('input', () => {
  requestAnimationFrame(() => setTimeout(() => window.__tijden.push(performance.now() - begin)));
});
'''


def wacht_op_tijden(driver, aantal):
    WebDriverWait(driver, 30).until(
        lambda d: d.execute_script('return window.__tijden.length') >= aantal)


def meet(adres, hoogte, vloeren, vertraging):
    """The key completing the last floor and Backspace after it, RUNS of
    each, in a browser of its own: the page keeps what was typed."""
    driver = browser('nl-NL')
    try:
        return meet_in(driver, adres, hoogte, vloeren, vertraging)
    finally:
        driver.quit()


def meet_in(driver, adres, hoogte, vloeren, vertraging):
    open_pagina(driver, adres)
    Select(driver.find_element(By.ID, 'cmbHoek')).select_by_visible_text('45')
    Select(driver.find_element(By.ID, 'cmbDiameter')).select_by_visible_text('150')
    driver.find_element(By.ID, 'txtHorVersleping').send_keys('400')
    driver.find_element(By.ID, 'cmdZoekSecties').click()
    driver.find_element(By.ID, 'chkAlleHoeken').click()
    driver.find_element(By.ID, 'txtBeschikbareHoogte').send_keys(hoogte)
    veld = driver.find_element(By.ID, 'txtDoorvoeren')
    veld.send_keys(vloeren[:-1])
    driver.execute_script(STOPWATCH)
    driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': vertraging})
    rijen = driver.execute_script(
        "return document.querySelectorAll('#dlgSecties tbody tr').length")
    for i in range(RUNS):
        veld.send_keys(vloeren[-1])
        wacht_op_tijden(driver, 2 * i + 1)
        veld.send_keys(Keys.BACKSPACE)
        wacht_op_tijden(driver, 2 * i + 2)
    tijden = driver.execute_script('return window.__tijden')
    over = driver.execute_script("return document.getElementById('txtDoorvoeren').value")
    if over != vloeren[:-1]:
        print(f'(the field ended as "{over}")')
    return rijen, tijden[0::2], tijden[1::2]


def main():
    server, adres = serveer(SITE)
    try:
        uitkomsten = [(naam, vertraging, *meet(adres, hoogte, vloeren, vertraging))
                      for naam, hoogte, vloeren in GEVALLEN for vertraging in (1, 4)]
    finally:
        server.shutdown()

    print(f'one key into Doorvoeren at every angle (400 mm, Ø150), median of {RUNS} keys '
          '(aim: at most 50 ms at 4x):')
    print(f'{"":24}{"CPU":>5}{"rows":>6}{"last floor":>13}{"slowest":>10}'
          f'{"Backspace":>12}{"slowest":>10}')
    for naam, vertraging, rijen, vol, half in uitkomsten:
        print(f'{naam:24}{vertraging:>4}x{rijen:>6}{statistics.median(vol):>10.1f} ms'
              f'{max(vol):>7.1f} ms{statistics.median(half):>9.1f} ms{max(half):>7.1f} ms')


if __name__ == '__main__':
    main()
