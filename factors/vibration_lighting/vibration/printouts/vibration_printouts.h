#pragma once
// The printed measurement cards of vibration, one per factor and card version (the decisions
// come from rules/vibration_printouts.h):
//   TEdVibOR1Form    whole-body (10200), versions 0 and 1: card PDRGOGLN, rows PDRGOP
//   TEdVibOR1Form01  whole-body, version 2: rows PDRGOP01 with their vector sums
//   TEdVibOR1Form02  whole-body, version 3: rows PDRGOP01, their per-axis daily exposures and
//                    short-exposure values, and the card's summary
//   TEdVibKR1Form    hand-transmitted (10100), versions 0 and 1: card PDRGKONC, rows PDRGKP
//   TEdVibKR1Form01  hand-transmitted, version 2: rows PDRGKP01 with their vector sums
// The base prints what every card shares; these fill the results band (PrimaryMeas header,
// PrimaryMeas1 lines "1" and "2"), line "3" (QRSubDetail1), the footnotes (QRSubDetail2) with the
// action-threshold warning under them, and the detail bands.

#include "factors/vibration_lighting/rules/vibration_exposure.h"
#include "factors/vibration_lighting/rules/vibration_limits.h"
#include "framework/card_printout.h"

#include <array>

namespace kelm::vibration {

class TEdVibRForm : public framework::TRepForm {
public:
    // KrotnK and KrotnM of the card row.
    void TblCalcFields();

    // ---- controls of the results band
    report::Label *lWynik1 = nullptr, *lWynik2 = nullptr, *lCzasEksp = nullptr, *lOpCNP = nullptr;
    report::DataField *qrWynik = nullptr, *qrDopK = nullptr, *qrDopM = nullptr, *qrCNP = nullptr;
    std::array<report::Label*, 2> lJednostka{};             // "[m/s   ]" and its raised "2"
    report::Shape *KrKShape = nullptr, *KrMShape = nullptr; // red bars under the multiples
    report::Band* qrbOstrzezenie = nullptr;                 // "Uwaga !"
    std::array<report::Label*, 6> lPodsumowanie{};          // version 3: AX8 .. Z30

protected:
    TEdVibRForm(Drgania Czynnik, int Wersja);
    void PrzedDrukiem() override;

private:
    QString kolumna(const char16_t* Ogolne, const char16_t* Miejscowe) const;
    QString wynik() const;
    int wersjaKarty() const;
    QDate dataPomiaru() const;
    double czasEksp() const;
    void pasmoWynikow();
    void pasmaProgu();
    void szczegolyV1();
    void szczegolyV2();
    void szczegolyV3();
    bool niepewnosc() const;
    void przedDrukiemV1();
    void przedDrukiemProgu();

    Drgania m_czynnik;
    int m_wersja;
    // Version 3: the per-axis exposure over the printed rows of one preparation.
    EkspozycjaOsi m_ekspozycja;
};

class TEdVibOR1Form : public TEdVibRForm {
public:
    TEdVibOR1Form() : TEdVibRForm(Drgania::Ogolne, 1) {}
};

class TEdVibOR1Form01 : public TEdVibRForm {
public:
    TEdVibOR1Form01() : TEdVibRForm(Drgania::Ogolne, 2) {}
};

class TEdVibOR1Form02 : public TEdVibRForm {
public:
    TEdVibOR1Form02() : TEdVibRForm(Drgania::Ogolne, 3) {}
};

class TEdVibKR1Form : public TEdVibRForm {
public:
    TEdVibKR1Form() : TEdVibRForm(Drgania::Miejscowe, 1) {}
};

class TEdVibKR1Form01 : public TEdVibRForm {
public:
    TEdVibKR1Form01() : TEdVibRForm(Drgania::Miejscowe, 2) {}
};

} // namespace kelm::vibration
