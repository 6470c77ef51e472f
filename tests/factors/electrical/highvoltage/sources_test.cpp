// High-voltage sources on a database copy: storing a source with its devices and persons in list
// order (a second save replaces them), the C/P tables of the editor, and the session services the
// framework calls for factor 5002 - deleting a session's sources and copying its detail data with
// new sources.

#include "../common/probability_workstation.h"
#include "factors/electrical/common/protocols.h"
#include "factors/electrical/highvoltage/sources.h"
#include "framework/detail_copy.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;

namespace {

// Saves sources, C/P tables and the detail data of sessions, then reads them back through the same
// functions and by direct row counts. zrodlo gives an unsaved source; zrodloNaKarcie stores it and
// lists it on a session's card row, which the session tests need before they delete or copy. Those
// tests call naStanowisku(5002) first and then nowaSesja, so that karta finds a card row. Several
// counts cover a whole table and so rely on a test starting with no sources stored.
class HighVoltageSources : public kelm::test::ProbabilityWorkstation {
protected:
    static TGrupUrz urzadzenie(const QString& Nazwa, float Pc) {
        TGrupUrz g;
        g.NrUrz = 1;
        g.KodUrz = u"RS01"_s;
        g.NazwaUrz = Nazwa;
        g.WartPc = Pc;
        g.Obszar = {1, 2, 3, 4};
        g.TabCP = TabCPNaTekst(PustaTabelaCP());
        g.WD = {1, 0, -1};
        g.WU[5] = 0;
        return g;
    }
    static ZrodloPradWys zrodlo() {
        ZrodloPradWys z;
        // These values and the devices' Pc are exact in binary (halves and quarters), so a source
        // read back can be compared with == without a tolerance.
        z.WartPw = 0.75f, z.WartPc = 0.5f, z.WartOr = 1.0f;
        z.Uwagi = u"Awaria 'wyłącznika'"_s;
        // Not in name order: the list order is kept.
        z.Urzadzenia = {urzadzenie(u"Zasilanie B"_s, 0.5f), urzadzenie(u"Pole A"_s, 0.25f)};
        // kOsoba2 comes first, so a sort by IdOsoby would be noticed. The name is left empty here
        // and filled on reading; the whole-source comparisons are meant to hold all the same, so
        // equality must leave it out.
        z.Osoby = {{kOsoba2, {}, {1, 0, 1, -1}}, {kOsoba1, {}, {1, 1, 1, 1}}};
        return z;
    }
    static constexpr int kOsoba1 = 901, kOsoba2 = 902;
    void SetUp() override {
        ProbabilityWorkstation::SetUp();
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie) VALUES (901, 'Nowak', 'Jan')"_s);
        exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie) VALUES (902, 'Kowalska', 'Anna')"_s);
    }
    // A saved source with a protocol, listed on the card row.
    static int zrodloNaKarcie(int IdKarty, int Poz) {
        kelm::db::Transaction tr(db());
        const int Id = ZapiszZrodloPradWys(tr, zrodlo());
        ZapiszProtokoly(tr, Id, kRodzPradWys, {{u"W-1"_s, u"Pomiar"_s, QDate(2024, 1, 2), QDate(2029, 1, 2)}});
        tr.commit();
        exec(u"INSERT INTO PPRADWYSP (ID, POMIARID, IDZRODL, NRSTAN, NAZWASTAN, IDPOMIESZ, PRAWDCZASTK, "
             u"UDZIALPROC) VALUES (:Id, :Poz, :Zr, 1, :N, 2, 0.75, 100)"_s,
             {{u"Id"_s, IdKarty}, {u"Poz"_s, Poz}, {u"Zr"_s, Id}, {u"N"_s, QVariant(u"Grupa "_s + QString::number(Poz))}});
        return Id;
    }
    static int karta(int IdSesji) {
        return liczba(u"SELECT ID FROM PCzPradWys WHERE IDSesjaPom = :S"_s, {{u"S"_s, IdSesji}});
    }
};

TEST_F(HighVoltageSources, ASourceIsStoredInListOrderAndASecondSaveReplacesItsChildren) {
    kelm::db::Transaction tr(db());
    ZrodloPradWys z = zrodlo();
    // The new ID goes back into z; with it the second save below updates this row instead of
    // adding another.
    z.ID = ZapiszZrodloPradWys(tr, z);
    ASSERT_GT(z.ID, 0);
    std::optional<ZrodloPradWys> r = CzytajZrodloPradWys(tr, z.ID);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, z);
    EXPECT_EQ(r->Urzadzenia[0].NazwaUrz, u"Zasilanie B"_s) << "list order, not name order";
    EXPECT_EQ(r->Osoby[0].Nazwa, u"Kowalska Anna"_s);
    EXPECT_EQ(r->Urzadzenia[1].WD, (std::array<int, 3>{1, 0, -1})) << "the marks stay with their device";

    // One device and one person remain of two each. If the second save added its children to the
    // old ones, the counts below would be 3 instead of 1.
    z.Urzadzenia.removeFirst();
    z.Osoby = {{kOsoba1, {}, {0, 0, 0, 0}}};
    z.WartPw = 0.125f;
    EXPECT_EQ(ZapiszZrodloPradWys(tr, z), z.ID) << "the same row";
    EXPECT_EQ(*CzytajZrodloPradWys(tr, z.ID), z);
    tr.commit();
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys"_s), 1);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlUrzPradWys"_s), 1) << "children replaced";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPracowPradWys"_s), 1);
}

TEST_F(HighVoltageSources, TheEditorsTablesAreStoredAsSixRowsOfTheirOwnType) {
    kelm::db::Transaction tr(db());
    StoredTabCP d = WczytTabCP(tr, 1, 1);
    EXPECT_EQ(d.TypCP, 0) << "the delivered sample table";
    EXPECT_EQ(d.Tab[0][0], 2);
    EXPECT_EQ(d.Tab[2][4], -1);
    EXPECT_FALSE(WczytTabCP(tr, 2, 3).TypCP) << "no table";
    EXPECT_EQ(WczytTabCP(tr, 2, 3).Tab, PustaTabelaCP());

    // Fewer than six stored rows: the missing ones are inserted.
    exec(u"INSERT INTO DTabCPPradWys (IDStan, IDGrUrz, NrC, P1, P2a, P2b, P3, P4, TypCP) "
         u"VALUES (2, 3, 2, 0, 0, 0, 0, 0, 1)"_s);
    TabelaCP t = PustaTabelaCP();
    t[1][1] = 2;
    // The pair has one row so far, NrC 2 with zeros. The save must change it to -1, 2, -1, -1, -1
    // and insert the other five: updating alone would leave 1 row, inserting alone 7.
    ZapiszTabCP(tr, 2, 3, t);
    tr.commit();
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM DTabCPPradWys WHERE IDStan = 2 AND IDGrUrz = 3 AND TypCP = 1"_s), 6);
    kelm::db::Transaction tr2(db());
    EXPECT_EQ(WczytTabCP(tr2, 2, 3).Tab, t);
    QList<int> Grupy;
    for (const TGrupUrz& g : CzytajGrupyUrz(tr2, 2))
        Grupy << g.NrUrz;
    EXPECT_EQ(Grupy, QList<int>{3}) << "only the groups with a table for the kind";
    // -1 in place of a kind lifts the filter, so groups without a table are listed too.
    const QList<TGrupUrz> Wszystkie = CzytajGrupyUrz(tr2, -1);
    ASSERT_EQ(Wszystkie.size(), 3);
    EXPECT_EQ(Wszystkie[1].KodUrz, u"TR02"_s) << "the first four characters of the name";
    UsunTabCP(tr2, 2, 3);
    EXPECT_FALSE(WczytTabCP(tr2, 2, 3).TypCP);
}

TEST_F(HighVoltageSources, DeletingASessionsDetailDataTakesItsSourcesButNotTheirProtocols) {
    naStanowisku(5002);
    const int S1 = nowaSesja(QDate(2024, 3, 1)).ID;
    const int S2 = nowaSesja(QDate(2024, 4, 1)).ID;
    ASSERT_NE(karta(S1), 0);
    const int A = zrodloNaKarcie(karta(S1), 1);
    // B belongs to the other session and shows that the deletion stops at S1.
    const int B = zrodloNaKarcie(karta(S2), 1);
    {
        kelm::db::Transaction tr(db());
        kelm::framework::UsunDaneSzczSesji(S1, 0, tr);
        tr.commit();
    }
    // Each text holds a table and its key column, to which " = :A" is added: the source row is
    // found by ID, its devices and persons by IdZrodl.
    for (const char* t : {"PZrodlPradWys WHERE ID", "PZrodlUrzPradWys WHERE IdZrodl", "PZrodlPracowPradWys WHERE IdZrodl"})
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t) + u" = :A"_s, {{u"A"_s, A}}), 0) << t;
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADWYSP WHERE ID = :K"_s, {{u"K"_s, karta(S1)}}), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPradProtPom WHERE IdZrodl = :A AND RodzPrad = 2"_s, {{u"A"_s, A}}), 1)
        << "a deleted source keeps its protocols";
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlUrzPradWys WHERE IdZrodl = :B"_s, {{u"B"_s, B}}), 2);
}

TEST_F(HighVoltageSources, CopyingASessionGivesTheCopiesNewSourcesWithoutProtocols) {
    naStanowisku(5002);
    const int S1 = nowaSesja(QDate(2024, 3, 1)).ID;
    const int S2 = nowaSesja(QDate(2024, 4, 1)).ID;
    const int A = zrodloNaKarcie(karta(S1), 1);
    const int B = zrodloNaKarcie(karta(S2), 1);
    QStringList Pytania;
    // Builds the question callback, which notes the text asked and gives a fixed answer. odp is
    // captured by value because the outer call has already ended when the callback runs.
    auto pytaj = [&](bool odp) {
        return [&Pytania, odp](const QString& p) {
            Pytania << p;
            return odp;
        };
    };
    {
        kelm::db::Transaction tr(db());
        // The target session comes first here: S2 receives the data of S1. KopiujDaneSzczPradWys
        // in the next test takes the two the other way round.
        EXPECT_FALSE(kelm::framework::KopiujDaneSzcz(S2, S1, 1, 5002, tr, pytaj(false)));
        tr.commit();
    }
    EXPECT_EQ(Pytania, QStringList{u"Zastąpić istniejące szczegółowe dane pomiarowe ?"_s});
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys"_s), 2) << "nothing changed";
    {
        kelm::db::Transaction tr(db());
        EXPECT_TRUE(kelm::framework::KopiujDaneSzcz(S2, S1, 1, 5002, tr, pytaj(true)));
        tr.commit();
    }
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys WHERE ID = :B"_s, {{u"B"_s, B}}), 0) << "replaced";
    const int Nowe = liczba(u"SELECT IDZRODL FROM PPRADWYSP WHERE ID = :K"_s, {{u"K"_s, karta(S2)}});
    // The copy needs a source of its own, because deleting a session's data deletes its sources; a
    // shared one would vanish from S1 together with S2.
    EXPECT_NE(Nowe, A);
    kelm::db::Transaction tr(db());
    ZrodloPradWys z = *CzytajZrodloPradWys(tr, A);
    // The ID is the one expected difference between copy and original, so it is set equal before
    // the comparison.
    z.ID = Nowe;
    EXPECT_EQ(*CzytajZrodloPradWys(tr, Nowe), z) << "devices and persons copied";
    EXPECT_TRUE(CzytajProtokoly(tr, Nowe, kRodzPradWys).isEmpty()) << "protocols are not copied";
    EXPECT_EQ(scalar(u"SELECT NAZWASTAN FROM PPRADWYSP WHERE ID = :K"_s, {{u"K"_s, karta(S2)}}).toString(),
              u"Grupa 1"_s);
    EXPECT_EQ(liczba(u"SELECT Status FROM PCzynSes WHERE IDSesjaPom = :S AND IDCzynn = 5002"_s, {{u"S"_s, S2}}), 3);
}

TEST_F(HighVoltageSources, ACopyWithoutTheTargetsCardRowCopiesNothingAndFails) {
    naStanowisku(5002);
    const int S1 = nowaSesja(QDate(2024, 3, 1)).ID;
    zrodloNaKarcie(karta(S1), 1);
    const int S2 = nowaSesja(QDate(2024, 4, 1)).ID;
    exec(u"DELETE FROM PCzPradWys WHERE IDSesjaPom = :S"_s, {{u"S"_s, S2}});
    kelm::db::Transaction tr(db());
    // The callback throws, so the copy has to give up before it asks anything.
    EXPECT_FALSE(KopiujDaneSzczPradWys(tr, u"PCzPradWys"_s, u"PPRADWYSP"_s, 5002, S1, S2,
                                       [](const QString&) -> bool { throw std::logic_error("no question"); }));
    // Committed before the count, so that anything the failed call had written would show; the 1
    // is S1's own source.
    tr.commit();
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradWys"_s), 1) << "no orphan source";
    // The first name is not the card table, and the call must reject it before it uses the empty
    // callback.
    EXPECT_THROW(KopiujDaneSzczPradWys(tr, u"PPRADNISP"_s, u"PPRADWYSP"_s, 5002, S1, S2, {}), std::invalid_argument);
}

} // namespace
