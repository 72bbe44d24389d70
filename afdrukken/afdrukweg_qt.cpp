// The way to the printer where CUPS is not at hand (Windows, macOS): Qt's own
// printer path, which hands the job over while the page is drawn.
#include "afdrukweg.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>

Afdruk zoekStandaardprinter(Bestemming &bestemming, std::chrono::milliseconds)
{
    // Qt offers no bound on this wait; the window's own bound still holds.
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    if (standaard.isNull())
        return Afdruk::GeenPrinter;
    bestemming.naam = standaard.printerName();
    return Afdruk::Gelukt;
}

Afdruk tekenPagina(const Bestemming &bestemming, const QPicture &venster, QSize formaat,
                   const QString &titel, const QString &)
{
    QPrinter printer(QPrinterInfo::printerInfo(bestemming.naam));
    printer.setDocName(titel);
    // Fonts are played back at the printer's resolution: with the recording's
    // own, the texts keep their size relative to the controls.
    printer.setResolution(venster.logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer))
        return Afdruk::Mislukt;
    speelAf(painter, printer.pageRect(QPrinter::DevicePixel).size(), venster, formaat);
    return painter.end() && printer.printerState() != QPrinter::Error ? Afdruk::Gelukt
                                                                      : Afdruk::Mislukt;
}

Afdruk geefAf(const Bestemming &, const QString &, const QString &, std::chrono::milliseconds)
{
    // Qt handed the job over when the page was finished.
    return Afdruk::Gelukt;
}
