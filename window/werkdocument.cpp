/*
 * Reads jobs from files or links, and tracks which file the window's job belongs to and whether it
 * differs from the copy last saved or opened. Opening takes two steps: lees returns the job and
 * remembers its path, and geopend makes that path current once the window shows the job. Saving
 * writes first and updates the state only on success. magWeg builds on both the comparison and the
 * saving, so its answer depends on whether the save went through.
 */
#include "werkdocument.h"

#include "doorvoeren.h"
#include "koppeling.h"
#include "meldvenster.h"
#include "systeemgetallen.h"
#include "werkbestand.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

namespace {

const QString filter = QStringLiteral("Versleping-werk (*.versleping)");

regels::Werkafloop fout(const QString &tekst)
{
    return {std::nullopt, alsTekst(tekst)};
}

void meld(QWidget *ouder, const std::string &tekst)
{
    toonMelding(ouder, regels::Melding{tekst, regels::werkTitel});
}

QString getoond(const QString &pad)
{
    return QDir::toNativeSeparators(pad);
}

// In the user's words: why a file could not be written there.
QString waaromNiet(const QString &pad)
{
    // Asked after a write has failed, from the folder down to the file. A missing folder is not
    // writable either, so its existence is checked first to give the more exact reason.
    const QFileInfo map(QFileInfo(pad).absolutePath());
    if (!map.exists())
        return QStringLiteral("de map bestaat niet");
    if (!map.isWritable())
        return QStringLiteral("u mag in deze map niet schrijven");
    if (QFileInfo(pad).exists() && !QFileInfo(pad).isWritable())
        return QStringLiteral("het bestand is alleen-lezen");
    return QStringLiteral("de schijf weigert het, of is vol");
}

} // namespace

regels::Werkafloop leesWerkbron(const QString &bron)
{
    if (regels::isWebadres(alsTekst(bron))) {
        const regels::Koppelingafloop koppeling = regels::uitKoppeling(alsTekst(bron));
        regels::Werkafloop afloop = koppeling;
        // The note goes only with a job that was read; without one, melding has to keep the reason
        // for the failure.
        if (koppeling.werk && koppeling.doorvoerenWeggelaten)
            afloop.melding = regels::doorvoerenUitLinkWeggelaten;
        return afloop;
    }
    const QString pad = bron.startsWith(QStringLiteral("file:")) ? QUrl(bron).toLocalFile() : bron;
    const QFileInfo info(pad);
    if (!info.exists())
        return fout(QStringLiteral("Het bestand %1 bestaat niet.").arg(getoond(pad)));
    if (info.isDir())
        return fout(QStringLiteral("%1 is een map, geen werk.").arg(getoond(pad)));
    if (const auto groot = regels::bestandsgrootteFout(std::size_t(info.size())); !groot.empty())
        return {std::nullopt, groot};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return fout(QStringLiteral("Het bestand %1 kan niet worden gelezen.").arg(getoond(pad)));
    // Reads at most one byte past the limit, so a file that has grown since the size check is not
    // loaded whole, while its excess still reaches uitBestand.
    return regels::uitBestand(bestand.read(qint64(regels::grootsteWerkbestand) + 1).toStdString());
}

Werkdocument::Werkdocument(QWidget *venster)
    : QObject(venster), m_venster(venster), m_titel(venster->windowTitle())
{
}

bool Werkdocument::heeftWijzigingen(const regels::Werk &werk) const
{
    // A calculation alone is no job to keep; one with a name or a note is,
    // and so is every change to a job saved or opened.
    if (!m_document)
        return !werk.referentie.empty() || !werk.notitie.empty();
    // Compares whole values rather than counting edits: a field changed and then changed back
    // leaves the job unmodified.
    return werk != m_opgeslagen;
}

void Werkdocument::werkNu(const regels::Werk &werk)
{
    // A file's name goes before the job's own, so editing the reference of a saved job does not
    // rename the window.
    m_naam = m_pad.isEmpty() ? alsQString(regels::werkNaam(werk)) : QFileInfo(m_pad).fileName();
    zetTitel(heeftWijzigingen(werk));
}

void Werkdocument::zetTitel(bool gewijzigd)
{
    // Untitled and unchanged, the window keeps its own title as it stands.
    if (m_naam.isEmpty())
        m_venster->setWindowTitle(gewijzigd ? m_titel + QStringLiteral("[*]") : m_titel);
    else
        m_venster->setWindowTitle(m_naam + QStringLiteral("[*] \u2013 ") + m_titel);
    // Qt shows its mark where [*] stands in the title and expects that placeholder when the flag
    // is turned on, so the title is set first.
    m_venster->setWindowModified(gewijzigd);
}

// Returns true only once the file is written. After a cancelled dialog or a failed write the path,
// the saved copy and the title are as before, and the job still counts as changed.
bool Werkdocument::opslaan(QWidget *ouder, const regels::Werk &werk, bool als)
{
    QString pad = m_pad;
    if (als || pad.isEmpty()) {
        const QString naam = alsQString(regels::werkNaam(werk));
        const QString map = m_pad.isEmpty() ? QDir::homePath() : QFileInfo(m_pad).absolutePath();
        QFileDialog kies(ouder, QStringLiteral("Werk opslaan"), map, filter);
        kies.setObjectName(QStringLiteral("dlgWerkOpslaan"));
        kies.setAcceptMode(QFileDialog::AcceptSave);
        kies.setDefaultSuffix(alsQString(regels::werkExtensie));
        // The job's name is only a proposal, with "werk" standing in where it has none; the path
        // used is the one the dialog returns.
        kies.selectFile((naam.isEmpty() ? QStringLiteral("werk") : naam) +
                        QStringLiteral(".versleping"));
        if (kies.exec() != QDialog::Accepted || kies.selectedFiles().isEmpty())
            return false;
        pad = kies.selectedFiles().constFirst();
    }
    if (!schrijf(ouder, pad, werk))
        return false;
    // All three come before werkNu: it takes the name from m_pad and compares the job with
    // m_opgeslagen, so the title would otherwise show the old name or still be marked as changed.
    m_pad = pad;
    m_document = true;
    m_opgeslagen = werk;
    werkNu(werk);
    return true;
}

bool Werkdocument::schrijf(QWidget *ouder, const QString &pad, const regels::Werk &werk)
{
    // QSaveFile writes to a temporary file and replaces the target at commit. A short write skips
    // the commit, and the destructor then discards what was written.
    QSaveFile bestand(pad);
    const QByteArray inhoud = QByteArray::fromStdString(regels::alsBestand(werk));
    if (bestand.open(QIODevice::WriteOnly) && bestand.write(inhoud) == inhoud.size() &&
        bestand.commit())
        return true;
    meld(ouder, alsTekst(QStringLiteral("Het werk is niet opgeslagen in %1: %2. Een bestand dat "
                                        "er al stond, is ongewijzigd.")
                             .arg(getoond(pad), waaromNiet(pad))));
    return false;
}

// Gives nothing both when the user cancels and when the reading fails; only the latter shows a
// message, from lees.
std::optional<regels::Werk> Werkdocument::kiesEnLees(QWidget *ouder)
{
    const QString map = m_pad.isEmpty() ? QDir::homePath() : QFileInfo(m_pad).absolutePath();
    QFileDialog kies(ouder, QStringLiteral("Werk openen"), map, filter);
    kies.setObjectName(QStringLiteral("dlgWerkOpenen"));
    kies.setAcceptMode(QFileDialog::AcceptOpen);
    kies.setFileMode(QFileDialog::ExistingFile);
    if (kies.exec() != QDialog::Accepted || kies.selectedFiles().isEmpty())
        return std::nullopt;
    return lees(ouder, kies.selectedFiles().constFirst());
}

std::optional<regels::Werk> Werkdocument::lees(QWidget *ouder, const QString &bron)
{
    const regels::Werkafloop afloop = leesWerkbron(bron);
    if (!afloop.werk) {
        meld(ouder, afloop.melding);
        return std::nullopt;
    }
    // Only the note and the pending path change here. m_pad still names the document on show, so a
    // caller that drops the job read can go on saving the old one to its own file.
    m_nota = alsQString(afloop.melding);
    m_gelezenPad = regels::isWebadres(alsTekst(bron))         ? QString()
                   : bron.startsWith(QStringLiteral("file:")) ? QUrl(bron).toLocalFile()
                                                              : bron;
    return afloop.werk;
}

void Werkdocument::geopend(const regels::Werk &werk)
{
    // A job from a link has no path, so m_pad becomes empty and the next save asks for a file. A
    // relative path is made absolute now, so that a later change of working directory does not
    // move the save.
    m_pad = m_gelezenPad.isEmpty() ? QString() : QFileInfo(m_gelezenPad).absoluteFilePath();
    // The path serves one opening: calling this again without a new lees would leave the job
    // without a file.
    m_gelezenPad.clear();
    m_document = true;
    m_opgeslagen = werk;
    werkNu(werk);
}

// True means that the caller may go on and drop the job, which without changes is answered without
// a question.
bool Werkdocument::magWeg(QWidget *ouder, const regels::Werk &werk)
{
    if (!heeftWijzigingen(werk))
        return true;
    const QString naam = m_naam.isEmpty() ? QStringLiteral("Het werk")
                                          : QStringLiteral("Het werk \u201c%1\u201d").arg(m_naam);
    QMessageBox vraag(QMessageBox::NoIcon, m_titel,
                      naam + QStringLiteral(" heeft wijzigingen die niet zijn opgeslagen.\n"
                                            "Wilt u ze opslaan?"),
                      QMessageBox::NoButton, ouder);
    vraag.setObjectName(QStringLiteral("vraagWijzigingen"));
    // The name comes from a file or from the user's own text; as plain text, a tag such as <b> in
    // it is shown literally.
    vraag.setTextFormat(Qt::PlainText);
    QPushButton *bewaar = vraag.addButton(QStringLiteral("Opslaan"), QMessageBox::AcceptRole);
    QPushButton *weg =
        vraag.addButton(QStringLiteral("Niet opslaan"), QMessageBox::DestructiveRole);
    QPushButton *annuleren = vraag.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
    bewaar->setObjectName(QStringLiteral("cmdOpslaan"));
    weg->setObjectName(QStringLiteral("cmdNietOpslaan"));
    annuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    vraag.setDefaultButton(bewaar);
    // Escape and closing the box then count as Annuleren, which gives false below.
    vraag.setEscapeButton(annuleren);
    vraag.exec();
    // Choosing to save is not enough: if the file dialog is cancelled or the write fails, this
    // gives false and the job stays.
    if (vraag.clickedButton() == bewaar)
        return opslaan(ouder, werk, false);
    return vraag.clickedButton() == weg;
}
