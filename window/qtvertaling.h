#pragma once

// Qt's own texts (the file dialog, the standard buttons, every text field's
// context menu) in Dutch, as the rest of the program, whatever the user's
// language: from Qt's own translations where the system has them. Once per
// program; without them Qt keeps its English.
void laadQtVertaling();
