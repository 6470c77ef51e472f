/*
 * Joins visible radiation measurements to their entry panel. When the panel is read, the method
 * variant is settled first, then values are converted if it changed, then the edits are copied
 * into the measurement, and last the multiples are calculated from it. The limits come from the
 * rule functions in the radiation namespace, which the static methods also pass on under the
 * kind's name.
 */
#include "factors/radiation/visible/kinds.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/visible/panels/visible_panel.h"
#include "framework/card_dispatch.h"
#include "framework/entry_panel.h"
#include "framework/measurement_dates.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Text that is not a number leaves the present value in force: "abc" with Obecna 2 gives 2.
float zEdycji(const QLineEdit* Edit, float Obecna) {
    const auto v = core::TryStrToFloat(Edit->text());
    return v ? float(*v) : Obecna;
}

} // namespace

TCzynnikPromWidz::TCzynnikPromWidz()
    : TRodzajZSzacowaniem(u"TCzynnikPromWidz"_s, TPomCzynPromWidz::Mapa(), u"Promieniowanie widzialne"_s) {
    PowiazPanel<TvofrmPromWidz, TPomCzynPromWidz>(&TvofrmPromWidz::PrzekazOcene)
        .Strony([](auto& f, auto& p) {
            // The estimator is offered for the first variant only.
            f.btSzacRyzW->setVisible(p.Wersja == 1);
            return QList<QGroupBox*>{f.gbPromWidz};
        })
        .Czytaj([](auto& f, auto& p) {
            // Must come before ObliczKrotn, which works on the variant and values this call leaves
            // in the measurement.
            SprawdzWariant(f, p);
            p.ObliczKrotn();
        })
        .Pokaz([](auto& f, auto& p) { f.PokazPom(p); })
        .PoOdblokowaniu([](auto& f, auto&) { f.AblePola(); });
}

// Works in a fixed order: choose the variant, convert the values, read the edits. Reading first
// would leave a number in the old variant's unit beside the new Wersja.
void TCzynnikPromWidz::SprawdzWariant(TvofrmPromWidz& F, TPomCzynPromWidz& P) {
    const int stara = P.Wersja;
    const QDate data = framework::DataPomiaru(P);
    // Without a valid measurement date the variant stays as it was.
    const int nowa = data.isValid() ? WariantMetodyWidz(data) : stara;
    // The question is asked only when the date has just been changed; otherwise the measurement
    // keeps its variant even if the date points to another. Answering No keeps it too.
    if (nowa != stara && framework::zmianaDatyPomiaru()) {
        const bool karta = P.Status == 2 || P.Status == 3;
        const QString d = karta ? u" Szczegółowe dane pomiarowe czynnika zostaną trwale usunięte."_s : QString();
        if (ui::prompter().yesNo(u"Uwaga"_s, u"Uwaga: zmieniła się metoda oceny dla wybranego czynnika.\r\n"_s + d +
                                                 u"\r\nCzy aktualizować czynnik?"_s) == ui::Answer::Yes) {
            P.Wersja = qint16(nowa);
            // The card's rows go with the session's save (a cancelled window keeps them).
            if (karta) {
                P.UsunKarteWZapisie = true;
                P.Status = 1;
            }
        }
    }
    // The edits belong to the measurement the panel shows. For another one they hold foreign
    // values and must be neither read nor written.
    const bool naPanelu = F.Pomiar == &P;
    if (P.Wersja != stara) {
        if (naPanelu) {
            // Time and size are taken from the edits, since what the user typed may not be in P
            // yet. The converted value goes back into the edit and reaches P through the reading
            // below, so P holds the number as shown.
            const float t = zEdycji(F.eT, P.T), a = zEdycji(F.eWymiarZrF, P.WymiarZrF);
            F.eWartZm->setText(core::FormatujLiczbeSingle(
                radiation::PrzeliczWartFotochem(stara, P.Wersja, t, a, zEdycji(F.eWartZm, P.WartZm))));
            if (F.cbZagrTerm->isChecked())
                F.eWartZmLs->setText(core::FormatujLiczbeSingle(
                    radiation::PrzeliczWartTerm(stara, P.Wersja, zEdycji(F.eWartZmLs, P.WartZmLs))));
        } else {
            P.WartZm = radiation::PrzeliczWartFotochem(stara, P.Wersja, P.T, P.WymiarZrF, P.WartZm);
            // With no check box to ask, a nonzero time or size tells that thermal data were
            // entered.
            if (P.Ti != 0 || P.WymiarZrT != 0) P.WartZmLs = radiation::PrzeliczWartTerm(stara, P.Wersja, P.WartZmLs);
        }
    }
    if (!naPanelu) return;
    P.T = zEdycji(F.eT, P.T);
    P.WymiarZrF = zEdycji(F.eWymiarZrF, P.WymiarZrF);
    P.WartZm = zEdycji(F.eWartZm, P.WartZm);
    P.WartZmDop = zEdycji(F.eWartZmDop, P.WartZmDop);
    P.Ti = zEdycji(F.eTi, P.Ti);
    P.WymiarZrT = zEdycji(F.eWymiarZrT, P.WymiarZrT);
    P.WartZmLs = zEdycji(F.eWartZmLs, P.WartZmLs);
    P.WartDopLs = zEdycji(F.eWartDopLs, P.WartDopLs);
}

bool TCzynnikPromWidz::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TvofrmPromWidz::Forma();
    TPomCzynPromWidz& p = wlasny(P);
    // Each hazard has its own time and size: T with WymiarZrF for the photochemical limit, Ti with
    // WymiarZrT for the thermal one.
    p.WartZmDop = radiation::DajWartDopFotochem(p.Wersja, p.T, p.WymiarZrF);
    p.WartDopLs = radiation::DajWartDopTerm(p.Wersja, p.Ti, p.WymiarZrT);
    return true;
}

float TCzynnikPromWidz::DajWartDopFotochem(int Wersja, float T, float Alfa) {
    // The radiation:: prefix is needed here and in the methods below: without it the name would
    // find this member first, and the call would recurse without end.
    return radiation::DajWartDopFotochem(Wersja, T, Alfa);
}
QString TCzynnikPromWidz::DajParJednFotochem(int Wersja, float T, float Alfa) {
    return radiation::DajParJednFotochem(Wersja, T, Alfa);
}
QString TCzynnikPromWidz::DajParFotochem(int Wersja, float T, float Alfa) {
    return radiation::DajParFotochem(Wersja, T, Alfa);
}
QString TCzynnikPromWidz::DajJednFotochem(int Wersja, float T, float Alfa) {
    return radiation::DajJednFotochem(Wersja, T, Alfa);
}
float TCzynnikPromWidz::DajWartDopTerm(int Wersja, float T, float Alfa) {
    return radiation::DajWartDopTerm(Wersja, T, Alfa);
}
QString TCzynnikPromWidz::DajParJednTerm(int Wersja) {
    return radiation::DajParJednTerm(Wersja);
}
// Stara comes before Nowa; both are int, so swapped arguments would compile and convert the wrong
// way.
float TCzynnikPromWidz::PrzeliczWartFotochem(int Stara, int Nowa, float T, float Alfa, float X) {
    return radiation::PrzeliczWartFotochem(Stara, Nowa, T, Alfa, X);
}
float TCzynnikPromWidz::PrzeliczWartTerm(int Stara, int Nowa, float X) {
    return radiation::PrzeliczWartTerm(Stara, Nowa, X);
}

} // namespace kelm::radiation
