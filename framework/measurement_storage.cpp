// Storage of the general part of a measurement: PCzynSes, PCzynSesKrotn, PInterPom and the
// link tables of methods, protection means and risk-reduction methods, with the workstation's
// safety data BHPDane. Every value is bound; database errors propagate to the caller, which
// owns the transaction.

#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/measurement_values.h"

#include "core/options.h"
#include "core/program_state.h"
#include "framework/column_map.h"
#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/session.h"
#include "framework/session_dictionaries.h"
#include "framework/workstation_factor.h"
#include "platform/db/id_blocks.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// The general part of a measurement in PCzynSes (besides ID, IDSESJAPOM and IDCZYNN).
const ColumnMap<TGenPomCzynnika>& mapaPCzynSes() {
    using P = TGenPomCzynnika;
    // Members and columns of PCzynSes meet here once, and the update, insert, select and copy are
    // made from this list. Rok is worked out from DataPom when the row is written and has no
    // member of its own, so a date of 2021-05-04 is to be stored with Rok 2021. Mierzony, Status
    // and NrKartyPom name no copy group, which sets them apart from the columns that KopiujKolumny
    // picks by group. Interpretacja is missing because it lives in PInterPom.
    static const ColumnMap<P> m = ColumnMap<P>(u"PCzynSes"_s)
                                      .timestamp(u"DataPom"_s, &P::DataPom, kKopiaPomiaru)
                                      .computed(u"Rok"_s, [](const P& p) { return core::YearOf(p.DataPom); })
                                      .real(u"CzasEksp"_s, &P::CzasEksp, kKopiaPomiaru)
                                      .text(u"Jednostka"_s, &P::Jednostka, kKopiaPomiaru)
                                      .text(u"MiejscePom"_s, &P::MiejscePom, kKopiaPomiaru)
                                      .text(u"ZrodloZagr"_s, &P::ZrodloZagr, kKopiaPomiaru)
                                      .text(u"Aparatura"_s, &P::Aparatura, kKopiaPomiaru)
                                      .text(u"OpisPracy"_s, &P::OpisPracy, kKopiaPomiaru)
                                      .text(u"KtoWykonal"_s, &P::KtoWykonal, kKopiaPomiaru)
                                      .text(u"KodUpraw"_s, &P::KodUpraw, kKopiaPomiaru)
                                      .text(u"NazwaLab"_s, &P::NazwaLab, kKopiaPomiaru)
                                      .integer(u"IdPracow"_s, &P::IdPracow, kKopiaOsoby, Null::AsMinusOne)
                                      .text(u"Wypadki"_s, &P::Wypadki, kKopiaWypadkow)
                                      .integer(u"ChorZawod"_s, &P::ChorZawod, kKopiaWypadkow)
                                      .text(u"InneNast"_s, &P::InneNast, kKopiaWypadkow)
                                      .timestamp(u"TermNastBad"_s, &P::TermNastBad, kKopiaPomiaru)
                                      .integer(u"OcenaKonc"_s, &P::OcenaKonc, kKopiaPomiaru)
                                      .integer(u"OcenaKomp"_s, &P::OcenaKomp, kKopiaPomiaru)
                                      .integer(u"OcenaM"_s, &P::OcenaM, kKopiaPomiaru)
                                      .integer(u"OcenaK"_s, &P::OcenaK, kKopiaPomiaru)
                                      .integer(u"OcenaKC"_s, &P::OcenaKC, kKopiaPomiaru)
                                      .integer(u"OcenaMl"_s, &P::OcenaMl, kKopiaPomiaru)
                                      .integer(u"Mierzony"_s, &P::Mierzony)
                                      .small(u"Status"_s, &P::Status)
                                      .text(u"Uwagi"_s, &P::Uwagi, kKopiaDodInfo)
                                      .text(u"Ident"_s, &P::Ident, kKopiaIdent)
                                      .text(u"UmotZmOceny"_s, &P::UmotZmOceny, kKopiaDodInfo)
                                      .integer(u"IdLab"_s, &P::IdLab, kKopiaPomiaru)
                                      .small(u"ZmTerm"_s, &P::ZmTerm, kKopiaPomiaru)
                                      .real(u"KosztPom"_s, &P::KosztPom, kKopiaDodInfo)
                                      .integer(u"IdBad"_s, &P::IdBad, kKopiaPomiaru)
                                      .text(u"StopkaKartPom"_s, &P::StopkaKartPom, kKopiaDodInfo)
                                      .small(u"OcenaCNP"_s, &P::OcenaCNP, kKopiaPomiaru)
                                      .integer(u"NrKartyPom"_s, &P::NrKartyPom);
    return m;
}

// The multiples of PCzynSesKrotn (Id = PCzynSes.ID); the last six columns only with the
// customer's methods. A NULL multiple reads as -1 ("not computed").
ColumnMap<TGenPomCzynnika> mapaKrotnosci(bool Klienta) {
    using P = TGenPomCzynnika;
    // Null::AsMinusOne on the eight multiples keeps an empty column apart from a real result of 0.
    // GrZatr and MaxMinKrotn go without it, which is why the readers set these two to 0 themselves
    // when the row is missing.
    ColumnMap<P> m = ColumnMap<P>(u"PCzynSesKrotn"_s)
                         .real(u"MAKS_M"_s, &P::MAKS_M, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"MAKS_K"_s, &P::MAKS_K, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"MAKS_KC"_s, &P::MAKS_KC, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"MAKS_ML"_s, &P::MAKS_ML, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"WYB_M"_s, &P::WYB_M, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"WYB_K"_s, &P::WYB_K, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"WYB_KC"_s, &P::WYB_KC, kKopiaPomiaru, Null::AsMinusOne)
                         .real(u"WYB_ML"_s, &P::WYB_ML, kKopiaPomiaru, Null::AsMinusOne)
                         .small(u"GrZatr"_s, &P::GrZatr, kKopiaPomiaru)
                         .small(u"MaxMinKrotn"_s, &P::MaxMinKrotn, kKopiaPomiaru);
    // Without the customer's methods these columns are absent from the map, so an update built
    // from it leaves what the database holds in them unchanged, and a read leaves the members
    // unchanged.
    if (Klienta)
        m.text(u"Jedn"_s, &P::Jedn, kKopiaPomiaru)
            .real(u"Wart"_s, &P::Wart, kKopiaPomiaru, Null::AsMinusOne)
            .real(u"WartDop_M"_s, &P::WartDop_M, kKopiaPomiaru, Null::AsMinusOne)
            .real(u"WartDop_K"_s, &P::WartDop_K, kKopiaPomiaru, Null::AsMinusOne)
            .real(u"WartDop_Kc"_s, &P::WartDop_Kc, kKopiaPomiaru, Null::AsMinusOne)
            .real(u"WartDop_Ml"_s, &P::WartDop_Ml, kKopiaPomiaru, Null::AsMinusOne);
    return m;
}

// Both variants are built on first use and kept. The option is tested by the callers at the time
// of each statement, not stored in the static map, so the two maps can live side by side.
const ColumnMap<TGenPomCzynnika>& mapaKrotnosciZKlienta() {
    static const ColumnMap<TGenPomCzynnika> m = mapaKrotnosci(true);
    return m;
}

// An overload without parameters beside mapaKrotnosci(bool), which does the building; the callers
// choose between this map and mapaKrotnosciZKlienta by MetodyKlienta.
const ColumnMap<TGenPomCzynnika>& mapaKrotnosci() {
    static const ColumnMap<TGenPomCzynnika> m = mapaKrotnosci(false);
    return m;
}

// The parameter names IdSes and IdCzynn must match those in the klucz lists bound by DBUpdatePom
// and DBReadOgolne. The pair of session and factor finds the row even while the measurement does
// not know its ID yet.
const QString kKluczPomiaru = u"IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s;

// The identifier of a dictionary row by its name, or -1 when there is none.
int idWgNazwy(db::Transaction& Tr, const QString& sql, const QString& Nazwa) {
    // The statement passed in must have the parameter :Nazwa and the identifier as its first
    // column. If several dictionary rows share the name, the first one returned is taken, and none
    // of the callers' statements sets an order.
    db::Query& q = Tr.prepared(sql);
    q.bind(u"Nazwa"_s, Nazwa);
    q.exec();
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Copies between two objects in memory and writes nothing to the database. The customer's columns
// are offered whatever the option says. Id, the lists of methods and protection means,
// Interpretacja and PozUfnosc are in neither map, so a caller that wants them has to copy them
// itself.
void TGenPomCzynnika::KopiujKolumny(const TGenPomCzynnika& Zrodlo, unsigned Grupy) {
    mapaPCzynSes().copy(Zrodlo, *this, Grupy);
    mapaKrotnosciZKlienta().copy(Zrodlo, *this, Grupy);
}

// Stores the whole measurement: first its row in PCzynSes, found by session and factor, then the
// tables hanging on it. It neither commits nor catches errors, so a failure halfway leaves earlier
// statements for the caller's rollback.
void TGenPomCzynnika::DBUpdatePom(db::Transaction& Tr) {
    // A dated measurement leaves status 0 on its first save: Status 0 with a DataPom becomes 1,
    // while a Status of 2 stays 2. Clearing the date later does not bring the 0 back.
    if (Status == 0 && DataPom != 0) Status = 1;
    const ColumnMap<TGenPomCzynnika>& m = mapaPCzynSes();
    const db::Params klucz{{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}};
    // The update is tried first and its row count tells whether the row exists, so no separate
    // query is needed before choosing between update and insert.
    db::Query& upd = Tr.prepared(m.updateSql(kKluczPomiaru));
    m.bind(upd, *this);
    upd.bind(klucz);
    upd.exec();
    // Taken before either branch can change Id, because the rollback handler below has to restore
    // exactly this value.
    const int IdPrzed = Id;
    if (upd.rowsAffected() > 0) {
        // One row per session and factor (unique key).
        db::Query& sel = Tr.prepared(u"SELECT ID FROM PCzynSes WHERE "_s + kKluczPomiaru);
        // The update reports how many rows it changed but not their ID, and the member may still
        // hold another value, for example in an object that was never read. The ID is therefore
        // fetched again by the same key.
        sel.bind(klucz);
        sel.exec();
        if (sel.next()) Id = sel.value(0).toInt();
    } else {
        // The ID comes from the sequence inside the statement and returns through RETURNING, so
        // the program never makes up an identifier itself.
        db::Query& ins = Tr.prepared(m.insertSql(u"ID, IDSesjaPom, IDCzynn"_s,
                                                 u"NEXT VALUE FOR GenPCzynSes, :IdSes, :IdCzynn"_s, u" RETURNING ID"_s));
        m.bind(ins, *this);
        ins.bind(klucz);
        ins.exec();
        Id = ins.value(0).toInt();
    }
    // An identifier handed out in a transaction that is then rolled back is void.
    if (Id != IdPrzed) Tr.afterRollback([this, IdPrzed] { Id = IdPrzed; });
    // These calls must follow the block that sets Id: DBUpdateKrotn and DBUpdateInterpretacja use
    // it as their key, and with an old value they would write to another measurement's rows. The
    // link tables of methods, protection means and risk-reduction methods go by session and factor
    // instead.
    DBUpdateMetody(Tr);
    DBUpdateOchrZb(Tr);
    DBUpdateOchrOsob(Tr);
    DBUpdateDanePom(Tr);
    DBUpdateKrotn(Tr);
    DBUpdateMetZmRyz(Tr);
    DBUpdateInterpretacja(Tr);
}

// Replaces the links as a whole, so a method taken off the list disappears and an empty list
// leaves no rows.
void TGenPomCzynnika::DBUpdateMetody(db::Transaction& Tr) {
    db::Query& del = Tr.prepared(u"DELETE FROM OMetPSes WHERE IdSesjaPom = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    for (const TAdmMetody& M : Metody) {
        // Each link takes the next number of the sequence in list order. CzytajListyPomiaru sorts
        // by that ID, which is how the order of the methods survives saving and reading.
        db::Query& ins = Tr.prepared(u"INSERT INTO OMetPSes (ID, IdSesjaPom, IdCzynn, IdMet) "
                                     "VALUES (NEXT VALUE FOR GenOMetPSes, :IdSes, :IdCzynn, :IdMet)"_s);
        ins.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"IdMet"_s, M.ID}});
        ins.exec();
    }
}

namespace {

// The workstation's safety data: a means not yet recorded is recorded with the main window's
// reference date; one recorded later than the session's date gets the session's date.
void uaktBHPDane(db::Transaction& Tr, int IdStan, int IdOchOs, int IdOchZb, int Wersja,
                 core::TDateTime DataSesji) {
    // A collective means is found by its identifier, a personal item by its identifier and catalogue.
    db::Query& q = Tr.prepared(IdOchZb != 0
                        ? u"SELECT Id, DataWpr FROM BHPDane WHERE IdStan = :IdStan AND IdOchZb = :IdOchZb"_s
                        : u"SELECT Id, DataWpr FROM BHPDane WHERE IdStan = :IdStan AND IdOchOs = :IdOchOs "
                          "AND WersjaOchr = :Wersja"_s);
    // The text of the query was chosen by IdOchZb, so the same test must choose the parameters;
    // binding :Wersja to the statement for collective means would name a parameter it does not
    // have.
    q.bind(u"IdStan"_s, IdStan);
    if (IdOchZb != 0)
        q.bind(u"IdOchZb"_s, IdOchZb);
    else
        q.bind({{u"IdOchOs"_s, IdOchOs}, {u"Wersja"_s, Wersja}});
    q.exec();
    // The time of day is dropped, since DataWpr is compared and stored as a plain date.
    const QDate dataSesji = core::toQDate(DataSesji);
    if (!q.next()) {
        // DataStanu may be unset, and then today's date stands in, so a new row does not get an
        // invalid date.
        QDate dataWpr = core::programState().DataStanu;
        if (!dataWpr.isValid()) dataWpr = QDate::currentDate();
        db::Query& ins = Tr.prepared(u"INSERT INTO BHPDane (Id, IdOsoby, IdZawodu, IdStan, IdOchOs, IdOchZb, DataWpr, "
                          "DataWyc, WersjaOchr) VALUES (0, 0, 0, :IdStan, :IdOchOs, :IdOchZb, :DataWpr, "
                          "NULL, :Wersja)"_s);
        // The identifier that does not apply is stored as 0: a collective means has IdOchOs 0, a
        // personal item has IdOchZb 0. The query above relies on the other one being filled.
        ins.bind({{u"IdStan"_s, IdStan},
                  {u"IdOchOs"_s, IdOchOs},
                  {u"IdOchZb"_s, IdOchZb},
                  {u"DataWpr"_s, dataWpr},
                  {u"Wersja"_s, Wersja}});
        ins.exec();
        return;
    }
    const int Id = q.value(0).toInt();
    const QDate dataWpr = q.value(1).toDate();
    // The date only ever moves back. With a session on 2020-03-10, a means recorded on 2020-05-01
    // is moved to 2020-03-10, while one recorded on 2020-01-15 keeps its date. A session without a
    // date (0) and a row with an empty DataWpr change nothing.
    if (DataSesji != 0 && !dataWpr.isNull() && dataWpr > dataSesji) {
        db::Query& upd = Tr.prepared(u"UPDATE BHPDane SET DataWpr = :Data WHERE Id = :Id"_s);
        upd.bind({{u"Data"_s, dataSesji}, {u"Id"_s, Id}});
        upd.exec();
    }
}

} // namespace

// Rewrites the links of the collective means and records each linked means in the workstation's
// safety data. Taking a means off the list removes its link but leaves its BHPDane row, because
// that belongs to the workstation and not to this measurement.
void TGenPomCzynnika::DBUpdateOchrZb(db::Transaction& Tr) {
    db::Query& del = Tr.prepared(u"DELETE FROM OOchSesZ WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    // A measurement without a session gives 0 here, which tells uaktBHPDane to leave recorded
    // dates as they are.
    const core::TDateTime dataSesji = Sesja ? Sesja->Data : 0;
    for (const TvoRodzOchrZb& O : OchrZb) {
        int IdO = O.Id;
        // An Id of -1 marks an entry known by name alone. It is looked up in the dictionary, and
        // if the name is not there either the entry is skipped, since a link needs an identifier.
        // The identifier found is used for this save and is not written back into the list.
        if (IdO == -1)
            IdO = idWgNazwy(Tr, u"SELECT Id FROM DOchrZb WHERE NazwaOchrZb = :Nazwa"_s, O.NazwaOchrZb);
        if (IdO == -1) continue;
        db::Query& ins = Tr.prepared(u"INSERT INTO OOchSesZ (IdSesji, IdCzynn, IdOchrZb) VALUES (:IdSes, :IdCzynn, :Id)"_s);
        ins.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"Id"_s, IdO}});
        ins.exec();
        // The 0 for the personal item and the non-zero IdO steer uaktBHPDane to its search for
        // collective means.
        uaktBHPDane(Tr, IdStanowiska(), 0, IdO, 0, dataSesji);
    }
}

// Works as DBUpdateOchrZb does, but for personal items, which come from two catalogues with
// identifiers of their own. The catalogue therefore has to travel with the identifier through the
// lookup, the link and the safety data.
void TGenPomCzynnika::DBUpdateOchrOsob(db::Transaction& Tr) {
    db::Query& del = Tr.prepared(u"DELETE FROM OOchSesO WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    const core::TDateTime dataSesji = Sesja ? Sesja->Data : 0;
    for (const TvoRodzOchrOsob& O : OchrOsob) {
        int IdO = O.Id;
        if (IdO == -1)
            IdO = idWgNazwy(Tr,
                            O.NowyKatalog ? u"SELECT Id FROM DNewOchrOs WHERE NazwaTyp = :Nazwa"_s
                                          : u"SELECT Id FROM DOchrOs WHERE Nazwa = :Nazwa"_s,
                            O.NazwaWSlowniku());
        if (IdO == -1) continue;
        // Wersja is 1 for DNewOchrOs and 0 for DOchrOs, the values CzytajListyPomiaru filters by.
        // Item 15 of the new catalogue and item 15 of the old one are different items, and this
        // number alone tells their links apart.
        const int Wersja = O.NowyKatalog ? 1 : 0;
        db::Query& ins = Tr.prepared(u"INSERT INTO OOchSesO (IdSesji, IdCzynn, IdOchrOsob, Wersja) "
                          "VALUES (:IdSes, :IdCzynn, :Id, :Wersja)"_s);
        ins.bind(
            {{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"Id"_s, IdO}, {u"Wersja"_s, Wersja}});
        ins.exec();
        uaktBHPDane(Tr, IdStanowiska(), IdO, 0, Wersja, dataSesji);
    }
}

// Needs a valid Id, so it runs after DBUpdatePom has settled it. The row shares its key with
// PCzynSes, one row of multiples to a measurement.
void TGenPomCzynnika::DBUpdateKrotn(db::Transaction& Tr) {
    // An undated measurement has UstawKrotnosciBrak called before the members are bound, so
    // multiples left over from earlier values do not reach the table. This changes the object
    // itself, not just the stored row.
    if (DataPom == 0) UstawKrotnosciBrak();
    const ColumnMap<TGenPomCzynnika>& m = core::Opcje().MetodyKlienta ? mapaKrotnosciZKlienta() : mapaKrotnosci();
    db::Query& upd = Tr.prepared(m.updateSql(u"Id = :Id"_s));
    m.bind(upd, *this);
    upd.bind(u"Id"_s, Id);
    upd.exec();
    // No row yet: the measurement is new, or it was stored without multiples. The insert binds the
    // same map, so both ways write the same columns.
    if (upd.rowsAffected() == 0) {
        db::Query& ins = Tr.prepared(m.insertSql(u"Id"_s, u":Id"_s));
        m.bind(ins, *this);
        ins.bind(u"Id"_s, Id);
        ins.exec();
    }
}

// The links are deleted and written again from the list. As with protection means, an Id of -1 is
// resolved by name, and an entry that the dictionary OMetZmRyz does not know is left out.
void TGenPomCzynnika::DBUpdateMetZmRyz(db::Transaction& Tr) {
    db::Query& del = Tr.prepared(u"DELETE FROM OMetZmRyzSes WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    for (const TMetZmRyz& M : MetZmRyz) {
        int IdM = M.Id;
        if (IdM == -1) IdM = idWgNazwy(Tr, u"SELECT Id FROM OMetZmRyz WHERE Nazwa = :Nazwa"_s, M.Nazwa);
        if (IdM == -1) continue;
        db::Query ins(
            Tr, u"INSERT INTO OMetZmRyzSes (IdSesji, IdCzynn, IdMetZmRyz) VALUES (:IdSes, :IdCzynn, :Id)"_s);
        ins.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"Id"_s, IdM}});
        ins.exec();
    }
}

// The text is not tested for being empty: clearing an interpretation overwrites the stored one,
// and a measurement that never had one gets a row too. Id must already be that of the stored
// measurement.
void TGenPomCzynnika::DBUpdateInterpretacja(db::Transaction& Tr) {
    db::Query& upd = Tr.prepared(u"UPDATE PInterPom SET Opis = :Opis WHERE IdCzynSes = :Id"_s);
    upd.bind({{u"Opis"_s, Interpretacja}, {u"Id"_s, Id}});
    upd.exec();
    if (upd.rowsAffected() == 0) {
        db::Query& ins = Tr.prepared(u"INSERT INTO PInterPom (IdCzynSes, Opis) VALUES (:Id, :Opis)"_s);
        ins.bind({{u"Opis"_s, Interpretacja}, {u"Id"_s, Id}});
        ins.exec();
    }
}

// Reads the general row, the examination's caption, the interpretation and the multiples, one
// statement for each. The order matters: the first read supplies Id and IdBad, which the later
// ones search by.
void TGenPomCzynnika::DBReadOgolne(db::Transaction& Tr) {
    {
        const ColumnMap<TGenPomCzynnika>& m = mapaPCzynSes();
        db::Query& q = Tr.prepared(m.selectSql(kKluczPomiaru, u"ID"_s));
        q.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
        q.exec();
        // With no stored row the members and Id keep what they held before the call; nothing is
        // reset here.
        if (q.next()) {
            Id = q.value(u"ID"_s).toInt();
            m.read(q, *this);
        }
    }
    // Cleared first because the object can be read again over old values, and the queries below
    // assign just when they find a row.
    OpisBadania.clear();
    Interpretacja.clear();
    if (IdBad != 0) {
        db::Query& q = Tr.prepared(u"SELECT Data, Nazwa FROM OBadanie WHERE Id = :Id"_s);
        q.bind(u"Id"_s, IdBad);
        q.exec();
        if (q.next()) OpisBadania = core::DateToStr(q.value(0).toDate()) + u' ' + q.value(1).toString();
    }
    {
        db::Query& q = Tr.prepared(u"SELECT Opis FROM PInterPom WHERE IdCzynSes = :Id"_s);
        q.bind(u"Id"_s, Id);
        q.exec();
        if (q.next()) Interpretacja = q.value(0).toString();
    }
    // The same choice of map as in DBUpdateKrotn, so the columns read are the columns that are
    // written.
    const ColumnMap<TGenPomCzynnika>& m = core::Opcje().MetodyKlienta ? mapaKrotnosciZKlienta() : mapaKrotnosci();
    db::Query& q = Tr.prepared(m.selectSql(u"Id = :Id"_s));
    q.bind(u"Id"_s, Id);
    q.exec();
    // A measurement without a row of multiples must not keep those of an earlier read, so the
    // members are reset by hand. Jedn is cleared along with them although it belongs to the
    // customer's columns.
    if (!q.next()) {
        UstawKrotnosciBrak();
        GrZatr = 0;
        MaxMinKrotn = 0;
        Jedn.clear();
        return;
    }
    m.read(q, *this);
}

// Returns the four lists of one measurement by value and touches no measurement object, so it can
// serve a session and factor that are not loaded. The inner joins take names from the
// dictionaries, and a link whose dictionary row is gone does not appear.
ListyPomiaru CzytajListyPomiaru(db::Transaction& Tr, int IdSesji, int IdCzynn) {
    ListyPomiaru L;
    QList<TAdmMetody>& Metody = L.Metody;
    QList<TvoRodzOchrZb>& OchrZb = L.OchrZb;
    QList<TvoRodzOchrOsob>& OchrOsob = L.OchrOsob;
    QList<TMetZmRyz>& MetZmRyz = L.MetZmRyz;
    const db::Params klucz{{u"IdSes"_s, IdSesji}, {u"IdCzynn"_s, IdCzynn}};
    {
        // Sorting by the link's ID gives the methods in the order DBUpdateMetody stored them. The
        // other three lists have no ORDER BY and come as the database returns them.
        db::Query& q = Tr.prepared(u"SELECT m.ID, m.Symbol, m.Nazwa FROM OMetPSes o JOIN DMetPom m ON o.IdMet = m.ID "
                        "WHERE o.IdSesjaPom = :IdSes AND o.IdCzynn = :IdCzynn ORDER BY o.ID"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            Metody.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    }
    {
        db::Query& q = Tr.prepared(u"SELECT d.Id, d.NazwaOchrZb FROM DOchrZb d JOIN OOchSesZ o ON o.IdOchrZb = d.Id "
                        "WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            OchrZb.append({q.value(0).toInt(), q.value(1).toString()});
    }
    // New catalogue, then old; the group is that of the factor (0 here).
    for (const auto& [sql, Nowy] :
         {std::pair{u"SELECT d.Id, 0, d.NrCertyf, d.NazwaTyp, d.ParamOchr, d.Znak, "
                    u"d.WymNorm, d.Status FROM DNewOchrOs d JOIN OOchSesO o ON "
                    u"o.IdOchrOsob = d.Id WHERE o.IdSesji = :IdSes AND "
                    u"o.IdCzynn = :IdCzynn AND o.Wersja = 1"_s,
                    true},
          std::pair{u"SELECT d.Id, 0, d.NrDorw, d.Nazwa, d.Przeznacz, d.Przeciwsk, "
                    u"d.DataWaz FROM DOchrOs d JOIN OOchSesO o ON o.IdOchrOsob = d.Id "
                    u"WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn AND "
                    u"o.Wersja = 0"_s,
                    false}}) {
        // The two statements differ in their columns after the second place, so Nowy must go with
        // its own statement: OchronaOsobZWiersza is told by it which layout the row has. New items
        // end up ahead of old ones in the list.
        db::Query& q = Tr.prepared(sql);
        q.bind(klucz);
        q.exec();
        while (q.next())
            OchrOsob.append(OchronaOsobZWiersza(q, Nowy));
    }
    {
        db::Query& q =
            Tr.prepared(u"SELECT m.Id, m.Rodz, m.Nazwa FROM OMetZmRyz m JOIN OMetZmRyzSes o ON m.Id = o.IdMetZmRyz "
                        "WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            MetZmRyz.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    }
    return L;
}

// Fills the measurement from the block read ahead when its session carries one and holds this
// factor, otherwise from the database. The block is a snapshot taken when OgolnePomiarow was built
// and DBUpdatePom does not refresh it, so a read made while it is attached returns the values of
// that moment.
void TGenPomCzynnika::DBReadPom(db::Transaction& Tr) {
    if (const OgolnyPomiar* W = Sesja && Sesja->Ogolne ? Sesja->Ogolne->Znajdz(IdSesji(), DajIdCzynn()) : nullptr) {
        // Read ahead with the other measurements of the session's block: the same values.
        const TGenPomCzynnika& z = *W->Wartosci;
        // copyAll takes the columns of all copy groups and those without one, such as Status and
        // NrKartyPom, because this stands in for a read and is not a user's copy. Id and the two
        // texts lie outside the map and follow one by one.
        mapaPCzynSes().copyAll(z, *this);
        Id = z.Id;
        OpisBadania = z.OpisBadania;
        Interpretacja = z.Interpretacja;
        if (W->MaKrotnosci) {
            (core::Opcje().MetodyKlienta ? mapaKrotnosciZKlienta() : mapaKrotnosci()).copyAll(z, *this);
        } else {
            // Mirrors the end of DBReadOgolne for a missing row of multiples. The two places must
            // reset the same members, or the result would depend on the way the measurement was
            // read.
            UstawKrotnosciBrak();
            GrZatr = 0;
            MaxMinKrotn = 0;
            Jedn.clear();
        }
        // The lists are copied and not moved, since the block is const here and may be asked for
        // the same measurement again.
        Metody = W->Listy.Metody;
        OchrZb = W->Listy.OchrZb;
        OchrOsob = W->Listy.OchrOsob;
        MetZmRyz = W->Listy.MetZmRyz;
        return;
    }
    // General data first, then the lists; both go by session and factor, so the lists are read
    // even if the measurement has no row in PCzynSes.
    DBReadOgolne(Tr);
    ListyPomiaru L = CzytajListyPomiaru(Tr, IdSesji(), DajIdCzynn());
    Metody = std::move(L.Metody);
    OchrZb = std::move(L.OchrZb);
    OchrOsob = std::move(L.OchrOsob);
    MetZmRyz = std::move(L.MetZmRyz);
}

namespace {

// The confidence-level statement of the options as the transaction read it: read once per
// transaction (a long read fills it into every measurement without one) and forgotten when the
// transaction ends.
const QString& PozUfnoscTransakcji(db::Transaction& Tr) {
    // The key is the address of the transaction, and a later transaction may be given the same
    // address. The entry therefore has to go when this one ends, or the later one would get an
    // outdated text.
    static std::unordered_map<const db::Transaction*, QString> Odczytane;
    if (const auto it = Odczytane.find(&Tr); it != Odczytane.end()) return it->second;
    db::Query q(Tr, u"SELECT PozUfnosc FROM OPARAM"_s);
    q.exec();
    // An options table without rows gives an empty text, which is remembered like any other, so
    // the query is not repeated in this transaction.
    QString Poz = q.next() ? q.value(0).toString() : QString();
    const db::Transaction* Klucz = &Tr;
    const auto zapomnij = [Klucz] { Odczytane.erase(Klucz); };
    // Registered for both ways a transaction can end. The handler keeps the key and not a
    // reference to the text, and erasing an entry that is already gone does no harm.
    Tr.afterCommit(zapomnij);
    Tr.afterRollback(zapomnij);
    // The reference stays valid when other transactions add entries, as an unordered_map does not
    // move its elements, but it dies with the entry at the end of the transaction.
    // UzupelnijPozUfnosc copies the text at once.
    return Odczytane.emplace(Klucz, std::move(Poz)).first->second;
}

} // namespace

void UzupelnijPozUfnosc(TGenPomCzynnika& P, db::Transaction& Tr) {
    // A statement already present in the measurement is kept, and without the RyzykoCNP option
    // nothing is read or set.
    if (!core::Opcje().RyzykoCNP || !P.PozUfnosc.isEmpty()) return;
    P.PozUfnosc = PozUfnoscTransakcji(Tr);
}

// ---------------------------------------------------------------------------------------------
// The general part of many sessions' measurements read ahead.

namespace {

// The sessions of one statement: a block of bound ids.
constexpr int kBlokSesji = 100;

// Prepares, binds the ids starting at Od and executes, so the caller begins directly with next().
db::Query& blok(db::Transaction& Tr, const QString& Sql, const QList<int>& Ids, qsizetype Od) {
    db::Query& q = Tr.prepared(Sql);
    BlokSesji(Ids, Od).Zwiaz(q);
    q.exec();
    return q;
}

// The kind of the class name; nullptr when the program has no kinds or none of that name.
TGenCzynnik* rodzaj(const QString& Klasa) {
    return hasZarzadcaCzynnikow() ? ZarzadcaCzynnikow().DajCzynnikKlasy(Klasa) : nullptr;
}

} // namespace

const QString& BlokSesji::Warunek() {
    // The text is built for kBlokSesji ids whatever the size of the block, so the last, shorter
    // block runs the same statement as the full ones. Zwiaz has to use the same prefix and the
    // same size.
    static const QString W = db::ListaParametrowBloku(u"s"_s, kBlokSesji);
    return W;
}

void BlokSesji::Zwiaz(db::Query& q) const {
    db::ZwiazBlok(q, u"s"_s, kBlokSesji, m_id, m_od);
}

// Replaces the separate reads of many measurements by a handful of statements per block of
// sessions, and sorts the rows back to their measurements by session and factor. The list should
// name each session once: one repeated in a later block would have its classes and rows added a
// second time.
OgolnePomiarow::OgolnePomiarow(db::Transaction& Tr, const QList<int>& IdSesji) {
    const QString& W = BlokSesji::Warunek();
    static const QString Ogolne = u"SELECT p.ID, p.IDSesjaPom AS O_SES, p.IDCzynn AS O_CZYNN, b.Id AS O_BADID, "
                                  u"b.Data AS O_BADDATA, b.Nazwa AS O_BADNAZWA, i.IdCzynSes AS O_INTERPID, "
                                  u"i.Opis AS O_INTERP, d.NazwaKlasy AS O_KLASA, d.Kod AS O_KOD, d.Nazwa AS O_NAZWA, "
                                  u"d.IDGrupy AS O_IDGRUPY, d.GrupaDostep AS O_GRUPADOSTEP, d.Typ AS O_TYP, "_s +
                                  mapaPCzynSes().list(u"p"_s) +
                                  u" FROM PCzynSes p LEFT JOIN OBadanie b ON b.Id = p.IdBad "
                                  u"LEFT JOIN PInterPom i ON i.IdCzynSes = p.ID "
                                  u"LEFT JOIN DCzynn d ON d.ID = p.IDCzynn WHERE p.IDSesjaPom"_s +
                                  BlokSesji::Warunek();
    // This statement depends on an option and is built anew for each object, while the texts that
    // do not depend on it are static.
    const ColumnMap<TGenPomCzynnika>& mk = core::Opcje().MetodyKlienta ? mapaKrotnosciZKlienta() : mapaKrotnosci();
    const QString Krotnosci = u"SELECT p.IDSesjaPom AS O_SES, p.IDCzynn AS O_CZYNN, "_s + mk.list(u"k"_s) +
                              u" FROM PCzynSes p JOIN PCzynSesKrotn k ON k.Id = p.ID WHERE p.IDSesjaPom"_s + W;
    // The lists in the order each measurement reads its own; the session and factor last (a
    // personal item is read by the columns' places).
    static const QString Metody = u"SELECT m.ID, m.Symbol, m.Nazwa, o.IdSesjaPom AS O_SES, o.IdCzynn AS O_CZYNN "
                                  u"FROM OMetPSes o JOIN DMetPom m ON o.IdMet = m.ID WHERE o.IdSesjaPom"_s +
                                  W + u" ORDER BY o.ID"_s;
    static const QString OchrZb = u"SELECT d.Id, d.NazwaOchrZb, o.IdSesji AS O_SES, o.IdCzynn AS O_CZYNN FROM "
                                  u"DOchrZb d JOIN OOchSesZ o ON o.IdOchrZb = d.Id WHERE o.IdSesji"_s + W;
    // The first eight places match the statement for the new catalogue in CzytajListyPomiaru, and
    // OchronaOsobZWiersza reads both by place. A column changed in one of them must be changed in
    // the other.
    static const QString OchrOsNowe = u"SELECT d.Id, 0, d.NrCertyf, d.NazwaTyp, d.ParamOchr, d.Znak, d.WymNorm, "
                                      u"d.Status, o.IdSesji AS O_SES, o.IdCzynn AS O_CZYNN FROM DNewOchrOs d JOIN "
                                      u"OOchSesO o ON o.IdOchrOsob = d.Id WHERE o.Wersja = 1 AND o.IdSesji"_s + W;
    static const QString OchrOsStare = u"SELECT d.Id, 0, d.NrDorw, d.Nazwa, d.Przeznacz, d.Przeciwsk, d.DataWaz, "
                                       u"o.IdSesji AS O_SES, o.IdCzynn AS O_CZYNN FROM DOchrOs d JOIN OOchSesO o ON "
                                       u"o.IdOchrOsob = d.Id WHERE o.Wersja = 0 AND o.IdSesji"_s + W;
    static const QString MetZmRyz = u"SELECT m.Id, m.Rodz, m.Nazwa, o.IdSesji AS O_SES, o.IdCzynn AS O_CZYNN FROM "
                                    u"OMetZmRyz m JOIN OMetZmRyzSes o ON m.Id = o.IdMetZmRyz WHERE o.IdSesji"_s + W;
    // A link row can name a session and factor without a row in PCzynSes. It then finds no
    // measurement and is dropped by the loops below.
    const auto pomiar = [this](const db::Query& q) -> OgolnyPomiar* {
        const auto it = m_pomiary.find({q.value(u"O_SES"_s).toInt(), q.value(u"O_CZYNN"_s).toInt()});
        return it == m_pomiary.end() ? nullptr : &it->second;
    };
    // With 250 sessions the loop runs three times, from 0, 100 and 200, and the last round covers
    // 50. An empty list runs no statement at all.
    for (qsizetype Od = 0; Od < IdSesji.size(); Od += kBlokSesji) {
        std::map<QString, std::set<int>> SesjeKlas; // the block's kinds and their sessions
        // Sessions without measurements are noted too. This lets Wiersze tell a session that was
        // read and has nothing from one that was never asked for.
        for (qsizetype i = Od; i < std::min(IdSesji.size(), Od + kBlokSesji); ++i) m_sesje.insert(IdSesji[i]);
        // This loop has to come first in the block, because it creates the entries that the
        // multiples and lists are then added to. The left joins keep a measurement that has no
        // examination, interpretation or factor row.
        for (db::Query* q = &blok(Tr, Ogolne, IdSesji, Od); q->next();) {
            OgolnyPomiar P;
            P.Wartosci = std::make_unique<TGenPomCzynnika>(nullptr, nullptr);
            TGenPomCzynnika& w = *P.Wartosci;
            mapaPCzynSes().read(*q, w);
            w.Id = q->value(u"ID"_s).toInt();
            if (w.IdBad != 0 && !q->isNull(u"O_BADID"_s))
                w.OpisBadania = core::DateToStr(q->value(u"O_BADDATA"_s).toDate()) + u' ' +
                                q->value(u"O_BADNAZWA"_s).toString();
            if (!q->isNull(u"O_INTERPID"_s)) w.Interpretacja = q->value(u"O_INTERP"_s).toString();
            const int Ses = q->value(u"O_SES"_s).toInt(), Czynn = q->value(u"O_CZYNN"_s).toInt();
            // The measurement as its kind lists it (by the factor's name).
            if (const QVariant Klasa = q->value(u"O_KLASA"_s); !Klasa.isNull()) {
                // The trimmed name is the key in all maps of classes, so lookups have to pass the
                // name without surrounding blanks. A factor without a class is still stored as a
                // measurement but is listed under no kind.
                const QString K = Klasa.toString().trimmed();
                // A set, so a session with three factors of one class registers that class once.
                SesjeKlas[K].insert(Ses);
                m_wiersze[{Ses, K}].push_back({.Id = Czynn,
                                               .IdGrupy = q->value(u"O_IDGRUPY"_s).toInt(),
                                               .Typ = q->value(u"O_TYP"_s).toInt(),
                                               .Kod = q->value(u"O_KOD"_s).toString(),
                                               .Nazwa = q->value(u"O_NAZWA"_s).toString(),
                                               .GrupaDostep = q->value(u"O_GRUPADOSTEP"_s).toString(),
                                               .Wartosci = {}});
            }
            // Moved last, since w refers to the values owned by P and is used up to this point.
            m_pomiary[{Ses, Czynn}] = std::move(P);
        }
        for (db::Query* q = &blok(Tr, Krotnosci, IdSesji, Od); q->next();)
            if (OgolnyPomiar* P = pomiar(*q)) {
                // The inner join gives rows just for measurements that have multiples. The others
                // keep MaKrotnosci unset, and DBReadPom then resets the members instead of copying
                // them.
                mk.read(*q, *P->Wartosci);
                P->MaKrotnosci = true;
            }
        // Sorted by link ID over the whole block, which also keeps the order inside a measurement:
        // links 7, 8 and 9 belonging to A, B and A give A the methods 7 and 9 in that order.
        for (db::Query* q = &blok(Tr, Metody, IdSesji, Od); q->next();)
            if (OgolnyPomiar* P = pomiar(*q))
                P->Listy.Metody.append({q->value(0).toInt(), q->value(1).toString(), q->value(2).toString()});
        for (db::Query* q = &blok(Tr, OchrZb, IdSesji, Od); q->next();)
            if (OgolnyPomiar* P = pomiar(*q)) P->Listy.OchrZb.append({q->value(0).toInt(), q->value(1).toString()});
        // New catalogue, then old.
        for (const auto& [Sql, Nowy] : {std::pair{&OchrOsNowe, true}, std::pair{&OchrOsStare, false}})
            for (db::Query* q = &blok(Tr, *Sql, IdSesji, Od); q->next();)
                if (OgolnyPomiar* P = pomiar(*q)) P->Listy.OchrOsob.append(OchronaOsobZWiersza(*q, Nowy));
        for (db::Query* q = &blok(Tr, MetZmRyz, IdSesji, Od); q->next();)
            if (OgolnyPomiar* P = pomiar(*q))
                P->Listy.MetZmRyz.append({q->value(0).toInt(), q->value(1).toInt(), q->value(2).toString()});
        // The kinds in the order of their class names (a map's), as a session reads its own; a
        // kind's measurements in the order of their factors' names, as its statement gives them.
        for (const auto& [Klasa, Sesje] : SesjeKlas) {
            // The outer map runs by class name, so the classes of a session are appended in that
            // order.
            for (int s : Sesje) {
                m_klasy[s] << Klasa;
                WierszeRodzaju& w = m_wiersze[{s, Klasa}];
                // A stable sort, so factors with equal names keep the order in which the rows were
                // read.
                std::stable_sort(w.begin(), w.end(),
                                 [](const WierszRodzaju& a, const WierszRodzaju& b) { return a.Nazwa < b.Nazwa; });
            }
            // The kind is called after the block's rows are listed and sorted, so it can attach
            // its values to them through UstawWartosci. If it returns false, or the class has no
            // kind, the class is not marked as read and Wiersze answers nullptr for it.
            if (TGenCzynnik* K = rodzaj(Klasa); K && K->DBReadPomBloku(*this, BlokSesji(IdSesji, Od), Tr))
                m_czytaneRodzaje.insert(Klasa);
        }
    }
}

// Defined here, where TGenPomCzynnika is a complete type, as deleting the values held by
// unique_ptr requires.
OgolnePomiarow::~OgolnePomiarow() = default;

// The measurement stays owned by this object, so the pointer must not outlive it. nullptr covers
// both a session that was not read and a factor without a stored row.
const OgolnyPomiar* OgolnePomiarow::Znajdz(int IdSesji, int IdCzynn) const {
    const auto it = m_pomiary.find({IdSesji, IdCzynn});
    return it == m_pomiary.end() ? nullptr : &it->second;
}

// An empty list means the session has no kinds or was not read; Wiersze is the method that tells
// these cases apart.
QStringList OgolnePomiarow::Klasy(int IdSesji) const {
    const auto it = m_klasy.find(IdSesji);
    return it == m_klasy.end() ? QStringList() : it->second;
}

// Three answers are possible: nullptr when the kind or the session was not read ahead and the data
// must come from elsewhere, an empty list when it was read and there is nothing, otherwise the
// rows by factor name. The shared static list gives the empty answer an address.
const WierszeRodzaju* OgolnePomiarow::Wiersze(int IdSesji, const QString& Klasa) const {
    static const WierszeRodzaju Brak;
    if (!m_czytaneRodzaje.contains(Klasa) || !m_sesje.contains(IdSesji)) return nullptr;
    const auto it = m_wiersze.find({IdSesji, Klasa});
    return it == m_wiersze.end() ? &Brak : &it->second;
}

// The first value set for a class and measurement wins: after 1, a second call with 2 changes
// nothing, because try_emplace does not overwrite.
void OgolnePomiarow::UstawZnacznik(const QString& Klasa, int IdPomiaru, int Wartosc) {
    m_znaczniki.try_emplace({Klasa, IdPomiaru}, Wartosc);
}

std::optional<int> OgolnePomiarow::Znacznik(const QString& Klasa, int IdPomiaru) const {
    const auto it = m_znaczniki.find({Klasa, IdPomiaru});
    return it == m_znaczniki.end() ? std::nullopt : std::optional<int>(it->second);
}

// An empty result means the kind was not read ahead for this session, so the caller knows nothing
// yet. Once it was read, a measurement without a mark counts as 0. The mark is looked up by P.Id,
// so the general part must have been read before.
std::optional<int> ZnacznikZWyprzedzenia(const TGenPomCzynnika& P, const QString& Klasa) {
    const OgolnePomiarow* Ogolne = P.Sesja ? P.Sesja->Ogolne : nullptr;
    if (!Ogolne || !Ogolne->Wiersze(P.Sesja->ID, Klasa)) return std::nullopt;
    return Ogolne->Znacznik(Klasa, P.Id).value_or(0);
}

// Takes ownership of the values and hands them to the row of that factor, replacing earlier ones.
// If the session has no such class or factor, they are destroyed on return.
void OgolnePomiarow::UstawWartosci(int IdSesji, int IdCzynn, const QString& Klasa,
                                   std::unique_ptr<TGenPomCzynnika> Wartosci) {
    const auto it = m_wiersze.find({IdSesji, Klasa});
    if (it == m_wiersze.end()) return;
    for (WierszRodzaju& w : it->second)
        if (w.Id == IdCzynn) {
            w.Wartosci = std::move(Wartosci);
            return;
        }
}

} // namespace kelm::framework
