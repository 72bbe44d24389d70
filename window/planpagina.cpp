#include "planpagina.h"

#include "bestellen.h"
#include "lettermeting.h"
#include "plantekening.h"
#include "qrcode.h"
#include "systeemgetallen.h"
#include "tekenaar.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>

namespace {

constexpr double mmPerInch = 25.4;

// Draws from the top down, a line at a time.
class Schrijver
{
  public:
    Schrijver(QPainter &painter, QRectF vlak) : m_painter(painter), m_vlak(vlak), m_y(vlak.top()) {}

    void regel(const QString &tekst, const QFont &letter, Qt::Alignment uitlijning = Qt::AlignLeft,
               Qt::TextFlag afbreken = Qt::TextWordWrap)
    {
        m_painter.setFont(letter);
        const QRectF plaats(m_vlak.left(), m_y, m_vlak.width(), m_vlak.bottom() - m_y);
        QRectF gebruikt;
        m_painter.drawText(plaats, int(uitlijning | Qt::AlignTop | afbreken), tekst, &gebruikt);
        m_y += gebruikt.height();
    }
    // Lines in as many columns as the widest lets side by side, down to
    // the foot of the place; what does not fit there is given back, for the
    // next page: a build-up of a hundred metres has a hundred lines, each
    // written in full and in type that can be read.
    QStringList kolommen(const QStringList &regels, const QFont &letter)
    {
        const Indeling indeling = deelIn(regels, letter);
        const int perKolom = std::max(1, int((m_vlak.bottom() - m_y) / indeling.regelhoogte));
        const int passen = std::min(int(regels.size()), perKolom * indeling.naast);
        const int rijen = std::min(perKolom, (passen + indeling.naast - 1) / indeling.naast);
        m_painter.setFont(letter);
        for (int i = 0; i < passen; ++i) {
            const QPointF plek(m_vlak.left() + indeling.breedte * (i / rijen),
                               m_y + indeling.regelhoogte * (i % rijen));
            m_painter.drawText(QRectF(plek, QSizeF(indeling.breedte, indeling.regelhoogte)),
                               int(Qt::AlignLeft | Qt::AlignTop), regels[i]);
        }
        m_y += indeling.regelhoogte * rijen;
        return regels.mid(passen);
    }
    void witruimte(double hoogte) { m_y += hoogte; }
    double y() const { return m_y; }
    double links() const { return m_vlak.left(); }

  private:
    struct Indeling
    {
        int naast = 1;
        double breedte = 0;
        double regelhoogte = 0;
    };

    Indeling deelIn(const QStringList &regels, const QFont &letter)
    {
        m_painter.setFont(letter);
        const QFontMetricsF maat = m_painter.fontMetrics();
        double breedst = 0;
        for (const QString &regel : regels)
            breedst = std::max(breedst, maat.horizontalAdvance(regel));
        const int naast = std::max(1, int(m_vlak.width() / (breedst * 1.03)));
        return {naast, m_vlak.width() / naast, maat.height()};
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

// The run to scale, as the rules draw it, filling its place.
void tekenRun(QPainter &painter, const QRectF &vlak, const regels::Plan &plan,
              const regels::Getallen &getallen, double eenhedenPerMm, const QFont &letter)
{
    teken(painter,
          regels::tekenRun(plan, getallen, vlak.width() / eenhedenPerMm,
                           vlak.height() / eenhedenPerMm, lettermaatVan(letter)),
          vlak, letter);
}

// The job's link as a QR code, for the phone on the roof, and as text under
// it, broken anywhere: a link has no spaces.
void qrMetKoppeling(QPainter &painter, Schrijver &links, const QString &koppeling, double perMm,
                    const QFont &letter)
{
    links.witruimte(4 * perMm);
    const QRectF vlak(links.links(), links.y(), qrMm * perMm, qrMm * perMm);
    if (!tekenQrCode(painter, vlak, koppeling))
        return;
    links.witruimte(qrMm * perMm);
    links.regel(koppeling, met(letter, 8), Qt::AlignLeft, Qt::TextWrapAnywhere);
}

// Up to this many pieces the build-up is listed beside the drawing; a longer
// one runs across the page under it, in columns.
constexpr qsizetype kortGenoeg = 24;

} // namespace

namespace {

struct Maat
{
    QSize formaat;
    QRectF vlak;
    double perMm;
};

Maat a4(const QPicture &beeld)
{
    const double perMm = beeld.logicalDpiY() / mmPerInch;
    const QSize formaat(qRound(210 * perMm), qRound(297 * perMm));
    return {
        formaat,
        QRectF(18 * perMm, 18 * perMm, formaat.width() - 36 * perMm, formaat.height() - 36 * perMm),
        perMm};
}

// What is left of a long build-up, on pages of its own under its title.
void vervolg(QList<QPicture> &paginas, QStringList rest, const QString &kop, const QFont &letter)
{
    while (!rest.isEmpty()) {
        paginas.append(QPicture());
        const Maat maat = a4(paginas.last());
        QPainter painter(&paginas.last());
        painter.setPen(Qt::black);
        Schrijver pagina(painter, maat.vlak);
        pagina.regel(kop + QStringLiteral(" (vervolg)"), met(letter, 10, true));
        rest = pagina.kolommen(rest, met(letter, 9));
    }
}

} // namespace

Planpagina tekenPlan(const regels::Plan &plan, const regels::Getallen &getallen,
                     const Plankop &plankop, const QFont &letter)
{
    Planpagina pagina;
    pagina.beelden.append(QPicture());
    const Maat maat = a4(pagina.beelden.first());
    pagina.formaat = maat.formaat;
    const auto eenheden = [&maat](double mm) { return mm * maat.perMm; };
    const QRectF &vlak = maat.vlak;

    QPainter painter(&pagina.beelden.first());
    painter.setPen(Qt::black);
    Schrijver kop(painter, vlak);
    kop.regel(plankop.datum, met(letter, 10), Qt::AlignRight);
    kop.witruimte(-eenheden(5));
    kop.regel(alsQString(regels::planTitel), met(letter, 16, true));
    if (!plankop.referentie.isEmpty())
        kop.regel(plankop.referentie, met(letter, 12, true));
    if (!plankop.notitie.isEmpty())
        kop.regel(plankop.notitie, met(letter, 10));
    kop.witruimte(eenheden(6));

    const QStringList regels =
        alsQString(regels::bestelplan(plan, getallen)).split('\n', Qt::SkipEmptyParts);
    const qsizetype opbouw = regels.indexOf(alsQString(regels::opbouwKop));
    const qsizetype bestellen = regels.indexOf(QStringLiteral("Bestellen:"));
    const QStringList stukken = opbouw >= 0 && bestellen > opbouw
                                    ? regels.mid(opbouw + 1, bestellen - opbouw - 1)
                                    : QStringList();
    const bool lang = stukken.size() > kortGenoeg;

    // Text on the left, the drawing on the right.
    const double top = kop.y();
    const double rechtsVan = vlak.left() + vlak.width() * 0.58;
    Schrijver links(painter, QRectF(vlak.left(), top, vlak.width() * 0.56, vlak.bottom() - top));
    const auto schrijf = [&](qsizetype van, qsizetype tot) {
        for (qsizetype i = van; i < tot; ++i) {
            const bool titel = i == opbouw || i == bestellen;
            if (titel)
                links.witruimte(eenheden(2.5));
            links.regel(regels[i], met(letter, lang ? 9 : 10, titel));
        }
    };
    schrijf(0, opbouw >= 0 ? opbouw : bestellen);
    if (!lang && opbouw >= 0) {
        schrijf(opbouw, opbouw + 1);
        for (const QString &stuk : stukken)
            links.regel(stuk, met(letter, 8));
    }
    schrijf(bestellen, regels.size());
    links.witruimte(eenheden(3));
    links.regel(alsQString(regels::meetwijze), met(letter, 8, false, true));
    links.witruimte(eenheden(3));
    for (const std::string &m : regels::schetsmaten(plan, getallen))
        links.regel(alsQString(m), met(letter, 9));
    if (!plankop.koppeling.isEmpty())
        qrMetKoppeling(painter, links, plankop.koppeling, eenheden(1), letter);

    // A long build-up takes the page's foot, and the pages after it where
    // it runs on; the drawing only the height of the text beside it.
    const double tekeningTot = lang ? std::max(links.y(), top + eenheden(80)) : vlak.bottom();
    tekenRun(painter, QRectF(rechtsVan, top, vlak.right() - rechtsVan, tekeningTot - top), plan,
             getallen, eenheden(1), letter);
    QStringList rest;
    if (lang) {
        Schrijver onder(painter, QRectF(vlak.left(), tekeningTot + eenheden(3), vlak.width(),
                                        vlak.bottom() - tekeningTot - eenheden(3)));
        onder.regel(regels[opbouw], met(letter, 10, true));
        rest = onder.kolommen(stukken, met(letter, 9));
    }
    painter.end();
    vervolg(pagina.beelden, rest, regels.value(opbouw), letter);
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
        pdf.setResolution(pagina.beelden.value(0).logicalDpiY());
        pdf.setTitle(alsQString(regels::planTitel));
        pdf.setCreator(QStringLiteral("Versleping"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            bestand.cancelWriting();
            return false;
        }
        for (qsizetype i = 0; i < pagina.beelden.size(); ++i) {
            if (i > 0 && !pdf.newPage()) {
                bestand.cancelWriting();
                return false;
            }
            QPicture beeld = pagina.beelden[i]; // play() is not const
            beeld.play(&painter);
        }
        if (!painter.end()) {
            bestand.cancelWriting();
            return false;
        }
    }
    return bestand.commit();
}
