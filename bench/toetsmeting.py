#!/usr/bin/python3
"""One key typed into Doorvoeren in Zoek secties, on the page in headless
Chromium with its processor slowed 4x, as Lighthouse's phone is: the time
from the key to the table drawn anew.

The run is the tallest there is, 150 m, at every angle (400 mm at Ø150),
with six floors. The key that completes the sixth floor plans the whole
table with all six; Backspace leaves five in force. Medians of RUNS keys of
each (aim: at most 50 ms). Not a test: it neither passes nor fails.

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


def main():
    server, adres = serveer(SITE)
    driver = browser('nl-NL')
    try:
        open_pagina(driver, adres)
        Select(driver.find_element(By.ID, 'cmbHoek')).select_by_visible_text('45')
        Select(driver.find_element(By.ID, 'cmbDiameter')).select_by_visible_text('150')
        driver.find_element(By.ID, 'txtHorVersleping').send_keys('400')
        driver.find_element(By.ID, 'cmdZoekSecties').click()
        driver.find_element(By.ID, 'chkAlleHoeken').click()
        driver.find_element(By.ID, 'txtBeschikbareHoogte').send_keys('150000')
        veld = driver.find_element(By.ID, 'txtDoorvoeren')
        veld.send_keys(VLOEREN[:-1])
        driver.execute_script(STOPWATCH)
        driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
        rijen = driver.execute_script(
            "return document.querySelectorAll('#dlgSecties tbody tr').length")
        zes, vijf = [], []
        for i in range(RUNS):
            veld.send_keys(VLOEREN[-1])
            wacht_op_tijden(driver, 2 * i + 1)
            veld.send_keys(Keys.BACKSPACE)
            wacht_op_tijden(driver, 2 * i + 2)
        tijden = driver.execute_script('return window.__tijden')
        zes, vijf = tijden[0::2], tijden[1::2]
        over = driver.execute_script(
            "return document.getElementById('txtDoorvoeren').value")
    finally:
        driver.quit()
        server.shutdown()

    print(f'one key into Doorvoeren, 150 m, {rijen} rows at every angle (400 mm, Ø150), '
          f'CPU 4x slower, median of {RUNS} keys:')
    print(f'{"the key completing six floors":36}{statistics.median(zes):>8.1f} ms'
          f'   (aim: at most 50 ms; slowest {max(zes):.1f})')
    print(f'{"Backspace, five floors in force":36}{statistics.median(vijf):>8.1f} ms'
          f'   (slowest {max(vijf):.1f})')
    if over != VLOEREN[:-1]:
        print(f'(the field ended as "{over}")')


if __name__ == '__main__':
    main()
