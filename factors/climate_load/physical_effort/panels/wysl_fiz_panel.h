#pragma once
// ThofrmWyslFiz: the entry panel of physical effort (gbWyslFiz with the benefits gbSwiad), lent to
// the measurement-session window. The form is never shown itself; the family registry owns it.
// It keeps the measurement shown: the measured values typed and the juvenile categories clicked
// go into it at once, followed by the multiples, the codes of the worker groups and the
// prophylactic benefits (rules/physical_effort.h).

#include "factors/climate_load/rules/physical_effort.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::climate_load {

class TPomCzynWyslFiz;

class ThofrmWyslFiz : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 11100;

    ThofrmWyslFiz();
    // The form of the run (made on first use by the family registry).
    static ThofrmWyslFiz& Forma();

    // OdswiezForm: binds the measurement, brings its groups in line with the session window's
    // counts of employed persons (the limits follow a change), and shows everything.
    void PokazPom(TPomCzynWyslFiz& Pom);
    // No measurement is bound (a new session is opened).
    void Odlacz() { Pomiar = nullptr; }
    // The enabling rule of the measured edits, their multiples and the juvenile boxes.
    void UstawDostepnosc();
    // After the page was made read-only: the benefit labels, and with juveniles employed the
    // juvenile boxes, are enabled again.
    void PoZablokowaniu();

    void eWartZmNa8hExit();
    void eWartZmNaMinExit();
    void eWartZmNa6hExit();
    void cbMlodocianiClick(int Indeks);
    // The codes of the four groups to the callback.
    void OcenRyzyko();
    // The benefits from the shift expenditure typed.
    void PokazSwiadczenia();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynWyslFiz* Pomiar = nullptr;

    QGroupBox* gbWyslFiz = nullptr;
    QLineEdit *eWartZmNa8h = nullptr, *eWartZmNaMin = nullptr, *eWartZmNa6h = nullptr;
    QLineEdit *eKrotnNa8h = nullptr, *eKrotnNaMin = nullptr, *eKrotnNa6h = nullptr;
    QLineEdit *eWartDopNa8hMez = nullptr, *eWartDopNa8hKob = nullptr, *eWartDopNa8hCiez = nullptr;
    QLineEdit *eWartDopNaMinMez = nullptr, *eWartDopNaMinKob = nullptr, *eWartDopNaMinCiez = nullptr;
    QLineEdit *eWartDopNaMinCh18 = nullptr, *eWartDopNaMinDz18 = nullptr, *eWartDopNaMinCh16 = nullptr,
              *eWartDopNaMinDz16 = nullptr;
    QLineEdit *eWartDopNa6hCh18 = nullptr, *eWartDopNa6hDz18 = nullptr, *eWartDopNa6hCh16 = nullptr,
              *eWartDopNa6hDz16 = nullptr;
    QCheckBox *cbChlpc18 = nullptr, *cbDziewcz18 = nullptr, *cbChlpc16 = nullptr, *cbDziewcz16 = nullptr;

    QGroupBox* gbSwiad = nullptr;
    QLabel *lMezczyzni = nullptr, *lKobiety = nullptr, *lMikroM = nullptr, *lMikroK = nullptr,
           *lRozp = nullptr;

private:
    std::array<QCheckBox*, 4> mlodociani() const { return {cbChlpc18, cbDziewcz18, cbChlpc16, cbDziewcz16}; }
    void pokazMlodocianych();
    void pokazLimity();
    void pokazKrotnosci();
    // Whether the session window counts employed juveniles.
    static bool mlodocianiZatrudnieni();
};

} // namespace kelm::climate_load
