#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

// Text typed by the user, read in the user's own regional format (decimal
// and digit-grouping symbols). Anything that is not a finite number, "inf"
// and "nan" included, gives nothing.
std::optional<double> naarGetal(const QString &tekst, const QLocale &taal = QLocale::system());

// A result text of the calculations, ready to show.
QString naarTekst(const std::string &tekst);

// A number as the user would type it in their own format, without digit
// grouping, so that naarGetal() reads it back as the same number.
QString getalTekst(double getal, const QLocale &taal = QLocale::system());
