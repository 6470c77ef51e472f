/*
 * Shared helpers of the entry panels: they build named edits and labels, turn typed text into
 * single-precision numbers, and link the panels to the session window. The window is looked up at
 * each use, so a panel also works without one and then gets a null date and a failed
 * previous-measurement test.
 */
#include "factors/climate_load/microclimate/panels/microclimate_panel_support.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/climate_load/rules/microclimate_texts.h"
#include "framework/measurement_session_window.h"
#include "platform/ui/prompter.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load::panele {

QLineEdit* Edycja(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt, const QString& Tekst) {
    auto* e = new QLineEdit(Tekst, Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(TylkoOdczyt);
    e->setMaximumWidth(90);
    return e;
}

QLabel* Etykieta(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa) {
    auto* l = new QLabel(Tekst, Rodzic);
    if (!Nazwa.isEmpty()) l->setObjectName(Nazwa);
    return l;
}

// A blank text and a text that is no date both end as the same null QDate, so callers have one
// case to handle.
QDate DataPomiaru() {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o || !o->eData || o->eData->text().trimmed().isEmpty()) return {};
    return core::TryStrToDate(o->eData->text()).value_or(QDate());
}

// The returned function finds the window when it is called, not when it is made, so it keeps no
// window pointer between the two.
TSprawdzPoprzPomiar SprawdzPoprzPomiar() {
    return [](const QString& Prog, int Miesiace) {
        framework::TfrmPomiar* o = framework::frmPomiar();
        return o && o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
}

std::optional<float> LiczbaCicho(const QLineEdit* Edit) {
    const std::optional<double> v = core::TryStrToFloat(Edit->text());
    if (!v) return std::nullopt;
    return float(*v);
}

// Callers store the number only if there is one, so a wrong text leaves the measurement at its
// last good value.
std::optional<float> Liczba(QLineEdit* Edit) {
    const std::optional<float> v = LiczbaCicho(Edit);
    if (!v) {
        ui::prompter().error(u"Błąd"_s, KomunikatNiepoprawnejLiczby(), Edit);
        Edit->setFocus();
    }
    return v;
}

QString F(float X) {
    return core::FormatujLiczbeSingle(X);
}

// Without a callback the codes are dropped, so a panel can be filled before one is set.
void Przekaz(const framework::TUstawOcenyGrup& PrzekazOcene, const OcenyGrup& Oceny) {
    if (PrzekazOcene) PrzekazOcene(Oceny.M, Oceny.K, Oceny.KC, Oceny.Ml, 0);
}

} // namespace kelm::climate_load::panele
