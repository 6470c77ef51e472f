#pragma once
// TEdWybuchForm: the card of the explosion and fire hazard (4000, card PCzWybuch, rows PWybuchP):
// the activities of the dictionary the worker performs, each with its index p copied when picked
// and the hours spent on it; the card's final index is their time-weighted mean
// (rules/explosion.h). TPickCzynnoscForm lists the activities; its "Dodaj" opens the activity
// dictionary.

#include "framework/card_editor.h"

#include <memory>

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

class TPickCzynnoscForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031602;
    explicit TPickCzynnoscForm(QWidget* parent = nullptr);
    ~TPickCzynnoscForm() override;
    // The program's picker (made on first use).
    static TPickCzynnoscForm& Forma();

    // Every activity, ordered by name, shown modally over Okno: 1 after "Ok" on an activity, 2
    // otherwise.
    int WykonajForm(QWidget* Okno = nullptr);
    int DajIdCzynnosci() const;
    QString DajNazweCzynnosci() const;
    float DajPrawdNast() const;
    // "Dodaj": the activity dictionary, then the list again.
    void bDodajClick();

    db::Dataset Czynnosci;
    QTableView* DBGrid1 = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bRezygnuj = nullptr, *bDodaj = nullptr;

private:
    void otworz();
    std::unique_ptr<db::DatasetModel> m_model;
    int m_wynik = 2;
};

class TEdWybuchForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031602;
    explicit TEdWybuchForm(QWidget* parent = nullptr);
    ~TEdWybuchForm() override;

    void FormShow() override;
    // PRAWDKONC and SUMCZASPRAC from the rows' hours; unchanged when the hours sum to 0.
    void ObliczKarte() override;
    // The double click of the grid: an activity of the dictionary replaces the current row's or
    // comes as a new row, unless its name is on the card already. Only with the full right.
    void WybierzCzynnosc();

    QTableView* DBGridPTop = nullptr;
    QLineEdit *dbePRAWDKONC = nullptr, *dbeSUMCZASPRAC = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ustawFormaty();
    std::unique_ptr<db::DatasetModel> m_model;
};

void registerPickCzynnosc(framework::FamilyRegistry& R);

} // namespace kelm::electrical
