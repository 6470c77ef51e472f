#pragma once
// The risk-assessment cards of the Risk Score method. TfrmQrpKartRyzRiskScore ("KARTA OCENY
// RYZYKA ZAWODOWEGO NA STANOWISKU PRACY - Informacja o ryzyku", ten columns) and
// TfrmQrpKartRyzRiskScore1 (eleven: the consequences repeated after the measures), A4 landscape,
// list the session's own factors assessed by the method with their parameters before and after
// the protective measures, the measures, and the employees' acknowledgement table.
// TfrmQRejestrKartaRiskScore ("KARTA OCENY RYZYKA ZAWODOWEGO - Informacja ogólna", A4 portrait)
// is the general-information part: the workstation, its Risk Score factors by group and the
// assessment team. They print the rows gathered in the card data (card_data.h) and what the
// print dialog hands them.

#include "platform/report/report.h"

#include <QString>

class QWidget;

namespace kelm::cards {

class TDaneKarty;
struct UstawieniaKartyRyzyka;

class TfrmQrpKartRyzRiskScore {
public:
    TfrmQrpKartRyzRiskScore();
    virtual ~TfrmQrpKartRyzRiskScore();
    TfrmQrpKartRyzRiskScore(const TfrmQrpKartRyzRiskScore&) = delete;
    TfrmQrpKartRyzRiskScore& operator=(const TfrmQrpKartRyzRiskScore&) = delete;

    // Prepares the pages (with a counting pass for the page total when pages are numbered). A
    // missing logo file is told through the prompter (parent) and the card prints without it.
    const std::vector<report::Page>& Przygotuj(const TDaneKarty& Dane, const UstawieniaKartyRyzyka& U,
                                               QWidget* parent = nullptr);
    // Whether the card shows the consequences after the measures (eleven columns).
    bool ZeSkutkami() const { return m_skutki; }

    report::Report qrKartRyzRiskScore;
    int LiczbaStron = 0;
    report::Band *QRBLogo = nullptr, *bHeader = nullptr, *bKodHead = nullptr, *bCzynn = nullptr,
                 *bKodFoot2 = nullptr, *qrGrSPracow = nullptr, *qrSbPracow = nullptr,
                 *qrSbPracowDodatk = nullptr, *qrPodsum = nullptr, *QRBand1 = nullptr;
    report::Label *lTytul = nullptr, *lStanowisko = nullptr, *lZrodlo = nullptr, *lDataOceny = nullptr,
                  *lPracownik = nullptr, *qrStopka = nullptr, *qrlStopkaOg = nullptr, *qrlStr = nullptr,
                  *qrSkrotNazwa = nullptr, *qrAdres = nullptr, *qrTel = nullptr, *qrNip = nullptr;
    report::Memo *mKartSporz = nullptr, *mKartZatw = nullptr;
    std::vector<report::Memo*> Komorki; // the row's cells, column by column
    report::Image* qrLogo = nullptr;

protected:
    explicit TfrmQrpKartRyzRiskScore(bool Skutki);

private:
    void utworzPasma();
    void przedWydrukiem();
    bool nastepnyWiersz();
    bool nastepnyPracownik();
    void blokFirmy(QWidget* parent);

    bool m_skutki;
    const TDaneKarty* m_dane = nullptr;
    const UstawieniaKartyRyzyka* m_u = nullptr;
    int m_wiersz = 1, m_pracownik = 0, m_dodatkowe = 0, m_dodatkowePrzygotowane = 0;
    bool m_daneDane = false;
    std::vector<report::Shape*> m_ramki;
};

class TfrmQrpKartRyzRiskScore1 : public TfrmQrpKartRyzRiskScore {
public:
    TfrmQrpKartRyzRiskScore1() : TfrmQrpKartRyzRiskScore(true) {}
};

// What the dialog gives the general-information card besides the card data.
struct UstawieniaInfOgolnej {
    bool Rejestr = true; // the factor list is printed with the registry option
    QString NrKarty, NrWydania, RokAktual;
    QString Stopka;
    QString Lokalizacja, Opis; // of the workstation
    int IdElementu = 0;        // the structure element selected in the main window
};

class TfrmQRejestrKartaRiskScore {
public:
    TfrmQRejestrKartaRiskScore();
    TfrmQRejestrKartaRiskScore(const TfrmQRejestrKartaRiskScore&) = delete;
    TfrmQRejestrKartaRiskScore& operator=(const TfrmQRejestrKartaRiskScore&) = delete;

    // Prepares the pages (with a counting pass for the page total when pages are numbered).
    const std::vector<report::Page>& Przygotuj(TDaneKarty& Dane, const UstawieniaInfOgolnej& U);

    report::Report qrRejestrKarta;
    int LiczbaStron = 0;
    report::Band *bHeader = nullptr, *bStan = nullptr, *bCharStan = nullptr, *bKodHead = nullptr,
                 *bKod = nullptr, *bZespolHead = nullptr, *bZespol = nullptr, *QRBand2 = nullptr;
    report::Label *lNrRegon = nullptr, *lKod = nullptr, *lNazwa = nullptr, *lNrKarty = nullptr,
                  *lNrWydania = nullptr, *lRokAktual = nullptr, *lNr = nullptr, *lFunkcja = nullptr,
                  *lOsoba = nullptr, *qrStopka = nullptr, *qrlStopkaOg = nullptr, *qrlStr = nullptr;
    report::Memo *mLokalizacja = nullptr, *mOpis = nullptr, *mInfo = nullptr;
    std::vector<report::Memo*> Komorki; // chemical, dust, physical, biological, arduous

private:
    void utworzPasma();
    bool nastepnyWierszCzynnikow();

    TDaneKarty* m_dane = nullptr;
    const UstawieniaInfOgolnej* m_u = nullptr;
    int m_wiersz = 1, m_czlonek = 1;
    bool m_daneDane = false;
    std::vector<report::Shape*> m_ramki;
};

} // namespace kelm::cards
