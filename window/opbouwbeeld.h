#pragma once

#include "invoergetallen.h"
#include "plan.h"
#include "tekening.h"

#include <QWidget>

#include <optional>

// The run of the row chosen, drawn as the printed plan draws it, at the
// size the widget has: redrawn with every change of the plan and of its
// size. Its accessible name says what it shows.
class Opbouwbeeld : public QWidget
{
    Q_OBJECT

  public:
    Opbouwbeeld(const regels::Getallen &getallen, QWidget *ouder);

    void toon(const std::optional<regels::Plan> &plan);
    const regels::Tekening &tekening();

  protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

  private:
    void maakTekening();
    void bijgewerkt();

    const regels::Getallen &m_getallen;
    std::optional<regels::Plan> m_plan;
    regels::Tekening m_tekening;
    // A plan or a size the drawing does not show yet: drawn once shown, as
    // a dialog being laid out sets both several times before it is.
    bool m_teTekenen = false;
};
