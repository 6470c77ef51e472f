#pragma once
// ThofrmPromPodczerw: the infrared entry form. It is never shown itself: the infrared kind lends
// gbPromPodczerw (card version 1) or gbPromPodczerw01 (versions 2 and 3, captions by version) to
// the measurement-session window. The panel shows one measurement; times, angular size, stimulus
// and measured values go into it as they are left, the limits, multiples and the four groups'
// ratings follow. "Szacowanie ryzyka" runs the outside estimator for it.

#include "framework/factor_kind.h"

#include <QGroupBox>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::radiation {

class TPomCzynPromPodczerw;

class ThofrmPromPodczerw : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9060;

    ThofrmPromPodczerw();
    // The form of the run (made on first use by the family registry).
    static ThofrmPromPodczerw& Forma();

    // Binds the measurement, fills the panel of its version and rates it.
    void PokazPom(TPomCzynPromPodczerw& Pom);
    void Odlacz() { Pomiar = nullptr; }
    // The captions of gbPromPodczerw01 for the version, the stimulus choice at its first item.
    void UstawEtykietyWersji(int Wersja);
    // The four groups' ratings to the callback.
    void DajOcene();

    void eCzasEkspOkoExit();
    void eCzasEkspSkoraExit();
    void eWartZmNaprOkoExit();
    void eWartZmNaprSkoraExit();
    void eCzasEkspExit();
    void eAlfaExit();
    void cbBodziecExit();
    void eWartPorSiatkowkiExit();
    void eCzasEksp_rogExit();
    void eWartPorRogowkiExit();
    void eCzasEksp_stExit();
    void eWartPorSkoryExit();
    void eCzasEksp_srExit();
    void eWartPorSkory_rExit();
    // Stores the measurement, runs the estimator and shows what it stored.
    void bSzacRyzClick();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynPromPodczerw* Pomiar = nullptr;

    QGroupBox* gbPromPodczerw = nullptr;
    QLineEdit *eCzasEkspOko = nullptr, *eCzasEkspSkora = nullptr;
    QLineEdit *eWartZmNaprOko = nullptr, *eWartDopNaprOko = nullptr, *eKrotnNaprOko = nullptr;
    QLineEdit *eWartZmNaprSkora = nullptr, *eWartDopNaprSkora = nullptr, *eKrotnNaprSkora = nullptr;
    core::TBitBtnWithColor* bSzacRyz = nullptr;

    QGroupBox* gbPromPodczerw01 = nullptr;
    QLabel *lSiat = nullptr, *lRog = nullptr, *lSkoraT = nullptr, *lSkoraR = nullptr, *lBodziec = nullptr;
    QComboBox* cbBodziec = nullptr;
    QLineEdit *eWartPorSiatkowki = nullptr, *eCzasEksp = nullptr, *eAlfa = nullptr, *eWartDopSiatkowki = nullptr,
              *eKrotnSiatkowki = nullptr;
    QLineEdit *eWartPorRogowki = nullptr, *eCzasEksp_rog = nullptr, *eWartDopRogowki = nullptr,
              *eKrotnRogowki = nullptr;
    QLineEdit *eWartPorSkory = nullptr, *eCzasEksp_st = nullptr, *eWartDopSkory = nullptr, *eKrotnSkory = nullptr;
    QLineEdit *eWartPorSkory_r = nullptr, *eCzasEksp_sr = nullptr, *eWartDopSkory_r = nullptr,
              *eKrotnSkory_r = nullptr;
    core::TBitBtnWithColor* BitBtnWithColor1 = nullptr;

private:
    // Version 1: the text is compared with the stored value's text; versions 2 and 3: the numbers.
    bool wez(QLineEdit* Edit, float& Pole, bool JakTekst);
    void pokazSiatkowke();
    // A skin row's time: above 10 s the row's limit and value become 0 with the message.
    void czasSkory(QLineEdit* Czas, float& CzasPole, float& Dop, float& Wart, QLineEdit* eDop, QLineEdit* eWart,
                   QLineEdit* eKrotn, const QString& Komunikat);
};

} // namespace kelm::radiation
