#pragma once
// A measurement leaving a session takes its share out of the summed exposure of the measurements
// of its kind still counted in the sum ("T"); their ratings are recomputed and stored. The step
// returns whether a combined rating changed; what is in memory follows the database when the
// removal is rolled back. Shared by chemical agents and dusts (Pomiar: their measurement class).

#include "core/delphi.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "framework/session_employment.h"
#include "platform/db/transaction.h"

#include <QString>
#include <array>
#include <tuple>

namespace kelm::chemical {

template <typename Pomiar>
framework::FamilyRegistry::FactorRemovalStep ObnizSumeKrotnosci(framework::TSesjaPom& Sesja, Pomiar* usuwany,
                                                                double udzial, db::Transaction& Tr) {
    const std::array<int, 4> liczby =
        framework::CzytajZatrudnionych(Tr, Sesja.IdStan, core::toQDate(Sesja.Data)).Liczby.Wgrupach();
    return [&Sesja, usuwany, udzial, liczby](db::Transaction& Tr) {
        const int zatrudnieni[4] = {liczby[0], liczby[1], liczby[2], liczby[3]};
        bool zmiana = false;
        for (const auto& P : Sesja.Pomiary()) {
            auto* p = dynamic_cast<Pomiar*>(P.get());
            if (!p || p == usuwany || p->CzySum != QStringLiteral("T")) continue;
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

} // namespace kelm::chemical
