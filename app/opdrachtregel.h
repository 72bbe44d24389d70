#pragma once

// Reads the command line as Qt programs do (-h/--help, --help-all,
// -v/--version), with Dutch texts, before the window's toolkit starts, so
// that options that only print never need a screen. Help and version are
// printed and end the program with status 0; an unknown option is reported
// on standard error and ends it with status 1. The toolkit's own options
// (-platform, -style, ...) are let through for the window.
void leesOpdrachtregel(int argc, char *argv[]);
