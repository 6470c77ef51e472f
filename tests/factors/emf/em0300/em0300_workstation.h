#pragma once
// The 0 Hz - 300 GHz field registered on a database copy with the workstation "Hala" (no factors
// yet), and the helpers its tests share: putting a factor on the workstation, a card component of
// a session, the measurement of a session.

#include "factors/emf/em0300/kinds.h"
#include "factors/emf/em0300/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

#include <stdexcept>

namespace kelm::test {

class EM0300Workstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& r) override { emf::registerEM0300(r); }

    static framework::TGenCzynnik& kind() { return *framework::ZarzadcaCzynnikow().DajCzynnik(6); }
    static void naStanowisku(int id) { czynnik(id); }
    static int liczba(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    static emf::TPomCzynEM0_300G& pomiar(framework::TSesjaPom& s) {
        auto* p = dynamic_cast<emf::TPomCzynEM0_300G*>(s.ZnajdzPomiar(40010));
        if (!p) throw std::runtime_error("no measurement of the field");
        return *p;
    }
    // The first session read again from the database, its measurements loaded.
    framework::TSesjaPom& wczytana() {
        stanowisko.reset();
        framework::TSesjaPom& s = *st().DajSesje().object(0);
        db::Transaction tr(db());
        s.DajListePom(tr);
        tr.commit();
        return s;
    }
    // The card row of the session's field (when missing) and a frequency component whose electric
    // ratio is Wart1Max / WE1 and magnetic Wart2Max / WH1, with one measuring point.
    static void skladowa(int IdSesji, int PomiarId, double Wart1Max, double WE1, double Wart2Max = -1,
                         double WH1 = 0) {
        const int Id =
            liczba(QStringLiteral("SELECT ID FROM PCzynSes WHERE IDSesjaPom = :S AND IDCzynn = 40010"),
                   {{QStringLiteral("S"), IdSesji}});
        if (liczba(QStringLiteral("SELECT COUNT(*) FROM PEM0300 WHERE ID = :Id"),
                   {{QStringLiteral("Id"), Id}}) == 0)
            exec(QStringLiteral("INSERT INTO PEM0300 (ID, IDSESJAPOM, IDCZYNN) VALUES (:Id, :S, 40010)"),
                 {{QStringLiteral("Id"), Id}, {QStringLiteral("S"), IdSesji}});
        exec(QStringLiteral("INSERT INTO PEM0300P (ID, POMIARID, WART1MAX, WART2MAX, WART2MAXKON, POPRWART1, "
                            "POPRWART2, WE1, WH1) VALUES (:Id, :P, :W, :W2, -1, 1, 1, :WE1, :WH1)"),
             {{QStringLiteral("Id"), Id},
              {QStringLiteral("P"), PomiarId},
              {QStringLiteral("W"), Wart1Max},
              {QStringLiteral("W2"), Wart2Max},
              {QStringLiteral("WE1"), WE1},
              {QStringLiteral("WH1"), WH1}});
        exec(QStringLiteral("INSERT INTO PEM0300PP (ID, POMIARID, NRPOM, SYMBPNT, PIONTYP) "
                            "VALUES (:Id, :P, 1, 'A', 'SP')"),
             {{QStringLiteral("Id"), Id}, {QStringLiteral("P"), PomiarId}});
    }
};

} // namespace kelm::test
