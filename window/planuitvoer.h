#pragma once

#include "invoergetallen.h"
#include "plan.h"
#include "planpagina.h"
#include "werk.h"

#include <QString>

#include <functional>

class QWidget;

// What Zoek secties gives of its plan and its job besides the screen: the
// plan on the clipboard and in a PDF, the job's link on the clipboard, and
// the head of the printed plan.

// Today's date in the user's format, the job's reference and note, and its
// link where the page's address is set.
Plankop plankopVoor(const regels::Werk &werk);

// The job's link on the page set up, or empty without an address.
QString koppelingVoor(const regels::Werk &werk);

void kopieerPlan(const regels::Plan &plan, const regels::Getallen &getallen);

// On the default printer, the way the window prints itself: vanuit (the
// dialog) keeps working meanwhile, and may even be closed. klaar is called
// when the print has ended, while vanuit is still there; a message follows
// where it did not go well.
void drukPlanAf(QWidget *vanuit, const Planpagina &pagina, std::function<void()> klaar);
void kopieerKoppeling(const regels::Werk &werk);

// Asks where, and whether a file there may be replaced; says so where the
// PDF could not be written.
// The pages are drawn only once the place is known.
void slaPlanOpAlsPdf(QWidget *ouder, const regels::Plan &plan,
                     const std::function<Planpagina()> &pagina);
