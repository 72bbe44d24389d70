#include "opbouwbeeld.h"

#include "lettermeting.h"
#include "plantekening.h"
#include "tekenaar.h"

#include <QPainter>

namespace {

constexpr double mmPerInch = 25.4;

} // namespace

Opbouwbeeld::Opbouwbeeld(const regels::Getallen &getallen, QWidget *ouder)
    : QWidget(ouder), m_getallen(getallen)
{
    setObjectName(QStringLiteral("picOpbouw"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Tall enough for a run and its figures, narrow enough for a laptop.
    setMinimumSize(fontMetrics().averageCharWidth() * 34, fontMetrics().height() * 14);
}

void Opbouwbeeld::toon(const std::optional<regels::Plan> &plan)
{
    m_plan = plan;
    bijgewerkt();
}

void Opbouwbeeld::bijgewerkt()
{
    m_teTekenen = true;
    if (isVisible())
        maakTekening();
}

const regels::Tekening &Opbouwbeeld::tekening()
{
    if (m_teTekenen)
        maakTekening();
    return m_tekening;
}

// In the widget's own millimetres, so that the figures come out at the
// size they have on paper and only those that fit are written.
void Opbouwbeeld::maakTekening()
{
    const double perMm = logicalDpiX() / mmPerInch;
    m_tekening = m_plan ? regels::tekenRun(*m_plan, m_getallen, width() / perMm, height() / perMm,
                                           lettermaatVan(font()))
                        : regels::Tekening{};
    setAccessibleName(QString::fromStdString(m_plan ? m_tekening.naam : regels::nietsGetekend));
    m_teTekenen = false;
    update();
}

void Opbouwbeeld::resizeEvent(QResizeEvent *)
{
    bijgewerkt();
}

void Opbouwbeeld::showEvent(QShowEvent *)
{
    if (m_teTekenen)
        maakTekening();
}

void Opbouwbeeld::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    teken(painter, m_tekening, QRectF(rect()), font());
}
