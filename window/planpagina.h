#pragma once

#include "invoergetallen.h"
#include "plan.h"

#include <QPicture>
#include <QSize>
#include <QString>

class QFont;

// The plan of Zoek secties on one A4 page, portrait, drawn once as vector
// commands: the same picture goes to the printer and into a PDF.
struct Planpagina
{
    QPicture beeld;
    QSize formaat; // A4 in the picture's own units
};

Planpagina tekenPlan(const regels::Plan &plan, const regels::Getallen &getallen,
                     const QString &datum, const QFont &letter);

// Writes the page as a one-page A4 PDF. Nothing is left at pad unless the
// whole file was written; false then.
bool schrijfPdf(const Planpagina &pagina, const QString &pad);
