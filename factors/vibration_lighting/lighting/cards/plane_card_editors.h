#pragma once
// The version-1 measurement-card editors of illuminance (TEdLighNForm: card POSWNATZ, readings
// POSWNP) and uniformity of illuminance (TEdLighRForm: card POSWROWN, readings POSWRP). The user
// lists the readings, each on a measuring plane 1 to 10; after every change the card takes the
// plane with the worst mean illuminance (or the worst uniformity), shows the value of every
// plane (the worst in red) and stores the worst plane's value, number and name
// (rules/lighting_cards.h).

#include "framework/card_editor.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::lighting {

struct ZapamietanyOdczyt;

class TEdLighPlaszczyznyV1 : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;

    void ObliczKarte() override;
    // A card whose detail data was never computed starts from a result of 0; the card is
    // computed once.
    void FormShow() override;

    // The plane and plane name of the last reading the calculation read and the plane number
    // last accepted are kept per editor class for the whole run of the program (new readings
    // start from them; card_support.h). Forgets them for every lighting editor.
    static void ResetZapamietanych();

    QTableView* DBGrid1 = nullptr;
    QLineEdit* dbeWynik = nullptr; // the stored result of the card
    std::array<QLabel*, 10> Plaszczyzny{};

protected:
    TEdLighPlaszczyznyV1(bool Rownomiernosc, QWidget* parent);
    ~TEdLighPlaszczyznyV1() override;

private:
    ZapamietanyOdczyt& zapamietane() const;
    QString poleWyniku() const;

    bool m_rownomiernosc;
    std::unique_ptr<db::DatasetModel> m_model;
};

class TEdLighNForm : public TEdLighPlaszczyznyV1 {
    Q_OBJECT
public:
    explicit TEdLighNForm(QWidget* parent = nullptr) : TEdLighPlaszczyznyV1(false, parent) {}
};

class TEdLighRForm : public TEdLighPlaszczyznyV1 {
    Q_OBJECT
public:
    explicit TEdLighRForm(QWidget* parent = nullptr) : TEdLighPlaszczyznyV1(true, parent) {}
};

} // namespace kelm::lighting
