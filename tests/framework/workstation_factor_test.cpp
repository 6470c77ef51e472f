// A factor on a workstation read from the factor dictionary DCzynn.

#include "core/database_connection.h"
#include "framework/factor_kind.h"
#include "framework/workstation_factor.h"
#include "platform/db/database.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;

namespace {

// Create is handed its kind by the caller, so this one only has to exist and have an address to
// compare. The tests also pass it for row 5901, whose NazwaKlasy names another class.
class StubKindCzynnika : public TGenCzynnik {
public:
    StubKindCzynnika() : TGenCzynnik(u"TCzynnikHalasFiz"_s) {}
};

class WorkstationFactor : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        db = kelm::db::Database::create(kelm::test::freshDir(QString::fromLatin1(info->name())) + u"/t.fdb"_s,
                                        u"dorw"_s);
        // Row 5901 gives Typ an explicit NULL, so the column's DEFAULT 0 does not apply and the
        // zero expected later must come from the reading code. The doubled apostrophes are SQL
        // escapes; the stored name has single ones.
        db->executeScript(uR"(
            CREATE TABLE DCzynn (ID INTEGER NOT NULL PRIMARY KEY, Nazwa VARCHAR(255), Kod VARCHAR(20),
                                 NazwaKlasy VARCHAR(24), IdGrupy INTEGER, GrupaDostep VARCHAR(10),
                                 Typ INTEGER DEFAULT 0);
            INSERT INTO DCzynn VALUES (30001, 'Hałas', 'H-1', 'TCzynnikHalasFiz', 70, 'PHalas', 1);
            INSERT INTO DCzynn VALUES (5901, 'Praca na wysokości ''powyżej 3 m''', '5901', 'TCzynnik5Krok', 150,
                                       'PWlasne', NULL);
        )"_s);
    }
    // One test installs its database as the program-wide connection; the reset keeps that
    // connection from reaching the next test.
    void TearDown() override { kelm::core::resetDatabase(); }
    std::unique_ptr<kelm::db::Database> db;
    StubKindCzynnika kind;
};

TEST_F(WorkstationFactor, CreateReadsTheDictionaryRowAndKeepsKindAndWorkstation) {
    // The factor only has to keep this pointer, so the address of a local int is enough. It may be
    // compared but not read through.
    int standIn = 0;
    auto* st = reinterpret_cast<TStanowisko*>(&standIn);
    auto f = TGenSpecCzynnik::Create(30001, &kind, st, *db);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ID, 30001);
    EXPECT_EQ(f->Kod, u"H-1"_s);
    EXPECT_EQ(f->Nazwa, u"Hałas"_s);
    EXPECT_EQ(f->IdGrupy, 70);
    EXPECT_EQ(f->GrupaDostep, u"PHalas"_s);
    EXPECT_EQ(f->Typ, 1);
    EXPECT_EQ(f->Czynnik, &kind);
    EXPECT_EQ(f->Stanowisko, st);
    EXPECT_TRUE(f->DajOpisPomieszcz().isEmpty());
}

TEST_F(WorkstationFactor, ANullTypReadsAsZeroAndQuotesComeBackUnchanged) {
    auto f = TGenSpecCzynnik::Create(5901, &kind, nullptr, *db);
    EXPECT_EQ(f->Typ, 0);
    EXPECT_EQ(f->Nazwa, u"Praca na wysokości 'powyżej 3 m'"_s);
    EXPECT_EQ(f->IdGrupy, 150);
}

TEST_F(WorkstationFactor, AnIdentifierMissingFromTheDictionaryRaisesTheExactMessage) {
    try {
        TGenSpecCzynnik::Create(30002, &kind, nullptr, *db);
        ADD_FAILURE() << "no exception";
    } catch (const EInvalidCzynnikID& e) {
        // The leading space belongs to the expected text.
        EXPECT_EQ(e.Message(), u" Proba utworzenia czynnika o nieistniejacym id: 30002"_s);
    }
    EXPECT_EQ(EInvalidCzynnikID(-7).Message(), u" Proba utworzenia czynnika o nieistniejacym id: -7"_s);
}

TEST_F(WorkstationFactor, CreateWithoutAConnectionUsesTheProgramConnection) {
    // The move on the next line leaves the fixture's db null, so the address is taken first. From
    // then on the test must go through DajBazeDanych.
    kelm::db::Database* raw = db.get();
    kelm::core::setDatabaseForTests(std::move(db));
    ASSERT_EQ(&kelm::core::DajBazeDanych(), raw);
    auto f = TGenSpecCzynnik::Create(30001, &kind, nullptr);
    EXPECT_EQ(f->Nazwa, u"Hałas"_s);
    EXPECT_THROW(TGenSpecCzynnik::Create(1, &kind, nullptr), EInvalidCzynnikID);
}

} // namespace
