#include "planpagina.h"

#include "bestellen.h"
#include "systeemgetallen.h"

#include <QFont>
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
    void witruimte(double hoogte) { m_y += hoogte; }
    double y() const { return m_y; }

  private:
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
    for (const QString &regel :
         alsQString(regels::bestelplan(plan, getallen)).split('\n', Qt::SkipEmptyParts)) {
        const bool kop = regel == QStringLiteral("Bestellen:");
        if (kop)
            schrijver.witruimte(eenheden(3));
        schrijver.regel(regel, met(letter, 11, kop));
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
