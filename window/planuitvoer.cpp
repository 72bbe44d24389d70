/*
 * Takes a plan out of the dialog: to the clipboard, the printer or a PDF file, and builds the head
 * and the link that go with it. The link is made in koppelingVoor(), which both the printed head
 * and the clipboard use, so they agree. Printing goes on after its function has returned and
 * reports through a signal, while saving as PDF runs to its end before returning.
 */
#include "planuitvoer.h"

#include "afdrukmeldingen.h"
#include "bestellen.h"
#include "koppeling.h"
#include "meldvenster.h"
#include "printen.h"
#include "systeemgetallen.h"
#include "webadres.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Whether the user wants the file there replaced.
bool vervangen(QWidget *ouder, const QString &pad)
{
    QMessageBox vraag(QMessageBox::NoIcon, QStringLiteral("Plan opslaan als PDF"),
                      QStringLiteral("Het bestand %1 bestaat al.\nWilt u het vervangen?")
                          .arg(QDir::toNativeSeparators(pad)),
                      QMessageBox::NoButton, ouder);
    vraag.setObjectName(QStringLiteral("vraagVervangen"));
    vraag.setTextFormat(Qt::PlainText);
    QPushButton *ja = vraag.addButton(QStringLiteral("Vervangen"), QMessageBox::AcceptRole);
    // Annuleren is the default, so pressing Enter straight away does not replace the file.
    vraag.setDefaultButton(vraag.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole));
    vraag.exec();
    // Closing the box without choosing Vervangen counts as a no.
    return vraag.clickedButton() == ja;
}

} // namespace

QString koppelingVoor(const regels::Werk &werk)
{
    const QString adres = webadres();
    return adres.isEmpty() ? QString() : alsQString(regels::alsKoppeling(werk, alsTekst(adres)));
}

Plankop plankopVoor(const regels::Werk &werk)
{
    // The plan is Dutch whatever the system speaks, its date too, written
    // as the page writes it (14-12-2026).
    const QLocale nederlands(QLocale::Dutch, QLocale::Netherlands);
    // The values follow the field order of Plankop: date, reference, note, link.
    return {nederlands.toString(QDate::currentDate(), QStringLiteral("d-M-yyyy")),
            alsQString(regels::werkNaam(werk)), alsQString(werk.notitie), koppelingVoor(werk)};
}

void kopieerPlan(const regels::Plan &plan, const regels::Getallen &getallen)
{
    QGuiApplication::clipboard()->setText(alsQString(regels::bestelplan(plan, getallen)));
}

void drukPlanAf(QWidget *vanuit, const Planpagina &pagina, std::function<void()> klaar)
{
    // Fetched now, as vanuit may be gone when the print ends. vanuit needs a parent: it is the
    // context of the connection below and takes over as the message's parent.
    QWidget *venster = vanuit->parentWidget();
    auto *afdruk =
        new Afdrukken(venster, pagina.beelden, pagina.formaat, alsQString(regels::planTitel));
    // Becomes null when the dialog is destroyed, which the handler tests before using it.
    QPointer<QWidget> dialoog(vanuit);
    QObject::connect(afdruk, &Afdrukken::klaar, venster,
                     [venster, dialoog, afdruk, klaar](Afdruk uitkomst) {
                         // The handler runs inside a signal of afdruk itself, so the object may
                         // only be deleted once control is back in the event loop.
                         afdruk->deleteLater();
                         // klaar comes before the message, which is modal and would otherwise hold
                         // it up until the user closes it.
                         if (dialoog)
                             klaar();
                         // dialoog is tested again here, because klaar() may have caused the
                         // dialog to go.
                         if (const auto melding = planAfdrukMelding(uitkomst))
                             toonMelding(dialoog ? dialoog.data() : venster, *melding);
                     });
}

void kopieerKoppeling(const regels::Werk &werk)
{
    // Without a link the clipboard keeps what it held.
    if (const QString koppeling = koppelingVoor(werk); !koppeling.isEmpty())
        QGuiApplication::clipboard()->setText(koppeling);
}

void slaPlanOpAlsPdf(QWidget *ouder, const regels::Plan &plan,
                     const std::function<Planpagina()> &pagina)
{
    QFileDialog kies(ouder, QStringLiteral("Plan opslaan als PDF"), QDir::homePath(),
                     QStringLiteral("PDF (*.pdf)"));
    kies.setObjectName(QStringLiteral("dlgOpslaan"));
    kies.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed as "dak" comes back as "dak.pdf", so the test for an existing file looks at the
    // name that will be written.
    kies.setDefaultSuffix(QStringLiteral("pdf"));
    // Asked below, with buttons that say what they do.
    kies.setOption(QFileDialog::DontConfirmOverwrite);
    kies.selectFile(alsQString(regels::planBestandsnaam(plan)) + QStringLiteral(".pdf"));
    if (kies.exec() != QDialog::Accepted || kies.selectedFiles().isEmpty())
        return;
    const QString pad = kies.selectedFiles().constFirst();
    // Saying no ends the whole action; the file dialog does not come back.
    if (QFileInfo::exists(pad) && !vervangen(ouder, pad))
        return;
    if (!schrijfPdf(pagina(), pad))
        toonMelding(ouder, pdfMislukt(pad));
}
