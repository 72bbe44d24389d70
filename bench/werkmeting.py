#!/usr/bin/python3
"""Opening a job on the page, in headless Chromium with its processor
slowed 4x, as Lighthouse's phone is: from the file picked to the frame that
shows Zoek secties open again on the job's build-up. The job is the tallest
there is, 150 m with six passages, beside one of a few metres; each opening
replaces the other. Medians of RUNS openings (aim: at most 100 ms). Not a
test: it neither passes nor fails.

Run: werkmeting.py <site folder> [runs]
"""
import os
import statistics
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

from serveren import serveer

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, '..', 'web', 'tests'))
from chromium import browser, open_pagina  # noqa: E402

SITE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2] else 11
WERKEN = os.path.join(HIER, '..', 'tests', 'gevallen', 'werken')

# From the file's change event, before the page's own handler, to the frame
# after the build-up list holds as many lines as the job has and the run is
# drawn anew.
STOPWATCH = '''
const invoer = document.getElementById('bestandWerk');
window.__tijden = [];
invoer.addEventListener('change', () => {
  const begin = performance.now();
  const regels = Number(invoer.dataset.regels);
  const oud = document.querySelector('#picOpbouw svg');
  const kijk = () => {
    const lijst = document.getElementById('lstOpbouw').children.length;
    const getekend = document.querySelector('#picOpbouw svg');
    if (document.getElementById('dlgSecties').open && lijst === regels && getekend
        && getekend !== oud)
      requestAnimationFrame(() => setTimeout(() => window.__tijden.push(performance.now() - begin)));
    else
      requestAnimationFrame(kijk);
  };
  kijk();
}, true);
invoer.hidden = false;
'''


def regels(naam):
    with open(os.path.join(WERKEN, f'{naam}.opbouw'), encoding='utf-8') as bestand:
        return len(bestand.read().split('\n')) - 4  # Recht, Over, the line under, the end


def main():
    server, adres = serveer(SITE)
    driver = browser('nl-NL')
    try:
        open_pagina(driver, adres)
        Select(driver.find_element(By.ID, 'cmbHoek')).select_by_visible_text('45')
        Select(driver.find_element(By.ID, 'cmbDiameter')).select_by_visible_text('150')
        driver.find_element(By.ID, 'txtHorVersleping').send_keys('400')
        driver.find_element(By.ID, 'cmdZoekSecties').click()
        driver.execute_script(STOPWATCH)
        invoer = driver.find_element(By.ID, 'bestandWerk')
        driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
        tijden = {'hoog': [], 'gids-1': []}
        for i in range(RUNS):
            for naam in ('hoog', 'gids-1'):
                driver.execute_script('arguments[0].dataset.regels = arguments[1]', invoer,
                                      regels(naam))
                invoer.send_keys(os.path.abspath(os.path.join(WERKEN, f'{naam}.versleping')))
                klaar = 2 * i + (1 if naam == 'hoog' else 2)
                WebDriverWait(driver, 60).until(
                    lambda d, n=klaar: d.execute_script('return window.__tijden.length') >= n)
        alle = driver.execute_script('return window.__tijden')
        tijden['hoog'], tijden['gids-1'] = alle[0::2], alle[1::2]
    finally:
        driver.quit()
        server.shutdown()

    print(f'a job opened to Zoek secties on its plan, CPU 4x slower, median of {RUNS}:')
    hoog = statistics.median(tijden['hoog'])
    print(f'{"150 m, six passages":36}{hoog:>8.1f} ms   ({hoog / 100:.2f}x the aim of 100 ms;'
          f' slowest {max(tijden["hoog"]):.1f})')
    print(f'{"4546 mm, no passages":36}{statistics.median(tijden["gids-1"]):>8.1f} ms')


if __name__ == '__main__':
    main()
