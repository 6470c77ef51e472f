#pragma once
// Check boxes of the factor selection lists and the factor kinds behind them. Each box carries
// the type number of its kind as its Tag (the dynamic property "Tag"); every box's click goes
// through one handler that asks the factor manager for the kind of the Tag and lets the kind
// decide the box's state. The kind checks the box's objectName against its own box name
// (TGenCzynnik::PowiazCheckBox), so a box wired to the wrong kind is found at its first click.

#include <QString>

class QAbstractButton;
class QObject;
class QWidget;

namespace kelm::framework {

class TStanowisko;

// The Tag of a control: the factor type number; -1 when none was set.
void UstawTypCzynnika(QObject* Kontrolka, int Typ);
int DajTypCzynnika(const QObject* Kontrolka);

// Sets the Tag of every control of Formularz that stands for a kind on the form class
// KlasaFormularza (e.g. "TfrmListaFizyczne0"), found by objectName; returns how many were set.
int UstawTypyKontrolek(QWidget* Formularz, const QString& KlasaFormularza);

// Binds every tagged check box of Formularz to its kind, for the kinds the factor manager holds
// (the others are left alone). Raises TENiewlasciwyCheckBox for a box whose kind has another
// box name.
void PowiazCheckBoxy(QWidget* Formularz);

// The click of a kind's check box: the kind of the box's Tag runs UzupCzynnNaStan(Stanowisko,
// box), and the box is set to the result without running its handlers again. Returns the
// result. TENiewlasciwyCheckBox and TENiewlasciwyTypCzynnika propagate; the box then keeps the
// state the click gave it.
bool KliknietoCheckBoxCzynnika(TStanowisko* Stanowisko, QAbstractButton* CheckBox);

} // namespace kelm::framework
