#pragma once
// TfrmQRepKartBezp: the safety and health card of a workstation, "KARTA BEZPIECZEŃSTWA I OCHRONY
// ZDROWIA NA STANOWISKU PRACY" (A4 portrait), in four parts the user may leave out: I the title
// page with the registry data, the factor list and the employment table; II the card of
// examinations, measurements and risk assessment, three measurements side by side per page;
// III the limitation of occupational risk (medical, organisational and technical prevention);
// IV the employees' signatures. It prints the card data gathered by the print dialog
// (card_data.h) and the session's prevention record; it pulls the next page of measurements from
// the card data while it prints.

#include "platform/report/report.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <memory>

namespace kelm::framework {
class TProfilaktyka;
}

namespace kelm::cards {

class TDaneKarty;
class PasmoZatrudnienia;

// What the dialog and the main window give the card besides the card data.
struct UstawieniaKartyBezp {
    bool CzI = true, CzII = true, CzIII = true, CzIV = true; // the parts printed
    bool NumRzym = true;                                     // "numeracja nagłówków"
    bool Stanow = false;                                     // "nazwa stanowiska w nagłówkach stron"
    QString Stopka;                                          // the card's footer
    QString NazwaSesji;
    QString NumerRej;                                       // the workstation's registry number
    QString Lokalizacja, Opis;                              // of the workstation
    int IdElementu = 0;                                     // the workstation's structure element
    QDate DataWydruku;                                      // the print date
    const framework::TProfilaktyka* Profilaktyka = nullptr; // the session's prevention, not owned
};

// The title of a part with or without its Roman numeral ("III. OGRANICZANIE RYZYKA ZAWODOWEGO").
QString TytulCzesci(int Czesc, bool NumRzym);
// The risk text of a technical recommendation's final grade: "małe", "średnie", "duże",
// "praca wzbr.", else one blank.
QString OcenaZalecenia(int Kod);

class TfrmQRepKartBezp {
public:
    TfrmQRepKartBezp();
    ~TfrmQRepKartBezp();
    TfrmQRepKartBezp(const TfrmQRepKartBezp&) = delete;
    TfrmQRepKartBezp& operator=(const TfrmQRepKartBezp&) = delete;

    // Prepares the card's pages. The card data's measurement position is reset and consumed.
    // Database errors (the factor codes of the prevention record) reach the caller.
    const std::vector<report::Page>& Przygotuj(TDaneKarty& Dane, const UstawieniaKartyBezp& U);

    report::Report qrKartBezp;

    report::Band *bHeader = nullptr, *bStan = nullptr, *bCharStan = nullptr, *bKodHead = nullptr,
                 *bKod = nullptr, *bKodFoot = nullptr, *bKart = nullptr, *bKartFoot = nullptr,
                 *bKartFootChild = nullptr, *bProfilaktykaMed = nullptr, *bProfilaktykaOrg = nullptr,
                 *bProfTechHead = nullptr, *bProfTech = nullptr, *bPracowHead = nullptr, *bPracow = nullptr,
                 *QRBand2 = nullptr;
    report::Label *lHeader = nullptr, *lSesja = nullptr, *qrlDataWydr = nullptr, *lNrRej = nullptr,
                  *lKodStanow = nullptr, *lNrRejStan = nullptr, *lDataZal = nullptr, *lRegon = nullptr,
                  *lKod = nullptr, *lNazwa = nullptr, *qrlCNP = nullptr, *qrStopka = nullptr,
                  *qrlStopkaOg = nullptr, *qrlStr = nullptr, *lNr = nullptr, *lPodpisNr = nullptr,
                  *lPodpisOsoba = nullptr, *lOcenaTech = nullptr, *lKodTech = nullptr, *lTerminTech = nullptr,
                  *lKosztPrzew = nullptr, *lKosztRzecz = nullptr, *lZatrLabel = nullptr, *lZatrWTym = nullptr;
    report::Memo *mLokalizacja = nullptr, *mOpis = nullptr, *mTytul = nullptr, *mBadWstep = nullptr,
                 *mBadOkres = nullptr, *mPrzeciwWsk = nullptr, *mUwagi = nullptr, *mKlauzula = nullptr;
    report::Label* lKody[5] = {};
    std::unique_ptr<PasmoZatrudnienia> Zatrudnienie;
    report::Memo* mKol[3] = {};
    report::Memo* mTech[5] = {};

private:
    void utworzPasma();
    void utworzCzescI();
    void utworzCzescII();
    void utworzCzescIII();
    void utworzCzescIV();
    void przedWydrukiem();
    void naglowekCzesci(int Czesc);
    bool nastepnyWierszKodow();
    bool nastepnyWierszZatrudnienia();
    bool nastepnyWierszKarty();
    bool daneMedyczne();
    bool daneOrganizacyjne();
    bool nastepneZalecenie();
    bool nastepnyPracownik();
    bool jestZalecenieTech(int Od) const;
    QString kodCzynnika(int IdCzynn) const;

    TDaneKarty* m_dane = nullptr;
    const UstawieniaKartyBezp* m_u = nullptr;
    int m_wierszKodow = 1, m_wierszZatr = 1, m_wierszKarty = 1, m_zalecenie = 0, m_pracownik = 0;
    bool m_daneDane = false, m_medDane = false, m_orgDane = false, m_medWydrukowane = false;
    QMap<int, QString> m_kody;
    std::vector<report::Shape*> m_ramkiKarty, m_ramkiKodow, m_ramkiTech;
    std::vector<report::Label*> m_orgKod, m_orgLiczba, m_orgCzas, m_orgKoszt;
};

} // namespace kelm::cards
