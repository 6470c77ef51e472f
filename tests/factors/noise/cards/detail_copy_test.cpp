// Copying a measurement's detail card data between two sessions of the workstation, on the
// noise tables: rows under the target's card, the replacement question and the cases that copy
// nothing.

#include "core/main_data.h"
#include "factors/noise/cards/noise_card_session.h"
#include "framework/detail_copy.h"
#include "framework/family_registry.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;
using kelm::framework::KopiujDaneSzcz;

namespace {

// Fixed ids for both sessions and their session factors, so each query can tell source from
// target.
constexpr int kZrodlo = 900041; // the session copied from
constexpr int kCel = 900042;    // the session copied into
constexpr int kPomZrodla = 900043;
constexpr int kPomCelu = 900044;

// Sets up two sessions of one workstation. The base class is given the source, and SetUp adds the
// target.
class DetailCopy : public kelm::test::NoiseCardSession {
protected:
    DetailCopy() : NoiseCardSession(kZrodlo, u"Pomiary 2009"_s, u"2009-01-10"_s) {}
    void SetUp() override {
        // The base SetUp comes first; the target session row is then added under the same kStan.
        NoiseCardSession::SetUp();
        exec(
            u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Pomiary 2010', '2010-01-10')"_s,
            {{u"Id"_s, kCel}, {u"St"_s, kStan}});
    }
    // The session factor and, with karta, its noise card row.
    static void pomiar(int IdPom, int IdSes, int IdCzynn, bool karta = true) {
        // STATUS starts at 1, so a test can tell a finished copy (3) from one that changed nothing
        // (1).
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM) "
             u"VALUES (:Id, :S, :C, 1, 0, 0)"_s,
             {{u"Id"_s, IdPom}, {u"S"_s, IdSes}, {u"C"_s, IdCzynn}});
        // The card row shares its id with the session factor. Without it the detail rows have no
        // card to belong to, which is one of the cases tested below.
        if (karta)
            exec(u"INSERT INTO PHalF (ID, IDSesjaPom, IDCzynn, WERSJA) VALUES (:Id, :S, 30001, 4)"_s,
                 {{u"Id"_s, IdPom}, {u"S"_s, IdSes}});
    }
    // In PHALFP the ID column holds the card's id and repeats over its rows; POMIARID numbers the
    // rows within the card.
    static void czynnosc(int IdPom, int Nr, double L) {
        exec(u"INSERT INTO PHALFP (ID, POMIARID, CZYNNOSC, L, M, C, T, DZIEN) "
             u"VALUES (:Id, :Nr, 'Szlifowanie', :L, 90, 100, 240, 1)"_s,
             {{u"Id"_s, IdPom}, {u"Nr"_s, Nr}, {u"L"_s, L}});
    }
    static int wiersze(int IdPom) {
        return scalar(u"SELECT COUNT(*) FROM PHALFP WHERE ID = :Id"_s, {{u"Id"_s, IdPom}}).toInt();
    }
    static int status(int IdPom) {
        return scalar(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, IdPom}}).toInt();
    }
    // One copy in its own transaction; the question answered as given and counted.
    bool kopiuj(int IdCzynn, bool Odpowiedz = true, int Wersja = 4) {
        // Commits even when the copy returns false, so the checks that follow see whatever the
        // call did, including changes it should not have made.
        kelm::db::Transaction Tr(kelm::core::DajBazeDanych());
        const bool Wynik = KopiujDaneSzcz(kCel, kZrodlo, Wersja, IdCzynn, Tr, [&](const QString& Pytanie) {
            EXPECT_EQ(Pytanie, u"Zastąpić istniejące szczegółowe dane pomiarowe ?"_s);
            // The counter is never reset within a test, so the expected values are running totals:
            // 0, then 1, then 2.
            ++pytania;
            return Odpowiedz;
        });
        Tr.commit();
        return Wynik;
    }
    int pytania = 0;
};

// What the family registers for its cards: each column a copy keeps is a column of its detail
// table, and each card editor has its help page.
TEST_F(DetailCopy, TheFamilysCardRegistrationsNameRealColumnsAndHelpPages) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    // Walks the five noise factors and asks the database catalogue about each registered name, so
    // a misspelt table or column fails here and not during a user's copy.
    for (int IdCzynn = 30001; IdCzynn <= 30005; ++IdCzynn)
        for (const auto& pary : r.cardTables(IdCzynn)) {
            // An ASSERT, because column checks on a missing table would just repeat the same
            // failure. Names are put in upper case since the catalogue stores unquoted names that
            // way.
            ASSERT_GT(scalar(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"_s,
                             {{u"T"_s, pary.detailTable.toUpper()}})
                          .toInt(),
                      0)
                << pary.detailTable.toStdString();
            for (const QString& k : pary.keptColumns)
                EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND "
                                 u"RDB$FIELD_NAME = :K"_s,
                                 {{u"T"_s, pary.detailTable.toUpper()}, {u"K"_s, k.toUpper()}})
                              .toInt(),
                          1)
                    << pary.detailTable.toStdString() << "." << k.toStdString();
        }
    const struct {
        // Editors are found by factor and card version together, and two versions may share a help
        // page, as those of 30005 do.
        int id, wersja, kontekst;
    } edytory[] = {{30001, 4, 33030101}, {30002, 1, 33000000}, {30002, 2, 33030201}, {30003, 2, 33030301},
                   {30004, 2, 33050101}, {30005, 1, 33051201}, {30005, 2, 33051201}};
    for (const auto& e : edytory) {
        const auto* t = r.cardEditor(e.id, e.wersja);
        // Stops before the pointer is used in the next check.
        ASSERT_NE(t, nullptr) << e.id;
        EXPECT_EQ(t->helpContext, e.kontekst) << t->editorClass.toStdString();
    }
}

TEST_F(DetailCopy, RowsGoUnderTheTargetCardAndReplaceOnlyWhenConfirmed) {
    pomiar(kPomZrodla, kZrodlo, 30001);
    czynnosc(kPomZrodla, 1, 85);
    czynnosc(kPomZrodla, 2, 80.5);
    // The target has its card but no detail rows yet, so the first copy has nothing to replace and
    // must not ask.
    pomiar(kPomCelu, kCel, 30001);

    EXPECT_TRUE(kopiuj(30001));
    EXPECT_EQ(pytania, 0) << "an empty target is not asked";
    EXPECT_EQ(wiersze(kPomCelu), 2);
    EXPECT_FLOAT_EQ(
        scalar(u"SELECT L FROM PHALFP WHERE ID = :Id AND POMIARID = 2"_s, {{u"Id"_s, kPomCelu}}).toFloat(),
        80.5f);
    // A copy that brought rows moves the target from status 1 to 3.
    EXPECT_EQ(status(kPomCelu), 3);
    EXPECT_EQ(wiersze(kPomZrodla), 2) << "the source keeps its rows";

    // The target has rows now: "No" keeps them, "Yes" replaces them (never doubles them).
    exec(u"UPDATE PHALFP SET L = 70 WHERE ID = :Id"_s, {{u"Id"_s, kPomCelu}});
    // All target rows were set to 70 beforehand. A maximum still at 70 proves that refusal changed
    // nothing, and 85 after consent proves that the source values came in.
    EXPECT_FALSE(kopiuj(30001, false));
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(scalar(u"SELECT MAX(L) FROM PHALFP WHERE ID = :Id"_s, {{u"Id"_s, kPomCelu}}).toInt(), 70);
    EXPECT_TRUE(kopiuj(30001, true));
    EXPECT_EQ(pytania, 2);
    // Two rows and not four: the old ones are removed before the new ones are written.
    EXPECT_EQ(wiersze(kPomCelu), 2);
    EXPECT_EQ(scalar(u"SELECT MAX(L) FROM PHALFP WHERE ID = :Id"_s, {{u"Id"_s, kPomCelu}}).toInt(), 85);
}

// Each case removes one condition for copying and expects no question, an unchanged status and no
// rows outside the source.
TEST_F(DetailCopy, NothingIsCopiedWithoutTablesTargetCardOrSourceRows) {
    struct Przypadek {
        const char* opis;
        int IdCzynn;
        bool kartaCelu, wierszeZrodla;
        // The result does not mean that rows were copied: an empty source returns true although
        // the target stays as it was, whereas a missing table or target card returns false.
        bool wynik;
        int status; // of the target afterwards
    };
    const Przypadek przypadki[] = {
        {"a biological agent has no detail data", 3001, true, true, false, 1},
        {"no target card row to hold the rows", 30001, false, true, false, 1},
        {"a source without rows copies nothing", 30001, true, false, true, 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Clears what the previous case left, from the detail rows up to the session factors,
        // since all cases reuse the same ids.
        exec(u"DELETE FROM PHALFP"_s);
        exec(u"DELETE FROM PHalF"_s);
        exec(u"DELETE FROM PCzynSes WHERE IDSESJAPOM IN (:A, :B)"_s, {{u"A"_s, kZrodlo}, {u"B"_s, kCel}});
        // Noise cards and rows are made for 30001 alone, so the flags of the biological agent's
        // case have no effect.
        pomiar(kPomZrodla, kZrodlo, p.IdCzynn, p.IdCzynn == 30001);
        if (p.wierszeZrodla && p.IdCzynn == 30001) czynnosc(kPomZrodla, 1, 85);
        pomiar(kPomCelu, kCel, p.IdCzynn, p.kartaCelu && p.IdCzynn == 30001);
        EXPECT_EQ(kopiuj(p.IdCzynn), p.wynik);
        EXPECT_EQ(pytania, 0);
        EXPECT_EQ(status(kPomCelu), p.status);
        // Counts rows under every id except the source, so a row written to a wrong card would be
        // noticed too.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PHALFP WHERE ID <> :Id"_s, {{u"Id"_s, kPomZrodla}}).toInt(),
                  0);
    }
}

} // namespace
