#pragma once

class QWidget;

// Names every control that has a label as buddy after that label, for screen
// readers: the label's text without its colon and surplus blanks, so
// "Hoek in graden:" names its list "Hoek in graden". Qt itself would name an
// editable list after the text in it, and a result box after the label with
// its colon.
void noemNaarLabels(QWidget &venster);
