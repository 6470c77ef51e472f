/*
 * Turns a factor's scale, as CzytajSkale reads it, into the narrower form the measurements keep.
 * The overload with a transaction works inside the caller's; the other opens its own, delegates to
 * the first and commits even when no row was found.
 */
#include "factors/own/scale_measurement.h"

#include "core/database_connection.h"
#include "factors/own/own_factors.h"
#include "platform/db/transaction.h"

namespace kelm::own {

std::optional<SkalaDefinicji> CzytajSkaleDefinicji(db::Transaction& Tr, int IdCzynn) {
    const std::optional<SkalaCzynnika> S = CzytajSkale(Tr, IdCzynn);
    if (!S) return std::nullopt;
    SkalaDefinicji D;
    D.TypMetody = S->TypMetody;
    D.Dane.TypDanych = qint16(S->TypDanych);
    D.Dane.NazwaParam = S->NazwaParam;
    D.Dane.Precyzja = qint16(S->Precyzja);
    D.Dane.TypWartDop = qint16(S->TypWartDop);
    // Kept at the single precision of the measurements.
    for (size_t i = 0; i < size_t(kMaksParSkali); ++i) {
        // An unset threshold becomes 0 here and can no longer be told from an entered 0.
        D.Dane.WartDopM[i] = float(S->Wartosci[i].M.value_or(0));
        D.Dane.WartDopK[i] = float(S->Wartosci[i].K.value_or(0));
    }
    return D;
}

std::optional<SkalaDefinicji> CzytajSkaleDefinicji(int IdCzynn) {
    db::Transaction Tr(core::DajBazeDanych());
    std::optional<SkalaDefinicji> D = CzytajSkaleDefinicji(Tr, IdCzynn);
    Tr.commit();
    return D;
}

} // namespace kelm::own
