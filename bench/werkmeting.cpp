// Opening a job in the window, from the file to the plan shown: the job of
// 150 m with six passages (the tallest there is), opened, then Zoek secties
// opened on it with its build-up and drawing laid out; beside the job of a
// few metres. Medians of RUNS openings, against the aim of 50 ms. Not a
// test: it neither passes nor fails. Offscreen, as the window tests run.
#include "dlgsecties.h"
#include "frmzolt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// From open() to the dialog shown with its plan: the dialog is read once
// it is the modal window, then closed.
double eenOpening(const QString &pad)
{
    frmZolt venster;
    QElapsedTimer klok;
    double ms = 0;
    QTimer::singleShot(0, [&] {
        if (auto *dialoog = qobject_cast<dlgSecties *>(QApplication::activeModalWidget())) {
            ms = double(klok.nsecsElapsed()) / 1e6;
            dialoog->reject();
        }
    });
    klok.start();
    venster.open(pad);
    venster.findChild<QPushButton *>(QStringLiteral("cmdZoekSecties"))->click();
    return ms;
}

double mediaan(const QString &pad, int keer)
{
    std::vector<double> tijden;
    for (int i = 0; i < keer; ++i)
        tijden.push_back(eenOpening(pad));
    std::sort(tijden.begin(), tijden.end());
    return tijden[tijden.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int keer = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 11;
    const QString werken = QStringLiteral(VERSLEPING_WERKEN);
    mediaan(werken + "/gids-1.versleping", 2); // fonts and caches, once
    const double laag = mediaan(werken + "/gids-1.versleping", keer);
    const double hoog = mediaan(werken + "/hoog.versleping", keer);
    std::printf("Een werk openen tot het plan in Zoek secties (mediaan van %d):\n", keer);
    std::printf("  4546 mm, geen doorvoeren:       %7.1f ms\n", laag);
    std::printf("  150 m, zes doorvoeren:          %7.1f ms  (%.2fx het doel van 50 ms)\n", hoog,
                hoog / 50);
    return 0;
}
