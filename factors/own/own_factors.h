#pragma once
// The own factors in the database: the dictionary rows of identifiers 5900-7900 and the method
// definitions their assessment reads (D5KROKWLCZYN, DPRWWLCZYN, KWCzynnWl, OCzynnWlParam,
// OCzynnWl_IqPiTi). Every statement binds its values; table and column names come only from the
// method table of the rules. The definition windows write through these functions, inside one
// transaction of the caller; the own-factor kinds and data tabs read through them.

#include "factors/own/rules/definitions.h"
#include "factors/own/rules/parameters.h"
#include "factors/own/rules/scales.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace kelm::db {
class Transaction;
}

namespace kelm::own {

// The own factors of a class (DCzynn.NazwaKlasy), by name.
QList<TziWlCzyn> CzytajCzynniki(db::Transaction& Tr, const QString& NazwaKlasy);

// Why a factor may not be deleted.
enum class OdmowaUsuniecia { Brak, NaStanowisku, WSesji };
OdmowaUsuniecia SprawdzUsuniecie(db::Transaction& Tr, int IdCzynn);
// Deletes the factor's definition rows of its method and its dictionary row.
void UsunCzynnik(db::Transaction& Tr, int IdCzynn, int RodzajMetody);

// The identifier a new own factor gets now: the highest in use + 1 (5900 for the first); nothing
// when 7900 is in use.
std::optional<int> NoweIdCzynnika(db::Transaction& Tr);
// True when another factor of the class has this full name (case-insensitive) / another factor
// of any class this code (case-insensitive). IdCzynn 0: a factor not stored yet.
bool NazwaZajeta(db::Transaction& Tr, const QString& PelnaNazwa, const QString& NazwaKlasy, int IdCzynn);
bool KodZajety(db::Transaction& Tr, const QString& Kod, int IdCzynn);
// Inserts (Nowy) or updates the dictionary row. The class and the access group are written only
// by the insert.
void ZapiszCzynnik(db::Transaction& Tr, const TziWlCzyn& Czynnik, const QString& NazwaKlasy, bool Nowy);

// Five-step and fire-risk defaults: severity (fire risk: weight) and probability, 1-based, 0 for
// no choice.
struct Definicja5Krok {
    int Ciezkosc = 0;
    int Prawdop = 0;
};
std::optional<Definicja5Krok> Czytaj5Krok(db::Transaction& Tr, int IdCzynn);
void Zapisz5Krok(db::Transaction& Tr, int IdCzynn, const Definicja5Krok& D);

// The probability intervals of a criteria factor.
struct PrzedzialyPrawd {
    double P1 = 0.4;
    double P2 = 0.6;
};
std::optional<PrzedzialyPrawd> CzytajPrzedzialy(db::Transaction& Tr, int IdCzynn);
void ZapiszPrzedzialy(db::Transaction& Tr, int IdCzynn, const PrzedzialyPrawd& P);

// The criteria of a criteria factor, by number.
struct KryteriumCzynnika {
    int IdKryterium = 0;
    QString Kryterium;
    int Waga = 1;
};
QList<KryteriumCzynnika> CzytajKryteria(db::Transaction& Tr, int IdCzynn);

// The parameters of a limit-value factor, by number.
QList<TziParam> CzytajParametry(db::Transaction& Tr, int IdCzynn);
// Updates the stored parameters, inserts the new ones (IdParam 0) under IdCzynn and deletes the
// rows of Usuniete.
void ZapiszParametry(db::Transaction& Tr, int IdCzynn, const QList<TziParam>& Parametry,
                     const QList<int>& Usuniete);

// The scale of a point-method factor (its OCzynnWl_IqPiTi row).
struct SkalaCzynnika {
    int TypMetody = 0;
    int TypDanych = 0;
    QString NazwaParam;
    int Precyzja = 0;
    int TypWartDop = 0;
    std::array<ParaWartosci, kMaksWierszySkali> Wartosci{};
};
std::optional<SkalaCzynnika> CzytajSkale(db::Transaction& Tr, int IdCzynn);
// Updates the factor's scale row, or inserts it when there is none.
void ZapiszSkale(db::Transaction& Tr, int IdCzynn, const SkalaCzynnika& S);

} // namespace kelm::own
