#pragma once

class QCoreApplication;

// Reads the command line as Qt programs do (-h/--help, --help-all,
// -v/--version and Qt's own options such as -platform), with Dutch texts.
// Help and version are printed and end the program with status 0; an unknown
// option is reported on standard error and ends it with status 1, before any
// window opens.
void leesOpdrachtregel(const QCoreApplication &app);
