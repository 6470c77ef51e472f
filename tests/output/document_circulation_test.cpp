/*
 * Checks how a report enters and moves through document circulation. A decision is made from the
 * document kind, the table id and the user; the resulting state is then passed to the calls that
 * start the circulation or confirm an update, within a transaction the caller commits. The
 * remaining tests cover where the files go and how they are named; the naming tests need no
 * database.
 */
#include "output/document_circulation.h"
#include "platform/db/transaction.h"
#include "preview_fixture.h"

using namespace Qt::StringLiterals;
using namespace kelm;
using output::StanObiegu;

namespace {

class Circulation : public test::CirculationFixture {
protected:
    // Each call decides in a fresh transaction that ends without a commit, so it sees rows added
    // between calls. The proposed name plik_1.pdf comes back unless a waiting document supplies
    // its own.
    output::CirculationState decide(const QString& kind, int idTabeli, const QString& user = u"admin"_s) {
        db::Transaction tr(*db);
        return output::decideCirculation(tr, kind, idTabeli, user, u"plik_1.pdf"_s);
    }
};

TEST_F(Circulation, StateDependsOnKindRoleAndDocument) {
    // A kind without LTypDok row, a user without the starting role: nothing offered.
    auto s = decide(u"PlanPom"_s, 7);
    EXPECT_EQ(s.Stan, StanObiegu::Brak);
    EXPECT_EQ(s.IdTypDok, 0);
    EXPECT_EQ(s.PlikRaportu, u"plik_1.pdf"_s);
    EXPECT_EQ(decide(u"KartRyz"_s, 7, u"podglad"_s).Stan, StanObiegu::Brak);

    // The starting stage, no document yet: "Inicjuj" with the next stage.
    s = decide(u"KartRyz"_s, 7);
    EXPECT_EQ(s.Stan, StanObiegu::Inicjuj);
    EXPECT_EQ(s.IdTypDok, 1);
    EXPECT_EQ(s.IdObieg, 11);

    // A document waiting at stage 11: "Aktualizuj" into the stored name.
    documentWaiting(7, u"KartRyz_4321.pdf"_s);
    s = decide(u"KartRyz"_s, 7);
    EXPECT_EQ(s.Stan, StanObiegu::Aktualizuj);
    EXPECT_EQ(s.IdObieg, 11);
    EXPECT_EQ(s.PlikRaportu, u"KartRyz_4321.pdf"_s);
    // Another user without the stage's role gets nothing.
    EXPECT_EQ(decide(u"KartRyz"_s, 7, u"podglad"_s).Stan, StanObiegu::Brak);
}

TEST_F(Circulation, StoredNameStaysInsideTheFolder) {
    documentWaiting(8, u"..\\..\\inne/zrodlo.kopia.PDF"_s);
    const auto s = decide(u"KartRyz"_s, 8);
    // The path is cut at both kinds of separator, leaving zrodlo.kopia.PDF; the part before the
    // first dot then gets ".pdf". NazwaPlikDokumentu keeps the stored text unchanged.
    EXPECT_EQ(s.PlikRaportu, u"zrodlo.pdf"_s);
    EXPECT_EQ(s.NazwaPlikDokumentu, u"..\\..\\inne/zrodlo.kopia.PDF"_s);
}

TEST_F(Circulation, StartWritesDocumentAndWaitingStateThenUpdateConfirmsOnce) {
    output::CirculationState s;
    {
        db::Transaction tr(*db);
        s = output::decideCirculation(tr, u"KartRyz"_s, 9, u"admin"_s, u"KartRyz_1.pdf"_s);
        ASSERT_EQ(s.Stan, StanObiegu::Inicjuj);
        output::startCirculation(tr, s, 9, u"admin (Jan Kowalski)"_s);
        tr.commit();
    }
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM LSesDokum WHERE NazwaPlik = 'KartRyz_1.pdf' AND Status = 1"
                         u" AND IdTypDok = 1 AND IdTabeli = 9"_s)
                  .toInt(),
              1);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM LStanObieg o JOIN LSesDokum d ON d.Id = o.IdSesDokum"
                         u" WHERE o.IdObieg = 11 AND o.IdRoli = 6 AND o.Nadawca = 'admin (Jan Kowalski)'"
                         u" AND o.Stan = 0 AND o.Uwagi = '' AND o.IdOdp = 0"_s)
                  .toInt(),
              1);

    db::Transaction tr(*db);
    s = output::decideCirculation(tr, u"KartRyz"_s, 9, u"admin"_s, u"x.pdf"_s);
    ASSERT_EQ(s.Stan, StanObiegu::Aktualizuj);
    // Confirming turns the waiting row's Stan from 0 to 2, so the second call finds no row with 0
    // and returns false.
    EXPECT_TRUE(output::confirmUpdate(tr, s, 9));
    EXPECT_FALSE(output::confirmUpdate(tr, s, 9)); // nothing waits any more
    tr.commit();
    EXPECT_EQ(db->scalar(u"SELECT Stan FROM LStanObieg"_s).toInt(), 2);
}

TEST_F(Circulation, FolderFromOparamSettingOrDatabaseFolder) {
    db::Transaction tr(*db);
    // The order of precedence is OPARAM's PathObieg if the flag allows it, then the setting, then
    // an Obieg folder beside the database. An empty setting and the text "INI FILE ERROR" both
    // count as none.
    EXPECT_EQ(output::circulationFolder(&tr, true, u"/ini/obieg"_s, u"/dane/kelm.fdb"_s), u"/ini/obieg"_s);
    EXPECT_EQ(output::circulationFolder(&tr, true, u"INI FILE ERROR"_s, u"/dane/kelm.fdb"_s),
              u"/dane/Obieg"_s);
    EXPECT_EQ(output::circulationFolder(&tr, false, QString(), u"/dane/kelm.fdb"_s), u"/dane/Obieg"_s);
    tr.commit();
    db->exec(u"UPDATE OPARAM SET PathObieg = '/wspolny/obieg'"_s);
    // Begun after the UPDATE, so that it sees the new PathObieg.
    db::Transaction tr2(*db);
    EXPECT_EQ(output::circulationFolder(&tr2, true, u"/ini/obieg"_s, {}), u"/wspolny/obieg"_s);
    EXPECT_EQ(output::circulationFolder(&tr2, false, u"/ini/obieg"_s, {}), u"/ini/obieg"_s);
}

TEST(CirculationNames, FileNameCountsMillionthsAndNeverRepeats) {
    const QDateTime noon(QDate(2024, 5, 6), QTime(12, 0));
    // Noon is half of 86,400,000 ms, hence 500000. One millionth of a day is 86.4 ms and fractions
    // are cut off: 86 ms gives 0, 87 ms gives 1.
    EXPECT_EQ(output::dayMillionths(noon), 500000);
    EXPECT_EQ(output::dayMillionths(QDateTime(QDate(2024, 5, 6), QTime(0, 0, 0, 86))), 0);
    EXPECT_EQ(output::dayMillionths(QDateTime(QDate(2024, 5, 6), QTime(0, 0, 0, 87))), 1);
    const QString a = output::nextReportFileName(u"WydrPrac"_s, noon);
    // The same prefix and time would repeat the name, so the number moves up by one. Another
    // prefix, Z10 below, still gets 500000.
    const QString b = output::nextReportFileName(u"WydrPrac"_s, noon);
    EXPECT_EQ(a, u"WydrPrac_500000.pdf"_s);
    EXPECT_EQ(b, u"WydrPrac_500001.pdf"_s);
    EXPECT_EQ(output::nextReportFileName(u"Z10"_s, noon), u"Z10_500000.pdf"_s);
}

TEST(CirculationNames, ConfinedNames) {
    // A name with nothing before its first dot, such as "...", gives an empty string, which
    // callers must handle as no name.
    const struct {
        QString in, out;
    } cases[] = {
        {u"raport.kopia.pdf"_s, u"raport.pdf"_s},
        {u"../../etc/passwd"_s, u"passwd.pdf"_s},
        {u"C:\\Obieg\\Karta.PDF"_s, u"Karta.pdf"_s},
        {u"..."_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(output::confinedPdfName(c.in), c.out) << c.in.toStdString();
}

} // namespace
