/*
 * Reads and extends the dictionaries behind the session dialogs, with every statement run in the
 * caller's transaction. Most lookups go through pierwsza, whose invalid QVariant means that no row
 * came. The typed protection means build on that: look up by name, insert through zwroc if nothing
 * was found, then link the row to the factor group through polacz. Identifiers written into the
 * caller's objects are put back by rollback callbacks, so these objects must stay in place until
 * the transaction ends.
 */
#include "framework/session_dictionaries.h"

#include "core/delphi.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// A NULL date becomes an empty text, which OchronaAktualna later takes as not current.
QString tekstDaty(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? core::DateToStr(d) : QString();
}

// The first value of a one-row query; an invalid QVariant when it gives no row.
QVariant pierwsza(db::Transaction& Tr, const QString& sql, const db::Params& p) {
    db::Query& q = Tr.prepared(sql);
    q.bind(p);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

// The value an INSERT ... RETURNING gives back.
QVariant zwroc(db::Transaction& Tr, const QString& sql, const db::Params& p) {
    db::Query& q = Tr.prepared(sql);
    q.bind(p);
    q.exec();
    return q.value(0);
}

void wykonaj(db::Transaction& Tr, const QString& sql, const db::Params& p) {
    db::Query& q = Tr.prepared(sql);
    q.bind(p);
    q.exec();
}

// Inserts the link of a dictionary row to a group unless it is there.
void polacz(db::Transaction& Tr, const QString& Tabela, const QString& KolumnaId, const QString& KolumnaGrupy,
            int Id, int Grupa) {
    // Table and column names come from the constant calls below only.
    const db::Params p{{u"Id"_s, Id}, {u"Gr"_s, Grupa}};
    // Identifiers cannot be bound as parameters, so they are joined into the text while the two
    // values are bound. The check and the insert use the same parameter names, so one p serves
    // both.
    if (pierwsza(Tr,
                 u"SELECT 1 FROM "_s + Tabela + u" WHERE "_s + KolumnaId + u" = :Id AND "_s + KolumnaGrupy +
                     u" = :Gr"_s,
                 p)
            .isValid())
        return;
    wykonaj(Tr,
            u"INSERT INTO "_s + Tabela + u" ("_s + KolumnaId + u", "_s + KolumnaGrupy +
                u") VALUES (:Id, :Gr)"_s,
            p);
}

QList<TvoRodzOchrOsob> czytajOsob(db::Transaction& Tr, const QString& sql, int Grupa, bool Nowy) {
    db::Query& q = Tr.prepared(sql);
    // One statement serves both uses: Grupa 3 binds Wszystkie = 0 and leaves the rows of group 3,
    // while Grupa 0 binds 1, which makes the OR true for each row. In the second case an item
    // linked to two groups comes twice, each time with its own IdGrup.
    q.bind({{u"Gr"_s, Grupa}, {u"Wszystkie"_s, Grupa == 0 ? 1 : 0}});
    q.exec();
    QList<TvoRodzOchrOsob> l;
    while (q.next())
        l.append(OchronaOsobZWiersza(q, Nowy));
    return l;
}

} // namespace

QList<TvoRodzOchrZb> CzytajListeOchrZb(db::Transaction& Tr) {
    // The inner join leaves out a means that is linked to no group.
    db::Query& q = Tr.prepared(u"SELECT d.Id, d.NazwaOchrZb, g.IdGrupy FROM DOchrZb d JOIN DOchZbGr g ON "
                               u"d.Id = g.IdOchrZb ORDER BY d.NazwaOchrZb, g.IdGrupy"_s);
    q.exec();
    QList<TvoRodzOchrZb> l;
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
    return l;
}

// Columns are read by position, so this order and the SELECT lists of CzytajListeOchrOsob and
// CzytajListeNewOchrOsob must change together; a shifted column would land in the wrong field
// without an error.
TvoRodzOchrOsob OchronaOsobZWiersza(const db::Query& q, bool NowyKatalog) {
    TvoRodzOchrOsob O;
    O.Id = q.value(0).toInt();
    O.IdGrup = q.value(1).toInt();
    O.NowyKatalog = NowyKatalog;
    if (NowyKatalog) {
        O.NrCertyf = q.value(2).toString();
        O.NazwaTyp = q.value(3).toString();
        // The new catalogue has a type name only; copying it lets code that reads Nazwa work for
        // items of both catalogues.
        O.Nazwa = O.NazwaTyp;
        O.ParamOchr = q.value(4).toString();
        O.Znak = q.value(5).toString();
        O.WymNorm = q.value(6).toString();
        // A missing status counts as 1, so OchronaAktualna takes such an item as current.
        O.Status = q.value(7).isNull() ? 1 : q.value(7).toInt();
    } else {
        O.NrDorw = q.value(2).toString();
        O.Nazwa = q.value(3).toString();
        O.Przeznacz = q.value(4).toString();
        O.Przeciwsk = q.value(5).toString();
        O.DataWaz = tekstDaty(q.value(6));
    }
    return O;
}

QList<TvoRodzOchrOsob> CzytajListeOchrOsob(db::Transaction& Tr, int Grupa) {
    return czytajOsob(Tr,
                      u"SELECT d.Id, g.IdGrup, d.NrDorw, d.Nazwa, d.Przeznacz, d.Przeciwsk, d.DataWaz "
                      u"FROM DOchrOs d JOIN DOchOsGr g ON d.Id = g.IdWzor "
                      u"WHERE g.IdGrup = :Gr OR :Wszystkie = 1 ORDER BY d.Nazwa, d.Id"_s,
                      Grupa, false);
}

QList<TvoRodzOchrOsob> CzytajListeNewOchrOsob(db::Transaction& Tr, int Grupa) {
    return czytajOsob(
        Tr,
        u"SELECT d.Id, g.IdGrup, d.NrCertyf, d.NazwaTyp, d.ParamOchr, d.Znak, d.WymNorm, d.Status "
        u"FROM DNewOchrOs d JOIN DNewOchOsGr g ON d.Id = g.IdOchr "
        u"WHERE g.IdGrup = :Gr OR :Wszystkie = 1 ORDER BY d.NazwaTyp, d.Id"_s,
        Grupa, true);
}

// The new catalogue goes by Status alone and ignores the date. An old item is valid through its
// last day: DataWaz of 10 May is current for a DataStanu of 10 May but not for 11 May. An empty or
// unreadable date, or an invalid DataStanu, gives false.
bool OchronaAktualna(const TvoRodzOchrOsob& O, const QDate& DataStanu) {
    if (O.NowyKatalog) return O.Status == 1;
    if (O.DataWaz.isEmpty()) return false;
    const std::optional<QDate> d = core::TryStrToDate(O.DataWaz);
    return d && DataStanu.isValid() && *d >= DataStanu;
}

QString TekstOchrony(const TvoRodzOchrOsob& O, bool ZNumerem) {
    const QString Nazwa = O.NowyKatalog ? O.NazwaTyp : O.Nazwa;
    if (!ZNumerem) return Nazwa;
    // The two blanks are added even when the number is empty, so the text then starts with them.
    return (O.NowyKatalog ? O.NrCertyf : O.NrDorw) + u"  "_s + Nazwa;
}

void UzupelnijSlownikiOchron(db::Transaction& Tr, TGenPomCzynnika& Pom, int Grupa) {
    for (const TvoRodzOchrZb& O : Pom.OchrZb) {
        // Entries with an identifier come from the dictionary already and are passed over, links
        // included.
        if (O.Id != -1) continue;
        const db::Params n{{u"Nazwa"_s, O.NazwaOchrZb}};
        QVariant Id = pierwsza(Tr, u"SELECT Id FROM DOchrZb WHERE NazwaOchrZb = :Nazwa"_s, n);
        // When two typed entries share a name, the lookup for the second finds the row inserted
        // for the first, as both run in one transaction, and no second row arises.
        if (!Id.isValid())
            Id = zwroc(Tr,
                       u"INSERT INTO DOchrZb (Id, NazwaOchrZb) VALUES (NEXT VALUE FOR GenDOchr, :Nazwa) "
                       u"RETURNING Id"_s,
                       n);
        // Done for a found row as well: the name may be known so far only in another group.
        polacz(Tr, u"DOchZbGr"_s, u"IdOchrZb"_s, u"IdGrupy"_s, Id.toInt(), Grupa);
    }
    for (TvoRodzOchrOsob& O : Pom.OchrOsob) {
        if (O.Id != -1) continue;
        QVariant Id;
        if (O.NowyKatalog) {
            // The same text is used for the lookup and the insert, so that a later search finds
            // the stored row. The comparison here ignores letter case, while the old catalogue
            // below compares the name as given.
            const QString Nazwa = O.NazwaWSlowniku();
            Id = pierwsza(Tr, u"SELECT Id FROM DNewOchrOs WHERE UPPER(NazwaTyp) = UPPER(:Nazwa)"_s,
                          {{u"Nazwa"_s, Nazwa}});
            if (!Id.isValid())
                Id = zwroc(
                    Tr,
                    u"INSERT INTO DNewOchrOs (Id, NrCertyf, NazwaTyp, ParamOchr, Znak, WymNorm, Status) "
                    u"VALUES (NEXT VALUE FOR GenDNewOchr, :Nr, :Nazwa, :Param, :Znak, :Norm, :Status) "
                    u"RETURNING Id"_s,
                    {{u"Nr"_s, O.NrCertyf},
                     {u"Nazwa"_s, Nazwa},
                     {u"Param"_s, O.ParamOchr},
                     {u"Znak"_s, O.Znak},
                     {u"Norm"_s, O.WymNorm},
                     {u"Status"_s, O.Status}});
            polacz(Tr, u"DNewOchOsGr"_s, u"IdOchr"_s, u"IdGrup"_s, Id.toInt(), Grupa);
        } else {
            Id = pierwsza(Tr, u"SELECT Id FROM DOchrOs WHERE Nazwa = :Nazwa"_s, {{u"Nazwa"_s, O.Nazwa}});
            // A date text that cannot be read is stored as NULL just like an empty one; read back,
            // the item counts as not current.
            if (!Id.isValid()) {
                // A typed item without a validity date is stored without one.
                const std::optional<QDate> d = core::TryStrToDate(O.DataWaz);
                Id = zwroc(Tr,
                           u"INSERT INTO DOchrOs (Id, NrDorw, Nazwa, Przeznacz, Przeciwsk, DataWaz) VALUES "
                           u"(NEXT VALUE FOR GenDOchr, :Nr, :Nazwa, :Przezn, :Przec, :Data) RETURNING Id"_s,
                           {{u"Nr"_s, O.NrDorw},
                            {u"Nazwa"_s, O.Nazwa},
                            {u"Przezn"_s, O.Przeznacz},
                            {u"Przec"_s, O.Przeciwsk},
                            {u"Data"_s, d ? QVariant(*d) : QVariant()}});
            }
            polacz(Tr, u"DOchOsGr"_s, u"IdWzor"_s, u"IdGrup"_s, Id.toInt(), Grupa);
        }
        O.Id = Id.toInt();
        // The identifier holds only when the transaction commits.
        TvoRodzOchrOsob* Wpis = &O;
        // Wpis points into Pom.OchrOsob, so that list must not grow, be reassigned or be destroyed
        // before the transaction ends. Without the reset, a retry after a rollback would skip the
        // item at the Id test above, although its row no longer exists.
        Tr.afterRollback([Wpis] { Wpis->Id = -1; });
    }
    for (const TMetZmRyz& M : Pom.MetZmRyz) {
        if (M.Id != -1) continue;
        const db::Params n{{u"Nazwa"_s, M.Nazwa}};
        // Methods have no link to a group, so a known name needs no further work.
        if (pierwsza(Tr, u"SELECT Id FROM OMetZmRyz WHERE Nazwa = :Nazwa"_s, n).isValid()) continue;
        wykonaj(
            Tr,
            u"INSERT INTO OMetZmRyz (Id, Nazwa, Rodz) VALUES (NEXT VALUE FOR GenOMetZmRyz, :Nazwa, :Rodz)"_s,
            {{u"Nazwa"_s, M.Nazwa}, {u"Rodz"_s, M.Rodz}});
    }
}

// The joined row exists only if the factor's own group is among the groups of the item: for a
// factor of group 3, an item linked to 2 and 3 gives 3, and one linked to 2 alone gives -1. The
// catalogues draw their ids from separate generators, so equal numbers can occur in both and
// NowyKatalog must choose the link table.
int GrupaOchronyOsobDlaCzynnika(db::Transaction& Tr, const TvoRodzOchrOsob& O, int IdCzynn) {
    const QVariant g =
        pierwsza(Tr,
                 O.NowyKatalog ? u"SELECT c.IdGrupy FROM DCzynn c JOIN DNewOchOsGr g ON c.IdGrupy = g.IdGrup "
                                 u"WHERE c.Id = :Czyn AND g.IdOchr = :Id"_s
                               : u"SELECT c.IdGrupy FROM DCzynn c JOIN DOchOsGr g ON c.IdGrupy = g.IdGrup "
                                 u"WHERE c.Id = :Czyn AND g.IdWzor = :Id"_s,
                 {{u"Czyn"_s, IdCzynn}, {u"Id"_s, O.Id}});
    return g.isValid() ? g.toInt() : -1;
}

int GrupaOchronyZbDlaCzynnika(db::Transaction& Tr, int IdOchrZb, int IdCzynn) {
    const QVariant g = pierwsza(Tr,
                                u"SELECT c.IdGrupy FROM DCzynn c JOIN DOchZbGr g ON c.IdGrupy = g.IdGrupy "
                                u"WHERE c.Id = :Czyn AND g.IdOchrZb = :Id"_s,
                                {{u"Czyn"_s, IdCzynn}, {u"Id"_s, IdOchrZb}});
    return g.isValid() ? g.toInt() : -1;
}

bool MetodaDlaCzynnika(db::Transaction& Tr, int IdMet, int IdCzynn) {
    return pierwsza(Tr, u"SELECT 1 FROM DMetCzyn WHERE IdCzyn = :Czyn AND IdMet = :Met"_s,
                    {{u"Czyn"_s, IdCzynn}, {u"Met"_s, IdMet}})
        .isValid();
}

QList<TAdmMetody> CzytajMetodyCzynnika(db::Transaction& Tr, int IdCzynn) {
    db::Query& q =
        Tr.prepared(u"SELECT m.ID, m.Symbol, m.Nazwa FROM DMetPom m JOIN DMetCzyn c ON m.ID = c.IdMet "
                    u"WHERE c.IDCzyn = :Id ORDER BY m.Symbol, m.ID"_s);
    q.bind(u"Id"_s, IdCzynn);
    q.exec();
    QList<TAdmMetody> l;
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return l;
}

TAdmMetody MetodaWgSymbolu(db::Transaction& Tr, const QString& Symbol) {
    db::Query& q = Tr.prepared(u"SELECT ID, Symbol, Nazwa FROM DMetPom WHERE Symbol = :Symbol ORDER BY ID"_s);
    q.bind(u"Symbol"_s, Symbol);
    q.exec();
    // The result keeps the symbol that was asked for, so with a name filled in it can go to
    // UstawMetodeDlaCzynnika, which takes ID -1 as a method to add. If several rows share the
    // symbol, the one with the lowest ID is returned.
    if (!q.next()) return {-1, Symbol, QString()};
    return {q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

int UstawMetodeDlaCzynnika(db::Transaction& Tr, int IdCzynn, TAdmMetody& Metoda) {
    const int Przed = Metoda.ID;
    // No search by symbol is made here: ID -1 means a new row. A caller that wants to reuse an
    // existing method looks it up with MetodaWgSymbolu first.
    if (Metoda.ID == -1) {
        Metoda.ID =
            zwroc(Tr,
                  u"INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (NEXT VALUE FOR GenDMetPom, :Symbol, "
                  u":Nazwa) RETURNING ID"_s,
                  {{u"Symbol"_s, Metoda.Symbol}, {u"Nazwa"_s, Metoda.Nazwa}})
                .toInt();
        TAdmMetody* m = &Metoda;
        // The callback writes through a pointer to the caller's Metoda, which must therefore
        // outlive the transaction.
        Tr.afterRollback([m, Przed] { m->ID = Przed; });
    }
    const db::Params p{{u"Czyn"_s, IdCzynn}, {u"Met"_s, Metoda.ID}};
    // The link is tested first, so calling this again for the same pair adds nothing.
    if (!pierwsza(Tr, u"SELECT 1 FROM DMetCzyn WHERE IDCzyn = :Czyn AND IdMet = :Met"_s, p).isValid())
        wykonaj(Tr, u"INSERT INTO DMetCzyn (IDCzyn, IdMet) VALUES (:Czyn, :Met)"_s, p);
    return Metoda.ID;
}

bool ChorobaZeStaregoWykazu(int IdChoroby) {
    return IdChoroby > 0 && IdChoroby < 99;
}

QList<TChorobaZaw> CzytajChorobyZaw(db::Transaction& Tr, bool StaryWykaz) {
    // Id 99 meets both conditions: it can close the old list and open the new one. As a stored
    // value it belongs to the new list, since ChorobaZeStaregoWykazu ends at 98.
    db::Query& q =
        Tr.prepared(StaryWykaz ? u"SELECT ID, Kod, Nazwa FROM DChorZaw WHERE ID < 100 ORDER BY ID"_s
                               : u"SELECT ID, Kod, Nazwa FROM DChorZaw WHERE ID >= 99 ORDER BY ID"_s);
    q.exec();
    QList<TChorobaZaw> l;
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return l;
}

QString NazwaChorobyZaw(db::Transaction& Tr, int IdChoroby) {
    return pierwsza(Tr, u"SELECT Nazwa FROM DChorZaw WHERE ID = :Id"_s, {{u"Id"_s, IdChoroby}}).toString();
}

QString TBad::Opis() const {
    return core::DateToStr(Data) + u' ' + Nazwa;
}

QList<TBad> CzytajBadania(db::Transaction& Tr, int Grupa) {
    db::Query& q =
        Tr.prepared(u"SELECT Id, Nazwa, Data FROM OBadanie WHERE IdGrupy = :Gr ORDER BY Data, Id"_s);
    q.bind(u"Gr"_s, Grupa);
    q.exec();
    QList<TBad> l;
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toDate()});
    return l;
}

bool BadanieWBazie(db::Transaction& Tr, int Grupa, const QString& Nazwa, const QDate& Data, int Pomin) {
    // When an examination is edited, its own id goes in as Pomin; otherwise saving it with name
    // and date unchanged would find the row itself and report a duplicate.
    return pierwsza(
               Tr,
               u"SELECT 1 FROM OBadanie WHERE IdGrupy = :Gr AND Nazwa = :Nazwa AND Data = :Data AND Id <> :Pomin"_s,
               {{u"Gr"_s, Grupa}, {u"Nazwa"_s, Nazwa}, {u"Data"_s, Data}, {u"Pomin"_s, Pomin}})
        .isValid();
}

// Makes no check for duplicates; BadanieWBazie answers that beforehand.
int DodajBadanie(db::Transaction& Tr, int Grupa, const QDate& Data, const QString& Nazwa) {
    return zwroc(Tr,
                 u"INSERT INTO OBadanie (Id, IdGrupy, Data, Nazwa) VALUES (NEXT VALUE FOR GenOBadanie, :Gr, "
                 u":Data, :Nazwa) RETURNING Id"_s,
                 {{u"Gr"_s, Grupa}, {u"Data"_s, Data}, {u"Nazwa"_s, Nazwa}})
        .toInt();
}

void ZmienBadanie(db::Transaction& Tr, int Id, const QDate& Data, const QString& Nazwa) {
    wykonaj(Tr, u"UPDATE OBadanie SET Data = :Data, Nazwa = :Nazwa WHERE Id = :Id"_s,
            {{u"Data"_s, Data}, {u"Nazwa"_s, Nazwa}, {u"Id"_s, Id}});
}

bool BadanieMaPomiary(db::Transaction& Tr, int Id) {
    // FIRST 1 stops at one row and the second 1 is the constant selected, as only the existence of
    // a row matters.
    return pierwsza(Tr, u"SELECT FIRST 1 1 FROM PCzynSes WHERE IdBad = :Id"_s, {{u"Id"_s, Id}}).isValid();
}

// Deletes the examination row alone and leaves PCzynSes.IdBad as it is; BadanieMaPomiary tells
// beforehand whether measurements still refer to it.
void UsunBadanie(db::Transaction& Tr, int Id) {
    wykonaj(Tr, u"DELETE FROM OBadanie WHERE Id = :Id"_s, {{u"Id"_s, Id}});
}

void UsunPowiazanieBadania(db::Transaction& Tr, int IdPCzynSes, int IdBad) {
    // Zero stands for no examination. The condition on IdBad keeps the link of a measurement that
    // meanwhile points to another one.
    wykonaj(Tr, u"UPDATE PCzynSes SET IdBad = 0 WHERE ID = :Id AND IdBad = :Bad"_s,
            {{u"Id"_s, IdPCzynSes}, {u"Bad"_s, IdBad}});
}

QString NazwaGrupy(db::Transaction& Tr, int IdGrupy) {
    return pierwsza(Tr, u"SELECT NazwaGrupy FROM DGrupy WHERE ID = :Id"_s, {{u"Id"_s, IdGrupy}}).toString();
}

} // namespace kelm::framework
