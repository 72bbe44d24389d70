// The pictures of the README, made from the real window: the window after
// Bereken, Zoek secties with a run planned, and that run's printed plan as
// a PDF (scripts/beelden.sh turns it into a picture). Not a test: run by
// the script, which names the folder.
#include "bediening.h"
#include "dlgsecties.h"
#include "frmzolt.h"
#include "planpagina.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

QString map;

// Names the plan's file in the save dialog once it is open, as a user would.
void bewaarPlanIn(const QString &pad)
{
    zodraOpen<QFileDialog>([pad](QFileDialog *kies) {
        kies->findChild<QLineEdit *>("fileNameEdit")->setText(pad);
        QMetaObject::invokeMethod(kies, "accept");
    });
}

} // namespace

class Beelden : public MetVenster
{
    Q_OBJECT

  private slots:
    void maak()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "150");
        typ(control<QLineEdit>(*venster, "txtHorVersleping"), "400");
        verwachtMelding(druk(*venster, "cmdBereken"), {});
        QVERIFY(venster->grab().save(map + "/venster.png"));
        bool geopend = false;
        zoekSecties(
            *venster,
            [](dlgSecties *dialoog) {
                QVERIFY(QTest::qWaitForWindowExposed(dialoog));
                dialoog->resize(1180, 640);
                typ(dialoog->findChild<QLineEdit *>("txtBeschikbareHoogte"), "2400");
                QTest::keyClicks(dialoog->findChild<QLineEdit *>("txtDoorvoeren"), "1500-1700");
                QApplication::processEvents();
                QVERIFY(dialoog->grab().save(map + "/zoeksecties.png"));
                bewaarPlanIn(map + "/plan.pdf");
                QTest::mouseClick(dialoog->findChild<QPushButton *>("cmdOpslaanPdf"),
                                  Qt::LeftButton);
            },
            geopend);
        QVERIFY(geopend);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    map = QString::fromLocal8Bit(qgetenv("VERSLEPING_BEELDEN"));
    if (map.isEmpty())
        return 2;
    // The file dialog reads the folder it opens in: this one, not a home.
    qputenv("HOME", map.toLocal8Bit());
    Beelden beelden;
    return QTest::qExec(&beelden, argc, argv);
}

#include "beelden.moc"
