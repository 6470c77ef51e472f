/*
 * Builds factor objects for workstations and measurements, either from dictionary values the
 * caller already has or by ID from DCzynn. Create first makes an object with only its ID, kind and
 * workstation, then CzytajZeSlownika fills in the rest; an ID without a row raises
 * EInvalidCzynnikID. The kind and workstation are plain pointers that the object does not own, so
 * freeing a factor leaves them alone.
 */
#include "framework/workstation_factor.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

EInvalidCzynnikID::EInvalidCzynnikID(int ID)
    : core::Exception(u" Proba utworzenia czynnika o nieistniejacym id: "_s + QString::number(ID)) {}

TGenSpecCzynnik::TGenSpecCzynnik(int ID_, const QString& Kod_, const QString& Nazwa_,
                                 TStanowisko* Stanowisko_, TGenCzynnik* Czynnik_, int IdGrupy_,
                                 const QString& GrupaDostep_, int Typ_)
    : ID(ID_), Nazwa(Nazwa_), Kod(Kod_), Czynnik(Czynnik_), Stanowisko(Stanowisko_), IdGrupy(IdGrupy_),
      GrupaDostep(GrupaDostep_), Typ(Typ_) {}

TGenSpecCzynnik::~TGenSpecCzynnik() = default;

std::unique_ptr<TGenSpecCzynnik> TGenSpecCzynnik::Create(int ID, TGenCzynnik* Czynnik,
                                                         TStanowisko* Stanowisko) {
    return Create(ID, Czynnik, Stanowisko, core::DajBazeDanych());
}

std::unique_ptr<TGenSpecCzynnik> TGenSpecCzynnik::Create(int ID, TGenCzynnik* Czynnik,
                                                         TStanowisko* Stanowisko, db::Database& Baza) {
    auto Wynik =
        std::make_unique<TGenSpecCzynnik>(ID, QString(), QString(), Stanowisko, Czynnik, 0, QString(), 0);
    Wynik->CzytajZeSlownika(Baza); // on failure the object is freed before the exception leaves
    return Wynik;
}

void TGenSpecCzynnik::CzytajZeSlownika(db::Database& Baza) {
    db::Transaction Tr(Baza);
    db::Query Q(Tr, u"SELECT Kod, Nazwa, IdGrupy, GrupaDostep, Typ FROM DCzynn WHERE ID = :ID"_s);
    Q.bind(u"ID"_s, ID).exec();
    // Thrown before any field is assigned, so an object that was already filled keeps its values.
    if (!Q.next()) throw EInvalidCzynnikID(ID);
    Kod = Q.value(u"Kod"_s).toString();
    Nazwa = Q.value(u"Nazwa"_s).toString();
    IdGrupy = Q.value(u"IdGrupy"_s).toInt();
    GrupaDostep = Q.value(u"GrupaDostep"_s).toString();
    bool ok = false;
    const int typ = Q.value(u"Typ"_s).toInt(&ok);
    Typ = ok ? typ : 0;
    // Only read: the transaction guard ends it.
}

std::unique_ptr<TGenSpecCzynnik> TGenSpecCzynnik::Klonuj(TStanowisko* NaStanowisko) const {
    // Copies the values held in memory without reading DCzynn again. The result is a plain
    // TGenSpecCzynnik, so a derived class that does not override this loses its extra data in the
    // copy.
    return std::make_unique<TGenSpecCzynnik>(ID, Kod, Nazwa, NaStanowisko, Czynnik, IdGrupy, GrupaDostep, Typ);
}

QString TGenSpecCzynnik::DajOpisPomieszcz() const {
    return {};
}

} // namespace kelm::framework
