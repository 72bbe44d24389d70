// The plan of Zoek secties as a PDF and on a printer that is not there:
// one A4 page in portrait with the plan's texts as text, a Dutch question
// before a file is replaced, and a Dutch message, with nothing left behind,
// where the file cannot be written.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"
#include "getallen.h"
#include "plan.h"
#include "plantekening.h"
#include "sectiekeuze.h"
#include "tekenaar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString draai(const QString &programma, const QStringList &argumenten)
{
    QProcess proces;
    proces.start(programma, argumenten);
    proces.waitForFinished(30000);
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// Answers the next file dialog as a user would: its folder, a name typed.
// What it offered first goes to voorstel.
void kiesBestand(const QString &map, const QString &naam, QString *voorstel = nullptr)
{
    zodraOpen<QFileDialog>([map, naam, voorstel](QFileDialog *kies) {
        QCOMPARE(kies->objectName(), QStringLiteral("dlgOpslaan"));
        if (voorstel)
            *voorstel = kies->findChild<QLineEdit *>("fileNameEdit")->text();
        kies->setDirectory(map);
        kies->findChild<QLineEdit *>("fileNameEdit")->setText(naam);
        QMetaObject::invokeMethod(kies, "accept");
    });
}

// Answers the question whether to replace a file, and says what it asked.
void beantwoord(const QString &knop, QString &gevraagd)
{
    zodraOpen<QMessageBox>([knop, &gevraagd](QMessageBox *vraag) {
        gevraagd = vraag->text();
        for (QAbstractButton *b : vraag->buttons())
            if (b->text() == knop)
                return QTest::mouseClick(b, Qt::LeftButton);
        QFAIL("no such button");
    });
}

// The rows from the first to the last that hold ink.
int inkthoogte(const QImage &beeld)
{
    int boven = beeld.height(), onder = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qGray(beeld.pixel(x, y)) < 200) {
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
    return onder - boven + 1;
}

} // namespace

class PlanTest : public MetVenster
{
    Q_OBJECT

  private slots:
    // Each label of a drawing drawn whole, at a screen's scale and at
    // paper's: its glyphs as tall as the face writes them, none of their top
    // cut off at the edge of the box the rules kept for it.
    void eenLabelHeelGetekend()
    {
        const QFont letter = QApplication::font();
        for (const double perMm : {96 / 25.4, 144 / 25.4, 300 / 25.4})
            for (const double grootte : {2.0, 2.2, 2.6, 3.0}) {
                regels::Tekening tekening;
                tekening.breedte = 40;
                tekening.hoogte = 20;
                tekening.paden.push_back({{{39, 19}, {39, 18}}, 0.1, "#fff"});
                regels::Tekst label;
                label.inhoud = "1700";
                label.plaats = {5, 10};
                label.grootte = grootte;
                tekening.teksten.push_back(label);
                QImage beeld(int(std::ceil(40 * perMm)), int(std::ceil(20 * perMm)),
                             QImage::Format_RGB32);
                beeld.fill(Qt::white);
                {
                    QPainter painter(&beeld);
                    teken(painter, tekening, QRectF(0, 0, 40 * perMm, 20 * perMm), letter);
                }
                // The same text in the same face, written freely at its baseline.
                QImage vrij(beeld.size(), QImage::Format_RGB32);
                vrij.fill(Qt::white);
                {
                    QPainter painter(&vrij);
                    painter.setRenderHint(QPainter::Antialiasing);
                    painter.setFont(letterVoor(label, perMm, letter, &vrij));
                    painter.drawText(QPointF(5 * perMm, 10 * perMm), "1700");
                }
                QVERIFY2(inkthoogte(beeld) >= inkthoogte(vrij),
                         qPrintable(QStringLiteral("%1 mm at %2 px/mm: %3 of %4 pixels tall")
                                        .arg(grootte)
                                        .arg(perMm)
                                        .arg(inkthoogte(beeld))
                                        .arg(inkthoogte(vrij))));
            }
    }

    // A label stands on white, whatever lies under it: the red one on a
    // blocking passage's red hatching shows no hatching between its
    // letters, as if drawn on an empty page.
    void eenLabelOpWit()
    {
        const regels::NotatieGetallen getallen{regels::Getalnotatie{}};
        const regels::Zoekvraag vraag{45, 250, 700};
        const auto tabel =
            regels::kiesSecties(vraag, {false, "1800", false, "", "900-1100"}, getallen);
        const auto plan = regels::planVoor(vraag, tabel, 0);
        QVERIFY(plan);
        const regels::Tekening tekening = regels::tekenRun(*plan, getallen, 74, 96);
        const auto label = std::find_if(
            tekening.teksten.begin(), tekening.teksten.end(),
            [](const regels::Tekst &t) { return t.inhoud.rfind("blokkeert", 0) == 0; });
        QVERIFY(label != tekening.teksten.end());
        regels::Tekening alleen = tekening;
        alleen.onder.clear();
        alleen.lijnen.clear();
        alleen.teksten = {*label};
        const double perMm = 144 / 25.4;
        const auto beeld = [perMm](const regels::Tekening &t) {
            QImage uit(int(std::ceil(74 * perMm)), int(std::ceil(96 * perMm)),
                       QImage::Format_RGB32);
            uit.fill(Qt::white);
            QPainter painter(&uit);
            teken(painter, t, QRectF(0, 0, 74 * perMm, 96 * perMm), QApplication::font());
            return uit;
        };
        QImage samen = beeld(tekening), los = beeld(alleen);
        // Its box, as far along as the face writes it from its start.
        QVERIFY(label->anker == regels::Tekst::Begin && !label->staand);
        const regels::Vak vak = label->vak();
        const double lang = QFontMetricsF(letterVoor(*label, perMm, QApplication::font(), &los))
                                .horizontalAdvance(QString::fromStdString(label->inhoud));
        const QRect binnen = QRectF(vak.links * perMm, vak.boven * perMm, lang, vak.hoogte * perMm)
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        QVERIFY(binnen.width() > 40);
        int anders = 0;
        for (int y = binnen.top(); y <= binnen.bottom(); ++y)
            for (int x = binnen.left(); x <= binnen.right(); ++x)
                anders += samen.pixel(x, y) != los.pixel(x, y);
        QVERIFY2(anders == 0, qPrintable(QString::number(anders) + " pixels differ"));
    }

    void opslaanAlsPdf()
    {
        QTemporaryDir map;
        QString voorstel;
        metPlan([&](dlgSecties *dialoog) {
            kiesBestand(map.path(), "plan.pdf", &voorstel);
            QTest::mouseClick(knop(dialoog, "cmdOpslaanPdf"), Qt::LeftButton);
        });
        // Named after the plan, so that two plans saved do not overwrite each other.
        QCOMPARE(voorstel, QStringLiteral("versleping-45-200-1000.pdf"));
        const QString pdf = map.filePath("plan.pdf");
        const QString info = draai("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")),
                 qPrintable(info));
        // Text on the page, not a picture of it.
        const QString tekst = draai("pdftotext", {pdf, "-"});
        for (const char *regel :
             {"Versleping: plan", "Hoek: 45°", "Verkregen horizontale versleping: 1037 mm",
              "Beschikbare hoogte: 4546 mm", "Recht: 1 × 1000 mm + 5 × 500 mm", "Over: 35 mm",
              "1 × sectie 1000 mm Ø200, tussen de bochten", "5 × sectie 500 mm Ø200",
              "rechte secties tellen 53 mm", "A: 146 mm",
              "Secties tussen de bochten, zichtbaar: 1224 mm"})
            QVERIFY2(tekst.contains(QString::fromUtf8(regel)), regel);
        QCOMPARE(QDir(map.path()).entryList(QDir::Files), QStringList({"plan.pdf"}));
    }

    // Every piece of the build-up with its joint height, in type of at
    // least 8 pt: in columns for a run of a hundred metres, on as many pages
    // as that takes, the drawing on the first.
    void elkeNaadOpPapier_data()
    {
        QTest::addColumn<QString>("hoogte");
        QTest::addColumn<QString>("doorvoeren");
        QTest::addColumn<int>("paginas");
        QTest::newRow("4,5 m") << "4546"
                               << "" << 1;
        QTest::newRow("4,5 m, een vloer") << "4546"
                                          << "1500-1700" << 1;
        QTest::newRow("100 m") << "100000"
                               << "2400-2650; 5100-5400" << 2;
        QTest::newRow("150 m, zes vloeren")
            << "150000"
            << "20000-20300; 45000-45300; 75000-75300; 100000-100300; 125000-125300; "
               "140000-140300"
            << 3;
    }

    // Typed in any order, the passages are in the plan or there is none:
    // never a joint in the floor at 1500-1700 with the outputs on.
    void geenNaadInEenGetypteVloer_data()
    {
        QTest::addColumn<QStringList>("velden"); // field, text, field, text, ...
        QTest::addColumn<bool>("plan");
        const QString hoogte = "txtBeschikbareHoogte", doorvoeren = "txtDoorvoeren";
        QTest::newRow("doorvoeren eerst")
            << QStringList{doorvoeren, "1500-1700; 2600-2800", hoogte, "2400"} << true;
        QTest::newRow("hoogte opnieuw")
            << QStringList{hoogte, "2400", doorvoeren, "1500-1700; 2600-2800", hoogte, "2400"}
            << true;
        QTest::newRow("achterstevoren")
            << QStringList{hoogte, "2400", doorvoeren, "1500-1700; 2800-2600"} << false;
        QTest::newRow("hoogte met mm")
            << QStringList{doorvoeren, "1500-1700", hoogte, "2400 mm"} << false;
        QTest::newRow("Maximaal over verkeerd")
            << QStringList{hoogte, "2400", doorvoeren, "1500-1700", "txtMaxOver", "veel"} << false;
    }

    void geenNaadInEenGetypteVloer()
    {
        QFETCH(QStringList, velden);
        QFETCH(bool, plan);
        QStringList naden;
        bool uit = true;
        QString melding, gekopieerd;
        metJob([&](dlgSecties *dialoog) {
            for (int i = 0; i + 1 < velden.size(); i += 2) {
                auto *veld = dialoog->findChild<QLineEdit *>(velden[i]);
                veld->setFocus();
                veld->selectAll();
                QTest::keyClicks(veld, velden[i + 1]);
            }
            const auto *lijst = dialoog->findChild<QListWidget *>("lstOpbouw");
            for (int i = 0; i < lijst->count(); ++i)
                naden << lijst->item(i)->text();
            for (const char *naam : {"cmdKopieren", "cmdPlanAfdrukken", "cmdOpslaanPdf"})
                uit = uit && !knop(dialoog, naam)->isEnabled();
            melding = dialoog->findChild<QLabel *>("lblOpbouwMelding")->text();
            if (plan) {
                QTest::mouseClick(knop(dialoog, "cmdKopieren"), Qt::LeftButton);
                gekopieerd = QGuiApplication::clipboard()->text();
            }
        });
        if (!plan) {
            QVERIFY2(naden.isEmpty(), qPrintable(naden.join("\n")));
            QVERIFY(uit);
            QVERIFY2(melding.startsWith("Geen opbouw: verbeter eerst"), qPrintable(melding));
            return;
        }
        QVERIFY(!uit);
        const QRegularExpression naad("naad op (\\d+) mm");
        for (const QString &regel : naden)
            if (const auto m = naad.match(regel); m.hasMatch())
                QVERIFY2(m.captured(1).toInt() + 30 <= 1450 || m.captured(1).toInt() >= 1750,
                         qPrintable(regel));
        QVERIFY2(gekopieerd.contains("Doorvoeren: 1500-1700 mm\n"
                                     "Doorvoeren boven de beschikbare hoogte: 2600-2800 mm\n"),
                 qPrintable(gekopieerd));
    }

    void elkeNaadOpPapier()
    {
        QFETCH(QString, hoogte);
        QFETCH(QString, doorvoeren);
        QFETCH(int, paginas);
        QTemporaryDir map;
        QStringList opbouw;
        metPlan([&](dlgSecties *dialoog) {
            typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), hoogte);
            QTest::keyClicks(dialoog->findChild<QLineEdit *>("txtDoorvoeren"), doorvoeren);
            const auto *lijst = dialoog->findChild<QListWidget *>("lstOpbouw");
            for (int i = 0; i < lijst->count(); ++i)
                opbouw << lijst->item(i)->text();
            kiesBestand(map.path(), "plan.pdf");
            QTest::mouseClick(knop(dialoog, "cmdOpslaanPdf"), Qt::LeftButton);
        });
        QVERIFY(opbouw.size() >= 6);
        const QString pdf = map.filePath("plan.pdf");
        const QString info = draai("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(paginas))),
                 qPrintable(info));
        const QString tekst = draai("pdftotext", {pdf, "-"}).simplified();
        for (const QString &regel : opbouw)
            QVERIFY2(tekst.contains(regel), qPrintable(regel));
        // Every height in full, on screen and on paper, the drawing's too.
        QVERIFY2(!opbouw.join(' ').contains("E+"), qPrintable(opbouw.join(' ')));
        QVERIFY2(!tekst.contains("E+"), qPrintable(tekst));
        QVERIFY2(tekst.contains("beschikbaar " + hoogte + " mm"), qPrintable(tekst));
        // The words of the build-up's lines, measured as the PDF sets them.
        const QString woorden = draai("pdftotext", {"-bbox", pdf, "-"});
        const QRegularExpression woord("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                       "yMax=\"([0-9.]+)\">naad</word>");
        int gemeten = 0;
        for (auto it = woord.globalMatch(woorden); it.hasNext(); ++gemeten) {
            const auto m = it.next();
            const double hoog = m.captured(2).toDouble() - m.captured(1).toDouble();
            // A word's box is the face's height, a little more than its size.
            QVERIFY2(hoog >= 8, qPrintable(QString::number(hoog)));
        }
        QVERIFY(gemeten >= opbouw.size() - 1);
    }

    // Qt's own dialog in Dutch, as every other text of the program.
    void hetBestandsvensterIsNederlands()
    {
        QStringList gezien;
        metPlan([&](dlgSecties *dialoog) {
            zodraOpen<QFileDialog>([&gezien](QFileDialog *kies) {
                const auto *kolommen = kies->findChild<QTreeView *>("treeView")->model();
                for (int k = 0; k < kolommen->columnCount(); ++k)
                    gezien << kolommen->headerData(k, Qt::Horizontal).toString();
                for (const char *naam : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                    gezien << kies->findChild<QLabel *>(naam)->text();
                for (QAbstractButton *b : kies->findChild<QDialogButtonBox *>()->buttons())
                    gezien << b->text();
                kies->reject();
            });
            QTest::mouseClick(knop(dialoog, "cmdOpslaanPdf"), Qt::LeftButton);
        });
        QCOMPARE(gezien,
                 QStringList({"Naam", "Grootte", "Type", "Datum gewijzigd", "Zoeken in:",
                              "Bestands&naam:", "Bestanden van type:", "Op&slaan", "Annuleren"}));
    }

    void eenBestaandBestandAlleenNaEenJa()
    {
        QTemporaryDir map;
        const QString pdf = map.filePath("plan.pdf");
        QFile oud(pdf);
        QVERIFY(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
        oud.close();
        QString gevraagd;
        for (const QString &antwoord : {QStringLiteral("Annuleren"), QStringLiteral("Vervangen")}) {
            metPlan([&](dlgSecties *dialoog) {
                kiesBestand(map.path(), "plan.pdf");
                beantwoord(antwoord, gevraagd);
                QTest::mouseClick(knop(dialoog, "cmdOpslaanPdf"), Qt::LeftButton);
            });
            QVERIFY(gevraagd.contains("bestaat al"));
            QFile nu(pdf);
            QVERIFY(nu.open(QIODevice::ReadOnly));
            QCOMPARE(nu.read(4) == "%PDF", antwoord == "Vervangen");
        }
    }

    // A folder no one may write in, root included: the message, and no file.
    void eenMapDieNietKanGeeftEenMelding()
    {
        QTemporaryDir map;
        std::optional<Melding> melding;
        metPlan([&](dlgSecties *dialoog) {
            // Typed as a whole path: shown, /proc would be read to tell its kinds.
            kiesBestand(map.path(), "/proc/plan.pdf");
            // The message comes once the file dialog has closed.
            const MeldingKijker kijker;
            QTest::mouseClick(knop(dialoog, "cmdOpslaanPdf"), Qt::LeftButton);
            melding = kijker.melding;
        });
        QVERIFY(melding);
        QCOMPARE(melding->titel, QStringLiteral("Let op!"));
        QCOMPARE(melding->tekst, QStringLiteral("Het plan kon niet worden opgeslagen als\n"
                                                "/proc/plan.pdf\nKies een map waarin u mag "
                                                "schrijven en probeer het opnieuw."));
        QVERIFY(QDir("/proc").entryList({"*plan*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    void afdrukkenZonderPrinterZegtHet()
    {
        QString melding;
        metPlan([&](dlgSecties *dialoog) {
            const MeldingKijker kijker;
            QPushButton *afdrukken = knop(dialoog, "cmdPlanAfdrukken");
            QTest::mouseClick(afdrukken, Qt::LeftButton);
            // The dialog goes on working meanwhile; the button comes back.
            QTRY_VERIFY_WITH_TIMEOUT(kijker.melding.has_value(), 30000);
            QTRY_VERIFY(afdrukken->isEnabled());
            melding = kijker.melding->tekst;
        });
        QCOMPARE(melding, QStringLiteral("Er is geen standaardprinter ingesteld.\n"
                                         "Stel een standaardprinter in en probeer het opnieuw.\n"
                                         "Kies Opslaan als PDF… om het plan als bestand te "
                                         "bewaren."));
    }

  private:
    static QPushButton *knop(dlgSecties *dialoog, const char *naam)
    {
        return dialoog->findChild<QPushButton *>(naam);
    }

    // Zoek secties at 45° for Ø200 and 1000 mm, with 4546 mm available: the
    // first row's build-up has 1 × 1000 mm and 5 × 500 mm straight, 35 mm over.
    // The job of 2400 mm, 400 mm at 45 degrees, Ø150, its choices typed
    // by doe.
    void metJob(const std::function<void(dlgSecties *)> &doe)
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "150");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "400");
        bool geopend = false;
        zoekSecties(*venster, doe, geopend);
        QVERIFY(geopend);
    }

    void metPlan(const std::function<void(dlgSecties *)> &doe)
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "1000");
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), "4546");
                doe(dialoog);
            },
            geopend);
        QVERIFY(geopend);
    }
};

int main(int argc, char *argv[])
{
    // No printer of the machine's may answer: these tests must never print.
    qputenv("CUPS_SERVER", "/nonexistent/versleping-test.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // The file dialog opens in the home folder and reads what it finds there
    // to tell its kinds: a home of the test's own, with nothing to wait on.
    QTemporaryDir thuis;
    qputenv("HOME", thuis.path().toLocal8Bit());
    QApplication app(argc, argv);
    PlanTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "plan_test.moc"
