// Printing never holds up the window. A print server that takes the
// connection and never answers, or answers a byte at a time, gets its own
// message once the bound has passed, and the window works on meanwhile; closing it ends the program
// at once. The print stack is loaded only when Printen is pressed.
#include "bediening.h"
#include "frmzolt.h"
#include "printen.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

bool geladen(const char *bibliotheek)
{
    QFile kaart(QStringLiteral("/proc/self/maps"));
    if (!kaart.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return kaart.readAll().contains(bibliotheek);
}

// A print server that takes every connection and never finishes an answer:
// silent, as a hung or unreachable network print server is, or trickling a
// byte every 2 s, which keeps the print system's own timeout from ever
// running out.
class TrageServer
{
  public:
    enum Soort { Stil, Druppelend };
    explicit TrageServer(Soort soort = Stil) : soort(soort) {}

    bool start()
    {
        if (!map.isValid() || !server.listen(map.filePath(QStringLiteral("cups.sock"))))
            return false;
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *verbinding = server.nextPendingConnection()) {
                verbinding->setParent(&server); // kept open, never answered in full
                if (soort == Druppelend)
                    druppel(verbinding);
            }
        });
        qputenv("CUPS_SERVER", QFile::encodeName(server.fullServerName()));
        return true;
    }

  private:
    // The start of an answer, then a header line that never ends.
    static void druppel(QLocalSocket *verbinding)
    {
        verbinding->write("HTTP/1.1 200 OK\r\nX-Wacht: ");
        auto *klok = new QTimer(verbinding);
        QObject::connect(klok, &QTimer::timeout, verbinding, [verbinding] {
            verbinding->write("a");
            verbinding->flush();
        });
        klok->start(2000);
    }

    Soort soort;
    QTemporaryDir map;
    QLocalServer server;
};

const QString geenAntwoord = QStringLiteral("Het afdruksysteem antwoordt niet.\n"
                                            "Controleer de printer en de verbinding ermee en "
                                            "probeer het opnieuw.");

} // namespace

class AfdrukwachtTest : public MetVenster
{
    Q_OBJECT

  private:
    void rekenBoven()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        verwachtMelding(druk(*venster, "cmdBereken"), {});
    }

  private slots:
    // First in this process: nothing has printed yet.
    void hetAfdrukgereedschapLaadtPasBijPrinten()
    {
        qputenv("CUPS_SERVER", "/nonexistent/versleping-test.sock");
        QVERIFY(!geladen("libcups.so"));
#ifdef VERSLEPING_MET_CUPS
        QVERIFY(!geladen("libQt6PrintSupport.so"));
#endif
        rekenBoven();
        verwachtMelding(print(*venster), "Er is geen standaardprinter ingesteld.\n"
                                         "Stel een standaardprinter in en probeer het opnieuw.");
        // The check can see it: pressing Printen did load it.
        QVERIFY(geladen("libcups.so"));
    }

    void eenServerDieNietAntwoordtKrijgtNaDeGrensEenMelding_data()
    {
        QTest::addColumn<int>("soort");
        QTest::newRow("stil") << int(TrageServer::Stil);
        QTest::newRow("druppelend") << int(TrageServer::Druppelend);
    }

    void eenServerDieNietAntwoordtKrijgtNaDeGrensEenMelding()
    {
        QFETCH(int, soort);
        TrageServer traag{TrageServer::Soort(soort)};
        QVERIFY(traag.start());
        rekenBoven();
        auto *printen = control<QPushButton>(*venster, "cmdPrinten");
        const MeldingKijker kijker;
        QElapsedTimer klok;
        klok.start();
        QTest::mouseClick(printen, Qt::LeftButton);
        QVERIFY(!printen->isEnabled());
        QCOMPARE(venster->cursor().shape(), Qt::BusyCursor);

        // Meanwhile the window answers: the lower calculator works.
        kies(control<QComboBox>(*venster, "cmbHoek2"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "200");
        QTest::mouseClick(control<QPushButton>(*venster, "cmdBereken2"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(*venster, "txtVerHor")->text(), QStringLiteral("171"));
        QCOMPARE(control<QLineEdit>(*venster, "txtVerVerticaal")->text(), QStringLiteral("463"));
        QVERIFY(!kijker.melding);

        const qint64 grens = std::chrono::milliseconds(Afdrukken::grens).count();
        QTRY_VERIFY_WITH_TIMEOUT(kijker.melding, grens + 5000);
        verwachtMelding(kijker.melding, geenAntwoord);
        QVERIFY2(klok.elapsed() >= grens - 500, qPrintable(QString::number(klok.elapsed())));
        QVERIFY(printen->isEnabled());
        QCOMPARE(venster->cursor().shape(), Qt::ArrowCursor);
        // And the window works on.
        verwachtMelding(druk(*venster, "cmdBereken"), {});
    }

    // Last in this process: the window closes.
    void afsluitenTijdensHetPrintenEindigtHetProgrammaMeteen()
    {
        TrageServer stil;
        QVERIFY(stil.start());
        rekenBoven();
        QTest::mouseClick(control<QPushButton>(*venster, "cmdPrinten"), Qt::LeftButton);
        QTimer::singleShot(100, [this] {
            QTest::mouseClick(control<QPushButton>(*venster, "cmdAfsluiten"), Qt::LeftButton);
        });
        QTimer bewaker;
        bewaker.setSingleShot(true);
        connect(&bewaker, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        bewaker.start(3000);
        QElapsedTimer klok;
        klok.start();
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(klok.elapsed() < 2000);
        QVERIFY(!venster->isVisible());
    }
};

QTEST_MAIN(AfdrukwachtTest)
#include "afdrukwacht_test.moc"
