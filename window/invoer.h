#pragma once

#include "werkwaarden.h"

#include <QLocale>
#include <QString>

// What the Bereken buttons do with the texts in the window, apart from the
// window itself: the checks in their order, the conversion in the user's
// regional format, and the calculation on a copy of the working values, so
// that a refusal leaves every value as it was.

// What came of it.
struct Afloop
{
    enum Soort {
        Berekend,  // the working values hold the new results
        GeenRij,   // no bends of this diameter at this angle: nothing changes
        Geweigerd, // nothing changes; melding says why
    };
    Soort soort;
    QString melding;
};

// The texts of the upper calculator. The angle's text is only checked for
// being filled in: the calculation uses Hoek, the angle last picked.
struct InvoerBoven
{
    QString hoek;
    QString diameter;
    QString afstand;
};

// The texts of the lower calculator.
struct InvoerOnder
{
    QString hoek;
    QString diameter;
    QString aantal1000;
    QString aantal500;
    QString aantal330;
    QString aantal200;
};

Afloop rekenBoven(versleping::Werkwaarden &w, const InvoerBoven &invoer,
                  const QLocale &taal = QLocale::system());
Afloop rekenOnder(versleping::Werkwaarden &w, const InvoerOnder &invoer,
                  const QLocale &taal = QLocale::system());
