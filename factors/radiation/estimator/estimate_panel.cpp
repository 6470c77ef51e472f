/*
 * Supplies the entry panels' estimate button, reads an edit as a number and decides whether that
 * number counts as a change. A caller parses with liczbaPanelu first and hands the result to
 * zmienionaWartosc as Nowa.
 */
#include "factors/radiation/estimator/estimate_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "platform/ui/prompter.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

core::TBitBtnWithColor* przyciskSzacowania(QWidget* Rodzic, const QString& Nazwa) {
    auto* b = new core::TBitBtnWithColor(u"Szacowanie ryzyka"_s, Rodzic);
    b->setObjectName(Nazwa);
    // Push buttons in a dialog are auto-default, so without this Enter in an edit could press it.
    b->setAutoDefault(false);
    return b;
}

std::optional<float> liczbaPanelu(QLineEdit* Edit) {
    const std::optional<double> v = core::TryStrToFloat(Edit->text());
    if (!v) {
        ui::prompter().error(ui::programTitle(), u" Niepoprawna liczba !!!"_s, Edit);
        Edit->setFocus();
        return std::nullopt;
    }
    return float(*v);
}

// Nowa matters only for Liczba; in the text modes the same number typed in another form counts as
// a change.
bool zmienionaWartosc(const QLineEdit* Edit, float Pole, float Nowa, ZmianaWartosci Jak) {
    switch (Jak) {
    case ZmianaWartosci::Tekst:
        return Edit->text() != core::FormatujLiczbeSingle(Pole);
    case ZmianaWartosci::TekstBezOdstepow:
        return Edit->text().trimmed() != core::FormatujLiczbeSingle(Pole);
    case ZmianaWartosci::Liczba:
        break;
    }
    return Nowa != Pole;
}

} // namespace kelm::radiation
