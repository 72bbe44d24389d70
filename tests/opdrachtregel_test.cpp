// The program's command line: help and version as Qt programs give them, in
// Dutch, and an unknown option refused before any window opens; and all of
// it in a terminal with no screen at all, where a start of the window says
// so in Dutch instead of aborting.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

const QString geenScherm =
    QStringLiteral("versleping: geen beeldscherm gevonden om het venster op te tonen.\n"
                   "Start Versleping vanuit een grafische sessie, of wijs een scherm aan,\n"
                   "bijvoorbeeld: DISPLAY=:0 versleping\n");

// The environment of a terminal over SSH or of a script: no screen of any
// kind, and nothing that tells Qt to do without one.
QProcessEnvironment zonderScherm()
{
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    for (const char *naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        omgeving.remove(QString::fromLatin1(naam));
    return omgeving;
}

} // namespace

class OpdrachtregelTest : public QObject
{
    Q_OBJECT

  private slots:
    void antwoordtEnStopt_data()
    {
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitvoer");
        QTest::addColumn<QString>("fout");
        const QString versie = QStringLiteral("versleping " VERSLEPING_VERSIE "\n");
        // clang-format off
        QTest::newRow("--version") << QStringList{"--version"} << 0 << versie << "";
        QTest::newRow("-v")        << QStringList{"-v"}        << 0 << versie << "";
        QTest::newRow("--help")    << QStringList{"--help"}    << 0 << "Opties:" << "";
        QTest::newRow("-h")        << QStringList{"-h"}        << 0 << "Toont het versienummer." << "";
        QTest::newRow("--onzin")   << QStringList{"--onzin"}   << 1 << "" << "versleping: Onbekende optie 'onzin'.\n";
        QTest::newRow("-x")        << QStringList{"-x", "-v"}  << 1 << "" << "versleping: Onbekende optie 'x'.\n";
        QTest::newRow("-platform zonder waarde") << QStringList{"-platform"} << 1 << ""
            << "versleping: Er ontbreekt een waarde na '-platform'.\n";
        QTest::newRow("-style zonder waarde") << QStringList{"-style"} << 1 << ""
            << "versleping: Er ontbreekt een waarde na '-style'.\n";
        // clang-format on
    }

    void antwoordtEnStopt()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(int, status);
        QFETCH(QString, uitvoer);
        QFETCH(QString, fout);
        QProcess programma;
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), argumenten);
        // A window that opened would keep the program running until killed.
        QVERIFY2(programma.waitForFinished(10000), "the program did not stop by itself");
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), status);
        const QString gezegd = QString::fromUtf8(programma.readAllStandardOutput());
        const QString geklaagd = QString::fromUtf8(programma.readAllStandardError());
        if (uitvoer.isEmpty())
            QCOMPARE(gezegd, QString());
        else
            QVERIFY2(gezegd.contains(uitvoer), qPrintable(gezegd));
        QVERIFY2(fout.isEmpty() || geklaagd.endsWith(fout), qPrintable(geklaagd));
    }

    void zonderScherm_data()
    {
        QTest::addColumn<QString>("display"); // empty: not set
        QTest::addColumn<QStringList>("argumenten");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitvoer"); // begins so; empty: nothing at all
        QTest::addColumn<QString>("fout");    // exactly
        const QString versie = QStringLiteral("versleping " VERSLEPING_VERSIE "\n");
        // clang-format off
        QTest::newRow("--version")    << "" << QStringList{"--version"}    << 0 << versie << "";
        QTest::newRow("-v")           << "" << QStringList{"-v"}           << 0 << versie << "";
        QTest::newRow("--help")       << "" << QStringList{"--help"}       << 0 << "Gebruik: " << "";
        QTest::newRow("-h")           << "" << QStringList{"-h"}           << 0 << "Gebruik: " << "";
        QTest::newRow("--geen-optie") << "" << QStringList{"--geen-optie"} << 1 << ""
                                      << "versleping: Onbekende optie 'geen-optie'.\n";
        QTest::newRow("geen opties")  << "" << QStringList{}               << 1 << "" << geenScherm;
        QTest::newRow("onbereikbaar scherm") << ":97" << QStringList{}     << 1 << "" << geenScherm;
        // clang-format on
    }

    void zonderScherm()
    {
        QFETCH(QString, display);
        QFETCH(QStringList, argumenten);
        QFETCH(int, status);
        QFETCH(QString, uitvoer);
        QFETCH(QString, fout);
        QProcessEnvironment omgeving = ::zonderScherm();
        if (!display.isEmpty())
            omgeving.insert(QStringLiteral("DISPLAY"), display);
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), argumenten);
        QVERIFY2(programma.waitForFinished(10000), "the program did not stop by itself");
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(programma.exitCode(), status);
        const QString gezegd = QString::fromUtf8(programma.readAllStandardOutput());
        if (uitvoer.isEmpty())
            QCOMPARE(gezegd, QString());
        else
            QVERIFY2(gezegd.startsWith(uitvoer), qPrintable(gezegd));
        QCOMPARE(QString::fromUtf8(programma.readAllStandardError()), fout);
    }

    void deToolkitOptiesGaanNaarHetVenster()
    {
        // -platform belongs to Qt, not to the program: the window starts.
        QProcessEnvironment omgeving = ::zonderScherm();
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), {"-platform", "offscreen"});
        QVERIFY(programma.waitForStarted());
        QVERIFY2(!programma.waitForFinished(1500),
                 qPrintable(QString::fromUtf8(programma.readAllStandardError())));
        programma.kill();
        programma.waitForFinished();
    }

    // What the toolkit says while the screen is looked for is held back,
    // then said once the screen is there: here its warning about a style
    // it does not know, once.
    void eenWaarschuwingVanDeToolkitKomtEenKeer()
    {
        QProcessEnvironment omgeving = ::zonderScherm();
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), {"-style", "onzin"});
        QVERIFY(programma.waitForStarted());
        QVERIFY(!programma.waitForFinished(1500)); // the window is open
        programma.kill();
        programma.waitForFinished();
        const QString geklaagd = QString::fromUtf8(programma.readAllStandardError());
        QCOMPARE(geklaagd.count(QStringLiteral("invalid style override 'onzin'")), 1);
    }

    void deHulpIsNederlands()
    {
        QProcess programma;
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), {"--help"});
        QVERIFY(programma.waitForFinished(10000));
        const QString hulp = QString::fromUtf8(programma.readAllStandardOutput());
        for (const char *regel :
             {"Gebruik: ", "[opties]", "Berekent een versleping in een dubbelwandig rookgaskanaal.",
              "Opties:", "-h, --help", "Toont de hulp bij de opties.", "-v, --version",
              "Toont het versienummer."})
            QVERIFY2(hulp.contains(QString::fromUtf8(regel)), regel);
        for (const char *engels : {"Usage", "Options", "Displays"})
            QVERIFY2(!hulp.contains(QString::fromUtf8(engels)), engels);
    }
};

QTEST_GUILESS_MAIN(OpdrachtregelTest)
#include "opdrachtregel_test.moc"
