/*
 * Shows a message of the rules and can then lead the user back to the control it concerns, found
 * by its object name.
 */
#include "meldvenster.h"

#include "systeemgetallen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

void toonMelding(QWidget *venster, const regels::Melding &melding)
{
    QMessageBox box(QMessageBox::NoIcon, alsQString(melding.titel), alsQString(melding.tekst),
                    QMessageBox::Ok, venster);
    // Typed input can appear in the text; it must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void toonMelding(QWidget *venster, const regels::Melding &melding, const std::string &veld)
{
    // This blocks until the box is closed; focus set earlier would be lost to the box.
    toonMelding(venster, melding);
    auto *control = venster->findChild<QWidget *>(alsQString(veld));
    if (veld.empty() || !control || !control->isEnabled())
        return;
    control->setFocus(Qt::OtherFocusReason);
    // A combo box has a line edit only when it is editable; other controls just get the focus.
    if (auto *tekstvak = qobject_cast<QLineEdit *>(control))
        tekstvak->selectAll();
    else if (auto *lijst = qobject_cast<QComboBox *>(control); lijst && lijst->lineEdit())
        lijst->lineEdit()->selectAll();
}
