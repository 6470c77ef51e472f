#pragma once
// TfrmZespolOcen: "Zespół oceniający", the two lists behind the assessment team of the risk
// cards - the persons (OZESPOCEN) and their functions (OZESPOCENFUNKCJE), kept for the whole
// database. Both are edited in the window and stored together by "Ok" in one transaction; only a
// user with the full right to the workstations' factors may change them.

#include <QDialog>
#include <QList>
#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <memory>

class QTabWidget;
class QTableView;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Dataset;
class DatasetModel;
} // namespace kelm::db

namespace kelm::cards {

struct rZespol;

// sbZespol: the assessment-team panel of the card print dialog - one row per person of the team
// list, ticked, with the person's name (editable for the print) and a choice of function.
class TPanelZespolu : public QScrollArea {
    Q_OBJECT
public:
    explicit TPanelZespolu(QWidget* parent = nullptr);

    // Rebuilds the rows from the two lists, reading the lists first when they are empty.
    void UtworzPanelZespolu();
    // The ticked rows with the texts that stand in their fields.
    QList<rZespol> Zaznaczeni() const;

    // The persons ordered by name and the functions ordered by their order number.
    QStringList ListaOsob, ListaFunkcji;

private:
    void UsunPanelZespolu();
    QWidget* m_wiersze = nullptr;
};

class TfrmZespolOcen : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZespolOcen(QWidget* parent = nullptr);
    ~TfrmZespolOcen() override;

    // Opens both lists and shows the window modally; whatever the ending, PoZamknieciu runs after.
    void WykonajForm();
    // Reads both lists (the first half of WykonajForm).
    void Otworz();
    // "Ok": checks the order numbers, stores both lists; false when the window stays open.
    bool bOkClick();
    // "Anuluj" and the close box: asks when there are changes; false when the window stays open.
    bool bAnulujClick();
    // Whether the function list holds an order number twice (false then).
    bool SprawdzLP() const;
    // A new row of the list at its end (what the grid's keys do for a user).
    void DodajWiersz(db::Dataset& Lista);
    // Deletes the current row (the grid's Ctrl+Del asks first).
    void UsunWiersz(db::Dataset& Lista);
    // Whether the window may change the lists.
    bool Edycja() const { return m_edycja; }

    std::unique_ptr<db::Dataset> tblOsoby, tblFunkcje;
    QTabWidget* pcZespol = nullptr;
    QTableView *dbgOsoby = nullptr, *dbgFunkcje = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr;
    // Run after every close (the print dialog rebuilds its team panel).
    std::function<void()> PoZamknieciu;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void zamknij();
    bool zmiany() const;
    std::unique_ptr<db::DatasetModel> m_osoby, m_funkcje;
    int m_nastepneId = 1;
    bool m_edycja = false;
};

// The window, made on first use over Rodzic and reused.
TfrmZespolOcen& DajFrmZespolOcen(QWidget* Rodzic);

} // namespace kelm::cards
