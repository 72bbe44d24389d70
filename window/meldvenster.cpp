#include "meldvenster.h"

#include "systeemgetallen.h"

#include <QMessageBox>

void toonMelding(QWidget *venster, const regels::Melding &melding)
{
    QMessageBox box(QMessageBox::NoIcon, alsQString(melding.titel), alsQString(melding.tekst),
                    QMessageBox::Ok, venster);
    // Typed input can appear in the text; it must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
