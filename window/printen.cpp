#include "printen.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

Afdruk drukAf(QWidget &venster)
{
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    if (standaard.isNull())
        return Afdruk::GeenPrinter;

    QPrinter printer(standaard, QPrinter::HighResolution);
    printer.setDocName(venster.windowTitle());
    QPainter painter;
    if (!painter.begin(&printer))
        return Afdruk::Mislukt;

    // Rendering the widgets into the printer's painter keeps text and lines
    // as vector output instead of a screen-resolution bitmap.
    const QRectF pagina = printer.pageRect(QPrinter::DevicePixel);
    const QSize formaat = venster.size();
    const qreal schaal =
        std::min(pagina.width() / formaat.width(), pagina.height() / formaat.height());
    painter.scale(schaal, schaal);
    venster.render(&painter);

    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Afdruk::Mislukt;
    return Afdruk::Gelukt;
}
