#pragma once
// TCzynnikWyslFiz: the physical-effort kind (type 49, factor 50003), one onerous factor behind the
// check box cbWyslFiz. Its measurements keep their values in PWysFiz; the adult groups come from
// the employees of the workstation at the session date, the method version from the measurement
// date; the entry panel is lent by ThofrmWyslFiz.

#include "factors/climate_load/microclimate/kinds.h"
#include "factors/climate_load/physical_effort/measurements.h"

namespace kelm::framework {
struct LiczbyZatrudnionych;
}

namespace kelm::climate_load {

class TCzynnikWyslFiz : public TCzynnikMKlim<TPomCzynWyslFiz> {
public:
    // Bound to ThofrmWyslFiz (gbWyslFiz and gbSwiad), which writes the measurement as it is
    // edited. Reading it back takes the version of the measurement date (a change to version 2 by
    // a date just typed is asked about; the limits follow the version kept), then the multiples.
    TCzynnikWyslFiz();

    // The limits of the measurement's version and groups.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // The list box shows "Wysiłek fizyczny" while the check box is ticked.
    void UaktListeCzynn(QObject* Argument, QListWidget* Lista) override;
    // A new measurement: the adult groups of the people employed at the session date, the
    // version of the session date and its limits.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    // Everything but the juvenile categories.
    void KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) override;
    // The measured values, the juvenile categories and the version of another session's row.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;

    // The employment-change recomputation's update of a physical-effort measurement: the adult
    // groups follow the counts, a juvenile category is chosen while juveniles are employed (none
    // when none is), and the limits follow.
    static void UstawGrupyWysilku(TPomCzynWyslFiz& Pom, const framework::LiczbyZatrudnionych& Liczby);
    // The kind's rows of a block of sessions, and for each of the block's measurements which adult
    // groups were employed at its session's date (one statement for all of them).
    bool DBReadPomBloku(framework::OgolnePomiarow& Ogolne, const framework::BlokSesji& Blok,
                        db::Transaction& Tr) override;

protected:
    // A measurement of the workstation's newest session takes the adult groups of the people
    // employed at the session date.
    void PoOdczycie(TPomCzynWyslFiz& P, db::Transaction& Tr) override;
};

} // namespace kelm::climate_load
