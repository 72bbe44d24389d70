#include "toegankelijkheid.h"

#include <QLabel>
#include <QRegularExpression>

void noemNaarLabels(QWidget &venster)
{
    static const QRegularExpression dubbelepunt(QStringLiteral(":\\s*$"));
    for (const QLabel *label : venster.findChildren<QLabel *>()) {
        if (QWidget *control = label->buddy())
            control->setAccessibleName(label->text().remove(dubbelepunt).simplified());
    }
}
