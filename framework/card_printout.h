#pragma once
// TRepForm: the base of every measurement-card printout. The base owns the report with the parts
// every card shares - the enterprise and laboratory header, the structure path, title and card
// number, workstation, factor, methods, laboratory, exposed persons and risk, the general data of
// the session factor, the interpretation, the signature blocks, the page header and footer - and
// reads their data from the session factor's rows on "KARTY". A family's printout declares its
// card table (Tbl) and rows (PTbl), fills the measurement bands (PrimaryMeas1, QRSubDetail1..6,
// Detail; disabled until the printout enables them) and may use the hooks below.
//
// Made by the card dispatcher (card_dispatch.h) for one card: DrukujKartePom sets Primary for
// the full or short printout and runs DrukujKarte.

#include "core/data_mod.h"
#include "framework/card_printout_texts.h"
#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;

namespace kelm::core {
class DatasetSource;
}
namespace kelm::output {
class TfrmPodglad;
}

namespace kelm::framework {

// Shared parts of the report headers and footers.
// Empties the page-number label and, with page numbering on, centres it at Srodek or ends it at
// Prawa (by the numbering options).
void UstawNumerStrony(report::Label& Etykieta, int Srodek, int Prawa);
// The firm block: short name, address, telephone and fax, tax and statistical numbers.
void WypelnijBlokFirmy(const core::TDataMod::Firma& F, report::Label& Nazwa, report::Label& Adres,
                       report::Label& Tel, report::Label& Nip);
// Loads the logo file Plik (from the logo folder) into its box at Lewo: 115 x Wys when Waskie,
// else 200 x Wys. A picture that fits is drawn as it is, a larger one is fitted and stretched.
// A file that cannot be loaded is told through the prompter and false returned.
bool ZaladujLogo(report::Image& Obraz, const QString& Plik, double Lewo, double Wys, bool Waskie,
                 QWidget* parent);

// Adds a printout's own before-print step to a band after the hook the base put there (the
// number formats of its fields), so both run, the base's first.
void PoHakuBazy(report::Band* Pasmo, std::function<void(report::Band&, bool&)> Wlasny);

class TRepForm {
public:
    static constexpr int KontekstPomocy = 51000000;

    TRepForm();
    virtual ~TRepForm();
    TRepForm(const TRepForm&) = delete;
    TRepForm& operator=(const TRepForm&) = delete;

    // Prepares the card of session factor IdPCzynSes and shows it in a preview window, which is
    // returned (it prints through this report: the printout must live as long as the window). The
    // datasets are closed afterwards, also on errors, which reach the caller.
    output::TfrmPodglad* DrukujKarte(bool UzywaPTbl, int IdPCzynSes, QWidget* parent = nullptr);
    // The same without the preview: the prepared pages (for the preview, files and tests).
    const std::vector<report::Page>& PrzygotujKarte(bool UzywaPTbl, int IdPCzynSes,
                                                    QWidget* parent = nullptr);

    // QRLabel23 reads the label of the factor's class (OCZYNETYKKP) unless there is none or it is "-".
    void UstawEtykieteWartosci();
    // The title, identifier, card number and signature labels by the card-title option.
    void UstawTytulKarty();
    static QString DajNazweDokumentu(int Forma);

    report::Report QuickReport;

    // The session factor and the rows it refers to; the card table and its rows (descendants
    // name the tables and fields; both are located on / linked to the session factor's id).
    db::Dataset PCzynSesTbl, OSesPomTbl, OStanowTbl, PNazwCzynTbl, PInterPomTbl;
    db::Dataset Tbl, PTbl;

    report::Band *QRBlogo = nullptr, *QRBLogoLab = nullptr, *qrbStrukt = nullptr, *Title = nullptr,
                 *qrKodStan = nullptr, *qrCzynnik = nullptr, *qrMetPom = nullptr, *qrNazLab = nullptr,
                 *chTitle = nullptr, *qrOcena = nullptr, *PageHeader = nullptr, *Primary = nullptr,
                 *PrimaryChild = nullptr, *PrimaryMeas = nullptr, *PrimaryMeas1 = nullptr,
                 *QRSubDetail1 = nullptr, *QRSubDetail2 = nullptr, *PrimaryPMeas = nullptr, *Detail = nullptr,
                 *QRSubDetail3 = nullptr, *QRSubDetail4 = nullptr, *QRSubDetail5 = nullptr,
                 *QRSubDetail6 = nullptr, *QRSubDetail7 = nullptr, *DetailFooter = nullptr,
                 *ChildBand2 = nullptr, *PageFooter = nullptr;

    report::Label *qrSkrotNazwa = nullptr, *qrAdres = nullptr, *qrTel = nullptr, *qrNip = nullptr,
                  *qrSkNazLab = nullptr, *qrTelLab = nullptr, *qrFaxLab = nullptr, *qelPCA = nullptr,
                  *lSkrotNazwa = nullptr, *TitleQRLabel = nullptr, *NumKartyLabel = nullptr,
                  *qrNrKartyPom = nullptr, *qrlLiczNar = nullptr, *qrlRyzyko = nullptr,
                  *qrlRyzykoOpisCNP = nullptr, *qrkIdent = nullptr, *qrlDataWydr = nullptr,
                  *qrlTytSpraw = nullptr, *qrlBrakTerminuUzasad = nullptr, *QRLabel23 = nullptr,
                  *qrlInter = nullptr, *lPodpis = nullptr, *SignLabel = nullptr, *qrStopka = nullptr,
                  *qrlStopkaOg = nullptr, *qrlStr = nullptr;
    report::Memo *mMetPom = nullptr, *mSrodki = nullptr;
    report::Image *qrLogo = nullptr, *qrLogoLab = nullptr;

    // The numbers of exposed persons printed (counted from the employees of the session date,
    // corrected by the user when the options say so).
    LiczbyNarazonych Narazeni;
    // Pages found by the counting pass; 0 without page numbering.
    int LiczbaStron = 0;
    // Asks the user to correct the exposed persons (TfrmNarazeniKP unless replaced); false keeps
    // the numbers.
    std::function<bool(LiczbyNarazonych&, QWidget*)> EdytujNarazonych;

protected:
    // Before preparing, with every dataset open and located: the descendant's own labels.
    virtual void PrzedDrukiem() {}
    // The source of a dataset for a band's fields (owned by the printout).
    report::DataSource* zrodlo(db::Dataset& Ds);
    // Enables a measurement band on the rows of a dataset.
    void uzyjPasma(report::Band* Pasmo, db::Dataset& Ds);

private:
    void utworzPasma();
    void otworzDane(bool UzywaPTbl, int IdPCzynSes);
    void zamknijDane();
    void przedWydrukiem(QWidget* parent);
    void wypelnijDane(QWidget* parent);
    void policzNarazonych(QWidget* parent);
    void blokLogo(QWidget* parent);
    void blokStruktury();
    int m_idPCzynSes = 0;
    int m_idLab = 0;
    int m_idPrzeds = 0;
    bool m_uzywaPTbl = false;
    std::vector<std::unique_ptr<core::DatasetSource>> m_zrodla;
};

// "Liczba narażonych": the four numbers of exposed persons, corrected by hand.
class TfrmNarazeniKP : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 63030000;
    explicit TfrmNarazeniKP(QWidget* parent = nullptr);
    QLineEdit *eIlMez = nullptr, *eIlKob = nullptr, *eIlKobC = nullptr, *eIlMlod = nullptr;
    // Shows the numbers; on OK reads them back (true).
    bool EdytujLiczbyNarazonych(LiczbyNarazonych& L);
    // False with "Zły format danych!" (focus back) when the edit's text is not a whole number.
    bool SprawdzLiczbe(QLineEdit* Edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;
};

} // namespace kelm::framework
