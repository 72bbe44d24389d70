#pragma once

#include "tekening.h"

#include <QRectF>

class QFont;
class QPainter;

// Paints a drawing of the rules into vlak, kept to its proportions and
// centred; its texts in the family of letter, never wider than the room
// the drawing gave them.
void teken(QPainter &painter, const regels::Tekening &tekening, const QRectF &vlak,
           const QFont &letter);
