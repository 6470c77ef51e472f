#pragma once
// The printed measurement cards of audible noise, one class per card layout:
//   TEdNoiseR1Form   harmful noise (30001), card version 1 (and 0)
//   TEdNoiseR2Form   harmful noise, version 2
//   TEdNoiseR3Form   harmful noise, versions 3 and 4: uncertainty, footnote, action-threshold
//                    warning, weekday column of weekly exposure
//   TEdNoiseUR1Form  onerous noise (30004), version 1 (and 0): marks under exceeded multiples
//   TEdNoiseUR2Form  onerous noise, version 2 and later: uncertainty and footnote
// The base prints what every card shares; a noise printout adds the measurement table (headings
// on PrimaryMeas, the rows, legend and footnote on PrimaryMeas1), the warning (QRSubDetail1) and
// the activities (headings on PrimaryPMeas, one Detail per activity). The numbers and texts come
// from rules/printouts.h.

#include "framework/card_printout.h"

namespace kelm::noise {

class TEdNoiseRForm : public framework::TRepForm {
public:
    enum class Uklad { R1, R2, R3, UR1, UR2 };
    ~TEdNoiseRForm() override;

    Uklad uklad() const { return m_uklad; }
    // The class name of the layout (the rules' key for its uncertainty texts).
    QString NazwaKlasy() const;

    // Calculated fields of the card row: the multiples of the layout.
    void TblCalcFields();

    report::Label *lOpCNP = nullptr, *qrlProg = nullptr;

protected:
    explicit TEdNoiseRForm(Uklad U);
    void PrzedDrukiem() override;

private:
    struct Linia;
    void naglowki();
    void tabela();
    void ostrzezenie();
    void czynnosci();
    void MasterMeasBeforePrint(report::Band& Pasmo);
    void MasterPMeasBeforePrint();
    bool uciazliwy() const { return m_uklad == Uklad::UR1 || m_uklad == Uklad::UR2; }
    bool zNiepewnoscia() const { return m_uklad == Uklad::R3 || m_uklad == Uklad::UR2; }

    Uklad m_uklad;
    double m_wysokoscTabeli = 0;
    QString m_projektNaglowka, m_ustawionyNaglowek;
    // The marks under the multiples: the shape and the calculated field it marks.
    QList<QPair<report::Shape*, QString>> m_znaczniki;
    QList<report::Control*> m_kolumnaDnia;
};

class TEdNoiseR1Form : public TEdNoiseRForm {
public:
    TEdNoiseR1Form() : TEdNoiseRForm(Uklad::R1) {}
};
class TEdNoiseR2Form : public TEdNoiseRForm {
public:
    TEdNoiseR2Form() : TEdNoiseRForm(Uklad::R2) {}
};
class TEdNoiseR3Form : public TEdNoiseRForm {
public:
    TEdNoiseR3Form() : TEdNoiseRForm(Uklad::R3) {}
};
class TEdNoiseUR1Form : public TEdNoiseRForm {
public:
    TEdNoiseUR1Form() : TEdNoiseRForm(Uklad::UR1) {}
};
class TEdNoiseUR2Form : public TEdNoiseRForm {
public:
    TEdNoiseUR2Form() : TEdNoiseRForm(Uklad::UR2) {}
};

} // namespace kelm::noise
