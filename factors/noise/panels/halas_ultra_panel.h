#pragma once
// TvofrmHalasUltra: the entry panel of ultrasound, lent to the measurement-session window. A grid of
// one-third-octave bands: in version 1 the eleven bands' maximum levels and 8-hour levels
// (gbHalasUltraZmierz, gbHalasUltra1, gbHalasUltra2), from version 2 the seven bands' equivalent
// and maximum levels for adults (gbHalasUltra21) and for pregnant women and juveniles
// (gbHalasUltra22 in version 3, gbHalasUltra23 in version 4). While the user types it keeps the
// adults' and the other groups' levels of a band in step, recomputes the multiples, rates the worker
// groups by their worst band and hands the grades to the session window.

#include "factors/noise/rules/limits.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::noise {

class TPomCzynnikaHalasUltraFiz;

class TvofrmHalasUltra : public QWidget {
    Q_OBJECT
public:
    TvofrmHalasUltra();
    static TvofrmHalasUltra& Forma();

    void PokazPom(const TPomCzynnikaHalasUltraFiz& Pom);
    // Reads the measured levels, uncertainties and the single activity's time (a whole number of
    // minutes) into the measurement; a text that is not a number changes nothing (core::Exception).
    void CzytajPom(TPomCzynnikaHalasUltraFiz& Pom) const;
    // The uncertainty panels (versions 3 and 4 with the option on).
    void UstawWidocznosc(int Wersja);

    // Version 1.
    void Wyznacz(int Pasmo);
    void WyznaczPrzekr(int Pasmo);
    void eTExit();
    void ObliczKrotnosc(int Pasmo);
    void ObliczKrotnoscPasm();
    void DajOcenePasm();
    // Versions 2 to 4.
    void Wyznacz2(QLineEdit* Sender);
    void Wyznacz3(QLineEdit* Sender);
    void ObliczKrotnosc2(QLineEdit* Edycja);
    void DajOcene(QLineEdit* Sender);
    void eCNPExit(QLineEdit* Sender);

    int Wersja = 0;
    bool PrzekrMaksUltra = false;
    framework::TUstawOcenyGrup PrzekazOceneHalasUltra;
    bool PominKomunikat = false;

    // The edits of one band in version 1.
    struct Pasmo1 {
        QLineEdit *eZmPoz, *eDopPoz, *eKrPoz, *eDopPozK, *eKrPozK, *eDopPozM, *eKrPozM, *eMaks, *eDopMaks;
    };
    // The edits of one band in versions 2 to 4.
    struct Pasmo2 {
        QLineEdit *eL, *eDopL, *eKrL, *eMax, *eDopMax, *eKrMax, *eLNP, *eMaxNP;
        QLineEdit *eLKM, *eMaxKM, *eDopLM, *eKrLM, *eDopLK, *eKrLK, *eDopMaxKM, *eKrMaxKM;
        QLineEdit *eLKM_1, *eMaxKM_1, *eDopLKM_1, *eKrLKM_1, *eDopMaxK_1, *eKrMaxK_1, *eDopMaxM_1, *eKrMaxM_1;
    };
    std::array<Pasmo1, kPasmaTercjowe> Pasma1{};
    std::array<Pasmo2, kPasmaTercjowe2> Pasma2{};
    QGroupBox *gbHalasUltraZmierz = nullptr, *gbHalasUltra1 = nullptr, *gbHalasUltra2 = nullptr;
    QGroupBox *gbHalasUltra21 = nullptr, *gbHalasUltra22 = nullptr, *gbHalasUltra23 = nullptr;
    QLineEdit* eT = nullptr;
    QLabel* lPrzekr = nullptr;
    QWidget *pCNP1 = nullptr, *pCNP2 = nullptr;

private:
    void UtworzWersje1();
    void UtworzWersje2();
    // The band (0 to 6) of an edit of versions 2 to 4, from its Tag.
    static int PasmoEdycji(const QLineEdit* e);
    // The session window's exposure time in minutes.
    static double CzasOgolem();
    void UstawPrzekroczenie();
};

} // namespace kelm::noise
