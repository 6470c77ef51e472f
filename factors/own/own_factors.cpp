/*
 * Reads and writes the own factors' dictionary rows and the definition rows of their assessment
 * methods. Everything runs in the transaction passed in and nothing here commits, so a save made
 * of several calls takes effect or is undone as a whole by the caller. Readers pick result columns
 * by position, which ties each SELECT list to the code below it. Optional results keep a missing
 * row apart from a row of zeros. Most single-row definitions are saved by an UPDATE, followed by
 * an INSERT when no row was hit, while the dictionary row relies on the caller's flag and the
 * parameters on their IdParam.
 */
#include "factors/own/own_factors.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// An empty value is bound as an invalid QVariant, which is stored as NULL. A real 0 stays 0, so
// the two remain distinct after zNull reads them back.
QVariant liczbaLubNull(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
}

std::optional<double> zNull(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The value columns of a scale row: WartDopM_1, WartDopK_1, ... WartDopM_9, WartDopK_9.
QStringList kolumnySkali() {
    QStringList k;
    // The M and K columns alternate, and CzytajSkale computes its result positions from this
    // order.
    for (int i = 1; i <= kMaksWierszySkali; ++i)
        k << u"WartDopM_"_s + QString::number(i) << u"WartDopK_"_s + QString::number(i);
    return k;
}

// Binds the placeholders shared by the UPDATE and the INSERT of ZapiszSkale. The factor's
// identifier is left to the caller.
void bindSkale(db::Query& q, const SkalaCzynnika& S) {
    q.bind(u"TypMetody"_s, S.TypMetody)
        .bind(u"TypDanych"_s, S.TypDanych)
        .bind(u"NazwaParam"_s, S.NazwaParam)
        .bind(u"Precyzja"_s, S.Precyzja)
        .bind(u"TypWartDop"_s, S.TypWartDop);
    for (int i = 0; i < kMaksWierszySkali; ++i) {
        q.bind(u"WartDopM_"_s + QString::number(i + 1), liczbaLubNull(S.Wartosci[i].M));
        q.bind(u"WartDopK_"_s + QString::number(i + 1), liczbaLubNull(S.Wartosci[i].K));
    }
}

// ZapiszParametry splits this text at comma plus space and uses each piece both as column and as
// placeholder name. The separators must stay exactly so, and each name needs a matching bind in
// bindParametr.
const QString kKolumnyParametru =
    u"NrParam, NazwaParam, Jednostka, TypWartDop, Precyzja, RodzWartDop, "
    u"WartDopM1, WartDopM3, WzbronionaM, WartDopK1, WartDopK3, WzbronionaK, "
    u"WartDopKc1, WartDopKc3, WzbronionaKc, WartDopMl1, WartDopMl3, WzbronionaMl"_s;

void bindParametr(db::Query& q, const TziParam& P) {
    q.bind(u"NrParam"_s, P.NrParam)
        .bind(u"NazwaParam"_s, P.NazwaParam)
        .bind(u"Jednostka"_s, P.Jednostka)
        .bind(u"TypWartDop"_s, P.TypWartDop)
        .bind(u"Precyzja"_s, P.Precyzja)
        .bind(u"RodzWartDop"_s, P.RodzWartDop);
    // The position in this list is the group index passed to Wartosci, so the order must agree
    // with that function and with the column order assumed in CzytajParametry. For index 2 the
    // names become WartDopKc1, WartDopKc3 and WzbronionaKc.
    static const QStringList Grupy{u"M"_s, u"K"_s, u"Kc"_s, u"Ml"_s};
    for (int g = 0; g < Grupy.size(); ++g) {
        const WartosciGrupy& w = Wartosci(P, g);
        q.bind(u"WartDop"_s + Grupy[g] + u"1"_s, w.W1)
            .bind(u"WartDop"_s + Grupy[g] + u"3"_s, w.W3)
            .bind(u"Wzbroniona"_s + Grupy[g], w.Wzbroniona);
    }
}

} // namespace

QList<TziWlCzyn> CzytajCzynniki(db::Transaction& Tr, const QString& NazwaKlasy) {
    db::Query q(Tr, u" SELECT ID,IDGRUPY,NAZWA,KOD, TYP, NAZWAUZUP FROM DCzynn WHERE NAZWAKLASY = :Klasa"
                    u" ORDER BY nazwa"_s);
    q.bind(u"Klasa"_s, NazwaKlasy).exec();
    QList<TziWlCzyn> l;
    // The values fill TziWlCzyn by position, so the SELECT list and the order of its fields have
    // to change together.
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                  q.value(4).toInt(), q.value(5).toString()});
    return l;
}

// Workstations are asked before sessions, so a factor used in both is reported as NaStanowisku.
// One row is enough to refuse, hence FIRST 1.
OdmowaUsuniecia SprawdzUsuniecie(db::Transaction& Tr, int IdCzynn) {
    db::Query s(Tr, u"SELECT FIRST 1 IdCzynn FROM OCzStan WHERE IdCzynn = :Id"_s);
    s.bind(u"Id"_s, IdCzynn).exec();
    if (s.next()) return OdmowaUsuniecia::NaStanowisku;
    db::Query p(Tr, u"SELECT FIRST 1 IdCzynn FROM PCzynSes WHERE IdCzynn = :Id"_s);
    p.bind(u"Id"_s, IdCzynn).exec();
    if (p.next()) return OdmowaUsuniecia::WSesji;
    return OdmowaUsuniecia::Brak;
}

// Does not ask SprawdzUsuniecie itself; a caller that wants the refusal has to call it beforehand.
// RodzajMetody selects the tables to clear, so with another method's value the factor's own
// definition rows would stay behind.
void UsunCzynnik(db::Transaction& Tr, int IdCzynn, int RodzajMetody) {
    for (const TabelaDefinicji& t : TabeleDefinicji(RodzajMetody)) {
        // Table and column names cannot be bound as values, so they are joined into the text from
        // the rules' table; the identifier is bound.
        db::Query q(Tr, u"DELETE FROM "_s + QString::fromUtf16(t.Tabela) + u" WHERE "_s +
                            QString::fromUtf16(t.Kolumna) + u" = :Id"_s);
        q.bind(u"Id"_s, IdCzynn).exec();
    }
    db::Query q(Tr, u"DELETE FROM DCzynn WHERE Id = :Id"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
}

std::optional<int> NoweIdCzynnika(db::Transaction& Tr) {
    db::Query q(Tr, u" select max(ID) from dczynn where id >= :Od and id <= :Do"_s);
    q.bind(u"Od"_s, kPierwszyIdWlasny).bind(u"Do"_s, kOstatniIdWlasny).exec();
    std::optional<int> Najwyzsze;
    // MAX returns a row even when no identifier lies in the range, and its value is then NULL. The
    // isNull test keeps that case from being read as identifier 0. Gaps are not filled: with 5900
    // and 5905 stored the next one is 5906.
    if (q.next() && !q.value(0).isNull()) Najwyzsze = q.value(0).toInt();
    return NastepneIdWlasne(Najwyzsze);
}

bool NazwaZajeta(db::Transaction& Tr, const QString& PelnaNazwa, const QString& NazwaKlasy, int IdCzynn) {
    db::Query q(Tr, u"SELECT ID FROM DCzynn WHERE Upper(Nazwa) = :Nazwa AND NazwaKlasy = :Klasa"_s);
    // Both sides are compared in upper case, the column by the database and the value by Qt.
    q.bind(u"Nazwa"_s, PelnaNazwa.toUpper()).bind(u"Klasa"_s, NazwaKlasy).exec();
    // The first row found decides, as the list shows one row per name.
    return q.next() && (IdCzynn == 0 || q.value(0).toInt() != IdCzynn);
}

bool KodZajety(db::Transaction& Tr, const QString& Kod, int IdCzynn) {
    db::Query q(Tr, u"SELECT ID FROM DCzynn WHERE Upper(Kod) = :Kod"_s);
    q.bind(u"Kod"_s, Kod.toUpper()).exec();
    // With IdCzynn 0 any row found means the code is taken; otherwise a row that is the factor
    // itself does not count.
    return q.next() && (IdCzynn == 0 || q.value(0).toInt() != IdCzynn);
}

// Nowy must be right: the update branch does not look at the number of rows hit, so for an
// identifier not stored yet it would change nothing and report nothing.
void ZapiszCzynnik(db::Transaction& Tr, const TziWlCzyn& C, const QString& NazwaKlasy, bool Nowy) {
    if (Nowy) {
        db::Query q(Tr,
                    u"INSERT INTO DCzynn (ID, NAZWA, KOD, NAZWAKLASY, IDGRUPY, GRUPADOSTEP, TYP, NAZWAUZUP) "
                    u"VALUES (:Id, :Nazwa, :Kod, :Klasa, :IdGrupy, :Grupa, :Typ, :NazwaUzup)"_s);
        q.bind(u"Klasa"_s, NazwaKlasy).bind(u"Grupa"_s, QString::fromUtf16(kGrupaDostepu));
        q.bind(u"Id"_s, C.Id)
            .bind(u"Nazwa"_s, C.Nazwa)
            .bind(u"Kod"_s, C.Kod)
            .bind(u"IdGrupy"_s, C.IdGrupy)
            .bind(u"Typ"_s, C.Typ)
            .bind(u"NazwaUzup"_s, C.NazwaUzup)
            .exec();
        return;
    }
    db::Query q(Tr, u"UPDATE DCzynn SET Nazwa = :Nazwa, Kod = :Kod, IdGrupy = :IdGrupy, Typ = :Typ, "
                    u"NazwaUzup = :NazwaUzup WHERE ID = :Id"_s);
    q.bind(u"Id"_s, C.Id)
        .bind(u"Nazwa"_s, C.Nazwa)
        .bind(u"Kod"_s, C.Kod)
        .bind(u"IdGrupy"_s, C.IdGrupy)
        .bind(u"Typ"_s, C.Typ)
        .bind(u"NazwaUzup"_s, C.NazwaUzup)
        .exec();
}

std::optional<Definicja5Krok> Czytaj5Krok(db::Transaction& Tr, int IdCzynn) {
    db::Query q(Tr, u"SELECT CIEZKOSC, PRAWDOP FROM D5KROKWLCZYN WHERE IDCZYNN = :Id"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    // No row gives nullopt, while a stored row without choices gives a definition holding zeros.
    if (!q.next()) return std::nullopt;
    return Definicja5Krok{q.value(0).toInt(), q.value(1).toInt()};
}

void Zapisz5Krok(db::Transaction& Tr, int IdCzynn, const Definicja5Krok& D) {
    db::Query u(Tr, u"UPDATE D5KROKWLCZYN SET CIEZKOSC = :C, PRAWDOP = :P WHERE IDCZYNN = :Id"_s);
    u.bind(u"Id"_s, IdCzynn).bind(u"C"_s, D.Ciezkosc).bind(u"P"_s, D.Prawdop).exec();
    // No affected row is taken to mean that the factor has no row yet, and only then does the
    // INSERT follow. This keeps repeated saves from adding a second row.
    if (u.rowsAffected() > 0) return;
    db::Query i(Tr, u"INSERT INTO D5KROKWLCZYN (IDCZYNN, CIEZKOSC, PRAWDOP) VALUES (:Id, :C, :P)"_s);
    i.bind(u"Id"_s, IdCzynn).bind(u"C"_s, D.Ciezkosc).bind(u"P"_s, D.Prawdop).exec();
}

std::optional<PrzedzialyPrawd> CzytajPrzedzialy(db::Transaction& Tr, int IdCzynn) {
    db::Query q(Tr, u"SELECT PRZEDZ1PRAWD, PRZEDZ2PRAWD FROM DPRWWLCZYN WHERE IDCZYNN = :Id"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    // The defaults of PrzedzialyPrawd are not filled in here; the caller decides what a missing
    // row means.
    if (!q.next()) return std::nullopt;
    return PrzedzialyPrawd{q.value(0).toDouble(), q.value(1).toDouble()};
}

void ZapiszPrzedzialy(db::Transaction& Tr, int IdCzynn, const PrzedzialyPrawd& P) {
    db::Query u(Tr, u"UPDATE DPRWWLCZYN SET PRZEDZ1PRAWD = :P1, PRZEDZ2PRAWD = :P2 WHERE IDCZYNN = :Id"_s);
    u.bind(u"Id"_s, IdCzynn).bind(u"P1"_s, P.P1).bind(u"P2"_s, P.P2).exec();
    if (u.rowsAffected() > 0) return;
    db::Query i(Tr, u"INSERT INTO DPRWWLCZYN (IDCZYNN, PRZEDZ1PRAWD, PRZEDZ2PRAWD) VALUES (:Id, :P1, :P2)"_s);
    i.bind(u"Id"_s, IdCzynn).bind(u"P1"_s, P.P1).bind(u"P2"_s, P.P2).exec();
}

QList<KryteriumCzynnika> CzytajKryteria(db::Transaction& Tr, int IdCzynn) {
    db::Query q(
        Tr, u"SELECT IDKRYTERIUM, KRYTERIUM, WAGA FROM KWCZYNNWL WHERE IDCZYNN = :Id ORDER BY IDKRYTERIUM"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    QList<KryteriumCzynnika> l;
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
    return l;
}

QList<TziParam> CzytajParametry(db::Transaction& Tr, int IdCzynn) {
    // The star makes the positions below depend on the table's own column order; a column inserted
    // before the last one read would shift them.
    db::Query q(Tr, u" select * from OCzynnWlParam  where IdCzynnWl = :Id order by NrParam"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    QList<TziParam> l;
    while (q.next()) {
        TziParam P;
        P.IdParam = q.value(0).toInt();
        P.IdCzynnWl = q.value(1).toInt();
        P.NrParam = q.value(2).toInt();
        P.NazwaParam = q.value(3).toString();
        P.Jednostka = q.value(4).toString();
        P.TypWartDop = q.value(5).toInt();
        P.Precyzja = q.value(6).toInt();
        P.RodzWartDop = q.value(7).toInt();
        // Each group takes three consecutive columns from position 8 on: group 0 reads 8 to 10 and
        // group 3 reads 17 to 19, which leaves 20 and 21 for the dates. A NULL number is read as
        // 0.
        for (int g = 0; g < 4; ++g) {
            WartosciGrupy& w = Wartosci(P, g);
            w.W1 = q.value(8 + 3 * g).toFloat();
            w.W3 = q.value(9 + 3 * g).toFloat();
            w.Wzbroniona = q.value(10 + 3 * g).toInt();
        }
        P.Data1 = q.value(20).toDateTime();
        P.Data2 = q.value(21).toDateTime();
        l.append(P);
    }
    return l;
}

// New parameters keep IdParam 0 in the caller's list, since no identifier is returned. Saving the
// same list again would insert them a second time, so it should be read anew with CzytajParametry
// first.
void ZapiszParametry(db::Transaction& Tr, int IdCzynn, const QList<TziParam>& Parametry,
                     const QList<int>& Usuniete) {
    QStringList Przypisania;
    for (const QString& k : kKolumnyParametru.split(u", "_s))
        Przypisania << k + u" = :"_s + k;
    db::Query u(Tr,
                u"UPDATE OCzynnWlParam SET "_s + Przypisania.join(u", "_s) + u" WHERE IdParam = :IdParam"_s);
    // The first colon stands in the literal and the join supplies the others, giving ":NrParam,
    // :NazwaParam" and so on. The two date columns are set to NULL here and are not touched by the
    // UPDATE.
    db::Query i(Tr, u"INSERT INTO OCzynnWlParam (IdParam, IdCzynnWl, "_s + kKolumnyParametru +
                        u", DataWpr, DataZmiany) VALUES (0, :IdCzynnWl, :"_s +
                        kKolumnyParametru.split(u", "_s).join(u", :"_s) + u", NULL, NULL)"_s);
    for (const TziParam& P : Parametry) {
        // Both statements are built once and run repeatedly, so every placeholder has to be bound
        // anew for each parameter, or the previous one's value could be stored.
        if (P.IdParam != 0) {
            bindParametr(u, P);
            u.bind(u"IdParam"_s, P.IdParam).exec();
        } else {
            bindParametr(i, P);
            i.bind(u"IdCzynnWl"_s, IdCzynn).exec();
        }
    }
    db::Query d(Tr, u"DELETE FROM OCzynnWlParam WHERE IdParam = :IdParam"_s);
    // Deleting comes last, so an identifier that is also in Parametry is updated first and then
    // removed.
    for (int Id : Usuniete)
        d.bind(u"IdParam"_s, Id).exec();
}

std::optional<SkalaCzynnika> CzytajSkale(db::Transaction& Tr, int IdCzynn) {
    db::Query q(Tr, u"SELECT TypMetody, TypDanych, NazwaParam, Precyzja, TypWartDop, "_s +
                        kolumnySkali().join(u", "_s) + u" FROM OCzynnWl_IqPiTi WHERE IdCzynn = :Id"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    if (!q.next()) return std::nullopt;
    SkalaCzynnika S;
    S.TypMetody = q.value(0).toInt();
    S.TypDanych = q.value(1).toInt();
    S.NazwaParam = q.value(2).toString();
    S.Precyzja = q.value(3).toInt();
    S.TypWartDop = q.value(4).toInt();
    for (int i = 0; i < kMaksWierszySkali; ++i) {
        // The pairs follow the five leading columns: row 0 is read from positions 5 and 6, row 8
        // from 21 and 22.
        S.Wartosci[i].M = zNull(q.value(5 + 2 * i));
        S.Wartosci[i].K = zNull(q.value(6 + 2 * i));
    }
    return S;
}

void ZapiszSkale(db::Transaction& Tr, int IdCzynn, const SkalaCzynnika& S) {
    // Both statements are built from this one list. Its names must match the placeholders bound in
    // bindSkale; IdCzynn is kept out because the UPDATE uses it only as its condition.
    const QStringList Kolumny =
        QStringList{u"TypMetody"_s, u"TypDanych"_s, u"NazwaParam"_s, u"Precyzja"_s, u"TypWartDop"_s} +
        kolumnySkali();
    QStringList Przypisania;
    for (const QString& k : Kolumny)
        Przypisania << k + u" = :"_s + k;
    db::Query u(Tr, u"UPDATE OCzynnWl_IqPiTi SET "_s + Przypisania.join(u", "_s) +
                        u" WHERE IdCzynn = :IdCzynn"_s);
    bindSkale(u, S);
    u.bind(u"IdCzynn"_s, IdCzynn).exec();
    if (u.rowsAffected() > 0) return;
    // A factor without its scale row (a new one, or one whose row is missing) gets one.
    db::Query i(Tr, u"INSERT INTO OCzynnWl_IqPiTi (Id, IdCzynn, "_s + Kolumny.join(u", "_s) +
                        u") VALUES (0, :IdCzynn, :"_s + Kolumny.join(u", :"_s) + u")"_s);
    bindSkale(i, S);
    i.bind(u"IdCzynn"_s, IdCzynn).exec();
}

} // namespace kelm::own
