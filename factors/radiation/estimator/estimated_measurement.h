#pragma once
// TPomSzacowany<Pom, R, Grupy>: the base of a visible, ultraviolet or infrared measurement (Pom)
// that the outside estimator may estimate. It keeps the estimate mark (JestSzacowanie), drops an
// estimate, and takes over what the estimator stored: the Grupy columns of the measurement's own
// row (Pom::Mapa()), then Pom::PoSzacowaniu(whether the row was there and usable).

#include "core/database_connection.h"
#include "factors/radiation/estimator/estimator.h"
#include "framework/measurement.h"
#include "platform/db/transaction.h"

namespace kelm::radiation {

template <class Pom, RodzajSzacowania R, unsigned Grupy> class TPomSzacowany : public framework::TGenPomCzynnika {
public:
    using TGenPomCzynnika::TGenPomCzynnika;

    // The estimator stored an estimate for this measurement.
    bool JestSzacowanie() const override { return Szacowanie; }
    bool Szacowanie = false;
    // Drops the estimate of a changed value: the mark is cleared; its rows go when the measurement
    // is saved (a cancelled window keeps them).
    void UsunSzacowanie() { Szacowanie = false; }
    // After the estimator ran: the values of the own row taken over (true when the row was there
    // and its values usable), the measurement's own step, and the mark set by whether estimate
    // rows exist.
    bool CzytajPoSzacowaniu() {
        Pom& p = static_cast<Pom&>(*this);
        db::Transaction Tr(core::DajBazeDanych());
        const bool wiersz = radiation::CzytajPoSzacowaniu(Pom::Mapa(), Grupy, p, Tr);
        p.PoSzacowaniu(wiersz);
        Szacowanie = radiation::JestSzacowanie(R, Id, Tr);
        Tr.commit();
        return wiersz;
    }
    // What a measurement does after taking the estimator's values (nothing here).
    void PoSzacowaniu(bool) {}
};

} // namespace kelm::radiation
