#include "framework/card_dispatch.h"

#include "framework/family_registry.h"
#include "platform/db/query.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

bool EdytujKarteCzynnika(QWidget*, int, int, int, int) {
    // The card editors come with their base form; until then no route opens one.
    return false;
}

void UsunDaneSzczCzynn(int IdSesji, int KodCzynnika, int IdCzynn, db::Transaction& Tr) {
    if (!FamilyRegistry::exists()) return;
    for (const CardTablePair& p : FamilyRegistry::current().cardTables(KodCzynnika)) {
        // Table names come only from the families' registrations.
        db::Query& q = Tr.prepared(u"DELETE FROM "_s + p.detailTable + u" WHERE ID IN (SELECT ID FROM "_s +
                                   p.cardTable + u" WHERE IDSESJAPOM = :IdSes"_s +
                                   (IdCzynn != 0 ? u" AND IDCZYNN = :IdCzynn)"_s : u")"_s));
        q.bind(u"IdSes"_s, IdSesji);
        if (IdCzynn != 0) q.bind(u"IdCzynn"_s, IdCzynn);
        q.exec();
    }
}

void UsunDaneSzczSesji(int IdSesji, int IdCzynn, db::Transaction& Tr) {
    QList<int> Kody;
    {
        db::Query& q = Tr.prepared(u"SELECT IDCZYNN FROM PCZYNSES WHERE IDSESJAPOM = :IdSes ORDER BY ID"_s);
        q.bind(u"IdSes"_s, IdSesji);
        q.exec();
        while (q.next()) Kody << q.value(0).toInt();
    }
    for (int Kod : Kody) {
        if (IdCzynn == 0) {
            UsunDaneSzczCzynn(IdSesji, Kod, 0, Tr);
        } else if (Kod == IdCzynn) {
            UsunDaneSzczCzynn(IdSesji, IdCzynn, IdCzynn, Tr);
            break;
        }
    }
}

} // namespace kelm::framework
