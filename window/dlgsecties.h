#pragma once

#include "plan.h"
#include "planpagina.h"
#include "sectiekeuze.h"
#include "werk.h"

#include <QBoxLayout>
#include <QDialog>

#include <functional>
#include <optional>

class Opbouwbeeld;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;

// The combinations of sections that give a wanted shift, one row each, to
// choose from: Overnemen (or a double-click on a row, or Enter on the table)
// takes the chosen one, Annuleren takes none; Enter in a choice only applies
// it. The choice can be widened to every angle and
// narrowed to a height and to no shorter shift; the parts of the chosen row
// are listed, and Kopiëren puts the plan on the clipboard.
class dlgSecties : public QDialog
{
    Q_OBJECT

  public:
    // gewenst is the line above the table. It opens with the choices given,
    // on the row openOp when the table has it.
    dlgSecties(QWidget *venster, const QString &gewenst, const regels::Zoekvraag &vraag,
               const regels::Getallen &getallen, const regels::Zoekkeuze &keuzes = {},
               const std::optional<versleping::Sectiekeuze> &openOp = std::nullopt);

    // The row chosen, if any is left.
    std::optional<versleping::Sectiekeuze> gekozen() const;
    // The choices as they are now.
    regels::Zoekkeuze keuzes() const;
    // Where the whole job comes from, for its link and the plan's head.
    void zetWerkbron(std::function<regels::Werk()> werk);

  signals:
    // Ctrl+S, Ctrl+Shift+S (als) or Werk opslaan; Ctrl+O or Werk openen.
    void werkOpslaan(bool als);
    void werkOpenen();
    // A choice, the reference or the note changed.
    void veranderd();

  protected:
    void keyPressEvent(QKeyEvent *toets) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

  private:
    void maakKeuzes(const regels::Zoekkeuze &keuzes);
    void maakOpbouwKeuzes(const regels::Zoekkeuze &keuzes);
    QLayout *veldRegel(const QString &label, QLineEdit *veld, QLabel *fout);
    void maakTabel();
    void maakBestellen();
    void deelIn(QLabel *gevraagd, QWidget *knoppen);
    void zoekOpnieuw();
    void toonBestellen();
    void maakWerk(const regels::Zoekkeuze &keuzes);
    void maakWerkknoppen();
    void kopieer();
    void kopieerKoppeling();
    void vraagWebadres();
    void planAfdrukken();
    void opslaanPdf();
    regels::Werk werk() const;
    void zetKnoppen();
    std::optional<regels::Plan> plan() const;
    Planpagina planpagina(const regels::Plan &plan) const;
    void vulTabel();
    void maatNaarTabel();
    void maatNaarBestellen();
    void maatNaarRijen();
    void pasOpHetScherm();
    int naastElkaar() const;
    void zetRichting(QBoxLayout::Direction richting);

    regels::Zoekvraag m_vraag;
    const regels::Getallen &m_getallen;
    regels::Keuzetabel m_tabel;
    std::optional<versleping::Sectiekeuze> m_keuze; // the row the user last chose

    QCheckBox *chkAlleHoeken;
    QLineEdit *txtBeschikbareHoogte;
    QLabel *lblHoogteOngeldig;
    QCheckBox *chkMinstens;
    QLineEdit *txtMaxOver;
    QLabel *lblMaxOverOngeldig;
    QLineEdit *txtDoorvoeren;
    QLabel *lblDoorvoerenOngeldig;
    QTableWidget *tblSecties;
    QLabel *lblGeenOptie;
    QStackedWidget *m_tabelplaats; // the table, or in its place why there is none
    QLabel *lblHoeken;             // the angles Alle hoeken leaves out, and why
    QLabel *lblKolomUitleg;
    QLabel *lblRecht;         // the straight sections for the rest of the height
    QLabel *lblOver;          // and what they leave over
    QLabel *lblOpbouwMelding; // where the rules for the build-up gave way
    QLabel *lblMeetwijze;
    QListWidget *lstOpbouw;
    Opbouwbeeld *picOpbouw;
    QListWidget *lstBestellen;
    QPushButton *cmdKopieren;
    QPushButton *cmdPlanAfdrukken;
    QPushButton *cmdOpslaanPdf;
    QLineEdit *txtReferentie;
    QPlainTextEdit *txtNotitie;
    QPushButton *cmdWerkOpenen;
    QPushButton *cmdWerkOpslaan;
    QPushButton *cmdKoppeling;
    QPushButton *cmdWebadres;
    QLabel *lblWebadres; // how to set the page's address, while none is
    std::function<regels::Werk()> m_werk;
    QBoxLayout *m_kolommen;
    QScrollArea *m_schuif;
    bool m_afdrukBezig = false; // the plan is on its way to the printer
    QLabel *lblGekopieerd;
    QPushButton *cmdOvernemen;
};
