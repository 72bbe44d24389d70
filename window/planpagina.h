#pragma once

#include "invoergetallen.h"
#include "plan.h"

#include <QList>
#include <QPicture>
#include <QSize>
#include <QString>

class QFont;

// The plan of Zoek secties on A4 pages, portrait, drawn once as vector
// commands: the same pictures go to the printer and into a PDF. The first
// holds the plan and its drawing; a long build-up runs on over the next.
struct Planpagina
{
    QList<QPicture> beelden;
    QSize formaat; // A4 in the pictures' own units
};

Planpagina tekenPlan(const regels::Plan &plan, const regels::Getallen &getallen,
                     const QString &datum, const QFont &letter);

// Writes the pages as an A4 PDF. Nothing is left at pad unless the
// whole file was written; false then.
bool schrijfPdf(const Planpagina &pagina, const QString &pad);
