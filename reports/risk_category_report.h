#pragma once
// The list of workstations by risk category (TfrmKatRyz, TQRKatRyz): for the workstations under
// the chosen element, per final risk level chosen (work forbidden, large, medium, small), the
// workstations whose latest session at the reference date holds a measured result of a factor
// still on the workstation at that level, with the names of those factors. A workstation is
// listed once, under the highest chosen level it reaches.

#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <QList>
#include <QSet>
#include <memory>

class QCheckBox;

namespace kelm::core {
class QuerySource;
class GroupedQuerySource;
}
namespace kelm::report {
class TableDataSource;
}

namespace kelm::reports {

// The final levels of the category boxes, highest first: "DUŻE" takes 40 and 30, "ŚREDNIE" 20,
// "MAŁE" 10.
QList<int> PoziomyKategorii(bool Duze, bool Srednie, bool Male);
// The level's name in the group box ("PRACA WZBRONIONA", "DUŻE", "ŚREDNIE", "MAŁE").
QString NazwaPoziomuRyzyka(int Ocena);

class TQRKatRyz : public TRamkaRaportu {
public:
    TQRKatRyz();
    ~TQRKatRyz() override;

    // The data of a run: the levels found (field OCENAKONC) and the three linked queries.
    void UstawDane(std::unique_ptr<report::TableDataSource> Oceny, std::unique_ptr<core::QuerySource> StruktRyz,
                   std::unique_ptr<core::GroupedQuerySource> StanRyz, std::unique_ptr<core::GroupedQuerySource> Czynn);
    void ZwolnijDane();

    report::Band *bOcena = nullptr, *bStanowisko = nullptr, *bNaglCz = nullptr, *bCzynnik = nullptr;
    report::Label *lRyzyko = nullptr, *lOcena = nullptr, *qrlStan = nullptr;
    // The workstations printed so far in this pass.
    QSet<int> DrukowaneStan;

protected:
    void PrzedRaportem() override;

private:
    int biezacyPoziom() const;
    std::unique_ptr<report::TableDataSource> m_oceny;
    std::unique_ptr<core::QuerySource> m_struktRyz;
    std::unique_ptr<core::GroupedQuerySource> m_stanRyz, m_czynn; // of every workstation, by its id
};

class TfrmKatRyz : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53050000;
    explicit TfrmKatRyz(QWidget* parent = nullptr);
    ~TfrmKatRyz() override;

    QCheckBox *cbDuze = nullptr, *cbSrednie = nullptr, *cbMale = nullptr;
    TQRKatRyz* Forma() const { return m_forma.get(); }

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override;
    void PoWydruku() override;
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<TQRKatRyz> m_forma;
};

} // namespace kelm::reports
