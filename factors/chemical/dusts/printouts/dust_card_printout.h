#pragma once
// TEdDustR1Form: the printed dust card of every card version - the result block of the two
// fractions with the silica content and the combined exposure (rules/dust_printout.h), the list
// of the session's summed dusts and the air samples.

#include "framework/card_printout.h"

#include <memory>

namespace kelm::chemical {

class TabelaWynikowPasma;

class TEdDustR1Form : public framework::TRepForm {
public:
    TEdDustR1Form();
    ~TEdDustR1Form() override;

    // The session's dusts summed into the combined exposure with a positive first-fraction index.
    db::Dataset qryGetNazCzyn;

protected:
    void PrzedDrukiem() override;

private:
    void tabelaWynikow();
    void listaSumowanych();
    void probki();
    void wynikiPrzedDrukiem(report::Band& Pasmo);

    std::unique_ptr<TabelaWynikowPasma> m_tabela;
    report::Label* m_lParamPyl = nullptr;
    report::Label* m_lCzas[3] = {nullptr, nullptr, nullptr};
    QString m_wariant; // the method of the first sample (the time head)
};

} // namespace kelm::chemical
