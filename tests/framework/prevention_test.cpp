// The prevention record of a session: defaults, taking over the earlier record, saving.

#include "framework/factor_manager.h"
#include "support/families.h"
#include "framework/prevention.h"
#include "session_test_support.h"

#include <QDate>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::toDateTime;
using kelm::test::countRows;
using kelm::test::RecordingKind;

namespace {

// Sessions with a few dust factors are saved, and their prevention records are then loaded,
// changed, saved and copied. DajProfilaktyke takes a record from the session's own row, from the
// latest earlier session of the workstation, or from defaults; WBazie is true for the first source
// alone. The recommendations follow the order of the session's factors, so the tests address them
// by index. Sessions hold raw pointers to factors owned by the fixture, which outlives the
// sessions made in the test bodies.
const QString kDomyslne = u"brak przeciwwskazań lekarskich do wykonywanej pracy"_s;

class Prevention : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::freshFamilies();
        // Kind 0 has to be registered after the families are reset and before it is fetched below,
        // since the factors are built with that pointer.
        registerFactorKind(0, u"TCzynnikPyly"_s,
                           [] { return std::make_unique<RecordingKind>(u"TCzynnikPyly"_s); });
        kind = ZarzadcaCzynnikow().DajCzynnik(0);
        // The running test's name is passed on so that the tests do not ask for the same database.
        db = kelm::test::sessionDatabase(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The tests refer to these by position: 0 is 25010, 1 is 25011 and 2 is 25012.
        for (int id : {25010, 25011, 25012})
            fabryka.push_back(std::make_unique<TGenSpecCzynnik>(id, u"K%1"_s.arg(id), u"Pył %1"_s.arg(id),
                                                                nullptr, kind, 0, QString(), 0));
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    // Saves the session at once, so it has an id on return. All sessions made here carry the same
    // date, which leaves the id to order them. The positions are not range-checked and must be 0
    // to 2.
    std::unique_ptr<TSesjaPom> sesja(int IdStan, std::initializer_list<int> ktore) {
        QList<const TGenSpecCzynnik*> f;
        for (int i : ktore)
            f << fabryka[size_t(i)].get();
        auto s = std::make_unique<TSesjaPom>(nullptr, IdStan, u"S"_s, toDateTime(QDate(2023, 1, 1)), f);
        EXPECT_TRUE(s->Zapisz(*db));
        return s;
    }
    TGenCzynnik* kind = nullptr;
    std::vector<std::unique_ptr<TGenSpecCzynnik>> fabryka;
    std::unique_ptr<kelm::db::Database> db;
};

TEST_F(Prevention, NoRecordsGiveDefaultsAndTheFirstSaveInsertsEverything) {
    auto s = sesja(1, {0, 1});
    kelm::db::Transaction tr(*db);
    TProfilaktyka& p = s->DajProfilaktyke(tr);
    EXPECT_FALSE(p.WBazie);
    EXPECT_EQ(p.IdProf, -1);
    EXPECT_EQ(p.MedOrg.PrzeciwWsk, kDomyslne);
    EXPECT_TRUE(p.MedOrg.BadWstep.isEmpty());
    EXPECT_EQ(p.MedOrg.NapojeKoszt, 0.0);
    ASSERT_EQ(p.Zalecenia.size(), 2);
    EXPECT_EQ(p.Zalecenia[1].DajIdCzynn(), 25011);
    EXPECT_EQ(p.Zalecenia[1].DajKodCzynn(), u"K25011"_s);
    db->exec(u"INSERT INTO OProfOrg (Id, IdSesja, IdStan) VALUES (0, 999, 5)"_s); // moves the generator
    p.Zapisz(tr);
    tr.commit();
    // GEN_ID with step 0 reads the generator without advancing it. The insert above moved it after
    // the record was loaded, so equality shows that the id was drawn during the save.
    EXPECT_EQ(p.IdProf, db->scalar(u"SELECT GEN_ID(GenOProfOrg, 0) FROM RDB$DATABASE"_s).toInt());
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfTch WHERE IdProf = "_s + QString::number(p.IdProf)),
              2);
    // A term that was not set is stored as 1899-12-30, day zero of the OLE Automation date scale,
    // and not as NULL.
    EXPECT_EQ(db->scalar(u"SELECT TermRealiz FROM OProfTch WHERE IdCzynn = 25010"_s).toDateTime().date(),
              QDate(1899, 12, 30));
}

TEST_F(Prevention, AnotherSessionTakesOverTheLatestEarlierRecordBySessionId) {
    auto a = sesja(1, {0, 1});
    auto b = sesja(1, {0, 1});
    auto c = sesja(1, {1, 2});
    {
        kelm::db::Transaction tr(*db);
        for (auto* s : {a.get(), b.get()}) {
            TProfilaktyka& p = s->DajProfilaktyke(tr);
            p.MedOrg.BadWstep = s == a.get() ? u"A"_s : u"B 'cytat'\r\n\"x\""_s;
            // A text of nothing but a line break counts as empty when another session takes the
            // record over, so c gets the default text further down.
            p.MedOrg.PrzeciwWsk = u"\r\n"_s;
            p.MedOrg.DodUrlCzas = 5;
            p.MedOrg.DodKoszt = 12.5;
            p.Zalecenia[1].RodzDzial = u"Osłona 'nowa'"_s;
            p.Zalecenia[1].TermRealiz = toDateTime(QDate(2024, 2, 3));
            p.Zalecenia[1].KosztPrzew = 99.5;
            // Session c does not measure 25010, so this text must not turn up among its
            // recommendations.
            p.Zalecenia[0].RodzDzial = u"tylko 25010"_s;
            p.Zapisz(tr);
        }
        // the earlier session by id is b even when a carries a later date
        db->exec(u"UPDATE OSesPom SET Data = '2030-01-01' WHERE ID = :Id"_s, {{u"Id"_s, a->ID}});
        tr.commit();
    }
    kelm::db::Transaction tr(*db);
    TProfilaktyka& p = c->DajProfilaktyke(tr);
    EXPECT_FALSE(p.WBazie);
    EXPECT_EQ(p.IdProf, -1);
    EXPECT_EQ(p.MedOrg.BadWstep, u"B 'cytat'\r\n\"x\""_s);
    EXPECT_EQ(p.MedOrg.PrzeciwWsk, kDomyslne);
    EXPECT_EQ(p.MedOrg.DodUrlCzas, 5);
    EXPECT_EQ(p.MedOrg.DodKoszt, 12.5);
    ASSERT_EQ(p.Zalecenia.size(), 2);
    EXPECT_EQ(p.Zalecenia[0].RodzDzial, u"Osłona 'nowa'"_s); // 25011, shared
    EXPECT_EQ(p.Zalecenia[0].TermRealiz, toDateTime(QDate(2024, 2, 3)));
    EXPECT_EQ(p.Zalecenia[0].KosztPrzew, 99.5);
    EXPECT_TRUE(p.Zalecenia[1].RodzDzial.isEmpty()); // 25012, new
    // Counted before the save, so the check of two added rows does not depend on how many a and b
    // left.
    const int przed = countRows(*db, u"SELECT COUNT(*) FROM OProfTch"_s);
    p.Zapisz(tr);
    tr.commit();
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfOrg"_s), 3);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfTch"_s), przed + 2);

    // the session's own row: the bare line break stays as stored; a second save updates
    TSesjaPom b2(nullptr, 1, b->ID, u"S"_s, b->Data, u'T', {}, {}, {}, {}, {});
    kelm::db::Transaction tr2(*db);
    TProfilaktyka& q = b2.DajProfilaktyke(tr2);
    // b2 is a new object made from the id of b, so its texts come from the database and not from
    // what b holds in memory.
    EXPECT_TRUE(q.WBazie);
    EXPECT_EQ(q.MedOrg.PrzeciwWsk, u"\r\n"_s);
    q.MedOrg.Uwagi = u"u"_s;
    q.Zapisz(tr2);
    tr2.commit();
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfOrg"_s), 3);
    EXPECT_EQ(countRows(*db, u"SELECT COUNT(*) FROM OProfTch"_s), przed + 2);
}

TEST_F(Prevention, CopyForANewSessionKeepsOnlySharedFactors) {
    auto a = sesja(1, {0, 1});
    kelm::db::Transaction tr(*db);
    // The changes made through this reference are not saved, yet the copy below contains them:
    // CreateZPoprzedniej takes them from the session object.
    TProfilaktyka& p = a->DajProfilaktyke(tr);
    p.MedOrg.BadOkres = u"co rok"_s;
    p.Zalecenia[1].ObszarDzial = u"hala"_s;
    auto b = std::make_unique<TSesjaPom>(nullptr, 2, u"N"_s, a->Data,
                                         QList<const TGenSpecCzynnik*>{fabryka[1].get(), fabryka[2].get()});
    auto c = TProfilaktyka::CreateZPoprzedniej(b.get(), a.get(), tr);
    EXPECT_EQ(c->MedOrg.BadOkres, u"co rok"_s);
    // Factor 25012 gets no entry here, whereas the takeover in DajProfilaktyke gives a new factor
    // an empty one.
    ASSERT_EQ(c->Zalecenia.size(), 1);
    EXPECT_EQ(c->Zalecenia[0].DajIdCzynn(), 25011);
    EXPECT_EQ(c->Zalecenia[0].ObszarDzial, u"hala"_s);
    auto d = std::make_unique<TSesjaPom>(nullptr, 2, u"N"_s, a->Data,
                                         QList<const TGenSpecCzynnik*>{fabryka[2].get()});
    auto e = TProfilaktyka::CreateZPoprzedniej(d.get(), a.get(), tr);
    // Without a shared factor nothing is copied, not even the organisational part, which falls
    // back to the defaults.
    EXPECT_TRUE(e->Zalecenia.isEmpty());
    EXPECT_TRUE(e->MedOrg.BadOkres.isEmpty());
    EXPECT_EQ(e->MedOrg.PrzeciwWsk, kDomyslne);
    // Clearing empties the texts but keeps the entry and its factor.
    c->Wyczysc();
    EXPECT_TRUE(c->MedOrg.BadOkres.isEmpty());
    EXPECT_TRUE(c->Zalecenia[0].ObszarDzial.isEmpty());
    EXPECT_EQ(c->Zalecenia[0].DajIdCzynn(), 25011);
}

} // namespace
