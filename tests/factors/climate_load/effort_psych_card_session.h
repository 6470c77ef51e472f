#pragma once
// The base of the physical-effort and psychological-load card tests: their workstation with the
// program's data on the database copy, a user with full right on the factor's group and one
// measurement session with the factor.

#include "factors/climate_load/effort_psych_workstation.h"
#include "support/card_session.h"

namespace kelm::test {

class EffortPsychCardSession : public CardSession<EffortPsychWorkstation> {
protected:
    struct Sesja {
        int IdSesji, IdPomiaru, Czynnik; // the session, its factor's row and the factor
        QString Nazwa, Data;             // the session's name and date
        Prawo PrawoCzynnika;             // the right given in full
    };
    explicit EffortPsychCardSession(Sesja S)
        : CardSession(S.IdSesji, S.Nazwa, S.Data, {S.PrawoCzynnika}), m_idPomiaru(S.IdPomiaru),
          m_czynnik(S.Czynnik) {}

    void SetUp() override {
        CardSession::SetUp();
        exec(QStringLiteral("INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, "
                            "DATAPOM) VALUES (:Id, :S, :C, 0, 480, 0, :D)"),
             {{QStringLiteral("Id"), m_idPomiaru},
              {QStringLiteral("S"), idSesji()},
              {QStringLiteral("C"), m_czynnik},
              {QStringLiteral("D"), dataSesji()}});
    }

private:
    int m_idPomiaru, m_czynnik;
};

} // namespace kelm::test
