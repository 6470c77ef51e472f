#pragma once
// The printed chemical-agent cards: the result table of the three limit purposes with the
// combined exposure (rules/chemical_printout.h), the list of the session's summed agents and the
// samples. TEdChemR1Form01 prints cards of version 2 (samples PCHEMP_01), TEdChemR1Form those of
// versions 0 and 1 (PCHEMP).

#include "framework/card_printout.h"

#include <memory>

namespace kelm::chemical {

class TabelaWynikowPasma;

class TEdChemR1Form : public framework::TRepForm {
public:
    TEdChemR1Form();
    ~TEdChemR1Form() override;

    // The session's agents summed into the combined exposure with a positive NDS index.
    db::Dataset qryGetNazCzyn;

protected:
    TEdChemR1Form(int Wersja);
    void PrzedDrukiem() override;

private:
    void tabelaWynikow();
    void listaSumowanych();
    void probki();
    void wynikiPrzedDrukiem(report::Band& Pasmo);

    int m_wersja = 1;
    std::unique_ptr<TabelaWynikowPasma> m_tabela;
    report::Label *m_lNumer = nullptr, *m_lCzas[3] = {nullptr, nullptr, nullptr};
    QString m_wariant; // the method of the first sample (the time head)
};

class TEdChemR1Form01 : public TEdChemR1Form {
public:
    TEdChemR1Form01();
};

} // namespace kelm::chemical
