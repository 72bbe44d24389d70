// The drawing's labels as the painter writes them, on screen and on paper:
// each text's box read from the paint engine that receives it, in the
// painter's own font metrics, and none covers another text or the pipe, or
// runs past the edge of what it is drawn on.
#include "opbouwbeeld.h"
#include "plan.h"
#include "planpagina.h"
#include "sectiekeuze.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Boxes are held upright in the coordinates of whatever was read: device pixels from the recorder,
// points from a PDF page. Only boxes from one source may be compared.
struct Getekend
{
    QString tekst;
    QRectF vak;
};

// `lijn` runs along the middle of the stroke and `dikte` is its full width, both in device pixels,
// so the paint reaches `dikte / 2` to either side.
struct Buisstuk
{
    QPolygonF lijn;
    double dikte;
};

// A paint engine that keeps what it is given: each text item at its
// baseline under the painter's transform, and each stroke of the pipe's
// colours.
class Opnemer : public QPaintEngine
{
  public:
    // With every feature claimed, QPainter hands text and paths over untransformed and reports the
    // transform as state, instead of working it out itself. The draw methods therefore have to
    // apply `m_transform`.
    Opnemer() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void updateState(const QPaintEngineState &staat) override
    {
        // Only the parts flagged dirty are valid in `staat`; the rest keeps its last value in the
        // members.
        if (staat.state() & DirtyTransform)
            m_transform = staat.transform();
        if (staat.state() & DirtyPen)
            m_pen = staat.pen();
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // `p` lies on the baseline: at y 100, with an ascent of 12 and a descent of 4, the box
        // runs from 88 to 104.
        const QRectF vak(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        // For turned text `mapRect` gives the upright rectangle around it, which is larger than
        // the text itself, so the checks are stricter there.
        teksten.push_back({item.text(), m_transform.mapRect(vak)});
    }
    void drawPath(const QPainterPath &pad) override
    {
        // `QColor::name()` gives lower case `#rrggbb`, so the entries must be written that way. A
        // pipe colour changed in the drawing has to change here too, or its strokes go unrecorded.
        static const std::set<QString> buis = {"#7a7a7a", "#c4c4c4", "#e2e2e2"};
        if (m_pen.style() == Qt::NoPen || !buis.count(m_pen.color().name()))
            return;
        // Curves come out flattened to short lines, already in device coordinates. The pen width
        // needs the scale separately: a transform that doubles both axes has determinant 4, root
        // 2, so a pen of 6 counts as 12.
        for (const QPolygonF &lijn : pad.toSubpathPolygons(m_transform))
            stukken.push_back(
                {lijn, m_pen.widthF() * std::sqrt(std::abs(m_transform.determinant()))});
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}

    std::vector<Getekend> teksten;
    std::vector<Buisstuk> stukken;

  private:
    QTransform m_transform;
    QPen m_pen;
};

// A device without pixels: it only reports a size and resolution, from which the painter derives
// its font metrics, and passes all painting to its recorder.
class Opname : public QPaintDevice
{
  public:
    Opname(QSize maat, int dpi) : m_maat(maat), m_dpi(dpi) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    Opnemer &opnemer() { return m_engine; }

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_maat.width();
        case PdmHeight:
            return m_maat.height();
        case PdmWidthMM:
            // An inch is 25.4 mm: 420 pixels at 96 dpi give 111.125, cut to 111.
            return int(m_maat.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_maat.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        // A ratio of 1 keeps logical and device pixels the same, so recorded boxes can be held
        // against `m_maat` directly.
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QSize m_maat;
    int m_dpi;
    // Mutable because `paintEngine()` is const yet must return an engine that can be written to.
    mutable Opnemer m_engine;
};

// From a point to a segment, ends included. `lengte` is the squared length and `t` the place of
// the nearest point along it: for (3,4) and a line from (0,0) to (10,0), t is 30/100, the nearest
// point (3,0) and the result 4. A segment of no length counts as its one point.
double afstand(QPointF p, QLineF lijn)
{
    const QPointF d = lijn.p2() - lijn.p1();
    const double lengte = QPointF::dotProduct(d, d);
    const double t =
        lengte > 0 ? std::clamp(QPointF::dotProduct(p - lijn.p1(), d) / lengte, 0.0, 1.0) : 0.0;
    const QPointF naast = lijn.p1() + t * d - p;
    return std::hypot(naast.x(), naast.y());
}

// How near a segment comes to a box: 0 where they meet.
double afstand(QLineF lijn, const QRectF &vak)
{
    if (vak.contains(lijn.p1()) || vak.contains(lijn.p2()))
        return 0;
    const QPointF hoeken[] = {vak.topLeft(), vak.topRight(), vak.bottomRight(), vak.bottomLeft()};
    double kleinst = 1e9;
    // A line may cross the box with both ends outside, hence the test against each side. Where
    // nothing meets, the shortest gap starts at a corner or at an end of the line, so these
    // distances suffice.
    for (int i = 0; i < 4; ++i) {
        const QLineF rand(hoeken[i], hoeken[(i + 1) % 4]);
        if (lijn.intersects(rand, nullptr) == QLineF::BoundedIntersection)
            return 0;
        kleinst = std::min({kleinst, afstand(hoeken[i], lijn), afstand(lijn.p1(), rand),
                            afstand(lijn.p2(), rand)});
    }
    return kleinst;
}

struct Geval
{
    double hoek, diameter, gewenst;
    const char *hoogte, *doorvoeren;
};

const regels::NotatieGetallen getallen{regels::Getalnotatie{}};

// Takes the route of the dialog's typed fields and picks the table's first row. The result may be
// empty, so callers check it before use.
std::optional<regels::Plan> planVan(const Geval &g)
{
    const regels::Zoekvraag vraag{g.hoek, g.diameter, g.gewenst};
    const auto tabel =
        regels::kiesSecties(vraag, {false, g.hoogte, false, "", g.doorvoeren}, getallen);
    return regels::planVoor(vraag, tabel, 0);
}

// Half a pixel for antialiasing's rounding, on screen and at paper's 1200.
constexpr double speling = 0.5;

// `vlak` must be in the recorder's device coordinates. A failing QVERIFY2 leaves only this
// function, so the caller has to ask `currentTestFailed()` itself.
void zonderOverlap(const Opnemer &opnemer, const QRectF &vlak, const QString &wat)
{
    const auto &teksten = opnemer.teksten;
    // Without a minimum, a recording that caught no text would pass every check below.
    QVERIFY2(teksten.size() >= 4, qPrintable(wat));
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        const Getekend &t = teksten[i];
        const QString naam = wat + ": " + t.tekst;
        QVERIFY2(vlak.adjusted(-speling, -speling, speling, speling).contains(t.vak),
                 qPrintable(naam + " past the edge"));
        // Shrinking one box of a pair is enough: labels that touch at 100 are compared as 100.5
        // against 100 and pass.
        const QRectF binnen = t.vak.adjusted(speling, speling, -speling, -speling);
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!binnen.intersects(teksten[j].vak),
                     qPrintable(naam + " over " + teksten[j].tekst));
        // Measured from the stroke's middle: a pipe drawn 12 wide must keep its line at least 6
        // from the box.
        for (const Buisstuk &stuk : opnemer.stukken)
            for (int p = 1; p < stuk.lijn.size(); ++p)
                QVERIFY2(afstand(QLineF(stuk.lijn[p - 1], stuk.lijn[p]), binnen) >= stuk.dikte / 2,
                         qPrintable(naam + " on the pipe"));
    }
}

// The second case has a passage that blocks the run, and the last has six passages, the most that
// are accepted, over a very tall run.
const std::vector<Geval> gevallen = {
    {45, 150, 400, "2400", "1500-1700"},
    {45, 250, 700, "1800", "900-1100"},
    {30, 200, 1000, "6000", "2400-2650; 5100-5400"},
    {15, 130, 150, "2400", "1500-1700"},
    {15, 130, 150, "1500", ""},
    {45, 150, 400, "150000",
     "2400-2650; 5100-5400; 30000-30300; 60000-60300; 90000-90300; 120000-120300"},
};

} // namespace

class EtikettenTest : public QObject
{
    Q_OBJECT

  private slots:
    // Zoek secties' drawing at a narrow dialog's size and a wide one's.
    void opHetScherm()
    {
        for (const Geval &g : gevallen)
            for (const QSize maat : {QSize(260, 340), QSize(420, 700), QSize(700, 500)}) {
                const auto plan = planVan(g);
                QVERIFY(plan);
                Opbouwbeeld beeld(getallen, nullptr);
                beeld.resize(maat);
                beeld.toon(plan);
                beeld.tekening();
                // The widget's own dpi makes the recorder measure fonts as the widget does.
                Opname opname(maat, beeld.logicalDpiY());
                beeld.render(&opname);
                // Guards the pipe check, which would pass unnoticed if no stroke matched the
                // recorder's colours.
                QVERIFY(opname.opnemer().stukken.size() > 3);
                zonderOverlap(opname.opnemer(), QRectF(QPointF(), maat),
                              QStringLiteral("%1 %2 at %3x%4")
                                  .arg(g.hoogte, g.doorvoeren)
                                  .arg(maat.width())
                                  .arg(maat.height()));
                if (QTest::currentTestFailed())
                    return;
            }
    }

    // Every page of the printed plan, the drawing and the lines around it.
    void opPapier()
    {
        for (const Geval &g : gevallen) {
            const auto plan = planVan(g);
            QVERIFY(plan);
            const Planpagina pagina =
                tekenPlan(*plan, getallen, {"5-1-2027", "Toren", "", ""}, QApplication::font());
            for (int i = 0; i < pagina.beelden.size(); ++i) {
                QPicture beeld = pagina.beelden[i];
                // Replayed at the picture's own dpi, the page is not rescaled and its boxes stay
                // comparable with `formaat`.
                Opname opname(pagina.formaat, beeld.logicalDpiY());
                {
                    QPainter painter(&opname);
                    beeld.play(&painter);
                }
                zonderOverlap(
                    opname.opnemer(), QRectF(QPointF(), pagina.formaat),
                    QStringLiteral("%1 %2, page %3").arg(g.hoogte, g.doorvoeren).arg(i + 1));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The plan's PDF read back as a reader takes its words: no word's box
    // covers another's on any page.
    void inDePdf()
    {
        QTemporaryDir map;
        for (const Geval &g : gevallen) {
            const auto plan = planVan(g);
            QVERIFY(plan);
            const QString pdf = map.filePath("plan.pdf");
            QVERIFY(schrijfPdf(
                tekenPlan(*plan, getallen, {"5-1-2027", "Toren", "", ""}, QApplication::font()),
                pdf));
            QProcess lezer;
            // Needs `pdftotext` on the path; if it cannot start, the test fails rather than skips.
            // `-bbox` writes each word with its box, and the last `-` sends that to standard
            // output.
            lezer.start("pdftotext", {"-bbox", pdf, "-"});
            QVERIFY(lezer.waitForFinished(30000) && lezer.exitCode() == 0);
            const QString xml = QString::fromUtf8(lezer.readAllStandardOutput());
            const QRegularExpression woord(QStringLiteral(
                R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re"));
            // Element 0 is what precedes the first page, so `n` starts at 1 and equals the page
            // number.
            const QStringList paginas = xml.split("<page ");
            QVERIFY(paginas.size() > 1);
            for (int n = 1; n < paginas.size(); ++n) {
                std::vector<Getekend> woorden;
                for (const auto &w : woord.globalMatch(paginas[n]))
                    woorden.push_back(
                        {w.captured(5),
                         QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
                // A page whose words were not found would otherwise pass with nothing compared.
                QVERIFY(woorden.size() > 10);
                for (std::size_t i = 0; i < woorden.size(); ++i)
                    for (std::size_t j = 0; j < i; ++j)
                        QVERIFY2(!woorden[i]
                                      .vak.adjusted(0.1, 0.1, -0.1, -0.1)
                                      .intersects(woorden[j].vak),
                                 qPrintable(QStringLiteral("%1 %2, page %3: %4 over %5")
                                                .arg(g.hoogte, g.doorvoeren)
                                                .arg(n)
                                                .arg(woorden[i].tekst, woorden[j].tekst)));
            }
        }
    }
};

// Creates the QApplication that the widget and `QApplication::font()` need before any test runs.
QTEST_MAIN(EtikettenTest)

#include "etiketten_test.moc"
