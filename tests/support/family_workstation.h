#pragma once
// A database copy (the demo's measurements without their card rows, unless the test is over the
// demo's cards) with one factor family
// registered (registerFamily) and one workstation "Hala" (no factors yet), the base of a family's
// database and window tests.

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "framework/family_registry.h"
#include "framework/measurement_bulk.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

namespace kelm::test {

class FamilyWorkstation : public ::testing::Test {
protected:
    static constexpr int kStan = 900030;

    // The family's register function.
    virtual void registerFamily(framework::FamilyRegistry& Registry) = 0;
    // A test over the demo itself keeps the card rows of its measurements.
    virtual bool zKartamiDemo() const { return false; }

    void SetUp() override {
        core::resetProgramState();
        core::resetOpcje();
        framework::FamilyRegistry& r = freshFamilies();
        registerFamily(r);
        r.registerStandInKinds();
        core::setDatabaseForTests(openTestDatabase(templateDatabaseCopy()));
        // The family's card rows a test reads or counts are its own.
        if (!zKartamiDemo()) removeCardRows(db());
        exec(QStringLiteral(
                 "INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
                 "VALUES (:Id, 0, 0, 1, 'Szlifiernia', 'S1', '2000-01-01')"),
             {{QStringLiteral("Id"), kStan}});
        exec(QStringLiteral(
                 "INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, 'Hala', 'N', 0)"),
             {{QStringLiteral("Id"), kStan}});
        core::programState().DataStanu = QDate(2024, 6, 30);
        // The print date too: a printed page compared with its golden dump holds on any day.
        core::programState().DataWydruku = QDate(2026, 12, 17);
    }
    void TearDown() override {
        stanowisko.reset();
        dropFamilies();
        core::resetProgramState();
        core::resetOpcje();
    }
    static db::Database& db() { return core::DajBazeDanych(); }
    static void exec(const QString& sql, const db::Params& p = {}) { db().exec(sql, p); }
    static QVariant scalar(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }
    static void czynnik(int id) {
        exec(QStringLiteral("INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:Id, :C, 0)"),
             {{QStringLiteral("Id"), kStan}, {QStringLiteral("C"), id}});
    }

    framework::TStanowisko& st() {
        if (!stanowisko)
            stanowisko = std::make_unique<framework::TStanowisko>(kStan, QStringLiteral("Hala"), QString(),
                                                                  QStringLiteral("N"), 0, QString(), -1, 0);
        return *stanowisko;
    }
    framework::TSesjaPom& nowaSesja(const QDate& data) {
        db::Transaction tr(db());
        framework::TSesjaPom& s = st().DodajSesje(QStringLiteral("Pomiary"), data, tr);
        tr.commit();
        return s;
    }

    // The workstation's stored sessions read as a report reads them, first each alone, then from
    // the sessions read ahead, each session as its workstation's newest, described by Opis. Both
    // give Oczekiwane. Alone, the measurements run Samodzielnie statements whose text holds
    // Fragment; read ahead, one such statement serves the whole block and none runs per measurement.
    template <typename Opis>
    void sprawdzOdczytZWyprzedzeniem(const QList<int>& Sesje, const QString& Fragment, int Samodzielnie,
                                     const QStringList& Oczekiwane, Opis opis) {
        db::Transaction tr(db());
        int wykonane = 0;
        db::setStatementObserver([&](db::StatementEvent e, const QString& sql, const db::Params&) {
            if (e == db::StatementEvent::Executed && sql.contains(Fragment)) ++wykonane;
        });
        const auto czytaj = [&](const framework::OgolnePomiarow* Ogolne) {
            QStringList l;
            for (int Id : Sesje) {
                const QDate Data = scalar(QStringLiteral("SELECT Data FROM OSesPom WHERE ID = :I"),
                                          {{QStringLiteral("I"), Id}})
                                       .toDate();
                framework::TStanowisko W(kStan, {}, {}, QStringLiteral("N"), 0, {}, -1, 0);
                framework::TSesjaPom S(&W, kStan, Id, QStringLiteral("S"), core::toDateTime(Data), u'T', {}, {}, {},
                                       {}, {});
                S.Ogolne = Ogolne;
                S.DajListePom(tr);
                l << opis(S);
            }
            return l;
        };
        EXPECT_EQ(czytaj(nullptr), Oczekiwane) << "read alone";
        EXPECT_EQ(wykonane, Samodzielnie) << "read alone: one look per measurement";
        wykonane = 0;
        const framework::OgolnePomiarow ogolne(tr, Sesje);
        EXPECT_EQ(wykonane, 1) << "read ahead: one statement for the block";
        EXPECT_EQ(czytaj(&ogolne), Oczekiwane) << "read ahead";
        EXPECT_EQ(wykonane, 1) << "nothing more per measurement";
        db::setStatementObserver({});
    }

    std::unique_ptr<framework::TStanowisko> stanowisko;
};

} // namespace kelm::test
