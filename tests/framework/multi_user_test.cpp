// Several programs of one computer on a Firebird server (scripts/firebird-server): four processes
// (session_saver.cpp) save the sessions of the same two workstations under the workstation lock
// for a bounded number of rounds, and read them while the others save. No save may be lost, the
// lock may never be held by two programs at once, and no program may meet an error.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "support/test_server.h"

#include <QMap>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

constexpr int kPrograms = 4;
// Short enough for every test run; KELM_MULTI_USER_ROUNDS makes a longer soak of it.
int rounds() {
    const int n = qEnvironmentVariableIntValue("KELM_MULTI_USER_ROUNDS");
    return n > 0 ? n : 8;
}

TEST(MultiUser, ProgramsOfOneComputerSaveSessionsUnderTheLock) {
    test::TestServer server;
    ASSERT_TRUE(server.started()) << "the multi-user test needs its server: "
                                  << server.reason().toStdString();
    const QString path = test::templateDatabaseCopy();
    ASSERT_FALSE(path.isEmpty());
    const QString folder = test::freshDir(u"multi_user"_s);
    const QString aliases = server.writeAliasFile(folder, path, u"Serwer"_s);
    ASSERT_FALSE(aliases.isEmpty());
    auto db = db::Database::open(server.connectionString(path), server.user(), server.password());

    // Two workstations with sessions; the newest session of each counts its saves.
    QList<int> stations;
    {
        db::Transaction tr(*db);
        db::Query q(tr, u"SELECT FIRST 2 IDStan FROM OSesPom GROUP BY IDStan ORDER BY IDStan"_s);
        q.exec();
        while (q.next())
            stations << q.value(0).toInt();
        tr.commit();
    }
    ASSERT_EQ(stations.size(), 2);
    db->executeScript(
        u"CREATE TABLE MultiUserHold (IdStan INTEGER NOT NULL PRIMARY KEY, Holder VARCHAR(20));"_s);
    auto newest = [&](int station) {
        return db
            ->scalar(u"SELECT FIRST 1 ID FROM OSesPom WHERE IDStan = :S AND Data <= CURRENT_DATE "
                     u"ORDER BY Data DESC, ID DESC"_s,
                     {{u"S"_s, station}})
            .toInt();
    };
    for (int station : stations) {
        db->exec(u"INSERT INTO MultiUserHold (IdStan) VALUES (:S)"_s, {{u"S"_s, station}});
        db->exec(u"UPDATE OSesPom SET NrWydania = '0' WHERE ID = :Id"_s, {{u"Id"_s, newest(station)}});
    }

    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < kPrograms; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{aliases, u"Serwer"_s, u"P"_s + QString::number(i), QString::number(rounds())};
        // Half of them go round the other way.
        for (int s = 0; s < stations.size(); ++s)
            args << QString::number(stations.at(i % 2 ? stations.size() - 1 - s : s));
        p->start(test::binaryDir() + u"/tests/session_saver"_s, args);
        programs.push_back(std::move(p));
    }
    QMap<int, int> saved;
    for (auto& p : programs) {
        ASSERT_TRUE(p->waitForFinished(300000)) << "a program did not finish its rounds";
        EXPECT_EQ(p->exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList w = line.split(u' ');
            if (w.at(0) == u"SAVED"_s)
                saved[w.value(1).toInt()] += w.value(2).toInt();
            else if (w.at(0) == u"DOUBLE"_s)
                EXPECT_EQ(w.value(1).toInt(), 0) << "a lock held twice";
            else if (w.at(0) == u"ERRORS"_s)
                EXPECT_EQ(w.value(1).toInt(), 0);
            else if (w.at(0) == u"ERROR"_s)
                ADD_FAILURE() << line.toStdString();
        }
    }
    for (int station : stations) {
        EXPECT_EQ(saved.value(station), kPrograms * rounds()) << "saves that failed";
        EXPECT_EQ(db->scalar(u"SELECT NrWydania FROM OSesPom WHERE ID = :Id"_s, {{u"Id"_s, newest(station)}})
                      .toString()
                      .toInt(),
                  saved.value(station))
            << "saves lost";
        EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :S AND CzasZak IS NULL AND "
                             u"IdPolaczenia IS NOT NULL"_s,
                             {{u"S"_s, station}})
                      .toInt(),
                  0)
            << "a lock left behind";
    }
}

} // namespace
