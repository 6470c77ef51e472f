#include "factors/chemical/dusts/register.h"

#include "core/delphi.h"
#include "factors/chemical/dusts/kinds.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/chemical/dusts/panels/dust_panels.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "framework/session_employment.h"
#include "platform/db/transaction.h"

#include <array>
#include <tuple>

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
    const std::array<int, 4> liczby =
        framework::CzytajZatrudnionych(Tr, Sesja.IdStan, core::toQDate(Sesja.Data)).Liczby.Wgrupach();
    return [&Sesja, usuwany, udzial, liczby](db::Transaction& Tr) {
        const int zatrudnieni[4] = {liczby[0], liczby[1], liczby[2], liczby[3]};
        bool zmiana = false;
        for (const auto& P : Sesja.Pomiary()) {
            auto* p = dynamic_cast<TPomCzynnikaPylyGen*>(P.get());
            if (!p || p == usuwany || p->CzySum != u"T"_s) continue;
            Tr.afterRollback([p, suma = p->NDSLaczKrot,
                              o = std::array{p->OcenaM, p->OcenaK, p->OcenaKC, p->OcenaMl, p->OcenaKomp}] {
                p->NDSLaczKrot = suma;
                std::tie(p->OcenaM, p->OcenaK, p->OcenaKC, p->OcenaMl, p->OcenaKomp) =
                    std::tuple(o[0], o[1], o[2], o[3], o[4]);
            });
            p->NDSLaczKrot = float(p->NDSLaczKrot - udzial);
            const int przed = p->OcenaKomp;
            p->ObliczRyzyko(zatrudnieni);
            p->DBUpdatePom(Tr);
            zmiana = zmiana || p->OcenaKomp != przed;
        }
        return zmiana;
    };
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
