#pragma once
// The version-2 measurement-card editors of illuminance (TEdLighNForm_01: card POSWNATZ, room
// rows POSWNP_01, readings POSWNPP_01) and uniformity of illuminance (TEdLighR1Form: card
// POSWROWN, room rows POSWRP_01, readings POSWRPP_01). The user lists the room, zone, task or
// activity types (chosen in the room-type dialog on a double click) and under each type the
// readings, each on a plane 1 to 10 and in the task area ("zadania") or the surroundings; after
// every change the card takes the type and plane with the worst conditions, shows that type's
// per-plane values (the worst pair in red) and stores the worst case (rules/lighting_cards.h).

#include "framework/card_editor.h"

#include <array>

class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace kelm::lighting {

class PolaKartyOsw;
class WierszePomieszczenOsw;
struct ZapamietanyOdczyt;

class TEdLighPomieszczeniaV2 : public framework::TBaseForm {
    Q_OBJECT
public:
    void ObliczKarte() override;
    // Keeps the room row and computes the card.
    void ObliczDaneSzcz() override;
    // A card whose detail data was never computed starts from a cleared result; the card is
    // computed once.
    void FormShow() override;
    void PTblAfterDelete() override;

    // The room-type dialog for the current room row (a new row when there is none).
    void DBGrid1DblClick();

    QWidget* pGora = nullptr;
    QTableView* DBGrid1 = nullptr; // room/task types
    QTableView* DBGrid2 = nullptr; // readings of the current type
    std::array<QLabel*, 10> Zadanie{}, Otoczenie{};
    QLineEdit* dbeNazwaPom = nullptr; // the worst type
    QLineEdit* dbeWynikZad = nullptr;
    QLineEdit* dbeWynikOt = nullptr;
    QWidget* pCNP = nullptr;
    QLineEdit* dbeNiepewnosc = nullptr;

protected:
    TEdLighPomieszczeniaV2(bool Rownomiernosc, QWidget* parent);
    ~TEdLighPomieszczeniaV2() override;

private:
    void oblicz();
    ZapamietanyOdczyt& zapamietany() const;
    void odswiez();

    bool m_rownomiernosc;
    int m_nastepnyOdczyt = 1;
    QString m_nazwaPom; // the uniformity card's worst type (not stored)
    PolaKartyOsw* m_pola = nullptr;
    WierszePomieszczenOsw* m_wiersze = nullptr;
};

class TEdLighNForm_01 : public TEdLighPomieszczeniaV2 {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050701;
    explicit TEdLighNForm_01(QWidget* parent = nullptr) : TEdLighPomieszczeniaV2(false, parent) {}
};

class TEdLighR1Form : public TEdLighPomieszczeniaV2 {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33051001;
    explicit TEdLighR1Form(QWidget* parent = nullptr) : TEdLighPomieszczeniaV2(true, parent) {}
};

} // namespace kelm::lighting
