#include "qrcode.h"

#include <qrcodegen.hpp>

#include <QPainter>

#include <algorithm>

bool tekenQrCode(QPainter &painter, const QRectF &vlak, const QString &tekst)
{
    using qrcodegen::QrCode;
    // The encoder reports a text too long by throwing; the link of any job
    // is far shorter than a code holds (2331 bytes at M).
    constexpr int meesteBytes = 2331;
    const QByteArray utf8 = tekst.toUtf8();
    if (utf8.isEmpty() || utf8.size() > meesteBytes)
        return false;
    const QrCode code = QrCode::encodeText(utf8.constData(), QrCode::Ecc::MEDIUM);
    const int rand = 4;
    const double module = std::min(vlak.width(), vlak.height()) / (code.getSize() + 2 * rand);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(vlak.topLeft(), QSizeF(module, module) * (code.getSize() + 2 * rand)));
    painter.setBrush(Qt::black);
    // A row's dark modules side by side as one bar: no hairline between them
    // where a viewer smooths the edges.
    for (int y = 0; y < code.getSize(); ++y)
        for (int x = 0; x < code.getSize();) {
            int eind = x;
            while (eind < code.getSize() && code.getModule(eind, y))
                ++eind;
            if (eind > x)
                painter.drawRect(QRectF(vlak.left() + (x + rand) * module,
                                        vlak.top() + (y + rand) * module, (eind - x) * module,
                                        module));
            x = eind + 1;
        }
    painter.restore();
    return true;
}
