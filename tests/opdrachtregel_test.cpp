// The program's command line: help and version as Qt programs give them, in
// Dutch, and an unknown option refused before any window opens; and all of
// it in a terminal with no screen at all, where a start of the window says
// so in Dutch instead of aborting.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The whole text of standard error when a window is wanted and no screen answers. zonderScherm
// compares it exactly, so the line breaks and the final newline count too.
const QString geenScherm =
    QStringLiteral("versleping: geen beeldscherm gevonden om het venster op te tonen.\n"
                   "Start Versleping vanuit een grafische sessie, of wijs een scherm aan,\n"
                   "bijvoorbeeld: DISPLAY=:0 versleping\n");

// The environment of a terminal over SSH or of a script: no screen of any
// kind, and nothing that tells Qt to do without one.
QProcessEnvironment zonderScherm()
{
    // A copy of the full environment with a few names taken out, not an empty one, so that the
    // program still finds its libraries and the usual paths.
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go along with the display addresses: a value such as offscreen, set
    // for the test run itself, would let the window open without a screen and spoil the tests that
    // expect a refusal.
    for (const char *naam : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        omgeving.remove(QString::fromLatin1(naam));
    return omgeving;
}

// A job of 2600 mm with a floor at 2490-2510: 400 mm at 45 degrees, Ø150.
const QString werk = QStringLiteral(
    R"({"soort": "versleping-werk", "versie": 1, "referentie": "Fam. Jansen", "hoek": 45,
        "diameter": 150, "versleping": 400, "hoogte": 2600, "doorvoeren": [[2490, 2510]]})");

// The program with no screen and a home of its own; what it printed.
QString draai(const QStringList &argumenten, const QString &taal = QString())
{
    // A fresh folder for each call, removed when the function returns, so no settings carry over
    // from one run to the next.
    QTemporaryDir thuis;
    QProcessEnvironment omgeving = zonderScherm();
    // LC_ALL outranks LANG and the separate LC_ variables, so setting it alone decides the locale.
    // An empty taal leaves the system's own language in place.
    if (!taal.isEmpty())
        omgeving.insert(QStringLiteral("LC_ALL"), taal);
    omgeving.insert(QStringLiteral("HOME"), thuis.path());
    // Set beside HOME because an inherited XDG_CONFIG_HOME would win over the folder derived from
    // HOME and lead the program to the real user's settings.
    omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), thuis.filePath("config"));
    QProcess programma;
    programma.setProcessEnvironment(omgeving);
    programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), argumenten);
    programma.waitForFinished(20000);
    // Standard output comes first, with standard error pasted behind it. An empty result therefore
    // means that both streams stayed silent, which is how callers recognise a PDF made without
    // complaint. The exit status is not passed on.
    return QString::fromUtf8(programma.readAllStandardOutput() + programma.readAllStandardError());
}

// The job above as a file in map.
QString schrijfWerk(const QTemporaryDir &map)
{
    const QString pad = map.filePath("werk.versleping");
    // The file is closed when this object goes out of scope at the return, so its contents are
    // written out before a caller starts the program on the path.
    QFile bestand(pad);
    if (bestand.open(QIODevice::WriteOnly))
        bestand.write(werk.toUtf8());
    return pad;
}

} // namespace

// Each test starts the built program as a process of its own and judges it by its exit status, its
// two output streams and the files it leaves. Nothing is kept in the class between tests. Qt Test
// ties a slot to its rows by name: the slot ending in _data fills the table, and the slot without
// that ending runs once for each row.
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
        // The version is pasted between two literals while compiling, so the build has to define
        // VERSLEPING_VERSIE as a quoted string; a bare number would not compile.
        const QString versie = QStringLiteral("versleping " VERSLEPING_VERSIE "\n");
        // clang-format off
        QTest::newRow("--version") << QStringList{"--version"} << 0 << versie << "";
        QTest::newRow("-v")        << QStringList{"-v"}        << 0 << versie << "";
        QTest::newRow("--help")    << QStringList{"--help"}    << 0 << "Opties:" << "";
        // Looks for another line of the help than the row for --help does, so the two spellings
        // together cover the heading and a translated description.
        QTest::newRow("-h")        << QStringList{"-h"}        << 0 << "Toont het versienummer." << "";
        QTest::newRow("--onzin")   << QStringList{"--onzin"}   << 1 << "" << "versleping: Onbekende optie 'onzin'.\n";
        // The known -v after the unknown -x must not rescue the command: status 1, and no version
        // on standard output.
        QTest::newRow("-x")        << QStringList{"-x", "-v"}  << 1 << "" << "versleping: Onbekende optie 'x'.\n";
        // An option that Qt handles itself but that needs a value. The message names it with its
        // dash, unlike the one for an unknown option, which drops the dashes.
        QTest::newRow("-platform zonder waarde") << QStringList{"-platform"} << 1 << ""
            << "versleping: Er ontbreekt een waarde na '-platform'.\n";
        QTest::newRow("-style zonder waarde") << QStringList{"-style"} << 1 << ""
            << "versleping: Er ontbreekt een waarde na '-style'.\n";
        // clang-format on
    }

    // Runs in the environment inherited from the test, with or without a screen; zonderScherm
    // repeats much of this with the screen taken away.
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
        // Checked before the exit code, since that code means nothing after a crash.
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), status);
        const QString gezegd = QString::fromUtf8(programma.readAllStandardOutput());
        const QString geklaagd = QString::fromUtf8(programma.readAllStandardError());
        // Every string contains the empty string, so an empty expectation needs a branch of its
        // own to demand silence.
        if (uitvoer.isEmpty())
            QCOMPARE(gezegd, QString());
        else
            QVERIFY2(gezegd.contains(uitvoer), qPrintable(gezegd));
        // Looks at the end of standard error only, which leaves room for lines printed before the
        // program's own message. A row with an empty fout accepts whatever was printed there.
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
        // No arguments asks for the window, so this is the plain start that must end in the Dutch
        // message and status 1.
        QTest::newRow("geen opties")  << "" << QStringList{}               << 1 << "" << geenScherm;
        // An address is given, but no display server is expected to answer at number 97. Having
        // DISPLAY set is thus not enough; the outcome must equal that of no address at all. A
        // server really running there would make this row fail.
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
        // The leading colons are needed: inside the class the bare name finds this slot, which
        // returns nothing, before the helper at file level.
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
        // As with contains, startsWith accepts the empty string for any text, so silence is tested
        // separately.
        if (uitvoer.isEmpty())
            QCOMPARE(gezegd, QString());
        else
            QVERIFY2(gezegd.startsWith(uitvoer), qPrintable(gezegd));
        // Equality, stricter than in antwoordtEnStopt: one extra line from the toolkit fails the
        // row, also where the program succeeds and fout is empty.
        QCOMPARE(QString::fromUtf8(programma.readAllStandardError()), fout);
    }

    void deToolkitOptiesGaanNaarHetVenster()
    {
        // -platform belongs to Qt, not to the program: the window starts.
        QProcessEnvironment omgeving = ::zonderScherm();
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), {"-platform", "offscreen"});
        // Without this check a program that could not be started would also not finish below, and
        // would pass for an open window.
        QVERIFY(programma.waitForStarted());
        // Success is turned round here: still running after a second and a half means that the
        // window is up. If the program did stop, its own complaint becomes the failure text.
        QVERIFY2(!programma.waitForFinished(1500),
                 qPrintable(QString::fromUtf8(programma.readAllStandardError())));
        // kill only sends the signal, so the wait after it is what makes sure the process has gone
        // before its QProcess is destroyed.
        programma.kill();
        programma.waitForFinished();
    }

    // What the toolkit says while the screen is looked for is held back,
    // then said once the screen is there: here its warning about a style
    // it does not know, once.
    void eenWaarschuwingVanDeToolkitKomtEenKeer()
    {
        QProcessEnvironment omgeving = ::zonderScherm();
        // The platform comes from the environment this time, which leaves the style as the one
        // toolkit option on the command line.
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), {"-style", "onzin"});
        QVERIFY(programma.waitForStarted());
        QVERIFY(!programma.waitForFinished(1500)); // the window is open
        programma.kill();
        programma.waitForFinished();
        const QString geklaagd = QString::fromUtf8(programma.readAllStandardError());
        // Counting catches both mistakes: 0 when the held back warning is lost, 2 when it is
        // printed at once and again later.
        QCOMPARE(geklaagd.count(QStringLiteral("invalid style override 'onzin'")), 1);
    }

    void werkZonderVenster_data()
    {
        QTest::addColumn<QStringList>("argumenten"); // WERK for the job, UIT for the PDF
        QTest::addColumn<QString>("werk");           // the file's contents
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("uitvoer"); // exactly
        QTest::addColumn<QString>("fout");    // begins so
        const QString adres = QStringLiteral("--webadres=https://example.nl/v/");
        // The link carries the numbers of the job above, with the space in the reference written
        // as a plus sign. The job has no notatie, so the program adds neutraal itself. The newline
        // is part of the expected output.
        const QString koppeling =
            QStringLiteral("https://example.nl/v/?hoek=45&diameter=150&versleping=400"
                           "&hoogte=2600&doorvoeren=2490-2510&notatie=neutraal"
                           "&referentie=Fam.+Jansen\n");
        // clang-format off
        QTest::newRow("koppeling") << QStringList{adres, "--koppeling", "WERK"} << werk << 0
            << koppeling << "";
        // A link may stand where the file name goes, and must come out unchanged. It is trimmed
        // first because the newline belongs to the output, not to the address.
        QTest::newRow("koppeling van een koppeling")
            << QStringList{adres, "--koppeling", koppeling.trimmed()} << werk << 0 << koppeling << "";
        QTest::newRow("geen webadres") << QStringList{"--koppeling", "WERK"} << werk << 1 << ""
            << "versleping: geen webadres van de pagina";
        QTest::newRow("geen werk") << QStringList{"--koppeling"} << werk << 1 << ""
            << "versleping: --pdf en --koppeling hebben een werk nodig";
        QTest::newRow("leeg") << QStringList{adres, "--pdf", "UIT", "WERK"} << "" << 1 << ""
            << "versleping: Het bestand is leeg";
        // Valid JSON, but an array where a job is an object, so it must get another message than
        // the empty file.
        QTest::newRow("ander JSON") << QStringList{adres, "--pdf", "UIT", "WERK"} << "[]" << 1
            << "" << "versleping: Het bestand is geen werk van Versleping, maar";
        // The kind and version are right, so the file is accepted as a job; it fails later,
        // because an angle alone is not enough for a plan.
        QTest::newRow("geen plan") << QStringList{"--pdf", "UIT", "WERK"}
            << R"({"soort": "versleping-werk", "versie": 1, "hoek": 45})" << 1 << ""
            << "versleping: Geen plan: ";
        // The valid job is written to the folder but not named among the arguments, so the
        // complaint can only be about the link.
        QTest::newRow("kapotte koppeling")
            << QStringList{"--pdf", "UIT", "https://example.nl/?hoek=99"} << werk << 1 << ""
            << "versleping: In de koppeling: de hoek 99";
        // The points in 2.490-2.510 make the passages unreadable. In a script nobody would notice
        // a plan without them, so leaving them out counts as a failure, with status 1 and no PDF.
        QTest::newRow("weggelaten doorvoeren")
            << QStringList{"--pdf", "UIT", "https://example.nl/?hoek=45&diameter=150&versleping=400"
                                           "&hoogte=2600&doorvoeren=2.490-2.510"}
            << werk << 1 << "" << "versleping: De doorvoeren uit de link zijn weggelaten";
        QTest::newRow("geen map") << QStringList{"--pdf", "/geen/map/plan.pdf", "WERK"} << werk
            << 1 << "" << "versleping: Het plan kon niet worden opgeslagen";
        QTest::newRow("ongeldig webadres") << QStringList{"--webadres", "example.nl", "WERK"}
            << werk << 1 << "" << "versleping: --webadres: geen webadres";
        // clang-format on
    }

    // For a script: with no screen at all, a job's link or its plan as a
    // PDF whose QR code reads back, as a phone reads it, to the same link;
    // otherwise status 1, a Dutch line, and no file.
    void werkZonderVenster()
    {
        QFETCH(QStringList, argumenten);
        QFETCH(QString, werk);
        QFETCH(int, status);
        QFETCH(QString, uitvoer);
        QFETCH(QString, fout);
        QTemporaryDir map;
        const QString werkpad = map.filePath("werk.versleping");
        const QString pdf = map.filePath("plan.pdf");
        QFile bestand(werkpad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(werk.toUtf8());
        // Closed by hand because the object lives until the end of the test, while the program has
        // to read the complete file before that.
        bestand.close();
        // The anchors make only an argument that is exactly WERK match, so the same letters inside
        // a link or a path stay as they are. QFETCH gave a local copy, so the table row is not
        // changed.
        argumenten.replaceInStrings(QRegularExpression("^WERK$"), werkpad);
        argumenten.replaceInStrings(QRegularExpression("^UIT$"), pdf);
        QProcessEnvironment omgeving = ::zonderScherm();
        omgeving.insert(QStringLiteral("HOME"), map.path());
        // A subfolder, so that settings the program may save there are not counted among the files
        // at the end.
        omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), map.filePath("config"));
        QProcess programma;
        programma.setProcessEnvironment(omgeving);
        programma.start(QStringLiteral(VERSLEPING_PROGRAMMA), argumenten);
        QVERIFY2(programma.waitForFinished(20000), "the program did not stop by itself");
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        const QString geklaagd = QString::fromUtf8(programma.readAllStandardError());
        QCOMPARE(programma.exitCode(), status);
        QCOMPARE(QString::fromUtf8(programma.readAllStandardOutput()), uitvoer);
        if (fout.isEmpty())
            QCOMPARE(geklaagd, QString());
        else
            QVERIFY2(geklaagd.startsWith(fout), qPrintable(geklaagd));
        // The rows with --pdf in this table all end with status 1, so here it proves that a
        // refusal leaves no PDF behind. A PDF that succeeds is tested in
        // deQrCodeOpHetPlanIsDeKoppeling.
        QCOMPARE(QFile::exists(pdf), status == 0 && argumenten.contains("--pdf"));
        // The 1 is the job file itself. A half-written or temporary file left beside it would make
        // the count 2.
        QCOMPARE(QDir(map.path()).entryList(QDir::Files).size(), 1 + int(QFile::exists(pdf)));
    }

    // The printed plan's QR code, read as a phone would from the page
    // rendered at 150 dpi, is the job's link.
    void deQrCodeOpHetPlanIsDeKoppeling()
    {
        QTemporaryDir map;
        const QString werkpad = schrijfWerk(map);
        const QStringList adres{"--webadres", "https://example.nl/v/"};
        const QString koppeling = draai(adres + QStringList{"--koppeling", werkpad}).trimmed();
        // draai mixes errors into its result, so this makes sure there is a real link to compare
        // with, not a message or an empty string that an unread code would equal.
        QVERIFY(koppeling.startsWith("https://example.nl/v/?"));
        QVERIFY(draai(adres + QStringList{"--pdf", map.filePath("plan.pdf"), werkpad}).isEmpty());
        // Renders page 1 only; pdftoppm adds the page number to the name it is given, which is why
        // the picture is read as pagina-1.png.
        QProcess::execute("pdftoppm", {"-r", "150", "-png", "-f", "1", "-l", "1",
                                       map.filePath("plan.pdf"), map.filePath("pagina")});
        QProcess zbar;
        // With --raw zbarimg prints the bare contents, without the code type in front, so they can
        // be compared directly with the link.
        zbar.start("zbarimg", {"-q", "--raw", map.filePath("pagina-1.png")});
        QVERIFY(zbar.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), koppeling);
        // Without the page's address, no code and no link on paper.
        QVERIFY(draai({"--pdf", map.filePath("zonder.pdf"), werkpad}).isEmpty());
        QProcess::execute("pdftoppm", {"-r", "150", "-png", "-f", "1", "-l", "1",
                                       map.filePath("zonder.pdf"), map.filePath("zonder")});
        // The same QProcess can be started again because the first run has finished and its output
        // has been read.
        zbar.start("zbarimg", {"-q", "--raw", map.filePath("zonder-1.png")});
        QVERIFY(zbar.waitForFinished(30000));
        QCOMPARE(zbar.readAllStandardOutput(), QByteArray());
    }

    // The plan is Dutch, its date too, whatever language the system speaks.
    void deDatumOpHetPlanIsNederlands()
    {
        QTemporaryDir map;
        const QString werkpad = schrijfWerk(map);
        // C and en_US would put a date in another order than Dutch, while nl_NL shows that the
        // right language is not disturbed either.
        for (const QString taal : {"C", "en_US.UTF-8", "en_GB.UTF-8", "nl_NL.UTF-8"}) {
            const QString pdf = map.filePath(taal + ".pdf");
            // Taken before and after the run, as midnight may pass while the plan is made; either
            // day is accepted.
            const QDate voor = QDate::currentDate();
            QVERIFY(draai({"--pdf", pdf, werkpad}, taal).isEmpty());
            const QDate na = QDate::currentDate();
            QProcess tekst;
            tekst.start("pdftotext", {pdf, "-"});
            QVERIFY(tekst.waitForFinished(30000));
            const QString plan = QString::fromUtf8(tekst.readAllStandardOutput());
            // Day, month and year without leading zeros: day 5 of month 3 starts as 5-3-, not
            // 05-03-.
            const auto nederlands = [](const QDate &dag) {
                return QStringLiteral("%1-%2-%3").arg(dag.day()).arg(dag.month()).arg(dag.year());
            };
            QVERIFY2(plan.contains(nederlands(voor)) || plan.contains(nederlands(na)),
                     qPrintable(taal + ": " + plan.left(200)));
        }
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
        // Words from the help that Qt prints when its own texts are not translated. They would
        // show up if only the program's part were in Dutch.
        for (const char *engels : {"Usage", "Options", "Displays"})
            QVERIFY2(!hulp.contains(QString::fromUtf8(engels)), engels);
    }
};

// Without a GUI application, so the test itself also runs on a machine with no screen; the windows
// belong to the processes it starts.
QTEST_GUILESS_MAIN(OpdrachtregelTest)
#include "opdrachtregel_test.moc"
