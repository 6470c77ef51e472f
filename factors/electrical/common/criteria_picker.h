#pragma once
// TPickKryteriaForm: the list of a factor's criteria a criteria card picks from - the mechanical
// factors' KWMECH rows (TPickMechPPForm) or the special factors' KWOper rows of the factor's
// criterion types (TPickPolicjaPPForm). "Akceptuj" answers 1 and leaves the chosen row for the
// Daj... calls, "Rezygnuj" and the close box 2. The pop-up "Lista kryteriów" shows the names.

#include "platform/db/dataset.h"

#include <QDialog>
#include <memory>

class QMenu;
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

// The read-only grid of a factor's criteria that the pickers and the dictionary of mechanical
// criteria show: IDKRYTERIUM, KRYTERIUM, WAGA and RODZKRYT of Kryteria in the columns "Nazwa
// kryterium", "Waga" and "Rodzaj" ("z listy", "własne"), and the grid's pop-up menu "Lista
// kryteriów", which lists the names in a window captioned TytulListy. Returns the grid's model.
std::unique_ptr<db::DatasetModel> SiatkaKryteriow(QWidget* Okno, QTableView* Siatka, db::Dataset& Kryteria,
                                                  QMenu*& Menu, const QString& TytulListy);

class TPickKryteriaForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9120;

    // Sql: the factor's criteria (IDKRYTERIUM, KRYTERIUM, WAGA, ..., RODZKRYT) with the parameter
    // :IdCzynn; TytulListy: the caption of the window "Lista kryteriów" opens.
    TPickKryteriaForm(const QString& Nazwa, const QString& Tytul, QString Sql, const QString& TytulListy,
                      QWidget* parent = nullptr);
    ~TPickKryteriaForm() override;

    // Shows the criteria of the factor modally over Okno (which gets the focus back when the
    // picker closes): 1 after "Akceptuj" on a criterion, 2 otherwise.
    int WykonajForm(int IdCzynn, QWidget* Okno = nullptr);
    QString DajKryterium() const;
    int DajWage() const;
    int DajRodzKryt() const;
    int DajIdKryterium() const;
    int DajNrTypKryt() const; // the special list only

    db::Dataset Kryteria;
    // A list without the kinds of its criteria (the column "Rodzaj" hidden).
    bool BezRodzaju = false;
    QTableView* DBGrid1 = nullptr;
    core::TBitBtnWithColor* bAkceptuj = nullptr;
    core::TBitBtnWithColor* bRezygnuj = nullptr;
    QMenu* PopupMenu1 = nullptr;

private:
    QString m_sql;
    std::unique_ptr<db::DatasetModel> m_model;
    int m_wynik = 2;
};

class TPickMechPPForm : public TPickKryteriaForm {
public:
    explicit TPickMechPPForm(QWidget* parent = nullptr);
    // The program's picker (made on first use).
    static TPickMechPPForm& Forma();
};

// The explosion criteria of KWWYBUCH (the activities of the explosion and fire hazard).
class TPickWybuchPPForm : public TPickKryteriaForm {
public:
    explicit TPickWybuchPPForm(QWidget* parent = nullptr);
    static TPickWybuchPPForm& Forma();
};

class TPickPolicjaPPForm : public TPickKryteriaForm {
public:
    explicit TPickPolicjaPPForm(QWidget* parent = nullptr);
    static TPickPolicjaPPForm& Forma();
};

// The pickers as forms of the program (made on first use, gone before Qt).
void registerPickMech(framework::FamilyRegistry& R);
void registerPickPolicja(framework::FamilyRegistry& R);
void registerPickWybuch(framework::FamilyRegistry& R);

} // namespace kelm::electrical
