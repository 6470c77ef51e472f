#pragma once
// The entry panels of infrasound, lent to the measurement-session window and to the exposure
// calculator: TvofrmHalasInfraFiz (harmful: octave bands in version 1 - gbHalasInfraF1,
// gbHalasInfraF2 - and the G-weighted and peak levels later - gbHalasInfraNowy) and
// TvofrmHalasInfraUc (onerous: octave bands in version 1 - gbHalasInfraU - and the G-weighted
// levels from version 2 - gbHalasInfraU2). While the user types they round or reformat the entries,
// recompute the multiples, rate the worker groups and hand the grades to the session window.

#include "factors/noise/rules/limits.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::noise {

class TPomCzynnikaHalasInfraFiz;
class TPomCzynnikaHalasInfraUc;

// The calculator box both panels lend: a G-weighted level over a time referred to 8 hours and its
// two multiples (men and women; pregnant women and juveniles).
class TKalkulatorInfra : public QObject {
    Q_OBJECT
public:
    TKalkulatorInfra(QWidget* Forma, const QString& DrugiWiersz);
    // Opens the calculator for the panel's level and limits.
    void Otworz(const QString& PoziomG, const QString& DopG, const QString& DopGKM, int KontekstPomocy);
    void eCzasExit();
    void udRownPoz8hClick(bool wGore);
    void udRownPozClick(bool wGore);
    void ObliczKalkulator();

    QGroupBox* gbHalasInfraKalkulator = nullptr;
    QLineEdit *eRownPozG = nullptr, *eCzas = nullptr, *eRownPozG8h = nullptr;
    QLineEdit *eDopPozG8h = nullptr, *eKrPozG8h = nullptr, *eDopPozG8hKcMl = nullptr,
              *eKrPozG8hKcMl = nullptr;
    QWidget *udRownPoz = nullptr, *udRownPoz8h = nullptr;
};

class TvofrmHalasInfraFiz : public QWidget {
    Q_OBJECT
public:
    TvofrmHalasInfraFiz();
    static TvofrmHalasInfraFiz& Forma();

    void PokazPom(const TPomCzynnikaHalasInfraFiz& Pom);
    // Reads the edits into the measurement; a text that is not a number changes nothing.
    void CzytajPom(TPomCzynnikaHalasInfraFiz& Pom) const;
    void UstawWidocznosc(int Wersja);

    // Band method (version 1).
    void ObliczKrotnosc(QLineEdit* Sender);
    void DajOcenePasm();
    // G-weighted level and peak level (versions 2 and 3).
    void ObliczKrotnosc2(QLineEdit* Sender);
    void DajOcene();
    void eCNPExit(QLineEdit* Sender);
    void bbKalkulatorClick();

    int WersjaHalasInfraFiz = 0;
    framework::TUstawOcenyGrup PrzekazOceneHalasInfraFiz;
    bool PominKomunikat = false;

    struct Pasmo {
        QLineEdit *eZmPoz, *eDopPoz, *eKrPoz, *eDopPozKM, *eKrPozKM, *eZmMaks, *eDopMaks, *eKrMaks;
    };
    std::array<Pasmo, kPasmaOktawowe> Pasma{};
    QGroupBox *gbHalasInfraF1 = nullptr, *gbHalasInfraF2 = nullptr, *gbHalasInfraNowy = nullptr;
    QLineEdit *eRPozG = nullptr, *eDopG = nullptr, *eKrG = nullptr, *eDopGKM = nullptr, *eKrGKM = nullptr;
    QLineEdit *eSzcz = nullptr, *eDopSzcz = nullptr, *eKrSzcz = nullptr, *eDopSzczKM = nullptr,
              *eKrSzczKM = nullptr;
    QGroupBox* rgPomiar = nullptr;
    QButtonGroup* rgPomiarGrupa = nullptr;
    QWidget* pCNP = nullptr;
    QLineEdit *eRPozGNP = nullptr, *eSzczNP = nullptr;
    core::TBitBtnWithColor* bbKalkulator = nullptr;
    TKalkulatorInfra* Kalkulator = nullptr;
};

class TvofrmHalasInfraUc : public QWidget {
    Q_OBJECT
public:
    TvofrmHalasInfraUc();
    static TvofrmHalasInfraUc& Forma();

    void PokazPom(const TPomCzynnikaHalasInfraUc& Pom);
    // Reads the edits of the method of version Wersja (bands up to 1, G-weighted levels in 2); a
    // text that is not a number changes nothing (core::Exception).
    void CzytajPom(DaneHalasInfraUc& Dane, int Wersja) const;
    void UstawWidocznosc(int PracaKonc);

    void ObliczKrotnosc(QLineEdit* Sender);
    void DajOcenePasm();
    void ObliczKrotnosc2(QLineEdit* Sender);
    void DajOcene();
    void CNPExit(QLineEdit* Sender);
    void cbPracaKoncClick();
    void bbKalkulatorClick();

    framework::TUstawOcenyGrup PrzekazOceneHalasInfraUc;
    bool PominKomunikat = false;

    struct Pasmo {
        QLineEdit *eZmPoz, *eDopPoz, *eKrPoz, *eZmMaks, *eDopMaks, *eKrMaks;
    };
    std::array<Pasmo, kPasmaOktawowe> Pasma{};
    QGroupBox *gbHalasInfraU = nullptr, *gbHalasInfraU2 = nullptr;
    QLineEdit *eRPozG8h = nullptr, *eDopRPozG8h = nullptr, *eKrDopRPozG8h = nullptr, *eDopRPozG8hKM = nullptr,
              *eKrDopRPozG8hKM = nullptr;
    QWidget *pCNP1 = nullptr, *pCNP2 = nullptr, *pPracaKonc = nullptr;
    QLineEdit *eRPozG8hNP = nullptr, *eRPozGTeNP = nullptr;
    QCheckBox* cbPracaKonc = nullptr;
    QLineEdit *eRPozGTe = nullptr, *eDopRPozGTe = nullptr, *eKrRPozGTe = nullptr;
    QGroupBox* rgPomiar = nullptr;
    QButtonGroup* rgPomiarGrupa = nullptr;
    core::TBitBtnWithColor* bbKalkulator = nullptr;
    TKalkulatorInfra* Kalkulator = nullptr;
};

} // namespace kelm::noise
