#pragma once

#include "invoergetallen.h"
#include "werk.h"

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

// A job read from a file (a path or a file:// address) or from a page's
// link; the Dutch line that says why not otherwise. No window needed. A
// job with a line beside it is one whose link's passages were left out.
regels::Werkafloop leesWerkbron(const QString &bron);

// The job of a window as a document, as Qt's Application example keeps
// one: where it is saved, whether it has changes since, the question before
// they are lost, and saving through QSaveFile, so that a save that fails
// leaves the old file whole.
class Werkdocument : public QObject
{
    Q_OBJECT

  public:
    explicit Werkdocument(QWidget *venster);

    // The job as the window holds it now (neutral): marks the window's title.
    void werkNu(const regels::Werk &werk);
    // Save to the file it came from, or asked for one (als: always asked).
    bool opslaan(QWidget *ouder, const regels::Werk &werk, bool als);
    // A job chosen in Qt's file dialog; the message shown where it is none.
    std::optional<regels::Werk> kiesEnLees(QWidget *ouder);
    // From a path or a link, with the message shown where it is none.
    std::optional<regels::Werk> lees(QWidget *ouder, const QString &bron);
    // Once its fields show it.
    void geopend(const regels::Werk &werk);
    // Asks before unsaved changes are lost; false when the user keeps them.
    bool magWeg(QWidget *ouder, const regels::Werk &werk);

    QString pad() const { return m_pad; }
    // What to say once the job read last shows: its link's passages were
    // left out. Empty otherwise.
    QString nota() const { return m_nota; }

  private:
    bool schrijf(QWidget *ouder, const QString &pad, const regels::Werk &werk);
    bool heeftWijzigingen(const regels::Werk &werk) const;
    void zetTitel(bool gewijzigd);

    QWidget *m_venster;
    QString m_titel; // the window's own, before any job
    QString m_naam;  // the file's name, or the job's reference
    QString m_pad;
    bool m_document = false; // saved or opened once
    QString m_gelezenPad;    // of the job read last, until it shows
    QString m_nota;          // what to say of it once it shows
    regels::Werk m_opgeslagen;
};
