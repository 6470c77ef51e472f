#pragma once
// ThofrmPromNadfiol: the ultraviolet entry form. It is never shown itself: the ultraviolet kind
// lends gbPromNadfiol (card version 1) or gbPromNadfiol01 (version 2) to the measurement-session
// window. The panel shows one measurement; the measured exposures go into it as they are left,
// the limits and multiples (version 2 also for pregnant women) and the four groups' ratings
// follow. "Szacowanie ryzyka" runs the outside estimator for it.

#include "framework/factor_kind.h"

#include <QGroupBox>
#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::radiation {

class TPomCzynPromNadfiol;

class ThofrmPromNadfiol : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9060;

    ThofrmPromNadfiol();
    // The form of the run (made on first use by the family registry).
    static ThofrmPromNadfiol& Forma();

    // Binds the measurement, fills the panel of its version and rates it.
    void PokazPom(TPomCzynPromNadfiol& Pom);
    void Odlacz() { Pomiar = nullptr; }
    // The four groups' ratings to the callback.
    void DajOcene();

    void cbEkspPowtClick();
    void eWartZmNaprKonExit();
    void eWartZmNaprErytExit();
    void eWartPorNaprSk_tExit();
    void eWartPorNaprSk_rExit();
    void eWartPorNaprSkExit();
    void eWartPorNaprUVAExit();
    // Stores the measurement, runs the estimator and shows what it stored.
    void bSzacRyzClick();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynPromNadfiol* Pomiar = nullptr;

    QGroupBox* gbPromNadfiol = nullptr;
    QLineEdit *eWartZmNaprKon = nullptr, *eWartDopNaprKon = nullptr, *eKrotnNaprKon = nullptr;
    QLineEdit *eWartZmNaprEryt = nullptr, *eWartDopNaprEryt = nullptr, *eKrotnNaprEryt = nullptr;
    QCheckBox* cbEkspPowt = nullptr;
    core::TBitBtnWithColor* bSzacRyz = nullptr;

    QGroupBox* gbPromNadfiol01 = nullptr;
    // Face, hands, eyes and the band: measured, limit, multiple, pregnant women's limit and multiple.
    QLineEdit *eWartPorNaprSk_t = nullptr, *eWartDopNaprSk_t = nullptr, *eKrotnNaprSk_t = nullptr,
              *eWartDopNaprSk_kc_t = nullptr, *eKrotnNaprSk_kc_t = nullptr;
    QLineEdit *eWartPorNaprSk_r = nullptr, *eWartDopNaprSk_r = nullptr, *eKrotnNaprSk_r = nullptr,
              *eWartDopNaprSk_kc_r = nullptr, *eKrotnNaprSk_kc_r = nullptr;
    QLineEdit *eWartPorNaprSk = nullptr, *eWartDopNaprSk = nullptr, *eKrotnNaprSk = nullptr,
              *eWartDopNaprSk_kc = nullptr, *eKrotnNaprSk_kc = nullptr;
    QLineEdit *eWartPorNaprUVA = nullptr, *eWartDopNaprUVA = nullptr, *eKrotnNaprUVA = nullptr,
              *eWartDopNaprUVA_kc = nullptr, *eKrotnNaprUVA_kc = nullptr;
    core::TBitBtnWithColor* bSzacRyz01 = nullptr;

private:
    // A value left in an edit: refused (message, focus back), or taken into Pole, dropping an
    // estimate it changes.
    bool wez(QLineEdit* Edit, float& Pole);
    // The multiples of a version-2 row against its limit and the quarter of it.
    void krotnosciWiersza(float Wartosc, float Dop, QLineEdit* Krotn, QLineEdit* KrotnKc, bool ZeroDlaBraku);
};

} // namespace kelm::radiation
