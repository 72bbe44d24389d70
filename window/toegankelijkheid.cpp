/*
 * Copies label texts to their buddies as accessible names, for labels at any depth below the
 * window.
 */
#include "toegankelijkheid.h"

#include <QLabel>

void noemNaarLabels(QWidget &venster)
{
    for (const QLabel *label : venster.findChildren<QLabel *>()) {
        QWidget *control = label->buddy();
        if (!control)
            continue;
        // Blanks go first, so that a colon followed by one is still found at the end.
        QString naam = label->text().simplified();
        if (naam.endsWith(u':'))
            naam.chop(1);
        control->setAccessibleName(naam);
    }
}
