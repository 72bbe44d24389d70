#pragma once

class QWidget;

enum class Afdruk {
    Gelukt,
    GeenPrinter, // no default printer is set up
    Mislukt,     // the job could not be started or finished
};

// Prints the window's client area, with every control as it stands, on one
// page of the default printer, as large as fits without distortion.
Afdruk drukAf(QWidget &venster);
