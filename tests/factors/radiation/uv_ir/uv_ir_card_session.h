#pragma once
// The ultraviolet and infrared families on a database copy with a user of full rights on radiation
// and one session: the base of the card editor and printout tests of both families.

#include "core/access_rights.h"
#include "factors/radiation/uv_ir/uv_ir_workstation.h"
#include "support/card_session.h"

namespace kelm::test {

class UvIrCards : public CardSession<UvIrWorkstation> {
protected:
    static constexpr int kSes = 900761;
    static constexpr int kPom = 900762;
    UvIrCards() : CardSession(kSes, QStringLiteral("Promieniowanie"), QStringLiteral("2012-05-10"),
                              {&core::TPrawaDostepu::PPROMIEN}) {}
    // The session factor of the card with its status.
    static void czynnikSesji(int IdCzynn, int Status) {
        exec(QStringLiteral("INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
                            "VALUES (:Id, :S, :C, :St, 8, 0, '2012-05-10')"),
             {{QStringLiteral("Id"), kPom}, {QStringLiteral("S"), kSes}, {QStringLiteral("C"), IdCzynn},
              {QStringLiteral("St"), Status}});
    }
    // Runs the SQL with :Id for the session factor's id.
    static void wykonaj(const QString& Sql) { exec(Sql, {{QStringLiteral("Id"), kPom}}); }
    static QVariant wartosc(const QString& Sql) { return scalar(Sql, {{QStringLiteral("Id"), kPom}}); }
};

} // namespace kelm::test
