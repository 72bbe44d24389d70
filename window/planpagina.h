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

// What heads a plan besides its title: the day it was made, the job's
// reference and note, and the job's page link, printed as a QR code with the
// link under it (none without a link).
struct Plankop
{
    QString datum;
    QString referentie;
    QString notitie;
    QString koppeling;
};

// The QR code's side on paper, its quiet zone included.
inline constexpr double qrMm = 34;

Planpagina tekenPlan(const regels::Plan &plan, const regels::Getallen &getallen, const Plankop &kop,
                     const QFont &letter);

// Writes the pages as an A4 PDF. Nothing is left at pad unless the
// whole file was written; false then.
bool schrijfPdf(const Planpagina &pagina, const QString &pad);
