#pragma once

#include "printen.h"

#include <QList>
#include <QPageLayout>
#include <QPicture>
#include <QSize>
#include <QString>

#include <chrono>

class QPainter;

// The way from a drawn page to the default printer. The blocking steps are
// called on a thread of their own and must give up by the deadline they get.

struct Bestemming
{
    QString naam;
    QPageLayout opmaak;
};

// Blocking: the default printer and its paper.
Afdruk zoekStandaardprinter(Bestemming &bestemming, std::chrono::milliseconds grens);

// On the window's thread: puts the pictures on pages, one each. Where the
// job can be handed over separately, the pages go to the file pdf.
Afdruk tekenPagina(const Bestemming &bestemming, const QList<QPicture> &paginas, QSize formaat,
                   const QString &titel, const QString &pdf);

// Blocking: hands the page written by tekenPagina() to the printer.
Afdruk geefAf(const Bestemming &bestemming, const QString &pdf, const QString &titel,
              std::chrono::milliseconds grens);

// Plays the window's picture, of the window's size formaat, onto a page from
// the top-left of its printable area, as large as fits without distortion.
// The picture comes by value because play() is not const; it is shared, not
// copied.
void speelAf(QPainter &painter, QSizeF pagina, QPicture venster, QSize formaat);
