#include "keuzelijst.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

Keuzelijst::Keuzelijst(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would change what the user types into an entry of the list.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_typen)
            emit gekozen();
    });
}

void Keuzelijst::voegToe(const QString &entry)
{
    const QString getoond = currentText();
    addItem(entry);
    setCurrentIndex(findText(getoond));
    setEditText(getoond);
}

void Keuzelijst::leeg()
{
    clear();
    clearEditText();
}

void Keuzelijst::toon(const QString &tekst)
{
    setCurrentIndex(findText(tekst));
    setEditText(tekst);
}

void Keuzelijst::keyPressEvent(QKeyEvent *event)
{
    const bool klaarMetTypen = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QScopedValueRollback<bool> typen(m_typen, m_typen || klaarMetTypen);
    QComboBox::keyPressEvent(event);
}

void Keuzelijst::focusOutEvent(QFocusEvent *event)
{
    QScopedValueRollback<bool> typen(m_typen, true);
    QComboBox::focusOutEvent(event);
}
