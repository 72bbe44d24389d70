// Printen puts one page with the window on the default printer. The test
// starts a CUPS scheduler of its own in a temporary folder, with one raw queue
// as its default destination, and stops it afterwards: the machine's own
// printing setup is never touched.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

namespace {

// Runs a command to its end and returns what it printed, or nothing on failure.
std::optional<QString> draai(const QString &programma, const QStringList &argumenten)
{
    QProcess proces;
    proces.start(programma, argumenten);
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(programma),
                 qPrintable(QString::fromLocal8Bit(proces.readAllStandardError())));
        return std::nullopt;
    }
    return QString::fromLocal8Bit(proces.readAllStandardOutput());
}

class EigenCups
{
  public:
    bool start()
    {
        if (!map.isValid()) {
            qWarning("no temporary folder: %s", qPrintable(map.errorString()));
            return false;
        }
        for (const char *sub : {"spool/tmp", "cache", "state", "log"})
            QDir(map.path()).mkpath(QString::fromLatin1(sub));
        schrijf("cupsd.conf", QStringLiteral("Listen %1\n"
                                             "LogLevel warn\n"
                                             "PreserveJobFiles Yes\n"
                                             "PreserveJobHistory Yes\n"
                                             "WebInterface No\n"
                                             "Browsing No\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n"
                                             "</Location>\n"
                                             // Anyone on the private socket may set up the queue.
                                             "<Policy default>\n  <Limit All>\n"
                                             "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                  .arg(socket()));
        schrijf("cups-files.conf", bestanden());
        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                    {"-f", "-c", pad("cupsd.conf"), "-s", pad("cups-files.conf")});
        if (!cupsd.waitForStarted()) {
            qWarning("cupsd did not start: %s", qPrintable(cupsd.errorString()));
            return false;
        }
        for (int i = 0; i < 100 && !QFile::exists(socket()); ++i)
            QTest::qWait(50);
        return maakWachtrij();
    }

    // The one queue, as the default destination.
    bool maakWachtrij()
    {
        return draai("lpadmin", {"-p", wachtrij, "-E", "-v", "file:///dev/null", "-m", "raw"}) &&
               draai("lpadmin", {"-d", wachtrij});
    }

    ~EigenCups()
    {
        cupsd.terminate();
        cupsd.waitForFinished(10000);
    }

    QString pad(const char *naam) const { return map.filePath(QString::fromLatin1(naam)); }
    QString socket() const { return pad("cups.sock"); }

    // The documents of the jobs, kept in the spool after printing.
    QStringList documenten() const
    {
        const QDir spool(pad("spool"));
        QStringList gevonden;
        for (const QString &naam : spool.entryList({"d*"}, QDir::Files))
            gevonden << spool.filePath(naam);
        return gevonden;
    }

    static inline const QString wachtrij = QStringLiteral("Versleping");

  private:
    QString bestanden() const
    {
        QString tekst = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                                       "CacheDir %1/cache\nStateDir %1/state\n"
                                       "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                       "PageLog %1/log/page_log\nFileDevice Yes\n")
                            .arg(map.path());
        // cupsd refuses to run its jobs as root; as anyone else it runs as that user.
        if (geteuid() != 0) {
            const QString gebruiker = draai("id", {"-un"}).value_or(QString()).trimmed();
            const QString groep = draai("id", {"-gn"}).value_or(QString()).trimmed();
            tekst += QStringLiteral("User %1\nGroup %2\nSystemGroup %2\n").arg(gebruiker, groep);
        }
        return tekst;
    }

    void schrijf(const char *naam, const QString &inhoud) const
    {
        QFile bestand(pad(naam));
        if (bestand.open(QIODevice::WriteOnly))
            bestand.write(inhoud.toLocal8Bit());
    }

    QTemporaryDir map;
    QProcess cupsd;
};

EigenCups *cups = nullptr;

} // namespace

class PrintenTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY2(cups, "the private CUPS scheduler did not start"); }

    void printtEenPaginaMetHetVenster()
    {
        frmZolt venster;
        vulBoven(venster, "500");
        verwachtMelding(druk(venster, "cmdBereken"), "");

        verwachtMelding(print(venster), "");

        QTRY_VERIFY_WITH_TIMEOUT(!draai("lpstat", {"-W", "completed", "-o", EigenCups::wachtrij})
                                      .value_or(QString())
                                      .trimmed()
                                      .isEmpty(),
                                 30000);
        const QStringList banen = draai("lpstat", {"-W", "all", "-o", EigenCups::wachtrij})
                                      .value_or(QString())
                                      .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(banen.size(), 1);
        const QStringList documenten = cups->documenten();
        QCOMPARE(documenten.size(), 1);
        const QString pdf = documenten.first();

        QVERIFY(draai("pdfinfo", {pdf})
                    .value_or(QString())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
        // Vector output: the texts of the window are text on the page.
        const QString tekst = draai("pdftotext", {"-layout", pdf, "-"}).value_or(QString());
        for (const char *woord : {"Bereken", "Zoek secties", "465", "792", "146", "Printen",
                                  "Elke Varnolit sectie heeft een insteekmaat van 50mm."})
            QVERIFY2(tekst.contains(QString::fromUtf8(woord)), woord);

        controleerBeeld(pdf);
    }

    void eenPrinterDieNietsAanneemtGeeftEenMelding()
    {
#ifndef VERSLEPING_MET_CUPS
        QSKIP("Built without CUPS, printing goes through Qt, and Qt's engine for CUPS drops a "
              "refused job without a word.");
#endif
        QVERIFY(draai("cupsreject", {EigenCups::wachtrij}));
        const auto melding = printEenUitkomst();
        QVERIFY(draai("cupsaccept", {EigenCups::wachtrij}));
        verwachtMelding(melding, QStringLiteral("Het afdrukken is mislukt.\n"
                                                "Controleer de printer en probeer het opnieuw."));
        QCOMPARE(cups->documenten().size(), 1); // only the job of the test before
    }

    void eenServerZonderStandaardprinterZegtDat()
    {
        // The scheduler answers, but has no queue left to be the default.
        QVERIFY(draai("lpadmin", {"-x", EigenCups::wachtrij}));
        const auto melding = printEenUitkomst();
        QVERIFY(cups->maakWachtrij());
        verwachtMelding(melding,
                        QStringLiteral("Er is geen standaardprinter ingesteld.\n"
                                       "Stel een standaardprinter in en probeer het opnieuw."));
    }

    // The plan of Zoek secties, printed from its dialog on the same way.
    void printtHetPlanVanDeGekozenRij()
    {
        frmZolt venster;
        vulBoven(venster, "1000");
        const QStringList eerder = cups->documenten();
        bool geopend = false;
        std::optional<Melding> melding;
        zoekSecties(
            venster,
            [&](dlgSecties *dialoog) {
                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), "4546");
                auto *afdrukken = dialoog->findChild<QPushButton *>("cmdPlanAfdrukken");
                const MeldingKijker kijker;
                QTest::mouseClick(afdrukken, Qt::LeftButton);
                QVERIFY(!afdrukken->isEnabled());
                QTRY_VERIFY_WITH_TIMEOUT(afdrukken->isEnabled(), 30000);
                QTest::qWait(50);
                melding = kijker.melding;
            },
            geopend);
        QVERIFY(geopend);
        QVERIFY2(!melding, melding ? qPrintable(melding->tekst) : "");
        QTRY_VERIFY_WITH_TIMEOUT(cups->documenten().size() > eerder.size(), 30000);
        QString pdf;
        for (const QString &document : cups->documenten())
            if (!eerder.contains(document))
                pdf = document;
        QVERIFY(draai("pdfinfo", {pdf})
                    .value_or(QString())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
        const QString tekst = draai("pdftotext", {pdf, "-"}).value_or(QString());
        for (const char *regel : {"Versleping: plan", "Recht: 1 × 1000 mm + 5 × 500 mm",
                                  "Over: 35 mm", "1 × sectie 1000 mm Ø200, tussen de bochten"})
            QVERIFY2(tekst.contains(QString::fromUtf8(regel)), regel);
    }

  private:
    // The upper calculator of a shown window at 45 degrees and 200 mm, with
    // this shift typed.
    static void vulBoven(frmZolt &venster, const char *afstand)
    {
        wachtOpVenster(venster);
        kies(control<QComboBox>(venster, "cmbHoek"), "45");
        kies(control<QComboBox>(venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(venster, "txtHorVersleping"), afstand);
    }

    // Prints a fresh window that shows a result of the lower calculator,
    // and gives the message the print ended with.
    std::optional<Melding> printEenUitkomst()
    {
        frmZolt venster;
        wachtOpVenster(venster);
        kies(control<QComboBox>(venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(venster, "cmbDiameter2"), "200");
        verwachtMelding(druk(venster, "cmdBereken2"), "");
        return print(venster);
    }

    // The window's grey client area fills the page as far as it can without
    // being stretched: its bounding box has the window's proportions.
    void controleerBeeld(const QString &pdf)
    {
        const QString basis = cups->pad("pagina");
        QVERIFY(draai("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, basis}));
        const QImage pagina(basis + ".png");
        QVERIFY(!pagina.isNull());
        QRect vlak;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                if (qGray(pagina.pixel(x, y)) < 250)
                    vlak |= QRect(x, y, 1, 1);
        QVERIFY(!vlak.isEmpty());
        const double verhouding = double(vlak.width()) / vlak.height();
        QVERIFY2(qAbs(verhouding - 750.0 / 627.0) < 0.03, qPrintable(QString::number(verhouding)));
        QVERIFY2(vlak.width() > pagina.width() * 0.8, "the window does not fill the page's width");
    }
};

int main(int argc, char *argv[])
{
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication app(argc, argv);
    EigenCups eigen;
    if (eigen.start())
        cups = &eigen;
    PrintenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "printen_test.moc"
