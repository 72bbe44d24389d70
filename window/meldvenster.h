#pragma once

#include "meldingen.h"

class QWidget;

// Shows a message of the rules: modal, one OK button, no icon; returns once
// it is closed.
void toonMelding(QWidget *venster, const regels::Melding &melding);
