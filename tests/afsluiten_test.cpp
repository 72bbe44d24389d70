// Afsluiten and the window's own close control both end the program with
// exit status 0, without asking anything.
#include "bediening.h"
#include "frmzolt.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class AfsluitenTest : public QObject
{
    Q_OBJECT

  private slots:
    void eindigtHetProgramma_data()
    {
        QTest::addColumn<bool>("metDeKnop");
        QTest::newRow("Afsluiten") << true;
        QTest::newRow("sluitknop van het venster") << false;
    }

    void eindigtHetProgramma()
    {
        QFETCH(bool, metDeKnop);
        frmZolt venster;
        wachtOpVenster(venster);
        std::optional<Melding> melding;
        QTimer::singleShot(0, [&] {
            melding = vangMelding([&] {
                if (metDeKnop)
                    QTest::mouseClick(control<QPushButton>(venster, "cmdAfsluiten"),
                                      Qt::LeftButton);
                else
                    venster.close();
            });
        });
        // Fails by timing out only if the program would not end.
        QTimer bewaker;
        bewaker.setSingleShot(true);
        connect(&bewaker, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        bewaker.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!melding);
        QVERIFY(!venster.isVisible());
    }
};

QTEST_MAIN(AfsluitenTest)
#include "afsluiten_test.moc"
