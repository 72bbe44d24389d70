#pragma once

#include "meldingen.h"

class QWidget;

// Shows a message of the rules: modal, one OK button, no icon; returns once
// it is closed.
void toonMelding(QWidget *venster, const regels::Melding &melding);

// The same, and then the focus goes to the control of the window named veld
// (when there is one), its text selected so that typing replaces it.
void toonMelding(QWidget *venster, const regels::Melding &melding, const std::string &veld);
