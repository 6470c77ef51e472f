#pragma once
// The base of a family's card tests on its workstation (Stanowisko, a FamilyWorkstation): the
// program's data on the database copy, a user with the factor group's rights in full and one
// measurement session.

#include "core/access_rights.h"
#include "core/main_data.h"
#include "support/family_workstation.h"

#include <initializer_list>
#include <vector>

namespace kelm::test {

template <class Stanowisko> class CardSession : public Stanowisko {
protected:
    using Prawo = int core::TPrawaDostepu::*;

    // The session's id, name and date and the rights of the user.
    CardSession(int IdSesji, QString Nazwa, QString Data, std::initializer_list<Prawo> Prawa)
        : m_idSesji(IdSesji), m_nazwa(std::move(Nazwa)), m_data(std::move(Data)), m_prawa(Prawa) {}

    void SetUp() override {
        Stanowisko::SetUp();
        core::setMainData(
            std::make_unique<core::TMainData>(openTestDatabase(FamilyWorkstation::db().connectionString())));
        zaloguj(core::pdPelny);
        FamilyWorkstation::exec(
            QStringLiteral("INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, :N, :D)"),
            {{QStringLiteral("Id"), m_idSesji},
             {QStringLiteral("St"), FamilyWorkstation::kStan},
             {QStringLiteral("N"), m_nazwa},
             {QStringLiteral("D"), m_data}});
    }
    void TearDown() override {
        core::setMainData(nullptr);
        core::resetZalogowanegoUzytkownika();
        Stanowisko::TearDown();
    }
    // Logs the test user in with the rights at the level Poziom.
    void zaloguj(int Poziom) const {
        auto prawa = std::make_shared<core::TPrawaDostepu>();
        for (Prawo p : m_prawa)
            (*prawa).*p = Poziom;
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("test"), QStringLiteral("test (Jan Test)"), prawa});
    }
    int idSesji() const { return m_idSesji; }
    const QString& dataSesji() const { return m_data; }

private:
    int m_idSesji;
    QString m_nazwa, m_data;
    std::vector<Prawo> m_prawa;
};

} // namespace kelm::test
