#pragma once

#include <QFrame>
#include <QSvgRenderer>

// The framed picture box with the dimensioned sketch, drawn at its natural
// size from the top-left corner inside the frame. Drawn from the vector
// source, so it stays sharp on any screen and on paper.
class Schets : public QFrame
{
    Q_OBJECT

  public:
    explicit Schets(QWidget *parent = nullptr);

    QSize natuurlijkeMaat() const { return tekening.defaultSize(); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QSvgRenderer tekening;
};
