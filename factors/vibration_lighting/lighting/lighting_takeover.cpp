/*
 * Fills the reading tables of an opened lighting card from a related measurement in the same
 * session, so the same readings need not be typed twice. Opening a card compares its rows with the
 * partner's; if they differ, the user is asked whether to replace them, and only then are the old
 * rows deleted. The copying refuses to write over existing rows, so deletion has to come before
 * it. Everything runs in one transaction, committed at the end.
 */
#include "factors/vibration_lighting/lighting/lighting_takeover.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QVariant>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

constexpr int kNatezenie = 10300;
constexpr int kRownomiernosc = 10500;
constexpr int kBarwy = 10700;

// The reading tables of a factor at a card version: its rows and (illuminance and uniformity
// from version 2) their sub-rows. Empty names: none at that version.
struct TabeleOsw {
    QString Wiersze, Podwiersze;
};

// The version picks the table set: 2 and above use the newer tables. Colour rendering has none
// below version 2, and callers take an empty row table as nothing to do.
TabeleOsw tabele(int F, int V) {
    const bool Nowe = V >= 2;
    switch (F) {
    case kNatezenie:
        return Nowe ? TabeleOsw{u"POSWNP_01"_s, u"POSWNPP_01"_s} : TabeleOsw{u"POSWNP"_s, {}};
    case kRownomiernosc:
        return Nowe ? TabeleOsw{u"POSWRP_01"_s, u"POSWRPP_01"_s} : TabeleOsw{u"POSWRP"_s, {}};
    case kBarwy:
        return Nowe ? TabeleOsw{u"POSWBP_01"_s, {}} : TabeleOsw{};
    default:
        return {};
    }
}

// The first and second partner of a factor.
std::pair<int, int> partnerzy(int F) {
    switch (F) {
    case kNatezenie:
        return {kRownomiernosc, kBarwy};
    case kRownomiernosc:
        return {kNatezenie, kBarwy};
    default:
        return {kNatezenie, kRownomiernosc};
    }
}

// The session factor id of the partner's measurement of the same card version (the last one
// listed), 0 when there is none.
int idPartnera(int Partner, int V, const PomiarySesji& Pomiary) {
    int Id = 0;
    for (const auto& P : Pomiary)
        if (P.KodCzynnika == Partner && P.WersjaKarty == V) Id = P.IdPCzynSes;
    return Id;
}

// Comparison goes row by row, so both tables must be sorted by matching keys; otherwise equal
// readings in another order would count as a change.
QString kolejnosc(const QString& Tabela) {
    if (Tabela == u"POSWNP_01"_s || Tabela == u"POSWRP_01"_s) return u"IDPOM"_s;
    if (Tabela == u"POSWNPP_01"_s || Tabela == u"POSWRPP_01"_s) return u"IDPOM,POMIARID"_s;
    if (Tabela == u"POSWNP"_s || Tabela == u"POSWRP"_s || Tabela == u"POSWBP_01"_s) return u"POMIARID"_s;
    return u"ID"_s;
}

// The rows of a measurement in one table (names fixed above, the id bound).
struct Wiersze {
    QStringList Kolumny;
    std::vector<QVariantList> Wartosci;
    bool puste() const { return Wartosci.empty(); }
};

// SELECT * gives the columns in table order, and both comparing and copying rely on that order.
// The column names are collected even when no row is found.
Wiersze czytaj(const QString& Tabela, int Id, db::Transaction& Tr, bool Uporzadkuj) {
    db::Query q(Tr, u"SELECT * FROM "_s + Tabela + u" WHERE ID = :Id"_s +
                        (Uporzadkuj ? u" ORDER BY "_s + kolejnosc(Tabela) : QString()));
    q.bind(u"Id"_s, Id);
    q.exec();
    Wiersze w;
    for (int i = 0; i < q.columnCount(); ++i)
        w.Kolumny << q.columnName(i);
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < q.columnCount(); ++i)
            r << q.value(i);
        w.Wartosci.push_back(std::move(r));
    }
    return w;
}

// A partner's table with its measurement's id.
struct Zrodlo {
    QString Tabela;
    int Id = 0;
};

// The comparison of the own rows with the first partner's (the second's when the first has none).
QString porownaj(const QString& Wlasna, int IdPom, const Zrodlo& A, const Zrodlo* B, int V,
                 db::Transaction& Tr) {
    const Wiersze O = czytaj(Wlasna, IdPom, Tr, true);
    if (O.puste()) return kBrakDanych;
    QString Nazwa = A.Tabela;
    Wiersze P = czytaj(A.Tabela, A.Id, Tr, true);
    if (P.puste()) {
        if (V < 2 || !B) return kBrakDanych;
        Nazwa = B->Tabela;
        P = czytaj(B->Tabela, B->Id, Tr, true);
        if (P.puste()) return kBrakDanych;
    }
    if (P.Wartosci.size() != O.Wartosci.size()) return Nazwa;
    // Columns are matched by position up to the shorter table: with 12 and 9 columns, positions 1
    // to 8 are compared. Position 0 is left out.
    const int Pola = int(std::min(O.Kolumny.size(), P.Kolumny.size()));
    for (size_t r = 0; r < O.Wartosci.size(); ++r)
        for (int k = 1; k < Pola; ++k) {
            // WYMRA is skipped because kopiuj looks it up in the norm table instead of taking the
            // partner's value, so a difference there is not a changed reading.
            if (O.Kolumny[k] == u"WYMRA"_s || P.Kolumny[k] == u"WYMRA"_s) continue;
            if (O.Wartosci[r][k] != P.Wartosci[r][k]) return Nazwa;
        }
    return kBezZmian;
}

// Gives a null value for a null id, an unknown id or an empty norm field. The column name goes
// straight into the SQL text, so it must be one of the fixed names used below.
QVariant wartoscZNorm(const QString& Kolumna, const QVariant& Id, db::Transaction& Tr) {
    if (Id.isNull()) return {};
    db::Query& q = Tr.prepared(u"SELECT "_s + Kolumna + u" FROM DNDSOSW1 WHERE ID = :Id"_s);
    q.bind(u"Id"_s, Id);
    q.exec();
    QVariant w;
    if (q.next() && !q.value(0).isNull()) w = q.value(0).toDouble();
    while (q.next()) {
    }
    return w;
}

// Copies a partner's rows into empty own rows. Returns whether it went on (false: own rows were
// there, or no partner had rows), and in zB whether the rows came from the second partner.
bool kopiuj(const QString& Wlasna, int IdPom, const Zrodlo& A, const Zrodlo* B, int V, db::Transaction& Tr,
            bool* zB = nullptr) {
    // Existing rows are never overwritten; this is also what keeps the card's data when the user
    // declines the update.
    if (!czytaj(Wlasna, IdPom, Tr, false).puste()) return false;
    Wiersze Z = czytaj(A.Tabela, A.Id, Tr, false);
    if (zB) *zB = false;
    if (Z.puste()) {
        if (V < 2) return false;
        // Without a second partner, an empty first one still counts as going on, so a measurement
        // without sub-rows does not stop the caller.
        if (!B) return true;
        Z = czytaj(B->Tabela, B->Id, Tr, false);
        if (Z.puste()) return false;
        if (zB) *zB = true;
    }
    const Wiersze Cel = czytaj(Wlasna, 0, Tr, false); // only the own table's columns
    QStringList Parametry;
    for (int k = 0; k < Cel.Kolumny.size(); ++k)
        Parametry << u":P"_s + QString::number(k);
    db::Query Wstaw(Tr, u"INSERT INTO "_s + Wlasna + u" ("_s + Cel.Kolumny.join(u", "_s) + u") VALUES ("_s +
                            Parametry.join(u", "_s) + u")"_s);
    // Both positions are looked up in the partner's columns and are -1 when the column is absent;
    // the norm value then becomes null.
    const int PomId = int(Z.Kolumny.indexOf(u"POMID"_s));
    const int NormId = int(Z.Kolumny.indexOf(u"IDDNDSOSW1"_s));
    for (const QVariantList& r : Z.Wartosci) {
        for (int k = 0; k < Cel.Kolumny.size(); ++k) {
            const QString& Kol = Cel.Kolumny[k];
            // Values move by position, so a partner row of 9 values leaves positions 9 to 11 of a
            // 12-column table null, apart from the columns set by name below.
            QVariant w = k < r.size() ? r[k] : QVariant();
            // The id is replaced by the card's own, as otherwise the new rows would belong to the
            // partner's measurement.
            if (Kol == u"ID"_s)
                w = IdPom;
            else if (Wlasna == u"POSWBP_01"_s && Kol == u"WARTDOPNAT"_s)
                w = wartoscZNorm(u"WSKODBARW"_s, NormId >= 0 ? r[NormId] : QVariant(), Tr);
            else if (Wlasna != u"POSWBP_01"_s && Kol == u"WYMRA"_s)
                w = wartoscZNorm(u"DOPNATZ"_s, PomId >= 0 ? r[PomId] : QVariant(), Tr);
            Wstaw.bind(u"P"_s + QString::number(k), w);
        }
        Wstaw.exec();
    }
    return true;
}

// Parameter names of the question.
QString parametrTabeli(const QString& Tabela) {
    // Matching by prefix covers the row and sub-row tables of both versions with one test.
    if (Tabela.startsWith(u"POSWNP"_s)) return u"natężenie"_s;
    if (Tabela.startsWith(u"POSWRP"_s)) return u"równomierność"_s;
    if (Tabela == u"POSWBP_01"_s) return u"wskaźnik oddawania barw (barwy)"_s;
    return {};
}

} // namespace

// Rows are compared first and sub-rows only when the rows agree, so the name returned tells at
// which level the first difference lies. The older version has rows only and looks at the first
// partner alone.
QString PorownajDaneOswietl(int F, int IdPom, int V, const PomiarySesji& Pomiary, db::Transaction& Tr) {
    if (F == kBarwy && V < 2) return kBezZmian;
    const auto [P1, P2] = partnerzy(F);
    const int Id1 = idPartnera(P1, V, Pomiary), Id2 = idPartnera(P2, V, Pomiary);
    if (Id1 == 0 && Id2 == 0) return kBezZmian;
    const TabeleOsw Wlasne = tabele(F, V), T1 = tabele(P1, V), T2 = tabele(P2, V);
    if (V >= 2) {
        const Zrodlo B{T2.Wiersze, Id2};
        QString R = porownaj(Wlasne.Wiersze, IdPom, {T1.Wiersze, Id1}, &B, V, Tr);
        if (R == kBrakDanych) return R;
        if (R != kBezZmian) return T1.Wiersze;
        if (F == kNatezenie || F == kRownomiernosc) {
            const QString R2 = porownaj(Wlasne.Podwiersze, IdPom, {T1.Podwiersze, Id1}, nullptr, V, Tr);
            if (R2 != kBezZmian) return T1.Podwiersze;
        }
        return R;
    }
    return porownaj(Wlasne.Wiersze, IdPom, {T1.Wiersze, Id1}, nullptr, V, Tr);
}

// Does nothing for colour rendering, whose existing rows are therefore never removed here.
void UsunDaneSzczOswietl(int F, int IdPom, int V, db::Transaction& Tr) {
    if (F != kNatezenie && F != kRownomiernosc) return;
    const TabeleOsw T = tabele(F, V);
    // Sub-rows go before the rows they belong to, so none is left without its room row in between.
    for (const QString& Tabela : {T.Podwiersze, T.Wiersze}) {
        if (Tabela.isEmpty()) continue;
        db::Query q(Tr, u"DELETE FROM "_s + Tabela + u" WHERE ID = :Id"_s);
        q.bind(u"Id"_s, IdPom);
        q.exec();
    }
}

void PrzepiszDaneOswietl(int F, int IdPom, int V, int IdSesji, const PomiarySesji& Pomiary,
                         db::Transaction& Tr) {
    if (F == kBarwy && V < 2) return;
    const auto [P1, P2] = partnerzy(F);
    const int Id1 = idPartnera(P1, V, Pomiary), Id2 = idPartnera(P2, V, Pomiary);
    if (Id1 == 0 && Id2 == 0) return;
    const TabeleOsw Wlasne = tabele(F, V), T1 = tabele(P1, V), T2 = tabele(P2, V);
    bool Przejete = false;
    if (V >= 2) {
        const Zrodlo B{T2.Wiersze, Id2};
        bool ZDrugiego = false;
        // A false result ends the whole take-over: the sub-rows and the measurement's status stay
        // as they were.
        if (!kopiuj(Wlasne.Wiersze, IdPom, {T1.Wiersze, Id1}, &B, V, Tr, &ZDrugiego)) return;
        if (F == kBarwy) return;
        // Rows that came from the second partner, colour rendering, have no sub-rows to follow, so
        // the second copy is skipped but the data still counts as taken over.
        Przejete = ZDrugiego || kopiuj(Wlasne.Podwiersze, IdPom, {T1.Podwiersze, Id1}, nullptr, V, Tr);
    } else {
        Przejete = kopiuj(Wlasne.Wiersze, IdPom, {T1.Wiersze, Id1}, nullptr, V, Tr);
    }
    if (!Przejete) return;
    db::Query q(Tr, u"UPDATE PCZYNSES SET STATUS = -1 WHERE IDSESJAPOM = :IdSes AND IDCZYNN = :IdCzynn"_s);
    q.bind(u"IdSes"_s, IdSesji).bind(u"IdCzynn"_s, F);
    q.exec();
}

void PrzejmijDaneOswietl(const framework::CardOpening& O) {
    // The take-over stores rows: a user who may only read the lighting measurements sees the card
    // as it is.
    if (!core::PelnePrawo(core::Prawa().POSWIETL)) return;
    const int F = O.KodCzynnika;
    db::Transaction Tr(core::DajBazeDanych());
    const QString Wlasna = tabele(F, O.WersjaKarty).Wiersze;
    if (Wlasna.isEmpty()) return;
    {
        // A card version whose reading tables this database does not have takes nothing over.
        db::Query& q = Tr.prepared(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"_s);
        q.bind(u"T"_s, Wlasna);
        q.exec();
        const bool Jest = q.next() && q.value(0).toInt() > 0;
        while (q.next()) {
        }
        if (!Jest) return;
    }
    const QString R = PorownajDaneOswietl(F, O.IdPCzynSes, O.WersjaKarty, O.Pomiary, Tr);
    // Colour rendering is only ever filled when data is missing; a difference from the partner
    // neither raises the question nor changes its rows.
    if (R == kBezZmian || (F == kBarwy && R != kBrakDanych)) return;
    if (R != kBrakDanych) {
        // Only illuminance and uniformity get this far, so two names are enough. This one is the
        // card to be updated, while the one built from R is the parameter that changed.
        const QString P2 = F == kNatezenie ? u"natężenie"_s : u"równomierność"_s;
        if (ui::prompter().yesNo(u"Zmodyfikować dane?"_s,
                                 u"Wprowadzono zmiany w danych pomiarowych:\r\noświetlenie - parametr "_s +
                                     parametrTabeli(R) + u"."_s + u"\r\n"_s +
                                     u"Czy zaktualizować istniejące dane szczegółowe dla:"_s + u"\r\n"_s +
                                     u"oświetlenie - parametr "_s + P2 + u"?"_s,
                                 ui::Answer::Yes, O.parent) == ui::Answer::Yes)
            UsunDaneSzczOswietl(F, O.IdPCzynSes, O.WersjaKarty, Tr);
    }
    // Runs whatever the answer was. After "Yes" the tables are empty and get filled; after "No"
    // the rows are still there and kopiuj stops at them.
    PrzepiszDaneOswietl(F, O.IdPCzynSes, O.WersjaKarty, O.IdSesji, O.Pomiary, Tr);
    Tr.commit();
}

} // namespace kelm::lighting
