#include "printen.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cups/cups.h>

#include <algorithm>

namespace {

// Writes the page as a PDF laid out for the printer: the window, as large as
// fits on the paper without distortion.
bool tekenPagina(QWidget &venster, const QPrinterInfo &doel, const QString &bestand)
{
    // Widgets rendered straight onto a printer come out as one bitmap; recorded
    // as drawing commands first, text and lines stay vector output on the page.
    QPicture opname;
    QPainter opnemer(&opname);
    venster.render(&opnemer);
    opnemer.end();

    QPrinter printer(doel);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(bestand);
    printer.setDocName(venster.windowTitle());
    // Fonts are played back at the printer's resolution: with the recording's
    // own, the texts keep their size relative to the controls.
    printer.setResolution(opname.logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QRectF pagina = printer.pageRect(QPrinter::DevicePixel);
    const QSize formaat = venster.size();
    const qreal schaal =
        std::min(pagina.width() / formaat.width(), pagina.height() / formaat.height());
    painter.scale(schaal, schaal);
    opname.play(&painter);
    return painter.end();
}

} // namespace

Afdruk drukAf(QWidget &venster)
{
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    if (standaard.isNull())
        return Afdruk::GeenPrinter;

    const QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("venster.pdf"));
    if (!map.isValid() || !tekenPagina(venster, standaard, bestand))
        return Afdruk::Mislukt;

    // Handed to CUPS here rather than by Qt, which lets a refused job pass
    // without a word: a job number of 0 means the printer did not take it.
    const int baan = cupsPrintFile(standaard.printerName().toLocal8Bit().constData(),
                                   QFile::encodeName(bestand).constData(),
                                   venster.windowTitle().toUtf8().constData(), 0, nullptr);
    return baan > 0 ? Afdruk::Gelukt : Afdruk::Mislukt;
}
