#include "printen.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

Afdruk drukAf(QWidget &venster)
{
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    if (standaard.isNull())
        return Afdruk::GeenPrinter;

    // Widgets rendered straight onto a printer come out as one bitmap; recorded
    // as drawing commands first, text and lines stay vector output on the page.
    QPicture opname;
    QPainter opnemer(&opname);
    venster.render(&opnemer);
    opnemer.end();

    QPrinter printer(standaard);
    printer.setDocName(venster.windowTitle());
    // Fonts are played back at the printer's resolution: with the recording's
    // own, the texts keep their size relative to the controls.
    printer.setResolution(opname.logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer))
        return Afdruk::Mislukt;

    const QRectF pagina = printer.pageRect(QPrinter::DevicePixel);
    const QSize formaat = venster.size();
    const qreal schaal =
        std::min(pagina.width() / formaat.width(), pagina.height() / formaat.height());
    painter.scale(schaal, schaal);
    opname.play(&painter);

    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Afdruk::Mislukt;
    return Afdruk::Gelukt;
}
