// A screen reader names every list and box of the window after its label, and
// the sketch after what it shows, also once the controls hold values.
#include "bediening.h"
#include "frmzolt.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>

class ToegankelijkheidTest : public MetVenster
{
    Q_OBJECT

  private:
    // A list shows a value and every result box is filled, as after use.
    void vulHetVenster()
    {
        kies(control<QComboBox>(*venster, "cmbHoek"), "45");
        kies(control<QComboBox>(*venster, "cmbDiameter"), "200");
        typ(control<QWidget>(*venster, "txtHorVersleping"), "500");
        verwachtMelding(druk(*venster, "cmdBereken"), {});
        kies(control<QComboBox>(*venster, "cmbHoek2"), "30");
        kies(control<QComboBox>(*venster, "cmbDiameter2"), "150");
        verwachtMelding(druk(*venster, "cmdBereken2"), {});
    }

  private slots:
    void elkeLijstEnElkVakHeetNaarZijnLabel_data()
    {
        QTest::addColumn<QString>("naam");
        const struct
        {
            const char *control;
            const char *naam;
        } namen[] = {
            {"cmbHoek", "Hoek in graden"},
            {"cmbDiameter", "Diameter in mm"},
            {"txtHorVersleping", "Lengte horizontale- versleping in mm"},
            {"txtA", "A"},
            {"txtB", "B"},
            {"txtLengte", "Lengte tussen de bochten in mm"},
            {"txtHoogte", "Lengte van de verticale versleping in mm"},
            {"cmbHoek2", "Hoek in graden"},
            {"cmbDiameter2", "Diameter in mm"},
            {"cmb1000", "1000mm sectie aantal"},
            {"cmb500", "500mm sectie aantal"},
            {"cmb330", "330mm sectie aantal"},
            {"cmb200", "200mm sectie aantal"},
            {"txtVerHor", "Horizontale versleping in mm"},
            {"txtVerVerticaal", "Verticale versleping in mm"},
        };
        for (const auto &rij : namen)
            QTest::newRow(rij.control) << QString::fromUtf8(rij.naam);
    }

    void elkeLijstEnElkVakHeetNaarZijnLabel()
    {
        QFETCH(QString, naam);
        vulHetVenster();
        QWidget *widget = control<QWidget>(*venster, QTest::currentDataTag());
        QAccessibleInterface *toegang = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(toegang);
        // The label is tied to it, so a reader can move from one to the other
        // and read the label with the control.
        const auto labels = toegang->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QVERIFY(qobject_cast<QLabel *>(labels.first().first->object()));
        QCOMPARE(widget->accessibleName(), naam);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // On these desktops Qt names an editable list by the value in it, as
        // their screen readers expect; the label comes through the relation.
        if (qobject_cast<QComboBox *>(widget)) {
            QCOMPARE(toegang->text(QAccessible::Name), toegang->text(QAccessible::Value));
            return;
        }
#endif
        QCOMPARE(toegang->text(QAccessible::Name), naam);
    }

    void deSchetsHeeftEenNaamEnBeschrijving()
    {
        QAccessibleInterface *schets =
            QAccessible::queryAccessibleInterface(control<QWidget>(*venster, "Picture1"));
        QVERIFY(schets);
        QCOMPARE(schets->text(QAccessible::Name), QStringLiteral("Schets van de versleping"));
        const QString beschrijving = schets->text(QAccessible::Description);
        for (const char *maat : {"lengte tussen de bochten", "verticale versleping",
                                 "horizontale versleping", "A ", "B ", "50mm"})
            QVERIFY2(beschrijving.contains(QString::fromUtf8(maat)), maat);
    }
};

QTEST_MAIN(ToegankelijkheidTest)
#include "toegankelijkheid_test.moc"
