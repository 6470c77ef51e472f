#pragma once
// The printed measurement cards of static load (TEdStatR1Form) and monotony (TEdMonotR1Form).
// The base prints what every card shares. The static-load card adds its result table (the 18
// time columns), the activities, and the postures grouped per worker group as the card editor
// groups them (rules/static_load.h) with their interpretation; the monotony card adds the three
// counts and the operations.

#include "factors/climate_load/rules/static_load.h"
#include "framework/card_printout.h"

namespace kelm::climate_load {

class TEdStatR1Form : public framework::TRepForm {
public:
    TEdStatR1Form();

    // One posture line of the posture and interpretation tables: the heading of its list on the
    // list's first line only.
    struct LiniaPozycji {
        QString Naglowek;
        PozycjaCiala Pozycja;
    };
    // The lines of the stored activities (their relative times as stored), rebuilt for each
    // preparation of the report.
    const QList<LiniaPozycji>& Linie() const { return m_linie; }

    report::Label *lPrac = nullptr, *lPozC = nullptr, *lCzynn = nullptr, *lCzas = nullptr, *lPozW = nullptr,
                  *lPozNW = nullptr, *lKatObc = nullptr;
    report::Label *lPrac2 = nullptr, *lPozC2 = nullptr, *lOcena = nullptr;
    std::array<report::Label*, kKomorekGrupy> lKat{};

private:
    void QuickReportBeforePrint();
    void wynik();
    void czynnosci();
    void pozycje();
    void interpretacja();

    QList<LiniaPozycji> m_linie;
    int m_glowkaPozycji = 0, m_glowkaInterpretacji = 0, m_pozycja = -1, m_interpretacja = -1;
};

class TEdMonotR1Form : public framework::TRepForm {
public:
    TEdMonotR1Form();
};

} // namespace kelm::climate_load
