#pragma once

#include <QString>

// Reads the command line as Qt programs do (-h/--help, --help-all,
// -v/--version), with Dutch texts, before the window's toolkit starts, so
// that options that only print never need a screen. Help and version are
// printed and end the program with status 0; an unknown option is reported
// on standard error and ends it with status 1. The toolkit's own options
// (-platform, -style, ...) are let through for the window.
//
// Besides, a job to open (a .versleping file or a page's link), the page's
// address for this start (--webadres URL), and two ways without a window
// for scripts: --pdf UIT.pdf writes the job's plan, --koppeling prints its
// link. A wrong use is reported like an unknown option.

struct Opdracht
{
    QString werk;     // empty: the window opens empty
    QString webadres; // empty: the one kept in the settings
    QString pdf;      // with --pdf
    bool koppeling = false;
};

Opdracht leesOpdrachtregel(int argc, char *argv[]);
