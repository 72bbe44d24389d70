/*
 * Draws the base class's frame first, then a white ground and the SVG inside it, clipped where the
 * box is smaller than the drawing.
 */
#include "schets.h"

#include <QPainter>

Schets::Schets(QWidget *parent) : QFrame(parent), tekening(QStringLiteral(":/schets.svg"))
{
    setFrameShape(QFrame::Box);
}

void Schets::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect binnen = contentsRect();
    painter.setClipRect(binnen);
    painter.fillRect(binnen, Qt::white);
    tekening.render(&painter, QRectF(binnen.topLeft(), natuurlijkeMaat()));
}
