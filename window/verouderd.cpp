/*
 * Keeps one flag, m_verouderd, and shows it in the line, the results' colour and their
 * descriptions. A change of a followed input sets it through markeer, bijgewerkt clears it, and
 * both leave the display to toon.
 */
#include "verouderd.h"

#include "systeemgetallen.h"
#include "uitleg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

Verouderd::Verouderd(QLabel *regel, std::vector<QLineEdit *> uitkomsten, QObject *ouder)
    : QObject(ouder), m_regel(regel), m_uitkomsten(std::move(uitkomsten))
{
    // Set before toon, which reuses this text in the descriptions.
    m_regel->setText(alsQString(regels::nietBijgewerkt));
    toon();
}

void Verouderd::volg(QLineEdit *invoer)
{
    connect(invoer, &QLineEdit::textChanged, this, &Verouderd::markeer);
}

void Verouderd::volg(QComboBox *invoer)
{
    // A pick sets the text too, so this hears picks and typing alike.
    connect(invoer, &QComboBox::editTextChanged, this, &Verouderd::markeer);
}

void Verouderd::bijgewerkt(const QString &uitleg)
{
    m_uitleg = uitleg;
    m_verouderd = false;
    toon();
}

// Only results on show can be out of date.
void Verouderd::markeer()
{
    const bool getoond =
        std::any_of(m_uitkomsten.begin(), m_uitkomsten.end(),
                    [](const QLineEdit *uitkomst) { return !uitkomst->text().isEmpty(); });
    // Once marked, further keystrokes change nothing until bijgewerkt, so the widgets are not
    // restyled on each one.
    if (!getoond || m_verouderd)
        return;
    m_verouderd = true;
    toon();
}

void Verouderd::toon()
{
    m_regel->setVisible(m_verouderd);
    QString beschrijving = m_uitleg;
    if (m_verouderd)
        beschrijving = m_regel->text() + (m_uitleg.isEmpty() ? QString() : ". " + m_uitleg);
    // Each palette starts afresh from the parent's, so the grey of an earlier call disappears once
    // the flag is cleared.
    for (QLineEdit *uitkomst : m_uitkomsten) {
        // Dimmed, as the line beside them says: grey, yet still readable.
        QPalette kleuren = uitkomst->parentWidget()->palette();
        if (m_verouderd)
            kleuren.setColor(QPalette::Text, QColor(0x76, 0x76, 0x76));
        uitkomst->setPalette(kleuren);
        uitkomst->setAccessibleDescription(beschrijving);
    }
    // Stays null unless dimOok was called. A label draws its text in WindowText, where a line edit
    // uses Text.
    if (m_uitlegRegel) {
        QPalette kleuren = m_uitlegRegel->parentWidget()->palette();
        if (m_verouderd)
            kleuren.setColor(QPalette::WindowText, QColor(0x76, 0x76, 0x76));
        m_uitlegRegel->setPalette(kleuren);
    }
}
