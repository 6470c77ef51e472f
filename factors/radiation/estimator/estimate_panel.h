#pragma once
// What the visible, ultraviolet and infrared entry panels share around the estimator: the
// "Szacowanie ryzyka" button, a value left in an edit taken into the measurement (a value the
// estimate rests on changed drops the estimate), and the button's run: the measurement stored,
// the estimator run on it and what it stored shown.

#include "factors/radiation/estimator/estimator.h"
#include "framework/factor_kind.h"
#include "framework/measurement_session_window.h"

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::radiation {

// The panel's "Szacowanie ryzyka" button (not the window's default).
core::TBitBtnWithColor* przyciskSzacowania(QWidget* Rodzic, const QString& Nazwa);

// The number in the edit; a text that is not one is refused (the message, the focus back to the
// edit) and gives nothing.
std::optional<float> liczbaPanelu(QLineEdit* Edit);

// How a value left in an edit is found changed: its text against the stored value's text (as
// typed, or without the blanks around it), or the numbers.
enum class ZmianaWartosci { Tekst, TekstBezOdstepow, Liczba };
bool zmienionaWartosc(const QLineEdit* Edit, float Pole, float Nowa, ZmianaWartosci Jak);

// The value left in the edit taken into Pole of the measurement P (false without one or for a
// refused text); a changed value drops the measurement's estimate first.
template <class Pom> bool wezWartoscPanelu(Pom* P, QLineEdit* Edit, float& Pole, ZmianaWartosci Jak) {
    if (!P) return false;
    const std::optional<float> v = liczbaPanelu(Edit);
    if (!v) return false;
    if (zmienionaWartosc(Edit, Pole, *v, Jak) && P->JestSzacowanie()) P->UsunSzacowanie();
    Pole = *v;
    return true;
}

// The estimate of the session window's measurement P: stored first (the estimator works on the
// stored measurement through its own connection), the estimator run, then what it stored read
// back (PrzedOdczytem runs just before) and shown in the panel and the window. False when the
// measurement was not stored or the estimator did not end normally.
template <class Pom>
bool szacujPomiar(Pom* P, RodzajSzacowania Rodzaj, std::optional<int> Wersja,
                  const std::function<void(framework::TfrmPomiar&)>& PrzedOdczytem = {}) {
    framework::TfrmPomiar* okno = framework::frmPomiar();
    if (!P || !okno) return false;
    if (!okno->ZapiszWybranyPomiar()) return false;
    if (!UruchomSzacowanie(Rodzaj, P->Id, Wersja, okno)) return false;
    if (PrzedOdczytem) PrzedOdczytem(*okno);
    P->CzytajPoSzacowaniu();
    if (framework::TGenCzynnik* r = P->DajCzynnik()) r->OdswiezForm(*P);
    okno->OdswiezWartWprowadzone(P);
    return true;
}

} // namespace kelm::radiation
