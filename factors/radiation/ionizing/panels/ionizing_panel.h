#pragma once
// TfrmPromJon: the ionizing radiation data form. It is never shown itself: the ionizing kind lends
// its group boxes to the measurement-session window - the device (gbPromJonUrz), the radioactive
// substance (gbPromJonSubst) and, when a dose limit was exceeded, the note gbPromJonInfo - and the
// card's source dialog borrows the device or the substance box. The choices give the risk points
// (rules/ionizing_points.h); while the rating is active every change sends the larger of the two
// levels to the session window.

#include "framework/factor_kind.h"

#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::ionizing {

class TPomCzynPromJon;

class TfrmPromJon : public QWidget {
    Q_OBJECT
public:
    // The names of devices and substances hold at most this many characters (their columns).
    static constexpr int kDlugoscNazwy = 32;

    TfrmPromJon();
    // The form of the run (made on first use by the family registry).
    static TfrmPromJon& Forma();

    // Measurement to form: names, points, choices (no handler runs), the activity, the class and
    // the dose flag; then DajOcene.
    void PokazPom(const TPomCzynPromJon& Pom);
    // Form to measurement, then its multiples. The activity is checked first: a text that is no
    // number raises " Niepoprawna liczba !!!" and nothing is taken.
    void CzytajPom(TPomCzynPromJon& Pom) const;
    // Every edit empty (the substance points "0", the activity "0.0"), no choice, no class.
    void Wyczysc();

    // The completeness notes and the larger level code to the rating callback.
    void DajOcene();
    // The device points from its three choices.
    void cbEmaxUrzChange();
    // The activity class and the substance points.
    void cbGrupaChange();
    // The activity left: checked, then cbGrupaChange.
    void eAktywExit();

    // The six substance choices in their column order.
    std::array<QComboBox*, 6> WyborySubstancji() const;
    // The activity shown (0 for a text that is no number).
    double Aktywnosc() const;

    int AktywPrzedz = -1;
    int PrzekrDawka = 0;
    bool OcenaAktywna = true;
    framework::TUstawOcenyGrup PrzekazOcene;

    QGroupBox *gbPromJonUrz = nullptr, *gbPromJonSubst = nullptr, *gbPromJonInfo = nullptr;
    QLineEdit *eNazwaUrz = nullptr, *eWartRyzykaUrz = nullptr, *eNazwaSubst = nullptr, *eAktyw = nullptr,
              *eWartRyzykaSubst = nullptr;
    QComboBox *cbEmaxUrz = nullptr, *cbImax = nullptr, *cbBlokada = nullptr, *cbGrupa = nullptr,
              *cbTypCzynnosci = nullptr, *cbRodzPrm = nullptr, *cbPolOkres = nullptr, *cbEmaxSubst = nullptr,
              *cbRownWartEksp = nullptr, *cbMaxZasiegPrmBeta = nullptr;
    QLabel *lUwagaUrz = nullptr, *lUwagaSubst = nullptr;

private:
    void zbudujUrzadzenie();
    void zbudujSubstancje();
    void zbudujInformacje();
};

} // namespace kelm::ionizing
