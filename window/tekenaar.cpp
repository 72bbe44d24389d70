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

void tekst(QPainter &painter, const regels::Tekst &t, const Omzetting &om, const QFont &letter)
{
    const QRectF vak = om.op(t.vak());
    painter.setFont(letterVoor(t, om.schaal, letter, painter.device()));
    painter.setPen(QColor(QString::fromStdString(t.kleur)));
    // Not clipped to the box: at a screen's few pixels a line, the face's
    // rounded ascent reaches past its top, and the glyphs lost their top.
    const int uitlijning = int(t.anker == regels::Tekst::Begin    ? Qt::AlignLeft
                               : t.anker == regels::Tekst::Midden ? Qt::AlignHCenter
                                                                  : Qt::AlignRight) |
                           Qt::AlignBottom | Qt::TextDontClip;
    const QString inhoud = QString::fromStdString(t.inhoud);
    // On white, whatever thin line or hatching runs under it: a red label
    // on a blocking passage's red hatching could hardly be read.
    const auto opWit = [&painter](const QRectF &plaats, int vlaggen, const QString &tekst) {
        const QRectF bezet = painter.boundingRect(plaats, vlaggen, tekst);
        painter.fillRect(bezet.adjusted(-1, 0, 1, 0), Qt::white);
        painter.drawText(plaats, vlaggen, tekst);
    };
    if (!t.staand)
        return opWit(vak, uitlijning, inhoud);
    // Turned a quarter to the left about the box's centre.
    painter.save();
    painter.translate(vak.center());
    painter.rotate(-90);
    opWit(QRectF(-vak.height() / 2, -vak.width() / 2, vak.height(), vak.width()), uitlijning,
          inhoud);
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
