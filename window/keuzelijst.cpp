#include "keuzelijst.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

namespace {

// Given to each field before the box takes it, so that the box makes no
// completer of its own: made for every box and dropped at once, those cost
// the window's start some 7 % of its instructions. One serves them all, as
// it is let go of as soon as the box has the field.
QCompleter *inPlaatsVanAanvulling()
{
    static QPointer<QCompleter> aanvulling;
    if (!aanvulling)
        aanvulling = new QCompleter(QCoreApplication::instance());
    return aanvulling;
}

} // namespace

Keuzelijst::Keuzelijst(QWidget *parent) : QComboBox(parent)
{
    // Editable through a field of our own, as setEditable(true) would make
    // it, less the drop-down list that call builds at once: the box builds
    // that when first asked for it.
    auto *veld = new QLineEdit(this);
    veld->setPalette(palette());
    veld->setCompleter(inPlaatsVanAanvulling());
    setLineEdit(veld);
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
