#pragma once
// A database copy with the ionizing family registered and one workstation "Hala" with ionizing
// radiation, the base of the ionizing kind's database and window tests.

#include "factors/radiation/ionizing/kinds.h"
#include "factors/radiation/ionizing/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <stdexcept>

namespace kelm::test {

// Replaces the edit's text by typing and leaves it with Tab (Enter would press a window's
// default button).
inline void wpiszJon(QLineEdit* e, const QString& Tekst) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, Tekst);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Chooses the item of a list by keys: Home for the first, then Down.
inline void wybierzJon(QComboBox* c, int Indeks) {
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = 0; i < Indeks; ++i)
        QTest::keyClick(c, Qt::Key_Down);
}

class IonizingWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override { ionizing::registerIonizing(Registry); }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        czynnik(ionizing::TPomCzynPromJon::IdCzynnika);
    }
    static ionizing::TPomCzynPromJon& jonizujace(framework::TSesjaPom& s) {
        auto* p = dynamic_cast<ionizing::TPomCzynPromJon*>(s.ZnajdzPomiar(ionizing::TPomCzynPromJon::IdCzynnika));
        if (!p) throw std::runtime_error("no ionizing measurement");
        return *p;
    }
    static framework::TGenCzynnik& kind() { return *framework::ZarzadcaCzynnikow().DajCzynnik(23); }
    // An employee of the workstation from 2010 (until Do when given) with the effective dose of
    // the year 2024 (above 50 mSv an adult without earlier doses exceeds the limit).
    static void pracownik(int Id, double Dawka2024, const QString& Do = {}) {
        exec(QStringLiteral("INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Nowak', 'Jan', 1)"),
             {{QStringLiteral("Id"), Id}});
        exec(QStringLiteral("INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:Id, :St, '2010-01-01', :Do)"),
             {{QStringLiteral("Id"), Id},
              {QStringLiteral("St"), kStan},
              {QStringLiteral("Do"), Do.isEmpty() ? QVariant(QMetaType::fromType<QDate>()) : QVariant(QDate::fromString(Do, Qt::ISODate))}});
        exec(QStringLiteral(
                 "INSERT INTO POsDawRokPrmJon (Id, IdOsoby, Rok, SkutRok, SkutObciazRok, DopSkutRok, DopSkutRokMl, "
                 "DopSkutRokWar, Skut4Lata, DopSkut5Lat, RownOczyRok, DopRownOczyRok, DopRownOczyRokMl, RownSkoraRok, "
                 "DopRownSkoraRok, DopRownSkoraRokMl, RownInneRok, DopRownInneRok, DopRownInneRokMl, OcenaRyz) "
                 "VALUES (:Id, :Id, 2024, :S, 0, 20, 6, 50, 0, 100, 0, 150, 50, 0, 500, 150, 0, 500, 150, 10)"),
             {{QStringLiteral("Id"), Id}, {QStringLiteral("S"), Dawka2024}});
    }
};

} // namespace kelm::test
