#pragma once
// The printed measurement cards of infrasound and ultrasound, one class per card layout:
//   TEdInfraR1Form   harmful infrasound (30002), version 1: octave bands 4 to 31.5 Hz, one row
//                    each, with the limits of pregnant women and juveniles ("CM")
//   TEdInfraUR1Form  onerous infrasound (30005), version 1 (and 0): the octave bands
//   TEdInfra2R1Form  harmful infrasound, version 2: G-weighted level and peak level
//   TEdInfra3R1Form  harmful infrasound, version 3: the same with uncertainty and footnote
//   TEdInfraUR2Form  onerous infrasound, version 2 and later: the table with the level during
//                    concentration work, or (without such work) the table without it
//   TEdUltraR1Form   ultrasound (30003), version 1: the eleven bands' equivalent levels, rows 1 to
//                    4 and the continuation 5 to 11
//   TEdUltraR2Form   ultrasound, version 1 when a band's maximum level exceeds its limit: the
//                    maximum levels of the eleven bands
//   TEdUltra2R1Form  ultrasound, version 2: the seven bands as columns
//   TEdUltra3R1Form  ultrasound, version 3: with uncertainty, stars and footnote
//   TEdUltra4R1Form  ultrasound, version 4: one limit for pregnant women and juveniles ("Kc/Mł")
//                    and the maximum-level limit of pregnant women
// The base prints what every card shares; these add the measurement table (headings on
// PrimaryMeas, the rows, legend and footnote on PrimaryMeas1, a second table on QRSubDetail1)
// and the activities (headings on PrimaryPMeas, one Detail per activity). The numbers and texts
// come from rules/printouts.h.

#include "framework/card_printout.h"

namespace kelm::noise {

class TEdPasmaRForm : public framework::TRepForm {
public:
    enum class Uklad {
        InfraR1,
        InfraUR1,
        Infra2R1,
        Infra3R1,
        InfraUR2,
        UltraR1,
        UltraR2,
        Ultra2R1,
        Ultra3R1,
        Ultra4R1
    };
    ~TEdPasmaRForm() override;

    Uklad uklad() const { return m_uklad; }
    // The class name of the layout (the rules' key for its uncertainty texts).
    QString NazwaKlasy() const;

    // Calculated fields of the card row: the multiples of the layout.
    void TblCalcFields();

    // The footnotes of the tables and the stars of the ultrasound rows (nullptr where the layout
    // has none).
    report::Label *lOpCNP = nullptr, *lOpCNPa = nullptr, *lOdnCNP1 = nullptr, *lOdnCNP2 = nullptr;

protected:
    explicit TEdPasmaRForm(Uklad U);
    void PrzedDrukiem() override;

private:
    struct Krotnosc;
    struct Linia;
    QList<Krotnosc> krotnosci() const;
    void kolumnyKarty();
    void tabelaPasmWierszami();
    void tabelaParametrow();
    void tabelaPasmKolumnami();
    void czynnosci();
    double linieParametrow(report::Band* b, const QList<Linia>& Linie, double y, const QString& przedrostek);
    void znacznik(report::Band* b, const QString& Krotnosc, double x, double y);
    void stopka(report::Band& Pasmo, report::Label* Stopka, double Wysokosc);
    report::Label* etykietaStopki(report::Band* b, const QString& nazwa, double y);
    bool infrasound() const;
    bool zNiepewnoscia() const;

    Uklad m_uklad;
    double m_wysokosc = 0, m_wysokoscDrugiej = 0;
    QString m_projektNaglowka, m_ustawionyNaglowek;
    report::Label* m_naglowekDrugiej = nullptr; // the measured-value heading of the second table
    QList<QPair<report::Shape*, QString>> m_znaczniki;
};

class TEdInfraR1Form : public TEdPasmaRForm {
public:
    TEdInfraR1Form() : TEdPasmaRForm(Uklad::InfraR1) {}
};
class TEdInfraUR1Form : public TEdPasmaRForm {
public:
    TEdInfraUR1Form() : TEdPasmaRForm(Uklad::InfraUR1) {}
};
class TEdInfra2R1Form : public TEdPasmaRForm {
public:
    TEdInfra2R1Form() : TEdPasmaRForm(Uklad::Infra2R1) {}
};
class TEdInfra3R1Form : public TEdPasmaRForm {
public:
    TEdInfra3R1Form() : TEdPasmaRForm(Uklad::Infra3R1) {}
};
class TEdInfraUR2Form : public TEdPasmaRForm {
public:
    TEdInfraUR2Form() : TEdPasmaRForm(Uklad::InfraUR2) {}
};
class TEdUltraR1Form : public TEdPasmaRForm {
public:
    TEdUltraR1Form() : TEdPasmaRForm(Uklad::UltraR1) {}
};
class TEdUltraR2Form : public TEdPasmaRForm {
public:
    TEdUltraR2Form() : TEdPasmaRForm(Uklad::UltraR2) {}
};
class TEdUltra2R1Form : public TEdPasmaRForm {
public:
    TEdUltra2R1Form() : TEdPasmaRForm(Uklad::Ultra2R1) {}
};
class TEdUltra3R1Form : public TEdPasmaRForm {
public:
    TEdUltra3R1Form() : TEdPasmaRForm(Uklad::Ultra3R1) {}
};
class TEdUltra4R1Form : public TEdPasmaRForm {
public:
    TEdUltra4R1Form() : TEdPasmaRForm(Uklad::Ultra4R1) {}
};

// The version-1 ultrasound measurement prints as TEdUltraR2Form when a band's stored maximum
// level exceeds its limit (read from its card row PHALULTF of the session factor IdPCzynSes).
bool UltraPrzekroczonyMaks(int IdPCzynSes);

} // namespace kelm::noise
