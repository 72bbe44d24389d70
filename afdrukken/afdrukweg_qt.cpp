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

Afdruk tekenPagina(const Bestemming &bestemming, const QList<QPicture> &paginas, QSize formaat,
                   const QString &titel, const QString &)
{
    QPrinter printer(QPrinterInfo::printerInfo(bestemming.naam));
    printer.setDocName(titel);
    // Fonts are played back at the printer's resolution: with the recording's
    // own, the texts keep their size relative to the controls.
    printer.setResolution(paginas.value(0).logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer))
        return Afdruk::Mislukt;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return Afdruk::Mislukt;
        painter.save();
        speelAf(painter, printer.pageRect(QPrinter::DevicePixel).size(), paginas[i], formaat);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error ? Afdruk::Gelukt
                                                                      : Afdruk::Mislukt;
}

Afdruk geefAf(const Bestemming &, const QString &, const QString &, std::chrono::milliseconds)
{
    // Qt handed the job over when the page was finished.
    return Afdruk::Gelukt;
}
