/*
 * Reads, writes, copies and deletes high-voltage sources, and serves the dictionaries and C/P
 * tables, all through prepared statements of the caller's transaction. A source is one header row
 * plus device and person rows, and it is loaded and saved as a whole: a save replaces the child
 * rows instead of comparing them. A copy is a load followed by a save under a new id. The session
 * services hand these single-source functions to shared routines as callbacks. The column lists at
 * the top drive both the SQL text and the binding, so their order matters.
 */
#include "factors/electrical/highvoltage/sources.h"

#include "factors/electrical/common/source_copy.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <QVariant>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// The columns of a device row after IdZrodl, in the table's order, and of a person row.
const QStringList& kolumnyUrz() {
    // ZapiszZrodloPradWys binds its values by index into this list and CzytajZrodloPradWys reads
    // by the same index, so a change of order must be made in all three places. NrPoz has to stay
    // last, because the reader drops the last entry.
    static const QStringList l{u"NrUrz"_s, u"KodUrz"_s, u"NazwaUrz"_s, u"WartPc"_s, u"WD1"_s, u"WD2"_s,
                               u"WD3"_s,   u"WU1"_s,    u"WU2"_s,      u"WU3"_s,    u"WU4"_s, u"WU5"_s,
                               u"WU6"_s,   u"WE1"_s,    u"WE2"_s,      u"WE3"_s,    u"PcLeft"_s,
                               u"PcTop"_s, u"PcRight"_s, u"PcBottom"_s, u"TabCP"_s, u"NrPoz"_s};
    return l;
}
const QStringList& kolumnyOsob() {
    static const QStringList l{u"IdOsob"_s, u"WS1"_s, u"WS2"_s, u"WS3"_s, u"WS4"_s, u"NrPoz"_s};
    return l;
}
// The cell columns of a C/P row, P-1 to P-4.
const QStringList& kolumnyCP() {
    // Entry p names the column of cell Tab[c][p], so P1 is index 0 and P4 index 4.
    static const QStringList l{u"P1"_s, u"P2a"_s, u"P2b"_s, u"P3"_s, u"P4"_s};
    return l;
}

// Makes the placeholders from the column names themselves: P1 and P2a give ":P1,:P2a". Values are
// therefore bound under the column's name.
QString parametry(const QStringList& Kolumny) {
    QStringList l;
    for (const QString& k : Kolumny)
        l << u':' + k;
    return l.join(u',');
}

// Only the tables of the high-voltage card reach the statements.
const QString& tabelaPradWys(const QString& Nazwa) {
    // Letter case is ignored and the caller's spelling is returned. The result refers to the
    // argument, which must outlive its use.
    for (const char16_t* t : {u"PCzPradWys", u"PPRADWYSP"})
        if (Nazwa.compare(QString::fromUtf16(t), Qt::CaseInsensitive) == 0) return Nazwa;
    throw std::invalid_argument("niedozwolona tabela danych szczegółowych");
}

// The statement has to select the identifier first and the name second.
QList<PozycjaSlownika> slownik(db::Transaction& Tr, const QString& Sql) {
    db::Query& q = Tr.prepared(Sql);
    q.exec();
    QList<PozycjaSlownika> l;
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString()});
    return l;
}

// A null mark, cell or region edge becomes -1 unless the caller names another substitute, so it
// stays distinct from a stored 0.
int liczba(const QVariant& v, int Brak = -1) {
    return v.isNull() ? Brak : v.toInt();
}

} // namespace

QList<PozycjaSlownika> CzytajRodzajeStanowisk(db::Transaction& Tr) {
    return slownik(Tr, u"SELECT ID, NazwaStan FROM DStanPradWys ORDER BY ID"_s);
}

QList<PozycjaSlownika> CzytajRodzajePomieszczen(db::Transaction& Tr) {
    return slownik(Tr, u"SELECT IDPomiesz, Nazwa FROM DRodzPomieszPrad ORDER BY Nazwa"_s);
}

QList<TGrupUrz> CzytajGrupyUrz(db::Transaction& Tr, int IdStan) {
    const QList<PozycjaSlownika> l =
        IdStan == -1 ? slownik(Tr, u"SELECT ID, NazwaGrUrz FROM DGrUrzPradWys ORDER BY ID"_s) : [&] {
            // EXISTS lists a group once, although its C/P table has several rows for the kind.
            db::Query& q = Tr.prepared(u"SELECT G.ID, G.NazwaGrUrz FROM DGrUrzPradWys G WHERE EXISTS "
                                       u"(SELECT 1 FROM DTabCPPradWys T WHERE T.IdGrUrz = G.ID AND "
                                       u"T.IdStan = :S) ORDER BY G.ID"_s);
            q.bind(u"S"_s, IdStan);
            q.exec();
            QList<PozycjaSlownika> w;
            while (q.next())
                w.append({q.value(0).toInt(), q.value(1).toString()});
            return w;
        }();
    QList<TGrupUrz> Grupy;
    for (const PozycjaSlownika& p : l) {
        TGrupUrz g;
        g.NrUrz = p.ID;
        // A name shorter than four characters is taken whole.
        g.KodUrz = p.Nazwa.left(4);
        g.NazwaUrz = p.Nazwa;
        Grupy << g;
    }
    return Grupy;
}

StoredTabCP WczytTabCP(db::Transaction& Tr, int IdStan, int IdGrUrz) {
    db::Query& q = Tr.prepared(u"SELECT NrC, P1, P2a, P2b, P3, P4, TypCP FROM DTabCPPradWys "
                               u"WHERE IDStan = :S AND IdGrUrz = :G ORDER BY NrC"_s);
    q.bind(u"S"_s, IdStan).bind(u"G"_s, IdGrUrz);
    q.exec();
    StoredTabCP W;
    // The i-th row fills C row i.
    for (int i = 0; q.next(); ++i) {
        // The place in Tab follows the NrC order, not the NrC value. ZapiszTabCP writes the
        // numbers from 1 without a gap, so NrC 1 lands in Tab[0]. Rows beyond kWierszeCP leave the
        // cells alone.
        if (i < kWierszeCP)
            for (int p = 0; p < kKolumnyCP; ++p)
                W.Tab[i][p] = liczba(q.value(1 + p));
        // The last row read decides, and a null counts as 1. Without rows the optional stays
        // empty, which tells a missing table from one full of -1.
        W.TypCP = liczba(q.value(6), 1);
    }
    return W;
}

void ZapiszTabCP(db::Transaction& Tr, int IdStan, int IdGrUrz, const TabelaCP& Tab) {
    QStringList Ustaw;
    for (const QString& k : kolumnyCP())
        Ustaw << k + u" = :"_s + k;
    // NrC counts from 1 and Tab from 0, so c = 1 stores Tab[0]. Both statements use the same
    // parameter names, which lets one lambda bind either.
    for (int c = 1; c <= kWierszeCP; ++c) {
        auto wiaz = [&](db::Query& q) {
            q.bind(u"S"_s, IdStan).bind(u"G"_s, IdGrUrz).bind(u"C"_s, c);
            for (int p = 0; p < kKolumnyCP; ++p)
                q.bind(kolumnyCP()[p], Tab[c - 1][p]);
        };
        db::Query& u = Tr.prepared(u"UPDATE DTabCPPradWys SET "_s + Ustaw.join(u',') +
                                   u", TypCP = 1 WHERE IDStan = :S AND IDGrUrz = :G AND NrC = :C"_s);
        wiaz(u);
        u.exec();
        // An update that touched no row means this NrC is not stored yet, and only then does the
        // insert run.
        if (u.rowsAffected() > 0) continue;
        db::Query& w = Tr.prepared(u"INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, "_s + kolumnyCP().join(u',') +
                                   u", TypCP) VALUES (:S, :G, :C, "_s + parametry(kolumnyCP()) + u", 1)"_s);
        wiaz(w);
        w.exec();
    }
}

void UsunTabCP(db::Transaction& Tr, int IdStan, int IdGrUrz) {
    db::Query& q = Tr.prepared(u"DELETE FROM DTabCPPradWys WHERE IDStan = :S AND IDGrUrz = :G"_s);
    q.bind(u"S"_s, IdStan).bind(u"G"_s, IdGrUrz);
    q.exec();
}

// Runs three queries in turn: header, devices, persons. An unknown id ends after the first with
// nullopt, while a source without devices or persons comes back with empty lists.
std::optional<ZrodloPradWys> CzytajZrodloPradWys(db::Transaction& Tr, int Id) {
    db::Query& q = Tr.prepared(u"SELECT ID, WartPw, WartPc, WartOr, Uwagi FROM PZrodlPradWys WHERE ID = :Id"_s);
    q.bind(u"Id"_s, Id);
    q.exec();
    if (!q.next()) return std::nullopt;
    ZrodloPradWys Z;
    Z.ID = q.value(0).toInt();
    Z.WartPw = q.value(1).toFloat();
    Z.WartPc = q.value(2).toFloat();
    Z.WartOr = q.value(3).toFloat();
    Z.Uwagi = q.value(4).toString();
    while (q.next()) {
    }

    QStringList Kol = kolumnyUrz();
    // NrPoz only sorts the rows here; the position in the list carries it from then on.
    Kol.removeLast();
    db::Query& u = Tr.prepared(u"SELECT "_s + Kol.join(u',') +
                               u" FROM PZrodlUrzPradWys WHERE IdZrodl = :Id ORDER BY NrPoz"_s);
    u.bind(u"Id"_s, Id);
    u.exec();
    while (u.next()) {
        TGrupUrz g;
        g.NrUrz = u.value(0).toInt();
        g.KodUrz = u.value(1).toString();
        g.NazwaUrz = u.value(2).toString();
        g.WartPc = u.value(3).toFloat();
        // Columns 0 to 3 are read above; the marks take 4 to 6 (WD), 7 to 12 (WU) and 13 to 15
        // (WE). That leaves i at 16 for the four region edges, with TabCP at 20.
        int i = 4;
        for (int& w : g.WD)
            w = liczba(u.value(i++));
        for (int& w : g.WU)
            w = liczba(u.value(i++));
        for (int& w : g.WE)
            w = liczba(u.value(i++));
        g.Obszar = {liczba(u.value(i)), liczba(u.value(i + 1)), liczba(u.value(i + 2)), liczba(u.value(i + 3))};
        g.TabCP = u.value(i + 4).toString();
        Z.Urzadzenia << g;
    }

    // The left join keeps a person whose employee row is missing; such a person gets an empty name
    // but keeps the marks.
    db::Query& o = Tr.prepared(u"SELECT P.IdOsob, P.WS1, P.WS2, P.WS3, P.WS4, O.Nazwisko, O.Imie "
                               u"FROM PZrodlPracowPradWys P LEFT JOIN ODanOs O ON O.IdOsoby = P.IdOsob "
                               u"WHERE P.IdZrodl = :Id ORDER BY P.NrPoz"_s);
    o.bind(u"Id"_s, Id);
    o.exec();
    while (o.next()) {
        OsobaPradWys p;
        p.IdOsob = liczba(o.value(0));
        for (int i = 0; i < 4; ++i)
            p.WS[i] = liczba(o.value(1 + i));
        p.Nazwa = o.value(5).isNull() ? QString() : o.value(5).toString() + u' ' + o.value(6).toString();
        Z.Osoby << p;
    }
    return Z;
}

int ZapiszZrodloPradWys(db::Transaction& Tr, const ZrodloPradWys& Z) {
    auto wiaz = [&](db::Query& q) {
        q.bind(u"Pw"_s, double(Z.WartPw)).bind(u"Pc"_s, double(Z.WartPc)).bind(u"Or"_s, double(Z.WartOr)).bind(u"Uwagi"_s, Z.Uwagi);
    };
    int Id = 0;
    if (Z.ID != 0) {
        db::Query& u = Tr.prepared(u"UPDATE PZrodlPradWys SET WartPw = :Pw, WartPc = :Pc, WartOr = :Or, "
                                   u"Uwagi = :Uwagi WHERE ID = :Id"_s);
        wiaz(u);
        u.bind(u"Id"_s, Z.ID);
        u.exec();
        // When no row has this id, Id stays 0 and the insert below runs, so the returned id can
        // differ from Z.ID. Callers must go on with the returned one.
        if (u.rowsAffected() > 0) Id = Z.ID;
    }
    if (Id == 0) {
        db::Query& w = Tr.prepared(u"INSERT INTO PZrodlPradWys (ID, WartPw, WartPc, WartOr, Uwagi) VALUES "
                                   u"(NEXT VALUE FOR GenZrodlPrW, :Pw, :Pc, :Or, :Uwagi) RETURNING ID"_s);
        wiaz(w);
        w.exec();
        Id = w.value(u"ID"_s).toInt();
    }

    // The old child rows go first, so devices or persons taken off the lists disappear and NrPoz
    // can be numbered afresh.
    for (const QString& t : {u"PZrodlUrzPradWys"_s, u"PZrodlPracowPradWys"_s}) {
        db::Query& d = Tr.prepared(u"DELETE FROM "_s + t + u" WHERE IdZrodl = :Id"_s);
        d.bind(u"Id"_s, Id);
        d.exec();
    }
    db::Query& u = Tr.prepared(u"INSERT INTO PZrodlUrzPradWys (IdZrodl,"_s + kolumnyUrz().join(u',') +
                               u") VALUES (:IdZrodl,"_s + parametry(kolumnyUrz()) + u")"_s);
    for (int n = 0; n < Z.Urzadzenia.size(); ++n) {
        const TGrupUrz& g = Z.Urzadzenia[n];
        // The values must follow kolumnyUrz exactly: 4 leading fields, 12 marks, 4 region edges,
        // TabCP and NrPoz make 22 for its 22 columns. NrPoz is the list index plus 1.
        QList<QVariant> w{g.NrUrz, g.KodUrz, g.NazwaUrz, double(g.WartPc)};
        for (int v : g.WD)
            w << v;
        for (int v : g.WU)
            w << v;
        for (int v : g.WE)
            w << v;
        w << g.Obszar.Left << g.Obszar.Top << g.Obszar.Right << g.Obszar.Bottom << g.TabCP << n + 1;
        u.bind(u"IdZrodl"_s, Id);
        for (int i = 0; i < w.size(); ++i)
            u.bind(kolumnyUrz()[i], w[i]);
        u.exec();
    }
    db::Query& o = Tr.prepared(u"INSERT INTO PZrodlPracowPradWys (IdZrodl,"_s + kolumnyOsob().join(u',') +
                               u") VALUES (:IdZrodl,"_s + parametry(kolumnyOsob()) + u")"_s);
    for (int n = 0; n < Z.Osoby.size(); ++n) {
        const OsobaPradWys& p = Z.Osoby[n];
        // The name is not written; it is joined in again from ODanOs on reading.
        o.bind(u"IdZrodl"_s, Id).bind(u"IdOsob"_s, p.IdOsob).bind(u"NrPoz"_s, n + 1);
        for (int i = 0; i < 4; ++i)
            o.bind(u"WS"_s + QString::number(i + 1), p.WS[i]);
        o.exec();
    }
    return Id;
}

void UsunZrodloPradWys(db::Transaction& Tr, int IdZrodl) {
    // Child rows are deleted before the source row, so none refers to a source already gone.
    for (const QString& s :
         {u"DELETE FROM PZrodlUrzPradWys WHERE IdZrodl = :Id"_s, u"DELETE FROM PZrodlPracowPradWys WHERE IdZrodl = :Id"_s,
          u"DELETE FROM PZrodlPradWys WHERE Id = :Id"_s}) {
        db::Query& q = Tr.prepared(s);
        q.bind(u"Id"_s, IdZrodl);
        q.exec();
    }
}

void UsunZrodlaSesjiPradWys(db::Transaction& Tr, int IdSesjaPom) {
    UsunZrodlaKarty(Tr, u"PCzPradWys"_s, u"PPRADWYSP"_s, IdSesjaPom, UsunZrodloPradWys);
}

int KopiujPradWysPozTabele(db::Transaction& Tr, int IdZrodl) {
    std::optional<ZrodloPradWys> Z = CzytajZrodloPradWys(Tr, IdZrodl);
    if (!Z) Z = ZrodloPradWys{};
    // The zero id sends the save to its insert branch, leaving the original untouched. If the
    // source to copy does not exist, an empty one is stored, so the caller still gets the id of a
    // real row.
    Z->ID = 0;
    return ZapiszZrodloPradWys(Tr, *Z);
}

bool KopiujDaneSzczPradWys(db::Transaction& Tr, const QString& TabGl, const QString& TabSzcz, int IdCzynn,
                           int Zrodlo, int Cel, const std::function<bool(const QString&)>& Pytaj) {
    // Both table names are checked before the shared routine starts, so a wrong one throws with
    // nothing changed.
    return KopiujDaneSzczZrodel(Tr, tabelaPradWys(TabGl), tabelaPradWys(TabSzcz), IdCzynn, Zrodlo, Cel, Pytaj,
                                UsunZrodloPradWys, KopiujPradWysPozTabele);
}

void registerHighVoltageSources(framework::FamilyRegistry& R) {
    R.addCardTables({kIdPradWys, u"PCzPradWys"_s, u"PPRADWYSP"_s});
    // Deletion and copy run in the transaction passed to the handler, together with the rest of
    // the session's work there.
    R.onDetailDeletion(kIdPradWys,
                       [](int IdSesji, db::Transaction& Tr) { UsunZrodlaSesjiPradWys(Tr, IdSesji); });
    R.onDetailCopy(kIdPradWys, [](int IdCzynn, int Zrodlo, int Cel, db::Transaction& Tr,
                                  const std::function<bool(const QString&)>& Pytaj) {
        return KopiujDaneSzczPradWys(Tr, u"PCzPradWys"_s, u"PPRADWYSP"_s, IdCzynn, Zrodlo, Cel, Pytaj);
    });
}

} // namespace kelm::electrical
