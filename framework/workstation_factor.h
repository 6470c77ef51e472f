#pragma once
// TGenSpecCzynnik: one factor of the dictionary DCzynn on a workstation (or the copy held by a
// measurement): identifier, name, code, group, access group, scope and the factor kind that
// handles it. Families with more per-factor data derive from it (THalasSpecCzynnik,
// TOswSpecCzynnik, THCAsSpecCzynnik, TPolicjaSpecCzynnik).

#include "core/delphi.h"

#include <QString>
#include <memory>

namespace kelm::db {
class Database;
}

namespace kelm::framework {

class TGenCzynnik;
class TStanowisko;

// A factor object was requested for an identifier that DCzynn does not hold.
class EInvalidCzynnikID : public core::Exception {
public:
    explicit EInvalidCzynnikID(int ID);
};

class TGenSpecCzynnik {
public:
    // CreateZDanymi: every value is stored unchanged.
    TGenSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa, TStanowisko* Stanowisko,
                    TGenCzynnik* Czynnik, int IdGrupy, const QString& GrupaDostep, int Typ);
    virtual ~TGenSpecCzynnik();
    TGenSpecCzynnik(const TGenSpecCzynnik&) = delete;
    TGenSpecCzynnik& operator=(const TGenSpecCzynnik&) = delete;

    // Create: a factor newly put on a workstation; code, name, group, access group and scope
    // are read from DCzynn on the program connection (DajBazeDanych). Raises EInvalidCzynnikID
    // when DCzynn has no row of that identifier; database errors propagate (db::DbError).
    static std::unique_ptr<TGenSpecCzynnik> Create(int ID, TGenCzynnik* Czynnik, TStanowisko* Stanowisko);
    // The same on the given connection.
    static std::unique_ptr<TGenSpecCzynnik> Create(int ID, TGenCzynnik* Czynnik, TStanowisko* Stanowisko,
                                                   db::Database& Baza);

    // A copy of the factor with every value of its class, for the given workstation (nullptr
    // for a measurement's own copy). Families with more per-factor data override it.
    virtual std::unique_ptr<TGenSpecCzynnik> Klonuj(TStanowisko* NaStanowisko = nullptr) const;

    // A description of the room the factor is assessed in, printed with the factor.
    // Base: empty.
    virtual QString DajOpisPomieszcz() const;

    int ID = 0;                        // DCzynn.ID (IdCzynnika)
    QString Nazwa;                     // DCzynn.Nazwa; the key the object is listed under
    QString Kod;                       // DCzynn.Kod
    TGenCzynnik* Czynnik = nullptr;    // the factor kind (owned by the factor manager)
    TStanowisko* Stanowisko = nullptr; // the workstation; nullptr in a measurement's copy
    int IdGrupy = 0;                   // DCzynn.IdGrupy
    QString GrupaDostep;               // DCzynn.GrupaDostep (access-rights key)
    int Typ = 0;                       // DCzynn.Typ: 0 risk + examinations, 1 risk, 2 examinations

protected:
    // Steps 2 to 4 of Create, for descendants that build their own object first: reads Kod,
    // Nazwa, IdGrupy, GrupaDostep and Typ of DCzynn row ID (a NULL or non-numeric Typ reads
    // as 0). Raises EInvalidCzynnikID when there is no such row.
    void CzytajZeSlownika(db::Database& Baza);
};

} // namespace kelm::framework
