#pragma once
// TfrmCzPrawd: the entry panel of a probability-index hazard, lent to the measurement-session
// window as its one group box. One class serves the five hazards; each builds it from the panel
// part of its descriptor row (OpisPaneluPrawd) and registers it under its form class name
// (TfrmCzMech, TfrmCzPolicja, TfrmCzWybuch, TfrmCzPradNis, TfrmCzPradWys).
//
// The index is typed in ePrawdZmierz (column "Wyliczona"; "Maksymalna" shows 1.0). Leaving it, a
// click on a severity button and every fill of the panel rate the index as shown against the
// panel's P1 and P2 and hand the code of all four worker groups to the session window's rating
// callback, with the next-test date for the electric current.

#include "core/delphi.h"
#include "factors/electrical/rules/probability_rating.h"
#include "framework/factor_kind.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelm::electrical {

class TPomPrawd;

// The panel part of a hazard's descriptor row.
struct OpisPaneluPrawd {
    QString Forma;      // the form class, the name it is registered under ("TfrmCzMech")
    QString Ramka;      // the group box ("gbPomCzMech")
    QString TytulRamki; // its design caption (replaced by the factor's name when lent)
    QString Wiersz;     // the caption of the index row
    // The rating row of a hazard without severity buttons (explosion, current).
    WierszOcenyPrawd Ocena = WierszOcenyPrawd::Wybuch;
    bool Ciezkosc = false;      // the three severity buttons (mechanical, special)
    bool Opis = false;          // "Uszczegółowienie czynnika :" (special)
    bool CzasPrac = false;      // "Łączny czas wykonywanych prac [godz.]" (explosion)
    bool TerminBadania = false; // the rating carries the next-test date (electric current)
};

class TfrmCzPrawd : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCzPrawd(const OpisPaneluPrawd& Opis);
    ~TfrmCzPrawd() override;

    const OpisPaneluPrawd& Opis() const { return m_opis; }

    // Fills the panel from the measurement (the index and the time as FormatujLiczbe shows them,
    // the severity; a severity other than 1, 2, 3 checks no button), takes its P1 and P2, then
    // rates as on leaving the index.
    void Pokaz(TPomPrawd& Pom);
    // Reads the panel back: every text is converted first (a text that is not a number raises the
    // conversion error and nothing changes), then the values are stored in the measurement; the
    // severity is left as it was when no button is checked.
    void Czytaj(TPomPrawd& Pom) const;
    // The rating of the index as shown; a text that is not a number raises the conversion error
    // and reports nothing.
    void DajOcene();
    void ePrawdZmierzExit() { DajOcene(); }
    void rbMaleNastClick() { DajOcene(); }
    void rbSrednieNastClick() { DajOcene(); }
    void rbDuzeNastClick() { DajOcene(); }
    // The next-test date the rating of the electric current passes on (0: none).
    void UstawTerminBad(core::TDateTime Data) { m_terminBad = Data; }
    core::TDateTime TerminBad() const { return m_terminBad; }
    // The severity stays choosable on a locked page.
    void OdblokujCiezkosc();
    // The severity the buttons give: 1, 2, 3 by the last checked button, 0 when none is checked.
    int CiezkoscZPrzyciskow() const;

    // The session window's rating callback (PrzekazOceneMech, PrzekazOcenePol, ...).
    framework::TUstawOcenyGrup PrzekazOcene;
    // The thresholds of the measurement shown (single precision).
    float P1 = 0.0f;
    float P2 = 0.0f;

    QGroupBox* gb = nullptr;
    QLineEdit* ePrawdZmierz = nullptr;
    QLineEdit* ePrawdMaks = nullptr;
    QLabel* lCiezkNastep = nullptr;
    QRadioButton *rbMaleNast = nullptr, *rbSrednieNast = nullptr, *rbDuzeNast = nullptr;
    QLabel* lDuzeNast = nullptr;
    QLabel* lUszCzynn = nullptr;
    QLineEdit* eSumCzasPrac = nullptr;

private:
    OpisPaneluPrawd m_opis;
    core::TDateTime m_terminBad = 0;
};

} // namespace kelm::electrical
