#pragma once

#include <QComboBox>

// An editable drop-down list that tells a pick from the list apart from
// typing. Qt's own combo box also reports "activated" when Enter is pressed
// in its edit field or when the field loses focus holding the text of an
// entry; here only a real pick (a click in the open list, or choosing an
// entry with the keyboard or the wheel) raises gekozen().
class Keuzelijst : public QComboBox
{
    Q_OBJECT

  public:
    explicit Keuzelijst(QWidget *parent = nullptr);

    // Adds an entry to the end without changing the text shown.
    void voegToe(const QString &entry);
    // Removes every entry and the text shown with them.
    void leeg();
    // Shows the entry with this text, or the text itself where the list has
    // no such entry, as a pick or typing would; raises nothing.
    void toon(const QString &tekst);

  signals:
    void gekozen();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    bool m_typen = false;
};
