#pragma once
// The chemical-agent card editors: one opening edits the cards of every measured chemical agent
// of the session. The list at the top (FactQry) shows the agents with their limit values; the
// card row (PCZCHEM) and its samples follow the agent selected there. After every posted or
// deleted sample the selected agent's card is computed (rules/chemical_card.h) with its
// interpretation text and calculation report; "Pr&zelicz" sums the NDS multiples of the summed
// agents into the session's combined exposure. OK writes the session factors, card rows and
// samples of all agents at once.
//
// TEdChemSumForm01: card version 2 (samples PCHEMP_01 with NDSCh start times, direct reading,
// uncertainties and limits of quantification). TEdChemSumForm: card versions 0 and 1 (PCHEMP).

#include "framework/card_editor.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::chemical {

struct Probka;
class SzczegolyProbki;

class TEdChemSumForm : public framework::TBaseForm {
public:
    static constexpr int KontekstPomocy = 33000000;

    explicit TEdChemSumForm(QWidget* parent = nullptr);
    ~TEdChemSumForm() override;

    int Wersja() const { return m_wersja; }

    void PrzygotujTabele() override;
    void ObliczKarte() override;
    void FormShow() override;
    void PTblAfterDelete() override;
    // A listed agent without its card row gets one under its own session factor, unasked.
    void TblBeforeInsert() override;

    // The combined exposure of the session's summed agents into every card row and the report.
    void ObliczLaczneNarazenie();
    // The result panel of the selected agent from its card row.
    void PokazWyniki();
    // Another agent selected in the list.
    void FactQryAfterScroll();
    // A grid button of the sample column CEL, WARIANT or STEZENIE (only with full right).
    void DBGridPPEditButtonClick(const QString& Kolumna);
    // A typed limit of quantification of purpose 0 (NDS), 1 (NDSCh) or 2 (NDSP); false (with the
    // message, nothing stored) when the text is not a number.
    bool eNDS_pomExit(int Cel);
    // Version 2: the combined exposure; the first version has no double-click step.
    void MeasInfoDblClick() override;

    // The save switch: OK writes the cached changes only while it is set (version 2; the first
    // version always writes).
    bool ZapisacZmiany = false;

    // ---- components
    db::Dataset FactQry;
    QTableView *DBGrid1 = nullptr, *DBGridPP = nullptr;
    QLabel* lDaneDla = nullptr;
    // Per purpose NDS, NDSCh, NDSP: measured, limit and multiple labels, the limit-of-
    // quantification edit and the uncertainty edit.
    QLabel *lNDSZm = nullptr, *lNDSChZm = nullptr, *lNDSPZm = nullptr;
    QLabel *lNDSWz = nullptr, *lNDSChWz = nullptr, *lNDSPWz = nullptr;
    QLabel *lNDSKr = nullptr, *lNDSChKr = nullptr, *lNDSPKr = nullptr;
    QLineEdit *eNDS_pom = nullptr, *eNDSCh_pom = nullptr, *eNDSP_pom = nullptr;
    QLineEdit *eNDSNP = nullptr, *eNDSChNP = nullptr, *eNDSPNP = nullptr;
    QWidget* pCNP = nullptr;
    QCheckBox* DBSumNar = nullptr;
    QLabel* lLaczne = nullptr;
    core::TBitBtnWithColor* CalcBtn = nullptr;
    QComboBox *cbCel = nullptr, *cbMetoda = nullptr;

protected:
    TEdChemSumForm(int Wersja, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cel;
    void zbuduj();
    void polaTabel();
    void zdarzeniaProbek();
    void stronaSzczegolow();
    Cel& cel(int i);
    double limit(int i) const;
    void zlokalizujCzynnikSesji();
    void pokazNumerKarty(bool Zapisz);
    void okClick();
    void poszerzFormatStezenia(double Wartosc);
    void poszerzFormatNiepewnosci(db::Field& Pole);

    int m_wersja = 1;
    std::unique_ptr<Cel[]> m_cele;
    std::unique_ptr<db::DatasetModel> m_modelCzynnikow, m_modelProbek;
    SzczegolyProbki* m_szczegoly = nullptr;
    // What the editor keeps for one opening.
    QString m_pamietanaMetoda, m_pamietanyCel;
    int m_nastepnyNumer = 1;
    int m_nastepnyOkres = 1;
    bool m_zmienionyWskaznik = false;
    int m_czynnikWybrany = 0; // the list moved (1), the card row followed (2)
    int m_miejscaStezenia = 0;
    int m_miejscaNiepewnosci = 0;
    double m_dataPom = 0; // the measurement date of the session factor opened
};

class TEdChemSumForm01 : public TEdChemSumForm {
public:
    static constexpr int KontekstPomocy = 33010101;
    explicit TEdChemSumForm01(QWidget* parent = nullptr);
};

} // namespace kelm::chemical
