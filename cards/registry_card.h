#pragma once
// The registry of harmful factors present at a workstation ("REJESTR CZYNNIKÓW SZKODLIWYCH DLA
// ZDROWIA WYSTĘPUJĄCYCH NA STANOWISKU PRACY") with the employment of the last years, and the card
// of examinations and measurements of its chemical agents, dusts and physical factors ("KARTA
// BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH"), A4 portrait, in two regulation layouts:
// TfrmQRejestrKarta2011 ("Dz.U. 2011  nr 33 poz. 166") and TfrmQRejestrKarta ("Dz.U. 2005 nr 73
// poz. 645", with the biological factors in the factor list). It prints the card data gathered by
// the print dialog (card_data.h) and pulls the next measurements of a kind from it while printing.

#include "platform/report/report.h"

#include <QDate>
#include <QString>

namespace kelm::cards {

class TDaneKarty;
class PasmoZatrudnienia;

// What the dialog and the main window give the registry besides the card data.
struct UstawieniaRejestru {
    bool Rejestr = true; // "Rejestr czynników szkodliwych dla zdrowia występujących na stanowisku pracy "
    bool KartaBadan = true;                            // "Karta badań i pomiarów czynników szkodliwych"
    bool PomChem = true, PomPyl = true, PomFiz = true; // the kinds of the card
    QString Stopka;
    QString NazwaSesji;
    QString NumerRej;          // the workstation's registry number
    QString Lokalizacja, Opis; // of the workstation
    int IdElementu = 0;        // the workstation's structure element
    QDate DataWydruku;
};

class TfrmQRejestrKarta {
public:
    TfrmQRejestrKarta();
    virtual ~TfrmQRejestrKarta();
    TfrmQRejestrKarta(const TfrmQRejestrKarta&) = delete;
    TfrmQRejestrKarta& operator=(const TfrmQRejestrKarta&) = delete;

    // Prepares the pages. The card data's measurement position is reset and consumed.
    const std::vector<report::Page>& Przygotuj(TDaneKarty& Dane, const UstawieniaRejestru& U);
    bool Uklad2011() const { return m_2011; }

    report::Report qrRejestrKarta;
    report::Band *bHeader = nullptr, *bStan = nullptr, *bCharStan = nullptr, *bKodHead = nullptr,
                 *bKod = nullptr, *bKartChem = nullptr, *bKartPyl = nullptr, *bKartFiz = nullptr,
                 *QRBand2 = nullptr;
    report::Label *lSesjaPom = nullptr, *lHeader = nullptr, *lHeaderKrt = nullptr, *qrlDataWydr = nullptr,
                  *lNrRegon = nullptr, *lNrRej = nullptr, *lDatZal = nullptr, *qrStopka = nullptr,
                  *qrlStopkaOg = nullptr, *qrsdStr = nullptr;
    report::Memo *mNazwa = nullptr, *mLokalizacja = nullptr, *mOpis = nullptr;
    std::vector<report::Memo*> lKomorki; // lChem, lPyl, lFiz (and lBiol)
    std::unique_ptr<PasmoZatrudnienia> Zatrudnienie;

protected:
    explicit TfrmQRejestrKarta(bool Uklad2011);

private:
    struct PasmoKarty;
    void utworzPasma();
    void utworzKarte(int Grupa, const QString& Przyrostek, const QString& Rodzaj);
    void przedWydrukiem();
    bool nastepnyWierszKodow();
    bool nastepnyWierszZatrudnienia();
    bool nastepnyWierszKarty(PasmoKarty& P);

    bool m_2011;
    TDaneKarty* m_dane = nullptr;
    const UstawieniaRejestru* m_u = nullptr;
    int m_wierszKodow = 1, m_wierszZatr = 1, m_wierszKarty = 1;
    bool m_daneDane = false;
    std::vector<report::Shape*> m_ramkiKodow;
    std::vector<std::unique_ptr<PasmoKarty>> m_karty;
};

class TfrmQRejestrKarta2011 : public TfrmQRejestrKarta {
public:
    TfrmQRejestrKarta2011() : TfrmQRejestrKarta(true) {}
};

} // namespace kelm::cards
