#pragma once
// The mechanical factors of the factor dictionary (DCzynn rows of TCzynnikMech) and their
// criteria (KWMECH) as the administrator edits them: own factors are numbered 2100..2199, own
// criteria of a factor from 100 (RODZKRYT 1); what the database delivers (factors below 2100,
// criteria of RODZKRYT 0) is not changed here. Every value is bound; each change is one
// transaction, and a new number is taken inside it under the table's key (a number another
// program took meanwhile is taken again once).

#include <QList>
#include <QString>

namespace kelm::db {
class Database;
}

namespace kelm::electrical {

inline constexpr int kPierwszyWlasnyMech = 2100, kOstatniWlasnyMech = 2199;
inline constexpr int kPierwszeWlasneKryterium = 100;
inline constexpr int kDlugoscKryteriumMech = 100; // KWMECH.KRYTERIUM
inline constexpr int kDlugoscNazwyMech = 250, kDlugoscUzupMech = 32, kDlugoscPelnejNazwy = 255;

// One item of the factor list: identifier, stored name (DCzynn Nazwa) and supplement (NazwaUzup).
struct TCzynMechDod {
    int Id = 0;
    QString Nazwa;
    QString NazwaUzup;
};

// The mechanical factors ordered by name.
QList<TCzynMechDod> CzynnikiMech(db::Database& Db);
// The stored name: the name followed by " (" supplement ")" when a supplement is given.
QString PelnaNazwaCzynnika(const QString& Nazwa, const QString& Uzup);
// The name without its " (" supplement ")" (the supplement's length plus three characters cut
// off when there is a supplement).
QString NazwaBezUzupelnienia(const QString& Nazwa, const QString& Uzup);

// Criteria. Adding returns the criterion's number.
int DodajKryteriumMech(db::Database& Db, int IdCzynn, const QString& Nazwa, int Waga);
void ZmienKryteriumMech(db::Database& Db, int IdCzynn, int IdKryterium, const QString& Nazwa, int Waga);
void UsunKryteriumMech(db::Database& Db, int IdCzynn, int IdKryterium);

// Own factors.
enum class WynikCzynnikaMech { Zapisany, PozaZakresem, NazwaIstnieje, ZaDlugaNazwa };
struct ZapisCzynnikaMech {
    WynikCzynnikaMech Wynik = WynikCzynnikaMech::Zapisany;
    int Id = 0;
    QString PelnaNazwa;
};
// A new factor (2100..2199), refused when no number is left or a mechanical factor has the name
// (letter case aside).
ZapisCzynnikaMech DodajCzynnikMech(db::Database& Db, const QString& Nazwa, const QString& Uzup);
// A new name of a factor; the name check leaves the factor itself out.
ZapisCzynnikaMech ZmienCzynnikMech(db::Database& Db, int Id, const QString& Nazwa, const QString& Uzup);

enum class WynikUsunieciaMech { Usuniety, NaStanowisku, WSesji };
// Deletes a factor with its criteria unless a workstation or a session uses it (checked in the
// deleting transaction).
WynikUsunieciaMech UsunCzynnikMech(db::Database& Db, int Id);

} // namespace kelm::electrical
