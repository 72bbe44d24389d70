#pragma once

#include "tekening.h"

#include <QRectF>

#include <QFont>

class QPaintDevice;
class QPainter;

// Paints a drawing of the rules into vlak, kept to its proportions and
// centred; its texts in the family of letter, never wider than the room
// the drawing gave them.
void teken(QPainter &painter, const regels::Tekening &tekening, const QRectF &vlak,
           const QFont &letter);

// The face a text is written in, at a scale in pixels a millimetre on that
// device: letter at the text's size, smaller where it writes wider than
// the rules measured it.
QFont letterVoor(const regels::Tekst &tekst, double schaal, QFont letter, QPaintDevice *apparaat);
