#include "planpagina.h"

#include "bestellen.h"
#include "systeemgetallen.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

namespace {

constexpr double mmPerInch = 25.4;

// Draws from the top down, a line at a time.
class Schrijver
{
  public:
    Schrijver(QPainter &painter, QRectF vlak) : m_painter(painter), m_vlak(vlak), m_y(vlak.top()) {}

    void regel(const QString &tekst, const QFont &letter, Qt::Alignment uitlijning = Qt::AlignLeft)
    {
        m_painter.setFont(letter);
        const QRectF plaats(m_vlak.left(), m_y, m_vlak.width(), m_vlak.bottom() - m_y);
        QRectF gebruikt;
        m_painter.drawText(plaats, int(uitlijning | Qt::AlignTop | Qt::TextWordWrap), tekst,
                           &gebruikt);
        m_y += gebruikt.height();
    }
    // Lines in as many columns as they need, in the largest type that puts
    // them within hoogste: a build-up of a hundred metres has a hundred lines.
    void kolommen(const QStringList &regels, const QFont &basis, double hoogste)
    {
        QFont letter = basis;
        for (double punten = basis.pointSizeF(); punten >= 5; punten -= 0.5) {
            letter.setPointSizeF(punten);
            if (pastIn(regels, letter, hoogste))
                break;
        }
        m_painter.setFont(letter);
        const QFontMetricsF maat = m_painter.fontMetrics();
        const int perKolom = std::max(1, int(hoogste / maat.height()));
        const int aantal = (int(regels.size()) + perKolom - 1) / perKolom;
        const double breedte = m_vlak.width() / std::max(1, aantal);
        for (int i = 0; i < regels.size(); ++i) {
            const QPointF plek(m_vlak.left() + breedte * (i / perKolom),
                               m_y + maat.height() * (i % perKolom));
            const QString tekst = maat.elidedText(regels[i], Qt::ElideRight, breedte * 0.97);
            m_painter.drawText(QRectF(plek, QSizeF(breedte, maat.height())),
                               int(Qt::AlignLeft | Qt::AlignTop), tekst);
        }
        m_y += maat.height() * std::min(int(regels.size()), perKolom);
    }
    void witruimte(double hoogte) { m_y += hoogte; }
    double y() const { return m_y; }

  private:
    bool pastIn(const QStringList &regels, const QFont &letter, double hoogste)
    {
        m_painter.setFont(letter);
        const QFontMetricsF maat = m_painter.fontMetrics();
        double breedst = 0;
        for (const QString &regel : regels)
            breedst = std::max(breedst, maat.horizontalAdvance(regel));
        const int perKolom = std::max(1, int(hoogste / maat.height()));
        const int aantal = (int(regels.size()) + perKolom - 1) / perKolom;
        return aantal * breedst * 1.05 <= m_vlak.width();
    }

    QPainter &m_painter;
    QRectF m_vlak;
    double m_y;
};

QFont met(const QFont &basis, double punten, bool vet = false, bool schuin = false)
{
    QFont letter(basis);
    letter.setPointSizeF(punten);
    letter.setBold(vet);
    letter.setItalic(schuin);
    return letter;
}

// The sketch at its own proportions, its dimensions written beside it.
void tekenSchets(QPainter &painter, QRectF vlak, const QStringList &maten, const QFont &letter)
{
    QSvgRenderer schets(QStringLiteral(":/schets.svg"));
    const QSizeF eigen = schets.defaultSize();
    const double schaal =
        std::min(vlak.width() * 0.55 / eigen.width(), vlak.height() / eigen.height());
    const QRectF beeld(vlak.topLeft(), eigen * schaal);
    schets.render(&painter, beeld);
    painter.setPen(Qt::black);
    painter.drawRect(beeld);
    Schrijver naast(painter,
                    QRectF(beeld.right() + vlak.width() * 0.04, vlak.top(),
                           vlak.right() - beeld.right() - vlak.width() * 0.04, vlak.height()));
    for (const QString &maat : maten)
        naast.regel(maat, letter);
}

} // namespace

Planpagina tekenPlan(const regels::Plan &plan, const regels::Getallen &getallen,
                     const QString &datum, const QFont &letter)
{
    Planpagina pagina;
    const double dpi = pagina.beeld.logicalDpiY();
    const auto eenheden = [dpi](double mm) { return mm / mmPerInch * dpi; };
    pagina.formaat = QSize(qRound(eenheden(210)), qRound(eenheden(297)));

    QPainter painter(&pagina.beeld);
    painter.setPen(Qt::black);
    const QRectF vlak(eenheden(18), eenheden(18), pagina.formaat.width() - eenheden(36),
                      pagina.formaat.height() - eenheden(36));
    Schrijver schrijver(painter, vlak);
    schrijver.regel(datum, met(letter, 10), Qt::AlignRight);
    schrijver.witruimte(-eenheden(5));
    schrijver.regel(alsQString(regels::planTitel), met(letter, 16, true));
    schrijver.witruimte(eenheden(6));
    const QStringList regels =
        alsQString(regels::bestelplan(plan, getallen)).split('\n', Qt::SkipEmptyParts);
    const qsizetype opbouw = regels.indexOf(alsQString(regels::opbouwKop));
    const qsizetype bestellen = regels.indexOf(QStringLiteral("Bestellen:"));
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const bool kop = i == opbouw || i == bestellen;
        if (kop)
            schrijver.witruimte(eenheden(3));
        schrijver.regel(regels[i], met(letter, 11, kop));
        if (i == opbouw && bestellen > opbouw) {
            schrijver.kolommen(regels.mid(i + 1, bestellen - i - 1), met(letter, 11),
                               vlak.height() * 0.4);
            i = bestellen - 1;
        }
    }
    schrijver.witruimte(eenheden(4));
    schrijver.regel(alsQString(regels::meetwijze), met(letter, 9, false, true));
    schrijver.witruimte(eenheden(8));

    QStringList maten;
    for (const std::string &maat : regels::schetsmaten(plan, getallen))
        maten << alsQString(maat);
    tekenSchets(painter,
                QRectF(vlak.left(), schrijver.y(), vlak.width(), vlak.bottom() - schrijver.y()),
                maten, met(letter, 10));
    painter.end();
    return pagina;
}

bool schrijfPdf(const Planpagina &pagina, const QString &pad)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&bestand);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(pagina.beeld.logicalDpiY());
        pdf.setTitle(alsQString(regels::planTitel));
        pdf.setCreator(QStringLiteral("Versleping"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            bestand.cancelWriting();
            return false;
        }
        QPicture beeld = pagina.beeld; // play() is not const
        beeld.play(&painter);
        if (!painter.end()) {
            bestand.cancelWriting();
            return false;
        }
    }
    return bestand.commit();
}
