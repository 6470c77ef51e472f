#pragma once
// What the three microclimate entry panels share: their edits and labels, the measurement date
// and the previous-measurement test of the session window, reading a number typed into an edit
// (the error box for a text that is not one), and handing the codes to the rating callback.

#include "factors/climate_load/rules/microclimate_rating.h"
#include "framework/factor_kind.h"

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kelm::climate_load::panele {

QLineEdit* Edycja(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt,
                  const QString& Tekst = QStringLiteral("0"));
QLabel* Etykieta(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa = {});

// The date in the session window's date edit; null without the window or a date.
QDate DataPomiaru();
// The session window's test of the previous measurement; false without the window.
TSprawdzPoprzPomiar SprawdzPoprzPomiar();

// The number typed into the edit; none after the error box " Niepoprawna liczba !!!", with the
// focus back in the edit.
std::optional<float> Liczba(QLineEdit* Edit);
// The number an edit shows, without a message; none for a text that is not one.
std::optional<float> LiczbaCicho(const QLineEdit* Edit);
// FormatujLiczbe of a single.
QString F(float X);

// The codes (men, women, pregnant women, juveniles) to the callback, with no next-measurement date.
void Przekaz(const framework::TUstawOcenyGrup& PrzekazOcene, const OcenyGrup& Oceny);

} // namespace kelm::climate_load::panele
