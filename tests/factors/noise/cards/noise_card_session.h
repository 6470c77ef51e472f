#pragma once
// The base of the noise-family card tests: the noise workstation with the program's data on the
// database copy, a user with full right on the noise group and one measurement session.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "factors/noise/noise_workstation.h"

namespace kelm::test {

class NoiseCardSession : public NoiseWorkstation {
protected:
    // The session's id, name and date.
    NoiseCardSession(int IdSesji, QString Nazwa, QString Data)
        : m_idSesji(IdSesji), m_nazwa(std::move(Nazwa)), m_data(std::move(Data)) {}

    void SetUp() override {
        NoiseWorkstation::SetUp();
        core::setMainData(std::make_unique<core::TMainData>(openTestDatabase(db().connectionString())));
        auto prawa = std::make_shared<core::TPrawaDostepu>();
        prawa->PHALAS = core::pdPelny;
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("test"), QStringLiteral("test (Jan Test)"), prawa});
        exec(QStringLiteral("INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, :N, :D)"),
             {{QStringLiteral("Id"), m_idSesji},
              {QStringLiteral("St"), kStan},
              {QStringLiteral("N"), m_nazwa},
              {QStringLiteral("D"), m_data}});
    }
    void TearDown() override {
        core::setMainData(nullptr);
        core::resetZalogowanegoUzytkownika();
        NoiseWorkstation::TearDown();
    }

private:
    int m_idSesji;
    QString m_nazwa, m_data;
};

} // namespace kelm::test
