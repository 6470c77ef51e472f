// Low-voltage sources on a database copy: storing a source and its answers (a second save adds
// nothing, a changed variant replaces the rows), the protocols of both kinds of current, and the
// session services the framework calls for factor 5001 - deleting a session's sources and copying
// its detail data with new sources.

#include "../common/probability_workstation.h"
#include "factors/electrical/common/protocols.h"
#include "factors/electrical/lowvoltage/sources.h"
#include "framework/card_dispatch.h"
#include "framework/detail_copy.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;

namespace {

// Fixture for storing, reading, deleting and copying low-voltage sources. urzadzenie and
// odpowiedzi build plain values without touching the database; zrodloNaKarcie stores them, commits
// and lists the source on a card, whose Id karta looks up from the session. The tests then run the
// code under test inside a Transaction and check the outcome with the Czytaj functions or with row
// counts. A card hangs on its session, so the order is naStanowisku, nowaSesja, karta,
// zrodloNaKarcie.
class LowVoltageSources : public kelm::test::ProbabilityWorkstation {
protected:
    // The ID keeps its default, so ZapiszZrodlo stores a new row; to update a row, a test first
    // puts the returned id into ID.
    static ZrodloPradNis urzadzenie(int Napiecie = 230) {
        ZrodloPradNis z;
        z.TypPrac = 1, z.ZrodlCzyn = 1, z.NapZmian = Napiecie, z.WarRaz = 2, z.TypUkl = 4, z.RozwOchr = 1;
        z.KlasOchr = 2, z.LiczFaz = 1, z.RodzUziem = 5, z.SposUzytk = 1, z.CzestDotyk = 2, z.CzasTrwDotyk = 3;
        return z;
    }
    static QList<OdpKryteriumPradNis> odpowiedzi(int n, double Wklad) {
        QList<OdpKryteriumPradNis> l;
        // Criterion numbers start at 1 and the values follow from them: criterion 3 gets 3 % 2 = 1
        // and a first parameter of 1.5, criterion 4 gets 0 and 2. The leading 0 is not what ends
        // up as the variant; that comes from the argument of ZapiszOdpowiedzi.
        for (int p = 1; p <= n; ++p)
            l.append({0, p, p % 2, {0.5 * p, 0, 0}, Wklad});
        return l;
    }
    // A saved source with n answers, listed on the measurement Id of the card.
    static int zrodloNaKarcie(int IdKarty, int Poz, int n) {
        kelm::db::Transaction tr(db());
        // Position 1 gives 201 V and position 2 gives 202 V, so a copy compared with the wrong
        // original would not be equal.
        const int Id = ZapiszZrodlo(tr, urzadzenie(200 + Poz));
        ZapiszOdpowiedzi(tr, Id, 10, odpowiedzi(n, 0.25));
        ZapiszProtokoly(
            tr, Id, kRodzPradNis,
            {{u"P-"_s + QString::number(Poz), u"Pomiar"_s, QDate(2024, 1, 2), QDate(2029, 1, 2)}});
        // Committed before exec, which is not given tr, so the source is already stored when the
        // card row refers to it.
        tr.commit();
        // The copy test relies on the name being built from the position and on the share of 50 to
        // see that these columns come over unchanged.
        exec(u"INSERT INTO PPRADNISP (ID, POMIARID, IDZRODL, NAZWAZRODL, IDPOMIESZ, PRAWDCZASTK, UDZIALPROC) "
             u"VALUES (:Id, :Poz, :Zr, :N, 2, 0.001, 50)"_s,
             {{u"Id"_s, IdKarty},
              {u"Poz"_s, Poz},
              {u"Zr"_s, Id},
              {u"N"_s, QVariant(u"Źródło "_s + QString::number(Poz))}});
        return Id;
    }
    // Gives the measurement Id that PPRADNISP rows carry as their ID; 0 means that the session has
    // no measurement row.
    int karta(int IdSesji) {
        return liczba(u"SELECT ID FROM PCzPradNis WHERE IDSesjaPom = :S"_s, {{u"S"_s, IdSesji}});
    }
};

TEST_F(LowVoltageSources, ASecondSaveUpdatesAndAChangedVariantReplacesTheAnswers) {
    kelm::db::Transaction tr(db());
    const int Id = ZapiszZrodlo(tr, urzadzenie());
    ASSERT_GT(Id, 0);
    ZapiszOdpowiedzi(tr, Id, 10, odpowiedzi(5, 0.5));
    ZrodloPradNis z = urzadzenie(400);
    z.ID = Id;
    // Getting the same id back shows that the row was updated in place.
    EXPECT_EQ(ZapiszZrodlo(tr, z), Id);
    ZapiszOdpowiedzi(tr, Id, 10, odpowiedzi(5, 0.75));
    EXPECT_EQ(CzytajZrodlo(tr, Id), z);
    // Five answers saved twice must still be five rows. Index 2 is criterion 3, hence 1 and 0.5 *
    // 3 = 1.5; the contribution 0.75 can only come from the second save.
    QList<OdpKryteriumPradNis> o = CzytajOdpowiedzi(tr, Id);
    ASSERT_EQ(o.size(), 5) << "no duplicates";
    EXPECT_EQ(o[2].IDKryterium, 3);
    EXPECT_EQ(o[2].Speln, 1);
    EXPECT_DOUBLE_EQ(o[2].WPar[0], 1.5);
    EXPECT_DOUBLE_EQ(o[4].WKladKryt, 0.75);

    // The source now falls into a variant of three criteria.
    ZapiszOdpowiedzi(tr, Id, 29, odpowiedzi(3, 0.1));
    // Criteria 4 and 5 of variant 10 have no counterpart among the new three, so updating by
    // criterion number alone would leave them behind.
    o = CzytajOdpowiedzi(tr, Id);
    ASSERT_EQ(o.size(), 3) << "the previous variant's further criteria are gone";
    for (const auto& r : o)
        EXPECT_EQ(r.IDWariantu, 29);
    // 0.1 has no exact binary form, so the value read back equals 0.1f and not 0.1. The 0.5 and
    // 0.75 used above are exact in both precisions and would not show this.
    EXPECT_DOUBLE_EQ(o[0].WKladKryt, static_cast<double>(0.1f)) << "single precision";

    // A source id with no row (deleted meanwhile) gets a new row.
    z.ID = 999999;
    EXPECT_NE(ZapiszZrodlo(tr, z), 999999);
    EXPECT_FALSE(CzytajZrodlo(tr, 999999));
}

TEST_F(LowVoltageSources, ProtocolsOfTheTwoCurrentsStaySeparate) {
    kelm::db::Transaction tr(db());
    // Passed as b-2, A-1, so reading A-1 first shows the sorting. The apostrophe would end the
    // literal if the text were pasted into the SQL.
    const QList<TPradProt> nis = {{u"b-2"_s, u"Izolacja"_s, QDate(2024, 5, 1), QDate(2025, 5, 1)},
                                  {u"A-1"_s, u"O'Brien"_s, QDate(2023, 1, 1), {}}};
    ZapiszProtokoly(tr, 7, kRodzPradNis, nis);
    ZapiszProtokoly(tr, 7, kRodzPradWys, {{u"W-1"_s, QString(), QDate(2020, 1, 1), QDate(2021, 1, 1)}});
    const QList<TPradProt> n = CzytajProtokoly(tr, 7, kRodzPradNis);
    ASSERT_EQ(n.size(), 2);
    EXPECT_EQ(n[0], nis[1]) << "read in number order, the empty date kept empty";
    EXPECT_EQ(n[1], nis[0]);
    ZapiszProtokoly(tr, 7, kRodzPradNis, {nis[0]});
    EXPECT_EQ(CzytajProtokoly(tr, 7, kRodzPradNis).size(), 1) << "rewritten as a whole";
    EXPECT_EQ(CzytajProtokoly(tr, 7, kRodzPradWys).size(), 1);
}

TEST_F(LowVoltageSources, DeletingASessionsDetailDataTakesItsSourcesButNotOthers) {
    naStanowisku(5001);
    const int S1 = nowaSesja(QDate(2024, 3, 1)).ID;
    const int S2 = nowaSesja(QDate(2024, 4, 1)).ID;
    // The measurement row has to exist by now, since its Id becomes the card Id of the source.
    ASSERT_NE(karta(S1), 0);
    const int A = zrodloNaKarcie(karta(S1), 1, 4);
    const int B = zrodloNaKarcie(karta(S2), 1, 2);
    {
        // A session without a low-voltage measurement: nothing.
        kelm::db::Transaction tr(db());
        UsunZrodlaSesji(tr, 123456);
        tr.commit();
    }
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 2);
    {
        kelm::db::Transaction tr(db());
        kelm::framework::UsunDaneSzczSesji(S1, 0, tr);
        tr.commit();
    }
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis WHERE ID = :A"_s, {{u"A"_s, A}}), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlKWPradNis WHERE IDZrodl = :A"_s, {{u"A"_s, A}}), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADNISP WHERE ID = :K"_s, {{u"K"_s, karta(S1)}}), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPradProtPom WHERE IdZrodl = :A"_s, {{u"A"_s, A}}), 1)
        << "a deleted source keeps its protocols";
    // B has the same card position as A but belongs to S2, so deleting by position instead of by
    // session would take its two answers as well.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlKWPradNis WHERE IDZrodl = :B"_s, {{u"B"_s, B}}), 2);
}

TEST_F(LowVoltageSources, CopyingASessionAsksBeforeReplacingAndGivesTheCopiesNewSources) {
    naStanowisku(5001);
    const int S1 = nowaSesja(QDate(2024, 3, 1)).ID;
    const int S2 = nowaSesja(QDate(2024, 4, 1)).ID;
    const int A1 = zrodloNaKarcie(karta(S1), 1, 4);
    const int A2 = zrodloNaKarcie(karta(S1), 2, 3);
    const int B = zrodloNaKarcie(karta(S2), 1, 2);
    QStringList Pytania;
    // Makes a question callback that records the text and gives a fixed answer. odp is captured by
    // value because the parameter is gone once pytaj has returned; Pytania is captured by
    // reference so that the test sees the questions.
    auto pytaj = [&](bool odp) {
        return [&Pytania, odp](const QString& p) {
            Pytania << p;
            return odp;
        };
    };
    {
        kelm::db::Transaction tr(db());
        // The target session comes first here and the one copied from second;
        // KopiujDaneSzczPradNis, called directly in the next test, takes them the other way round.
        EXPECT_FALSE(kelm::framework::KopiujDaneSzcz(S2, S1, 1, 5001, tr, pytaj(false)));
        tr.commit();
    }
    EXPECT_EQ(Pytania, QStringList{u"Zastąpić istniejące szczegółowe dane pomiarowe ?"_s});
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADNISP WHERE ID = :K"_s, {{u"K"_s, karta(S2)}}), 1);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 3) << "nothing changed";
    {
        kelm::db::Transaction tr(db());
        EXPECT_TRUE(kelm::framework::KopiujDaneSzcz(S2, S1, 1, 5001, tr, pytaj(true)));
        tr.commit();
    }
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis WHERE ID = :B"_s, {{u"B"_s, B}}), 0) << "replaced";
    kelm::db::Transaction tr(db());
    kelm::db::Query q(tr, u"SELECT POMIARID, IDZRODL, NAZWAZRODL, UDZIALPROC FROM PPRADNISP WHERE ID = :K "
                          u"ORDER BY POMIARID"_s);
    q.bind(u"K"_s, karta(S2));
    q.exec();
    QList<int> Nowe;
    while (q.next()) {
        Nowe << q.value(1).toInt();
        EXPECT_EQ(q.value(2).toString(), u"Źródło "_s + q.value(0).toString()) << "other columns unchanged";
        EXPECT_EQ(q.value(3).toDouble(), 50);
    }
    ASSERT_EQ(Nowe.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The rows were read in POMIARID order, so index 0 is the copy of A1 and index 1 the copy
        // of A2.
        const int Stare = i == 0 ? A1 : A2;
        EXPECT_NE(Nowe[i], Stare) << "a source of its own";
        ZrodloPradNis z = *CzytajZrodlo(tr, Stare);
        // The id is the one permitted difference, so it is set equal before the whole sources are
        // compared.
        z.ID = Nowe[i];
        EXPECT_EQ(*CzytajZrodlo(tr, Nowe[i]), z);
        EXPECT_EQ(CzytajOdpowiedzi(tr, Nowe[i]).size(), CzytajOdpowiedzi(tr, Stare).size());
        // zrodloNaKarcie gave both originals a protocol, so an empty list here is a real result.
        EXPECT_TRUE(CzytajProtokoly(tr, Nowe[i], kRodzPradNis).isEmpty()) << "protocols are not copied";
    }
    EXPECT_EQ(
        liczba(u"SELECT Status FROM PCzynSes WHERE IDSesjaPom = :S AND IDCzynn = 5001"_s, {{u"S"_s, S2}}), 3);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPRADNISP WHERE ID = :K"_s, {{u"K"_s, karta(S1)}}), 2)
        << "source kept";
}

TEST_F(LowVoltageSources, ACopyWithoutTheTargetsMeasurementCopiesNothingAndFails) {
    naStanowisku(5001);
    const int S1 = nowaSesja(QDate(2024, 3, 1)).ID;
    zrodloNaKarcie(karta(S1), 1, 2);
    const int S2 = nowaSesja(QDate(2024, 4, 1)).ID;
    // Removes the target's measurement while S1 still has a source, so there is something to copy
    // but nowhere to put it.
    exec(u"DELETE FROM PCzPradNis WHERE IDSesjaPom = :S"_s, {{u"S"_s, S2}});
    ASSERT_EQ(karta(S2), 0);
    kelm::db::Transaction tr(db());
    // A callback that throws makes the test fail if the user is asked about a copy that cannot
    // take place.
    EXPECT_FALSE(
        KopiujDaneSzczPradNis(tr, u"PCzPradNis"_s, u"PPRADNISP"_s, 5001, S1, S2,
                              [](const QString&) -> bool { throw std::logic_error("no question"); }));
    // Committed although the copy failed, so that a source written before the failure would show
    // up in the count.
    tr.commit();
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 1) << "no orphan source";
    // A measurement table other than the low-voltage one is refused with an exception, unlike the
    // missing measurement above, which gives false.
    EXPECT_THROW(KopiujDaneSzczPradNis(tr, u"OStanow"_s, u"PPRADNISP"_s, 5001, S1, S2, {}),
                 std::invalid_argument);
}

} // namespace
