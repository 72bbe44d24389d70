// Zoek secties on a laptop's screen: the dialog opens within the free area
// at 100% and 150%, Overnemen and Annuleren in view, and can be resized;
// the legend stays clear of the table; the run is drawn and drawn again as
// the row or a passage changes; a plan that cannot be mounted stays here.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"
#include "opbouwbeeld.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

// Where a child is on the screen, as far as it shows within the dialog.
QRect opHetScherm(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QRect zichtbaar(const QWidget *w)
{
    return QRect(w->mapToGlobal(w->visibleRegion().boundingRect().topLeft()),
                 w->visibleRegion().boundingRect().size());
}

} // namespace

class DialoogmaatTest : public MetVenster
{
    Q_OBJECT

  private slots:
    void binnenHetScherm()
    {
        metDialoog("2400", "", [](dlgSecties *d) {
            const QRect vrij = d->screen()->availableGeometry();
            QVERIFY2(vrij.contains(d->frameGeometry()),
                     qPrintable(QStringLiteral("%1 %2 in %3 %4")
                                    .arg(d->frameGeometry().width())
                                    .arg(d->frameGeometry().height())
                                    .arg(vrij.width())
                                    .arg(vrij.height())));
            for (const char *naam : {"cmdOvernemen", "cmdAnnuleren"}) {
                auto *knop = d->findChild<QPushButton *>(naam);
                QVERIFY(knop->isVisible());
                QCOMPARE(zichtbaar(knop), opHetScherm(knop));
                QVERIFY2(vrij.contains(opHetScherm(knop)), naam);
            }
            // The user may make it larger or smaller.
            QVERIFY(d->minimumSize() != d->maximumSize());
            QVERIFY(d->maximumWidth() > vrij.width());
            // Made smaller still, the two buttons stay in view.
            d->resize(d->minimumSize());
            QApplication::processEvents();
            for (const char *naam : {"cmdOvernemen", "cmdAnnuleren"}) {
                auto *knop = d->findChild<QPushButton *>(naam);
                QCOMPARE(zichtbaar(knop), opHetScherm(knop));
            }
        });
    }

    // A floor that blocks every row puts a line under the table: the
    // legend moves down with it, never over the table.
    void deUitlegNooitOverDeTabel()
    {
        metDialoog(
            "1800", "900-1100",
            [](dlgSecties *d) {
                auto *melding = d->findChild<QLabel *>("lblOpbouwMelding");
                QVERIFY(melding->isVisible());
                const QRect tabel = opHetScherm(d->findChild<QTableWidget *>("tblSecties"));
                for (const char *naam : {"lblKolomUitleg", "lblOpbouwMelding", "lblMeetwijze"}) {
                    const QRect regel = opHetScherm(d->findChild<QLabel *>(naam));
                    QVERIFY2(!regel.intersects(tabel), naam);
                    QVERIFY2(regel.top() >= tabel.bottom(), naam);
                }
            },
            "250", "700");
    }

    void deRunGetekendEnOpnieuwGetekend()
    {
        metDialoog("2400", "", [](dlgSecties *d) {
            auto *beeld = d->findChild<Opbouwbeeld *>("picOpbouw");
            QVERIFY(beeld && beeld->isVisible());
            QVERIFY(!beeld->tekening().leeg());
            const QString eerst = beeld->accessibleName();
            QVERIFY2(eerst.startsWith("Opbouw getekend: versleping 367 mm onder 45°"),
                     qPrintable(eerst));
            const QImage zonder = beeld->grab().toImage();
            QTest::keyClicks(d->findChild<QLineEdit *>("txtDoorvoeren"), "1500-1700");
            QVERIFY2(beeld->accessibleName().contains("doorvoer 1500-1700 mm vrij"),
                     qPrintable(beeld->accessibleName()));
            QVERIFY(beeld->grab().toImage() != zonder);
            const QString metDoorvoer = beeld->accessibleName();
            auto *tabel = d->findChild<QTableWidget *>("tblSecties");
            tabel->setFocus();
            QTest::keyClick(tabel, Qt::Key_Down);
            QCOMPARE(tabel->currentRow(), 1);
            QVERIFY(beeld->accessibleName() != metDoorvoer);
        });
    }

    // 700 mm at 45°, Ø250, in 1800 mm with a floor at 900-1100: no
    // build-up keeps the floor free. The offset may be taken over; the plan
    // is not copied, printed or saved, and the drawing shows why.
    void eenPlanDatNietPastBlijftHier()
    {
        metDialoog(
            "1800", "900-1100",
            [](dlgSecties *d) {
                QVERIFY(d->findChild<QPushButton *>("cmdOvernemen")->isEnabled());
                for (const char *naam : {"cmdKopieren", "cmdPlanAfdrukken", "cmdOpslaanPdf"})
                    QVERIFY2(!d->findChild<QPushButton *>(naam)->isEnabled(), naam);
                const QString melding = d->findChild<QLabel *>("lblOpbouwMelding")->text();
                QVERIFY2(melding.contains("900-1100 mm") && melding.contains("Kies een andere"),
                         qPrintable(melding));
                QVERIFY2(d->findChild<Opbouwbeeld *>("picOpbouw")
                             ->accessibleName()
                             .contains("de doorvoer 900-1100 mm blokkeert"),
                         qPrintable(d->findChild<Opbouwbeeld *>("picOpbouw")->accessibleName()));
            },
            "250", "700");
    }

    // However few rows a search gives, the table's place keeps the height
    // of three, so that the dialog neither shrinks nor grows as they come.
    void deTabelMinstensDrieRijenHoog()
    {
        // In 500 mm nothing fits, in 700 mm two rows.
        for (const auto &[hoogte, rijen] : {std::pair{"500", 0}, std::pair{"700", 2}}) {
            metDialoog(hoogte, "", [&, rijen = rijen](dlgSecties *d) {
                auto *tabel = d->findChild<QTableWidget *>("tblSecties");
                QCOMPARE(tabel->rowCount(), rijen);
                const int drie = tabel->horizontalHeader()->sizeHint().height() +
                                 3 * tabel->verticalHeader()->defaultSectionSize();
                QVERIFY2(tabel->parentWidget()->height() >= drie,
                         qPrintable(QStringLiteral("%1 rows: %2 < %3")
                                        .arg(rijen)
                                        .arg(tabel->parentWidget()->height())
                                        .arg(drie)));
            });
        }
    }

    // Its width is set for every angle's rows when it opens: ticking Alle
    // hoeken brings no scroll bar and moves nothing, even in a dialog made
    // as narrow as it goes.
    void alleHoekenVerschuiftNiets()
    {
        metDialoog("2400", "", [](dlgSecties *d) {
            auto *tabel = d->findChild<QTableWidget *>("tblSecties");
            // As narrow as the user can make it, where a column more shows.
            d->resize(d->minimumSize());
            QApplication::processEvents();
            QVERIFY(!tabel->horizontalScrollBar()->isVisible());
            const QRect voor = d->geometry();
            const int kolommen = tabel->columnCount();
            QCheckBox *alle = d->findChild<QCheckBox *>("chkAlleHoeken");
            QTest::mouseClick(alle, Qt::LeftButton, {}, QPoint(5, alle->height() / 2));
            QApplication::processEvents();
            QCOMPARE(tabel->columnCount(), kolommen + 1);
            QVERIFY(!tabel->horizontalScrollBar()->isVisible());
            QVERIFY(tabel->horizontalHeader()->length() <= tabel->viewport()->width());
            QCOMPARE(d->geometry(), voor);
        });
    }

    // Made larger, the dialog gives its room to the build-up: at least
    // fifteen lines of a long one on a laptop's screen. The passages' field
    // shows six whole.
    void deOpbouwKrijgtDeRuimte()
    {
        const QString zes = QStringLiteral("20000-20300; 45000-45300; 75000-75300; "
                                           "100000-100300; 125000-125300; 140000-140300");
        metDialoog("150000", zes, [&zes](dlgSecties *d) {
            auto *lijst = d->findChild<QListWidget *>("lstOpbouw");
            const auto regels = [lijst] {
                return lijst->viewport()->height() / lijst->sizeHintForRow(0);
            };
            QVERIFY(lijst->count() > 100);
            d->resize(d->minimumSize());
            QApplication::processEvents();
            const int klein = regels();
            const QRect vrij = d->screen()->availableGeometry();
            d->setGeometry(vrij.adjusted(0, d->fontMetrics().height() * 2, 0, 0));
            QApplication::processEvents();
            if (!qEnvironmentVariableIsEmpty("VERSLEPING_BEELD"))
                d->grab().save(qEnvironmentVariable("VERSLEPING_BEELD"));
            // Where the screen holds both columns side by side; a smaller
            // one scrolls the dialog's body as a whole.
            if (vrij.height() >= 680) {
                QVERIFY2(regels() > klein,
                         qPrintable(QStringLiteral("%1 %2").arg(klein).arg(regels())));
                QVERIFY2(regels() >= 15, qPrintable(QString::number(regels())));
            }
            auto *veld = d->findChild<QLineEdit *>("txtDoorvoeren");
            QCOMPARE(veld->text(), zes);
            // The text's width within the field, its frame and margins off.
            QVERIFY2(veld->fontMetrics().horizontalAdvance(zes) <= veld->contentsRect().width() - 8,
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(veld->fontMetrics().horizontalAdvance(zes))
                                    .arg(veld->contentsRect().width())));
        });
    }

  private:
    void metDialoog(const QString &hoogte, const QString &doorvoeren,
                    const std::function<void(dlgSecties *)> &doe, const QString &diameter = "150",
                    const QString &versleping = "400")
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), diameter);
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), versleping);
        bool geopend = false;
        zoekSecties(
            *venster,
            [&](dlgSecties *d) {
                QVERIFY(QTest::qWaitForWindowExposed(d));
                typ(d->findChild<QLineEdit *>("txtBeschikbareHoogte"), hoogte);
                QTest::keyClicks(d->findChild<QLineEdit *>("txtDoorvoeren"), doorvoeren);
                QApplication::processEvents();
                doe(d);
            },
            geopend);
        QVERIFY(geopend);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DialoogmaatTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialoogmaat_test.moc"
