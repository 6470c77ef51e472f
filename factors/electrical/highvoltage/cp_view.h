#pragma once
// TfrmTabPc, "Tablica określająca prawdopodobieństwo wystąpienia zagrożenia elektrycznego": the
// C/P table of a workstation kind and device group, in which the user marks (dragging, or Shift
// with the arrows or a click) the region that applies to a device. For a device chosen in the
// input window the view shows the device's stored snapshot and region when it has one, and "Ok"
// stores the region (a single cell: the whole table) and the snapshot in the device; for an
// available group (mode -1) the view only shows the table: no region can be marked (the hint to
// mark one is hidden), the whole table counts and nothing is stored. RoboczaTabCP is the
// high-voltage windows' working table: the input window reads its whole-table value.

#include "factors/electrical/highvoltage/sources.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

class TfrmTabPc : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031501;
    static inline const QString kPodpowiedz = QStringLiteral(
        "Zaznacz odpowiedni obszar w tabelce C/P -  wciśnij  lewy przycisk myszki i przeciągnij");

    explicit TfrmTabPc(QWidget* parent = nullptr);
    ~TfrmTabPc() override;
    static TfrmTabPc& Forma();

    // Shows the table of kind NrStan and group NrUrz for the device Urz (mode: the source's id) or
    // for an available group (mode -1, Urz nullptr); Pc of the marked region after "Ok" (-1 when
    // it holds no value), -1 after "Anuluj".
    float WykonajForm(db::Transaction& Tr, int NrStan, int NrUrz, int Tryb, TGrupUrz* Urz,
                      const QString& NazwaUrz);
    // Loads RoboczaTabCP and the grid: the device's snapshot when it has a region, otherwise the
    // stored table; the region is reset (the device's when its snapshot is shown).
    void WypTab(db::Transaction& Tr, int NrStan, int NrUrz, int Tryb, const TGrupUrz* Urz,
                const QString& NazwaUrz);
    void WczytTabCP(db::Transaction& Tr, int NrStan, int NrUrz);
    float ObliczPc() const;

    TabelaCP RoboczaTabCP = PustaTabelaCP();
    ObszarCP Obszar;
    int Tryb = -1;

    QLineEdit* eNazwaUrz = nullptr;
    QLabel* lPodpowiedz = nullptr;
    QTableWidget* strGrTabPC = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr;

private:
    void bOkClick();
    void ZaznaczObszar();
    TGrupUrz* m_urz = nullptr;
};

} // namespace kelm::electrical
