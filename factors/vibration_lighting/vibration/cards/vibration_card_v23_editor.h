#pragma once
// The later vibration card editors on the rows PDRGOP01 / PDRGKP01 (effective accelerations on X,
// Y, Z and the time of each activity): whole-body version 2 TEdVibOForm01 and hand-transmitted
// version 2 TEdVibKForm01 on the vector sum, whole-body version 3 TEdVibOForm02 per axis. The
// card keeps the 8-hour or the short-exposure result, whichever is the more severe
// (rules/vibration_card_v23.h). The calculation run when the window is shown only sets the result
// label, so that a card opened and closed unchanged keeps what it stores.

#include "factors/vibration_lighting/vibration/cards/vibration_card_editor.h"

#include <array>

class QLabel;
class QWidget;

namespace kelm::vibration {

class TEdVibV23Form : public TEdVibForm {
    Q_OBJECT
public:
    void ObliczKarte() override;
    void FormShow() override;
    // Leaving the uncertainty box: false (with the message, focus back) when its text is no
    // number; otherwise the card's CNP takes it.
    bool dbeNPExit();

    // ---- components
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QLabel* lWynik = nullptr;        // what the result is
    QLineEdit* dbeWynik = nullptr;   // the result PRZYSPDRGO01 / PRZYSPDRGK01
    QWidget* pCNP = nullptr;         // the uncertainty panel (whole-body version 3, hand-transmitted)
    QLineEdit* dbeNP = nullptr;      // CNP
    std::array<QLabel*, 3> lEq{};    // version 3: lXeq, lYeq, lZeq
    std::array<QLabel*, 3> lMax{};   // version 3: lXmax, lYmax, lZmax
    bool PierwszeObliczenie = false; // the next calculation only sets the result label

protected:
    TEdVibV23Form(Drgania Czynnik, int Wersja, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zbuduj();
    // The stored uncertainty in dbeNP unless it is being typed.
    void pokazNiepewnosc();
    bool wersja3() const { return m_wersja == 3; }
    int m_wersja;
};

// Whole-body vibration, card version 2.
class TEdVibOForm01 : public TEdVibV23Form {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdVibOForm01(QWidget* parent = nullptr) : TEdVibV23Form(Drgania::Ogolne, 2, parent) {}
};

// Whole-body vibration, card version 3.
class TEdVibOForm02 : public TEdVibV23Form {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030401;
    explicit TEdVibOForm02(QWidget* parent = nullptr) : TEdVibV23Form(Drgania::Ogolne, 3, parent) {}
};

// Hand-transmitted vibration, card version 2.
class TEdVibKForm01 : public TEdVibV23Form {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030501;
    explicit TEdVibKForm01(QWidget* parent = nullptr) : TEdVibV23Form(Drgania::Miejscowe, 2, parent) {}
};

} // namespace kelm::vibration
