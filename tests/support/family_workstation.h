#pragma once
// A database copy with one factor family registered (the others as stand-ins) and one
// workstation without factors, the base of the families' database and window tests. For the
// measurement-session window: a user with every right and one man and one woman employed.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelm::test {

template <int StanId> class FamilyWorkstation : public ::testing::Test {
protected:
    static constexpr int kStan = StanId;
    using Rejestracja = std::function<void(framework::FamilyRegistry&)>;

    FamilyWorkstation(QString Nazwa, Rejestracja Rodzina)
        : m_nazwa(std::move(Nazwa)), m_rodzina(std::move(Rodzina)) {}

    void SetUp() override {
        core::resetProgramState();
        core::resetOpcje();
        framework::FamilyRegistry& r = freshFamilies();
        m_rodzina(r);
        r.registerStandInKinds();
        core::setDatabaseForTests(openTestDatabase(templateDatabaseCopy()));
        exec(QStringLiteral(
                 "INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) "
                 "VALUES (:Id, 0, 0, 1, :Nazwa, 'S1', '2000-01-01')"),
             {{QStringLiteral("Id"), kStan}, {QStringLiteral("Nazwa"), m_nazwa}});
        exec(QStringLiteral(
                 "INSERT INTO OStanow (ID, Lokalizacja, MaKontyn, Blokada) VALUES (:Id, :Nazwa, 'N', 0)"),
             {{QStringLiteral("Id"), kStan}, {QStringLiteral("Nazwa"), m_nazwa}});
        core::programState().DataStanu = QDate(2024, 6, 30);
    }
    void TearDown() override {
        stanowisko.reset();
        if (m_okno) core::resetZalogowanegoUzytkownika();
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

    // For the measurement-session window: the program folder, a user with every right, and one
    // man and one woman employed on the workstation since 2010.
    void przygotujOkno(const QString& Folder) {
        m_okno = true;
        core::programState().ProgramFolder = freshDir(Folder);
        core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("admin"), QStringLiteral("admin"), std::make_shared<core::TPrawaDostepu>(w)});
        for (int plec : {1, 2}) {
            const int id = kStan * 10 + plec;
            exec(
                QStringLiteral(
                    "INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Kowalski', 'Jan', :P)"),
                {{QStringLiteral("Id"), id}, {QStringLiteral("P"), plec}});
            exec(QStringLiteral(
                     "INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (:Id, :St, '2010-01-01')"),
                 {{QStringLiteral("Id"), id}, {QStringLiteral("St"), kStan}});
        }
    }

    framework::TStanowisko& st() {
        if (!stanowisko)
            stanowisko = std::make_unique<framework::TStanowisko>(kStan, m_nazwa, QString(),
                                                                  QStringLiteral("N"), 0, QString(), -1, 0);
        return *stanowisko;
    }
    framework::TSesjaPom& nowaSesja(const QDate& data) {
        db::Transaction tr(db());
        framework::TSesjaPom& s = st().DodajSesje(QStringLiteral("Pomiary"), data, tr);
        tr.commit();
        return s;
    }

    std::unique_ptr<framework::TStanowisko> stanowisko;

private:
    QString m_nazwa;
    Rejestracja m_rodzina;
    bool m_okno = false;
};

} // namespace kelm::test
