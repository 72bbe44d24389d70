#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// One calculator's results, marked as no longer matching its inputs from the
// first change of an input after a calculation until the next calculation
// that gives results: dimmed, with a line that says so (printed as shown),
// and in the description a screen reader gives of each result.
class Verouderd : public QObject
{
    Q_OBJECT

  public:
    Verouderd(QLabel *regel, std::vector<QLineEdit *> uitkomsten, QObject *ouder);

    // The inputs whose changes count.
    void volg(QLineEdit *invoer);
    void volg(QComboBox *invoer);

    // A line about the results, dimmed with them.
    void dimOok(QLabel *regel) { m_uitlegRegel = regel; }

    // New results are on show; uitleg is what a screen reader adds to them.
    void bijgewerkt(const QString &uitleg = {});
    bool isVerouderd() const { return m_verouderd; }

  private:
    void markeer();
    void toon();

    QLabel *m_regel;
    std::vector<QLineEdit *> m_uitkomsten;
    QString m_uitleg;
    QLabel *m_uitlegRegel = nullptr;
    bool m_verouderd = false;
};
