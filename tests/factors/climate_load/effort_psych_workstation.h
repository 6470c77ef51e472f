#pragma once
// A database copy with the physical-effort and psychological-load factors registered (with the
// microclimate kinds, whose factors bring the benefits' note) and one workstation "Hala" with
// physical effort, the base of their database and window tests. Employees are added with
// zatrudnij.

#include "factors/climate_load/microclimate/register.h"
#include "factors/climate_load/physical_effort/register.h"
#include "factors/climate_load/psychophysical/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class EffortPsychWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        climate_load::registerMicroclimate(Registry);
        climate_load::registerPhysicalEffort(Registry);
        climate_load::registerPsychophysical(Registry);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        czynnik(50003);
    }
    // A person of the sex code (1 man, 2 woman, 3 pregnant, 4/5 juveniles) employed on the
    // workstation from Od (to Do when valid).
    void zatrudnij(int Plec, const QDate& Od, const QDate& Do = {}) {
        const int id = ++m_osoba;
        exec(QStringLiteral(
                 "INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Nowak', 'Jan', :P)"),
             {{QStringLiteral("Id"), id}, {QStringLiteral("P"), Plec}});
        exec(QStringLiteral(
                 "INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:Id, :S, :Od, :Do)"),
             {{QStringLiteral("Id"), id},
              {QStringLiteral("S"), kStan},
              {QStringLiteral("Od"), Od},
              {QStringLiteral("Do"), Do.isValid() ? QVariant(Do) : QVariant(QMetaType::fromType<QDate>())}});
    }

private:
    int m_osoba = 700000;
};

} // namespace kelm::test
