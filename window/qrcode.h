#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// A QR code of a text (a job's link), drawn as squares so that it stays
// sharp on paper and in a PDF; error correction M, so that a fold or a
// smudge on a roof still reads. The code fills the square given, its quiet
// zone of four modules inside it. False where the text is too long for one.
bool tekenQrCode(QPainter &painter, const QRectF &vlak, const QString &tekst);
