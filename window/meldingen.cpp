/*
 * Shows plain-text message boxes and supplies the Dutch text for a refused calculation.
 */
#include "meldingen.h"

#include <QMessageBox>

void toonMelding(QWidget *venster, const QString &tekst, const QString &titel)
{
    QMessageBox melding(QMessageBox::NoIcon, titel, tekst, QMessageBox::Ok, venster);
    // Typed input can appear in the text; it must never be read as markup.
    melding.setTextFormat(Qt::PlainText);
    melding.exec();
}

QString meldingVoor(versleping::Fout fout)
{
    using versleping::Fout;
    // Without a default, a compiler that checks enum switches can point out a Fout that has no
    // text here. Geen leaves the switch and gives an empty string.
    switch (fout) {
    case Fout::GeenHoek:
        return QStringLiteral("Kies eerst een hoek uit de lijst.");
    case Fout::GeenBochtMaten:
        return QStringLiteral("Voor deze hoek en diameter zijn geen bochtmaten bekend.\n"
                              "Kies de hoek en de diameter uit de lijsten.");
    case Fout::TeGroot:
        return QStringLiteral("De uitkomst is te groot om exact te tonen.\n"
                              "Controleer de ingevoerde waarden.");
    case Fout::Geen:
        break;
    }
    return QString();
}
