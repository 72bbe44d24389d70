#include "zonderscherm.h"

#include "afdrukmeldingen.h"
#include "planpagina.h"
#include "planuitvoer.h"
#include "systeemgetallen.h"
#include "webadres.h"
#include "werkdocument.h"
#include "werkplan.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

int fout(const QString &tekst)
{
    std::fprintf(stderr, "versleping: %s\n", qUtf8Printable(tekst));
    return 1;
}

int koppeling(const regels::Werk &werk)
{
    const QString adres = koppelingVoor(werk);
    if (adres.isEmpty())
        return fout(QStringLiteral("geen webadres van de pagina: geef --webadres URL, of stel "
                                   "het in onder Zoek secties, Webadres\u2026"));
    std::printf("%s\n", qUtf8Printable(adres));
    return 0;
}

// The font the window draws its plan in.
QFont planletter()
{
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPointSizeF(8.25);
    return letter;
}

int pdf(const regels::Werk &werk, const QString &pad)
{
    const SysteemGetallen getallen;
    const regels::Werkplan plan = regels::planVanWerk(werk, getallen);
    if (!plan.plan || !plan.melding.empty())
        return fout(alsQString(plan.melding));
    const Planpagina pagina = tekenPlan(*plan.plan, getallen, plankopVoor(werk), planletter());
    if (!schrijfPdf(pagina, pad))
        return fout(alsQString(pdfMislukt(QFileInfo(pad).absoluteFilePath()).tekst));
    return 0;
}

// A script reads standard error for this program's own Dutch line; the
// toolkit's notes about the session (no runtime folder, no bus) are no
// concern of a run without a window.
void alleenFouten(QtMsgType soort, const QMessageLogContext &, const QString &tekst)
{
    if (soort == QtCriticalMsg || soort == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(tekst));
}

} // namespace

int zonderScherm(const Opdracht &opdracht, int argc, char *argv[])
{
    qInstallMessageHandler(alleenFouten);
    // Drawn in memory: no screen is needed, nor looked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (opdracht.koppeling)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QGuiApplication>(argc, argv);
    // A plan or a link without the passages a link left out would be wrong
    // on the roof: refused here, where the window shows the job and says so.
    const regels::Werkafloop gelezen = leesWerkbron(opdracht.werk);
    if (!gelezen.werk || !gelezen.melding.empty())
        return fout(alsQString(gelezen.melding));
    return opdracht.koppeling ? koppeling(*gelezen.werk) : pdf(*gelezen.werk, opdracht.pdf);
}
