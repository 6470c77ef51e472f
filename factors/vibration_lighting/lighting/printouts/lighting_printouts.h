#pragma once
// The printed measurement cards of the five lighting factors (the numbers, marks and texts come
// from rules/lighting_printouts.h):
//   TEdLighNR1Form     illuminance (10300), card version 0 and 1: the readings per plane
//   TEdLighNR1Form_01  illuminance, version 2: task area and surroundings of the worst case, the
//                      room/task types with their readings and a per-plane summary, the remarks
//   TEdLighRR1Form     uniformity (10500), version 0 and 1
//   TEdLighRR2Form     uniformity, version 2 (as illuminance version 2, without the remarks)
//   TEdLighOR1Form     glare (10400), version 0 and 1: luminance, illuminance, luminaire texts
//   TEdLighOR2Form     glare, version 2: the greatest luminance and the glare sources
//   TEdLighTR1Form     flicker (10600), every version: luminaire data and the observed effect
//   TEdLighBR1Form     colour rendering (10700), version 0 and 1: Ra and the category
//   TEdLighBR2Form     colour rendering, version 2: the worst case, the types and their sources
// The base prints what every card shares; these fill the results band (PrimaryMeas header,
// PrimaryMeas1 rows) and the detail bands.

#include "factors/vibration_lighting/rules/lighting_printouts.h"
#include "framework/card_printout.h"

#include <array>
#include <memory>

namespace kelm::lighting {

// A coloured mark beside a multiple.
void UstawZnacznik(report::Shape* Znak, Znacznik Z);

// Illuminance and uniformity of version 1: the worst plane and the readings.
class TEdLighPlaszczyznyR1 : public framework::TRepForm {
public:
    report::Shape* KrShape = nullptr;
    void TblCalcFields();

protected:
    explicit TEdLighPlaszczyznyR1(bool Rownomiernosc);

private:
    bool m_rownomiernosc;
};

class TEdLighNR1Form : public TEdLighPlaszczyznyR1 {
public:
    TEdLighNR1Form() : TEdLighPlaszczyznyR1(false) {}
};

class TEdLighRR1Form : public TEdLighPlaszczyznyR1 {
public:
    TEdLighRR1Form() : TEdLighPlaszczyznyR1(true) {}
};

// Illuminance and uniformity of version 2: the room/task types (PTbl) and their readings (the
// printout's own PPTbl, opened for each preparation).
class TEdLighPomieszczeniaR2 : public framework::TRepForm {
public:
    ~TEdLighPomieszczeniaR2() override;
    void TblCalcFields();

    db::Dataset PPTbl;
    report::Shape *KrShape = nullptr, *KrShapeOt = nullptr;
    report::Label *qrPoleZadNP = nullptr, *qrPoleOtNP = nullptr, *lOpCNP = nullptr, *lRodzaj = nullptr,
                  *lPom = nullptr;
    std::array<report::Label*, 2> lZmierzona{}; // the measured-value captions of both rows
    report::Label* lOtoczenia = nullptr;        // "w polu bezpośredniego otoczenia:"
    report::Memo *qrmPlasz = nullptr, *qrmZadania = nullptr, *qrmOtoczenia = nullptr;
    report::Band *qrbOdczyty = nullptr, *qrbOdczytyNaglowek = nullptr, *qrbPodsumowanie = nullptr,
                 *qrbUwagi = nullptr;

protected:
    explicit TEdLighPomieszczeniaR2(bool Rownomiernosc);

private:
    void QuickReportBeforePrint();
    void QuickReportAfterPrint();
    void PasmoWynikowBeforePrint(report::Band& Pasmo);
    void UwagiBeforePrint(bool& Drukuj);
    bool m_rownomiernosc;
    PodsumowaniePlaszczyzn m_podsumowanie;
};

class TEdLighNR1Form_01 : public TEdLighPomieszczeniaR2 {
public:
    TEdLighNR1Form_01() : TEdLighPomieszczeniaR2(false) {}
};

class TEdLighRR2Form : public TEdLighPomieszczeniaR2 {
public:
    TEdLighRR2Form() : TEdLighPomieszczeniaR2(true) {}
};

class TEdLighOR1Form : public framework::TRepForm {
public:
    TEdLighOR1Form();
    void TblCalcFields();
};

class TEdLighOR2Form : public framework::TRepForm {
public:
    TEdLighOR2Form();
    void TblCalcFields();
    report::Shape* KrShape = nullptr;
    report::Label *qrWartZm = nullptr, *lOswOlsn = nullptr, *lOpCNP = nullptr;

private:
    void QuickReportBeforePrint();
    void PasmoWynikowBeforePrint(report::Band& Pasmo);
};

class TEdLighTR1Form : public framework::TRepForm {
public:
    TEdLighTR1Form();
    void TblCalcFields();
};

class TEdLighBR1Form : public framework::TRepForm {
public:
    TEdLighBR1Form();
    void TblCalcFields();
};

class TEdLighBR2Form : public framework::TRepForm {
public:
    TEdLighBR2Form();
    ~TEdLighBR2Form() override;
    void TblCalcFields();
    db::Dataset PPTbl;
    report::Shape* KrShape = nullptr;
    report::Label *lRodzaj = nullptr, *lPom = nullptr;

private:
    void PasmoWynikowBeforePrint(report::Band& Pasmo);
};

} // namespace kelm::lighting
