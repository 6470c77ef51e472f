#pragma once
// TfrmHistKrotnStan and TQRStanHistKrotn: the statement of the workstations assessed in a period
// (assessed_workstations.h) on a tree of its own built for the period, with "Tylko
// podsumowanie" and the CSV export.

#include "reports/assessed_workstations.h"
#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace kelm::registry {
class TModelStruktury;
}

namespace kelm::reports {

class TQRStanHistKrotn : public TRamkaRaportu {
public:
    TQRStanHistKrotn();
    ~TQRStanHistKrotn() override;

    void UstawDane(const QList<ocenione::TPrzekrNDSN>& Lista, int IleStanowisk, const QDate& Od, const QDate& Do,
                   bool TylkoPodsumowanie);
    // The workstations counted per group (above 1, 0.5 - 1, up to 0.5).
    int IleStanPow1 = 0, IleStanPom05i1 = 0, IleStanPon05 = 0;

    report::Band *bPrzekr = nullptr, *bStan = nullptr, *bCzynn = nullptr, *QRSubDetail1 = nullptr, *QRBand2 = nullptr;
    report::Label *qrlTytul = nullptr, *lPrzekroczenie = nullptr, *qrlStan = nullptr, *qrLCzynnik = nullptr,
                  *qrCzynnik = nullptr, *qrlDataPom = nullptr, *qrlKrotn = nullptr, *qrlPodsumowanie = nullptr,
                  *qrlIlStan = nullptr, *qrlIlStanOcena = nullptr, *qrlIlStanOcenaPrzekr2 = nullptr,
                  *qrlIlStanOcenaPrzekr1 = nullptr, *qrlIlStanOcenaPrzekr0 = nullptr;

private:
    const ocenione::JednostkaGrupy& jednostka() const { return m_grupy[m_g][m_j]; }
    const ocenione::StanowiskoGrupy& stanowisko() const { return jednostka().Stanowiska[m_s]; }
    QList<QList<ocenione::JednostkaGrupy>> m_grupy; // groups 3, 2, 1
    int m_ile = 0;
    QDate m_od, m_do;
    bool m_tylkoPodsumowanie = false;
    int m_g = -1, m_j = -1, m_s = -1, m_c = -1;
};

class TfrmHistKrotnStan : public TDialogRaportu {
public:
    static constexpr int KontekstPomocy = 53120000;
    explicit TfrmHistKrotnStan(QWidget* parent = nullptr);
    ~TfrmHistKrotnStan() override;

    QLabel* lUwaga = nullptr;
    core::TBitBtnWithColor *bUstaw = nullptr, *bCsv = nullptr;
    QCheckBox* cbPodsumowanie = nullptr;
    TQRStanHistKrotn* Forma() const { return m_forma.get(); }
    registry::TModelStruktury* ModelOkresu() const { return m_model.get(); }

    // The tree of the elements existing in the period (hidden ones left out).
    void BudujDrzewoOkresu();
    void dtOdChange();
    void bUstawClick();
    void bCsvClick();
    // The codes of the element's chain in the dialog's tree, each followed by "|"; empty when the
    // tree has no such element.
    QString DajKodyNadrz(int Id) const;

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("ZestHistStanowKrotn"); }
    void UstawDrzewo() override;
    void showEvent(QShowEvent* e) override;

private:
    void przyciski(bool Wlaczone);
    std::unique_ptr<registry::TModelStruktury> m_model;
    std::unique_ptr<TQRStanHistKrotn> m_forma;
};

} // namespace kelm::reports
