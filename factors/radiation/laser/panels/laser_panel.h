#pragma once
// ThofrmPromLaser: the laser radiation entry form. It is never shown itself: the laser kind lends
// gbPromLaser (card version 1, first regulation) or gbPromLaser2 (version 2, second regulation)
// to the measurement-session window. The form keeps the measurement shown; what is typed or
// clicked goes into it at once, followed by the limits, the converted values, the multiples and
// the rating of the worker groups (rules/laser_measurement.h).

#include "framework/factor_kind.h"

#include <QGroupBox>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kelm::core {
class RadioGroup;
}

namespace kelm::radiation {

class TPomCzynPromLaser;

class ThofrmPromLaser : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9060;

    ThofrmPromLaser();
    // The form of the run (made on first use by the family registry).
    static ThofrmPromLaser& Forma();

    // Binds the measurement, fills the panel of its version and rates it.
    void PokazPom(TPomCzynPromLaser& Pom);
    // No measurement is bound (a new session is opened).
    void Odlacz() { Pomiar = nullptr; }
    // Version 1: the pulse edits for pulsed work, the source for the eye.
    void UstawDostepnosc();
    // Version 2: which rows and edits the work mode, organ and wavelength leave in use.
    void UstawWidocznosc();
    // Version 2: the limits of the three rows, then ObliczKrotnosci; the measurement takes the
    // values as shown.
    void ObliczWartDop();
    // Version 2: the measured value in each row's quantity and the rows' multiples.
    void ObliczKrotnosci();
    // The ratings of the worker groups to the callback.
    void DajOcene();

    // Version 1 handlers.
    void rgrpPromClick();
    void rgDzialanieClick();
    void rgrpZrodloOkoClick();
    void eDlFaliExit();
    void eCzasEkspExit();
    void eLiczbaImpExit();
    void eCzasImpExit();
    void eWartImpExit();
    void eWartSrExit();
    // Version 2 handlers.
    void rgRezimPracyClick();
    void rgRodzDzialClick();
    void edDlFaliExit();
    void edKatAlfaExit();
    void edCzasJednExit();
    void edCzasCalkExit();
    void edCzestPrExit();
    void edCzasImpExit();
    void edWartZmExit();

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynPromLaser* Pomiar = nullptr;

    QGroupBox* gbPromLaser = nullptr;
    core::RadioGroup *rgrpProm = nullptr, *rgDzialanie = nullptr, *rgrpZrodloOko = nullptr;
    QLineEdit *eDlFali = nullptr, *eCzasEksp = nullptr, *eLiczbaImp = nullptr, *eCzasImp = nullptr,
              *eWartSr = nullptr, *eWartImp = nullptr, *eWartZm = nullptr, *eWartDop = nullptr,
              *eKrotn = nullptr;
    QLabel *lLiczbaImp = nullptr, *lCzasImp = nullptr, *lWartImp = nullptr, *lParam = nullptr;

    QGroupBox* gbPromLaser2 = nullptr;
    core::RadioGroup *rgRezimPracy = nullptr, *rgRodzDzial = nullptr;
    QLineEdit *edDlFali = nullptr, *edKatAlfa = nullptr, *edCzasJedn = nullptr, *edCzasCalk = nullptr,
              *edCzestPr = nullptr, *edCzasImp = nullptr, *edWartZm = nullptr;
    QLabel *lbKatAlfa = nullptr, *lbCzasCalk = nullptr, *lbCzestPr = nullptr, *lbCzasImp = nullptr,
           *lbParamJedn = nullptr;
    std::array<QLabel*, 3> lbParamJedn1{};
    std::array<QLineEdit*, 3> edWart{}, edWartDop{}, edKrotn{};
    // The Tags of lbParamJedn1..3: the quantity flag of the row's limit.
    std::array<qint16, 3> TagParamJedn{};
    // The Tag of rgRezimPracy, the panel-filled mark: 0 while PokazPom fills the version-2
    // panel; the version-2 choices do nothing then.
    int TagRezimPracy = 1;

private:
    // A radio group whose handler runs when the user changes its item (a click on the item
    // already chosen runs nothing); the buttons are named <group name><index>.
    core::RadioGroup* grupa(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul,
                            const QStringList& Pozycje, void (ThofrmPromLaser::*Klik)());
    // Chooses the item without running the handler.
    static void ustaw(core::RadioGroup* Grupa, int Indeks);
    void zbudujPanel1();
    void zbudujPanel2();
    // Version 1: the limit and measured value again, shown, then rated.
    void przelicz1();
    void pokazKrotnosc1();
    // A version-1 or version-2 edit left: the number, or the refusal.
    std::optional<float> liczba(QLineEdit* Edit);
    // The number an edit shows, or Zastepcza for a text that is not one.
    static double wartosc(const QLineEdit* Edit, double Zastepcza);
    // The wavelength and the version-2 steps after a value changed.
    double dlugoscFali2() const;
    void poZmianie2(bool ZWidocznoscia);
    void pokazWiersz(int i, bool Widoczny);
};

} // namespace kelm::radiation
