/*
 * Gives tests a throwaway database and a factor kind whose calls can be counted or made to fail.
 * sessionDatabase builds its tables from the project's own schema scripts, and countRows lets a
 * test check what ended up in them. RecordingKind counts stores and copies, lists removals and
 * writes no rows itself. A test sets failAt and failCode before the stores it wants to disturb and
 * reads the counters afterwards.
 */
#pragma once
// A small database with the dictionary and session tables, and a factor kind that stores
// nothing of its own but records what the session asks of it.

#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kelm::test {

inline std::unique_ptr<db::Database> sessionDatabase(const QString& name) {
    auto db =
        db::Database::create(freshDir(name) + QStringLiteral("/s.fdb"), QStringLiteral("dorw"), {}, false);
    // The dictionary script runs before the session script. A failed open is reported but does not
    // end the loop, so executeScript is then called with an empty text.
    for (const char* f : {"/db/schema/03_dictionaries.sql", "/db/schema/04_sessions.sql"}) {
        QFile file(sourceDir() + QString::fromLatin1(f));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << f;
        db->executeScript(QString::fromUtf8(file.readAll()));
    }
    return db;
}

inline int countRows(db::Database& db, const QString& sql) {
    return db.scalar(sql).toInt();
}

// Stores nothing of its own; records removals; optionally fails the n-th store.
class RecordingKind : public framework::TGenCzynnik {
public:
    explicit RecordingKind(const QString& name) : TGenCzynnik(name) {}
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& S) override {
        // The measurement takes ownership of its spec, and S is only borrowed here, so it gets a
        // copy.
        return std::make_unique<framework::TGenPomCzynnika>(Sesja, copy(S));
    }
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika&, db::Transaction&) override {
        // Counting starts at 1: with failAt = 2 the first store passes, the second throws and the
        // third passes again. The count goes up even when the store fails.
        if (++stores == failAt)
            throw db::DbError(
                failCode, failCode == -913 ? QStringLiteral("lock conflict on no wait transaction")
                                           : QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"));
    }
    void DBRemovePomDlaSesji(framework::TSesjaPom*, int IdCzynn, db::Transaction&) override {
        removals << IdCzynn;
    }
    void KopiujPom(const framework::TGenPomCzynnika&, framework::TGenPomCzynnika&) override { ++ownCopies; }
    void KopiujPomDoSesji(framework::TSesjaPom* Cel, std::unique_ptr<framework::TGenSpecCzynnik> S,
                          const framework::TGenPomCzynnika& Z) override {
        auto& P = Cel->DodajPomiar(std::make_unique<framework::TGenPomCzynnika>(Cel, std::move(S)));
        // Goes through KopiujPom, so a copy into another session also raises ownCopies.
        KopiujPom(Z, P);
    }
    void DBReadPomDlaSesji(framework::TSesjaPom* Sesja, db::Transaction& Tr) override {
        // The column order must match the value(0) to value(5) reads below. The class name keeps
        // rows of other kinds out of this kind's measurements.
        db::Query q(Tr,
                    QStringLiteral(
                        "SELECT d.ID, d.Kod, d.Nazwa, d.IdGrupy, d.GrupaDostep, d.Typ FROM PCzynSes p "
                        "JOIN DCzynn d ON d.ID = p.IdCzynn WHERE p.IDSesjaPom = :S AND d.NazwaKlasy = :K"));
        q.bind(QStringLiteral("S"), Sesja->ID);
        q.bind(QStringLiteral("K"), ClassName());
        q.exec();
        while (q.next()) {
            auto spec = std::make_unique<framework::TGenSpecCzynnik>(
                q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), nullptr, this,
                q.value(3).toInt(), q.value(4).toString(), q.value(5).toInt());
            Sesja->DodajPomiar(framework::TGenPomCzynnika::CreateZDanymi(Sesja, std::move(spec), Tr));
        }
    }
    static std::unique_ptr<framework::TGenSpecCzynnik> copy(const framework::TGenSpecCzynnik& S) {
        return std::make_unique<framework::TGenSpecCzynnik>(S.ID, S.Kod, S.Nazwa, nullptr, S.Czynnik,
                                                            S.IdGrupy, S.GrupaDostep, S.Typ);
    }
    int stores = 0;
    int ownCopies = 0;
    // The default -1 is never reached, because stores only counts up from 0.
    int failAt = -1;
    int failCode = -803;
    QList<int> removals;
};

} // namespace kelm::test
