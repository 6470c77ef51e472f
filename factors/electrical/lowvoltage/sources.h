#pragma once
// Storage of the low-voltage sources (PZrodlPradNis), their criteria answers (PZrodlKWPradNis) and
// the session services built on them: deleting the sources of a session's measurement, copying a
// session's low-voltage detail data with new sources, copying one source. Everything runs in the
// caller's transaction; database errors reach the caller.

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kelm::db {
class Transaction;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

inline constexpr int kIdPradNis = 5001;

// One source: its id and the thirteen codes of its description.
struct ZrodloPradNis {
    int ID = 0;
    int TypPrac = 0, ZrodlCzyn = 0, NapZmian = 0, WarRaz = 0, TypUkl = 0, RozwOchr = 0, KlasOchr = 0,
        LiczFaz = 0, RodzUziem = 0, SposUzytk = 0, CzestDotyk = 0, CzasTrwDotyk = 0, RodzPrac = 0;
    bool operator==(const ZrodloPradNis&) const = default;
};

// The answer of a source to one criterion of its variant.
struct OdpKryteriumPradNis {
    int IDWariantu = 0;
    int IDKryterium = 0;
    int Speln = 0;
    std::array<double, 3> WPar{};
    double WKladKryt = 0;
};

std::optional<ZrodloPradNis> CzytajZrodlo(db::Transaction& Tr, int Id);
// Updates the row of Z.ID; without one the source gets a new id (GenZrodlPrN) and is inserted.
// Returns the source's id.
int ZapiszZrodlo(db::Transaction& Tr, const ZrodloPradNis& Z);

// The answers of a source in criterion order.
QList<OdpKryteriumPradNis> CzytajOdpowiedzi(db::Transaction& Tr, int IdZrodl);
// Stores the answers of criteria 1..n (element p - 1 for criterion p) under the variant: an
// existing row of the criterion is updated (its variant too), a missing one inserted; rows of
// criteria beyond n (a previous variant's) are removed. Values are stored in single precision.
void ZapiszOdpowiedzi(db::Transaction& Tr, int IdZrodl, int Wariant, const QList<OdpKryteriumPradNis>& Odp);

// Deletes one source with its criteria answers (its protocols stay).
void UsunZrodlo(db::Transaction& Tr, int IdZrodl);
// Deletes every source of the session's low-voltage measurement (the sources its PPRADNISP rows
// point to); the card and detail rows are left to the caller. Nothing without a measurement row.
void UsunZrodlaSesji(db::Transaction& Tr, int IdSesjaPom);
// Copies a source with its criteria answers (not its protocols); returns the new source's id.
int KopiujPradNisPozTabele(db::Transaction& Tr, int IdZrodl);

// Copies factor IdCzynn's low-voltage detail data (measurement table Pomiary, detail table
// Szczegoly: PCzPradNis and PPRADNISP) from session Zrodlo into session Cel: a target with rows of
// its own is asked about (kZastapicDaneSzcz; No: false, nothing changed) and its rows, their
// sources and answers deleted; every source row is appended under the target's measurement with a
// copy of its source; the target's measurement gets status 3 when a row was copied. False, with
// nothing copied, when the target has no measurement row.
using PytaniePradNis = std::function<bool(const QString& Pytanie)>;
bool KopiujDaneSzczPradNis(db::Transaction& Tr, const QString& Pomiary, const QString& Szczegoly, int IdCzynn,
                           int Zrodlo, int Cel, const PytaniePradNis& Pytaj);

// The card table pair of factor 5001 and the deletion and copy of its detail data with the sources.
void registerLowVoltageSources(framework::FamilyRegistry& R);

} // namespace kelm::electrical
