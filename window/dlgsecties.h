#pragma once

#include "secties.h"

#include <QDialog>

#include <vector>

class QTableWidget;

// The combinations of sections that give a wanted shift, one row each, to
// choose from: Overnemen (or a double-click on a row) takes the chosen one,
// Annuleren takes none.
class dlgSecties : public QDialog
{
    Q_OBJECT

  public:
    // gewenst is the line above the table.
    dlgSecties(QWidget *venster, const QString &gewenst,
               const std::vector<versleping::Sectiekeuze> &opties);

    // The row chosen, counted from 0.
    int gekozen() const;

  private:
    QTableWidget *tblSecties;
};
