#include "factors/chemical/dusts/register.h"

#include "core/delphi.h"
#include "factors/chemical/dusts/kinds.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/chemical/dusts/panels/dust_panels.h"
#include "factors/chemical/summed_exposure_removal.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "platform/db/transaction.h"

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

} // namespace

void registerDusts(framework::FamilyRegistry& r) {
    r.registerKind(0, u"TCzynnikPyly"_s, [] { return std::make_unique<TCzynnikPyly>(); });
    TkyForm::Zarejestruj(r);
    // Nothing of the previous session's summed exposure stays on the form.
    r.onSessionOpened([] { TkyFormPyly::Forma().CzyscSume(); });
    r.onFactorRemovedFromSession(poUsunieciuPylu);
}

} // namespace kelm::chemical
