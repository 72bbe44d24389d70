#pragma once

#include "bereken.h"

#include <QString>

class QWidget;

// The title of the program's messages. Only "Voer waarden in" has its own.
inline const QString letOp = QStringLiteral("Let op!");

// A modal message with one OK button and no icon; returns once it is closed.
void toonMelding(QWidget *venster, const QString &tekst, const QString &titel = letOp);

// What the user reads when a calculation is refused.
QString meldingVoor(versleping::Fout fout);
