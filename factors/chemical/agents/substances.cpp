/*
 * Reads the limit values and hazard data of an agent from DNDSCHEM, carries agents through list
 * boxes as item data, and stores or deletes one edited agent in DCzynn and DNDSCHEM. Both reads
 * share one column list and one row reader and differ in how they choose the row. All database
 * work runs in the caller's transaction, so nothing here commits or rolls back. In a save the
 * identifier comes first, because both inserted rows are keyed by it.
 */
#include "factors/chemical/agents/substances.h"

#include "core/delphi.h"
#include "core/memo_window.h"
#include "core/program_state.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// NULL reads as -1 for the measures, 0 for the integers and the empty text for the texts.
float miara(const db::Query& q, const QString& Kolumna) {
    const QVariant v = q.value(Kolumna);
    return v.isNull() ? -1.f : v.toFloat();
}

// Runs a query that is already bound and keeps its first row alone, so the ORDER BY of the caller
// decides which row wins when several match.
std::optional<WierszNDSChem> czytaj(db::Query& q) {
    q.exec();
    if (!q.next()) return std::nullopt;
    WierszNDSChem w;
    w.NDS = miara(q, u"NDS"_s);
    w.NDSCh = miara(q, u"NDSCh"_s);
    w.NDSP = miara(q, u"NDSP"_s);
    w.TypCzynnika = q.value(u"TypCzynnika"_s).toInt();
    w.NumZwrotR = q.value(u"NumZwrotR"_s).toString().trimmed();
    w.ZwrotH = q.value(u"ZwrotH"_s).toString().trimmed();
    w.KatZagr = q.value(u"KatZagr"_s).toString().trimmed();
    w.StanSkup = q.value(u"StanSkup"_s).toInt();
    w.TempWrz = miara(q, u"TempWrz"_s);
    return w;
}

// Shared by both reads; a column that czytaj asks for by name has to be in this list.
const QString kKolumny = u"NDS, NDSCh, NDSP, TypCzynnika, NumZwrotR, ZwrotH, KatZagr, StanSkup, TempWrz"_s;

} // namespace

// The start day is excluded and the end day included: a row from 2020-01-01 to 2021-01-01 matches
// 2020-01-02 and 2021-01-01 but not 2020-01-01. Adjoining periods that share a boundary day
// therefore give one row for that day. If periods overlap, the latest start wins.
std::optional<WierszNDSChem> CzytajNDSChem(db::Transaction& Tr, int IdCzChem, const QDate& Data) {
    db::Query& q = Tr.prepared(u"SELECT "_s + kKolumny +
                               u" FROM DNDSCHEM WHERE IdCzChem = :Id AND DataWpr < :D AND DataObow >= :D "
                               u"ORDER BY DataWpr DESC"_s);
    q.bind(u"Id"_s, IdCzChem).bind(u"D"_s, Data);
    return czytaj(q);
}

std::optional<WierszNDSChem> CzytajPierwszyNDSChem(db::Transaction& Tr, int IdCzChem) {
    db::Query& q =
        Tr.prepared(u"SELECT "_s + kKolumny + u" FROM DNDSCHEM WHERE IdCzChem = :Id ORDER BY Id"_s);
    q.bind(u"Id"_s, IdCzChem);
    return czytaj(q);
}

// Constructing the item with Lista as parent also inserts it there and gives the list ownership,
// so callers must not delete the returned pointer while it stays in the list.
QListWidgetItem* DodajPozycje(QListWidget* Lista, const TCzynnikChemPozycja& P) {
    auto* e = new QListWidgetItem(P.Nazwa, Lista);
    e->setData(Qt::UserRole, QVariant::fromValue(P));
    e->setData(core::TMemForm::IdCzynnikaRole, P.Id);
    return e;
}

std::optional<TCzynnikChemPozycja> Pozycja(const QListWidgetItem* Element) {
    if (!Element) return std::nullopt;
    const QVariant v = Element->data(Qt::UserRole);
    // An item without data, or with data of another type, ends here rather than yielding a default
    // entry with Id 0.
    if (!v.canConvert<TCzynnikChemPozycja>()) return std::nullopt;
    return v.value<TCzynnikChemPozycja>();
}

TCzynChemDod::TCzynChemDod(int Id_, const QString& Kod_, const QString& Nazwa_, float NDS_, float NDSCh_,
                           float NDSP_, int TypCzynnika_, int TypCzynnH_, const QString& NrCAS_,
                           const QString& NumZwrotR_, const QString& KatZagr_, int StanSkup_, float TempWrz_,
                           const QString& NazwaUzup_, const QString& ZwrotH_)
    : Id(Id_), Kod(Kod_), Nazwa(Nazwa_), NrCAS(NrCAS_), TypCzynnika(TypCzynnika_), TypCzynnH(TypCzynnH_),
      NDS(NDS_), NDSCh(NDSCh_), NDSP(NDSP_), NumZwrotR(NumZwrotR_), KatZagr(KatZagr_), StanSkup(StanSkup_),
      TempWrz(TempWrz_), NazwaUzup(NazwaUzup_), ZwrotH(ZwrotH_) {}

// The range is written out in the text, so it has to change together with kPierwszyWlasny and
// kOstatniWlasny.
QString KomunikatBrakuIdentyfikatora() {
    return u"Nie można dodać czynnika chemicznego: wykorzystano już wszystkie identyfikatory czynników "
           u"własnych (8000 - 9999)."_s;
}

int TCzynChemDod::Zapisz(db::Transaction& Tr) {
    // Changes the object as well as the stored value: a 0 reads as -1 after the call.
    if (TypCzynnH == 0) TypCzynnH = -1;
    // The values common to insert and update; each name has to match a placeholder in both
    // DNDSCHEM statements.
    const db::Params dane{
        {u"NDS"_s, double(NDS)},         {u"NDSCh"_s, double(NDSCh)}, {u"NDSP"_s, double(NDSP)},
        {u"TypCzynnika"_s, TypCzynnika}, {u"NrCAS"_s, NrCAS},         {u"NumZwrotR"_s, NumZwrotR},
        {u"KatZagr"_s, KatZagr},         {u"StanSkup"_s, StanSkup},   {u"TempWrz"_s, double(TempWrz)},
        {u"ZwrotH"_s, ZwrotH},           {u"TypCzynnH"_s, TypCzynnH}};
    if (Id == -1) {
        // The identifier is the generator's value itself, checked against the own-agent range.
        db::Query& gen = Tr.prepared(u"SELECT NEXT VALUE FOR GenDCzynn FROM RDB$DATABASE"_s);
        // Generators stand outside transaction control, so a refused or rolled back save still
        // uses up its number and leaves a gap.
        gen.exec();
        gen.next();
        const int nowe = gen.value(0).toInt();
        // Both ends are checked: 8000 and 9999 pass, 7999 and 10000 are refused.
        if (nowe < kPierwszyWlasny || nowe > kOstatniWlasny)
            throw core::Exception(KomunikatBrakuIdentyfikatora());
        db::Query& cz =
            Tr.prepared(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, NazwaUzup) "
                        u"VALUES (:Id, :Nazwa, :Kod, 'TCzynnikChem', 10, 'PChem', :NazwaUzup)"_s);
        cz.bind({{u"Id"_s, nowe}, {u"Nazwa"_s, Nazwa}, {u"Kod"_s, Kod}, {u"NazwaUzup"_s, NazwaUzup}}).exec();
        db::Query& nds = Tr.prepared(
            u"INSERT INTO DNDSCHEM (Id, IdCzChem, NDS, NDSCh, NDSP, TypCzynnika, NrCAS, DataWpr, DataObow, "
            u"NumZwrotR, KatZagr, StanSkup, TempWrz, ZwrotH, TypCzynnH) VALUES (:Id, :Id, :NDS, :NDSCh, "
            u":NDSP, "
            u":TypCzynnika, :NrCAS, :Od, :Do, :NumZwrotR, :KatZagr, :StanSkup, :TempWrz, :ZwrotH, :TypCzynnH)"_s);
        nds.bind(dane)
            .bind({{u"Id"_s, nowe}, {u"Od"_s, QDate(1900, 1, 1)}, {u"Do"_s, QDate(2100, 1, 1)}})
            .exec();
        // Id is not assigned here, so after a rollback another call takes the insert path again
        // instead of updating a row that does not exist.
        return nowe;
    }
    db::Query& cz =
        Tr.prepared(u"UPDATE DCzynn SET Nazwa = :Nazwa, Kod = :Kod, NazwaUzup = :NazwaUzup WHERE ID = :Id"_s);
    cz.bind({{u"Id"_s, Id}, {u"Nazwa"_s, Nazwa}, {u"Kod"_s, Kod}, {u"NazwaUzup"_s, NazwaUzup}}).exec();
    // The validity dates are not in the SET list, and rows of other periods keep their values.
    db::Query& nds =
        Tr.prepared(u"UPDATE DNDSCHEM SET NDS = :NDS, NDSCh = :NDSCh, NDSP = :NDSP, TypCzynnika = "
                    u":TypCzynnika, NrCAS = :NrCAS, "
                    u"NumZwrotR = :NumZwrotR, KatZagr = :KatZagr, StanSkup = :StanSkup, TempWrz = :TempWrz, "
                    u"ZwrotH = :ZwrotH, "
                    u"TypCzynnH = :TypCzynnH WHERE IdCzChem = :Id AND DataWpr < :D AND DataObow >= :D"_s);
    nds.bind(dane).bind({{u"Id"_s, Id}, {u"D"_s, core::programState().DataStanu}}).exec();
    return Id;
}

void TCzynChemDod::Usun(db::Transaction& Tr) {
    if (Id == -1) return;
    // The dependent rows go first, so that no DNDSCHEM row is left pointing at a deleted agent
    // between the two statements.
    Tr.prepared(u"DELETE FROM DNDSCHEM WHERE IdCzChem = :Id"_s).bind(u"Id"_s, Id).exec();
    Tr.prepared(u"DELETE FROM DCzynn WHERE Id = :Id"_s).bind(u"Id"_s, Id).exec();
}

} // namespace kelm::chemical
