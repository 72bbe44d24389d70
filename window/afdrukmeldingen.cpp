/*
 * Picks the message that goes with the outcome of a print, or with a plan that was not saved as
 * PDF. planAfdrukMelding starts from what afdrukMelding returns and only adds to its text, so a
 * wording changed there shows in both.
 */
#include "afdrukmeldingen.h"

#include <QDir>
#include <QString>

std::optional<regels::Melding> afdrukMelding(Afdruk uitkomst)
{
    switch (uitkomst) {
    case Afdruk::Gelukt:
        break;
    case Afdruk::GeenPrinter:
        return regels::Melding{"Er is geen standaardprinter ingesteld.\n"
                               "Stel een standaardprinter in en probeer het opnieuw.",
                               regels::letOp};
    case Afdruk::GeenAntwoord:
        return regels::Melding{
            "Het afdruksysteem antwoordt niet.\n"
            "Controleer de printer en de verbinding ermee en probeer het opnieuw.",
            regels::letOp};
    case Afdruk::Mislukt:
        return regels::Melding{"Het afdrukken is mislukt.\n"
                               "Controleer de printer en probeer het opnieuw.",
                               regels::letOp};
    }
    return std::nullopt;
}

std::optional<regels::Melding> planAfdrukMelding(Afdruk uitkomst)
{
    auto melding = afdrukMelding(uitkomst);
    // For GeenPrinter afdrukMelding returns a message, so melding holds one here; after Gelukt it
    // is empty and must not be dereferenced.
    if (uitkomst == Afdruk::GeenPrinter)
        melding->tekst += "\nKies Opslaan als PDF\u2026 om het plan als bestand te bewaren.";
    return melding;
}

regels::Melding pdfMislukt(const QString &pad)
{
    // Qt writes paths with forward slashes; on Windows the user reads C:\plannen\a.pdf for
    // C:/plannen/a.pdf.
    return {"Het plan kon niet worden opgeslagen als\n" +
                QDir::toNativeSeparators(pad).toStdString() +
                "\nKies een map waarin u mag schrijven en probeer het opnieuw.",
            regels::letOp};
}
