#pragma once
// TfrmTaby: the own factors' data tab, never shown itself. Its group boxes are the entry panels
// of three own-factor methods lent to the measurement-session window: the five-step method
// (gbPom5Krok), the measured parameters with NDS/NDN limits (gbPomNDN_1 the measured values,
// gbPomNDN_2 and gbPomNDN_3 the multiples of the four worker groups) and the criteria method
// (gbPomCzKryt). What is entered becomes the risk codes of the worker groups, handed to the
// window through one rating callback (rules/own_ratings.h). One form for the run, owned by the
// family registry.

#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace kelm::own {

class TPomCzynnikNDN;

// Whether the identifier is an own factor's (the kinds of this tab serve no other).
inline bool JestCzynnikWlasny(int Id) {
    return Id >= framework::kOwnFactorIds.from && Id <= framework::kOwnFactorIds.to;
}

class TfrmTaby : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 11900;

    TfrmTaby();
    // The program's form (made on first use by the family registry).
    static TfrmTaby& Forma();

    // The five-step rating of the two lists.
    void DajOcene5Krok();
    // The group ratings of the parameters shown.
    void DajOceneNDN();
    // The criteria rating of the index and the consequences; an index that is no number is
    // refused with a message and nothing is rated.
    void DajOceneKryt();

    // Binds the measurement and fills the three NDS/NDN grids from its parameters, then rates.
    void PokazNDN(TPomCzynnikNDN& Pom);
    // The measured values of the grid into the measurement's parameters (a cell that is no
    // number is not taken).
    void CzytajNDN(TPomCzynnikNDN& Pom) const;
    // No measurement is bound (a new session is opened).
    void Odlacz() {
        Pomiar = nullptr;
        Pokazany = nullptr;
    }
    // A measured value was typed: every value taken (an empty cell becomes "0.0"), the multiples
    // written and the ratings given. A value that is no number is refused with a message and the
    // values and ratings stay as they were.
    void sgPom_1Exit();

    framework::TUstawOcenyGrup PrzekazOceneTaby;
    // The probability-index thresholds of the criteria factor shown.
    float ProgP1 = 0, ProgP2 = 0;
    TPomCzynnikNDN* Pomiar = nullptr;
    // The five-step or criteria measurement the panels show (compared only, never used).
    const framework::TGenPomCzynnika* Pokazany = nullptr;

    QGroupBox *gbPom5Krok = nullptr, *gbPomNDN_1 = nullptr, *gbPomNDN_2 = nullptr, *gbPomNDN_3 = nullptr,
              *gbPomCzKryt = nullptr;
    QComboBox *cbPrawd = nullptr, *cbCiezk = nullptr;
    QTableWidget *sgPom_1 = nullptr, *sgPom_2 = nullptr, *sgPom_3 = nullptr;
    QLineEdit *ePrawdZmierz = nullptr, *ePrawdMaks = nullptr;
    QRadioButton *rbMaleNast = nullptr, *rbSrednieNast = nullptr, *rbDuzeNast = nullptr;
    QLabel *lDuzeNast = nullptr, *lCiezkNastep = nullptr;

private:
    void zbuduj5Krok();
    void zbudujNDN();
    void zbudujKryt();
    // The multiple cells of a parameter's row.
    void pokazKrotnosci(int Wiersz);
    void ustawRozmiary(int LiczbaParam);
    bool m_wypelnianie = false;
};

} // namespace kelm::own
