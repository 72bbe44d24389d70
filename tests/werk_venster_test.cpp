// A job in the window as a document: saved and opened again to the same
// plan, refused whole where a file or a link is not one, the old file kept
// where a save fails, and the question before unsaved changes are lost.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"
#include "koppeling.h"
#include "webadres.h"
#include "werkbestand.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <cstring>

#include <unistd.h>

namespace {

QStringList opbouw(dlgSecties *dialoog)
{
    QStringList regels;
    auto *lijst = dialoog->findChild<QListWidget *>("lstOpbouw");
    for (int i = 0; i < lijst->count(); ++i)
        regels << lijst->item(i)->text();
    return regels;
}

QString lees(const QString &pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? QString::fromUtf8(bestand.readAll()) : QString();
}

void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
}

// Answers the next file dialog of this name with a file in map.
void kiesBestand(const char *naam, const QString &map, const QString &bestand)
{
    zodraOpen<QFileDialog>([naam, map, bestand](QFileDialog *kies) {
        QCOMPARE(kies->objectName(), QString::fromLatin1(naam));
        kies->setDirectory(map);
        kies->findChild<QLineEdit *>("fileNameEdit")->setText(bestand);
        QMetaObject::invokeMethod(kies, "accept");
    });
}

// Clicks the button of this name in the next question, and says what it asked.
void beantwoord(const char *knop, QString *gevraagd = nullptr)
{
    zodraOpen<QMessageBox>([knop, gevraagd](QMessageBox *vraag) {
        if (gevraagd)
            *gevraagd = vraag->text();
        auto *b = vraag->findChild<QPushButton *>(knop);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

const QString titel = QStringLiteral("Varenolit Versleping Dubbelwandig");

} // namespace

class WerkVensterTest : public MetVenster
{
    Q_OBJECT

  private slots:
    // Saved from Zoek secties with Ctrl+S, opened in a new window: the same
    // fields, the same results, and Zoek secties on the same build-up.
    void opslaanEnOpenenGeeftHetzelfdePlan()
    {
        QTemporaryDir map;
        const QStringList voor = metJob([&](dlgSecties *dialoog) {
            kiesBestand("dlgWerkOpslaan", map.path(), "jansen");
            QTest::keyClick(dialoog, Qt::Key_S, Qt::ControlModifier);
        });
        const QString pad = map.filePath("jansen.versleping");
        QVERIFY2(QFile::exists(pad), qPrintable(pad));
        QCOMPARE(venster->windowTitle(), "jansen.versleping[*] \u2013 " + titel);
        QVERIFY(!venster->isWindowModified());
        const QString lengte = control<QLineEdit>(*venster, "txtLengte")->text();
        QVERIFY(!lengte.isEmpty());

        venster = std::make_unique<frmZolt>();
        wachtOpVenster(*venster);
        venster->open(pad);
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek")->currentText(), "45");
        QCOMPARE(control<QComboBox>(*venster, "cmbDiameter")->currentText(), "150");
        QCOMPARE(control<QLineEdit>(*venster, "txtHorVersleping")->text(), "400");
        QCOMPARE(control<QLineEdit>(*venster, "txtLengte")->text(), lengte);
        QVERIFY(!venster->isWindowModified());
        QStringList na;
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                na = opbouw(dialoog);
                QCOMPARE(dialoog->findChild<QLineEdit *>("txtReferentie")->text(), "Fam. Jansen");
                QCOMPARE(dialoog->findChild<QLineEdit *>("txtDoorvoeren")->text(), "2490-2510");
            },
            geopend);
        QVERIFY(geopend);
        QVERIFY(!voor.isEmpty());
        QCOMPARE(na, voor);
    }

    // Opened from Zoek secties with Ctrl+O, the dialog opens again on the job.
    void openenVanuitZoekSecties()
    {
        QTemporaryDir map;
        regels::Werk werk;
        werk.hoek = "30";
        werk.diameter = "200";
        werk.versleping = "500";
        werk.hoogte = "3000";
        schrijf(map.filePath("ander.versleping"),
                QByteArray::fromStdString(regels::alsBestand(werk)));
        QString hoogte;
        QString referentie = "?";
        metJob([&](dlgSecties *dialoog) {
            // A job with a name is asked about first.
            beantwoord("cmdNietOpslaan");
            kiesBestand("dlgWerkOpenen", map.path(), "ander.versleping");
            QTest::keyClick(dialoog, Qt::Key_O, Qt::ControlModifier);
            QTRY_VERIFY(!dialoog->isVisible());
            // Zoek secties comes back by itself, on the job's height.
            zodraOpen<dlgSecties>([&](dlgSecties *weer) {
                hoogte = weer->findChild<QLineEdit *>("txtBeschikbareHoogte")->text();
                referentie = weer->findChild<QLineEdit *>("txtReferentie")->text();
                weer->reject();
            });
        });
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek")->currentText(), "30");
        QCOMPARE(control<QLineEdit>(*venster, "txtHorVersleping")->text(), "500");
        QTRY_COMPARE(hoogte, "3000");
        QCOMPARE(referentie, "");
    }

    void slechtWerkVerandertNiets_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("reden");
        const std::string goed = regels::alsBestand(regels::Werk{});
        QTest::newRow("leeg") << QByteArray() << "leeg";
        QTest::newRow("geen JSON") << QByteArray("<html>") << "geen JSON";
        QTest::newRow("afgebroken")
            << QByteArray::fromStdString(goed.substr(0, 40)) << "onvolledig";
        QTest::newRow("ander JSON") << QByteArray("{\"a\": 1}") << "ander soort JSON";
        QTest::newRow("nieuwer") << QByteArray("{\"soort\": \"versleping-werk\", \"versie\": 7}")
                                 << "nieuwere Versleping (formaat 7)";
        QTest::newRow("hoek") << QByteArray("{\"soort\": \"versleping-werk\", \"versie\": 1, "
                                            "\"hoek\": 60}")
                              << "de hoek 60\u00b0";
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, '{') << "te groot";
        QTest::newRow("koppeling") << QByteArray() << "koppeling: \u201calle\u201d";
    }

    // A file or link that is no job gets its reason, and nothing changes.
    void slechtWerkVerandertNiets()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, reden);
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "150");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "400");
        QVERIFY(!druk(*venster, "cmdBereken"));
        const regels::Werk voor = venster->werk();
        const QString lengte = control<QLineEdit>(*venster, "txtLengte")->text();
        QTemporaryDir map;
        const QString pad = map.filePath("slecht.versleping");
        schrijf(pad, inhoud);
        const QString bron = reden.startsWith("koppeling")
                                 ? QStringLiteral("https://example.nl/?hoek=30&alle=soms")
                                 : pad;
        const auto melding = vangMelding([&] { venster->open(bron); });
        QVERIFY(melding);
        QCOMPARE(melding->titel, QStringLiteral("Let op!"));
        QVERIFY2(melding->tekst.contains(reden), qPrintable(melding->tekst));
        QVERIFY(venster->werk() == voor);
        QCOMPARE(control<QLineEdit>(*venster, "txtLengte")->text(), lengte);
        QCOMPARE(venster->windowTitle(), titel);
    }

    // A save that cannot be made says why, and the file saved before stays
    // whole: here its temporary twin's name is longer than a name may be,
    // which fails for root too; in a read-only folder where that tells.
    void mislukteOpslagHoudtHetOudeBestand()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QString(240, 'w') + ".versleping");
        regels::Werk werk;
        werk.hoek = "45";
        werk.diameter = "150";
        werk.versleping = "400";
        const QByteArray oud = QByteArray::fromStdString(regels::alsBestand(werk));
        schrijf(pad, oud);
        venster->open(pad);
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "500");
        QVERIFY(venster->isWindowModified());
        const auto melding =
            vangMelding([&] { QTest::keyClick(venster.get(), Qt::Key_S, Qt::ControlModifier); });
        QVERIFY(melding);
        QVERIFY2(melding->tekst.startsWith("Het werk is niet opgeslagen in "),
                 qPrintable(melding->tekst));
        QCOMPARE(lees(pad).toUtf8(), oud);
        QVERIFY(venster->isWindowModified());

        if (geteuid() == 0)
            return; // root writes in a read-only folder
        QTemporaryDir alleenLezen;
        const QString ander = alleenLezen.filePath("werk.versleping");
        schrijf(ander, oud);
        venster->open(ander); // answered below: the changes are not kept
        QFile::setPermissions(alleenLezen.path(), QFile::ReadOwner | QFile::ExeOwner);
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "600");
        const auto nogEens =
            vangMelding([&] { QTest::keyClick(venster.get(), Qt::Key_S, Qt::ControlModifier); });
        QFile::setPermissions(alleenLezen.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(nogEens && nogEens->tekst.contains("u mag in deze map niet schrijven"));
        QCOMPARE(lees(ander).toUtf8(), oud);
    }

    // Closing and opening another job ask first; Annuleren keeps all.
    void vraagtVoorWijzigingenVerlorenGaan()
    {
        QTemporaryDir map;
        regels::Werk werk;
        werk.hoek = "45";
        werk.diameter = "150";
        werk.versleping = "400";
        const QString pad = map.filePath("a.versleping");
        schrijf(pad, QByteArray::fromStdString(regels::alsBestand(werk)));
        venster->open(pad);
        QVERIFY(!venster->isWindowModified());
        // Unchanged: no question.
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "450");
        QVERIFY(venster->isWindowModified());
        QCOMPARE(venster->windowTitle(), "a.versleping[*] \u2013 " + titel);

        QString gevraagd;
        beantwoord("cmdAnnuleren", &gevraagd);
        QVERIFY(!venster->close());
        QVERIFY(gevraagd.contains("a.versleping"));
        QVERIFY(venster->isVisible());
        QCOMPARE(control<QLineEdit>(*venster, "txtHorVersleping")->text(), "450");

        gevraagd.clear();
        beantwoord("cmdAnnuleren", &gevraagd);
        venster->open(pad);
        QVERIFY(!gevraagd.isEmpty());
        QCOMPARE(control<QLineEdit>(*venster, "txtHorVersleping")->text(), "450");

        beantwoord("cmdNietOpslaan");
        venster->open(pad);
        QCOMPARE(control<QLineEdit>(*venster, "txtHorVersleping")->text(), "400");
        QVERIFY(!venster->isWindowModified());
        QVERIFY(venster->close()); // unchanged: closes without asking

        // Opslaan in the question saves, then closes.
        venster = std::make_unique<frmZolt>();
        wachtOpVenster(*venster);
        venster->open(pad);
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "470");
        beantwoord("cmdOpslaan");
        QVERIFY(venster->close());
        QVERIFY(lees(pad).contains("\"versleping\": 470"));
    }

    // An older link's passages that could read otherwise here are left out,
    // and the window says so once the job shows.
    void eenOudeLinkZegtWatWegbleef()
    {
        std::optional<Melding> melding = vangMelding([&] {
            venster->open(QStringLiteral("https://example.nl/?hoek=45&diameter=150&versleping=400"
                                         "&hoogte=2600&doorvoeren=2.490-2.510"));
        });
        QVERIFY(melding);
        QCOMPARE(melding->titel, QStringLiteral("Let op!"));
        QVERIFY2(melding->tekst.startsWith("De doorvoeren uit de link zijn weggelaten"),
                 qPrintable(melding->tekst));
        QCOMPARE(control<QComboBox>(*venster, "cmbHoek")->currentText(), "45");
        QVERIFY(venster->werk().doorvoeren.empty());
        QCOMPARE(venster->werk().hoogte, "2600");
    }

    // Ctrl+Shift+S always asks where, and the title follows the new name.
    void opslaanAlsVraagtAltijd()
    {
        QTemporaryDir map;
        regels::Werk werk;
        werk.hoek = "45";
        schrijf(map.filePath("een.versleping"),
                QByteArray::fromStdString(regels::alsBestand(werk)));
        venster->open(map.filePath("een.versleping"));
        QCOMPARE(venster->windowTitle(), "een.versleping[*] \u2013 " + titel);
        kiesBestand("dlgWerkOpslaan", map.path(), "twee.versleping");
        QTest::keyClick(venster.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(venster->windowTitle(), "twee.versleping[*] \u2013 " + titel);
        QCOMPARE(lees(map.filePath("twee.versleping")), lees(map.filePath("een.versleping")));
    }

    // A calculation with no name or note is no job to ask about.
    void eenBerekeningAlleenVraagtNiets()
    {
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "450");
        QVERIFY(!venster->isWindowModified());
        QVERIFY(venster->close());
    }

    // A file dragged from the file manager, a link from a browser.
    void neerzettenOpent()
    {
        QTemporaryDir map;
        regels::Werk werk;
        werk.hoek = "15";
        werk.diameter = "125";
        werk.versleping = "200";
        const QString pad = map.filePath("sleep.versleping");
        schrijf(pad, QByteArray::fromStdString(regels::alsBestand(werk)));
        for (const QUrl &adres :
             {QUrl::fromLocalFile(pad),
              QUrl("https://example.nl/v/?hoek=30&diameter=300&versleping=250")}) {
            QMimeData gegevens;
            gegevens.setUrls({adres});
            const QPoint plek = venster->rect().center();
            QDragEnterEvent binnen(plek, Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(venster.get(), &binnen);
            QVERIFY(binnen.isAccepted());
            QDropEvent neer(plek, Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(venster.get(), &neer);
            const QString hoek = adres.isLocalFile() ? "15" : "30";
            QTRY_COMPARE(control<QComboBox>(*venster, "cmbHoek")->currentText(), hoek);
        }
        QMimeData anders;
        anders.setUrls({QUrl::fromLocalFile(map.filePath("foto.jpg"))});
        QDragEnterEvent binnen(QPoint(5, 5), Qt::CopyAction, &anders, Qt::LeftButton,
                               Qt::NoModifier);
        QApplication::sendEvent(venster.get(), &binnen);
        QVERIFY(!binnen.isAccepted());
    }

    // The link on the clipboard opens the same job; without the page's
    // address there is no link, and a line says how to set one.
    void koppelingKopierenEnOpenen()
    {
        webadresVoorDezeStart(QString());
        metJob([](dlgSecties *dialoog) {
            QVERIFY(!dialoog->findChild<QPushButton *>("cmdKoppeling")->isEnabled());
            const QLabel *regel = dialoog->findChild<QLabel *>("lblWebadres");
            QVERIFY(regel->isVisible());
            // The option is never broken at its dashes, at any width.
            for (int breedte = 120; breedte <= 700; breedte += 7) {
                QTextLayout opmaak(regel->text(), regel->font());
                opmaak.beginLayout();
                for (QTextLine lijn = opmaak.createLine(); lijn.isValid();
                     lijn = opmaak.createLine())
                    lijn.setLineWidth(breedte);
                opmaak.endLayout();
                for (int i = 0; i < opmaak.lineCount(); ++i) {
                    const QTextLine lijn = opmaak.lineAt(i);
                    const QString stuk =
                        regel->text().mid(lijn.textStart(), lijn.textLength()).trimmed();
                    QVERIFY2(!stuk.endsWith('-'),
                             qPrintable(QString::number(breedte) + ": " + stuk));
                }
            }
        });
        webadresVoorDezeStart(QStringLiteral("https://example.nl/versleping/"));
        QString koppeling;
        const QStringList voor = metJob([&](dlgSecties *dialoog) {
            QVERIFY(!dialoog->findChild<QLabel *>("lblWebadres")->isVisible());
            QTest::mouseClick(dialoog->findChild<QPushButton *>("cmdKoppeling"), Qt::LeftButton);
            koppeling = QGuiApplication::clipboard()->text();
        });
        QVERIFY2(koppeling.startsWith("https://example.nl/versleping/?hoek=45&diameter=150"),
                 qPrintable(koppeling));
        QVERIFY(koppeling.contains("referentie=Fam.+Jansen"));
        venster = std::make_unique<frmZolt>();
        wachtOpVenster(*venster);
        venster->open(koppeling);
        QStringList na;
        bool geopend = false;
        zoekSecties(
            *venster, [&](dlgSecties *dialoog) { na = opbouw(dialoog); }, geopend);
        QCOMPARE(na, voor);
        webadresVoorDezeStart(QString());
    }

    void eenWerkReistHeel_data()
    {
        QTest::addColumn<QString>("naam");
        for (const QString &bestand :
             QDir(QStringLiteral(VERSLEPING_WERKEN)).entryList({"*.versleping"}, QDir::Files)) {
            const QString naam = bestand.chopped(int(strlen(".versleping")));
            QTest::newRow(qPrintable(naam)) << naam;
        }
    }

    // Each job of the shared table, as the page writes and reads it too:
    // opened from its file and from its link to the same lines, saved again
    // to the same bytes, and linked to the same address.
    void eenWerkReistHeel()
    {
        QFETCH(QString, naam);
        const QDir werken(QStringLiteral(VERSLEPING_WERKEN));
        const QString bestand = werken.filePath(naam + ".versleping");
        const QString verwacht = lees(werken.filePath(naam + ".opbouw"));
        const QString koppeling = lees(werken.filePath(naam + ".koppeling")).trimmed();
        webadresVoorDezeStart(QStringLiteral("https://example.nl/versleping/"));
        QTemporaryDir map;
        for (const QString &bron : {bestand, koppeling}) {
            venster = std::make_unique<frmZolt>();
            wachtOpVenster(*venster);
            // Over another job, its row taken over: opening replaces all of it.
            venster->open(
                werken.filePath(naam == "gids-5" ? "gids-2.versleping" : "gids-5.versleping"));
            venster->open(bron);
            QString getoond;
            QString gelinkt;
            bool geopend = false;
            zoekSecties(
                *venster,
                [&](dlgSecties *dialoog) {
                    getoond = zoals(dialoog);
                    // Drawn as shown: the screen reader hears the run.
                    const QString naam =
                        dialoog->findChild<QWidget *>("picOpbouw")->accessibleName();
                    QVERIFY2(naam.startsWith("Opbouw getekend: versleping"), qPrintable(naam));
                    QTest::mouseClick(dialoog->findChild<QPushButton *>("cmdKoppeling"),
                                      Qt::LeftButton);
                    gelinkt = QGuiApplication::clipboard()->text();
                    // Saved again from the job the link opened.
                    if (bron == koppeling) {
                        kiesBestand("dlgWerkOpslaan", map.path(), "terug.versleping");
                        QTest::mouseClick(dialoog->findChild<QPushButton *>("cmdWerkOpslaan"),
                                          Qt::LeftButton);
                    }
                },
                geopend);
            QVERIFY(geopend);
            QCOMPARE(getoond, verwacht);
            QCOMPARE(gelinkt, koppeling);
        }
        QCOMPARE(lees(map.filePath("terug.versleping")), lees(bestand));
        webadresVoorDezeStart(QString());
    }

  private:
    // What Zoek secties shows of the plan, as the shared table has it.
    static QString zoals(dlgSecties *dialoog)
    {
        QString uit = opbouw(dialoog).join('\n') + '\n';
        if (opbouw(dialoog).isEmpty())
            uit.clear();
        for (const char *naam : {"lblRecht", "lblOver", "lblOpbouwMelding"})
            uit += dialoog->findChild<QLabel *>(naam)->text() + '\n';
        return uit;
    }

    // The job of 2600 mm with a floor at 2490-2510, 400 mm at 45 degrees,
    // Ø150, for Fam. Jansen; doe then works in Zoek secties. Gives its
    // build-up as listed.
    QStringList metJob(const std::function<void(dlgSecties *)> &doe)
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "150");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "400");
        QStringList regels;
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *dialoog) {
                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), "2600");
                typ(dialoog->findChild<QLineEdit *>("txtDoorvoeren"), "2490-2510");
                typ(dialoog->findChild<QLineEdit *>("txtReferentie"), "Fam. Jansen");
                regels = opbouw(dialoog);
                doe(dialoog);
            },
            geopend);
        return regels;
    }
};

int main(int argc, char *argv[])
{
    // The file dialogs open in a home of the test's own, and the page's
    // address is kept in settings of its own.
    QTemporaryDir thuis;
    qputenv("HOME", thuis.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", thuis.filePath("config").toUtf8());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WerkVensterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "werk_venster_test.moc"
