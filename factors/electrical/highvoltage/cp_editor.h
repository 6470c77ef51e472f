#pragma once
// TfrmTworzTabCP, "Tworzenie tablic C/P": the C/P tables of high voltage (DTabCPPradWys) for a
// pair of a workstation kind (by its ID) and a device group. Tables delivered with the database
// (TypCP 0) are only shown; tables made here (TypCP 1), or a pair without a table, can be edited,
// saved (six rows in one transaction) and deleted. Storing needs the full right on the
// administrative settings; anyone else sees the tables read-only. Opened from the administration
// menu's "Definiowanie nowych tablic C/P" under the function lock 32.

#include "factors/electrical/rules/high_voltage.h"

#include <QDialog>

class QListWidget;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The editor, made on first use, and the administration menu's button.
void registerCpEditor(framework::FamilyRegistry& R);

class TfrmTworzTabCP : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61060000;

    explicit TfrmTworzTabCP(QWidget* parent = nullptr);
    ~TfrmTworzTabCP() override;
    static TfrmTworzTabCP& Forma();

    // Fills the two lists (the chosen kind and group stay chosen) and shows the window modally.
    void WykonajForm();
    // Clears the grid and loads the pair's table.
    void WypTab(int IdStan, int IdGrUrz);
    void WczytTabCP(int IdStan, int IdGrUrz);
    // The grid into the working table ("-" and empty cells -1).
    void GetPc();
    void bZapiszClick();
    void bUsunClick();

    int NrStan = 0;  // the chosen kind's ID, 0 none
    int IdGrUrz = 0; // the chosen group, 0 none
    int TypCP = 1;
    TabelaCP Tablica = PustaTabelaCP();

    QSplitter* Splitter = nullptr;
    QWidget* pLewy = nullptr;
    QListWidget *lbStanZaw = nullptr, *lbDosGrUrz = nullptr;
    QTableWidget* strGrTabPC = nullptr;
    core::TBitBtnWithColor *bZamknij = nullptr, *bZapisz = nullptr, *bUsun = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Wybrano();
    void UstawEdycje();
    void KomorkaZmieniona(QTableWidgetItem* Pole);
    bool m_pelnePrawo = false;
};

} // namespace kelm::electrical
