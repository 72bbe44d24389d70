// The program's command line: help and version as Qt programs give them, in
// Dutch, and an unknown option refused before any window opens.
#include <QProcess>
#include <QTest>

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
        QVERIFY2(geklaagd.endsWith(fout), qPrintable(geklaagd));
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
