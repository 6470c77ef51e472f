#include "factors/chemical/dusts/register.h"

#include "core/delphi.h"
#include "factors/chemical/common/chem_convert_dialog.h"
#include "factors/chemical/common/summed_exposure_removal.h"
#include "factors/chemical/dusts/cards/dust_card_editor.h"
#include "factors/chemical/dusts/kinds.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/chemical/dusts/panels/dust_panels.h"
#include "factors/chemical/dusts/printouts/dust_card_printout.h"
#include "framework/family_registry.h"
#include "framework/method_changes.h"
#include "framework/session.h"
#include "platform/db/transaction.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// A dust leaving a session takes its inhalable multiple out of the summed exposure of the dusts
// still summed; their ratings are recomputed and stored. Returns whether a combined rating
// changed.
framework::FamilyRegistry::FactorRemovalStep
poUsunieciuPylu(framework::TSesjaPom& Sesja, framework::TGenPomCzynnika& Pom, db::Transaction& Tr) {
    auto* usuwany = dynamic_cast<TPomCzynnikaPylyGen*>(&Pom);
    if (!usuwany || usuwany->CzySum != u"T"_s) return {};
    const double udzial =
        usuwany->PomCalk > 0 && usuwany->NDSCalk > 0 ? double(usuwany->PomCalk) / usuwany->NDSCalk : 0;
    TkyFormPyly::Forma().UniewaznijKrotnosc(usuwany->DajIdCzynn());
    return ObnizSumeKrotnosci(Sesja, usuwany, udzial, Tr);
}

// The dust card editors name the fractions by the measurement date the entry form showed last.
template <class Edytor> std::unique_ptr<framework::TBaseForm> edytorPylu(QWidget* parent) {
    auto e = std::make_unique<Edytor>(parent);
    e->UstawDatePomiaru(TkyFormPyly::Forma().DataPom);
    return e;
}

// Around the card editor of a dust of the 2018 list the panel remembers the inhalable multiple
// shown before, so that the summed exposure takes the card's result in its place.
void przedKartaPylu(const framework::CardOpening&) {
    TkyFormPyly& f = TkyFormPyly::Forma();
    f.PoprzKrotn = 0;
    f.PoEdycjiKarty = true;
    if (const QLineEdit* e = f.K<QLineEdit>(u"ePylKrotCalk"_s))
        f.PoprzKrotn = float(core::TryStrToFloat(e->text().trimmed()).value_or(0));
}

} // namespace

void registerDusts(framework::FamilyRegistry& r) {
    // From 2003-06-19 the two mineral-fibre dusts are one dust, in a scan of their own.
    for (auto wariant : {framework::WariantZmianMetod::NowaSesja, framework::WariantZmianMetod::Kopia})
        for (int pyl : {25060, 25140})
            r.addMethodChange({wariant, 2, pyl, {2003, 6, 19}, {}, 25200, framework::kPytanieZmianMetod,
                               framework::kTytulNowejSesji});
    // The cards print the confidence-level statement.
    r.addConfidenceStatement({{{25010, 25440}}});
    TfrmChemPrzel::Zarejestruj(r);
    r.registerKind(0, u"TCzynnikPyly"_s, [] { return std::make_unique<TCzynnikPyly>(); });
    TkyForm::Zarejestruj(r);
    // Nothing of the previous session's summed exposure stays on the form.
    r.onSessionOpened([] {
        if (TkyFormPyly* f = TkyFormPyly::Zrobiona()) f->CzyscSume();
    });
    r.onFactorRemovedFromSession(poUsunieciuPylu);

    // The dust cards: the later editor from card version 2 on, else the first one.
    using framework::CardVersions;
    const framework::FactorIds pyly{{25010, 25440}};
    r.addCardEditor({pyly, CardVersions::atLeast(2), u"TEdDustForm01"_s, TEdDustForm01::KontekstPomocy, true,
                     false, edytorPylu<TEdDustForm01>});
    r.addCardEditor({pyly, CardVersions::upTo(1), u"TEdDustForm"_s, TEdDustForm::KontekstPomocy, true, false,
                     edytorPylu<TEdDustForm>});
    r.addCardTables({pyly, u"PPYLY"_s, u"PPYLYP"_s});
    r.addCardPrintout({pyly, CardVersions::any(), u"TEdDustR1Form"_s, true,
                       [] { return std::make_unique<TEdDustR1Form>(); }});
    const framework::FactorIds pyly2018{{25201, 25499}};
    r.onCardOpening(pyly2018, przedKartaPylu);
    r.onCardClosed(pyly2018,
                   [](const framework::CardOpening&) { TkyFormPyly::Forma().PoEdycjiKarty = false; });
}

} // namespace kelm::chemical
