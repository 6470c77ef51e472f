#pragma once
// TvofrmPromWidz: the visible radiation entry form. It is never shown itself: the visible kind
// lends gbPromWidz to the measurement-session window. The panel shows one measurement: times,
// angular sizes and measured values of the photochemical and the (optional) thermal hazard of the
// retina go into it as they are left; the limits, multiples and the rating of all four worker
// groups follow. "Szacowanie ryzyka" (variant 1 only) runs the outside estimator for it.

#include "framework/factor_kind.h"

#include <QGroupBox>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::radiation {

class TPomCzynPromWidz;

class TvofrmPromWidz : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9160;

    TvofrmPromWidz();
    // The form of the run (made on first use by the family registry).
    static TvofrmPromWidz& Forma();

    // Binds the measurement, fills the panel and rates it.
    void PokazPom(TPomCzynPromWidz& Pom);
    // No measurement is bound (a new session is opened).
    void Odlacz() { Pomiar = nullptr; }
    // Hides the thermal edits of a measurement without thermal data.
    void AblePola();
    // The one code of both hazards to the callback, for all four groups.
    void DajOcene();

    void eTExit();
    void eWymiarZrFExit();
    void eWartZmExit();
    void eTiExit();
    void eWymiarZrTExit();
    void eWartZmLsExit();
    void cbZagrTermClick();
    // Stores the measurement, runs the estimator, takes over what it stored and ends the
    // session window as its OK does.
    void btSzacRyzWClick();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynPromWidz* Pomiar = nullptr;

    QGroupBox* gbPromWidz = nullptr;
    QLineEdit *eT = nullptr, *eWymiarZrF = nullptr, *eWartZm = nullptr, *eWartZmDop = nullptr,
              *eKrWartZm = nullptr;
    QLabel *lParJedn = nullptr, *lParJedn2 = nullptr;
    QCheckBox* cbZagrTerm = nullptr;
    QLineEdit *eTi = nullptr, *eWymiarZrT = nullptr, *eWartZmLs = nullptr, *eWartDopLs = nullptr,
              *eKrWartLs = nullptr;
    core::TBitBtnWithColor* btSzacRyzW = nullptr;

private:
    // A value left in an edit: refused, or taken into Pole (dropping an estimate it changes).
    bool wez(QLineEdit* Edit, float& Pole);
    void pokazTermiczne(bool Widoczne);
    void przeliczFotochem();
};

} // namespace kelm::radiation
