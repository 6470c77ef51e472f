/*
 * Stores and reads the coded description of a low-voltage source and its criteria answers, and
 * supplies the deletion and copy of them for a session. One column table, kKolumny, drives the
 * SELECT, UPDATE and INSERT of a source, so statement text, bindings and members stay in step.
 * Deleting and copying a single source are also passed as callbacks to the shared card helpers.
 * Nothing here commits; that is left to the caller who owns the transaction.
 */
#include "factors/electrical/lowvoltage/sources.h"

#include "factors/electrical/common/source_copy.h"
#include "framework/detail_copy.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <QVariant>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// The thirteen data columns of a source, in the table's order, with their members.
struct KolumnaZrodla {
    const char16_t* Nazwa;
    // A pointer to member lets one loop read or write each of the int fields: Z.*k.Pole is that
    // field of the source Z.
    int ZrodloPradNis::*Pole;
};
// The order matters in CzytajZrodlo, which reads result columns by position. A new column goes
// here and into ZrodloPradNis, and the statements follow.
constexpr KolumnaZrodla kKolumny[] = {
    {u"TypPrac", &ZrodloPradNis::TypPrac},       {u"ZrodlCzyn", &ZrodloPradNis::ZrodlCzyn},
    {u"NapZmian", &ZrodloPradNis::NapZmian},     {u"WarRaz", &ZrodloPradNis::WarRaz},
    {u"TypUkl", &ZrodloPradNis::TypUkl},         {u"RozwOchr", &ZrodloPradNis::RozwOchr},
    {u"KlasOchr", &ZrodloPradNis::KlasOchr},     {u"LiczFaz", &ZrodloPradNis::LiczFaz},
    {u"RodzUziem", &ZrodloPradNis::RodzUziem},   {u"SposUzytk", &ZrodloPradNis::SposUzytk},
    {u"CzestDotyk", &ZrodloPradNis::CzestDotyk}, {u"CzasTrwDotyk", &ZrodloPradNis::CzasTrwDotyk},
    {u"RodzPrac", &ZrodloPradNis::RodzPrac},
};

// With the prefix ":" the same list yields the parameter names, as in ":TypPrac,:ZrodlCzyn", in
// the order of the plain list; the INSERT in ZapiszZrodlo relies on the two matching.
QString listaKolumn(const QString& Przedrostek = QString()) {
    QStringList l;
    for (const KolumnaZrodla& k : kKolumny)
        l << Przedrostek + QString::fromUtf16(k.Nazwa);
    return l.join(u',');
}

void wiazZrodlo(db::Query& q, const ZrodloPradNis& Z) {
    for (const KolumnaZrodla& k : kKolumny)
        q.bind(QString::fromUtf16(k.Nazwa), Z.*k.Pole);
}

// Single precision, as the answers are stored.
double pojedyncza(double v) {
    return static_cast<double>(static_cast<float>(v));
}

// Only the tables of the low-voltage card reach the statements.
const QString& tabelaPradNis(const QString& Nazwa) {
    // A table name cannot be a bound parameter, so it is compared with the two known names, letter
    // case aside, and another name throws before a statement is built from it. The caller's
    // spelling is returned.
    for (const char16_t* t : {u"PCzPradNis", u"PPRADNISP"})
        if (Nazwa.compare(QString::fromUtf16(t), Qt::CaseInsensitive) == 0) return Nazwa;
    throw std::invalid_argument("niedozwolona tabela danych szczegółowych");
}

} // namespace

std::optional<ZrodloPradNis> CzytajZrodlo(db::Transaction& Tr, int Id) {
    db::Query& q = Tr.prepared(u"SELECT ID,"_s + listaKolumn() + u" FROM PZrodlPradNis WHERE ID = :Id"_s);
    q.bind(u"Id"_s, Id);
    q.exec();
    if (!q.next()) return std::nullopt;
    ZrodloPradNis Z;
    Z.ID = q.value(0).toInt();
    // Column 0 is the ID, so the data columns of kKolumny start at 1.
    int i = 1;
    for (const KolumnaZrodla& k : kKolumny)
        Z.*k.Pole = q.value(i++).toInt();
    // Reads the result to its end, so that the prepared query is not left in the middle of a
    // fetch.
    while (q.next()) {
    }
    return Z;
}

int ZapiszZrodlo(db::Transaction& Tr, const ZrodloPradNis& Z) {
    // An ID of 0 marks a source not yet stored. With another ID the UPDATE is tried first; if it
    // meets no row, control falls through to the INSERT and the source gets a new number, so
    // callers must go on with the returned id.
    if (Z.ID != 0) {
        QStringList Ustaw;
        for (const KolumnaZrodla& k : kKolumny)
            Ustaw << QString::fromUtf16(k.Nazwa) + u" = :"_s + QString::fromUtf16(k.Nazwa);
        db::Query& u = Tr.prepared(u"UPDATE PZrodlPradNis SET "_s + Ustaw.join(u',') + u" WHERE ID = :Id"_s);
        wiazZrodlo(u, Z);
        u.bind(u"Id"_s, Z.ID);
        u.exec();
        if (u.rowsAffected() > 0) return Z.ID;
    }
    db::Query& w =
        Tr.prepared(u"INSERT INTO PZrodlPradNis (ID,"_s + listaKolumn() +
                    u") VALUES (NEXT VALUE FOR GenZrodlPrN,"_s + listaKolumn(u":"_s) + u") RETURNING ID"_s);
    wiazZrodlo(w, Z);
    w.exec();
    return w.value(u"ID"_s).toInt();
}

QList<OdpKryteriumPradNis> CzytajOdpowiedzi(db::Transaction& Tr, int IdZrodl) {
    db::Query& q = Tr.prepared(u"SELECT IDWariantu,IDKryterium,Speln,WPar1,WPar2,WPar3,WKladKryt "
                               u"FROM PZrodlKWPradNis WHERE IDZrodl = :Id ORDER BY IDKryterium"_s);
    q.bind(u"Id"_s, IdZrodl);
    q.exec();
    QList<OdpKryteriumPradNis> l;
    while (q.next()) {
        OdpKryteriumPradNis o;
        o.IDWariantu = q.value(0).toInt();
        o.IDKryterium = q.value(1).toInt();
        o.Speln = q.value(2).toInt();
        for (int i = 0; i < 3; ++i)
            o.WPar[i] = q.value(3 + i).toDouble();
        o.WKladKryt = q.value(6).toDouble();
        l << o;
    }
    return l;
}

void ZapiszOdpowiedzi(db::Transaction& Tr, int IdZrodl, int Wariant, const QList<OdpKryteriumPradNis>& Odp) {
    // Criterion numbers are positions: element 0 is criterion 1. The IDKryterium and IDWariantu
    // inside an answer are not read; the position and the Wariant argument take their place.
    for (int p = 1; p <= Odp.size(); ++p) {
        const OdpKryteriumPradNis& o = Odp[p - 1];
        auto wiaz = [&](db::Query& q) {
            q.bind(u"Zr"_s, IdZrodl).bind(u"Kr"_s, p).bind(u"War"_s, Wariant).bind(u"S"_s, o.Speln);
            q.bind(u"P1"_s, pojedyncza(o.WPar[0])).bind(u"P2"_s, pojedyncza(o.WPar[1]));
            q.bind(u"P3"_s, pojedyncza(o.WPar[2])).bind(u"W"_s, pojedyncza(o.WKladKryt));
        };
        db::Query& u = Tr.prepared(u"UPDATE PZrodlKWPradNis SET IDWariantu = :War, Speln = :S, WPar1 = :P1, "
                                   u"WPar2 = :P2, WPar3 = :P3, WKladKryt = :W "
                                   u"WHERE IDZrodl = :Zr AND IDKryterium = :Kr"_s);
        wiaz(u);
        u.exec();
        if (u.rowsAffected() > 0) continue;
        db::Query& w =
            Tr.prepared(u"INSERT INTO PZrodlKWPradNis (IDZrodl,IDWariantu,IDKryterium,Speln,WPar1,"
                        u"WPar2,WPar3,WKladKryt) VALUES (:Zr, :War, :Kr, :S, :P1, :P2, :P3, :W)"_s);
        wiaz(w);
        w.exec();
    }
    // Answers of a previous variant's further criteria would be read against this variant's.
    db::Query& d = Tr.prepared(u"DELETE FROM PZrodlKWPradNis WHERE IDZrodl = :Zr AND IDKryterium > :N"_s);
    // Replacing five answers by three updates rows 1 to 3 and deletes rows 4 and 5; an empty list
    // deletes every row numbered above 0.
    d.bind(u"Zr"_s, IdZrodl).bind(u"N"_s, static_cast<int>(Odp.size()));
    d.exec();
}

void UsunZrodlo(db::Transaction& Tr, int IdZrodl) {
    for (const QString& s : {u"DELETE FROM PZrodlKWPradNis WHERE IdZrodl = :Id"_s,
                             u"DELETE FROM PZrodlPradNis WHERE Id = :Id"_s}) {
        db::Query& q = Tr.prepared(s);
        q.bind(u"Id"_s, IdZrodl);
        q.exec();
    }
}

void UsunZrodlaSesji(db::Transaction& Tr, int IdSesjaPom) {
    UsunZrodlaKarty(Tr, u"PCzPradNis"_s, u"PPRADNISP"_s, IdSesjaPom, UsunZrodlo);
}

int KopiujPradNisPozTabele(db::Transaction& Tr, int IdZrodl) {
    std::optional<ZrodloPradNis> Z = CzytajZrodlo(Tr, IdZrodl);
    // A missing source is copied as a blank one with all codes 0, so the caller still gets an id
    // to point to. Clearing the ID sends ZapiszZrodlo to its INSERT.
    if (!Z) Z = ZrodloPradNis{};
    Z->ID = 0;
    const int Nowe = ZapiszZrodlo(Tr, *Z);
    db::Query& q =
        Tr.prepared(u"INSERT INTO PZrodlKWPradNis (IDZrodl,IDWariantu,IDKryterium,Speln,WPar1,WPar2,"
                    u"WPar3,WKladKryt) SELECT :Nowe,IDWariantu,IDKryterium,Speln,WPar1,WPar2,WPar3,"
                    u"WKladKryt FROM PZrodlKWPradNis WHERE IDZrodl = :Id"_s);
    q.bind(u"Nowe"_s, Nowe).bind(u"Id"_s, IdZrodl);
    q.exec();
    return Nowe;
}

bool KopiujDaneSzczPradNis(db::Transaction& Tr, const QString& Pomiary, const QString& Szczegoly, int IdCzynn,
                           int Zrodlo, int Cel, const PytaniePradNis& Pytaj) {
    // Both names are checked while the arguments are evaluated, so a wrong one throws before the
    // copy begins.
    return KopiujDaneSzczZrodel(Tr, tabelaPradNis(Pomiary), tabelaPradNis(Szczegoly), IdCzynn, Zrodlo, Cel, Pytaj,
                                UsunZrodlo, KopiujPradNisPozTabele);
}

void registerLowVoltageSources(framework::FamilyRegistry& R) {
    R.addCardTables({kIdPradNis, u"PCzPradNis"_s, u"PPRADNISP"_s});
    R.onDetailDeletion(kIdPradNis, [](int IdSesji, db::Transaction& Tr) { UsunZrodlaSesji(Tr, IdSesji); });
    R.onDetailCopy(kIdPradNis, [](int IdCzynn, int Zrodlo, int Cel, db::Transaction& Tr,
                                  const std::function<bool(const QString&)>& Pytaj) {
        return KopiujDaneSzczPradNis(Tr, u"PCzPradNis"_s, u"PPRADNISP"_s, IdCzynn, Zrodlo, Cel, Pytaj);
    });
}

} // namespace kelm::electrical
