#include "tekenaar.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

struct Omzetting
{
    double schaal;
    QPointF begin;
    QPointF op(regels::Punt p) const { return begin + QPointF(p.x * schaal, p.y * schaal); }
    QRectF op(const regels::Vak &v) const
    {
        return {op(regels::Punt{v.links, v.boven}), QSizeF(v.breedte * schaal, v.hoogte * schaal)};
    }
};

QPen pen(const std::string &kleur, double dikte, const Omzetting &om)
{
    QPen uit(QColor(QString::fromStdString(kleur)), dikte * om.schaal);
    uit.setCapStyle(Qt::FlatCap);
    uit.setJoinStyle(Qt::RoundJoin);
    return uit;
}

void lijnen(QPainter &painter, const std::vector<regels::Lijn> &lijnen, const Omzetting &om)
{
    for (const regels::Lijn &l : lijnen) {
        painter.setPen(pen(l.kleur, l.dikte, om));
        painter.drawLine(om.op(l.a), om.op(l.b));
    }
}

// At its baseline, where the rules set it, on the white of the box they
// kept for it: a red label on a blocking passage's red hatching could
// hardly be read otherwise. Not clipped to that box: at a screen's few
// pixels a line, the face's rounded ascent may reach a pixel past its top.
void tekst(QPainter &painter, const regels::Tekst &t, const Omzetting &om, const QFont &letter)
{
    const QFont face = letterVoor(t, om.schaal, letter, painter.device());
    const QString inhoud = QString::fromStdString(t.inhoud);
    const double lang = QFontMetricsF(face, painter.device()).horizontalAdvance(inhoud);
    const double begin = t.anker == regels::Tekst::Begin    ? 0
                         : t.anker == regels::Tekst::Midden ? -lang / 2
                                                            : -lang;
    painter.fillRect(om.op(t.vak()), Qt::white);
    painter.save();
    painter.setFont(face);
    painter.setPen(QColor(QString::fromStdString(t.kleur)));
    painter.translate(om.op(t.plaats));
    if (t.staand)
        painter.rotate(-90); // read from the bottom up
    painter.drawText(QPointF(begin, 0), inhoud);
    painter.restore();
}

} // namespace

// In its box: a face that writes wider than the rules measured is made
// smaller, so that the text never leaves the room kept for it.
QFont letterVoor(const regels::Tekst &t, double schaal, QFont letter, QPaintDevice *apparaat)
{
    const double dpi = apparaat->logicalDpiY();
    const regels::Vak vak = t.vak();
    const double lang = (t.staand ? vak.hoogte : vak.breedte) * schaal;
    const double punten = t.grootte * schaal * 72 / dpi;
    letter.setPointSizeF(std::max(punten, 0.5));
    letter.setBold(t.vet);
    const double breed =
        QFontMetricsF(letter, apparaat).horizontalAdvance(QString::fromStdString(t.inhoud));
    if (breed > lang && breed > 0)
        letter.setPointSizeF(std::max(punten * lang / breed, 0.5));
    return letter;
}

void teken(QPainter &painter, const regels::Tekening &tekening, const QRectF &vlak,
           const QFont &letter)
{
    if (tekening.leeg() || !(tekening.breedte > 0) || !(tekening.hoogte > 0))
        return;
    const double schaal =
        std::min(vlak.width() / tekening.breedte, vlak.height() / tekening.hoogte);
    const Omzetting om{schaal,
                       vlak.center() - QPointF(tekening.breedte, tekening.hoogte) * schaal / 2};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    lijnen(painter, tekening.onder, om);
    for (const regels::Pad &pad : tekening.paden) {
        QPainterPath lijn;
        for (std::size_t i = 0; i < pad.punten.size(); ++i)
            i == 0 ? lijn.moveTo(om.op(pad.punten[i])) : lijn.lineTo(om.op(pad.punten[i]));
        painter.strokePath(lijn, pen(pad.kleur, pad.dikte, om));
    }
    lijnen(painter, tekening.lijnen, om);
    for (const regels::Tekst &t : tekening.teksten)
        tekst(painter, t, om, letter);
    painter.restore();
}
