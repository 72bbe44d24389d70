// A long random session on the real window: a few thousand user actions from
// a seeded, reproducible sequence, picks and typing of every kind, Enter, Tab,
// the wheel, all buttons and both answers of the section dialog, every message
// read and closed. After every action the window must hold only what it can
// honestly show. A failure names the seed and the step; replay it with
// VERSLEPING_SEED=<seed> (and VERSLEPING_STAPPEN=<steps>).
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// Indexed by kies(8) for picks and wheel turns, so a name added or dropped here needs that bound
// changed with it.
const char *const lijsten[] = {"cmbHoek", "cmbDiameter", "cmbHoek2", "cmbDiameter2",
                               "cmb1000", "cmb500",      "cmb330",   "cmb200"};
// The same eight lists plus the offset field, since typing goes into both kinds. Indexed by
// kies(9) in doeIets.
const char *const velden[] = {"txtHorVersleping", "cmbHoek",      "cmbDiameter",
                              "cmbHoek2",         "cmbDiameter2", "cmb1000",
                              "cmb500",           "cmb330",       "cmb200"};
// The order carries meaning: controleer reads 0 and 1 as the pair A and B, and onderVakken takes
// everything from index 4 on as the lower calculation.
const char *const uitkomsten[] = {"txtA",      "txtB",      "txtLengte",
                                  "txtHoogte", "txtVerHor", "txtVerVerticaal"};

// Messages that come after Zoek secties has already run the upper calculation.
bool naDeBovensteBerekening(const QString &melding)
{
    // After these the upper boxes may rightly have changed, so zoekSecties does not count them as
    // a refusal. Matched by the opening words, so a reworded message would be held to the stricter
    // rule.
    return melding.startsWith(QLatin1String("De horizontale versleping is negatief")) ||
           melding.startsWith(QLatin1String("Geen combinatie van secties"));
}

} // namespace

// Plays one session in a single window: tekst makes input, doeIets performs an action and says how
// far it may reach, controleer compares the result boxes with those read before it. All choices
// draw from one generator, so an extra or dropped draw anywhere changes the rest of the session
// for the same seed.
class WillekeurTest : public MetVenster
{
    Q_OBJECT

  private:
    std::uint32_t zaad = 20261212;
    int stappen = 4000;
    // Seeded in initTestCase, once the environment has had its say over zaad.
    std::mt19937 toeval;
    QStringList verloop; // the latest actions, for the report

    // Gives 0 to n - 1; n must be above zero. It hides the free function that picks a list entry,
    // which is therefore called as ::kies.
    int kies(int n) { return int(toeval() % std::uint32_t(n)); }
    bool munt() { return kies(2) == 0; }

    // Input for a field or for the dialog's height: plain numbers, near-numbers, blanks, overlong
    // digits and text that is no number.
    QString tekst()
    {
        const QLocale taal = QLocale::system();
        switch (kies(9)) {
        case 0:
            return QString::number(kies(5000));
        case 1:
            // Two decimals in the system's own notation: a draw of 12345 becomes 123,45 or 123.45.
            return taal.toString(kies(100000) / 100.0, 'f', 2);
        case 2: {
            static const QStringList bijna{"12,5.3", "1e3",  " 12",   "12 ",     "+5",      "-0",
                                           "0x10",   "1..2", "١٢٣",   "1.000,5", "1,000.5", "--3",
                                           "inf",    "nan",  "1e999", "-1e308",  "4,",      ",5"};
            return bijna[kies(int(bijna.size()))];
        }
        case 3:
            // Zero to three spaces, so the empty string comes up here too.
            return QString(kies(4), u' ');
        case 4:
            // One digit repeated 200 to 299 times, far beyond any built-in integer.
            return QString(200 + kies(100), QChar(u'0' + kies(10)));
        case 5:
            return QStringLiteral("ß漢字🙂 Versleping");
        case 6:
            return QStringLiteral("-") + QString::number(kies(3000));
        case 7: {
            static const QStringList lijstwaarden{"15", "30", "45", "125", "200", "300", "450"};
            return lijstwaarden[kies(int(lijstwaarden.size()))];
        }
        default:
            return QString::number(kies(11));
        }
    }

    QStringList vakken()
    {
        QStringList teksten;
        for (const char *naam : uitkomsten)
            teksten << control<QLineEdit>(*venster, naam)->text();
        return teksten;
    }

    // The two boxes of the lower calculation, joined so that one comparison covers both.
    QString onderVakken() { return vakken().mid(4).join(u'|'); }

    // One random action; returns the message it gave, if any, and whether
    // that message refused the action (so that no box may have changed).
    void doeIets(std::optional<Melding> &melding, bool &geweigerd, bool &alleenOnderVast)
    {
        // Cleared first because several actions return early, on a disabled list for instance.
        // Such a step still counts and is still checked.
        geweigerd = false;
        alleenOnderVast = false;
        // Picking, typing and the two calculate buttons each get two chances in ten; keys, wheel,
        // section dialog and printing get one.
        switch (kies(10)) {
        case 0:
        case 1: {
            auto *lijst = control<QComboBox>(*venster, lijsten[kies(8)]);
            if (!lijst->isEnabled() || lijst->count() == 0)
                return;
            const QString entry = lijst->itemText(kies(lijst->count()));
            verloop << QStringLiteral("pick %1 from %2").arg(entry, lijst->objectName());
            ::kies(lijst, entry);
            return;
        }
        case 2:
        case 3: {
            auto *veld = control<QWidget>(*venster, velden[kies(9)]);
            if (!veld->isEnabled())
                return;
            // The field gets the whole text; only the report is cut to 40 characters.
            const QString getypt = tekst();
            verloop
                << QStringLiteral("type \"%1\" into %2").arg(getypt.left(40), veld->objectName());
            typ(veld, getypt);
            return;
        }
        case 4: {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                return;
            const bool enter = munt();
            verloop << QStringLiteral("%1 in %2").arg(enter ? "Enter" : "Tab", focus->objectName());
            // A message after Enter or Tab is not marked as a refusal, so controleer then skips
            // the comparison with the boxes before.
            melding =
                vangMelding([&] { QTest::keyClick(focus, enter ? Qt::Key_Return : Qt::Key_Tab); });
            return;
        }
        case 5: {
            auto *lijst = control<QComboBox>(*venster, lijsten[kies(8)]);
            if (!lijst->isEnabled())
                return;
            // 120 is one notch of an ordinary wheel, positive for up.
            const int richting = munt() ? 120 : -120;
            verloop << QStringLiteral("wheel %1 on %2").arg(richting).arg(lijst->objectName());
            const QPointF midden = QRectF(lijst->rect()).center();
            QWheelEvent wiel(midden, lijst->mapToGlobal(midden), {}, {0, richting}, Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(lijst, &wiel);
            return;
        }
        case 6:
        case 7: {
            const char *knop = munt() ? "cmdBereken" : "cmdBereken2";
            verloop << QString::fromLatin1(knop);
            melding = druk(*venster, knop);
            geweigerd = melding.has_value();
            return;
        }
        case 8:
            zoekSecties(melding, geweigerd, alleenOnderVast);
            return;
        default:
            verloop << QStringLiteral("cmdPrinten");
            melding = print(*venster);
            geweigerd = melding.has_value();
            return;
        }
    }

    void zoekSecties(std::optional<Melding> &melding, bool &geweigerd, bool &alleenOnderVast)
    {
        // Drawn before the dialog is asked for, so the sequence does not depend on whether it
        // opens.
        const bool overnemen = munt();
        const int rij = kies(4);
        const bool alleHoeken = munt();
        const QString hoogte = munt() ? tekst() : QString();
        verloop << QStringLiteral("cmdZoekSecties, %1, height \"%2\", then %3")
                       .arg(alleHoeken ? "every angle" : "one angle", hoogte.left(40),
                            overnemen ? "Overnemen" : "Annuleren");
        bool dialoog = false;
        melding = ::zoekSecties(
            *venster,
            [&](dlgSecties *keuze) {
                if (alleHoeken)
                    keuze->findChild<QCheckBox *>(QStringLiteral("chkAlleHoeken"))->click();
                if (!hoogte.isEmpty())
                    typ(keuze->findChild<QLineEdit *>(QStringLiteral("txtBeschikbareHoogte")),
                        hoogte);
                auto *tabel = keuze->findChild<QTableWidget *>(QStringLiteral("tblSecties"));
                // rij runs from 0 to 3 and the table may be shorter; the selection is then left as
                // it was.
                if (rij < tabel->rowCount())
                    tabel->setCurrentCell(rij, 0);
                overnemen ? keuze->accept() : keuze->reject();
            },
            dialoog);
        // The upper calculation may have run; the lower one only by Overnemen.
        alleenOnderVast = !(dialoog && overnemen);
        // With "Geen combinatie van secties" and no dialog, geweigerd is false but alleenOnderVast
        // is true: the upper boxes may differ, the lower two may not.
        geweigerd = melding && !naDeBovensteBerekening(melding->tekst);
    }

    // A failing QVERIFY2 leaves only this function, so the caller must ask whether the test has
    // failed.
    void controleer(int stap, const QStringList &voor, const QString &onderVoor,
                    const std::optional<Melding> &melding, bool geweigerd, bool alleenOnderVast)
    {
        // The last five actions; qMax keeps the start at 0 while there are fewer.
        const QString waar = QStringLiteral("seed %1, step %2: %3")
                                 .arg(zaad)
                                 .arg(stap)
                                 .arg(verloop.mid(qMax(0, verloop.size() - 5)).join(" / "));
        // Empty, 0, a lone e, or a whole number without leading zeros: -12 passes, while -0, 007
        // and 12,5 do not.
        static const QRegularExpression geheel(QStringLiteral("^(0|-?[1-9][0-9]*|e)?$"));
        const QStringList na = vakken();
        for (const QString &tekst : na)
            QVERIFY2(geheel.match(tekst).hasMatch(),
                     qPrintable(QStringLiteral("box shows \"%1\"; %2").arg(tekst, waar)));
        // Where both are shown, A is 50 more than B, as in 150 and 100.
        if (!na[0].isEmpty() && !na[1].isEmpty())
            QVERIFY2(na[0].toLongLong() - na[1].toLongLong() == 50,
                     qPrintable(QStringLiteral("A %1, B %2; %3").arg(na[0], na[1], waar)));
        if (melding)
            QVERIFY2(melding->titel.startsWith(QLatin1String("Let ")) && melding->knoppen == 1,
                     qPrintable(waar));
        // melding can be read here because geweigerd is only ever set together with a message.
        if (geweigerd)
            QVERIFY2(na == voor,
                     qPrintable(QStringLiteral("refused (\"%1\") but changed %2 to %3; %4")
                                    .arg(melding->tekst, voor.join(u'|'), na.join(u'|'), waar)));
        if (alleenOnderVast)
            QVERIFY2(onderVakken() == onderVoor, qPrintable(waar));
    }

  private slots:
    // Qt Test runs this once, before the session.
    void initTestCase()
    {
        // No printer of the machine's may answer: this session never prints.
        qputenv("CUPS_SERVER", "/nonexistent/versleping-test.sock");
        if (qEnvironmentVariableIsSet("VERSLEPING_SEED"))
            zaad = qEnvironmentVariable("VERSLEPING_SEED").toUInt();
        // Zero or less gives a session without actions.
        if (qEnvironmentVariableIsSet("VERSLEPING_STAPPEN"))
            stappen = qEnvironmentVariableIntValue("VERSLEPING_STAPPEN");
        toeval.seed(zaad);
    }

    void eenLangeWillekeurigeSessie()
    {
        int meldingen = 0;
        for (int stap = 1; stap <= stappen; ++stap) {
            // Read before the action, as these are what a refusal must leave in place.
            const QStringList voor = vakken();
            const QString onderVoor = onderVakken();
            std::optional<Melding> melding;
            bool geweigerd = false;
            bool alleenOnderVast = false;
            doeIets(melding, geweigerd, alleenOnderVast);
            // A check that fails inside a dialog's callback ends just that callback; without this
            // the session would go on, and the seed and step would not be reported.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3")
                                     .arg(zaad)
                                     .arg(stap)
                                     .arg(verloop.isEmpty() ? QString() : verloop.last())));
            meldingen += melding.has_value();
            controleer(stap, voor, onderVoor, melding, geweigerd, alleenOnderVast);
            if (QTest::currentTestFailed())
                return;
        }
        // Printed, not logged: the offscreen platform's warnings can use up
        // the test's quota of messages long before the end.
        std::printf("random session: seed %u, %d actions, %d messages read\n", zaad, stappen,
                    meldingen);
    }
};

// Supplies main with the application object the window needs.
QTEST_MAIN(WillekeurTest)
#include "willekeur_test.moc"
