#pragma once
// The printed infrared measurement cards (50004): the base prints what every card shares; these
// fill the band of the card's results (each multiple with its red mark above 1) and one block per
// measuring point.
// - TEdRadIR1Form02 (version 3) and TEdRadIR1Form01 (version 2): the retina, cornea and lens,
//   skin of the face and of the hands from the card row; the points' values recomputed with the
//   printout's own limits (rules/uv_ir_cards.h), version 3 with the light stimulus and its note.
// - TEdRadIR1Form (version 1): the eye's and skin's irradiance and exposure times; the points'
//   mean irradiance.
//
// OptycznyWierszWyniku adds one numbered result line (caption, measured value, limit, multiple
// with its red mark, unit) to a results band; the ultraviolet printouts use it too.

#include "framework/card_printout.h"

#include <array>

namespace kelm::radiation {

struct OpcjeWierszaWyniku {
    QString Nr, Opis, Zmierzona, Dopuszczalna, Krotnosc, Jednostka;
    double y = 0;
    // The multiple printed with three decimals (else by its value).
    bool TrzyMiejsca = false;
    // The caption's height: two lines (wrapped) for a caption longer than its column.
    double WysOpisu = 16;
};
// Returns the red mark behind the multiple (none without a multiple).
report::Shape* OptycznyWierszWyniku(report::Band* Pasmo, const OpcjeWierszaWyniku& W);
// The height of a line of the points' column headings: room for four lines of a heading wrapped
// in its narrow column ("Mierzone natężenie napromienienia", "Wielkość kątowa źródła [mrad]").
constexpr double kWysNaglowkaPunktow = 60;
// The points' table of a printout: its name, the point's number and activity, in the points' order.
void PolaPunktowWydruku(db::Dataset& PTbl, const QString& Tabela);
// The marks shown for the multiples above 1 of the card row (Tbl), before the band prints.
void PokazZnaczniki(report::Band* Pasmo, db::Dataset& Tbl, QList<std::pair<report::Shape*, QString>> Znaczniki);

class TEdRadIR1Form02 : public framework::TRepForm {
public:
    TEdRadIR1Form02();
    void TblCalcFields();
    void PTblCalcFields();
    report::Shape *shKr_siat = nullptr, *shKr_rog = nullptr, *shKr_st = nullptr, *shKr_sr = nullptr;

protected:
    explicit TEdRadIR1Form02(int Wersja);

private:
    const int m_wersja;
};

class TEdRadIR1Form01 : public TEdRadIR1Form02 {
public:
    TEdRadIR1Form01();
};

class TEdRadIR1Form : public framework::TRepForm {
public:
    TEdRadIR1Form();
    void TblCalcFields();
    report::Shape *shKrO = nullptr, *shKrS = nullptr;
};

} // namespace kelm::radiation
