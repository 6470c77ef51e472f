#pragma once
// TfrmKrytMech "Dodawanie czynników mechanicznych, przypisywanie kryteriów do czynników
// mechanicznych": the mechanical factors with their criteria. With the full right RWlasneKRT an
// administrator adds, renames and deletes own factors (2100..2199) and adds, changes and deletes
// own criteria of any mechanical factor; with the read-only right the window only shows them.
// TfrmDefMech edits one criterion (mode 1) or one factor (mode 2). The administration menu opens
// the window under its function lock (criteria_store.h does the writing).

#include "platform/db/dataset.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QTableView;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class DatasetModel;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

class TfrmDefMech;

class TfrmKrytMech : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61030100;
    // Item data of the factor list: the identifier, the stored name and the supplement.
    static constexpr int RolaId = Qt::UserRole, RolaNazwa = Qt::UserRole + 1, RolaUzup = Qt::UserRole + 2;

    explicit TfrmKrytMech(QWidget* parent = nullptr);
    ~TfrmKrytMech() override;
    // The program's window (made on first use).
    static TfrmKrytMech& Forma();

    // Loads the factors, selects the first, shows its criteria and the window (modally). Without
    // any right on own mechanical factors nothing opens.
    void WykonajForm();
    void WypelnijListe();
    // The criteria of the selected factor; the factor's buttons by its identifier.
    void PokazKryteria();
    int WybranyCzynnik() const; // 0 without a selection

    void bDodajCzClick();
    void bModyfikujCzClick();
    void bUsunCzClick();
    void bDodajKrClick();
    void bUsunKrClick();
    void DBGrid1DblClick();

    // After the dialog's "Ok": the list item of a new or renamed factor, and the criteria again.
    void CzynnikZapisany(int Id, const QString& Pelna, const QString& Uzup, bool Nowy);

    bool Pelne() const { return m_pelne; }

    QListWidget* lbCzynnMech = nullptr;
    core::TBitBtnWithColor *bDodajCz = nullptr, *bModyfikujCz = nullptr, *bUsunCz = nullptr;
    QTableView* DBGrid1 = nullptr;
    core::TBitBtnWithColor *bDodajKr = nullptr, *bUsunKr = nullptr, *bZamknij = nullptr;
    QMenu* PopupMenu1 = nullptr;
    db::Dataset Kryteria;

private:
    TfrmDefMech& dialog();
    void ustawPrzyciski();
    QWidget* m_gora = nullptr;
    std::unique_ptr<db::DatasetModel> m_model;
    TfrmDefMech* m_dialog = nullptr;
    bool m_pelne = false;
};

class TfrmDefMech : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61030100;
    enum Tryb { Kryterium = 1, Czynnik = 2 };
    enum Akcja { Nowy = 1, Modyfikacja = 2 };

    explicit TfrmDefMech(TfrmKrytMech* Okno);

    // Shows the dialog for a criterion or a factor, new or to be changed; "Ok" writes and
    // refreshes the window. True when written.
    bool WykonajForm(int Tryb, int Akcja);

    QLabel* lNazwa = nullptr;
    QPlainTextEdit* mNazwa = nullptr; // criterion name
    QLineEdit* eNazwa = nullptr;      // factor name
    QLabel* lWaga = nullptr;
    QComboBox* cbWaga = nullptr;
    QLabel* lUzup = nullptr;
    QLineEdit* eUzup = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr;

protected:
    void accept() override;

private:
    bool zapisz();
    TfrmKrytMech* m_okno;
    int m_tryb = Kryterium, m_akcja = Nowy;
    int m_idCzynn = 0, m_idKryterium = 0;
};

// The window as the administration menu's "Dodawanie własnych czynników mechanicznych".
void registerMechCriteriaWindow(framework::FamilyRegistry& R);

} // namespace kelm::electrical
