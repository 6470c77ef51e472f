#pragma once
// The base of the physical-effort and psychological-load card tests: their workstation with the
// program's data on the database copy, a user with full right on the factor's group and one
// measurement session with the factor.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "factors/climate_load/effort_psych_workstation.h"

namespace kelm::test {

class EffortPsychCardSession : public EffortPsychWorkstation {
protected:
    struct Sesja {
        int IdSesji, IdPomiaru, Czynnik; // the session, its factor's row and the factor
        QString Nazwa, Data;             // the session's name and date
        int core::TPrawaDostepu::*Prawo; // the right given in full
    };
    explicit EffortPsychCardSession(Sesja S) : m_sesja(std::move(S)) {}

    void SetUp() override {
        EffortPsychWorkstation::SetUp();
        core::setMainData(std::make_unique<core::TMainData>(openTestDatabase(db().connectionString())));
        auto prawa = std::make_shared<core::TPrawaDostepu>();
        (*prawa).*m_sesja.Prawo = core::pdPelny;
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("test"), QStringLiteral("test (Jan Test)"), prawa});
        exec(QStringLiteral("INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, :N, :D)"),
             {{QStringLiteral("Id"), m_sesja.IdSesji},
              {QStringLiteral("St"), kStan},
              {QStringLiteral("N"), m_sesja.Nazwa},
              {QStringLiteral("D"), m_sesja.Data}});
        exec(QStringLiteral("INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, "
                            "DATAPOM) VALUES (:Id, :S, :C, 0, 480, 0, :D)"),
             {{QStringLiteral("Id"), m_sesja.IdPomiaru},
              {QStringLiteral("S"), m_sesja.IdSesji},
              {QStringLiteral("C"), m_sesja.Czynnik},
              {QStringLiteral("D"), m_sesja.Data}});
    }
    void TearDown() override {
        core::setMainData(nullptr);
        core::resetZalogowanegoUzytkownika();
        EffortPsychWorkstation::TearDown();
    }

private:
    Sesja m_sesja;
};

} // namespace kelm::test
