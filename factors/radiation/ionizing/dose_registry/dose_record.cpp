/*
 * Keeps one person's yearly dose row in step with its quarterly rows and with the years after it.
 * The column list KolumnyDawek drives the SELECT, INSERT and UPDATE texts as well as reading and
 * binding, so names and values stay paired. Wczytaj sets the Id that Zapisz, Usun and
 * PrzyjmijKwartaly then work with, and Zapisz finishes by recomputing the later years, whose
 * four-year sums include this one. Nothing here commits: the caller's transaction decides whether
 * the changes last.
 */
#include "factors/radiation/ionizing/dose_registry/dose_record.h"

#include "core/delphi.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

namespace {

using radiation::DawkiRoku;
using radiation::KolumnaDawki;
using radiation::KolumnyDawek;

// The sixteen dose columns joined as the statements need them.
QString kolumnyDawek(const QString& Przedrostek = {}, const QString& Separator = u", "_s) {
    // The prefix goes before each name: "r." gives r.A, r.B for a joined query, ":" gives :A, :B
    // as the INSERT's parameters.
    QStringList l;
    for (const KolumnaDawki& k : KolumnyDawek())
        l << Przedrostek + QString::fromUtf16(k.Nazwa);
    return l.join(Separator);
}

// Builds "A = :A, B = :B" for the UPDATE; the parameters bear the column names because powiazDawki
// binds by those names.
QString przypisaniaDawek() {
    QStringList l;
    for (const KolumnaDawki& k : KolumnyDawek())
        l << QString::fromUtf16(k.Nazwa) + u" = :"_s + QString::fromUtf16(k.Nazwa);
    return l.join(u", "_s);
}

// Reads by column name, so the place of the doses in the SELECT does not matter, but the query
// must select all of them and stand on a row.
DawkiRoku czytajDawki(const db::Query& q) {
    DawkiRoku d;
    for (const KolumnaDawki& k : KolumnyDawek())
        d.*k.Pole = q.value(QString::fromUtf16(k.Nazwa)).toFloat();
    return d;
}

void powiazDawki(db::Query& q, const DawkiRoku& d) {
    for (const KolumnaDawki& k : KolumnyDawek())
        q.bind(QString::fromUtf16(k.Nazwa), double(d.*k.Pole));
}

// Another program stored the person's year meanwhile: its Id, or -1.
int idRokuOsoby(db::Transaction& Tr, int IdOsoby, int Rok) {
    db::Query& q = Tr.prepared(u"SELECT Id FROM POsDawRokPrmJon WHERE IdOsoby = :IdOsoby AND Rok = :Rok"_s);
    q.bind(u"IdOsoby"_s, IdOsoby).bind(u"Rok"_s, Rok).exec();
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

TOsPromJon::TOsPromJon(int IdOsoby_, int Rok_, int Plec_)
    : IdOsoby(IdOsoby_), Plec(Plec_), Rok(Rok_), Dawki(radiation::DomyslneDawkiRoku()) {}

// Everything but the person is reset first, so a year without a row shows nothing of the year held
// before.
void TOsPromJon::Wczytaj(db::Transaction& Tr, int NowyRok) {
    Id = -1;
    Rok = NowyRok;
    Dawki = radiation::DomyslneDawkiRoku();
    LiczbaKwartalow = 0;
    OcenaRyz = 0;
    db::Query q(Tr, u"SELECT Id, "_s + kolumnyDawek() +
                        u", OcenaRyz FROM POsDawRokPrmJon WHERE IdOsoby = :IdOsoby AND Rok = :Rok"_s);
    q.bind(u"IdOsoby"_s, IdOsoby).bind(u"Rok"_s, Rok).exec();
    if (q.next()) {
        Id = q.value(u"Id"_s).toInt();
        Dawki = czytajDawki(q);
        OcenaRyz = q.value(u"OcenaRyz"_s).toInt();
        db::Query k(Tr, u"SELECT COUNT(*) FROM POsDawSzczPrmJon WHERE IdOsDaw = :Id"_s);
        k.bind(u"Id"_s, Id).exec();
        LiczbaKwartalow = k.next() ? k.value(0).toInt() : 0;
        return;
    }
    // Without a row the sum comes from the preceding years: for 2024 those are 2020 to 2023. Years
    // without a row add nothing, and with none at all the NULL sum is read as 0.
    db::Query s(Tr, u"SELECT SUM(SkutRok) FROM POsDawRokPrmJon "
                    u"WHERE IdOsoby = :IdOsoby AND Rok BETWEEN :Od AND :Do"_s);
    s.bind(u"IdOsoby"_s, IdOsoby).bind(u"Od"_s, Rok - 4).bind(u"Do"_s, Rok - 1).exec();
    Dawki.Skut4Lata = s.next() ? s.value(0).toFloat() : 0.0f;
}

void TOsPromJon::Zapisz(db::Transaction& Tr) {
    const int PoprzednieId = Id;
    // The callback holds this object's address, so the object must outlive the transaction.
    Tr.afterRollback([this, PoprzednieId] { Id = PoprzednieId; });
    auto aktualizuj = [&](int IdWiersza) {
        db::Query u(Tr, u"UPDATE POsDawRokPrmJon SET "_s + przypisaniaDawek() +
                            u", OcenaRyz = :OcenaRyz WHERE Id = :Id"_s);
        powiazDawki(u, Dawki);
        u.bind(u"OcenaRyz"_s, OcenaRyz).bind(u"Id"_s, IdWiersza).exec();
        return u.rowsAffected() > 0;
    };
    // An update that touches no row means the row has gone since it was read; the loop then looks
    // for the person's year under another Id before it inserts.
    bool Zapisany = Id != -1 && aktualizuj(Id);
    for (int Proba = 0; !Zapisany; ++Proba) {
        const int Istniejacy = idRokuOsoby(Tr, IdOsoby, Rok);
        if (Istniejacy != -1 && aktualizuj(Istniejacy)) {
            Id = Istniejacy;
            break;
        }
        db::Query i(Tr, u"INSERT INTO POsDawRokPrmJon (Id, IdOsoby, Rok, "_s + kolumnyDawek() +
                            u", OcenaRyz) VALUES (0, :IdOsoby, :Rok, "_s + kolumnyDawek(u":"_s) +
                            u", :OcenaRyz) RETURNING Id"_s);
        powiazDawki(i, Dawki);
        i.bind(u"IdOsoby"_s, IdOsoby).bind(u"Rok"_s, Rok).bind(u"OcenaRyz"_s, OcenaRyz);
        try {
            i.exec();
        } catch (const db::DbError& E) {
            // The identifier or the person's year was taken by another program meanwhile: found
            // and updated on the next round once that program's save is committed.
            if (!E.isDuplicateKey()) throw;
            // Rounds 0 and 1 go back to the search, the third duplicate in a row ends with the
            // message. Other database errors are passed on at once.
            if (Proba < 2) continue;
            throw core::Exception(u"Zapis nie powiódł się: ten rok tej osoby został właśnie zapisany w innym "
                                  u"programie. Wpisane dawki pozostają w oknie - spróbuj zapisać je ponownie."_s);
        }
        Id = i.value(0).toInt();
        Zapisany = true;
    }
    PrzeliczNastepneLata(Tr);
}

// With Rok 2020 the rows of 2017 to 2024 are read: 2021 needs 2017 to 2020, and 2024 is the last
// year whose sum still contains 2020. Only the sum and the rating are written, the other doses of
// those rows stay.
void TOsPromJon::PrzeliczNastepneLata(db::Transaction& Tr) {
    // The person's rows from four years before the first recomputed year to the last one.
    db::Query q(Tr, u"SELECT Id, Rok, "_s + kolumnyDawek() +
                        u" FROM POsDawRokPrmJon WHERE IdOsoby = :IdOsoby AND Rok BETWEEN :Od AND :Do"_s);
    q.bind(u"IdOsoby"_s, IdOsoby).bind(u"Od"_s, Rok - 3).bind(u"Do"_s, Rok + 4).exec();
    QList<radiation::WierszRoku> Wiersze;
    while (q.next())
        Wiersze.append({q.value(u"Id"_s).toInt(), q.value(u"Rok"_s).toInt(), czytajDawki(q)});
    db::Query u(Tr, u"UPDATE POsDawRokPrmJon SET Skut4Lata = :S4, OcenaRyz = :Ocena WHERE Id = :Id"_s);
    for (const radiation::NowaOcenaRoku& n : radiation::PrzeliczNastepneLata(Plec, Rok, Wiersze))
        u.bind(u"S4"_s, double(n.Skut4Lata)).bind(u"Ocena"_s, n.OcenaRyz).bind(u"Id"_s, n.Id).exec();
}

void TOsPromJon::Usun(db::Transaction& Tr) {
    if (Id == -1) return;
    // The quarterly rows go first, since they refer to the year's row by IdOsDaw.
    db::Query k(Tr, u"DELETE FROM POsDawSzczPrmJon WHERE IdOsDaw = :Id"_s);
    k.bind(u"Id"_s, Id).exec();
    db::Query r(Tr, u"DELETE FROM POsDawRokPrmJon WHERE Id = :Id"_s);
    r.bind(u"Id"_s, Id).exec();
}

// Changes only the object; Zapisz must follow to store the sums. Doses that are not summed here
// keep their values.
void TOsPromJon::PrzyjmijKwartaly(db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT COUNT(*), SUM(Skut), SUM(RownOczy), SUM(RownSkora), SUM(RownInne) "
                    u"FROM POsDawSzczPrmJon WHERE IdOsDaw = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
    q.next();
    LiczbaKwartalow = q.value(0).toInt();
    Dawki.SkutRok = q.value(1).toFloat();
    Dawki.RownOczyRok = q.value(2).toFloat();
    Dawki.RownSkoraRok = q.value(3).toFloat();
    Dawki.RownInneRok = q.value(4).toFloat();
    OcenaRyz = radiation::OcenaRoku(Plec, Dawki);
}

bool JestPrzekroczenie(db::Transaction& Tr, int IdOsoby, int Rok) {
    // The LEFT JOIN keeps the dose row even when the person has no row in ODanOs.
    db::Query q(Tr, u"SELECT "_s + kolumnyDawek(u"r."_s) +
                        u", o.Plec FROM POsDawRokPrmJon r LEFT JOIN ODanOs o ON o.IdOsoby = r.IdOsoby "
                        u"WHERE r.IdOsoby = :IdOsoby AND r.Rok = :Rok"_s);
    q.bind(u"IdOsoby"_s, IdOsoby).bind(u"Rok"_s, Rok).exec();
    if (!q.next()) return false;
    return radiation::JestPrzekroczenie(q.value(u"Plec"_s).toInt(), czytajDawki(q));
}

} // namespace kelm::ionizing
