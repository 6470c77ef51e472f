#pragma once
// TfrmQrpKartRyz: the occupational-risk assessment card of a workstation, "KARTA OCENY RYZYKA
// ZAWODOWEGO NA STANOWISKU PRACY " (A4 landscape): one row per factor of the session with the
// measurement date, the risk without and with the risk-limiting measures and the measures, and
// the employees' confirmation that they have been informed. It prints the rows gathered in the
// card data (card_data.h) and what the print dialog hands it; it reads the database only for the
// structure path and the firm block of its header.

#include "platform/report/report.h"

#include <QDate>
#include <QList>
#include <QString>

class QWidget;

namespace kelm::cards {

class TDaneKarty;

// One entry of the print dialog's employee list.
struct PracownikKarty {
    QString Tekst;           // surname, a blank, first name
    int Plec = 1;            // 1 man, 2 woman, 3 pregnant woman, above 3 juvenile
    bool Zatrudniony = true; // employed on the card's workstation at the chosen date
    bool Zaznaczony = false; // selected in the list
};

// What the dialog and the main window give the card besides the card data.
struct UstawieniaKartyRyzyka {
    QList<PracownikKarty> Pracownicy;
    bool Mezczyzni = false, Kobiety = false, KobietyWCiazy = false, Mlodociani = false;
    QString NazwPrac;    // the one employee's name
    QString KartSporz;   // who prepared the card
    QString KartZatw;    // who approved it
    QString DokZwiaz;    // related documents
    QString ListaPracow; // extra empty lines of the confirmation list, as typed
    QString Stopka;      // the card's footer
    bool ZrodloCzynnika = false;
    bool UzasadnienieZmiany = true;
    int IdElementu = 0; // the structure element (the workstation) selected in the main window
    QString SkrotNazwa; // its short name
    QString Opis;       // the workstation's description
    int IdPrzeds = 0;   // the enterprise of the dialog's remembered node, heading the card
    QDate DataWydruku;
    QString NumKarty;
};

// Whether the employee belongs to a worker group ticked in the dialog.
bool PracownikWGrupie(const PracownikKarty& P, const UstawieniaKartyRyzyka& U);
// The entries of the employee list (selected or not) employed on the workstation.
int DajLiczbeZatrudnionych(const QList<PracownikKarty>& Pracownicy);
// The number of extra empty lines: the typed whole number, 0 for any other text.
int LiczbaDodatkowychWierszy(const QString& Tekst);
// The text colour of a risk code: 10 green, 20 olive, 30 and 40 red, any other black.
QColor KolorOceny(int Kod);

class TfrmQrpKartRyz {
public:
    TfrmQrpKartRyz();
    TfrmQrpKartRyz(const TfrmQrpKartRyz&) = delete;
    TfrmQrpKartRyz& operator=(const TfrmQrpKartRyz&) = delete;

    // Prepares the card's pages from the card data and the settings (with a counting pass for the
    // page total when pages are numbered). A missing logo file is told through the prompter
    // (parent) and the card prints without it. Database errors reach the caller.
    const std::vector<report::Page>& Przygotuj(const TDaneKarty& Dane, const UstawieniaKartyRyzyka& U,
                                               QWidget* parent = nullptr);

    // The structure path of an element as the card prints it: the levels below those left out
    // and above the element itself, each wrapped at the structure field's width and indented by
    // five blanks per level; lines joined by CR.
    QString DajStrukture(int IdElementu) const;

    report::Report qrKartRyz;
    int LiczbaStron = 0;

    report::Band *QRBLogo = nullptr, *bHeader = nullptr, *bStan = nullptr, *bCharStan = nullptr,
                 *bSoiDokum = nullptr, *bKodHead = nullptr, *bCzynn = nullptr, *bKodFoot2 = nullptr,
                 *bKodFoot = nullptr, *qrGrSPracow = nullptr, *qrSbPracow = nullptr,
                 *qrSbPracowDodatk = nullptr, *qrPodsum = nullptr, *QRBand1 = nullptr;
    report::Label *qrlData = nullptr, *qrlNumKarty = nullptr, *qrlTytul = nullptr,
                  *qrlLiczbaZatrOpis = nullptr, *qrlLiczbaZatr = nullptr, *qrlStanowisko = nullptr,
                  *qrlZrodlo = nullptr, *qrlUzasadnienie = nullptr, *qrlCNP = nullptr,
                  *qrlPracownik = nullptr, *qrlLp = nullptr, *qrlDataPom = nullptr, *qrlOcenaBez = nullptr,
                  *qrlOcenaZ = nullptr, *qrStopka = nullptr, *qrlStopkaOg = nullptr, *qrlStr = nullptr,
                  *qrSkrotNazwa = nullptr, *qrAdres = nullptr, *qrTel = nullptr, *qrNip = nullptr;
    report::Label* qrlPrac[3] = {nullptr, nullptr, nullptr};
    report::Memo *mKartSporz = nullptr, *mKartZatw = nullptr, *mStruktura = nullptr, *mOpis = nullptr,
                 *mOchrIndyw = nullptr, *mDokZwiaz = nullptr, *mCzynnik = nullptr, *mSrodki = nullptr;
    report::Image* qrLogo = nullptr;

private:
    double m_dolStopek = 0; // the bottom of the footnotes in their band
    void utworzPasma();
    void przedWydrukiem();
    void daneStanowiska();
    bool nastepnyWiersz();
    bool nastepniPracownicy();
    void blokFirmy(QWidget* parent);

    const TDaneKarty* m_dane = nullptr;
    const UstawieniaKartyRyzyka* m_u = nullptr;
    int m_wiersz = 1;
    int m_pracownik = 0;
    int m_dodatkowe = 0;
    int m_dodatkowePrzygotowane = 0;
    bool m_daneDane = false;
    std::vector<report::Shape*> m_ramkiWiersza;
};

} // namespace kelm::cards
