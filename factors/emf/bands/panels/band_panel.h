#pragma once
// TewfrmPasmoEM: the entry form of one field band before 2001-07-23, built from the band's row of
// the table of bands (rules/em_bands.h); six of them (TewfrmEMstat ... Tewfrm03do300G) are made
// by the family registry and lend their group box to the measurement-session window. The user
// types the largest measured values; the panel shows the admissible values, the multiples and,
// where the band has one, the admissible exposure time, keeps the window's exposure time in step
// and rates the values as shown: the combined code goes to the window (for all four groups, no
// date) through the rating callback the kind stored.

#include "factors/emf/rules/em_bands.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace kelm::emf {

class TPomCzynPasmaEM;

class TewfrmPasmoEM : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9090;

    explicit TewfrmPasmoEM(const OpisPasmaEM& Opis);
    // The band's form of the run (made on first use by the family registry).
    static TewfrmPasmoEM& Forma(PasmoEM Pasmo);

    const OpisPasmaEM& Opis() const { return m_opis; }

    // Shows the measurement, takes the values to rate back from the texts shown, writes the
    // window's exposure time and rates.
    void PokazPom(const TPomCzynPasmaEM& Pom);
    // Reads the panel into the measurement: every value or, when an edit does not hold a number,
    // none (EConvertError).
    void CzytajPom(TPomCzynPasmaEM& Pom) const;
    // Rates the values last shown or entered and sends the code.
    void DajOcene();
    // The code the band's rules give for the values last shown or entered.
    int KodOceny() const;

    // Leaving the measured edit of row Wiersz: reads it (a text that is not a number shows
    // " Niepoprawna liczba !!!" and puts the focus back), refreshes the dependent edits and, where
    // the band says so, rates.
    void WyjscieZ(int Wiersz);
    // 0.3-300 GHz: a field-kind button clicked; the admissible time follows, no rating.
    void rbRodzajPolaClick();
    // 0.3-300 GHz: the field kind of a stored row (0 stationary, other non-stationary); a button
    // that was not checked runs its click handler.
    void UstawRodzajPola(int TypPola);
    // 0 stationary, 1 non-stationary, -1 none chosen.
    int RodzajPola() const;

    framework::TUstawOcenyGrup UstawOcenyGrup;

    QGroupBox* gb = nullptr;
    std::vector<QLineEdit*> EdZm, EdDop, EdKr; // per row; nullptr where the row has none
    QRadioButton *rb_ewStac = nullptr, *rb_ewNiestac = nullptr;

private:
    void zbuduj();
    // The number in the edit; none after the error box, with the focus back in the edit.
    std::optional<double> liczba(QLineEdit* Edit);
    // The admissible time derived from the values entered, in the time row's admissible edit.
    void przeliczCzasDop();
    int wierszCzasu() const;
    void czasDoOkna(const QString& Tekst);

    const OpisPasmaEM& m_opis;
    std::array<float, kWielkosciPasmaEM> m_w{}; // the values to rate
};

} // namespace kelm::emf
